// Helpers for lists of texts.
#pragma once

#include <string>
#include <vector>

// One item drawn at random, or the empty text for an empty list. Re-seeds the
// program's generator from the clock on every call.
std::string RandomListItem(const std::vector<std::string>& list);

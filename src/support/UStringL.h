// Helpers for lists of texts.
#pragma once

#include <QString>
#include <QStringList>

// One item drawn at random, or the empty text for an empty list. Re-seeds the
// program's generator from the clock on every call.
QString RandomListItem(const QStringList& list);

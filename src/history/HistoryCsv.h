// The history as a CSV file that a Danish spreadsheet opens directly:
// semicolons, UTF-8 with a byte order mark, ISO dates, decimal commas.
#pragma once

#include "history/AnswerRecord.h"

#include <string>
#include <vector>

// The file's bytes; times at their own local offsets.
std::string HistoryCsv(const std::vector<AnswerRecord>& records);

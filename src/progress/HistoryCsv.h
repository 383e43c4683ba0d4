// The history as a CSV file that a Danish spreadsheet opens directly:
// semicolons, UTF-8 with a byte order mark, ISO dates, decimal commas.
#pragma once

#include "progress/AnswerRecord.h"

#include <QByteArray>
#include <QList>

QByteArray HistoryCsv(const QList<AnswerRecord>& records);

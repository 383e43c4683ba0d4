// The progress window's figures counted over answers held in memory: this
// visit's answers on the desktop, and every kept answer in the web edition.
#pragma once

#include "history/AnswerRecord.h"
#include "support/Calendar.h"

#include <array>
#include <span>
#include <vector>

// Answered and right per kind; a row of an unknown kind counts nowhere.
std::array<Tally, KindCount> TotalsOf(std::span<const AnswerRecord> records);

// The progress table shows a kind's newest twenty marks.
constexpr int MarkCount = 20;

// The newest count marks of the kind (right or wrong), oldest first.
std::vector<bool> LastMarksOf(std::span<const AnswerRecord> records, int kind, int count);

// Right answers per plot line and local day from firstDay on, in day order.
std::vector<DailyShare> DailySharesOf(std::span<const AnswerRecord> records, CalendarDay firstDay);

// The progress window's figures over answers in memory.
#include "history/TotalsOf.h"

#include <map>
#include <utility>

namespace
{

bool KnownKind(int kind)
{
    return kind >= 0 && kind < KindCount;
}

void Count(Tally& tally, bool right)
{
    ++tally.answered;
    if (right)
        ++tally.right;
}

} // namespace

std::array<Tally, KindCount> TotalsOf(std::span<const AnswerRecord> records)
{
    std::array<Tally, KindCount> totals{};
    for (const AnswerRecord& record : records) {
        if (KnownKind(record.kind))
            Count(totals[record.kind], record.right);
    }
    return totals;
}

std::vector<bool> LastMarksOf(std::span<const AnswerRecord> records, int kind, int count)
{
    std::vector<bool> marks;
    for (auto record = records.rbegin();
         record != records.rend() && static_cast<int>(marks.size()) < count; ++record) {
        if (record->kind == kind)
            marks.push_back(record->right);
    }
    return {marks.rbegin(), marks.rend()};
}

std::vector<DailyShare> DailySharesOf(std::span<const AnswerRecord> records, CalendarDay firstDay)
{
    std::map<std::pair<CalendarDay, int>, Tally> tallies;
    for (const AnswerRecord& record : records) {
        if (!KnownKind(record.kind))
            continue;
        const CalendarDay day = LocalClockOf(record.time).day;
        if (day >= firstDay)
            Count(tallies[{day, PlotLineOf(record.kind)}], record.right);
    }
    std::vector<DailyShare> shares;
    for (const auto& [key, tally] : tallies)
        shares.push_back({key.first, key.second, tally});
    return shares;
}

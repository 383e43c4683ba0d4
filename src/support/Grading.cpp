// The grade table and the rounding of the share into it.
#include "support/Grading.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

struct GradeRow {
    long long highestPercent;
    const char* gradeText;
    const char* comment;
};

constexpr GradeRow GradeRows[] = {
    {0, "00", "Jeg håber ikke jeg kommer ud at sejle med dig!"},
    {10, "03", "Det er ikke spor godt, der skal vist læses MEGET!"},
    {20, "5", "Det er ikke godt, du må læse grundigt!"},
    {30, "6", "Det er ikke særligt godt, du må hellere læse noget mere!"},
    {40, "7", "Ikke helt godt, men det skal nok komme med lidt arbejde"},
    {60, "8", "Udemærket, men med arbejde kan det bleve meget bedre!"},
    {80, "9", "Pænt arbejde, med øvelse kan det dog blive en del bedre!"},
    {90, "10", "Rigtig godt, med lidt øvelse kan du blive perfekt!"},
    {99, "11", "Heldt vildt godt, en gang til og du kan vise at du er perfekt!"},
    {100, "13", "Du er den perfekte stevnarist!"},
};

} // namespace

Grade GradeFor(int asked, int right)
{
    if (asked <= 0)
        return {};
    // Divide first and round the long double itself, halves to even, so a
    // share on a boundary half stays in the lower row (21 of 200 is "03").
    const long double share = static_cast<long double>(right) / asked;
    // The counters can show more right answers than posed exercises after a
    // reset in the middle of an exercise; that is still a perfect score.
    const long long percent = std::clamp(std::llrintl(share * 100.0L), 0LL, 100LL);
    // The last row ends at 100, so the walk always stops on a row.
    const GradeRow* row = std::begin(GradeRows);
    while (percent > row->highestPercent)
        ++row;
    return {QString::fromUtf8(row->gradeText), QString::fromUtf8(row->comment)};
}

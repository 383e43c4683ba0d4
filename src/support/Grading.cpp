// The grade table and the rounding of the share into it.
#include "support/Grading.h"

#include "support/SevenPointScale.h"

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
    return {row->gradeText, row->comment};
}

StatisticsLines StatisticsFor(int asked, int answered, int right)
{
    StatisticsLines lines;
    lines.asked = "Du er blevet stillet " + std::to_string(asked) + " spørgsmål.";
    if (asked <= 0)
        return lines;
    if (answered >= 0)
        lines.answered = "Du har svaret på " + std::to_string(answered) + " af dem.";
    lines.right =
        "Du har svaret rigtigt på " + std::to_string(right) + " af de stillede spørgsmål.";
    const Grade grade = GradeFor(asked, right);
    lines.comment = grade.comment;
    lines.grade = "Så din karakter er nu : " + grade.gradeText;
    return lines;
}

std::string SessionGradeLine(int asked, int right)
{
    const Grade grade = GradeFor(asked, right);
    if (grade.gradeText.empty())
        return "Der er ikke stillet nogen opgaver i denne kørsel endnu.";
    return "Karakter for denne kørsel: " + grade.gradeText + " på 13-skalaen, svarende til " +
           SevenPointGrade(grade.gradeText) + " på 7-trinsskalaen.";
}

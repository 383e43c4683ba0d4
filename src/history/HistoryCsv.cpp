// Writes the answer rows as semicolon-separated text with quoted fields
// where needed.
#include "history/HistoryCsv.h"

#include "history/KindNames.h"

#include <clocale>
#include <cstdio>

namespace
{
std::string Field(const std::string& text)
{
    if (text.find_first_of(";\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// Shortest exact form in 15 digits, with a comma: 7, 19,47, -3,5. printf
// writes the C locale's decimal point, which the desktop may have set to
// the user's, so whichever it is becomes the comma.
std::string DecimalComma(double value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.15g", value);
    std::string text = digits;
    const std::string point = std::localeconv()->decimal_point;
    if (const auto at = text.find(point); !point.empty() && at != std::string::npos)
        text.replace(at, point.size(), 1, ',');
    return text;
}

std::string TwoDigits(int value)
{
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

// yyyy-MM-dd HH:mm:ss on the local clock.
std::string TimeText(const RecordTime& time)
{
    const LocalClock clock = LocalClockOf(time);
    const CivilDate date = DateOf(clock.day);
    char year[16];
    std::snprintf(year, sizeof year, "%0*d", date.year < 0 ? 5 : 4, date.year);
    return std::string(year) + '-' + TwoDigits(date.month) + '-' + TwoDigits(date.day) + ' ' +
           TwoDigits(clock.hour) + ':' + TwoDigits(clock.minute) + ':' + TwoDigits(clock.second);
}
} // namespace

std::string HistoryCsv(const std::vector<AnswerRecord>& records)
{
    std::string csv = "\xEF\xBB\xBF";
    const auto line = [&csv](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& field : fields) {
            if (!first)
                csv += ';';
            csv += field;
            first = false;
        }
        csv += "\r\n";
    };
    line({"Tidspunkt", "Opgavetype", "Trin", "Givet kurs", "Faktor", "Rettelse", "Rigtig kurs",
          "Svar", "Rigtigt", "Måde"});
    for (const AnswerRecord& record : records) {
        line({TimeText(record.time), Field(KindName(record.kind)), Field(record.stepName),
              std::to_string(record.givenCourse), Field(record.factorText),
              DecimalComma(record.correction), std::to_string(record.rightCourse),
              std::to_string(record.answer), record.right ? "ja" : "nej", ModeName(record.mode)});
    }
    return csv;
}

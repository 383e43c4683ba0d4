// Reading and writing courses the student types or reads in our own texts.
#include "exercise/CourseInput.h"

#include "support/UTexts.h"

namespace
{
const std::string DegreeSign = "°";
}

std::optional<int> ParseCourse(const std::string& text)
{
    std::string body = Trimmed(text);
    if (body.ends_with(DegreeSign))
        body.resize(body.size() - DegreeSign.size());
    if (body.empty())
        return std::nullopt;

    // Digits are read one by one so that only ASCII digits count and a long run of leading
    // zeros cannot overflow.
    int value = 0;
    for (const char c : body) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 360)
            return std::nullopt;
    }
    return value % 360;
}

std::string CourseInputMessage()
{
    return "Skriv kursen som et helt tal fra 0 til 359.";
}

std::string FormatCourse(int course)
{
    const int normal = ((course % 360) + 360) % 360;
    std::string digits = std::to_string(normal);
    return std::string(3 - digits.size(), '0') + digits + DegreeSign;
}

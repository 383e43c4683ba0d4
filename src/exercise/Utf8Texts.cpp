// Numbers in the Danish texts of the plain C++ units.
#include "exercise/Utf8Texts.h"

#include "support/Umath.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// Writes degrees and decimals for the Danish texts and reads typed numbers back. The parsers trim
// the text, peel off the marks they accept and leave the digits to Digits; unreadable input comes
// back as nullopt, so it can't be confused with a real zero. The minus and degree signs take
// several bytes in UTF-8, which is why they are matched and removed as strings, not as single
// characters.
const char* const Minus = "\u2212";
const char* const Degree = "\u00b0";

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length test must come first: with a shorter text the subtraction would wrap round and
    // compare would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only ASCII digits, and no more than fit a course or a speed.
std::optional<int> Digits(const std::string& text)
{
    // Empty text is refused, so a lone sign or degree sign is not read as zero. Six digits keep
    // the value at 999999 or below, which still fits an int when ParseTenths multiplies it by ten.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

namespace Utf8
{
std::string Course(int course)
{
    // Room for three digits and the terminator, enough because NormalizeAngle keeps the number in
    // 0..359.
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", NormalizeAngle(course));
    return digits + std::string(Degree);
}

std::string SignedDegrees(int degrees)
{
    if (degrees == 0)
        return std::string("0") + Degree;
    return (degrees < 0 ? Minus : "+") + std::to_string(std::abs(degrees)) + Degree;
}

std::string EastOrWest(int degrees)
{
    if (degrees == 0)
        return std::string("0") + Degree;
    return std::to_string(std::abs(degrees)) + Degree + (degrees > 0 ? " østlig" : " vestlig");
}

std::string Decimal(double value, int decimals)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value));
    std::string text = digits;
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    // Judged on the rounded text, not the value: −0.04 with one decimal becomes "0,0" and must not
    // get a minus sign.
    const bool zero = text.find_first_not_of("0,") == std::string::npos;
    return value < 0 && !zero ? Minus + text : text;
}
} // namespace Utf8

namespace Utf8
{
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> ParseWhole(const std::string& text, int low, int high)
{
    std::string body = Trimmed(text);
    // Trimmed again after the degree sign goes, so "45 °" is read like "45°".
    if (EndsWith(body, Degree))
        body = Trimmed(body.substr(0, body.size() - std::string(Degree).size()));
    const std::optional<int> value = Digits(body);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<int> ParseTenths(const std::string& text)
{
    const std::string body = Trimmed(text);
    const auto mark = body.find_first_of(",.");
    if (mark == std::string::npos) {
        const std::optional<int> whole = Digits(body);
        return whole ? std::optional<int>(*whole * 10) : std::nullopt;
    }
    // Nothing before the mark counts as zero, so ",5" gives 5 tenths.
    const std::optional<int> whole =
        mark == 0 ? std::optional<int>(0) : Digits(body.substr(0, mark));
    const std::string fraction = body.substr(mark + 1);
    // Exactly one digit must follow the mark: "2," and "2,55" are both refused, while "2,5" gives
    // 2 * 10 + 5 = 25.
    if (!whole || fraction.size() != 1 || fraction[0] < '0' || fraction[0] > '9')
        return std::nullopt;
    return *whole * 10 + (fraction[0] - '0');
}

std::optional<int> ParseSignedDegrees(const std::string& text)
{
    std::string body = Trimmed(text);
    int sign = 0;
    // A sign in front, or east and west behind, never both.
    for (const auto& [mark, value] :
         std::array<std::pair<const char*, int>, 3>{{{"+", 1}, {"-", -1}, {Minus, -1}}}) {
        // At most one sign is taken; in "+-3" the second is left for Digits to refuse.
        if (StartsWith(body, mark)) {
            sign = value;
            body = Trimmed(body.substr(std::string(mark).size()));
            break;
        }
    }
    for (const auto& [word, value] : std::array<std::pair<const char*, int>, 8>{{{"øst", 1},
                                                                                 {"Øst", 1},
                                                                                 {"ø", 1},
                                                                                 {"Ø", 1},
                                                                                 {"vest", -1},
                                                                                 {"Vest", -1},
                                                                                 {"v", -1},
                                                                                 {"V", -1}}}) {
        if (EndsWith(body, word)) {
            // A sign was already found in front, so "-3 v" is refused rather than guessed at.
            if (sign != 0)
                return std::nullopt;
            sign = value;
            body = Trimmed(body.substr(0, body.size() - std::string(word).size()));
            break;
        }
    }
    // Looked for after the word is gone, so "3° ø" is read but "3 ø°" is not.
    if (EndsWith(body, Degree))
        body = Trimmed(body.substr(0, body.size() - std::string(Degree).size()));
    const std::optional<int> size = Digits(body);
    if (!size || *size > 180)
        return std::nullopt;
    // With neither sign nor word the sign is still 0 and the size counts as east.
    return sign < 0 ? -*size : *size;
}
} // namespace Utf8

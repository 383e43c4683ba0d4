// Characters and numbers in texts.
#include "support/UTexts.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSeparator(char c)
{
    return c == ',' || c == '.';
}

bool IsSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

CharSet DigitSet()
{
    CharSet digits;
    for (char c = '0'; c <= '9'; ++c)
        digits.set(static_cast<unsigned char>(c));
    return digits;
}

// Length of the leading part of text that reads as digits, optionally
// followed by a full stop and more digits.
std::size_t DecimalPrefixLength(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size() && IsDigit(text[position]))
        ++position;
    if (position == 0)
        return 0;
    if (position < text.size() && text[position] == '.') {
        ++position;
        while (position < text.size() && IsDigit(text[position]))
            ++position;
    }
    return position;
}
} // namespace

char32_t ReadCharacter(std::string_view text, std::size_t& index)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(index);
    int length = 1;
    char32_t code = lead;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        smallest = 0x10000;
    } else if (lead >= 0x80) {
        ++index;
        return ReplacementCharacter;
    }
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(index + static_cast<std::size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            ++index;
            return ReplacementCharacter;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++index;
        return ReplacementCharacter;
    }
    index += static_cast<std::size_t>(length);
    return code;
}

std::string Trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t index = 0;
    bool seen = false;
    while (index < text.size()) {
        const std::size_t start = index;
        if (!IsSpace(ReadCharacter(text, index))) {
            if (!seen)
                begin = start;
            seen = true;
            end = index;
        }
    }
    return std::string(text.substr(begin, end - begin));
}

int FindFirstInSet(std::string_view text, const CharSet& set, char16_t& found)
{
    found = 0;
    int position = 0;
    std::size_t index = 0;
    while (index < text.size()) {
        const char32_t code = ReadCharacter(text, index);
        ++position;
        if (code < set.size() && set.test(code)) {
            found = static_cast<char16_t>(code);
            return position;
        }
        if (code > 0xFFFF)
            ++position;
    }
    return 0;
}

int FindFirstDigit(std::string_view text)
{
    static const CharSet digits = DigitSet();
    char16_t found = 0;
    return FindFirstInSet(text, digits, found);
}

std::string ExtractNumber(std::string_view text)
{
    // No byte of a longer UTF-8 character is an ASCII digit or separator.
    std::size_t start = 0;
    while (start < text.size() && !IsDigit(text[start]))
        ++start;
    if (start == text.size())
        return {};
    std::size_t end = start;
    while (end < text.size() && (IsDigit(text[end]) || IsSeparator(text[end])))
        ++end;
    std::string result(text.substr(start, end - start));
    if (IsSeparator(result.back()))
        result.pop_back();
    return result;
}

double TextToFloat(std::string_view text, int& code)
{
    std::string number = ExtractNumber(text);
    const std::size_t comma = number.find(',');
    if (comma != std::string::npos)
        number[comma] = '.';

    const std::size_t used = DecimalPrefixLength(number);
    if (used == 0 || used < number.size()) {
        code = static_cast<int>(used + 1);
        return -1;
    }
    // Written as whole digits and a power of ten, the number has no decimal
    // separator for the user's regional settings to misread; strtod rounds
    // it exactly as the decimal text. A value too small for a double reads
    // as 0; one too large cannot be read at all, and its last digit is the
    // one that does not fit.
    std::string digits = number;
    std::size_t decimals = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        decimals = digits.size() - point - 1;
        digits.erase(point, 1);
    }
    digits += "e-" + std::to_string(decimals);
    const double value = std::strtod(digits.c_str(), nullptr);
    if (std::isinf(value)) {
        code = static_cast<int>(number.size());
        return -1;
    }
    code = 0;
    return value;
}

// Colours, numbers and texts in the form SVG documents take them.
#include "sketch/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Each channel is held to 0..255 and so fills exactly two digits: 300 becomes "ff" and 10 becomes
// "0a". TextBackgroundId relies on the leading "#", which it cuts off.
std::string ColourText(const TColor& colour)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int channel : {colour.red, colour.green, colour.blue}) {
        const int value = std::clamp(channel, 0, 255);
        text += Digits[value / 16];
        text += Digits[value % 16];
    }
    return text;
}

// The C library's formatting would follow the desktop's locale and write a
// decimal comma. Held far beyond any drawing, so no rounding overflows.
std::string NumberText(double value)
{
    // NaN is replaced first because clamp would let it through to llround.
    const double held = std::isnan(value) ? 0.0 : std::clamp(value, -1e12, 1e12);
    const long long hundredths = std::llround(held * 100.0);
    // The sign comes from the rounded value, so -0.004 gives "0", not "-0". It is written apart
    // from the digits because -0.5 has a whole part of 0, which carries no sign.
    std::string text = hundredths < 0 ? "-" : "";
    const long long magnitude = std::llabs(hundredths);
    text += std::to_string(magnitude / 100);
    const long long fraction = magnitude % 100;
    // Trailing zeros are left out: 12.5 stays "12.5", 12.05 keeps its inner zero, and 12 has no
    // point.
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

// Works in one pass over the input, so the "&" of an inserted entity is not escaped again.
std::string EscapedText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            // XML 1.0 forbids the other control characters, so they are dropped. Without the cast,
            // UTF-8 bytes such as those of "ø" would be negative where char is signed, and be lost
            // too.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                escaped += c;
        }
    }
    return escaped;
}

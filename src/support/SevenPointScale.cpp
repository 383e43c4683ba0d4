// The conversion table from the 13-scale to the 7-point scale.
#include "support/SevenPointScale.h"

#include <utility>

std::string SevenPointGrade(const std::string& thirteenScaleGrade)
{
    static const std::pair<const char*, const char*> Conversion[] = {
        {"00", "-3"}, {"03", "00"}, {"5", "00"},  {"6", "02"},  {"7", "4"},
        {"8", "7"},   {"9", "7"},   {"10", "10"}, {"11", "12"}, {"13", "12"},
    };
    for (const auto& [from, to] : Conversion) {
        if (thirteenScaleGrade == from)
            return to;
    }
    return {};
}

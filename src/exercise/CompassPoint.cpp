// The eight points with their bearings, matched without regard to case.
#include "exercise/CompassPoint.h"

#include "support/Random.h"
#include "support/UTexts.h"

#include <array>

namespace
{
struct CompassPoint {
    const char* name;
    int bearing;
};

constexpr std::array<CompassPoint, 8> CompassPoints{{
    {"N", 0},
    {"NØ", 45},
    {"Ø", 90},
    {"SØ", 135},
    {"S", 180},
    {"SV", 225},
    {"V", 270},
    {"NV", 315},
}};

// The capital of every small letter that can spell a point, the long s
// included, as Danish capitalisation has it; other characters as they are.
std::string PointLetters(const std::string& name)
{
    std::string upper;
    std::size_t index = 0;
    while (index < name.size()) {
        const std::size_t start = index;
        const char32_t c = ReadCharacter(name, index);
        if (c >= U'a' && c <= U'z')
            upper += static_cast<char>(c - U'a' + U'A');
        else if (c == U'ø')
            upper += "Ø";
        else if (c == U'ſ')
            upper += 'S';
        else
            upper += name.substr(start, index - start);
    }
    return upper;
}
} // namespace

int CompassPointToBearing(const std::string& name)
{
    const std::string upper = PointLetters(name);
    for (const CompassPoint& point : CompassPoints) {
        if (upper == point.name)
            return point.bearing;
    }
    return -1;
}

std::string RandomCompassPoint()
{
    return CompassPoints[static_cast<std::size_t>(Random(static_cast<int>(CompassPoints.size())))]
        .name;
}

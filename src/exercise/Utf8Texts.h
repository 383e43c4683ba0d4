// Numbers as our Danish texts write them, in UTF-8 for the plain C++ units:
// courses with three digits and a degree sign, signed degrees with a real
// minus sign; and reading what a student types.
#pragma once

#include <optional>
#include <string>

namespace Utf8
{
// "045°", "000°"; any whole number of degrees is brought into 0..359.
std::string Course(int course);
// "+2°", "−3°", "0°".
std::string SignedDegrees(int degrees);
// "3° østlig", "4° vestlig", "0°".
std::string EastOrWest(int degrees);
// A decimal comma and a real minus sign: "−1,33".
std::string Decimal(double value, int decimals);

// A whole number from low to high, surrounding spaces and a degree sign allowed.
std::optional<int> ParseWhole(const std::string& text, int low, int high);
// Knots with at most one decimal, comma or point: "2,5" → 25 tenths.
std::optional<int> ParseTenths(const std::string& text);
// East positive: "+3", "3", "−3", "-3", "3 ø", "3Ø", "4 v", "4 vest", "0".
std::optional<int> ParseSignedDegrees(const std::string& text);
std::string Trimmed(const std::string& text);
} // namespace Utf8

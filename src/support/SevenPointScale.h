// The official conversion from a grade on the 13-scale to the 7-point scale.
#pragma once

#include <string>

// "8" gives "7", "00" gives "-3"; a text that is no 13-scale grade gives "".
std::string SevenPointGrade(const std::string& thirteenScaleGrade);

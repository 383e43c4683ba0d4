// Colours, numbers and texts as the SVG documents of the core write them.
#pragma once

#include "sketch/Canvas.h"

#include <string>

// "#rrggbb", each channel held within 0..255.
std::string ColourText(const TColor& colour);
// Two decimals at most, always with a point: 12, 27.07, -0.5.
std::string NumberText(double value);
// Text content or an attribute value: &, <, >, quotes escaped; control
// characters other than tab and line breaks, which XML does not allow, left
// out.
std::string EscapedText(const std::string& text);

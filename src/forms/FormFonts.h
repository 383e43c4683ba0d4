// The form designs name Windows font families; where Debian's metric-
// compatible copies are installed, the program uses them so texts keep
// their designed widths.
#pragma once

#include <QFont>

void LoadFormFonts();

// The font of a form design. A bitmap face cannot follow a high-DPI scale
// factor (its glyphs stay small and spread apart), so there a scalable
// sans-serif face of the same size and weight stands in.
QFont FormFont(const QString& family, int pixelSize, bool bold = false);

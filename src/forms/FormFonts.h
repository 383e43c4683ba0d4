// The form designs name Windows font families; where Debian's metric-
// compatible copies are installed, the program uses them so texts keep
// their designed widths. Each face is registered when first needed, as
// registering one costs start-up time.
#pragma once

#include <QFont>

// The System face of the main window, before the forms are made.
void LoadFormFonts();

// The verdict's bold Tahoma, at the first verdict; later calls do nothing.
void LoadVerdictFont();

// The font of a form design. A bitmap face cannot follow a high-DPI scale
// factor (its glyphs stay small and spread apart), so there a scalable
// sans-serif face of the same size and weight stands in.
QFont FormFont(const QString& family, int pixelSize, bool bold = false);

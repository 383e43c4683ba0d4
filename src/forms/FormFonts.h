// The form designs name Windows font families; where Debian's metric-
// compatible copies are installed, the program uses them so texts keep
// their designed widths.
#pragma once

void LoadFormFonts();

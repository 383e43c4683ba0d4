// The form designs name Windows font families; where Debian's metric-
// compatible copies are installed, the program uses them so texts keep
// their designed widths. Each face is registered when first needed, as
// registering one costs start-up time.
#pragma once

// The System face of the main window, before the forms are made.
void LoadFormFonts();

// The verdict's bold Tahoma, at the first verdict; later calls do nothing.
void LoadVerdictFont();

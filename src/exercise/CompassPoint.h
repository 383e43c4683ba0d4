// The eight compass points used by the current and leeway exercises.
#pragma once

#include <string>

// Bearing of a compass point name ("nø" and "NØ" alike), or -1.
int CompassPointToBearing(const std::string& name);

// A compass point name drawn from the program's generator.
std::string RandomCompassPoint();

// The eight compass points used by the current and leeway exercises.
#pragma once

#include <QString>

// Bearing of a compass point name ("nø" and "NØ" alike), or -1.
int CompassPointToBearing(const QString& name);

// A compass point name drawn from the program's generator.
QString RandomCompassPoint();

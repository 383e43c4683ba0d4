// Angle helpers shared by the exercise engine and the sketch.
#pragma once

// Maps any whole-degree angle into 0..359.
int NormalizeAngle(int angle);

// Degrees to radians with one rounding at the end, so the sketch lands on
// the same pixels whatever the caller's floating-point habits.
double DegToRad(double degrees);

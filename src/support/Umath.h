// Angle helpers shared by the exercise engine and the sketch.
#pragma once

// Maps any whole-degree angle into 0..359.
int NormalizeAngle(int angle);

// The signed turn from one course to another, -179..180: to starboard
// positive, a half turn counted to starboard.
int CourseTurn(int from, int to);

// The smallest turn between two courses, 0..180, whichever way round.
int CourseDifference(int a, int b);

// Degrees to radians with one rounding at the end, so the sketch lands on
// the same pixels whatever the caller's floating-point habits.
double DegToRad(double degrees);

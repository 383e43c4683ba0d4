// The current triangle: the boat's velocity through the water plus the
// current's velocity is its velocity over the ground.
#pragma once

struct CurrentTriangle {
    double waterCourse = 0.0;  // Sejl.K.rv., 0 ≤ course < 360
    double groundCourse = 0.0; // Beh.K.rv., 0 ≤ course < 360
    double groundSpeed = 0.0;  // knots
    // The velocity over the ground in knots, towards north and towards east.
    double north = 0.0;
    double east = 0.0;
    // Beh.K.rv. - Sejl.K.rv., signed, in degrees: the correction for current.
    double correction = 0.0;
};

// From the chart: the course to sail through the water to make good a course
// over the ground. The rate must not exceed the speed.
CurrentTriangle CourseThroughWater(int groundCourse, int set, double rate, double speed);

// Towards the chart: the course made good when sailing a course through the
// water.
CurrentTriangle CourseOverGround(int waterCourse, int set, double rate, double speed);

// A course with a fraction to a whole course in 0..359, halves away from zero.
int RoundCourse(double course);

// Current triangle arithmetic in degrees and knots.
#include "exercise/CurrentTriangle.h"

#include "support/Umath.h"

#include <cmath>
#include <numbers>

namespace
{
double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// fmod keeps the sign of its first argument, so -30 comes back as -30 and needs a turn added to
// become 330.
double NormalizeCourse(double course)
{
    const double reduced = std::fmod(course, 360.0);
    return reduced < 0 ? reduced + 360.0 : reduced;
}

// -180 < angle ≤ 180
double SignedAngle(double angle)
{
    // Reducing to one turn first lets any difference of courses in: 350 becomes -10, while 180
    // stays 180.
    const double reduced = NormalizeCourse(angle);
    return reduced > 180.0 ? reduced - 360.0 : reduced;
}
} // namespace

CurrentTriangle CourseThroughWater(int groundCourse, int set, double rate, double speed)
{
    // Across the course made good, the boat's own velocity cancels the
    // current's; along it, the two add up to the speed over the ground.
    const double across = Radians(set - groundCourse);
    // The sine rule. A rate above the speed could push the argument past 1 and give NaN. With
    // course 0, set 90, rate 3 and speed 6 the turn is 30°, so the boat steers 330.
    const double turn = std::asin(rate * std::sin(across) / speed);
    CurrentTriangle triangle;
    triangle.groundCourse = NormalizeCourse(groundCourse);
    triangle.waterCourse = NormalizeCourse(groundCourse - Degrees(turn));
    triangle.correction = Degrees(turn);
    triangle.groundSpeed = speed * std::cos(turn) + rate * std::cos(across);
    triangle.north = triangle.groundSpeed * std::cos(Radians(groundCourse));
    triangle.east = triangle.groundSpeed * std::sin(Radians(groundCourse));
    return triangle;
}

CurrentTriangle CourseOverGround(int waterCourse, int set, double rate, double speed)
{
    // Bearings run clockwise from north, so the cosine gives the north part and the sine the east
    // part.
    const double north = speed * std::cos(Radians(waterCourse)) + rate * std::cos(Radians(set));
    const double east = speed * std::sin(Radians(waterCourse)) + rate * std::sin(Radians(set));
    CurrentTriangle triangle;
    triangle.waterCourse = NormalizeCourse(waterCourse);
    triangle.groundCourse = NormalizeCourse(Degrees(std::atan2(east, north)));
    // The raw difference may cross north: 350 through the water and 5 over the ground give -345,
    // which becomes +15.
    triangle.correction = SignedAngle(triangle.groundCourse - waterCourse);
    triangle.groundSpeed = std::hypot(north, east);
    triangle.north = north;
    triangle.east = east;
    return triangle;
}

int RoundCourse(double course)
{
    // Rounding can reach 360, as with 359.6, so the whole course is reduced once more to 0.
    return NormalizeAngle(static_cast<int>(std::lround(NormalizeCourse(course))));
}

// Angle reduction, the turn between two courses and the conversion to radians.
#include "support/Umath.h"

#include <cstdlib>

int NormalizeAngle(int angle)
{
    // Reduce first so huge inputs need at most one correction step.
    angle %= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

int CourseTurn(int from, int to)
{
    const int turn = NormalizeAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

int CourseDifference(int a, int b)
{
    return std::abs(CourseTurn(b, a));
}

double DegToRad(double degrees)
{
    // pi to 64 significant bits; product and quotient stay in long double
    // and are rounded to double exactly once.
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double product = static_cast<long double>(degrees) * pi;
    return static_cast<double>(product / 180.0L);
}

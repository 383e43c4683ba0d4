// Angle reduction and the conversion to radians.
#include "support/Umath.h"

int NormalizeAngle(int angle)
{
    // Reduce first so huge inputs need at most one correction step.
    angle %= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

double DegToRad(double degrees)
{
    // pi to 64 significant bits; product and quotient stay in long double
    // and are rounded to double exactly once.
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double product = static_cast<long double>(degrees) * pi;
    return static_cast<double>(product / 180.0L);
}

// The eight points with their bearings, matched without regard to case.
#include "exercise/CompassPoint.h"

#include "support/Random.h"

#include <QLocale>
#include <array>

namespace
{
struct CompassPoint {
    const char16_t* name;
    int bearing;
};

constexpr std::array<CompassPoint, 8> CompassPoints{{
    {u"N", 0},
    {u"NØ", 45},
    {u"Ø", 90},
    {u"SØ", 135},
    {u"S", 180},
    {u"SV", 225},
    {u"V", 270},
    {u"NV", 315},
}};
} // namespace

int CompassPointToBearing(const QString& name)
{
    const QString upper = QLocale(QLocale::Danish).toUpper(name);
    for (const CompassPoint& point : CompassPoints) {
        if (upper == QString::fromUtf16(point.name))
            return point.bearing;
    }
    return -1;
}

QString RandomCompassPoint()
{
    return QString::fromUtf16(
        CompassPoints[static_cast<std::size_t>(Random(static_cast<int>(CompassPoints.size())))]
            .name);
}

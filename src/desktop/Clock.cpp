// The program's clock converted to a QDateTime.
#include "desktop/Clock.h"

#include "support/Clock.h"

#include <QTimeZone>

QDateTime Now()
{
    return QDateTime::fromMSecsSinceEpoch(NowMilliseconds(), QTimeZone::utc());
}

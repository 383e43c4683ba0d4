// Conversions between the core's plain types and Qt's.
#include "desktop/CoreTypes.h"

#include <algorithm>
#include <climits>

namespace
{
// The Julian day of 1970-01-01, day 0 of the core's days.
constexpr qint64 EpochJulianDay = 2440588;
} // namespace

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList ToQt(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list.append(ToQt(text));
    return list;
}

QPoint ToQt(TPoint point)
{
    return QPoint(point.x, point.y);
}

QRect ToQt(const TRect& rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QColor ToQt(const TColor& color)
{
    return QColor(color.red, color.green, color.blue);
}

QDate ToQt(CalendarDay day)
{
    return QDate::fromJulianDay(EpochJulianDay + day.number);
}

QDateTime ToQt(const RecordTime& time)
{
    return QDateTime::fromMSecsSinceEpoch(time.msecsSinceEpoch);
}

std::string ToCore(const QString& text)
{
    return text.toStdString();
}

std::vector<std::string> ToCore(const QStringList& texts)
{
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        list.push_back(ToCore(text));
    return list;
}

CalendarDay ToCore(const QDate& date)
{
    if (!date.isValid())
        return {INT_MIN};
    return {static_cast<int>(
        std::clamp<qint64>(date.toJulianDay() - EpochJulianDay, INT_MIN + 1, INT_MAX))};
}

RecordTime ToCore(const QDateTime& time)
{
    return {time.toMSecsSinceEpoch(), time.toLocalTime().offsetFromUtc()};
}

// The core's UTF-8 texts, points, rectangles, colours, days and moments as
// the desktop's Qt types, and texts, days and moments back: the one place where the desktop
// converts at the core's boundary.
#pragma once

#include "sketch/Canvas.h"
#include "support/Calendar.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

QString ToQt(const std::string& text);
QStringList ToQt(const std::vector<std::string>& texts);
QPoint ToQt(TPoint point);
QRect ToQt(const TRect& rect);
QColor ToQt(const TColor& color);
QDate ToQt(CalendarDay day);
// The moment in local time.
QDateTime ToQt(const RecordTime& time);

std::string ToCore(const QString& text);
std::vector<std::string> ToCore(const QStringList& texts);
// An invalid date is a day before any the history holds.
CalendarDay ToCore(const QDate& date);
// With the local offset from UTC at that moment.
RecordTime ToCore(const QDateTime& time);

// The core's UTF-8 texts, points, rectangles and colours as the desktop's Qt
// types, and texts back: the one place where the desktop converts at the
// core's boundary.
#pragma once

#include "sketch/Canvas.h"

#include <QColor>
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

std::string ToCore(const QString& text);
std::vector<std::string> ToCore(const QStringList& texts);

// The share of right answers per day over the last 30 days, one line per
// family and one for the chains, with axes, dates and a legend.
#pragma once

#include "history/AnswerRecord.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointF>
#include <QRect>

class QPainter;

constexpr int PlotDays = 30;

struct PlotLayout {
    QRect plot;   // the inside of the axes: 0 % at the bottom, 30 days across
    QRect legend; // the names and colours of the lines, to the right
};

PlotLayout LayoutPlot(const QRect& area);

// Where a day's share (0..1) lies; lastDay is at the right edge.
QPointF PlotPoint(const QRect& plot, const QDate& lastDay, const QDate& day, double share);

QColor PlotLineColour(int line);

void PaintProgressPlot(QPainter& painter, const QRect& area, const QDate& lastDay,
                       const QList<DailyShare>& shares);

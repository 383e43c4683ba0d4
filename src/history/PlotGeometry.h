// The geometry of the progress plot: the share of right answers per day over
// the last 30 days, one line per family and one for the chains, with axes,
// dates and a legend. Every front end draws it from these positions.
#pragma once

#include "history/AnswerRecord.h"
#include "sketch/Canvas.h"
#include "support/Calendar.h"

#include <string>
#include <vector>

constexpr int PlotDays = 30;

constexpr const char* NoAnswersText = "Ingen svar de sidste 30 dage.";

struct PlotLayout {
    TRect plot;   // the inside of the axes: 0 % at the bottom, 30 days across
    TRect legend; // the names and colours of the lines, to the right
};

PlotLayout LayOutPlot(const TRect& area);

// Where a day's share (0..1) lies; lastDay is at the right edge, and the
// bottom row of the plot is 0 %.
TPointF PlotPoint(const TRect& plot, CalendarDay lastDay, CalendarDay day, double share);

TColor PlotLineColour(int line);

// A grid line every 25 %, with its label ("75 %").
struct PlotGridLine {
    double y = 0;
    std::string label;
};
std::vector<PlotGridLine> PlotGridLines(const TRect& plot);

// A tick per day; every week counted back from the last day it is longer
// and dated ("3/12").
struct PlotDayTick {
    double x = 0;
    bool dated = false;
    std::string label;
};
std::vector<PlotDayTick> PlotDayTicks(const TRect& plot, CalendarDay lastDay);

// A line's days with answers within the 30 days, oldest first.
struct PlotSeries {
    int line = 0;
    std::vector<TPointF> points;
};
// In line order; a line without answers in the 30 days has none.
std::vector<PlotSeries> PlotSeriesOf(const TRect& plot, CalendarDay lastDay,
                                     const std::vector<DailyShare>& shares);

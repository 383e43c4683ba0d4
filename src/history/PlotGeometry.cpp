// Lays the progress plot out in its area: margins for the percent labels
// and dates, the legend to the right.
#include "history/PlotGeometry.h"

#include "support/Colours.h"

#include <map>

namespace
{
constexpr int LeftMargin = 44;
constexpr int TopMargin = 10;
constexpr int BottomMargin = 26;
constexpr int LegendWidth = 110;

int Bottom(const TRect& rect)
{
    return rect.y + rect.height - 1;
}
} // namespace

PlotLayout LayOutPlot(const TRect& area)
{
    PlotLayout layout;
    layout.plot =
        TRect(area.x + LeftMargin, area.y + TopMargin, area.width - LeftMargin - LegendWidth - 10,
              area.height - TopMargin - BottomMargin);
    layout.legend = TRect(area.x + area.width - LegendWidth, area.y + TopMargin, LegendWidth,
                          area.height - TopMargin - BottomMargin);
    return layout;
}

TPointF PlotPoint(const TRect& plot, CalendarDay lastDay, CalendarDay day, double share)
{
    const long long index = PlotDays - 1 - (static_cast<long long>(lastDay.number) - day.number);
    return {plot.x + static_cast<double>(index) * (plot.width - 1) / (PlotDays - 1),
            Bottom(plot) - share * (plot.height - 1)};
}

TColor PlotLineColour(int line)
{
    static constexpr TColor Colours[PlotLineCount] = {
        Navy,   // current
        Green,  // leeway
        Purple, // variation
        Red,    // deviation
        Teal,   // chains
    };
    return line >= 0 && line < PlotLineCount ? Colours[line] : TColor(0, 0, 0);
}

std::vector<PlotGridLine> PlotGridLines(const TRect& plot)
{
    std::vector<PlotGridLine> lines;
    for (int percent = 0; percent <= 100; percent += 25)
        lines.push_back(
            {Bottom(plot) - percent / 100.0 * (plot.height - 1), std::to_string(percent) + " %"});
    return lines;
}

std::vector<PlotDayTick> PlotDayTicks(const TRect& plot, CalendarDay lastDay)
{
    std::vector<PlotDayTick> ticks;
    for (int back = 0; back < PlotDays; ++back) {
        const CalendarDay day = lastDay + -back;
        PlotDayTick tick{PlotPoint(plot, lastDay, day, 0).x, back % 7 == 0, {}};
        if (tick.dated) {
            const CivilDate date = DateOf(day);
            tick.label = std::to_string(date.day) + "/" + std::to_string(date.month);
        }
        ticks.push_back(tick);
    }
    return ticks;
}

std::vector<PlotSeries> PlotSeriesOf(const TRect& plot, CalendarDay lastDay,
                                     const std::vector<DailyShare>& shares)
{
    const CalendarDay firstDay = lastDay + -(PlotDays - 1);
    std::map<int, std::map<int, double>> lines;
    for (const DailyShare& share : shares) {
        if (share.day < firstDay || share.day > lastDay || share.tally.answered <= 0)
            continue;
        lines[share.line][share.day.number] = double(share.tally.right) / share.tally.answered;
    }
    std::vector<PlotSeries> series;
    for (const auto& [line, days] : lines) {
        PlotSeries one{line, {}};
        for (const auto& [day, share] : days)
            one.points.push_back(PlotPoint(plot, lastDay, CalendarDay{day}, share));
        series.push_back(one);
    }
    return series;
}

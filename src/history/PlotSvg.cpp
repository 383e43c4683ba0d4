// Writes the plot's grid, axes, dated ticks, legend and lines of daily
// shares as SVG elements, in the order the desktop paints them.
#include "history/PlotSvg.h"

#include "history/KindNames.h"
#include "history/PlotGeometry.h"
#include "sketch/SvgText.h"

namespace
{
constexpr int FontPixelSize = 12;
// A legend row: the text's height and the room around it.
constexpr int LegendRowHeight = FontPixelSize + 7;

std::string Line(double x1, double y1, double x2, double y2, const TColor& colour, int width = 1)
{
    return "<line x1=\"" + NumberText(x1) + "\" y1=\"" + NumberText(y1) + "\" x2=\"" +
           NumberText(x2) + "\" y2=\"" + NumberText(y2) + "\" stroke=\"" + ColourText(colour) +
           (width == 1 ? std::string() : "\" stroke-width=\"" + std::to_string(width)) + "\"/>\n";
}

// anchor: start, middle or end; baseline: middle, or hanging for a text
// whose top is at y.
std::string Text(double x, double y, const char* anchor, const char* baseline,
                 const std::string& text)
{
    return "<text x=\"" + NumberText(x) + "\" y=\"" + NumberText(y) + "\" text-anchor=\"" + anchor +
           "\" dominant-baseline=\"" + baseline + "\">" + EscapedText(text) + "</text>\n";
}
} // namespace

std::string ProgressPlotSvg(int width, int height, CalendarDay lastDay,
                            const std::vector<DailyShare>& shares)
{
    const PlotLayout layout = LayOutPlot(TRect(0, 0, width, height));
    const TRect& plot = layout.plot;
    const int left = plot.x;
    const int right = plot.x + plot.width - 1;
    const int top = plot.y;
    const int bottom = plot.y + plot.height - 1;
    const TColor black(0, 0, 0);

    std::string body;
    for (const PlotGridLine& grid : PlotGridLines(plot)) {
        body += Line(left, grid.y, right, grid.y, TColor(220, 220, 220));
        body += Text(left - 6, grid.y, "end", "middle", grid.label);
    }
    body += Line(left, bottom, left, top, black);
    body += Line(left, bottom, right, bottom, black);
    for (const PlotDayTick& tick : PlotDayTicks(plot, lastDay)) {
        body += Line(tick.x, bottom, tick.x, bottom + (tick.dated ? 5 : 3), black);
        if (tick.dated)
            body += Text(tick.x, bottom + 6, "middle", "hanging", tick.label);
    }
    for (int line = 0; line < PlotLineCount; ++line) {
        const int y = layout.legend.y + line * LegendRowHeight + LegendRowHeight / 2;
        body += Line(layout.legend.x, y, layout.legend.x + 18, y, PlotLineColour(line), 3);
        body += Text(layout.legend.x + 24, y, "start", "middle", PlotLineName(line));
    }
    const std::vector<PlotSeries> series = PlotSeriesOf(plot, lastDay, shares);
    for (const PlotSeries& one : series) {
        const std::string colour = ColourText(PlotLineColour(one.line));
        std::string points;
        for (const TPointF& point : one.points) {
            if (!points.empty())
                points += ' ';
            points += NumberText(point.x);
            points += ',';
            points += NumberText(point.y);
        }
        body += "<polyline points=\"" + points + "\" stroke=\"" + colour +
                "\" stroke-width=\"2\" stroke-linejoin=\"round\" fill=\"none\"/>\n";
        for (const TPointF& point : one.points)
            body += "<circle cx=\"" + NumberText(point.x) + "\" cy=\"" + NumberText(point.y) +
                    "\" r=\"3\" fill=\"" + colour + "\" stroke=\"" + colour +
                    "\" stroke-width=\"2\"/>\n";
    }
    if (series.empty())
        body += Text(plot.x + plot.width / 2.0, plot.y + plot.height / 2.0, "middle", "middle",
                     NoAnswersText);

    const std::string size = std::to_string(width) + "\" height=\"" + std::to_string(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           size + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(FontPixelSize) +
           "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
           "<g transform=\"translate(0.5 0.5)\">\n" +
           body + "</g>\n</svg>\n";
}

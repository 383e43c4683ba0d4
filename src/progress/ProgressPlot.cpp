// Paints the plot's axes, legend and lines of daily shares where the core's
// geometry puts them; the texts are placed with the painter's font.
#include "progress/ProgressPlot.h"

#include "desktop/CoreTypes.h"
#include "history/KindNames.h"
#include "history/PlotGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
// Restores the painter however the drawing below leaves it.
class PainterGuard
{
public:
    explicit PainterGuard(QPainter& painter) : FPainter(painter) { FPainter.save(); }
    ~PainterGuard() { FPainter.restore(); }
    PainterGuard(const PainterGuard&) = delete;
    PainterGuard& operator=(const PainterGuard&) = delete;

private:
    QPainter& FPainter;
};

void PaintAxes(QPainter& painter, const QRect& plot, CalendarDay lastDay)
{
    PainterGuard guard(painter);
    const QFontMetrics metrics = painter.fontMetrics();
    for (const PlotGridLine& line : PlotGridLines(ToCore(plot))) {
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left(), line.y), QPointF(plot.right(), line.y));
        painter.setPen(Qt::black);
        const QString label = ToQt(line.label);
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label),
                                 line.y + metrics.ascent() / 2.0 - 1),
                         label);
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (const PlotDayTick& tick : PlotDayTicks(ToCore(plot), lastDay)) {
        painter.drawLine(QPointF(tick.x, plot.bottom()),
                         QPointF(tick.x, plot.bottom() + (tick.dated ? 5 : 3)));
        if (tick.dated) {
            const QString label = ToQt(tick.label);
            painter.drawText(QPointF(tick.x - metrics.horizontalAdvance(label) / 2.0,
                                     plot.bottom() + 6 + metrics.ascent()),
                             label);
        }
    }
}

void PaintLegend(QPainter& painter, const QRect& legend)
{
    PainterGuard guard(painter);
    const int rowHeight = painter.fontMetrics().height() + 4;
    for (int line = 0; line < PlotLineCount; ++line) {
        const int y = legend.top() + line * rowHeight;
        painter.setPen(QPen(ToQt(PlotLineColour(line)), 3));
        painter.drawLine(legend.left(), y + rowHeight / 2, legend.left() + 18, y + rowHeight / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(legend.left() + 24, y, legend.width() - 24, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, ToQt(PlotLineName(line)));
    }
}
} // namespace

void PaintProgressPlot(QPainter& painter, const QRect& area, const QDate& lastDay,
                       const QList<DailyShare>& shares)
{
    PainterGuard guard(painter);
    painter.fillRect(area, Qt::white);
    const PlotLayout layout = LayOutPlot(ToCore(area));
    const QRect plot = ToQt(layout.plot);
    PaintAxes(painter, plot, ToCore(lastDay));
    PaintLegend(painter, ToQt(layout.legend));

    const std::vector<PlotSeries> series =
        PlotSeriesOf(layout.plot, ToCore(lastDay), {shares.cbegin(), shares.cend()});
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlotSeries& one : series) {
        QPainterPath path;
        for (const TPointF& point : one.points) {
            if (path.elementCount() == 0)
                path.moveTo(ToQt(point));
            else
                path.lineTo(ToQt(point));
        }
        const QColor colour = ToQt(PlotLineColour(one.line));
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const TPointF& point : one.points)
            painter.drawEllipse(ToQt(point), 3, 3);
    }
    if (series.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(plot, Qt::AlignCenter, ToQt(std::string(NoAnswersText)));
    }
}

// Lays the plot out in its area and paints axes, legend and the lines of
// daily shares.
#include "progress/ProgressPlot.h"

#include "desktop/CoreTypes.h"
#include "history/KindNames.h"
#include "support/Colours.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace
{
constexpr int LeftMargin = 44;
constexpr int TopMargin = 10;
constexpr int BottomMargin = 26;
constexpr int LegendWidth = 110;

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

void PaintAxes(QPainter& painter, const QRect& plot, const QDate& lastDay)
{
    PainterGuard guard(painter);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int percent = 0; percent <= 100; percent += 25) {
        const qreal y = PlotPoint(plot, lastDay, lastDay, percent / 100.0).y();
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString label = QStringLiteral("%1 %").arg(percent);
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label),
                                 y + metrics.ascent() / 2.0 - 1),
                         label);
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // A tick per day, a date every week counted back from the last day.
    for (int back = 0; back < PlotDays; ++back) {
        const QDate day = lastDay.addDays(-back);
        const qreal x = PlotPoint(plot, lastDay, day, 0).x();
        const bool dated = back % 7 == 0;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + (dated ? 5 : 3)));
        if (dated) {
            const QString label = day.toString(QStringLiteral("d/M"));
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2.0,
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
        painter.setPen(QPen(PlotLineColour(line), 3));
        painter.drawLine(legend.left(), y + rowHeight / 2, legend.left() + 18, y + rowHeight / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(legend.left() + 24, y, legend.width() - 24, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, ToQt(PlotLineName(line)));
    }
}
} // namespace

PlotLayout LayoutPlot(const QRect& area)
{
    PlotLayout layout;
    layout.plot = QRect(area.left() + LeftMargin, area.top() + TopMargin,
                        area.width() - LeftMargin - LegendWidth - 10,
                        area.height() - TopMargin - BottomMargin);
    layout.legend = QRect(area.right() - LegendWidth + 1, area.top() + TopMargin, LegendWidth,
                          area.height() - TopMargin - BottomMargin);
    return layout;
}

QPointF PlotPoint(const QRect& plot, const QDate& lastDay, const QDate& day, double share)
{
    const qint64 index = PlotDays - 1 - day.daysTo(lastDay);
    const qreal x = plot.left() + index * qreal(plot.width() - 1) / (PlotDays - 1);
    const qreal y = plot.bottom() - share * (plot.height() - 1);
    return {x, y};
}

QColor PlotLineColour(int line)
{
    static const QColor Colours[PlotLineCount] = {
        ToQt(Navy),   // current
        ToQt(Green),  // leeway
        ToQt(Purple), // variation
        ToQt(Red),    // deviation
        ToQt(Teal),   // chains
    };
    return line >= 0 && line < PlotLineCount ? Colours[line] : QColor(Qt::black);
}

void PaintProgressPlot(QPainter& painter, const QRect& area, const QDate& lastDay,
                       const QList<DailyShare>& shares)
{
    PainterGuard guard(painter);
    painter.fillRect(area, Qt::white);
    const PlotLayout layout = LayoutPlot(area);
    PaintAxes(painter, layout.plot, lastDay);
    PaintLegend(painter, layout.legend);

    const QDate firstDay = lastDay.addDays(-(PlotDays - 1));
    std::map<int, std::map<QDate, double>> lines;
    for (const DailyShare& share : shares) {
        const QDate day = ToQt(share.day);
        if (day < firstDay || day > lastDay || share.tally.answered <= 0)
            continue;
        lines[share.line][day] = double(share.tally.right) / share.tally.answered;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [line, days] : lines) {
        QPainterPath path;
        for (const auto& [day, share] : days) {
            const QPointF point = PlotPoint(layout.plot, lastDay, day, share);
            if (path.elementCount() == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setPen(QPen(PlotLineColour(line), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(PlotLineColour(line));
        for (const auto& [day, share] : days)
            painter.drawEllipse(PlotPoint(layout.plot, lastDay, day, share), 3, 3);
    }
    if (lines.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(layout.plot, Qt::AlignCenter,
                         QStringLiteral("Ingen svar de sidste 30 dage."));
    }
}

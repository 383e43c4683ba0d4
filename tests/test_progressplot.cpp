// The progress plot as painted: each family's line runs through its days'
// shares, and a family without answers draws nothing in the plot.
#include "desktop/CoreTypes.h"
#include "helpers/ImagePixels.h"
#include "progress/ProgressPlot.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace
{
const QDate LastDay(2026, 12, 15);
const QRect Area(0, 0, 640, 260);

DailyShare Share(int daysBack, int line, int answered, int right)
{
    return {ToCore(LastDay.addDays(-daysBack)), line, {answered, right}};
}

QImage Render(const QList<DailyShare>& shares)
{
    QImage image(Area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintProgressPlot(painter, Area, LastDay, shares);
    return image;
}

// The few pixels around a point, where an antialiased line keeps its colour.
QImage Around(const QImage& image, const QPointF& point)
{
    return image.copy(QRect(point.toPoint() - QPoint(1, 1), QSize(3, 3)));
}
} // namespace

class TestProgressPlot : public QObject
{
    Q_OBJECT
private slots:
    void linesWhereTheDataPutsThem();
    void daysOutsideTheMonthAreLeftOut();
};

void TestProgressPlot::linesWhereTheDataPutsThem()
{
    // Current: 0 of 4 right a month ago, 5 of 5 today; deviation 1 of 2
    // ten days ago; the other families have no answers.
    const QImage image = Render({Share(29, 0, 4, 0), Share(0, 0, 5, 5), Share(10, 3, 2, 1)});
    const QRect plot = LayoutPlot(Area).plot;
    const QColor navy = PlotLineColour(0);
    const QColor red = PlotLineColour(3);

    const QPointF first = PlotPoint(plot, LastDay, LastDay.addDays(-29), 0.0);
    const QPointF last = PlotPoint(plot, LastDay, LastDay, 1.0);
    QCOMPARE(first, QPointF(plot.left(), plot.bottom()));
    QCOMPARE(last, QPointF(plot.right(), plot.top()));
    QVERIFY(HasPixel(Around(image, first), navy));
    QVERIFY(HasPixel(Around(image, last), navy));
    // The current's line runs straight between its two days.
    QVERIFY(HasPixel(Around(image, (first + last) / 2), navy));
    QVERIFY(HasPixel(Around(image, first + (last - first) / 4), navy));

    const QPointF half = PlotPoint(plot, LastDay, LastDay.addDays(-10), 0.5);
    QCOMPARE(half.y(), plot.bottom() - (plot.height() - 1) / 2.0);
    QVERIFY(HasPixel(Around(image, half), red));
    // Below and above the deviation's one point, no red.
    QVERIFY(!HasPixel(Around(image, half + QPointF(0, 20)), red));
    QVERIFY(!HasPixel(Around(image, half - QPointF(0, 20)), red));

    // Leeway, variation and the chains: only in the legend.
    const QImage inside = image.copy(plot);
    for (int line : {1, 2, 4})
        QVERIFY2(!HasPixel(inside, PlotLineColour(line)), qPrintable(QString::number(line)));
    QVERIFY(HasPixel(image.copy(LayoutPlot(Area).legend), PlotLineColour(4)));
}

void TestProgressPlot::daysOutsideTheMonthAreLeftOut()
{
    const QImage image = Render({Share(30, 1, 3, 3), Share(-1, 1, 3, 3)});
    QVERIFY(!HasPixel(image.copy(LayoutPlot(Area).plot), PlotLineColour(1)));
}

QTEST_MAIN(TestProgressPlot)
#include "test_progressplot.moc"

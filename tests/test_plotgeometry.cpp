// The progress plot's geometry, as every front end draws it: where the
// axes, dates and days' shares lie in a 640 x 260 area, and the web's SVG
// document of it.
#include "history/PlotGeometry.h"
#include "history/PlotSvg.h"

#include <QTest>
#include <QXmlStreamReader>

namespace
{
// Starts at the origin because ProgressPlotSvg takes only a width and a height; its coordinates
// can then be compared with Plot's directly.
const TRect Area(0, 0, 640, 260);
// 2026-12-15.
const CalendarDay LastDay{20802};
// Inside the axes: from (44, 10) to (519, 233).
const TRect Plot(44, 10, 476, 224);

// Counts days backwards from LastDay, so 0 is the last day and -1 the day after it.
DailyShare Share(int daysBack, int line, int answered, int right)
{
    return {LastDay + -daysBack, line, {answered, right}};
}
} // namespace

// The first three tests pin the geometry to fixed numbers. The SVG test takes its expected values
// from the same geometry functions, so it proves agreement with them and relies on the others for
// the numbers themselves.
class TestPlotGeometry : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void datedEveryWeekFromTheLastDay();
    void seriesOfTheMonth();
    void svgDrawsTheGeometry_data();
    void svgDrawsTheGeometry();
};

void TestPlotGeometry::layout()
{
    const PlotLayout layout = LayOutPlot(Area);
    QCOMPARE(layout.plot, Plot);
    // The legend begins ten pixels past the plot's last column, 519, and reaches the right edge:
    // 530 + 110 = 640.
    QCOMPARE(layout.legend, TRect(530, 10, 110, 224));
    QCOMPARE(PlotPoint(Plot, LastDay, LastDay + -29, 0), (TPointF{44, 233}));
    QCOMPARE(PlotPoint(Plot, LastDay, LastDay, 1), (TPointF{519, 10}));
    // Ten days back is 19 of the 29 steps from the left edge, about x = 355.2; a share of one half
    // lies midway between 233 and 10.
    QCOMPARE(PlotPoint(Plot, LastDay, LastDay + -10, 0.5), (TPointF{44 + 19 * 475 / 29.0, 121.5}));

    // Lines come from the bottom up, so the front one is 0 % at the largest y.
    const std::vector<PlotGridLine> grid = PlotGridLines(Plot);
    QCOMPARE(grid.size(), std::size_t(5));
    QCOMPARE(grid.front().y, 233.0);
    QCOMPARE(grid.front().label, std::string("0 %"));
    QCOMPARE(grid.back().y, 10.0);
    QCOMPARE(grid.back().label, std::string("100 %"));
}

void TestPlotGeometry::datedEveryWeekFromTheLastDay()
{
    const std::vector<PlotDayTick> ticks = PlotDayTicks(Plot, LastDay);
    // There is a tick for each day, dated or not; only the label sets a dated one apart.
    QCOMPARE(ticks.size(), std::size_t(PlotDays));
    // Dates fall 0, 7, 14, 21 and 28 days back; the next, 35, would lie outside the plot.
    QStringList dates;
    for (const PlotDayTick& tick : ticks) {
        QCOMPARE(tick.dated, !tick.label.empty());
        if (tick.dated)
            dates << QString::fromStdString(tick.label);
    }
    // Across a month's end, with neither day nor month padded.
    QCOMPARE(dates, (QStringList{"15/12", "8/12", "1/12", "24/11", "17/11"}));
    // Ticks run from the newest day to the oldest, the reverse of the points in a series.
    QCOMPARE(ticks.front().x, 519.0);
    QCOMPARE(ticks.back().x, 44.0);
}

void TestPlotGeometry::seriesOfTheMonth()
{
    // Deviation out of order, a day past each end of the month, a day
    // without answers, and the chains' line.
    const std::vector<PlotSeries> series =
        PlotSeriesOf(Plot, LastDay,
                     {Share(0, 3, 4, 1), Share(29, 3, 2, 2), Share(30, 0, 3, 3), Share(-1, 0, 3, 3),
                      Share(5, 1, 0, 0), Share(10, 4, 2, 1)});
    QCOMPARE(series.size(), std::size_t(2));
    // The points come oldest first though the newest was given first: 2 of 2 gives 1.0, then 1 of
    // 4 gives 0.25.
    QCOMPARE(series[0].line, 3);
    QCOMPARE(series[0].points, (std::vector<TPointF>{PlotPoint(Plot, LastDay, LastDay + -29, 1.0),
                                                     PlotPoint(Plot, LastDay, LastDay, 0.25)}));
    QCOMPARE(series[1].line, 4);
    QCOMPARE(series[1].points.size(), std::size_t(1));
    // A line without points in the month is left out altogether, so the result is empty and holds
    // no empty series.
    QVERIFY(PlotSeriesOf(Plot, LastDay, {Share(40, 0, 1, 1)}).empty());
}

void TestPlotGeometry::svgDrawsTheGeometry_data()
{
    QTest::addColumn<QList<int>>("daysBack");
    QTest::addRow("two days of deviation and one of the chains") << QList<int>{12, 3, 0};
    QTest::addRow("no answers in the month") << QList<int>{};
}

// Reads the document back as XML and collects grid lines, texts, dots and polyline points, so
// attribute order and spacing in the markup do not matter.
void TestPlotGeometry::svgDrawsTheGeometry()
{
    QFETCH(QList<int>, daysBack);
    std::vector<DailyShare> shares;
    for (int back : daysBack)
        shares.push_back(Share(back, back == 0 ? 4 : 3, 4, 3));
    const std::string svg = ProgressPlotSvg(Area.width, Area.height, LastDay, shares);

    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    QList<double> gridYs;
    QStringList texts;
    QList<QPointF> linePoints;
    int dots = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // The stroke colour separates the grid from other line elements; changing it in the
        // drawing means changing it here.
        if (reader.name() == u"line" && attributes.value("stroke") == u"#dcdcdc")
            gridYs << attributes.value("y1").toDouble();
        else if (reader.name() == u"text")
            texts << reader.readElementText();
        else if (reader.name() == u"circle")
            ++dots;
        else if (reader.name() == u"polyline") {
            // Points are written as "x,y" pairs with a single space between them.
            for (const auto point : attributes.value("points").split(u' ')) {
                const auto xy = point.split(u',');
                linePoints << QPointF(xy[0].toDouble(), xy[1].toDouble());
            }
        }
    }
    // The loop also ends at the first XML error, so this check must come before the collected
    // lists are trusted.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

    QList<double> expectedGridYs;
    for (const PlotGridLine& grid : PlotGridLines(Plot))
        expectedGridYs << grid.y;
    // Order counts too: the grid must be written from 0 % up to 100 %.
    QCOMPARE(gridYs, expectedGridYs);
    // The legend's names are expected in both rows, even when there are no answers to draw.
    for (const char* text : {"0 %", "100 %", "15/12", "17/11", "Strøm", "Afdrift", "Misvisning",
                             "Deviation", "Hele kæden"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    QCOMPARE(texts.contains("Ingen svar de sidste 30 dage."), daysBack.isEmpty());

    QList<QPointF> expectedPoints;
    for (const PlotSeries& one : PlotSeriesOf(Plot, LastDay, shares)) {
        for (const TPointF& point : one.points)
            expectedPoints << QPointF(point.x, point.y);
    }
    QCOMPARE(dots, expectedPoints.size());
    // The single point on day 0 must have its polyline as well as its dot, or the totals would
    // differ.
    QCOMPARE(linePoints.size(), expectedPoints.size());
    for (qsizetype i = 0; i < linePoints.size(); ++i) {
        // Allows for coordinates written with two decimals, which are at most 0.005 off.
        QVERIFY(std::abs(linePoints[i].x() - expectedPoints[i].x()) < 0.006);
        QVERIFY(std::abs(linePoints[i].y() - expectedPoints[i].y()) < 0.006);
    }
}

// The plot is computed and written as text, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestPlotGeometry)
#include "test_plotgeometry.moc"

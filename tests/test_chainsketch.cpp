// The chain sketch: the norths and courses at their bearings, the current
// triangle to scale, and colours that read on the white drawing area.
#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "helpers/ImagePixels.h"
#include "helpers/RecordingCanvas.h"
#include "sketch/ChainSketch.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

namespace
{
constexpr TColor Purple(128, 0, 128);
constexpr TColor Teal(0, 128, 128);
constexpr TColor Blue(0, 0, 255);

// Beh.K.rv. 090°, current towards 180° at 2.0 knots, 6.0 knots through the
// water, wind from NØ with 5°, variation 4° west, deviation +1° at St.K.mv.
// 070°: 090° → 071° → 066° → 070° → 069°.
Chain FixtureChain()
{
    Chain chain;
    chain.direction = ChainDirection::ChartToCompass;
    chain.givenCourse = 90;
    chain.currentSet = 180;
    chain.currentRateTenths = 20;
    chain.speedTenths = 60;
    chain.windPoint = "NØ";
    chain.leeway = 5;
    chain.variation = -4;
    chain.table.deviation[6] = 1;
    chain.table.deviation[7] = 1;
    return chain;
}

ChainSketchLayout FixtureLayout()
{
    const Chain chain = FixtureChain();
    return LayOutChainSketch(chain, SolveChain(chain));
}

// WCAG contrast of a colour against white.
double ContrastOnWhite(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
                             0.0722 * linear(color.blueF());
    return 1.05 / (luminance + 0.05);
}
} // namespace

class TestChainSketch : public QObject
{
    Q_OBJECT
private slots:
    void arrowsAtTheirBearings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("north");
        QTest::addColumn<int>("bearing");
        QTest::addColumn<TPoint>("tip");
        QTest::addRow("true north") << 0 << true << 0 << TPoint(120, 30);
        // 4° west: magnetic north at 356°.
        QTest::addRow("magnetic north") << 1 << true << 356 << TPoint(114, 44);
        // and the compass 1° east of it: 357°.
        QTest::addRow("compass north") << 2 << true << 357 << TPoint(116, 58);
        QTest::addRow("Beh.K.rv.") << 0 << false << 90 << TPoint(215, 130);
        QTest::addRow("Sejl.K.rv.") << 1 << false << 71 << TPoint(196, 104);
        QTest::addRow("St.K.rv.") << 2 << false << 66 << TPoint(179, 104);
    }
    void arrowsAtTheirBearings()
    {
        QFETCH(int, index);
        QFETCH(bool, north);
        QFETCH(int, bearing);
        QFETCH(TPoint, tip);
        const ChainSketchLayout layout = FixtureLayout();
        const ChainSketchArrow& arrow = north ? layout.norths[index] : layout.courses[index];
        QCOMPARE(arrow.from, TPoint(120, 130));
        QCOMPARE(arrow.bearing, bearing);
        QCOMPARE(arrow.to, tip);
    }

    // 6.0 knots at 070.53° and 2.0 knots at 180° fill the 200-pixel box:
    // 35.36 pixels to the knot.
    void triangleToScale()
    {
        const ChainSketchLayout layout = FixtureLayout();
        QCOMPARE(layout.water.from, TPoint(270, 160));
        QCOMPARE(layout.water.to, TPoint(470, 90));
        QCOMPARE(layout.current.from, layout.water.to);
        QCOMPARE(layout.current.to, TPoint(470, 160));
        QCOMPARE(layout.ground.from, layout.water.from);
        QCOMPARE(layout.ground.to, layout.current.to);
        QCOMPARE(layout.water.bearing, 71);
        QCOMPARE(layout.current.bearing, 180);
        QCOMPARE(layout.ground.bearing, 90);
    }

    void drawsThroughTheCanvas()
    {
        TRecordingCanvas canvas;
        DrawChainSketch(canvas, FixtureLayout());
        const QList<TDrawing>& drawn = canvas.drawings;
        QVERIFY(drawn.contains(LineDrawing(TPoint(270, 160), TPoint(470, 90), Teal)));
        QVERIFY(drawn.contains(LineDrawing(TPoint(470, 90), TPoint(470, 160), Blue)));
        QVERIFY(drawn.contains(LineDrawing(TPoint(270, 160), TPoint(470, 160), Purple)));
        QVERIFY(drawn.contains(LineDrawing(TPoint(120, 130), TPoint(215, 130), Purple)));
        // The legend: a line in the item's colour, then the text.
        QVERIFY(drawn.contains(LineDrawing(TPoint(490, 20), TPoint(510, 20), Purple)));
        QVERIFY(drawn.contains(TextDrawing(TPoint(516, 12), "Beh.K.rv. 090°", Purple)));
        QVERIFY(drawn.contains(LineDrawing(TPoint(490, 80), TPoint(510, 80), TColor(176, 88, 0))));
        QVERIFY(drawn.contains(TextDrawing(TPoint(516, 72), "St.K.mv. 070°", TColor(176, 88, 0))));
        for (const TDrawing& drawing : drawn) {
            if (drawing.kind == TDrawing::Move)
                continue;
            // The message is made for every drawing, so it must be freed here.
            const std::unique_ptr<char[]> text(toString(drawing));
            QVERIFY2(ContrastOnWhite(ToQt(drawing.color)) >= 4.5, text.get());
        }
        QCOMPARE(canvas.PenColor(), TColor(0, 0, 0));
        QCOMPARE(canvas.PenStyle(), TPenStyle::Solid);
    }

    void paintsOnWhite()
    {
        QImage image(ChainSketchWidth, ChainSketchHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setBackground(Qt::white);
        painter.setBackgroundMode(Qt::OpaqueMode);
        TPainterCanvas canvas(painter);
        DrawChainSketch(canvas, FixtureLayout());
        painter.end();
        for (const QColor& color :
             {ToQt(Purple), ToQt(Teal), ToQt(Blue), QColor(0, 128, 0), QColor(0, 0, 128)})
            QVERIFY2(HasPixel(image, color), qPrintable(color.name()));
    }
};

QTEST_MAIN(TestChainSketch)
#include "test_chainsketch.moc"

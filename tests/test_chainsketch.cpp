// The chain sketch: the norths and courses at their bearings, the current
// triangle to scale, and colours that read on the white drawing area.
#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "helpers/ImagePixels.h"
#include "helpers/KnownExercises.h"
#include "helpers/RecordingCanvas.h"
#include "sketch/ChainSketch.h"
#include "sketch/Ugraph.h"
#include "support/Random.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <memory>

namespace
{
// The expected colours are spelled out here rather than taken from the sketch, so a changed colour
// there fails these tests. Those with no constant, (0, 128, 0) and (0, 0, 128), are written out in
// paintsOnWhite.
constexpr TColor Purple(128, 0, 128);
constexpr TColor Teal(0, 128, 128);
constexpr TColor Blue(0, 0, 255);
constexpr TColor DarkOrange(176, 88, 0);
constexpr TColor DarkRed(176, 0, 0);
constexpr TColor Olive(112, 112, 0);

// Beh.K.rv. 090° with deviation +1° at St.K.mv. 070°: 090° → 071° → 066° →
// 070° → 069°.
Chain FixtureChain()
{
    // The chain comes back by value, so a test may change its copy, as currentSeenAlongTheCourse
    // does with the current's set, without disturbing the others. The deviation entries account
    // for the last step, 070° − 1° = 069°, and turn compass north 1° east of magnetic north.
    Chain chain = KnownChain(ChainDirection::ChartToCompass, 90);
    chain.table.deviation[6] = 1;
    chain.table.deviation[7] = 1;
    return chain;
}

ChainSketchLayout FixtureLayout()
{
    const Chain chain = FixtureChain();
    // The chain has to be solved before it is laid out, and from the same inputs: the layout takes
    // both.
    return LayOutChainSketch(chain, SolveChain(chain));
}

QImage Render(const ChainSketchLayout& layout)
{
    QImage image(ChainSketchWidth, ChainSketchHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before colours in it are searched
    // for or counted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter);
    DrawChainSketch(canvas, layout);
    // Painting has to end before the image leaves the function, since QPainter must not stay
    // active on an image that is handed on.
    painter.end();
    return image;
}

// What an arrow head covers: its tip and the ends of its two strokes, 10
// pixels back at 23° either side of the arrow.
QRect HeadBox(const ChainSketchArrow& arrow)
{
    // 157 and 203 are 180 − 23 and 180 + 23, the directions back from the tip. For the arrow at
    // 90° ending at (215, 130) they are 247° and 293°, giving ends near (206, 134) and (206, 126).
    // The sums are not brought below 360: a north at 357° asks RayEnd for 560°.
    const TPoint one = RayEnd(arrow.to, 10, arrow.bearing + 157);
    const TPoint other = RayEnd(arrow.to, 10, arrow.bearing + 203);
    // Built from two corner points, a QRect includes both, so the tip and the stroke ends lie
    // inside the box.
    return QRect(
        QPoint(std::min({arrow.to.x, one.x, other.x}), std::min({arrow.to.y, one.y, other.y})),
        QPoint(std::max({arrow.to.x, one.x, other.x}), std::max({arrow.to.y, one.y, other.y})));
}

// WCAG contrast of a colour against white.
double ContrastOnWhite(const QColor& color)
{
    // Undoes the sRGB gamma, because luminance is a weighted sum of linear light and not of the
    // stored channel values.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
                             0.0722 * linear(color.blueF());
    // White has luminance 1, hence 1 + 0.05 on top. Black gives 1.05 / 0.05 = 21 and white 1. Teal
    // has luminance 0.17 and gives about 4.77, little above the 4.5 that drawsThroughTheCanvas
    // demands.
    return 1.05 / (luminance + 0.05);
}
} // namespace

// Two kinds of check work together here: some tests read the points of the layout, others draw it,
// either into a recording canvas that keeps the single drawings or into an image whose pixels are
// counted. They share no state; most start from FixtureLayout, while the last two data sets solve
// chains of their own.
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
        // Screen y grows downwards, so 100 pixels north of the centre (120, 130) is y 30. The
        // other norths are shorter, about 86 and 72 pixels, which keeps their tips apart although
        // their bearings differ by a few degrees.
        QTest::addRow("true north") << 0 << true << 0 << TPoint(120, 30);
        // 4° west: magnetic north at 356°.
        QTest::addRow("magnetic north") << 1 << true << 356 << TPoint(114, 44);
        // and the compass 1° east of it: 357°.
        QTest::addRow("compass north") << 2 << true << 357 << TPoint(116, 58);
        // The index follows the chain from the ground course to the compass course. The arrows
        // shrink by about 15 pixels a step, from 95 down to 35.
        QTest::addRow("Beh.K.rv.") << 0 << false << 90 << TPoint(215, 130);
        QTest::addRow("Sejl.K.rv.") << 1 << false << 71 << TPoint(196, 104);
        QTest::addRow("St.K.rv.") << 2 << false << 66 << TPoint(179, 104);
        // St.K.mv. and St.K.dv. are the same line read from M and D: their
        // heads sit on St.K.rv.'s line, nearer the centre.
        QTest::addRow("St.K.mv.") << 3 << false << 66 << TPoint(166, 110);
        // The bearing is the true one, not the course as written: magnetic 356° + 70° and compass
        // 357° + 69° both make 426°, which is 66°.
        QTest::addRow("St.K.dv.") << 4 << false << 66 << TPoint(152, 116);
    }
    void arrowsAtTheirBearings()
    {
        QFETCH(int, index);
        QFETCH(bool, north);
        QFETCH(int, bearing);
        QFETCH(TPoint, tip);
        const ChainSketchLayout layout = FixtureLayout();
        // The index counts within its own list, so the flag has to choose between norths and
        // courses.
        const ChainSketchArrow& arrow = north ? layout.norths[index] : layout.courses[index];
        QCOMPARE(arrow.from, TPoint(120, 130));
        QCOMPARE(arrow.bearing, bearing);
        QCOMPARE(arrow.to, tip);
    }

    // 6.0 knots at 070.53° and 2.0 knots at 180° fill the 200-pixel box:
    // 35.36 pixels to the knot.
    void triangleToScale()
    {
        // The ground side is √(6² − 2²) = 5.66 knots long, and 200 / 5.66 gives the 35.36 pixels
        // to the knot. The comparisons below also hold the triangle closed: the current starts
        // where the water side ends, and the ground side joins the first start to the last end.
        const ChainSketchLayout layout = FixtureLayout();
        QCOMPARE(layout.water.from, TPoint(270, 160));
        QCOMPARE(layout.water.to, TPoint(470, 90));
        QCOMPARE(layout.current.from, layout.water.to);
        QCOMPARE(layout.current.to, TPoint(470, 160));
        QCOMPARE(layout.ground.from, layout.water.from);
        QCOMPARE(layout.ground.to, layout.current.to);
        // The layout keeps whole degrees, so 070.53° is rounded to 71.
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
        // St.K.mv. is the fourth course, so its legend row lies 3 × 20 pixels below the first: 20
        // + 60 = 80. The text corner is 26 pixels right of the line's start and 8 above it.
        QVERIFY(drawn.contains(LineDrawing(TPoint(490, 80), TPoint(510, 80), DarkRed)));
        QVERIFY(drawn.contains(TextDrawing(TPoint(516, 72), "St.K.mv. 070°", DarkRed)));
        for (const TDrawing& drawing : drawn) {
            // A move leaves no mark, so its colour need not be readable.
            if (drawing.kind == TDrawing::Move)
                continue;
            // The message is made for every drawing, so it must be freed here.
            const std::unique_ptr<char[]> text(toString(drawing));
            // 4.5 is the WCAG AA minimum for text of normal size; lines are held to it as well.
            QVERIFY2(ContrastOnWhite(ToQt(drawing.color)) >= 4.5, text.get());
        }
        // The sketch must leave a solid black pen behind, or whatever is drawn next on the same
        // canvas would inherit its last colour and style.
        QCOMPARE(canvas.PenColor(), TColor(0, 0, 0));
        QCOMPARE(canvas.PenStyle(), TPenStyle::Solid);
    }

    void paintsOnWhite()
    {
        // Recorded drawings cannot show that one line has covered another. Here the sketch goes
        // through a real painter, and a colour painted over completely would be missing from the
        // image.
        const QImage image = Render(FixtureLayout());
        for (const QColor& color :
             {ToQt(Purple), ToQt(Teal), ToQt(Blue), QColor(0, 128, 0), QColor(0, 0, 128),
              ToQt(DarkOrange), ToQt(DarkRed), ToQt(Olive)})
            QVERIFY2(HasPixel(image, color), qPrintable(color.name()));
    }

    // Each course's legend line and its arrow share a colour no other
    // course has.
    void eachCourseItsOwnColour()
    {
        TRecordingCanvas canvas;
        DrawChainSketch(canvas, FixtureLayout());
        const std::vector<std::string> names{"Beh.K.rv.", "Sejl.K.rv.", "St.K.rv.", "St.K.mv.",
                                             "St.K.dv."};
        QSet<QRgb> colours;
        for (const std::string& name : names) {
            const auto text = std::find_if(
                canvas.drawings.cbegin(), canvas.drawings.cend(), [&name](const TDrawing& d) {
                    // The space after the name ties the match to a legend entry such as "Beh.K.rv.
                    // 090°".
                    return d.kind == TDrawing::Text && d.text.starts_with(name + " ");
                });
            QVERIFY2(text != canvas.drawings.cend(), name.c_str());
            // From the text corner back to its line: (516, 12) + (−26, 8) = (490, 20), and 20
            // pixels on is (510, 20).
            const TPoint swatch = text->from + TPoint(-26, 8);
            QVERIFY(
                canvas.drawings.contains(LineDrawing(swatch, swatch + TPoint(20, 0), text->color)));
            const bool arrowDrawn = std::any_of(
                canvas.drawings.cbegin(), canvas.drawings.cend(), [&text](const TDrawing& d) {
                    return d.kind == TDrawing::Line && d.from == TPoint(120, 130) &&
                           d.color == text->color;
                });
            QVERIFY2(arrowDrawn, name.c_str());
            colours.insert(ToQt(text->color).rgb());
        }
        // A set drops duplicates, so five entries for five names means that no two courses share a
        // colour.
        QCOMPARE(colours.size(), static_cast<qsizetype>(names.size()));
    }

    // A current along or against the course lies on the other two sides of
    // the triangle; it is still seen in its own colour along its length.
    void currentSeenAlongTheCourse_data()
    {
        QTest::addColumn<int>("set");
        QTest::addRow("across the course") << 180;
        QTest::addRow("along the course") << 90;
        QTest::addRow("nearly along the course") << 93;
        QTest::addRow("against the course") << 270;
        QTest::addRow("nearly against the course") << 268;
    }
    void currentSeenAlongTheCourse()
    {
        QFETCH(int, set);
        Chain chain = FixtureChain();
        chain.currentSet = set;
        // Solved again after the set was changed, because the set decides the courses as well as
        // the triangle.
        const ChainSketchLayout layout = LayOutChainSketch(chain, SolveChain(chain));
        // The cut keeps x from 260 to 480, which leaves out the legend starting at 490 and the
        // compass centred at 120. Blue in either would otherwise count as current.
        const QImage triangle =
            Render(layout).copy(QRect(QPoint(260, 0), QPoint(480, ChainSketchHeight)));
        const TPoint run = layout.current.to - layout.current.from;
        // An unsmoothed line has about one pixel per step along its longer axis, so the larger of
        // the two extents is its pixel count. With the set at 180° that is 70, and at least 80
        // blue pixels are demanded.
        const int length = std::max(std::abs(run.x), std::abs(run.y));
        int blue = 0;
        for (int y = 0; y < triangle.height(); ++y) {
            for (int x = 0; x < triangle.width(); ++x)
                blue += triangle.pixelColor(x, y) == ToQt(Blue) ? 1 : 0;
        }
        // The line's own pixels and the head's two strokes.
        QVERIFY2(blue >= length + 10, qPrintable(QStringLiteral("%1 of %2").arg(blue).arg(length)));
    }

    // No north's letter covers an arrow head, another letter, or anything
    // outside the compass, in chains drawn at random both ways.
    void captionsClearOfArrowHeads()
    {
        const QFontMetrics metrics(QGuiApplication::font());
        for (ChainDirection direction :
             {ChainDirection::ChartToCompass, ChainDirection::CompassToChart}) {
            // Seeded anew for each direction, so chain number i in a failure message can be made
            // again without running the other direction first.
            SeedRandom(31);
            for (int i = 0; i < 500; ++i) {
                const Chain chain = GenerateChain(direction);
                const ChainSketchLayout layout = LayOutChainSketch(chain, SolveChain(chain));
                QList<QRect> heads;
                for (const auto* arrows : {&layout.norths, &layout.courses}) {
                    for (const ChainSketchArrow& arrow : *arrows)
                        heads.append(HeadBox(arrow));
                }
                heads.append(HeadBox(layout.wind));
                QList<QRect> letters;
                for (const ChainSketchText& caption : layout.northCaptions) {
                    // The box rests on the application's default font, with the caption's corner
                    // as its top left. It holds for the sketch as long as the letters are drawn in
                    // that font.
                    const QRect box(
                        ToQt(caption.corner),
                        QSize(metrics.horizontalAdvance(ToQt(caption.text)), metrics.height()));
                    QVERIFY(QRect(0, 0, 270, ChainSketchHeight).contains(box));
                    // The letter's own box joins the list after this loop, so it is compared with
                    // earlier letters and not with itself; each pair of letters is met once.
                    for (const QRect& other : heads + letters) {
                        QVERIFY2(!box.intersects(other),
                                 qPrintable(QStringLiteral("%1 of chain %2 covers %3,%4 %5×%6")
                                                .arg(ToQt(caption.text))
                                                .arg(i)
                                                .arg(other.x())
                                                .arg(other.y())
                                                .arg(other.width())
                                                .arg(other.height())));
                    }
                    letters.append(box);
                }
            }
        }
    }
};

// Font metrics and text painting need a GUI application, which the guiless main would not create.
QTEST_MAIN(TestChainSketch)
#include "test_chainsketch.moc"

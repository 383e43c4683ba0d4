// The SVG canvas: the exercise and chain sketches come out as the same
// lines, arcs and texts the recording canvas sees, in a document any XML
// reader accepts, with its texts escaped.
#include "exercise/Chain.h"
#include "exercise/ExerciseGenerator.h"
#include "helpers/RecordingCanvas.h"
#include "sketch/ChainSketch.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/SvgCanvas.h"
#include "sketch/Ugraph.h"
#include "support/Random.h"

#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{

// Draws the same sketches on a recording canvas and an SVG canvas and compares the two results in
// drawing order. ReadSvg parses the document back into a flat list of elements, and Mismatch holds
// one element against one recorded drawing, returning an empty string when they agree. The
// remaining tests drive TSvgCanvas directly, with hand-worked arcs, a clear pen and a text full of
// special characters. The comparison goes by position, so both canvases must receive the same
// calls in the same order.
const TColor Black(0, 0, 0);
const TColor White(255, 255, 255);
const TColor Red(255, 0, 0);
const TColor Ink(16, 32, 48);

// One drawing element of the document: its name and attributes, and for a
// text its content as a reader sees it.
struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;

    double Number(const QString& attribute) const { return attributes.value(attribute).toDouble(); }
    TColor Colour(const QString& attribute) const
    {
        // Expects the form #rrggbb: position 0 is the hash sign, and the pairs from 1, 3 and 5 are
        // read as hexadecimal, so #c0c0c0 gives 192 three times.
        const QString value = attributes.value(attribute).toString();
        return TColor(value.mid(1, 2).toInt(nullptr, 16), value.mid(3, 2).toInt(nullptr, 16),
                      value.mid(5, 2).toInt(nullptr, 16));
    }
};

// The drawing elements inside the document's shape group; one element
// named "error" when the document is not well-formed SVG.
QList<SvgElement> ReadSvg(const std::string& svg)
{
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    QList<SvgElement> elements;
    bool inShapes = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The end of the group must be seen before the next check, which passes over everything
        // but start tags.
        if (reader.isEndElement() && reader.name() == u"g")
            inShapes = false;
        if (!reader.isStartElement())
            continue;
        // The root and the groups are entered rather than skipped, so that their children come up
        // in later turns of the loop.
        if (reader.name() == u"svg") {
            if (reader.namespaceUri() != u"http://www.w3.org/2000/svg")
                return {SvgElement{QStringLiteral("error"), {}, QStringLiteral("not SVG")}};
        } else if (reader.name() == u"g") {
            inShapes = true;
        } else {
            // Name and attributes are copied now, because the calls below move the reader on to
            // the element's end tag. Anything nested inside the element is consumed with it and
            // never listed on its own.
            SvgElement element{reader.name().toString(), reader.attributes(), {}};
            if (element.name == u"text")
                element.text = reader.readElementText();
            else
                reader.skipCurrentElement();
            // Elements outside a group are read past but left out, so the count can be compared
            // with the number of recorded drawings.
            if (inShapes)
                elements.append(element);
        }
    }
    // The loop also ends when the reader meets an error, so this check is what tells a broken
    // document from a finished one. The elements gathered so far are then dropped.
    if (reader.hasError())
        return {SvgElement{QStringLiteral("error"), {}, reader.errorString()}};
    return elements;
}

// Angle of a point seen from a centre, counter-clockwise on screen, 0..360.
double AngleFrom(double centreX, double centreY, double x, double y)
{
    // Screen y grows downwards, so the y difference is taken the other way round: (20, 0) seen
    // from (20, 20) gives atan2(20, 0), which is 90°, north. Angles below 0 are moved up by 360.
    const double degrees = std::atan2(centreY - y, x - centreX) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

bool SameAngle(double a, double b)
{
    // Measures the shorter way round, so angles on either side of 0° still match: 359.95 and 0.02
    // differ by 359.93, and 360 - 359.93 = 0.07 is within the tolerance.
    const double difference = std::fmod(std::abs(a - b), 360.0);
    return std::min(difference, 360.0 - difference) < 0.1;
}

// Whether an element draws what the recording canvas saw, with texts in
// the given colour.
QString Mismatch(const TDrawing& drawing, const SvgElement& element, const TColor& textColour)
{
    // The unique_ptr takes over the character array and frees it on each of the returns below.
    const std::unique_ptr<char[]> expected(toString(drawing));
    const QString unlike = QStringLiteral("expected %1, got <%2>")
                               .arg(QString::fromUtf8(expected.get()), element.name);
    switch (drawing.kind) {
    case TDrawing::Line:
        // Coordinates are compared exactly here, with no tolerance as for the arc ends.
        if (element.name != u"line" || element.Number(QStringLiteral("x1")) != drawing.from.x ||
            element.Number(QStringLiteral("y1")) != drawing.from.y ||
            element.Number(QStringLiteral("x2")) != drawing.to.x ||
            element.Number(QStringLiteral("y2")) != drawing.to.y ||
            !(element.Colour(QStringLiteral("stroke")) == drawing.color))
            return unlike;
        return {};
    case TDrawing::Text:
        // The colour comes from the caller, since the recorded drawing's own colour is not
        // consulted for texts.
        if (element.name != u"text" || element.Number(QStringLiteral("x")) != drawing.from.x ||
            element.Number(QStringLiteral("y")) != drawing.from.y ||
            element.text != QString::fromStdString(drawing.text) ||
            !(element.Colour(QStringLiteral("fill")) == textColour))
            return unlike;
        return {};
    case TDrawing::Arc: {
        const TRect& b = drawing.bounds;
        // Divided by 2.0 so that an odd width keeps its half. Bounds of (10, 10, 20, 20) give the
        // centre (20, 20) and the radius 10.
        const double centreX = b.x + b.width / 2.0;
        const double centreY = b.y + b.height / 2.0;
        if (!(element.Colour(QStringLiteral("stroke")) == drawing.color))
            return unlike;
        // A whole circle is written as an ellipse element, which has no start or end point to
        // compare.
        if (element.name == u"ellipse") {
            if (element.Number(QStringLiteral("cx")) != centreX ||
                element.Number(QStringLiteral("cy")) != centreY ||
                element.Number(QStringLiteral("rx")) != b.width / 2.0 ||
                element.Number(QStringLiteral("ry")) != b.height / 2.0)
                return unlike;
            return {};
        }
        // "M x y A rx ry 0 large 0 x y": from the start ray to the end ray,
        // counter-clockwise on screen, on the bounds' circle.
        const QStringList path =
            element.attributes.value(QStringLiteral("d")).toString().split(u' ');
        // The size is tested before any index is used. With 11 parts, 0 to 10, the large-arc flag
        // is part 7, the sweep flag part 8 and the end point parts 9 and 10.
        if (element.name != u"path" || path.size() != 11 || path[0] != u"M" || path[3] != u"A")
            return unlike;
        const double startX = path[1].toDouble();
        const double startY = path[2].toDouble();
        const double endX = path[9].toDouble();
        const double endY = path[10].toDouble();
        // The recorded points only give the directions of the rays and may lie well off the
        // circle, so their angles are compared and not their positions.
        const double startAngle = AngleFrom(centreX, centreY, drawing.from.x, drawing.from.y);
        const double endAngle = AngleFrom(centreX, centreY, drawing.to.x, drawing.to.y);
        // Adding 360 before the remainder keeps the span positive across 0°: from 90° to 0° is (0
        // - 90 + 360) % 360 = 270, which needs the large-arc flag. A span of exactly 180 takes
        // flag 0.
        const double span = std::fmod(endAngle - startAngle + 360.0, 360.0);
        // The path's numbers are rounded, so the ends get some room: (27.07, 12.93) lies about
        // 9.9985 from (20, 20), which is within 0.01 of the radius 10.
        const bool onCircle =
            std::abs(std::hypot(startX - centreX, startY - centreY) - b.width / 2.0) < 0.01 &&
            std::abs(std::hypot(endX - centreX, endY - centreY) - b.width / 2.0) < 0.01;
        // Sweep flag 0 means counter-clockwise on screen in SVG. With the flag at 1 the same two
        // ends would be joined by a different arc.
        if (!onCircle || path[4].toDouble() != b.width / 2.0 ||
            !SameAngle(AngleFrom(centreX, centreY, startX, startY), startAngle) ||
            !SameAngle(AngleFrom(centreX, centreY, endX, endY), endAngle) ||
            path[7] != (span > 180 ? u"1" : u"0") || path[8] != u"0")
            return unlike + QStringLiteral(" d=\"%1\"").arg(path.join(u' '));
        return {};
    }
    // A move leaves no mark, so no element can match one; the caller filters moves out before
    // comparing.
    case TDrawing::Move:
        break;
    }
    return unlike;
}

} // namespace

class TestSvgCanvas : public QObject
{
    Q_OBJECT

private slots:
    void sketchesMatchTheRecording_data();
    void sketchesMatchTheRecording();
    void arcsRunCounterClockwise_data();
    void arcsRunCounterClockwise();
    void clearPenDrawsNothing();
    void textsAreEscaped();
};

void TestSvgCanvas::sketchesMatchTheRecording_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("seed");
    // kind: an exercise type 0..7 with its answer drawn, or 8 and 9 for a
    // chain from the chart and from the compass.
    for (const int seed : {1, 77, 4242}) {
        // Eight exercise types and two chains for each of three seeds make 30 rows.
        for (int type = 0; type < 8; ++type)
            QTest::addRow("exercise type %d seed %d", type, seed) << type << seed;
        QTest::addRow("chain from the chart seed %d", seed) << 8 << seed;
        QTest::addRow("chain from the compass seed %d", seed) << 9 << seed;
    }
}

void TestSvgCanvas::sketchesMatchTheRecording()
{
    QFETCH(int, kind);
    QFETCH(int, seed);
    // Seeded before anything is generated, so the row's seed decides which exercise or chain is
    // drawn.
    SeedRandom(static_cast<std::uint32_t>(seed));
    TRecordingCanvas recording;
    const bool exercise = kind < 8;
    // Ink is passed as the text colour, and Mismatch later expects it as the fill of the texts. It
    // differs from black, so a text left in a default black would show.
    TSvgCanvas svg(exercise ? SketchSize : ChainSketchWidth,
                   exercise ? SketchSize : ChainSketchHeight, exercise ? SketchBackground : White,
                   Ink);
    if (exercise) {
        ExerciseState state;
        state.FExerciseType = static_cast<ExerciseType>(kind);
        GenerateExercise(state);
        // The casts give both pointers one type, which the braced list needs. One generated state
        // is drawn on both canvases, since generating again would give another exercise.
        for (TCanvas* canvas : {static_cast<TCanvas*>(&recording), static_cast<TCanvas*>(&svg)}) {
            DrawSketch(*canvas, state);
            DrawAnswer(*canvas, state);
        }
    } else {
        const Chain chain = GenerateChain(kind == 8 ? ChainDirection::ChartToCompass
                                                    : ChainDirection::CompassToChart);
        // Laid out once and drawn twice, so any difference comes from the canvases and not from
        // the layout.
        const ChainSketchLayout layout = LayOutChainSketch(chain, SolveChain(chain));
        DrawChainSketch(recording, layout);
        DrawChainSketch(svg, layout);
    }

    QList<TDrawing> drawn;
    for (const TDrawing& drawing : recording.drawings)
        if (drawing.kind != TDrawing::Move)
            drawn.append(drawing);
    const QList<SvgElement> elements = ReadSvg(svg.Svg());
    // Without this and the next check, a sketch that drew nothing would pass, as the loop below
    // would have nothing to compare.
    QVERIFY(drawn.size() > 10);
    QVERIFY(std::any_of(drawn.begin(), drawn.end(),
                        [](const TDrawing& d) { return d.kind == TDrawing::Text; }));
    // Must hold before the loop, which uses one index for both lists.
    QCOMPARE(elements.size(), drawn.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QString mismatch = Mismatch(drawn[i], elements[i], Ink);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("#%1: %2").arg(i).arg(mismatch)));
    }
}

void TestSvgCanvas::arcsRunCounterClockwise_data()
{
    QTest::addColumn<TPoint>("start");
    QTest::addColumn<TPoint>("end");
    QTest::addColumn<QString>("element");

    // A circle of radius 10 about (20, 20); rays through points well off it.
    QTest::addRow("east to north, a quarter")
        << TPoint(50, 20) << TPoint(20, 0)
        << QStringLiteral("path d=\"M 30 20 A 10 10 0 0 0 20 10\"");
    // Counter-clockwise from east, the arc passes north and west before it reaches south: 270°, so
    // the large-arc flag is 1.
    QTest::addRow("east to south, three quarters")
        << TPoint(50, 20) << TPoint(20, 45)
        << QStringLiteral("path d=\"M 30 20 A 10 10 0 1 0 20 30\"");
    QTest::addRow("north to east across 0°, three quarters")
        << TPoint(20, 0) << TPoint(50, 20)
        << QStringLiteral("path d=\"M 20 10 A 10 10 0 1 0 30 20\"");
    // On the diagonal the offset is 10 / √2 = 7.07, so the ends are 20 + 7.07 = 27.07 and 20 -
    // 7.07 = 12.93, written with two decimals.
    QTest::addRow("north-east to north-west")
        << TPoint(30, 10) << TPoint(10, 10)
        << QStringLiteral("path d=\"M 27.07 12.93 A 10 10 0 0 0 12.93 12.93\"");
    // Both points lie due east of the centre, so start and end would coincide. SVG draws nothing
    // for an arc between equal points, which is why an ellipse is expected.
    QTest::addRow("one ray, the whole circle")
        << TPoint(25, 20) << TPoint(40, 20)
        << QStringLiteral("ellipse cx=\"20\" cy=\"20\" rx=\"10\" ry=\"10\"");
    // Exactly 180° is not more than half the circle, so the large-arc flag stays 0.
    QTest::addRow("opposite rays, half the circle")
        << TPoint(25, 20) << TPoint(0, 20)
        << QStringLiteral("path d=\"M 30 20 A 10 10 0 0 0 10 20\"");
}

void TestSvgCanvas::arcsRunCounterClockwise()
{
    QFETCH(TPoint, start);
    QFETCH(TPoint, end);
    QFETCH(QString, element);
    TSvgCanvas canvas(40, 40, White);
    canvas.SetPenColor(Red);
    canvas.Arc(TRect(10, 10, 20, 20), start, end);
    const QString svg = QString::fromStdString(canvas.Svg());
    // Compares the text itself, so the number format and the order of the attributes count too,
    // not just the shape.
    QVERIFY2(svg.contains(QStringLiteral("<%1 stroke=\"#ff0000\"/>").arg(element)),
             qPrintable(svg));
    QCOMPARE(ReadSvg(canvas.Svg()).size(), 1);
}

void TestSvgCanvas::clearPenDrawsNothing()
{
    TSvgCanvas canvas(40, 40, White);
    canvas.SetPenStyle(TPenStyle::Clear);
    canvas.MoveTo(1, 2);
    // Nothing is drawn, but the pen must still move, as a later line starts where this one ends.
    // The arc leaves the position alone.
    canvas.LineTo(30, 30);
    canvas.Arc(TRect(10, 10, 20, 20), TPoint(40, 20), TPoint(20, 0));
    QCOMPARE(canvas.PenPos(), TPoint(30, 30));
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.LineTo(0, 30);
    const QList<SvgElement> elements = ReadSvg(canvas.Svg());
    QCOMPARE(elements.size(), 1);
    // The line runs from (30, 30), where the invisible one ended. Black is the expected pen
    // colour, as none was set; the last argument matters for texts only.
    QCOMPARE(Mismatch(LineDrawing(TPoint(30, 30), TPoint(0, 30), Black), elements[0], Black),
             QString());
}

void TestSvgCanvas::textsAreEscaped()
{
    // What a help file or a typed name could put in a text; a control
    // character has no place in XML and is left out.
    const std::string text = "R&D <b>\"St.K.mv.\" 'Sejl.K.rv.' 045° ÆØÅ æøå \x01−3°";
    // The third colour is the ground behind the text: 192 is c0 in hexadecimal, the value looked
    // for at the end of the test.
    TSvgCanvas canvas(100, 40, TColor(192, 192, 192), Red);
    canvas.TextOut(4, 5, text);
    const std::string svg = canvas.Svg();
    // Looks at the raw document, because the reader below turns the entities back into characters
    // and could not show how they were written.
    QVERIFY(svg.find("R&amp;D &lt;b&gt;&quot;St.K.mv.&quot; &apos;Sejl.K.rv.&apos;") !=
            std::string::npos);
    const QList<SvgElement> elements = ReadSvg(svg);
    QCOMPARE(elements.size(), 1);
    // Reading back restores the text as given, except that the control character before the minus
    // is gone.
    QCOMPARE(elements[0].text, QStringLiteral("R&D <b>\"St.K.mv.\" 'Sejl.K.rv.' 045° ÆØÅ æøå −3°"));
    QCOMPARE(elements[0].Number(QStringLiteral("x")), 4.0);
    QCOMPARE(elements[0].Number(QStringLiteral("y")), 5.0);
    QCOMPARE(elements[0].Colour(QStringLiteral("fill")), Red);
    // The text's box is filled with the ground, as on the painter.
    QVERIFY(svg.find("<feFlood flood-color=\"#c0c0c0\"/>") != std::string::npos);
}

QTEST_GUILESS_MAIN(TestSvgCanvas)
#include "test_svgcanvas.moc"

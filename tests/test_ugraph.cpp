// Compass sketch geometry: rays, arrows, the frame, the four family sketches
// and the answer overlay, recorded and compared point by point.
#include "helpers/KnownExercises.h"
#include "helpers/RecordingCanvas.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/Ugraph.h"

#include <QTest>

#include <climits>

// Runs the drawing functions on a TRecordingCanvas and compares the recorded list with expected
// drawings, so order, pixels and colours all count. The tests build upwards from a single ray to
// arrows, the compass frame, whole sketches and the answer on top. Positions are relative to the
// centre (100, 100), with y growing downwards and bearings clockwise from north. The whole-picture
// functions must also leave the pen black, solid and at the centre, because the next drawing
// starts from there. ExerciseState is registered here so that it can serve as a data column.
Q_DECLARE_METATYPE(ExerciseState)

namespace
{

using Drawings = QList<TDrawing>;

const TColor Black(0, 0, 0);
// Red marks the answer, blue the current, white the leeway, navy the variation and green the
// deviation; the frame is black.
const TColor Red(255, 0, 0);
const TColor Blue(0, 0, 255);
const TColor White(255, 255, 255);
const TColor Navy(0, 0, 128);
const TColor Green(0, 128, 0);
const TPoint Centre(100, 100);

// Lists the shaft and then both head strokes, each starting at the tip. The lists are compared in
// order, so this must follow the order in which DrawArrow draws.
Drawings Arrow(TPoint from, TPoint tip, TPoint head1, TPoint head2, const TColor& color)
{
    return {LineDrawing(from, tip, color), LineDrawing(tip, head1, color),
            LineDrawing(tip, head2, color)};
}

// Length 75 at bearing 0 puts the tip at 100 - 75 = 25, straight above the centre.
const Drawings NorthArrow = Arrow(Centre, {100, 25}, {104, 34}, {96, 34}, Black);
} // namespace

class TestUgraph : public QObject
{
    Q_OBJECT

private:
    // The state DrawAnswer relies on when it continues after DrawSketch.
    void verifyRestingPenAtCentre(const TCanvas& canvas)
    {
        QCOMPARE(canvas.PenColor(), Black);
        QVERIFY(canvas.PenStyle() == TPenStyle::Solid);
        QCOMPARE(canvas.PenPos(), Centre);
    }

private slots:
    void ray_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("bearing");
        QTest::addColumn<TPoint>("end");
        // Products that are (nearly) halves: the rounding of the radians
        // decides the pixel.
        QTest::addRow("75 at 30") << 75 << 30 << TPoint(138, 35);
        QTest::addRow("75 at 60") << 75 << 60 << TPoint(165, 63);
        QTest::addRow("75 at 120") << 75 << 120 << TPoint(165, 138);
        // Bearings 30 and 150 both lie 75 * 0.5 = 37.5 to the right, yet end on 138 and 137. Exact
        // pixels are therefore listed for every row instead of being calculated in the test.
        QTest::addRow("75 at 150") << 75 << 150 << TPoint(137, 165);
        QTest::addRow("75 at 210") << 75 << 210 << TPoint(62, 165);
        QTest::addRow("75 at 240") << 75 << 240 << TPoint(35, 137);
        QTest::addRow("75 at 300") << 75 << 300 << TPoint(35, 62);
        QTest::addRow("75 at 330") << 75 << 330 << TPoint(63, 35);
        QTest::addRow("25 at 30") << 25 << 30 << TPoint(113, 78);
        QTest::addRow("25 at 60") << 25 << 60 << TPoint(122, 88);
        QTest::addRow("25 at 120") << 25 << 120 << TPoint(122, 113);
        QTest::addRow("25 at 150") << 25 << 150 << TPoint(112, 122);
        QTest::addRow("25 at 210") << 25 << 210 << TPoint(87, 122);
        QTest::addRow("25 at 240") << 25 << 240 << TPoint(78, 112);
        QTest::addRow("25 at 300") << 25 << 300 << TPoint(78, 87);
        QTest::addRow("25 at 330") << 25 << 330 << TPoint(88, 78);
        // -30 is the mirror of 30, not the same ray as 330.
        QTest::addRow("75 at -30, not normalised") << 75 << -30 << TPoint(62, 35);
    }

    // A ray starts at the current pen position and leaves the pen at its end, which is what lets
    // the sketches chain rays.
    void ray()
    {
        QFETCH(int, length);
        QFETCH(int, bearing);
        QFETCH(TPoint, end);

        TRecordingCanvas canvas;
        canvas.MoveTo(100, 100);
        DrawRay(canvas, length, bearing);

        QCOMPARE(canvas.drawings, Drawings{LineDrawing(Centre, end, Black)});
        QCOMPARE(canvas.PenPos(), end);
    }

    // With a clear pen the ray is recorded as a move and the pen still travels. 100 at 315 goes
    // 70.7 left and up, to (29, 29).
    void clearRayOnlyMoves()
    {
        TRecordingCanvas canvas;
        canvas.MoveTo(100, 100);
        canvas.SetPenStyle(TPenStyle::Clear);
        DrawRay(canvas, 100, 315);

        QCOMPARE(canvas.drawings, Drawings{MoveDrawing(Centre, {29, 29})});
        QCOMPARE(canvas.PenPos(), TPoint(29, 29));
    }

    void arrow_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("bearing");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<Drawings>("expected");
        QTest::addRow("north arrow") << 75 << 0 << Black << NorthArrow;
        QTest::addRow("course 30 in navy")
            << 75 << 30 << Navy << Arrow(Centre, {138, 35}, {137, 45}, {130, 41}, Navy);
        QTest::addRow("answer arrow 57 in red")
            << 75 << 57 << Red << Arrow(Centre, {163, 59}, {157, 67}, {153, 61}, Red);
    }

    // The canvas has its pen set beforehand, since DrawArrow takes both start and colour from it.
    void arrow()
    {
        QFETCH(int, length);
        QFETCH(int, bearing);
        QFETCH(TColor, color);
        QFETCH(Drawings, expected);

        TRecordingCanvas canvas;
        canvas.MoveTo(100, 100);
        canvas.SetPenColor(color);
        DrawArrow(canvas, length, bearing);

        QCOMPARE(canvas.drawings, expected);
        // The head strokes lead away from the tip, but the pen must end at the tip, which is where
        // the first line ends.
        QCOMPARE(canvas.PenPos(), expected.first().to);
        QCOMPARE(canvas.PenColor(), color);
    }

    void frame_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<Drawings>("expected");
        // The square around a circle of radius 33 at the centre.
        const TRect square = Corners(67, 67, 133, 133);
        const Drawings caption{TextDrawing({95, 10}, "N", Black)};

        // 75 at 50 gives 57.5 right and 48.2 up, so the tip is (157, 52). The arc starts at that
        // tip and ends at the tip of the north arrow.
        QTest::addRow("course 50")
            << 50
            << caption + NorthArrow + Arrow(Centre, {157, 52}, {152, 61}, {147, 55}, Black) +
                   Drawings{ArcDrawing(square, {157, 52}, {100, 25}, Black)};
        // The exact x is 137.5; the arrow and the start of the arc must settle on the same pixel.
        QTest::addRow("course 30 rounds to 138")
            << 30
            << caption + NorthArrow + Arrow(Centre, {138, 35}, {137, 45}, {130, 41}, Black) +
                   Drawings{ArcDrawing(square, {138, 35}, {100, 25}, Black)};
        // Start and end rays coincide: the whole circle.
        QTest::addRow("course 0 full circle")
            << 0
            << caption + NorthArrow + NorthArrow +
                   Drawings{ArcDrawing(square, {100, 25}, {100, 25}, Black)};
    }

    void frame()
    {
        QFETCH(int, course);
        QFETCH(Drawings, expected);

        TRecordingCanvas canvas;
        // The pen starts away from the centre, so the frame has to place it itself.
        canvas.MoveTo(3, 7);
        DrawCompassFrame(canvas, course, "N");

        QCOMPARE(canvas.drawings, expected);
        verifyRestingPenAtCentre(canvas);
    }

    // One row per exercise type, so the dispatch is covered with the sketches.
    void sketch_data()
    {
        QTest::addColumn<ExerciseState>("state");
        QTest::addColumn<QString>("captionText");
        QTest::addColumn<Drawings>("factor");
        // The current setting towards 135 comes from the opposite side, 135 + 180 = 315. The pen
        // moves out there unseen, and the arrow then points back towards the centre.
        const Drawings current{MoveDrawing(Centre, {29, 29})};
        const Drawings currentArrow = Arrow({29, 29}, {71, 71}, {62, 67}, {67, 62}, Blue);
        // The same construction for leeway towards 45: the start lies at 45 + 180 = 225, below and
        // to the left.
        const Drawings leeway{MoveDrawing(Centre, {29, 171})};
        const Drawings leewayArrow = Arrow({29, 171}, {71, 129}, {67, 138}, {62, 133}, White);

        QTest::addRow("type 0 current")
            << SketchedExercise(0, 50, 135) << "N" << current + currentArrow;
        QTest::addRow("type 1 current")
            << SketchedExercise(1, 50, 135) << "N" << current + currentArrow;
        QTest::addRow("type 2 leeway")
            << SketchedExercise(2, 200, 45) << "N" << leeway + leewayArrow;
        QTest::addRow("type 3 leeway")
            << SketchedExercise(3, 200, 45) << "N" << leeway + leewayArrow;
        QTest::addRow("type 4 variation east")
            << SketchedExercise(4, 30, 20) << "R"
            << Arrow(Centre, {126, 30}, {127, 40}, {119, 37}, Navy);
        // Reversing mirrors the arrow about north: variation 20 is drawn at bearing 20 for type 4,
        // with x = 126, and at -20 here, with x = 74.
        QTest::addRow("type 5 variation east, reversed")
            << SketchedExercise(5, 30, 20) << "M"
            << Arrow(Centre, {74, 30}, {81, 37}, {73, 40}, Navy);
        // A westerly deviation is negative, so the arrow leans left of north here and right of it
        // when reversed.
        QTest::addRow("type 6 deviation west")
            << SketchedExercise(6, 100, -5) << "M"
            << Arrow(Centre, {93, 25}, {98, 34}, {90, 35}, Green);
        QTest::addRow("type 7 deviation west, reversed")
            << SketchedExercise(7, 100, -5) << "D"
            << Arrow(Centre, {107, 25}, {110, 35}, {102, 34}, Green);
    }

    // Draws the frame by itself with the same course and caption, then expects the sketch to be
    // that frame followed by the row's factor drawings.
    void sketch()
    {
        QFETCH(ExerciseState, state);
        QFETCH(QString, captionText);
        QFETCH(Drawings, factor);
        const std::string caption = captionText.toStdString();

        TRecordingCanvas frame;
        DrawCompassFrame(frame, state.FGivenCourse, caption);
        // Checks the caption on the reference frame as well, since an error there would otherwise
        // be the same on both sides of the comparison.
        QCOMPARE(frame.drawings.first(), TextDrawing({95, 10}, caption, Black));

        TRecordingCanvas canvas;
        canvas.MoveTo(3, 7);
        DrawSketch(canvas, state);

        QCOMPARE(canvas.drawings, frame.drawings + factor);
        verifyRestingPenAtCentre(canvas);
    }

    void leewayCourseArrow()
    {
        TRecordingCanvas canvas;
        DrawLeewaySketch(canvas, 200, 45);

        // Entry 0 is the caption and 1 to 3 the north arrow, so 4 is the shaft of the course
        // arrow. 75 at 200 goes 25.7 left and 70.5 down.
        QCOMPARE(canvas.drawings.at(4).to, TPoint(74, 170));
    }

    void reverseFlagActsAsOne_data()
    {
        QTest::addColumn<int>("reverse");
        QTest::addRow("2") << 2;
        QTest::addRow("-1") << -1;
        // INT_MIN has no positive counterpart, so the flag can only be tested against zero, not
        // negated or used as a factor.
        QTest::addRow("INT_MIN") << INT_MIN;
    }

    void reverseFlagActsAsOne()
    {
        QFETCH(int, reverse);

        TRecordingCanvas one;
        TRecordingCanvas other;
        DrawVariationSketch(one, 30, 20, 1);
        DrawDeviationSketch(one, 100, -5, 1);
        DrawVariationSketch(other, 30, 20, reverse);
        DrawDeviationSketch(other, 100, -5, reverse);

        QCOMPARE(other.drawings, one.drawings);
    }

    // Types 0 to 7 have sketches, so 8 is the first one outside. 12 would become 4 if only the low
    // three bits were used, and all bits set would be -1 as a signed number and slip past a plain
    // upper limit.
    void typeOutsideRangeDrawsNothing_data()
    {
        QTest::addColumn<ExerciseType>("type");
        QTest::addRow("8") << ExerciseType(8);
        QTest::addRow("12") << ExerciseType(12);
        QTest::addRow("all bits") << ExerciseType(UINT_MAX);
    }

    void typeOutsideRangeDrawsNothing()
    {
        QFETCH(ExerciseType, type);

        TRecordingCanvas canvas;
        // Nothing is drawn that could bring the pen to the centre, so it is put there first and
        // must stay.
        canvas.MoveTo(100, 100);
        const ExerciseState state = SketchedExercise(type, 50, 135, 57);
        DrawSketch(canvas, state);
        DrawAnswer(canvas, state);

        QCOMPARE(canvas.drawings, Drawings{});
        verifyRestingPenAtCentre(canvas);
    }

    void answer_data()
    {
        QTest::addColumn<ExerciseState>("state");
        QTest::addColumn<Drawings>("expected");
        // Radius 25, the same length as the unseen rays that give the arc its ends.
        const TRect square = Corners(75, 75, 125, 125);

        QTest::addRow("current, right course 57")
            << SketchedExercise(0, 50, 135, 57)
            << Arrow(Centre, {163, 59}, {157, 67}, {153, 61}, Red);
        QTest::addRow("leeway, right course 57")
            << SketchedExercise(3, 50, 135, 57)
            << Arrow(Centre, {163, 59}, {157, 67}, {153, 61}, Red);
        // The first move goes to the variation at bearing 20, the second to the course at 30. The
        // arc between them spans the right course, 30 - 20 = 10. Both moves start at the centre,
        // so the pen goes back there in between; MoveTo itself is not recorded.
        QTest::addRow("variation 20 east on course 30")
            << SketchedExercise(4, 30, 20, 10)
            << Drawings{MoveDrawing(Centre, {109, 77}), MoveDrawing(Centre, {113, 78}),
                        ArcDrawing(square, {113, 78}, {109, 77}, Red)};
        // Right course 0: start and end coincide, the whole circle.
        QTest::addRow("variation 20 east on course 20")
            << SketchedExercise(4, 20, 20, 0)
            << Drawings{MoveDrawing(Centre, {109, 77}), MoveDrawing(Centre, {109, 77}),
                        ArcDrawing(square, {109, 77}, {109, 77}, Red)};
        // Type 7 is reversed, so -5 is drawn at bearing 5. From there to the course at 100 is 95,
        // the right course.
        QTest::addRow("deviation, right course 95")
            << SketchedExercise(7, 100, -5, 95)
            << Drawings{MoveDrawing(Centre, {102, 75}), MoveDrawing(Centre, {125, 104}),
                        ArcDrawing(square, {125, 104}, {102, 75}, Red)};
    }

    void answer()
    {
        QFETCH(ExerciseState, state);
        QFETCH(Drawings, expected);

        TRecordingCanvas canvas;
        DrawSketch(canvas, state);
        // Marks where the sketch ends, so that only what DrawAnswer adds is compared.
        const qsizetype sketchLength = canvas.drawings.size();
        DrawAnswer(canvas, state);

        QCOMPARE(canvas.drawings.mid(sketchLength), expected);
        verifyRestingPenAtCentre(canvas);
    }
};

// The canvas only records, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestUgraph)
#include "test_ugraph.moc"

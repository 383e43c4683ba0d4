// Chooses the family sketch for an exercise and overlays its answer.
#include "sketch/ExerciseSketch.h"

#include "sketch/PenGuard.h"
#include "sketch/Ugraph.h"
#include "support/Umath.h"

namespace
{

const QColor AnswerColor(255, 0, 0);
constexpr int AnswerArcRadius = 25;

} // namespace

void DrawSketch(TCanvas& canvas, const ExerciseState& state)
{
    const int course = state.FGivenCourse;
    const int factor = state.FFactorAngle;
    switch (state.FExerciseType) {
    case 0:
    case 1:
        DrawCurrentSketch(canvas, course, factor);
        break;
    case 2:
    case 3:
        DrawLeewaySketch(canvas, course, factor);
        break;
    case 4:
    case 5:
        DrawVariationSketch(canvas, course, factor, static_cast<int>(state.FExerciseType - 4));
        break;
    case 6:
    case 7:
        DrawDeviationSketch(canvas, course, factor, static_cast<int>(state.FExerciseType - 6));
        break;
    default:
        break;
    }
}

void DrawAnswer(TCanvas& canvas, const ExerciseState& state)
{
    const TPenGuard pen(canvas);
    const QPoint start = canvas.PenPos();
    canvas.SetPenColor(AnswerColor);
    if (state.FExerciseType <= 3) {
        DrawArrow(canvas, CourseArrowLength, state.FRightCourse);
    } else if (state.FExerciseType <= 7) {
        // The arc runs counter-clockwise from the course back to the second
        // north, so its sweep is the right course.
        canvas.SetPenStyle(TPenStyle::Clear);
        DrawRay(canvas, AnswerArcRadius, NormalizeAngle(state.FGivenCourse - state.FRightCourse));
        const QPoint secondNorth = canvas.PenPos();
        canvas.MoveTo(start.x(), start.y());
        DrawRay(canvas, AnswerArcRadius, state.FGivenCourse);
        const QPoint course = canvas.PenPos();
        canvas.SetPenStyle(TPenStyle::Solid);
        const QPoint corner(AnswerArcRadius, AnswerArcRadius);
        canvas.Arc(QRect(start - corner, QSize(2 * AnswerArcRadius, 2 * AnswerArcRadius)), course,
                   secondNorth);
    }
    canvas.MoveTo(start.x(), start.y());
}

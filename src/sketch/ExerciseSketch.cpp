// Chooses the family sketch for an exercise and overlays its answer.
#include "sketch/ExerciseSketch.h"

#include "sketch/PenGuard.h"
#include "sketch/Ugraph.h"
#include "support/Umath.h"

namespace
{

constexpr TColor AnswerColor(255, 0, 0);
constexpr int AnswerArcRadius = 25;

} // namespace

void DrawSketch(TCanvas& canvas, const ExerciseState& state)
{
    const int course = state.FGivenCourse;
    const int factor = state.FFactorAngle;
    // The odd type of a north family draws the same sketch reversed.
    const int reverse = GoesTowardsCompass(state.FExerciseType) ? 0 : 1;
    switch (FamilyOf(state.FExerciseType)) {
    case ExerciseFamily::Current:
        DrawCurrentSketch(canvas, course, factor);
        break;
    case ExerciseFamily::Leeway:
        DrawLeewaySketch(canvas, course, factor);
        break;
    case ExerciseFamily::Variation:
        DrawVariationSketch(canvas, course, factor, reverse);
        break;
    case ExerciseFamily::Deviation:
        DrawDeviationSketch(canvas, course, factor, reverse);
        break;
    case ExerciseFamily::None:
        break;
    }
}

void DrawAnswer(TCanvas& canvas, const ExerciseState& state)
{
    const TPenGuard pen(canvas);
    const TPoint start = canvas.PenPos();
    canvas.SetPenColor(AnswerColor);
    const ExerciseFamily family = FamilyOf(state.FExerciseType);
    if (family == ExerciseFamily::Current || family == ExerciseFamily::Leeway) {
        DrawArrow(canvas, CourseArrowLength, state.FRightCourse);
    } else if (family != ExerciseFamily::None) {
        // The arc runs counter-clockwise from the course back to the second
        // north, so its sweep is the right course.
        canvas.SetPenStyle(TPenStyle::Clear);
        DrawRay(canvas, AnswerArcRadius, NormalizeAngle(state.FGivenCourse - state.FRightCourse));
        const TPoint secondNorth = canvas.PenPos();
        canvas.MoveTo(start.x, start.y);
        DrawRay(canvas, AnswerArcRadius, state.FGivenCourse);
        const TPoint course = canvas.PenPos();
        canvas.SetPenStyle(TPenStyle::Solid);
        canvas.Arc(TRect(start.x - AnswerArcRadius, start.y - AnswerArcRadius, 2 * AnswerArcRadius,
                         2 * AnswerArcRadius),
                   course, secondNorth);
    }
    canvas.MoveTo(start.x, start.y);
}

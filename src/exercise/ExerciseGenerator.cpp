// Which way a factor sets the ship, the right answer's sign, and the
// generators of the four families.
#include "exercise/ExerciseGenerator.h"

#include "exercise/CompassPoint.h"
#include "support/Random.h"
#include "support/Umath.h"

SetSide SideSetTowards(int course, int setBearing)
{
    // Below 180 the factor sets the ship to port, above to starboard.
    const int rel = NormalizeAngle(course - setBearing);
    if (rel == 0 || rel == 180)
        return SetSide::None;
    return rel < 180 ? SetSide::Port : SetSide::Starboard;
}

bool MinusIsRight(ExerciseType type, int givenCourse, int factorAngle)
{
    bool plusIsRight = false;
    switch (FamilyOf(type)) {
    case ExerciseFamily::Current:
    case ExerciseFamily::Leeway: {
        const SetSide side = SideSetTowards(givenCourse, factorAngle);
        plusIsRight = side == (GoesTowardsCompass(type) ? SetSide::Port : SetSide::Starboard);
        break;
    }
    case ExerciseFamily::Variation:
    case ExerciseFamily::Deviation: {
        const bool east = factorAngle > 0;
        plusIsRight = GoesTowardsCompass(type) ? !east : east;
        break;
    }
    case ExerciseFamily::None:
        break;
    }
    return !plusIsRight;
}

namespace
{
int Corrected(int givenCourse, int correction, bool minus)
{
    return NormalizeAngle(minus ? givenCourse - correction : givenCourse + correction);
}
} // namespace

int CorrectedCourse(ExerciseType type, int givenCourse, int factorAngle, int correction)
{
    return Corrected(givenCourse, correction, MinusIsRight(type, givenCourse, factorAngle));
}

void SetRightAnswer(ExerciseState& exercise, bool minusIsRight)
{
    exercise.FMinusIsRight = minusIsRight;
    exercise.FRightCourse = Corrected(exercise.FGivenCourse, exercise.FCorrection, minusIsRight);
}

void GenerateCurrentExercise(ExerciseState& exercise)
{
    exercise.FFactorText = RandomCompassPoint();
    exercise.FFactorAngle = CompassPointToBearing(exercise.FFactorText);
    // Never steer with or straight against the current.
    do {
        exercise.FGivenCourse = Random(359) + 1;
    } while (exercise.FGivenCourse == exercise.FFactorAngle ||
             exercise.FGivenCourse == NormalizeAngle(exercise.FFactorAngle + 180));
    exercise.FCorrection = Random(10) + 1;
    SetRightAnswer(exercise, MinusIsRight(exercise.FExerciseType, exercise.FGivenCourse,
                                          exercise.FFactorAngle));
}

void GenerateLeewayExercise(ExerciseState& exercise)
{
    exercise.FFactorText = RandomCompassPoint();
    // The wind blows from the point and sets the ship the opposite way.
    exercise.FFactorAngle = NormalizeAngle(CompassPointToBearing(exercise.FFactorText) + 180);
    // With the wind dead ahead there is no leeway and no right answer, so
    // that course is drawn again.
    int offset = 0;
    do {
        offset = Random(179) + 91;
    } while (offset == 180);
    exercise.FGivenCourse = NormalizeAngle(exercise.FFactorAngle + offset);
    exercise.FCorrection = Random(10) + 1;
    SetRightAnswer(exercise, MinusIsRight(exercise.FExerciseType, exercise.FGivenCourse,
                                          exercise.FFactorAngle));
}

namespace
{
// Variation and deviation differ only in the size of the correction.
void GenerateNorthExercise(ExerciseState& exercise, int maximumCorrection)
{
    exercise.FGivenCourse = Random(359) + 1;
    exercise.FCorrection = Random(maximumCorrection) + 1;
    const bool east = Random(2) == 1;
    exercise.FFactorText = east ? "ø." : "v.";
    exercise.FFactorAngle = east ? exercise.FCorrection : -exercise.FCorrection;
    SetRightAnswer(exercise, MinusIsRight(exercise.FExerciseType, exercise.FGivenCourse,
                                          exercise.FFactorAngle));
}
} // namespace

void GenerateVariationExercise(ExerciseState& exercise)
{
    GenerateNorthExercise(exercise, 40);
}

void GenerateDeviationExercise(ExerciseState& exercise)
{
    GenerateNorthExercise(exercise, 10);
}

void GenerateExercise(ExerciseState& exercise)
{
    switch (FamilyOf(exercise.FExerciseType)) {
    case ExerciseFamily::Current:
        GenerateCurrentExercise(exercise);
        break;
    case ExerciseFamily::Leeway:
        GenerateLeewayExercise(exercise);
        break;
    case ExerciseFamily::Variation:
        GenerateVariationExercise(exercise);
        break;
    case ExerciseFamily::Deviation:
        GenerateDeviationExercise(exercise);
        break;
    case ExerciseFamily::None:
        break;
    }
}

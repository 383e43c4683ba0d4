// The rule and the equation behind an answered exercise, in Danish.
#include "exercise/Explanation.h"

#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"

namespace
{
// Builds the explanation lines of an exercise from its state. ExplanationFor picks the rule by
// family: CurrentRule and LeewayRule find the side from the given course and the factor angle,
// NorthRule reads the sign of the angle. Arithmetic then adds the equation as the last line,
// whichever rule came before it.
const std::string MinusSign = "−";

std::string Arithmetic(const ExerciseState& exercise, const std::string& rightName)
{
    // Kept outside 0..359 on purpose, since that shows whether a turn must be written. Given 358
    // and correction 5 with plus right, raw is 363, so the line subtracts 360 and ends in course
    // 3.
    const int raw = exercise.FMinusIsRight ? exercise.FGivenCourse - exercise.FCorrection
                                           : exercise.FGivenCourse + exercise.FCorrection;
    // Courses as the exam writes them; the correction and the turn of 360 are plain degrees.
    std::string line = rightName + " = " + FormatCourse(exercise.FGivenCourse) + " " +
                       (exercise.FMinusIsRight ? MinusSign : "+") + " " +
                       std::to_string(exercise.FCorrection) + "°";
    // Past north the turn of 360 is written out, so the equation stays true.
    if (raw >= 360)
        line += " " + MinusSign + " 360°";
    else if (raw < 0)
        line += " + 360°";
    return line + " = " + FormatCourse(exercise.FRightCourse);
}

std::string SideName(bool port)
{
    return port ? "bagbord" : "styrbord";
}

std::vector<std::string> CurrentRule(const ExerciseState& exercise)
{
    // The rule needs a set that lies to one side of the course, as there is no wording for
    // SetSide::None.
    const bool port = SideSetTowards(exercise.FGivenCourse, exercise.FFactorAngle) == SetSide::Port;
    const std::string set = "Strømmen sætter mod " + SideName(port) + ": ";
    // Towards the compass the ship must be steered against the set to keep its track; the other
    // way the track is found from the steering, so the set is followed.
    return {set + (GoesTowardsCompass(exercise.FExerciseType) ? "hold op mod strømmen."
                                                              : "skibet følger med strømmen.")};
}

std::vector<std::string> LeewayRule(const ExerciseState& exercise)
{
    // The factor angle points downwind, so its side is where the ship drifts and the wind comes in
    // over the opposite one.
    const bool port = SideSetTowards(exercise.FGivenCourse, exercise.FFactorAngle) == SetSide::Port;
    const std::string drift = "Vinden kommer ind om " + SideName(!port) + " og driver skibet mod " +
                              SideName(port) + ": ";
    return {drift + (GoesTowardsCompass(exercise.FExerciseType) ? "styr op i vinden."
                                                                : "skibet følger afdriften.")};
}

std::vector<std::string> NorthRule(const ExerciseState& exercise, const std::string& name)
{
    // The sign comes from the factor angle and the size from FCorrection, which is printed without
    // a sign of its own.
    const bool east = exercise.FFactorAngle > 0;
    return {name + " er " + std::to_string(exercise.FCorrection) + "° " +
                (east ? "østlig (+)" : "vestlig (" + MinusSign + ")") + ".",
            GoesTowardsCompass(exercise.FExerciseType)
                ? "Fra søkort mod kompas bruges modsat fortegn."
                : "Fra kompas mod søkort bruges samme fortegn."};
}
} // namespace

std::vector<std::string> ExplanationFor(const ExerciseState& exercise)
{
    std::vector<std::string> lines;
    switch (FamilyOf(exercise.FExerciseType)) {
    case ExerciseFamily::Current:
        lines = CurrentRule(exercise);
        break;
    case ExerciseFamily::Leeway:
        lines = LeewayRule(exercise);
        break;
    case ExerciseFamily::Variation:
        lines = NorthRule(exercise, "Misvisningen");
        break;
    case ExerciseFamily::Deviation:
        lines = NorthRule(exercise, "Deviationen");
        break;
    case ExerciseFamily::None:
        // No type, no rule and no course to name.
        return {};
    }
    // Comes after the switch because the equation has the same form for the four families; the
    // name is the one the panel uses for the course asked for.
    lines.push_back(Arithmetic(exercise, TextsFor(exercise).rightName));
    return lines;
}

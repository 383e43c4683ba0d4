// The common mistakes of a correction step and their Danish messages.
#include "exercise/Mistakes.h"

#include "exercise/Utf8Texts.h"
#include "support/Umath.h"

#include <vector>

namespace
{
// Names the slip behind a wrong course. RecognizeMistake lists the courses that known slips would
// have given, in order of priority, and the first one that the answer fits supplies the kind and
// the message. MarkStep wraps this with the right-or-wrong verdict for one step, and
// TypedAnswerFacts prepares the facts for a typed exercise answer. The message helpers work out
// sign and side from the turn between the course worked from and the right one, so StepFacts needs
// no separate correction.
struct Candidate {
    Mistake kind;
    int course;
    int tolerance;
};

// Compares by CourseDifference rather than by subtraction, so that 359 and 0 count as neighbours.
bool Within(int a, int b, int tolerance)
{
    return CourseDifference(a, b) <= tolerance;
}

std::string Direction(bool towardsCompass)
{
    return towardsCompass ? "fra søkort mod kompas" : "fra kompas mod søkort";
}

std::string Side(bool starboard)
{
    return starboard ? "styrbord" : "bagbord";
}

// Reached with a turn other than 0, because a reversed course equal to the right one is dropped by
// RecognizeMistake before any message is built.
std::string SignMessage(const StepFacts& facts)
{
    const int turn = CourseTurn(facts.from, facts.right);
    // Towards the compass an east value is subtracted, so 100 to 97 means east; towards the chart
    // the same turn means west.
    const bool east = facts.towardsCompass ? turn < 0 : turn > 0;
    const std::string name = facts.kind == CorrectionKind::Variation ? "misvisning" : "deviation";
    const std::string which = (east ? "østlig " : "vestlig ") + name;
    // A negative turn means the correction should have been subtracted, so the student who
    // reversed it has added it.
    if (turn < 0)
        return "Du har lagt rettelsen til; " + Direction(facts.towardsCompass) + " trækkes " +
               which + " fra.";
    return "Du har trukket rettelsen fra; " + Direction(facts.towardsCompass) + " lægges " + which +
           " til.";
}

std::string SideMessage(const StepFacts& facts)
{
    // The right course turns to starboard of the one worked from.
    const bool turnsStarboard = CourseTurn(facts.from, facts.right) > 0;
    const std::string start = "Du har rettet til den forkerte side: ";
    const std::string direction = Direction(facts.towardsCompass);
    const std::string turn = Side(turnsStarboard);
    if (facts.kind == CorrectionKind::Current) {
        // Towards the compass the ship turns against the current, so the current sets to the side
        // opposite the turn. Towards the chart the turn and the set share a side.
        if (facts.towardsCompass)
            return start + "strømmen sætter mod " + Side(!turnsStarboard) + ", så " + direction +
                   " holdes op mod strømmen, mod " + turn + ".";
        return start + "strømmen sætter mod " + turn + ", og " + direction +
               " følger skibet med strømmen, mod " + turn + ".";
    }
    // What is left here is leeway, since RecognizeMistake gives WrongSide to these two kinds
    // alone.
    if (facts.towardsCompass)
        return start + "vinden driver skibet mod " + Side(!turnsStarboard) + ", så " + direction +
               " styres op i vinden, mod " + turn + ".";
    return start + "vinden driver skibet mod " + turn + ", og " + direction +
           " følger skibet afdriften, mod " + turn + ".";
}

std::string Message(const StepFacts& facts, Mistake kind)
{
    switch (kind) {
    case Mistake::WrongSign:
        return SignMessage(facts);
    case Mistake::WrongSide:
        return SideMessage(facts);
    case Mistake::DeviationAtBearing:
        return "Deviationen afhænger af skibets kurs, ikke af pejlingens retning: brug "
               "deviationen for St.K.dv. " +
               Utf8::Course(facts.heading) + ".";
    case Mistake::WrongColumn:
        // The column names end in their own full stop.
        return "Du har læst deviationen i den forkerte kolonne: " + facts.rightColumnName + " " +
               Utf8::Course(facts.columnCourse) + " slås op i kolonnen " + facts.rightColumnName +
               ", ikke i kolonnen " + facts.wrongColumnName;
    case Mistake::SkippedStep:
        return "Du har sprunget trinnet over og skrevet " + facts.fromName + " " +
               Utf8::Course(facts.from) + " af uden at rette den.";
    case Mistake::None:
        break;
    }
    return {};
}
} // namespace

RecognizedMistake RecognizeMistake(const StepFacts& facts, int answer)
{
    // Comes first, so a right answer, tolerance included, is never given a mistake.
    if (Within(answer, facts.right, facts.tolerance))
        return {};
    const bool sideways =
        facts.kind == CorrectionKind::Current || facts.kind == CorrectionKind::Leeway;
    // The right correction applied the other way round.
    const int reversed = NormalizeAngle(facts.from - CourseTurn(facts.from, facts.right));
    // The order of this list decides which mistake is named when an answer fits several.
    std::vector<Candidate> candidates{
        {sideways ? Mistake::WrongSide : Mistake::WrongSign, reversed, facts.tolerance}};
    if (facts.atBearing)
        candidates.push_back({Mistake::DeviationAtBearing, *facts.atBearing, facts.tolerance});
    if (facts.wrongColumn)
        candidates.push_back({Mistake::WrongColumn, *facts.wrongColumn, facts.tolerance});
    // A copied value is copied exactly.
    candidates.push_back({Mistake::SkippedStep, facts.from, 0});
    // With a correction of 0 the reversed and the copied course both equal the right one, so both
    // are passed over and a wrong answer gets no name.
    for (const Candidate& candidate : candidates) {
        // A slip that gives the right value is no slip.
        if (Within(candidate.course, facts.right, facts.tolerance))
            continue;
        if (Within(answer, candidate.course, candidate.tolerance))
            return {candidate.kind, Message(facts, candidate.kind)};
    }
    return {};
}

StepMark MarkStep(const StepFacts& facts, const std::string& stepName, int answer, bool followsSlip)
{
    StepMark mark;
    mark.stepName = stepName;
    mark.from = NormalizeAngle(facts.from);
    mark.rightCourse = facts.right;
    // Normalized before it is judged and stored, since MarkOwnTask works the next step from this
    // value.
    mark.answer = NormalizeAngle(answer);
    mark.withinOneDegree = facts.tolerance > 0;
    mark.right = Within(mark.answer, facts.right, facts.tolerance);
    mark.followsSlip = followsSlip;
    mark.mistake = RecognizeMistake(facts, mark.answer);
    return mark;
}

StepFacts TypedAnswerFacts(ExerciseType type, const std::string& givenName, int givenCourse,
                           int rightCourse)
{
    StepFacts facts;
    switch (FamilyOf(type)) {
    case ExerciseFamily::Current:
        facts.kind = CorrectionKind::Current;
        break;
    case ExerciseFamily::Leeway:
        facts.kind = CorrectionKind::Leeway;
        break;
    case ExerciseFamily::Deviation:
        facts.kind = CorrectionKind::Deviation;
        break;
    // Variation needs no assignment because it is the default kind of StepFacts; a number that is
    // no type ends up there too.
    case ExerciseFamily::Variation:
    case ExerciseFamily::None:
        break;
    }
    facts.towardsCompass = GoesTowardsCompass(type);
    facts.fromName = givenName;
    facts.from = givenCourse;
    facts.right = rightCourse;
    // Tolerance stays 0 and the table values stay unset, so a typed answer must match exactly and
    // can be named just as a wrong sign or side, or a skipped step.
    return facts;
}

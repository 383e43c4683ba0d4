// Bearings corrected with the deviation of the ship's heading.
#include "exercise/Bearing.h"

#include "exercise/Utf8Texts.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <cmath>
#include <cstdlib>

namespace
{
bool TowardsChart(const BearingTask& task)
{
    return task.direction == BearingDirection::CompassToChart;
}

bool HasFraction(double value)
{
    return std::abs(value - std::round(value)) > 1e-9;
}

// The step's correction with the sign the direction gives it.
int Apply(const BearingTask& task, int from, int correction)
{
    return NormalizeAngle(TowardsChart(task) ? from + correction : from - correction);
}

bool IsDeviationStep(const BearingTask& task, int step)
{
    return TowardsChart(task) ? step == 0 : step == 1;
}

// The deviation read at the bearing itself: Pejling dv. in the St.K.dv.
// column, or Pejling mv. in the St.K.mv. column.
CurveReading AtBearingReading(const BearingTask& task, int from)
{
    return ReadCurve(task.table,
                     TowardsChart(task) ? DeviationColumn::Compass : DeviationColumn::Magnetic,
                     from);
}

// The trap in the right working: the bearing the deviation step starts from.
CurveReading TrapDeviation(const BearingTask& task)
{
    const int from =
        TowardsChart(task) ? task.givenBearing : NormalizeAngle(task.givenBearing - task.variation);
    return AtBearingReading(task, from);
}

std::string Sum(int from, int correction, int to)
{
    const std::string sign = correction < 0 ? "\u2212 " : "+ ";
    return Utf8::Course(from) + " " + sign + std::to_string(std::abs(correction)) +
           "\u00b0 = " + Utf8::Course(to);
}

std::string ReadingText(const CurveReading& reading)
{
    const std::string entered = "St.K.dv. " + Utf8::Course(reading.course);
    if (reading.OnRow() || reading.span == 0)
        return entered + " står i tabellen med deviation " + Utf8::SignedDegrees(reading.rounded) +
               ".";
    std::string text = entered + " ligger i tabellen mellem " + Utf8::Course(reading.lowerCourse) +
                       " (" + Utf8::SignedDegrees(reading.lowerDeviation) + ") og " +
                       Utf8::Course(reading.upperCourse) + " (" +
                       Utf8::SignedDegrees(reading.upperDeviation) + ")";
    if (reading.lowerDeviation == reading.upperDeviation)
        return text + " med samme deviation.";
    std::string exact = Utf8::Decimal(reading.exact, 2);
    if (reading.exact > 0)
        exact = "+" + exact;
    return text + ": " + Utf8::SignedDegrees(reading.lowerDeviation) + " + " +
           std::to_string(reading.offset) + "/" + std::to_string(reading.span) + " · (" +
           Utf8::SignedDegrees(reading.upperDeviation - reading.lowerDeviation) + ") = " + exact +
           "\u00b0 ≈ " + Utf8::SignedDegrees(reading.rounded) + ".";
}
} // namespace

std::string BearingName(BearingKind kind)
{
    static const char* const Names[] = {"Pejling dv.", "Pejling mv.", "Pejling rv."};
    return Names[static_cast<int>(kind)];
}

BearingKind GivenBearingOf(BearingDirection direction)
{
    return direction == BearingDirection::CompassToChart ? BearingKind::Compass : BearingKind::True;
}

std::vector<BearingKind> BearingsToFind(BearingDirection direction)
{
    if (direction == BearingDirection::CompassToChart)
        return {BearingKind::Magnetic, BearingKind::True};
    return {BearingKind::Magnetic, BearingKind::Compass};
}

CurveReading HeadingDeviation(const BearingTask& task)
{
    return ReadCurve(task.table, DeviationColumn::Compass, task.heading);
}

BearingStepSolution SolveBearingStep(const BearingTask& task, int step, int from)
{
    BearingStepSolution solution;
    solution.from = NormalizeAngle(from);
    const BearingKind given = GivenBearingOf(task.direction);
    solution.fromKind = step == 0 ? given : BearingKind::Magnetic;
    solution.toKind = BearingsToFind(task.direction)[step == 0 ? 0 : 1];
    solution.deviationStep = IsDeviationStep(task, step);
    if (solution.deviationStep) {
        solution.reading = HeadingDeviation(task);
        solution.rounded = HasFraction(solution.reading.exact);
        solution.course = Apply(task, solution.from, solution.reading.rounded);
    } else {
        solution.course = Apply(task, solution.from, task.variation);
    }
    return solution;
}

std::vector<BearingStepSolution> SolveBearing(const BearingTask& task)
{
    std::vector<BearingStepSolution> steps;
    int from = task.givenBearing;
    for (int step = 0; step < BearingStepCount; ++step) {
        steps.push_back(SolveBearingStep(task, step, from));
        from = steps.back().course;
    }
    return steps;
}

StepFacts BearingStepFacts(const BearingTask& task, int step, int from)
{
    const BearingStepSolution solution = SolveBearingStep(task, step, from);
    StepFacts facts;
    facts.kind = solution.deviationStep ? CorrectionKind::Deviation : CorrectionKind::Variation;
    facts.towardsCompass = !TowardsChart(task);
    facts.fromName = BearingName(solution.fromKind);
    facts.from = solution.from;
    facts.right = solution.course;
    facts.tolerance = solution.rounded ? 1 : 0;
    if (solution.deviationStep) {
        facts.atBearing = Apply(task, solution.from, AtBearingReading(task, solution.from).rounded);
        facts.heading = task.heading;
        facts.wrongColumn =
            Apply(task, solution.from,
                  ReadCurve(task.table, DeviationColumn::Magnetic, task.heading).rounded);
        facts.columnCourse = task.heading;
        facts.rightColumnName = "St.K.dv.";
        facts.wrongColumnName = "St.K.mv.";
    }
    return facts;
}

std::vector<StepMark> MarkBearing(const BearingTask& task, const std::vector<int>& answers)
{
    std::vector<StepMark> marks;
    int from = task.givenBearing;
    for (int step = 0; step < BearingStepCount && step < static_cast<int>(answers.size()); ++step) {
        const StepFacts facts = BearingStepFacts(task, step, from);
        marks.push_back(MarkStep(
            facts, BearingName(BearingsToFind(task.direction)[static_cast<std::size_t>(step)]),
            answers[static_cast<std::size_t>(step)], step > 0 && !marks.back().right));
        from = marks.back().answer;
    }
    return marks;
}

BearingTask GenerateBearing(BearingDirection direction)
{
    BearingTask task;
    task.direction = direction;
    const int size = Random(20) + 1;
    task.variation = Random(2) == 1 ? size : -size;
    // Redrawn until the trap gives a value that is surely wrong; a table
    // too flat for that is drawn again.
    constexpr int DrawsPerTable = 50;
    for (;;) {
        task.table = CurveFromTable(RandomDeviationTable());
        for (int draw = 0; draw < DrawsPerTable; ++draw) {
            task.heading = Random(360);
            task.givenBearing = Random(360);
            if (std::abs(TrapDeviation(task).rounded - HeadingDeviation(task).rounded) >= 2)
                return task;
        }
    }
}

std::vector<std::string> BearingGivenTexts(const BearingTask& task)
{
    return {"St.K.dv. " + Utf8::Course(task.heading),
            BearingName(GivenBearingOf(task.direction)) + " " + Utf8::Course(task.givenBearing),
            "Misvisning " + Utf8::EastOrWest(task.variation)};
}

std::vector<std::string> WorkedBearing(const BearingTask& task)
{
    const std::vector<BearingStepSolution> steps = SolveBearing(task);
    std::vector<std::string> lines{
        (TowardsChart(task) ? "Fra kompas til søkort: " : "Fra søkort til kompas: ") +
        BearingName(GivenBearingOf(task.direction)) + " " + Utf8::Course(task.givenBearing) +
        ", skibet styrer St.K.dv. " + Utf8::Course(task.heading) + "."};
    const std::string rule =
        TowardsChart(task) ? "Mod søkortet med samme fortegn" : "Mod kompasset med modsat fortegn";
    for (const BearingStepSolution& step : steps) {
        const std::string to = BearingName(step.toKind);
        if (step.deviationStep) {
            lines.push_back("Deviation: den hører til skibets kurs, ikke til pejlingen. " +
                            ReadingText(step.reading));
            const int correction =
                TowardsChart(task) ? step.reading.rounded : -step.reading.rounded;
            lines.push_back(rule + ": " + to + " = " + Sum(step.from, correction, step.course) +
                            ".");
        } else {
            const int correction = TowardsChart(task) ? task.variation : -task.variation;
            lines.push_back("Misvisning: " + Utf8::EastOrWest(task.variation) + " (" +
                            Utf8::SignedDegrees(task.variation) + "). " + rule + ": " + to + " = " +
                            Sum(step.from, correction, step.course) + ".");
        }
    }
    return lines;
}

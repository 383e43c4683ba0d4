// Own tasks: reading and checking the typed givens, and working and marking
// the chain or bearing they make.
#include "exercise/OwnTask.h"

#include "exercise/Chain.h"
#include "exercise/CompassPoint.h"
#include "exercise/Utf8Texts.h"
#include "support/Umath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace
{
// Takes a student's own task from typed text to marked answers. CheckOwnTask parses the fields,
// collects a problem per faulty field and hands over an OwnTask when there are none. For a chain,
// WorkStep is the single place where a step is calculated; checking, solving, marking and the
// worked text all call it, passing the course found as the start of the next step. Bearing tasks
// go to the bearing functions instead. The task must come from a successful check, because the
// later functions do not test ranges or table coverage again.
constexpr int MaxVariation = 45;
constexpr int MaxDeviation = 20;
constexpr int MaxLeeway = 20;
// Knots in tenths.
constexpr int MaxRate = 100;
// These are 1.0 and 40.0 knots. The messages in CheckOwnTask spell out the limits for rate and
// speed as text, so a change here must be made there too; the degree limits are inserted from
// their constants.
constexpr int MinSpeed = 10;
constexpr int MaxSpeed = 400;

bool TowardsCompass(const OwnTask& task)
{
    return task.kind == OwnTaskKind::ChainToCompass || task.kind == OwnTaskKind::BearingToCompass;
}

ChainDirection ChainDirectionOf(const OwnTask& task)
{
    return TowardsCompass(task) ? ChainDirection::ChartToCompass : ChainDirection::CompassToChart;
}

std::optional<int> ParseWind(const std::string& text)
{
    const std::string body = Utf8::Trimmed(text);
    // A compass point is tried first, and a negative result means the text is none, so it is read
    // as whole degrees instead.
    if (const int bearing = CompassPointToBearing(body); bearing >= 0)
        return bearing;
    return Utf8::ParseWhole(body, 0, 359);
}

// Whether the wind sets the ship to starboard of the course; none along it.
std::optional<bool> DriftsToStarboard(int course, int windFrom)
{
    // Measures the course from the downwind direction. On course 0 with wind from 270 the downwind
    // direction is 90 and relative becomes 270, which is above 180: the ship drifts to starboard.
    const int relative = NormalizeAngle(course - NormalizeAngle(windFrom + 180));
    // Wind from right astern gives 0 and from right ahead 180; neither pushes the ship to a side.
    if (relative == 0 || relative == 180)
        return std::nullopt;
    return relative > 180;
}

// The result of one chain step. The triangle is filled by a current step and the reading by a
// deviation step; otherwise they keep their defaults. The rounded flag becomes the one-degree
// tolerance when the step is marked.
struct Worked {
    int course = 0;
    bool rounded = false;
    CurrentTriangle triangle;
    CurveReading reading;
};

Worked WorkStep(const OwnTask& task, ChainStep step, int from)
{
    const bool towardsCompass = TowardsCompass(task);
    Worked worked;
    // The result starts as the course worked from, so a step without current or without drift
    // passes it on unchanged.
    worked.course = NormalizeAngle(from);
    switch (step) {
    case ChainStep::Current: {
        if (!task.hasCurrent)
            break;
        const double rate = task.currentRateTenths / 10.0;
        const double speed = task.speedTenths / 10.0;
        // From the chart the course over ground is known and the water course is sought; from the
        // compass it is the reverse. The result is read from the matching field below.
        worked.triangle = towardsCompass ? CourseThroughWater(from, task.currentSet, rate, speed)
                                         : CourseOverGround(from, task.currentSet, rate, speed);
        const double exact =
            towardsCompass ? worked.triangle.waterCourse : worked.triangle.groundCourse;
        worked.course = RoundCourse(exact);
        // The small margin keeps floating-point noise from counting as a fraction: 47.3 is rounded
        // to 47 and flagged, while a value a hair off 47 is not.
        worked.rounded = std::abs(exact - std::round(exact)) > 1e-9;
        break;
    }
    case ChainStep::Leeway: {
        const std::optional<bool> starboard = DriftsToStarboard(from, task.windFrom);
        if (!task.hasWind || !starboard)
            break;
        // From the chart the ship is steered up into the wind, from the
        // compass it follows the drift.
        const bool turnStarboard = towardsCompass ? !*starboard : *starboard;
        // On course 0 with wind from 270 and leeway 5 the drift is to starboard, so the course
        // becomes 355 towards the compass and 5 towards the chart.
        worked.course = NormalizeAngle(from + (turnStarboard ? task.leeway : -task.leeway));
        break;
    }
    case ChainStep::Variation:
        // East is positive. With variation 3 east, 100 becomes 97 towards the compass, and 97
        // becomes 100 again towards the chart.
        worked.course =
            NormalizeAngle(towardsCompass ? from - task.variation : from + task.variation);
        break;
    case ChainStep::Deviation:
        // The table is entered in the column of the course at hand: towards the compass that is
        // St.K.mv., otherwise St.K.dv.
        worked.reading =
            ReadCurve(task.table,
                      towardsCompass ? DeviationColumn::Magnetic : DeviationColumn::Compass, from);
        // A deviation read between rows may have a fraction, and then one degree either way is
        // accepted in the marking.
        worked.rounded = std::abs(worked.reading.exact - worked.reading.rounded) > 1e-9;
        // Uses the rounded deviation to stay in whole degrees: a reading of 2.3 counts as 2, so
        // 100 becomes 98 towards the compass.
        worked.course = NormalizeAngle(towardsCompass ? from - worked.reading.rounded
                                                      : from + worked.reading.rounded);
        break;
    }
    return worked;
}

// The names a step joins, worked from and found.
std::pair<std::string, std::string> StepNames(const OwnTask& task, ChainStep step)
{
    // The direction decides which end of the step is the start, so the same step swaps its two
    // names when the chain runs the other way.
    const auto [from, found] = StepCoursesOf(step, ChainDirectionOf(task));
    return {ChainCourseName(from), ChainCourseName(found)};
}

// The rows as typed, or the problem with them.
struct TableReading {
    // Left empty whenever a problem is set, so the problem must be looked at first.
    DeviationCurve curve;
    std::optional<std::string> problem;
};

// Splits the text into rows, accepts a lone value as a constant deviation, then checks row by row
// and finally the curve as a whole. It stops at the first problem, since the table is one field
// with one message.
TableReading ReadTable(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size() so that the last piece is taken as well. When no separator is
    // left, end is the text's length and start moves past it, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(";\n", start), text.size());
        std::string line = Utf8::Trimmed(text.substr(start, end - start));
        // Blank pieces are dropped, so row numbers in the messages count filled rows and a
        // trailing separator does no harm.
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    const std::string example = "skriv St.K.dv. og deviationen, fx 045 +3.";
    if (lines.empty())
        return {{},
                "Skriv deviationstabellen: mindst to rækker som 045 +3, eller én deviation "
                "for alle kurser, fx −2."};
    if (lines.size() == 1) {
        // A single line that is no plain deviation falls through to the row loop, where it is
        // either unreadable or refused for being the only row.
        if (const std::optional<int> single = Utf8::ParseSignedDegrees(lines.front())) {
            if (std::abs(*single) > MaxDeviation)
                return {{},
                        "Deviationen må højst være " + std::to_string(MaxDeviation) +
                            "° til hver side."};
            // One row stands for the whole circle, so the heading 0 is arbitrary, and the rise
            // from row to row need not be checked.
            return {MakeCurve({{0, *single}}), std::nullopt};
        }
    }
    std::vector<DeviationRow> rows;
    std::set<int> headings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string row = "Række " + std::to_string(i + 1) + " i deviationstabellen";
        // The first space, tab or colon separates the two numbers: "045 +3" and "045:+3" both
        // split into 045 and +3. Without a separator both parts stay unset and the row is reported
        // as unreadable.
        const auto space = lines[i].find_first_of(" \t:");
        const std::optional<int> heading =
            space == std::string::npos ? std::nullopt
                                       : Utf8::ParseWhole(lines[i].substr(0, space), 0, 360);
        const std::optional<int> deviation =
            space == std::string::npos ? std::nullopt
                                       : Utf8::ParseSignedDegrees(lines[i].substr(space + 1));
        if (!heading || !deviation)
            return {{}, row + " kan ikke læses: " + example};
        if (std::abs(*deviation) > MaxDeviation)
            return {{},
                    row + ": deviationen må højst være " + std::to_string(MaxDeviation) +
                        "° til hver side."};
        // Headings are compared modulo 360, so a row for 000 and one for 360 count as the same
        // heading twice.
        if (!headings.insert(*heading % 360).second)
            return {{},
                    "St.K.dv. " + Utf8::Course(*heading) + " står to gange i deviationstabellen."};
        rows.push_back({*heading % 360, *deviation});
    }
    if (rows.size() == 1)
        return {{},
                "Deviationstabellen skal have mindst to rækker; gælder deviationen på alle "
                "kurser, så skriv den alene, fx +3."};
    DeviationCurve curve = MakeCurve(rows);
    // St.K.mv. must rise with St.K.dv. from row to row, or the St.K.mv.
    // column cannot be read.
    for (std::size_t i = 0; i < curve.rows.size(); ++i) {
        const DeviationRow& row = curve.rows[i];
        // The remainder makes the last row's neighbour the first one, so the stretch across north
        // is checked too.
        const DeviationRow& next = curve.rows[(i + 1) % curve.rows.size()];
        const int compassSpan = NormalizeAngle(next.compassCourse - row.compassCourse);
        // The left side is the rise in St.K.mv. between the rows. From 000 with +10 to 010 with -5
        // it is 10 - 5 - 10 = -5, so St.K.mv. would fall from 10 to 5 and the table is refused.
        if (compassSpan + next.deviation - row.deviation <= 0)
            return {{},
                    "Deviationstabellen kan ikke læses i kolonnen St.K.mv.: St.K.mv. "
                    "(St.K.dv. + deviation) skal stige fra række til række."};
    }
    return {curve, std::nullopt};
}

std::string CoverageProblem(const DeviationCurve& curve, DeviationColumn column, int course)
{
    const CurveReading reading = ReadCurve(curve, column, course);
    // An empty text means the course can be looked up.
    if (reading.covered)
        return {};
    return "Deviationstabellen dækker ikke " +
           std::string(column == DeviationColumn::Compass ? "St.K.dv. " : "St.K.mv. ") +
           Utf8::Course(course) + ": de nærmeste rækker, " + Utf8::Course(reading.lowerCourse) +
           " og " + Utf8::Course(reading.upperCourse) + ", ligger mere end " +
           std::to_string(DeviationCurveMaxGap) + "° fra hinanden.";
}

std::string Sum(int from, int to)
{
    // The sign comes from the turn, so a step across north needs no 360: from 2 to 359 it is
    // written as minus 3. A turn of 0 appears as plus 0.
    const int turn = CourseTurn(from, to);
    return Utf8::Course(from) + (turn < 0 ? " \u2212 " : " + ") + std::to_string(std::abs(turn)) +
           "\u00b0 = " + Utf8::Course(to);
}

std::string ReadingText(const std::string& entered, const CurveReading& reading)
{
    // On a row there is nothing to interpolate, and a span of 0 would put a zero under the
    // fraction line.
    if (reading.OnRow() || reading.span == 0)
        return entered + " giver deviation " + Utf8::SignedDegrees(reading.rounded) + ".";
    std::string exact = Utf8::Decimal(reading.exact, 2);
    // The plus is added by hand so that the result carries a sign like the deviations around it.
    if (reading.exact > 0)
        exact = "+" + exact;
    // Writes out the interpolation. For course 60 between 045 (+3) and 090 (+1) the offset is 15
    // and the span 45, so +3 + 15/45 · (-2) gives +2.33, rounded to +2.
    return entered + " ligger mellem " + Utf8::Course(reading.lowerCourse) + " (" +
           Utf8::SignedDegrees(reading.lowerDeviation) + ") og " +
           Utf8::Course(reading.upperCourse) + " (" + Utf8::SignedDegrees(reading.upperDeviation) +
           "): " + Utf8::SignedDegrees(reading.lowerDeviation) + " + " +
           std::to_string(reading.offset) + "/" + std::to_string(reading.span) + " · (" +
           Utf8::SignedDegrees(reading.upperDeviation - reading.lowerDeviation) + ") = " + exact +
           "\u00b0 ≈ " + Utf8::SignedDegrees(reading.rounded) + ".";
}
} // namespace

bool OwnTask::IsBearing() const
{
    return kind == OwnTaskKind::BearingToChart || kind == OwnTaskKind::BearingToCompass;
}

std::vector<ChainStep> OwnChainSteps(const OwnTask& task)
{
    return StepsOf(ChainDirectionOf(task));
}

// Reads the fields independently so that the student sees the problems together, then works
// through the chain or looks up the heading for faults that show up only when the values meet. The
// task is handed back when both rounds find nothing.
OwnTaskCheck CheckOwnTask(const OwnTaskInput& input)
{
    OwnTaskCheck check;
    const auto problem = [&](OwnTaskField field, const std::string& message) {
        check.problems.push_back({field, message});
    };
    OwnTask task;
    task.kind = input.kind;
    const bool bearing = task.IsBearing();
    // In the other three kinds the course is the compass course; for a bearing it is the ship's
    // heading, which decides the deviation.
    const std::string courseName =
        input.kind == OwnTaskKind::ChainToCompass ? "Beh.K.rv." : "St.K.dv.";
    const std::optional<int> course = Utf8::ParseWhole(input.course, 0, 360);
    if (!course)
        problem(OwnTaskField::Course, courseName + " skal være et helt tal fra 0 til 359.");
    // The 0 in place of an unreadable course lets the remaining fields be checked; the recorded
    // problem keeps it out of any result. A typed 360 is stored as 0.
    task.course = course.value_or(0) % 360;

    if (bearing) {
        const std::string bearingName =
            input.kind == OwnTaskKind::BearingToChart ? "Pejling dv." : "Pejling rv.";
        const std::optional<int> value = Utf8::ParseWhole(input.bearing, 0, 360);
        if (!value)
            problem(OwnTaskField::Bearing, bearingName + " skal være et helt tal fra 0 til 359.");
        task.bearing.givenBearing = value.value_or(0) % 360;
    } else {
        // One filled field is enough to mean that a current is wanted, and then the other two are
        // required. Three blank fields mean no current. These fields and the wind are not read for
        // a bearing.
        const bool anyCurrent = !Utf8::Trimmed(input.currentSet).empty() ||
                                !Utf8::Trimmed(input.currentRate).empty() ||
                                !Utf8::Trimmed(input.speed).empty();
        if (anyCurrent) {
            task.hasCurrent = true;
            const std::optional<int> set = Utf8::ParseWhole(input.currentSet, 0, 360);
            const std::optional<int> rate = Utf8::ParseTenths(input.currentRate);
            const std::optional<int> speed = Utf8::ParseTenths(input.speed);
            const std::string all = "Udfyld strømmens retning, dens fart og farten gennem "
                                    "vandet, eller lad alle tre felter stå tomme.";
            if (Utf8::Trimmed(input.currentSet).empty())
                problem(OwnTaskField::CurrentSet, all);
            else if (!set)
                problem(OwnTaskField::CurrentSet,
                        "Strømmen sætter mod en retning, der skal være et helt tal fra 0 til 359.");
            // Kept for the speed check below, which compares the two in tenths and must not use an
            // unusable rate. The current must be slower than the ship, for then there is a heading
            // that makes good any wanted course: rate 65 against speed 60 is refused.
            const bool rateFits = rate && *rate >= 1 && *rate <= MaxRate;
            if (Utf8::Trimmed(input.currentRate).empty())
                problem(OwnTaskField::CurrentRate, all);
            else if (!rateFits)
                problem(OwnTaskField::CurrentRate,
                        "Strømmens fart skal være fra 0,1 til 10,0 knob, fx 1,5.");
            if (Utf8::Trimmed(input.speed).empty())
                problem(OwnTaskField::Speed, all);
            else if (!speed || *speed < MinSpeed || *speed > MaxSpeed)
                problem(OwnTaskField::Speed,
                        "Farten gennem vandet skal være fra 1,0 til 40,0 knob, fx 6,5.");
            else if (rateFits && *rate >= *speed)
                problem(OwnTaskField::Speed,
                        "Strømmen skal løbe langsommere, end skibet sejler gennem vandet.");
            task.currentSet = set.value_or(0) % 360;
            task.currentRateTenths = rate.value_or(0);
            task.speedTenths = speed.value_or(0);
        }
        const bool anyWind =
            !Utf8::Trimmed(input.windFrom).empty() || !Utf8::Trimmed(input.leeway).empty();
        if (anyWind) {
            task.hasWind = true;
            const std::optional<int> wind = ParseWind(input.windFrom);
            // Starts at 1, so a task without leeway is written by leaving both fields blank, not
            // by typing 0.
            const std::optional<int> leeway = Utf8::ParseWhole(input.leeway, 1, MaxLeeway);
            const std::string both =
                "Udfyld både vindens retning og afdriften, eller lad begge felter stå tomme.";
            if (Utf8::Trimmed(input.windFrom).empty())
                problem(OwnTaskField::WindFrom, both);
            else if (!wind)
                problem(OwnTaskField::WindFrom, "Vinden skrives som et kompasstreg (N, NØ, Ø, SØ, "
                                                "S, SV, V, NV) eller i grader fra 0 til 359.");
            if (Utf8::Trimmed(input.leeway).empty())
                problem(OwnTaskField::Leeway, both);
            else if (!leeway)
                problem(OwnTaskField::Leeway, "Afdriften skal være et helt tal fra 1 til " +
                                                  std::to_string(MaxLeeway) + " grader.");
            task.windFrom = wind.value_or(0) % 360;
            task.leeway = leeway.value_or(0);
        }
    }

    const std::optional<int> variation = Utf8::ParseSignedDegrees(input.variation);
    // A blank variation is a problem, unlike a blank current or wind; a task without variation
    // needs a typed 0.
    if (Utf8::Trimmed(input.variation).empty())
        problem(OwnTaskField::Variation, "Skriv misvisningen, fx 3 ø eller 4 v (0, hvis der "
                                         "ingen er).");
    else if (!variation || std::abs(*variation) > MaxVariation)
        problem(OwnTaskField::Variation, "Misvisningen skrives fx 3 ø, 4 v, +3 eller −4 og er "
                                         "højst " +
                                             std::to_string(MaxVariation) + "°.");
    task.variation = variation.value_or(0);

    const TableReading table = ReadTable(input.deviation);
    if (table.problem)
        problem(OwnTaskField::Deviation, *table.problem);
    task.table = table.curve;

    // Must come before the values are combined, because zeros standing in for unreadable fields
    // would raise false problems below.
    if (!check.problems.empty())
        return check;

    if (bearing) {
        task.bearing.direction = input.kind == OwnTaskKind::BearingToChart
                                     ? BearingDirection::CompassToChart
                                     : BearingDirection::ChartToCompass;
        // The bearing carries its own copy of heading, variation and table, since the bearing
        // functions receive task.bearing alone.
        task.bearing.heading = task.course;
        task.bearing.variation = task.variation;
        task.bearing.table = task.table;
        const std::string uncovered =
            CoverageProblem(task.table, DeviationColumn::Compass, task.course);
        if (!uncovered.empty())
            problem(OwnTaskField::Deviation, uncovered);
    } else {
        // Worked through once, to find the courses the wind and the table meet.
        int from = task.course;
        for (const ChainStep step : OwnChainSteps(task)) {
            // Tested on the course reached so far, not on the given one: towards the compass a
            // current may already have turned it into or out of the wind's line.
            if (step == ChainStep::Leeway && task.hasWind &&
                !DriftsToStarboard(from, task.windFrom)) {
                problem(OwnTaskField::WindFrom,
                        "Vinden blæser langs " + StepNames(task, step).first + " " +
                            Utf8::Course(from) +
                            " og giver ingen afdrift til nogen side; tjek vinden og kursen.");
            }
            if (step == ChainStep::Deviation) {
                // The column must be the one WorkStep reads, or the check would cover a different
                // lookup from the one the task uses.
                const std::string uncovered = CoverageProblem(
                    task.table,
                    TowardsCompass(task) ? DeviationColumn::Magnetic : DeviationColumn::Compass,
                    from);
                if (!uncovered.empty())
                    problem(OwnTaskField::Deviation, uncovered);
            }
            // Carries on after a wind problem as well; WorkStep then leaves the course as it was,
            // and the table still gets its check.
            from = WorkStep(task, step, from).course;
        }
    }
    // The task is set here and nowhere else, so its presence tells the caller that the input
    // passed.
    if (check.problems.empty())
        check.task = task;
    return check;
}

std::string OwnTaskGivenName(const OwnTask& task)
{
    const bool towardsCompass = TowardsCompass(task);
    if (task.IsBearing())
        return BearingName(GivenBearingOf(towardsCompass ? BearingDirection::ChartToCompass
                                                         : BearingDirection::CompassToChart));
    return ChainCourseName(GivenCourseOf(ChainDirectionOf(task)));
}

std::vector<std::string> OwnTaskNames(const OwnTask& task)
{
    std::vector<std::string> names;
    // Takes the direction stored in the bearing, while OwnTaskGivenName goes by the kind;
    // CheckOwnTask sets the two to agree.
    if (task.IsBearing()) {
        for (const BearingKind kind : BearingsToFind(task.bearing.direction))
            names.push_back(BearingName(kind));
        return names;
    }
    // The names follow the step order, so for a chain they line up with the courses of
    // SolveOwnTask and the marks of MarkOwnTask.
    for (const ChainStep step : OwnChainSteps(task))
        names.push_back(StepNames(task, step).second);
    return names;
}

// Describes one step for the marking, worked from whatever course is passed in, which may be the
// student's own earlier answer.
StepFacts OwnChainStepFacts(const OwnTask& task, ChainStep step, int from)
{
    const Worked worked = WorkStep(task, step, from);
    StepFacts facts;
    // Indexed by the value of the step, so the entries must stay in the order of the ChainStep
    // enumerators.
    constexpr std::array<CorrectionKind, 4> Kinds{CorrectionKind::Current, CorrectionKind::Leeway,
                                                  CorrectionKind::Variation,
                                                  CorrectionKind::Deviation};
    facts.kind = Kinds[static_cast<std::size_t>(step)];
    facts.towardsCompass = TowardsCompass(task);
    facts.fromName = StepNames(task, step).first;
    facts.from = NormalizeAngle(from);
    facts.right = worked.course;
    facts.tolerance = worked.rounded ? 1 : 0;
    if (step == ChainStep::Deviation) {
        const bool towardsCompass = TowardsCompass(task);
        // Enters the same course in the opposite column from WorkStep. If 100 towards the compass
        // gives +3 in the right column and +4 in the other, the right course is 97 and the slip
        // gives 96. With a tolerance of 1 that slip counts as right and is not named.
        const CurveReading wrong =
            ReadCurve(task.table,
                      towardsCompass ? DeviationColumn::Compass : DeviationColumn::Magnetic, from);
        facts.wrongColumn =
            NormalizeAngle(towardsCompass ? from - wrong.rounded : from + wrong.rounded);
        facts.columnCourse = facts.from;
        // The course worked from bears the name of the column it should be looked up in.
        facts.rightColumnName = facts.fromName;
        facts.wrongColumnName = towardsCompass ? "St.K.dv." : "St.K.mv.";
    }
    return facts;
}

std::vector<int> SolveOwnTask(const OwnTask& task)
{
    std::vector<int> courses;
    if (task.IsBearing()) {
        for (const BearingStepSolution& step : SolveBearing(task.bearing))
            courses.push_back(step.course);
        return courses;
    }
    // Each whole-degree result feeds the next step, so rounding happens step by step and not once
    // at the end.
    int from = task.course;
    for (const ChainStep step : OwnChainSteps(task)) {
        from = WorkStep(task, step, from).course;
        courses.push_back(from);
    }
    return courses;
}

std::vector<StepMark> MarkOwnTask(const OwnTask& task, const std::vector<int>& answers)
{
    if (task.IsBearing())
        return MarkBearing(task.bearing, answers);
    std::vector<StepMark> marks;
    int from = task.course;
    const std::vector<ChainStep> steps = OwnChainSteps(task);
    // Stops at the shorter of the two lists: a half-finished chain is marked as far as it goes,
    // and surplus answers are ignored.
    for (std::size_t i = 0; i < steps.size() && i < answers.size(); ++i) {
        // The flag is set when the step just before was wrong, and stays off for the first step.
        marks.push_back(MarkStep(OwnChainStepFacts(task, steps[i], from),
                                 StepNames(task, steps[i]).second, answers[i],
                                 i > 0 && !marks.back().right));
        // Continues from the student's value. If 103 was answered where 97 was right and the next
        // deviation is +2 towards the compass, the next right answer is 101, so the first slip is
        // not counted again.
        from = marks.back().answer;
    }
    return marks;
}

std::vector<std::string> OwnTaskGivenTexts(const OwnTask& task)
{
    if (task.IsBearing())
        return BearingGivenTexts(task.bearing);
    // Lists the given course first, then current and wind when the task has them, and the
    // variation even when it is 0. The deviation table is not among the lines.
    std::vector<std::string> lines{OwnTaskGivenName(task) + " " + Utf8::Course(task.course)};
    if (task.hasCurrent)
        lines.push_back("Strømmen sætter mod " + Utf8::Course(task.currentSet) + " med " +
                        Utf8::Decimal(task.currentRateTenths / 10.0, 1) +
                        " knob, fart gennem vandet " + Utf8::Decimal(task.speedTenths / 10.0, 1) +
                        " knob");
    if (task.hasWind)
        lines.push_back("Vinden kommer fra " + Utf8::Course(task.windFrom) + ", afdrift " +
                        std::to_string(task.leeway) + "\u00b0");
    lines.push_back("Misvisning " + Utf8::EastOrWest(task.variation));
    return lines;
}

std::vector<std::string> WorkedOwnTask(const OwnTask& task)
{
    if (task.IsBearing())
        return WorkedBearing(task.bearing);
    const bool towardsCompass = TowardsCompass(task);
    std::vector<std::string> lines{
        (towardsCompass ? "Fra søkort til kompas: " : "Fra kompas til søkort: ") +
        OwnTaskGivenName(task) + " " + Utf8::Course(task.course) + "."};
    int from = task.course;
    for (const ChainStep step : OwnChainSteps(task)) {
        // The same calculation as in solving and marking, so the worked text ends in the same
        // courses.
        const Worked worked = WorkStep(task, step, from);
        const auto [fromName, toName] = StepNames(task, step);
        // Built before the switch because three of the steps end in it; the current step shows
        // decimals instead.
        const std::string sum = toName + " = " + Sum(from, worked.course) + ".";
        switch (step) {
        case ChainStep::Current:
            if (!task.hasCurrent) {
                lines.push_back("Ingen strøm: " + toName + " = " + Utf8::Course(from) + ".");
                break;
            }
            // Shows the course with two decimals before the rounded one, which makes visible why
            // the marking allows a degree either way.
            lines.push_back("Strøm: vinklen mellem Beh.K.rv. og Sejl.K.rv. er " +
                            Utf8::Decimal(std::abs(worked.triangle.correction), 2) + "\u00b0, " +
                            toName + " = " +
                            Utf8::Decimal(towardsCompass ? worked.triangle.waterCourse
                                                         : worked.triangle.groundCourse,
                                          2) +
                            "\u00b0 ≈ " + Utf8::Course(worked.course) + ".");
            break;
        case ChainStep::Leeway:
            // A missing wind gets its own sentence rather than a sum with a correction of 0.
            if (!task.hasWind) {
                lines.push_back("Ingen afdrift: " + toName + " = " + Utf8::Course(from) + ".");
                break;
            }
            lines.push_back(std::string(towardsCompass ? "Afdrift, styr op i vinden: "
                                                       : "Afdrift, skibet følger afdriften: ") +
                            sum);
            break;
        case ChainStep::Variation:
            lines.push_back("Misvisning " + Utf8::EastOrWest(task.variation) +
                            (towardsCompass ? ", mod kompasset med modsat fortegn: "
                                            : ", mod søkortet med samme fortegn: ") +
                            sum);
            break;
        case ChainStep::Deviation:
            // The name of the course worked from doubles as the name of the column entered, so the
            // line shows where in the table the deviation was found.
            lines.push_back(
                "Deviation: " + ReadingText(fromName + " " + Utf8::Course(from), worked.reading) +
                (towardsCompass ? " Mod kompasset med modsat fortegn: "
                                : " Mod søkortet med samme fortegn: ") +
                sum);
            break;
        }
        // The next line starts from the rounded course, as the student would carry it on.
        from = worked.course;
    }
    return lines;
}

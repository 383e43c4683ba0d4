// The chain's steps, solved by the answer rules of the exercise types, and
// the generator of whole chains.
#include "exercise/Chain.h"

#include "exercise/CompassPoint.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <cmath>
#include <cstdlib>
#include <tuple>

namespace
{
bool TowardsCompass(const Chain& chain)
{
    return chain.direction == ChainDirection::ChartToCompass;
}

bool HasFraction(double value)
{
    return std::abs(value - std::round(value)) > 1e-9;
}

// The exercise type whose rule a step follows in the chain's direction.
constexpr ExerciseType TypeOf(ChainStep step, ChainDirection direction)
{
    const ExerciseType towardsChart = direction == ChainDirection::CompassToChart ? 1 : 0;
    return 2 * static_cast<ExerciseType>(step) + towardsChart;
}

// The arithmetic above must land on the type of the step's own family and
// direction, as the one family lookup has it.
constexpr bool StepsFollowTheirFamilies()
{
    constexpr ChainStep Steps[ChainStepCount] = {ChainStep::Current, ChainStep::Leeway,
                                                 ChainStep::Variation, ChainStep::Deviation};
    constexpr ExerciseFamily Families[ChainStepCount] = {
        ExerciseFamily::Current, ExerciseFamily::Leeway, ExerciseFamily::Variation,
        ExerciseFamily::Deviation};
    for (int i = 0; i < ChainStepCount; ++i) {
        const ExerciseType towardsCompass = TypeOf(Steps[i], ChainDirection::ChartToCompass);
        const ExerciseType towardsChart = TypeOf(Steps[i], ChainDirection::CompassToChart);
        if (FamilyOf(towardsCompass) != Families[i] || FamilyOf(towardsChart) != Families[i] ||
            !GoesTowardsCompass(towardsCompass) || GoesTowardsCompass(towardsChart))
            return false;
    }
    return true;
}
static_assert(StepsFollowTheirFamilies());

int WorkFrom(const Chain& chain, ChainStep step, int from)
{
    return SolveStep(chain, step, from).course;
}

// The wind must come in forward of the beam on the same side of both the
// sailed and the steered course.
bool WindFits(const Chain& chain, int sailedCourse, int steeredCourse)
{
    const int windFrom = CompassPointToBearing(chain.windPoint);
    const int downwind = chain.DownwindBearing();
    return WindForwardOfBeam(sailedCourse, windFrom) &&
           WindForwardOfBeam(steeredCourse, windFrom) &&
           SideSetTowards(sailedCourse, downwind) == SideSetTowards(steeredCourse, downwind);
}

bool WorksBack(const Chain& chain)
{
    Chain back = chain;
    back.direction =
        TowardsCompass(chain) ? ChainDirection::CompassToChart : ChainDirection::ChartToCompass;
    back.givenCourse = SolveChain(chain).back().course;
    const int turn = NormalizeAngle(SolveChain(back).back().course - chain.givenCourse);
    return turn <= 1 || turn >= 359;
}

void DrawVariation(Chain& chain)
{
    const int size = Random(20) + 1;
    chain.variation = Random(2) == 1 ? size : -size;
}

void DrawSpeeds(Chain& chain)
{
    // 4.0 to 12.0 knots through the water; the current 0.5 knots up to half that.
    chain.speedTenths = 40 + Random(81);
    chain.currentRateTenths = 5 + Random(chain.speedTenths / 2 - 4);
}

Chain GenerateFromChart()
{
    Chain chain;
    chain.direction = ChainDirection::ChartToCompass;
    chain.givenCourse = Random(360);
    DrawSpeeds(chain);
    // A current straight along the course would leave nothing to work out.
    do {
        chain.currentSet = Random(360);
    } while (WorkFrom(chain, ChainStep::Current, chain.givenCourse) == chain.givenCourse);
    const int sailed = WorkFrom(chain, ChainStep::Current, chain.givenCourse);
    chain.leeway = Random(10) + 1;
    do {
        chain.windPoint = RandomCompassPoint();
    } while (!WindFits(chain, sailed, WorkFrom(chain, ChainStep::Leeway, sailed)));
    DrawVariation(chain);
    chain.table = RandomDeviationTable();
    return chain;
}

Chain GenerateFromCompass()
{
    Chain chain;
    chain.direction = ChainDirection::CompassToChart;
    chain.table = RandomDeviationTable();
    chain.givenCourse = Random(360);
    DrawVariation(chain);
    const int steered = WorkFrom(chain, ChainStep::Variation,
                                 WorkFrom(chain, ChainStep::Deviation, chain.givenCourse));
    chain.leeway = Random(10) + 1;
    do {
        chain.windPoint = RandomCompassPoint();
    } while (!WindFits(chain, WorkFrom(chain, ChainStep::Leeway, steered), steered));
    const int sailed = WorkFrom(chain, ChainStep::Leeway, steered);
    DrawSpeeds(chain);
    do {
        chain.currentSet = Random(360);
    } while (WorkFrom(chain, ChainStep::Current, sailed) == sailed);
    return chain;
}
} // namespace

int Chain::DownwindBearing() const
{
    return NormalizeAngle(CompassPointToBearing(windPoint) + 180);
}

std::string ChainCourseName(ChainCourse course)
{
    static const char* const Names[] = {"Beh.K.rv.", "Sejl.K.rv.", "St.K.rv.", "St.K.mv.",
                                        "St.K.dv."};
    return Names[static_cast<int>(course)];
}

ChainCourse GivenCourseOf(ChainDirection direction)
{
    return direction == ChainDirection::ChartToCompass ? ChainCourse::BehKrv : ChainCourse::StKdv;
}

std::vector<ChainCourse> CoursesToFind(ChainDirection direction)
{
    if (direction == ChainDirection::ChartToCompass)
        return {ChainCourse::SejlKrv, ChainCourse::StKrv, ChainCourse::StKmv, ChainCourse::StKdv};
    return {ChainCourse::StKmv, ChainCourse::StKrv, ChainCourse::SejlKrv, ChainCourse::BehKrv};
}

std::vector<ChainStep> StepsOf(ChainDirection direction)
{
    if (direction == ChainDirection::ChartToCompass)
        return {ChainStep::Current, ChainStep::Leeway, ChainStep::Variation, ChainStep::Deviation};
    return {ChainStep::Deviation, ChainStep::Variation, ChainStep::Leeway, ChainStep::Current};
}

std::pair<ChainCourse, ChainCourse> StepCoursesOf(ChainStep step, ChainDirection direction)
{
    const auto chartSide = static_cast<ChainCourse>(static_cast<int>(step));
    const auto compassSide = static_cast<ChainCourse>(static_cast<int>(step) + 1);
    if (direction == ChainDirection::ChartToCompass)
        return {chartSide, compassSide};
    return {compassSide, chartSide};
}

bool WindForwardOfBeam(int course, int windFrom)
{
    const int relative = NormalizeAngle(windFrom - course);
    return (relative > 0 && relative < 90) || relative > 270;
}

ChainStepSolution SolveStep(const Chain& chain, ChainStep step, int from)
{
    ChainStepSolution solution;
    solution.step = step;
    solution.from = NormalizeAngle(from);
    std::tie(solution.fromCourse, solution.toCourse) = StepCoursesOf(step, chain.direction);
    const bool towardsCompass = TowardsCompass(chain);
    const ExerciseType type = TypeOf(step, chain.direction);

    switch (step) {
    case ChainStep::Current: {
        solution.triangle = towardsCompass ? CourseThroughWater(solution.from, chain.currentSet,
                                                                chain.CurrentRate(), chain.Speed())
                                           : CourseOverGround(solution.from, chain.currentSet,
                                                              chain.CurrentRate(), chain.Speed());
        const double exact =
            towardsCompass ? solution.triangle.waterCourse : solution.triangle.groundCourse;
        solution.course = RoundCourse(exact);
        solution.rounded = HasFraction(exact);
        break;
    }
    case ChainStep::Leeway:
        solution.drift = SideSetTowards(solution.from, chain.DownwindBearing());
        // With the wind dead ahead or dead astern, as a slip may leave it,
        // the ship makes no leeway.
        solution.course =
            solution.drift == SetSide::None
                ? solution.from
                : CorrectedCourse(type, solution.from, chain.DownwindBearing(), chain.leeway);
        break;
    case ChainStep::Variation:
        solution.course =
            CorrectedCourse(type, solution.from, chain.variation, std::abs(chain.variation));
        break;
    case ChainStep::Deviation:
        // From the chart the magnetic course is known, from the compass the
        // compass course: enter the table in that column.
        solution.reading = towardsCompass ? ReadFromMagneticCourse(chain.table, solution.from)
                                          : ReadFromCompassCourse(chain.table, solution.from);
        solution.course = CorrectedCourse(type, solution.from, solution.reading.rounded,
                                          std::abs(solution.reading.rounded));
        solution.rounded = HasFraction(solution.reading.exact);
        break;
    }
    return solution;
}

std::vector<ChainStepSolution> SolveChain(const Chain& chain)
{
    std::vector<ChainStepSolution> solutions;
    int course = chain.givenCourse;
    for (ChainStep step : StepsOf(chain.direction)) {
        solutions.push_back(SolveStep(chain, step, course));
        course = solutions.back().course;
    }
    return solutions;
}

Chain GenerateChain(ChainDirection direction)
{
    // Rounding at every step can, rarely, add up to two degrees or more
    // between the ends; a student who checks the answer by working back
    // must find the start again, so such a chain is drawn again.
    Chain chain;
    do {
        chain = direction == ChainDirection::ChartToCompass ? GenerateFromChart()
                                                            : GenerateFromCompass();
    } while (!WorksBack(chain));
    return chain;
}

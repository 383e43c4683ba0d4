// Naming the mistakes of a checked chain.
#include "exercise/ChainMistakes.h"

#include "support/Umath.h"

StepFacts ChainStepFacts(const Chain& chain, ChainStep step, int from)
{
    const ChainStepSolution solution = SolveStep(chain, step, from);
    StepFacts facts;
    constexpr CorrectionKind Kinds[ChainStepCount] = {
        CorrectionKind::Current, CorrectionKind::Leeway, CorrectionKind::Variation,
        CorrectionKind::Deviation};
    facts.kind = Kinds[static_cast<int>(step)];
    facts.towardsCompass = chain.direction == ChainDirection::ChartToCompass;
    facts.fromName = ChainCourseName(solution.fromCourse);
    facts.from = solution.from;
    facts.right = solution.course;
    facts.tolerance = solution.rounded ? 1 : 0;
    if (step == ChainStep::Deviation) {
        // From the chart St.K.mv. belongs in its own column, from the compass St.K.dv.
        const DeviationReading wrong = facts.towardsCompass
                                           ? ReadFromCompassCourse(chain.table, solution.from)
                                           : ReadFromMagneticCourse(chain.table, solution.from);
        facts.wrongColumn = NormalizeAngle(facts.towardsCompass ? solution.from - wrong.rounded
                                                                : solution.from + wrong.rounded);
        facts.columnCourse = solution.from;
        facts.rightColumnName = facts.fromName;
        facts.wrongColumnName = facts.towardsCompass ? "St.K.dv." : "St.K.mv.";
    }
    return facts;
}

std::vector<std::string> ChainMistakeLines(const Chain& chain, const ChainResult& result)
{
    std::vector<std::string> lines;
    const std::vector<ChainStep> steps = StepsOf(chain.direction);
    for (std::size_t i = 0; i < result.steps.size() && i < steps.size(); ++i) {
        const ChainStepResult& step = result.steps[i];
        const RecognizedMistake mistake =
            RecognizeMistake(ChainStepFacts(chain, steps[i], step.givenCourse), step.answer);
        if (mistake.kind != Mistake::None)
            lines.push_back(step.stepName + ": " + mistake.message);
    }
    return lines;
}

// Step-by-step marking of a chain.
#include "exercise/ChainMarking.h"

#include "support/Umath.h"

#include <algorithm>

int ChainResult::RightSteps() const
{
    return static_cast<int>(
        std::count_if(steps.cbegin(), steps.cend(), [](const auto& step) { return step.right; }));
}

bool ChainResult::AllRight() const
{
    return !steps.empty() && static_cast<std::size_t>(RightSteps()) == steps.size();
}

namespace
{
bool RightFrom(const ChainStepSolution& solution, int answer)
{
    return CourseDifference(answer, solution.course) <= (solution.rounded ? 1 : 0);
}
} // namespace

ChainResult MarkChain(const Chain& chain, const std::vector<int>& answers)
{
    ChainResult result;
    result.direction = chain.direction;
    const std::vector<ChainStep> steps = StepsOf(chain.direction);
    const std::vector<ChainStepSolution> rightChain = SolveChain(chain);
    int from = chain.givenCourse;
    for (std::size_t i = 0; i < steps.size() && i < answers.size(); ++i) {
        ChainStepResult step;
        step.answer = NormalizeAngle(answers[i]);
        // Worked on from the student's own value, or from the right one
        // after a slip: either way the step itself is right.
        ChainStepSolution solution = SolveStep(chain, steps[i], from);
        const bool rightFromOwn = RightFrom(solution, step.answer);
        if (!rightFromOwn && RightFrom(rightChain[i], step.answer))
            solution = rightChain[i];
        step.stepName = ChainCourseName(solution.toCourse);
        step.givenCourse = solution.from;
        step.rightCourse = solution.course;
        step.withinOneDegree = solution.rounded;
        step.right = RightFrom(solution, step.answer);
        step.followsSlip = rightFromOwn && i > 0 && !result.steps.back().right;
        result.steps.push_back(step);
        from = step.answer;
    }
    return result;
}

void ChainCounts::Count(const ChainResult& result)
{
    ++chains;
    steps += static_cast<int>(result.steps.size());
    stepsRight += result.RightSteps();
    if (result.AllRight())
        ++chainsRight;
}

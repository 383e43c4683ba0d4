// A chain drawn from the input's bytes, marked against answers from the
// input: whatever the chain and the answers, the marking has one result per
// course asked for, counts what it marks, and gives full marks to the
// chain's own solution.
#include "Require.h"
#include "exercise/ChainMarking.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <cstdint>
#include <random>
#include <vector>

namespace
{
// Draws taken from the input, so the fuzzer steers what the generator
// draws; once the input is used up, a generator seeded by it goes on, so
// the generator's redraws always end.
class TInputDraws : public RandomSource
{
public:
    TInputDraws(const std::uint8_t* data, std::size_t size)
        : FData(data), FSize(size), FRest(static_cast<std::uint32_t>(size) + 1)
    {
    }

    void Seed(std::uint32_t) override {}

    int Draw(int n) override
    {
        if (n <= 0)
            return 0;
        std::uint32_t value = 0;
        if (FNext + 4 <= FSize) {
            for (int i = 0; i < 4; ++i)
                value = (value << 8) | FData[FNext++];
        } else {
            value = static_cast<std::uint32_t>(FRest());
        }
        return static_cast<int>(value % static_cast<std::uint32_t>(n));
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FNext = 0;
    std::minstd_rand FRest;
};

void CheckMarking(const Chain& chain, const std::vector<int>& answers)
{
    const ChainResult result = MarkChain(chain, answers);
    const std::vector<ChainCourse> asked = CoursesToFind(chain.direction);
    Require(result.direction == chain.direction, "MarkChain: the chain's direction");
    Require(result.steps.size() == asked.size(), "MarkChain: one result per course asked for");
    int right = 0;
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        const ChainStepResult& step = result.steps[i];
        Require(step.stepName == ChainCourseName(asked[i]), "MarkChain: steps in asking order");
        Require(step.answer == answers[i], "MarkChain: the student's answer as given");
        Require(step.rightCourse >= 0 && step.rightCourse < 360, "MarkChain: a right course");
        right += step.right ? 1 : 0;
    }
    Require(result.RightSteps() == right, "RightSteps: the steps marked right");
    Require(result.AllRight() == (right == static_cast<int>(result.steps.size())),
            "AllRight: every step right");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first eight bytes are the four answers; the rest draws the chain.
    if (size < 9)
        return 0;
    std::vector<int> answers;
    for (std::size_t i = 0; i < 8; i += 2)
        answers.push_back(((data[i] << 8) | data[i + 1]) % 360);
    const ChainDirection direction =
        data[8] % 2 == 0 ? ChainDirection::ChartToCompass : ChainDirection::CompassToChart;
    TInputDraws draws(data + 9, size - 9);
    SetRandomSource(&draws);
    const Chain chain = GenerateChain(direction);
    SetRandomSource(nullptr);

    CheckMarking(chain, answers);

    std::vector<int> solution;
    for (const ChainStepSolution& step : SolveChain(chain))
        solution.push_back(step.course);
    Require(solution.size() == static_cast<std::size_t>(ChainStepCount), "SolveChain: four steps");
    CheckMarking(chain, solution);
    Require(MarkChain(chain, solution).AllRight(), "MarkChain: the solution is all right");

    for (int answer : answers) {
        const int difference = CourseDifference(answer, solution[0]);
        Require(difference >= 0 && difference <= 180, "CourseDifference: 0..180");
        Require(difference == CourseDifference(solution[0], answer), "CourseDifference: symmetric");
        Require((difference == 0) == (answer == solution[0]),
                "CourseDifference: 0 only for one course");
    }
    return 0;
}

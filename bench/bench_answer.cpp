// One answer cycle on the real main window: "&Ny", then an answer, with the
// sketch panel shown so that both sketch repaints happen, and the window's
// pending paints processed after each click as a user would wait for them.
#include "AnswerCycleWindow.h"
#include "BenchSetUp.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{
// Sound stays on, but the current folder holds no sounds: the sound step
// runs its switch check and folder listing on every verdict.
void AnswerCycle(benchmark::State& state)
{
    AnswerCycleWindow window;
    if (!window.IsReady()) {
        state.SkipWithError("No empty folder for the sound step.");
        return;
    }
    for (auto _ : state)
        window.Cycle();
    if (!window.ShowsAnAnswer())
        state.SkipWithError("The window did not go through the answer cycle.");
}
BENCHMARK(AnswerCycle)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}

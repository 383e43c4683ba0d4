// A new chain from start to picture: generate it, solve it, write the
// worked chain, lay out its sketch and paint the sketch on an image the
// size of the window's drawing area. The median must stay under 2 ms.
#include "BenchSetUp.h"
#include "exercise/Chain.h"
#include "exercise/ChainTexts.h"
#include "sketch/ChainSketch.h"
#include "support/Random.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
void NewChain(benchmark::State& state)
{
    const auto direction = static_cast<ChainDirection>(state.range(0));
    SeedRandom(2024);
    QImage image(ChainSketchWidth, ChainSketchHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const Chain chain = GenerateChain(direction);
        const std::vector<ChainStepSolution> steps = SolveChain(chain);
        benchmark::DoNotOptimize(WorkedChain(chain));
        const ChainSketchLayout layout = LayOutChainSketch(chain, steps);
        PaintOnImage(image, Qt::white,
                     [&layout](TCanvas& canvas) { DrawChainSketch(canvas, layout); });
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(NewChain)
    ->ArgName("direction")
    ->Arg(static_cast<int>(ChainDirection::ChartToCompass))
    ->Arg(static_cast<int>(ChainDirection::CompassToChart))
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}

// The sketch paint alone: one answered sketch of each family drawn on a
// 200 x 200 image through the painter canvas, as the paint box draws it.
#include "BenchSetUp.h"
#include "exercise/ExerciseGenerator.h"
#include "sketch/ExerciseSketch.h"
#include "support/Random.h"

#include <QGuiApplication>
#include <QPalette>
#include <benchmark/benchmark.h>

namespace
{
void SketchPaint(benchmark::State& state)
{
    ExerciseState exercise;
    exercise.FExerciseType = static_cast<ExerciseType>(state.range(0));
    SeedRandom(2024);
    GenerateExercise(exercise);

    const QColor face = QPalette().color(QPalette::Button);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PaintOnImage(image, face, [&exercise](TCanvas& canvas) {
            DrawSketch(canvas, exercise);
            DrawAnswer(canvas, exercise);
        });
    }
    benchmark::DoNotOptimize(image.constBits());
}
// One type per family: current, leeway, variation, deviation.
BENCHMARK(SketchPaint)
    ->ArgName("type")
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}

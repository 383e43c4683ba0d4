// Cost of the part of the sound step that runs on every verdict: listing a
// large sound folder and drawing one file from it.
#include "support/UStringL.h"
#include "support/ui/Ufiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
constexpr int EntryCount = 10000;
constexpr int MatchingCount = 200;

// 200 right-answer sounds among 10,000 entries, made once for all runs.
const QTemporaryDir& SoundFolder()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        for (int i = 0; i < EntryCount; ++i) {
            const QString name = i < MatchingCount ? QStringLiteral("j%1.wav").arg(i)
                                                   : QStringLiteral("x%1.wav").arg(i);
            QFile file(made.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                break;
        }
        return made;
    }();
    return folder;
}

void ListAndDrawRightSound(benchmark::State& state)
{
    const QString folder = QDir::toNativeSeparators(SoundFolder().path());
    for (auto _ : state) {
        QString variable = folder;
        QStringList names;
        ListFiles(variable, QStringLiteral("j*.wav"), names);
        if (names.size() != MatchingCount) {
            state.SkipWithError("The sound folder was not made in full.");
            break;
        }
        QString drawn = RandomListItem(names);
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(ListAndDrawRightSound)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

// The cost of remembering: the answer cycle with "Husk min fremgang" on (a
// row written per answer), one row on its own, and opening the "Fremgang"
// window over a history of 100,000 answers.
#include "AnswerCycleWindow.h"
#include "BenchSetUp.h"
#include "desktop/CoreTypes.h"
#include "forms/ProgressControl.h"
#include "forms/TProgressDlg.h"
#include "progress/ProgressKeeper.h"
#include "progress/ProgressStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
AnswerRecord Row(int n, const QDateTime& now)
{
    AnswerRecord record;
    // Spread over the last 60 days, newest last.
    record.time = ToCore(now.addSecs(-qint64(100'000 - n) * 52));
    record.kind = n % 9;
    record.givenCourse = n % 360;
    record.factorText = "NØ";
    record.correction = 7;
    record.rightCourse = (n + 7) % 360;
    record.answer = record.rightCourse;
    record.right = n % 3 != 0;
    return record;
}

// As the program runs it: sound on without sound files, sketch shown, and
// every answer written to the history.
void AnswerCycleRemembering(benchmark::State& state)
{
    AnswerCycleWindow window(true);
    if (!window.IsReady()) {
        state.SkipWithError("No empty folder.");
        return;
    }
    for (auto _ : state)
        window.Cycle();

    const auto totals = window.Form().Progress()->Keeper().AllTimeTotals();
    int written = 0;
    for (const Tally& tally : totals.value_or(std::array<Tally, KindCount>{}))
        written += tally.answered;
    if (written != static_cast<int>(state.iterations()))
        state.SkipWithError("Not every answer reached the history.");
}
BENCHMARK(AnswerCycleRemembering)->Unit(benchmark::kMicrosecond);

// A row is in the file itself when Record returns (the rollback journal's
// commit waits for the disk), so no deleted journal file can take it along.
void RecordOneRow(benchmark::State& state)
{
    QTemporaryDir folder;
    ProgressStore store(folder.path());
    if (!store.Open()) {
        state.SkipWithError("The store did not open.");
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    int n = 0;
    for (auto _ : state) {
        if (!store.Record(Row(n++, now)))
            state.SkipWithError("A row was not written.");
    }
}
BENCHMARK(RecordOneRow)->Unit(benchmark::kMicrosecond);

// From the command to a painted window, with the history already open as it
// is after the first answer of a run.
void ProgressWindowOpens(benchmark::State& state)
{
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    const QString settings = home.filePath(QStringLiteral("config/indstillinger.ini"));
    {
        ProgressStore store(data);
        if (!store.Open()) {
            state.SkipWithError("The store did not open.");
            return;
        }
        const QDateTime now = QDateTime::currentDateTime();
        for (int n = 0; n < state.range(0); ++n)
            store.Record(Row(n, now));
    }
    ProgressKeeper keeper(data, settings);
    keeper.SetRemembering(true, KeptSettings());
    keeper.AllTimeTotals();
    for (auto _ : state) {
        TProgressDlg window(keeper, [] { return std::pair{120, 80}; });
        window.show();
        QCoreApplication::processEvents();
    }
    const auto totals = keeper.AllTimeTotals();
    if (!totals || (*totals)[0].answered == 0)
        state.SkipWithError("The history was not read.");
}
BENCHMARK(ProgressWindowOpens)->Arg(100'000)->Iterations(40)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}

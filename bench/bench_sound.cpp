// Cost of the part of the sound step that runs on every verdict: listing a
// large sound folder and drawing one file from it; and the delay from a
// verdict's Play to its sound at the sound server, which needs a server
// (scripts/lib/pulse-server.sh starts a private one).
#include "BenchSetUp.h"
#include "desktop/CoreTypes.h"
#include "sound/MediaPlayer.h"
#include "support/UStringL.h"
#include "support/ui/Ufiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdlib>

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
        QString drawn = ToQt(RandomListItem(ToCore(names)));
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(ListAndDrawRightSound)->Unit(benchmark::kMillisecond);

constexpr int Rate = 48000;
// Louder than any noise the server's resampling leaves.
constexpr int Threshold = 1000;
constexpr int WaitMs = 5000;

// A tenth of a second of a loud square wave, as a 16-bit mono wave file.
bool WriteTone(const QString& path)
{
    constexpr int Frames = Rate / 10;
    QByteArray wave(44 + 2 * Frames, '\0');
    char* bytes = wave.data();
    memcpy(bytes, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(wave.size() - 8), bytes + 4);
    memcpy(bytes + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, bytes + 16);
    qToLittleEndian<quint16>(1, bytes + 20);
    qToLittleEndian<quint16>(1, bytes + 22);
    qToLittleEndian<quint32>(Rate, bytes + 24);
    qToLittleEndian<quint32>(Rate * 2, bytes + 28);
    qToLittleEndian<quint16>(2, bytes + 32);
    qToLittleEndian<quint16>(16, bytes + 34);
    memcpy(bytes + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(2 * Frames), bytes + 40);
    for (int i = 0; i < Frames; ++i)
        qToLittleEndian<qint16>(qint16(i / 24 % 2 != 0 ? 12000 : -12000), bytes + 44 + 2 * i);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
}

bool HasSound(const QByteArray& samples)
{
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(qFromLittleEndian<qint16>(samples.constData() + i)) >= Threshold)
            return true;
    }
    return false;
}

// Reads the monitor until it has had sound, or for silenceMs of silence
// when untilSound is false; false when WaitMs passes first.
bool ReadMonitor(QProcess& monitor, bool untilSound, int silenceMs = 0)
{
    QElapsedTimer waiting;
    waiting.start();
    QElapsedTimer silent;
    silent.start();
    while (waiting.elapsed() < WaitMs) {
        monitor.waitForReadyRead(1);
        const bool sound = HasSound(monitor.readAllStandardOutput());
        if (untilSound && sound)
            return true;
        if (sound)
            silent.restart();
        else if (!untilSound && silent.elapsed() >= silenceMs)
            return true;
    }
    return false;
}

// From Play to the sound's first samples at the default sink's monitor,
// which adds its own few milliseconds. The first play, which also loads the
// sound libraries, is left out.
void VerdictToSound(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("j1.wav"));
    QProcess monitor;
    monitor.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                   QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--latency-msec=5")});
    if (!WriteTone(path) || !monitor.waitForStarted(WaitMs) || !monitor.waitForReadyRead(WaitMs)) {
        state.SkipWithError("No sound server to play to (scripts/lib/pulse-server.sh).");
        return;
    }
    TMediaPlayer player;
    player.SetFileName(path);
    player.Open();
    player.Play();
    bool heard = ReadMonitor(monitor, true);
    for (auto _ : state) {
        // The sound before has ended and its stream has gone.
        while (player.IsPlaying())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ReadMonitor(monitor, false, 200);

        QElapsedTimer clock;
        clock.start();
        player.Play();
        heard = heard && ReadMonitor(monitor, true);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!heard) {
            state.SkipWithError("A play was not heard.");
            break;
        }
    }
    player.Close();
    monitor.terminate();
    monitor.waitForFinished(WaitMs);
}
BENCHMARK(VerdictToSound)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}

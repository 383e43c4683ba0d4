// Records the sink's monitor with the sound server's own tools and finds
// the sounds in the samples by their loudness.
#include "helpers/SinkRecorder.h"

#include "helpers/ChildProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>
#include <cstdlib>

namespace
{
// Louder than any noise the server's resampling leaves, far below the
// test sounds' peaks.
constexpr int SoundThreshold = 1000;
// The limit for a single wait on one of the tools; a method that waits several times can take
// longer.
constexpr int WaitMs = 5000;

// The first and last loud sample of one sound, both included, counted in samples and not in bytes.
struct Stretch {
    qsizetype first;
    qsizetype last;
};

// The stretches of sound in samples, parted by at least gapMs of silence.
QList<Stretch> Stretches(const QByteArray& samples, int gapMs)
{
    // A sample is two bytes; a lone byte at the end, half of a sample still to come, is left out.
    const qsizetype count = samples.size() / 2;
    const qsizetype gap = qsizetype(gapMs) * SinkRecorder::Rate / 1000;
    QList<Stretch> stretches;
    for (qsizetype i = 0; i < count; ++i) {
        const int sample = qFromLittleEndian<qint16>(samples.constData() + 2 * i);
        // A quiet sample does not end a stretch by itself, because a tone passes through zero all
        // the time. Only the distance between loud samples parts two sounds.
        if (std::abs(sample) < SoundThreshold)
            continue;
        // With a gap of 10 samples, loud samples at 5, 9 and 30 give {5, 9} and {30, 30}: 9 - 5
        // stays within the gap, 30 - 9 = 21 exceeds it.
        if (stretches.isEmpty() || i - stretches.last().last > gap)
            stretches.append({i, i});
        else
            stretches.last().last = i;
    }
    return stretches;
}

// Every failure of pactl gives the empty text, which the callers take to mean that there is no
// server to record from.
QString DefaultSink()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")});
    if (!pactl.waitForFinished(WaitMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(pactl.readAllStandardOutput()).trimmed();
}
} // namespace

QString SinkRecorder::Unavailable()
{
    for (const QString& tool : {QStringLiteral("pactl"), QStringLiteral("parec")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed (Debian package pulseaudio-utils).")
                .arg(tool);
    }
    if (DefaultSink().isEmpty())
        return QStringLiteral("No PulseAudio server is reachable; scripts/test.sh starts a "
                              "private one with scripts/pulse-server.sh.");
    return QString();
}

// Counts the server's streams that carry this process's id, so sounds of other programs do not
// matter. -1 means that pactl failed, as opposed to 0 for no stream.
int SinkRecorder::PlayingStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(WaitMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return -1;
    // The closing quote belongs to the search text: without it, process 12 would also match 123.
    const QByteArray ownProcess = "application.process.id = \"" +
                                  QByteArray::number(QCoreApplication::applicationPid()) + '"';
    return int(pactl.readAllStandardOutput().count(ownProcess));
}

SinkRecorder::SinkRecorder()
{
    EndWithParent(m_recorder);
}

bool SinkRecorder::Start()
{
    const QString sink = DefaultSink();
    if (sink.isEmpty())
        return false;
    m_samples.clear();
    // Started before parec, as Stop works out from this clock how much sound should have arrived.
    m_recording.start();
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--latency-msec=20")});
    // Waits for the first bytes too, so that recording is under way before the caller plays
    // anything.
    return m_recorder.waitForStarted(WaitMs) && m_recorder.waitForReadyRead(WaitMs);
}

// Counts the sounds since Start, not since the last call, because m_samples keeps growing. After a
// first sound has been waited for, waiting for a second takes a count of 2.
bool SinkRecorder::WaitForSounds(int count, int gapMs, int timeoutMs)
{
    const qsizetype gap = qsizetype(gapMs) * Rate / 1000;
    return QTest::qWaitFor(
        [this, count, gapMs, gap] {
            m_samples += m_recorder.readAllStandardOutput();
            QList<Stretch> stretches = Stretches(m_samples, gapMs);
            // The last stretch counts only once more than the gap of silence has followed it;
            // until then it may still be going on.
            if (!stretches.isEmpty() && m_samples.size() / 2 - stretches.last().last <= gap)
                stretches.removeLast();
            return stretches.size() >= count;
        },
        timeoutMs);
}

bool SinkRecorder::WaitForSoundToBegin(int timeoutMs)
{
    return QTest::qWaitFor(
        [this] {
            m_samples += m_recorder.readAllStandardOutput();
            // Any gap would do here, since only the presence of a loud sample is asked for.
            return !Stretches(m_samples, 0).isEmpty();
        },
        timeoutMs);
}

// Reads on until the samples cover the time since Start less 100 ms, then ends parec and returns
// everything recorded. Stopped 2100 ms after Start, it wants 2000 ms of sound, which is 2 * Rate
// samples of two bytes each.
QByteArray SinkRecorder::Stop()
{
    // An idle null sink hands its monitor up to two seconds at a time, so
    // the last sound may still be on its way.
    const qint64 wanted = (m_recording.elapsed() - 100) * Rate / 1000 * 2;
    QElapsedTimer waiting;
    waiting.start();
    m_samples += m_recorder.readAllStandardOutput();
    // The time limit ends the loop when the server delivers less than was worked out.
    while (m_samples.size() < wanted && waiting.elapsed() < WaitMs) {
        m_recorder.waitForReadyRead(100);
        m_samples += m_recorder.readAllStandardOutput();
    }
    m_recorder.terminate();
    m_recorder.waitForFinished(WaitMs);
    // Picks up what parec still wrote between the last read and its end.
    return m_samples + m_recorder.readAllStandardOutput();
}

SinkRecorder::~SinkRecorder()
{
    // Ends a recording that was started but never stopped, as when a test returns early.
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.terminate();
        m_recorder.waitForFinished(WaitMs);
    }
}

// Gives the length of each sound in milliseconds, from its first to its last loud sample, so a
// fade below the threshold is not counted.
QList<int> SinkRecorder::Sounds(const QByteArray& samples, int gapMs)
{
    QList<int> sounds;
    // Both ends belong to the sound, hence the + 1: samples 100 to 899 are 800 samples, which at a
    // rate of 8000 would be 100 ms.
    for (const Stretch& stretch : Stretches(samples, gapMs))
        sounds.append(int((stretch.last - stretch.first + 1) * 1000 / Rate));
    return sounds;
}

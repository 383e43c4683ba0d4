// Records the sink's monitor with the sound server's own tools and finds
// the sounds in the samples by their loudness.
#include "helpers/SinkRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtEndian>
#include <cstdlib>

namespace
{
// Louder than any noise the server's resampling leaves, far below the
// test sounds' peaks.
constexpr int SoundThreshold = 1000;
constexpr int WaitMs = 5000;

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
                              "private one with scripts/lib/pulse-server.sh.");
    return QString();
}

int SinkRecorder::PlayingStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(WaitMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return -1;
    const QByteArray ownProcess = "application.process.id = \"" +
                                  QByteArray::number(QCoreApplication::applicationPid()) + '"';
    return int(pactl.readAllStandardOutput().count(ownProcess));
}

bool SinkRecorder::Start()
{
    const QString sink = DefaultSink();
    if (sink.isEmpty())
        return false;
    m_recording.start();
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--latency-msec=20")});
    return m_recorder.waitForStarted(WaitMs) && m_recorder.waitForReadyRead(WaitMs);
}

QByteArray SinkRecorder::Stop()
{
    // An idle null sink hands its monitor up to two seconds at a time, so
    // the last sound may still be on its way.
    const qint64 wanted = (m_recording.elapsed() - 100) * Rate / 1000 * 2;
    QByteArray samples;
    QElapsedTimer waiting;
    waiting.start();
    while (samples.size() < wanted && waiting.elapsed() < WaitMs) {
        m_recorder.waitForReadyRead(100);
        samples += m_recorder.readAllStandardOutput();
    }
    m_recorder.terminate();
    m_recorder.waitForFinished(WaitMs);
    return samples + m_recorder.readAllStandardOutput();
}

SinkRecorder::~SinkRecorder()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.terminate();
        m_recorder.waitForFinished(WaitMs);
    }
}

QList<int> SinkRecorder::Sounds(const QByteArray& samples, int gapMs)
{
    const qsizetype count = samples.size() / 2;
    const qsizetype gap = qsizetype(gapMs) * Rate / 1000;
    QList<int> sounds;
    qsizetype start = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const int sample = qFromLittleEndian<qint16>(samples.constData() + 2 * i);
        if (std::abs(sample) < SoundThreshold)
            continue;
        if (start >= 0 && i - last > gap) {
            sounds.append(int((last - start + 1) * 1000 / Rate));
            start = -1;
        }
        if (start < 0)
            start = i;
        last = i;
    }
    if (start >= 0)
        sounds.append(int((last - start + 1) * 1000 / Rate));
    return sounds;
}

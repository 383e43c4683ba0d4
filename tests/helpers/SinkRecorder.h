// Records what reaches the sound server's default sink, through the sink's
// monitor, and finds the sounds in that recording: proof that a sound was
// really played, not only handed to the multimedia layer.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>

class SinkRecorder
{
public:
    // The recording's format: 16-bit mono samples at this rate.
    static constexpr int Rate = 8000;

    // Empty when a sound server is reachable and can be recorded; otherwise
    // the reason, for a skip message.
    static QString Unavailable();

    // How many playback streams this process holds on the server, -1 when it
    // cannot tell. Other tests running at the same time may hold their own.
    static int PlayingStreams();

    // Starts recording and returns once the monitor delivers samples.
    bool Start();
    // Waits, taking events meanwhile, until the recording holds count
    // sounds that have each been followed by gapMs of silence; false when
    // timeoutMs passes first.
    bool WaitForSounds(int count, int gapMs, int timeoutMs);
    // Waits, taking events meanwhile, until a sound has begun to come in;
    // false when timeoutMs passes first.
    bool WaitForSoundToBegin(int timeoutMs);
    // Stops recording, once everything played until now has come in, and
    // returns the samples.
    QByteArray Stop();

    // The length in milliseconds of each stretch of sound in samples, where
    // stretches are parted by at least gapMs of silence.
    static QList<int> Sounds(const QByteArray& samples, int gapMs);

    SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;
    ~SinkRecorder();

private:
    QProcess m_recorder;
    QByteArray m_samples;
    QElapsedTimer m_recording;
};

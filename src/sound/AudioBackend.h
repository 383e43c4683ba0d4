// The sound layer's working part: decodes a wave file with libsndfile to
// 16-bit PCM in memory and plays it through a QAudioSink on the default
// output device without holding the caller up. Each play gets a stream of its
// own, released as soon as the sound has been heard.
#pragma once

#include "sound/SoundBackend.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

// A QObject for the sink's queued state signal and the drain timer.
class TAudioBackend final : public QObject, public TSoundBackend
{
    Q_OBJECT

public:
    TAudioBackend();
    ~TAudioBackend() override;

    bool Open(const QString& fileName, int& code, QString& message) override;
    void Play(int& code, QString& message) override;
    void Close() override;
    bool IsPlaying() const override;

private:
    bool Decode(const QString& fileName, int& code, QString& message);
    // Ends the stream once the sound has left the server, after Idle.
    void ReleaseAfterDrain(quint64 play);
    void ReleaseSink();

    QAudioFormat m_format;
    QBuffer m_buffer;
    // The stream of the sound that plays now, if any. A new one for every
    // play: a reused sink asks the server for less at every start until it
    // writes nothing at all, and a fresh one also finds a server that has
    // come back.
    std::unique_ptr<QAudioSink> m_sink;
    // Numbers the plays, so that a late signal from an earlier stream is
    // told apart from the present one.
    quint64 m_play = 0;
};

// The sound layer's working part: decodes a wave file with libsndfile to
// 16-bit PCM in memory and plays it through a QAudioSink on the default
// output device without holding the caller up.
#pragma once

#include "sound/SoundBackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <memory>

class QAudioSink;

class TAudioBackend final : public TSoundBackend
{
public:
    TAudioBackend();
    ~TAudioBackend() override;

    bool Open(const QString& fileName, int& code, QString& message) override;
    void Play(int& code, QString& message) override;
    void Close() override;

private:
    QAudioFormat m_format;
    QBuffer m_buffer;
    // The device the sink was made for; the sink is made at the first Play.
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
};

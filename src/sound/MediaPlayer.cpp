// Decoding goes through libsndfile, playback through a QAudioSink that is
// fed from an in-memory buffer.
#include "sound/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <fcntl.h>
#include <sndfile.h>

namespace
{
const QString UnknownErrorText = QStringLiteral("Unknown error code");

QString LibraryErrorText(int code)
{
    const char* text = code != SF_ERR_NO_ERROR ? sf_error_number(code) : nullptr;
    return text != nullptr && *text != '\0' ? QString::fromUtf8(text) : UnknownErrorText;
}

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// Non-blocking, so that a named pipe among the sounds cannot hold the
// program up; libsndfile then refuses it like any other unreadable file.
// On failure, code is libsndfile's error code (0 where it gives none).
SoundFile OpenSoundFile(const QString& fileName, SF_INFO& info, int& code)
{
    const int descriptor =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        code = SF_ERR_SYSTEM;
        return nullptr;
    }
    SoundFile file(sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE));
    code = file ? SF_ERR_NO_ERROR : sf_error(nullptr);
    return file;
}

// Decodes in steps rather than trusting the header's frame count with one
// large allocation.
QByteArray ReadPcm(SNDFILE* file, int channels)
{
    constexpr sf_count_t StepFrames = 4096;
    const qsizetype frameBytes = channels * static_cast<qsizetype>(sizeof(short));
    QByteArray pcm;
    sf_count_t framesRead = StepFrames;
    while (framesRead == StepFrames) {
        const qsizetype offset = pcm.size();
        pcm.resize(offset + StepFrames * frameBytes);
        framesRead =
            sf_readf_short(file, reinterpret_cast<short*>(pcm.data() + offset), StepFrames);
        pcm.resize(offset + framesRead * frameBytes);
    }
    return pcm;
}
} // namespace

EMediaPlayerError::EMediaPlayerError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

struct TMediaPlayer::Playback {
    QAudioFormat format;
    QBuffer buffer;
    // The device the sink was made for; the sink is made at the first Play.
    QAudioDevice device;
    std::unique_ptr<QAudioSink> sink;
};

TMediaPlayer::TMediaPlayer(QObject* parent)
    : QObject(parent), m_playback(std::make_unique<Playback>())
{
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::Open()
{
    Close();
    RecordError(0, QString());

    SF_INFO info{};
    int code = SF_ERR_NO_ERROR;
    const SoundFile file = OpenSoundFile(m_fileName, info, code);
    if (!file)
        Fail(code, LibraryErrorText(code));
    if (info.frames > static_cast<sf_count_t>(MaximumSeconds) * info.samplerate)
        Fail(ErrorTooLong, QStringLiteral("Lydfilen varer over %1 sekunder.").arg(MaximumSeconds));
    const QByteArray pcm = ReadPcm(file.get(), info.channels);
    code = sf_error(file.get());
    if (code != SF_ERR_NO_ERROR)
        Fail(code, LibraryErrorText(code));

    m_playback->format.setSampleRate(info.samplerate);
    m_playback->format.setChannelCount(info.channels);
    m_playback->format.setSampleFormat(QAudioFormat::Int16);
    m_playback->buffer.setData(pcm);
    m_playback->buffer.open(QIODevice::ReadOnly);
}

void TMediaPlayer::Play()
{
    Playback& playback = *m_playback;
    RecordError(0, QString());
    if (!playback.buffer.isOpen()) {
        RecordError(ErrorNotOpen, QStringLiteral("Der er ingen lydfil åben."));
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        RecordError(ErrorNoDevice, QStringLiteral("Der er ingen lydenhed."));
        return;
    }
    if (!device.isFormatSupported(playback.format)) {
        RecordError(ErrorFormatRefused,
                    QStringLiteral("Lydenheden kan ikke afspille lydfilens format."));
        return;
    }
    if (!playback.sink || playback.device != device || playback.sink->format() != playback.format) {
        playback.sink.reset();
        playback.sink = std::make_unique<QAudioSink>(device, playback.format);
        playback.device = device;
    }
    playback.sink->stop();
    playback.buffer.seek(0);
    playback.sink->start(&playback.buffer);
    if (playback.sink->error() != QAudio::NoError)
        RecordError(ErrorSinkRefused, QStringLiteral("Lydenheden nægtede at afspille."));
}

void TMediaPlayer::Close()
{
    if (m_playback->sink)
        m_playback->sink->stop();
    m_playback->buffer.close();
    m_playback->buffer.setData(QByteArray());
}

void TMediaPlayer::RecordError(int code, const QString& message)
{
    m_error = code;
    m_errorMessage = message;
}

void TMediaPlayer::Fail(int code, const QString& message)
{
    RecordError(code, message);
    throw EMediaPlayerError(code, message);
}

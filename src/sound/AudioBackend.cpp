#include "sound/AudioBackend.h"

#include "sound/MediaPlayer.h"

#include <QAudioSink>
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

TAudioBackend::TAudioBackend() = default;

TAudioBackend::~TAudioBackend()
{
    Close();
}

bool TAudioBackend::Open(const QString& fileName, int& code, QString& message)
{
    Close();
    SF_INFO info{};
    code = SF_ERR_NO_ERROR;
    const SoundFile file = OpenSoundFile(fileName, info, code);
    if (!file) {
        message = LibraryErrorText(code);
        return false;
    }
    if (info.frames > static_cast<sf_count_t>(TMediaPlayer::MaximumSeconds) * info.samplerate) {
        code = TMediaPlayer::ErrorTooLong;
        message =
            QStringLiteral("Lydfilen varer over %1 sekunder.").arg(TMediaPlayer::MaximumSeconds);
        return false;
    }
    const QByteArray pcm = ReadPcm(file.get(), info.channels);
    code = sf_error(file.get());
    if (code != SF_ERR_NO_ERROR) {
        message = LibraryErrorText(code);
        return false;
    }

    m_format.setSampleRate(info.samplerate);
    m_format.setChannelCount(info.channels);
    m_format.setSampleFormat(QAudioFormat::Int16);
    m_buffer.setData(pcm);
    m_buffer.open(QIODevice::ReadOnly);
    return true;
}

void TAudioBackend::Play(int& code, QString& message)
{
    code = 0;
    message.clear();
    if (!m_buffer.isOpen()) {
        code = TMediaPlayer::ErrorNotOpen;
        message = QStringLiteral("Der er ingen lydfil åben.");
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        code = TMediaPlayer::ErrorNoDevice;
        message = TMediaPlayer::NoDeviceText();
        return;
    }
    if (!device.isFormatSupported(m_format)) {
        code = TMediaPlayer::ErrorFormatRefused;
        message = QStringLiteral("Lydenheden kan ikke afspille lydfilens format.");
        return;
    }
    if (!m_sink || m_device != device || m_sink->format() != m_format) {
        m_sink.reset();
        m_sink = std::make_unique<QAudioSink>(device, m_format);
        m_device = device;
    }
    m_sink->stop();
    m_buffer.seek(0);
    m_sink->start(&m_buffer);
    if (m_sink->error() != QAudio::NoError) {
        code = TMediaPlayer::ErrorSinkRefused;
        message = QStringLiteral("Lydenheden nægtede at afspille.");
    }
}

void TAudioBackend::Close()
{
    if (m_sink)
        m_sink->stop();
    m_buffer.close();
    m_buffer.setData(QByteArray());
}

// The sound plugin's backend: libsndfile decoding and one QAudioSink per play.
#include "sound/AudioBackend.h"

#include "sound/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <fcntl.h>
#include <new>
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
// large allocation, and stops at the size cap whatever the header said.
// False when the sound decodes to more than the cap allows.
bool ReadPcm(SNDFILE* file, int channels, QByteArray& pcm)
{
    constexpr sf_count_t StepFrames = 4096;
    const qsizetype frameBytes = channels * static_cast<qsizetype>(sizeof(short));
    const sf_count_t maximumFrames = TMediaPlayer::MaximumSamples / channels;
    sf_count_t framesRead = StepFrames;
    sf_count_t total = 0;
    while (framesRead == StepFrames) {
        if (total > maximumFrames)
            return false;
        const qsizetype offset = pcm.size();
        pcm.resize(offset + StepFrames * frameBytes);
        framesRead =
            sf_readf_short(file, reinterpret_cast<short*>(pcm.data() + offset), StepFrames);
        pcm.resize(offset + framesRead * frameBytes);
        total += framesRead;
    }
    return total <= maximumFrames;
}

// A sink runs the event loop in its destructor, so it is never deleted from
// inside a caller (a verdict handler, a window's destructor): it stops at
// once and goes when the event loop next gets to it, or at the latest when
// the application ends.
void DisposeOf(std::unique_ptr<QAudioSink> sink)
{
    [[maybe_unused]] static const bool flushAtExit = [] {
        qAddPostRoutine(
            [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
        return true;
    }();
    sink->stop();
    sink.release()->deleteLater();
}

const QString NoMemoryText = QStringLiteral("Der er ikke hukommelse nok til lydfilen.");
} // namespace

TAudioBackend::TAudioBackend() = default;

TAudioBackend::~TAudioBackend()
{
    Close();
}

bool TAudioBackend::Open(const QString& fileName, int& code, QString& message)
{
    Close();
    // A sound too large for memory after all is refused like any other.
    try {
        return Decode(fileName, code, message);
    } catch (const std::bad_alloc&) {
        m_buffer.setData(QByteArray());
        code = TMediaPlayer::ErrorNoMemory;
        message = NoMemoryText;
        return false;
    }
}

bool TAudioBackend::Decode(const QString& fileName, int& code, QString& message)
{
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
    QByteArray pcm;
    if (info.frames > TMediaPlayer::MaximumSamples / info.channels ||
        !ReadPcm(file.get(), info.channels, pcm)) {
        code = TMediaPlayer::ErrorTooLarge;
        message = QStringLiteral("Lydfilen fylder for meget til at blive afspillet.");
        return false;
    }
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
    ReleaseSink();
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
    try {
        m_sink = std::make_unique<QAudioSink>(device, m_format);
    } catch (const std::bad_alloc&) {
        code = TMediaPlayer::ErrorNoMemory;
        message = NoMemoryText;
        return;
    }
    const quint64 play = ++m_play;
    // Queued, so that the stream is never ended from inside its own signal.
    connect(
        m_sink.get(), &QAudioSink::stateChanged, this,
        [this, play](QAudio::State state) {
            if (play != m_play || !m_sink)
                return;
            if (state == QAudio::IdleState)
                ReleaseAfterDrain(play);
            else if (state == QAudio::StoppedState)
                ReleaseSink();
        },
        Qt::QueuedConnection);
    m_buffer.seek(0);
    m_sink->start(&m_buffer);
    if (m_sink->error() != QAudio::NoError) {
        code = TMediaPlayer::ErrorSinkRefused;
        message = QStringLiteral("Lydenheden nægtede at afspille.");
        ReleaseSink();
    }
}

void TAudioBackend::ReleaseAfterDrain(quint64 play)
{
    // Idle means every byte has been handed to the server; what it still
    // holds plays within the stream's buffer time.
    const QAudioSink& sink = *m_sink;
    const int drainMs = int(sink.format().durationForBytes(int(sink.bufferSize())) / 1000) + 50;
    QTimer::singleShot(drainMs, this, [this, play] {
        if (play == m_play)
            ReleaseSink();
    });
}

bool TAudioBackend::IsPlaying() const
{
    return m_sink != nullptr;
}

void TAudioBackend::ReleaseSink()
{
    if (m_sink) {
        m_sink->disconnect(this);
        DisposeOf(std::move(m_sink));
    }
}

void TAudioBackend::Close()
{
    ReleaseSink();
    m_buffer.close();
    m_buffer.setData(QByteArray());
}

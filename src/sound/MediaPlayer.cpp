// Decoding goes through libsndfile, playback through a QAudioSink that is
// fed from an in-memory buffer.
#include "sound/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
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
} // namespace

EMediaPlayerError::EMediaPlayerError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

struct TMediaPlayer::Playback {
    QAudioFormat format;
    QBuffer buffer;
    // The stream of the sound that plays now, if any. A new one for every
    // play: a reused sink asks the server for less at every start until it
    // writes nothing at all, and a fresh one also finds a server that has
    // come back.
    std::unique_ptr<QAudioSink> sink;
    // Numbers the plays, so that a late signal from an earlier stream is
    // told apart from the present one.
    quint64 play = 0;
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
    // A sound too large for memory after all is refused like any other.
    try {
        Decode();
    } catch (const std::bad_alloc&) {
        m_playback->buffer.setData(QByteArray());
        Fail(ErrorNoMemory, QStringLiteral("Der er ikke hukommelse nok til lydfilen."));
    }
}

void TMediaPlayer::Decode()
{
    SF_INFO info{};
    int code = SF_ERR_NO_ERROR;
    const SoundFile file = OpenSoundFile(m_fileName, info, code);
    if (!file)
        Fail(code, LibraryErrorText(code));
    if (info.frames > static_cast<sf_count_t>(MaximumSeconds) * info.samplerate)
        Fail(ErrorTooLong, QStringLiteral("Lydfilen varer over %1 sekunder.").arg(MaximumSeconds));
    const QString tooLarge = QStringLiteral("Lydfilen fylder for meget til at blive afspillet.");
    if (info.frames > MaximumSamples / info.channels)
        Fail(ErrorTooLarge, tooLarge);
    QByteArray pcm;
    if (!ReadPcm(file.get(), info.channels, pcm))
        Fail(ErrorTooLarge, tooLarge);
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
    ReleaseSink();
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
    try {
        playback.sink = std::make_unique<QAudioSink>(device, playback.format);
    } catch (const std::bad_alloc&) {
        RecordError(ErrorNoMemory, QStringLiteral("Der er ikke hukommelse nok til lydfilen."));
        return;
    }
    const quint64 play = ++playback.play;
    // Queued, so that the stream is never ended from inside its own signal.
    connect(
        playback.sink.get(), &QAudioSink::stateChanged, this,
        [this, play](QAudio::State state) {
            if (play != m_playback->play || !m_playback->sink)
                return;
            if (state == QAudio::IdleState)
                ReleaseAfterDrain(play);
            else if (state == QAudio::StoppedState)
                ReleaseSink();
        },
        Qt::QueuedConnection);
    playback.buffer.seek(0);
    playback.sink->start(&playback.buffer);
    if (playback.sink->error() != QAudio::NoError) {
        RecordError(ErrorSinkRefused, QStringLiteral("Lydenheden nægtede at afspille."));
        ReleaseSink();
    }
}

void TMediaPlayer::ReleaseAfterDrain(quint64 play)
{
    // Idle means every byte has been handed to the server; what it still
    // holds plays within the stream's buffer time.
    const QAudioSink& sink = *m_playback->sink;
    const int drainMs = int(sink.format().durationForBytes(int(sink.bufferSize())) / 1000) + 50;
    QTimer::singleShot(drainMs, this, [this, play] {
        if (play == m_playback->play)
            ReleaseSink();
    });
}

bool TMediaPlayer::IsPlaying() const
{
    return m_playback->sink != nullptr;
}

void TMediaPlayer::ReleaseSink()
{
    if (m_playback->sink) {
        m_playback->sink->disconnect(this);
        DisposeOf(std::move(m_playback->sink));
    }
}

void TMediaPlayer::Close()
{
    ReleaseSink();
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

// The sound plugin's backend: libsndfile decoding, and a PulseAudio stream
// of its own (libpulse-simple) on a thread of its own for every play.
#include "sound/AudioBackend.h"

#include "sound/MediaPlayer.h"

#include <QFile>
#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <system_error>
#include <thread>

struct TDecodedSound {
    QByteArray pcm;
    int rate = 0;
    int channels = 0;
};

// What the GUI thread and a play's thread share. The thread owns the
// stream from start to end; the GUI thread may only ask it to stop.
class TPlayback
{
public:
    TPlayback(TAudioBackend* owner, quint64 play) : m_owner(owner), m_play(play) {}

    // From the GUI thread: ends the play at the next chance.
    void RequestStop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }

    bool StopRequested() const
    {
        const std::lock_guard lock(m_mutex);
        return m_stopRequested;
    }

    // From the GUI thread, before the backend goes: nothing is reported any
    // more, and the thread gets until deadline to finish. One that hangs on
    // a frozen server is left to itself rather than holding the exit up.
    void Forget(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        m_owner = nullptr;
        m_finishedChanged.wait_until(lock, deadline, [this] { return m_finished; });
    }

    bool Finished() const
    {
        const std::lock_guard lock(m_mutex);
        return m_finished;
    }

    // From the play's thread, once the stream is gone.
    void Finish(int code, const QString& message)
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_finishedChanged.notify_all();
        if (m_owner == nullptr)
            return;
        TAudioBackend* owner = m_owner;
        const quint64 play = m_play;
        QMetaObject::invokeMethod(
            owner, [owner, play, code, message] { owner->PlaybackEnded(play, code, message); },
            Qt::QueuedConnection);
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_finishedChanged;
    TAudioBackend* m_owner;
    const quint64 m_play;
    bool m_stopRequested = false;
    bool m_finished = false;
};

namespace
{
const QString UnknownErrorText = QStringLiteral("Unknown error code");
const QString NoMemoryText = QStringLiteral("Der er ikke hukommelse nok til lydfilen.");
const QString FormatRefusedText = QStringLiteral("Lydenheden kan ikke afspille lydfilens format.");
const QString SinkRefusedText = QStringLiteral("Lydenheden nægtede at afspille.");
const QString BrokenText =
    QStringLiteral("Forbindelsen til lydenheden blev afbrudt under afspilningen.");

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

QString ErrorText(int code)
{
    switch (code) {
    case TMediaPlayer::ErrorNoDevice:
        return TMediaPlayer::NoDeviceText();
    case TMediaPlayer::ErrorFormatRefused:
        return FormatRefusedText;
    case TMediaPlayer::ErrorSinkRefused:
        return SinkRefusedText;
    case TMediaPlayer::ErrorPlaybackBroken:
        return BrokenText;
    default:
        return QString();
    }
}

struct StreamFree {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using Stream = std::unique_ptr<pa_simple, StreamFree>;

// The most the server is asked to hold of a sound: PulseAudio's default
// largest buffer.
constexpr std::size_t ServerBufferBytes = 4 * 1024 * 1024;
constexpr auto PollInterval = std::chrono::milliseconds(10);

// Plays the sound to its end, its failure or a stop; returns the code of the
// outcome. Connecting happens here, off the GUI thread, as it can take a
// while or never end when the server hangs. The server starts the sound once
// it holds all of it (up to its buffer's worth), so a busy machine can delay
// a sound but never cut it.
int RunStream(const TPlayback& playback, const TDecodedSound& sound)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(sound.rate), uint8_t(sound.channels)};
    if (sound.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format))
        return TMediaPlayer::ErrorFormatRefused;
    const std::size_t size = std::size_t(sound.pcm.size());
    const auto held = uint32_t(std::min(size, ServerBufferBytes));
    const pa_buffer_attr buffer{uint32_t(-1), held, held, uint32_t(-1), uint32_t(-1)};
    int error = 0;
    const Stream stream(pa_simple_new(nullptr, "Stevnaro", PA_STREAM_PLAYBACK, nullptr, "Lyd",
                                      &format, nullptr, &buffer, &error));
    if (!stream) {
        return error == PA_ERR_NOTSUPPORTED || error == PA_ERR_INVALID
                   ? TMediaPlayer::ErrorFormatRefused
                   : TMediaPlayer::ErrorNoDevice;
    }
    // In pieces of a tenth of a second, so that a stop is seen between them.
    const std::size_t piece =
        std::max<std::size_t>(1, std::size_t(sound.rate) / 10) * std::size_t(sound.channels) * 2;
    for (std::size_t done = 0; done < size; done += piece) {
        if (playback.StopRequested())
            return 0;
        if (pa_simple_write(stream.get(), sound.pcm.constData() + done,
                            std::min(piece, size - done), &error) < 0)
            return done == 0 ? TMediaPlayer::ErrorSinkRefused : TMediaPlayer::ErrorPlaybackBroken;
    }
    // Waits out what the server still has to play, watching for a stop and
    // for the server going away; the drain then ends exactly with the sound.
    const pa_usec_t left = pa_simple_get_latency(stream.get(), &error);
    if (left == pa_usec_t(-1))
        return TMediaPlayer::ErrorPlaybackBroken;
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(left);
    while (std::chrono::steady_clock::now() < end) {
        if (playback.StopRequested()) {
            pa_simple_flush(stream.get(), &error);
            return 0;
        }
        if (pa_simple_get_latency(stream.get(), &error) == pa_usec_t(-1))
            return TMediaPlayer::ErrorPlaybackBroken;
        std::this_thread::sleep_for(PollInterval);
    }
    return pa_simple_drain(stream.get(), &error) < 0 ? TMediaPlayer::ErrorPlaybackBroken : 0;
}

void RunPlayback(std::shared_ptr<TPlayback> playback, std::shared_ptr<const TDecodedSound> sound)
{
    const int code = RunStream(*playback, *sound);
    sound.reset();
    playback->Finish(code, ErrorText(code));
}
} // namespace

TAudioBackend::TAudioBackend() = default;

TAudioBackend::~TAudioBackend()
{
    Close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (const std::shared_ptr<TPlayback>& playback : m_playbacks)
        playback->Forget(deadline);
}

void TAudioBackend::SetPlayEndedHandler(PlayEndedHandler handler)
{
    m_playEnded = std::move(handler);
}

bool TAudioBackend::Open(const QString& fileName, int& code, QString& message)
{
    Close();
    // A sound too large for memory after all is refused like any other.
    try {
        return Decode(fileName, code, message);
    } catch (const std::bad_alloc&) {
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
    auto sound = std::make_shared<TDecodedSound>();
    if (info.frames > TMediaPlayer::MaximumSamples / info.channels ||
        !ReadPcm(file.get(), info.channels, sound->pcm)) {
        code = TMediaPlayer::ErrorTooLarge;
        message = QStringLiteral("Lydfilen fylder for meget til at blive afspillet.");
        return false;
    }
    code = sf_error(file.get());
    if (code != SF_ERR_NO_ERROR) {
        message = LibraryErrorText(code);
        return false;
    }
    sound->rate = info.samplerate;
    sound->channels = info.channels;
    m_sound = std::move(sound);
    return true;
}

void TAudioBackend::Play(int& code, QString& message)
{
    StopPlayback();
    code = 0;
    message.clear();
    if (!m_sound) {
        code = TMediaPlayer::ErrorNotOpen;
        message = QStringLiteral("Der er ingen lydfil åben.");
        return;
    }
    std::erase_if(m_playbacks,
                  [](const std::shared_ptr<TPlayback>& playback) { return playback->Finished(); });
    auto playback = std::make_shared<TPlayback>(this, ++m_play);
    try {
        std::thread(RunPlayback, playback, m_sound).detach();
        m_playbacks.push_back(playback);
    } catch (const std::system_error&) {
        code = TMediaPlayer::ErrorSinkRefused;
        message = SinkRefusedText;
        return;
    }
    m_playback = std::move(playback);
}

void TAudioBackend::PlaybackEnded(quint64 play, int code, const QString& message)
{
    if (play != m_play || !m_playback)
        return;
    m_playback.reset();
    if (m_playEnded)
        m_playEnded(code, message);
}

bool TAudioBackend::IsPlaying() const
{
    return m_playback != nullptr;
}

void TAudioBackend::StopPlayback()
{
    if (m_playback) {
        m_playback->RequestStop();
        m_playback.reset();
    }
}

void TAudioBackend::Close()
{
    StopPlayback();
    m_sound.reset();
}

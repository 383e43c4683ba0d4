// The sound plugin's backend: libsndfile decoding, and a GStreamer pipeline
// (appsrc, audioconvert, audioresample, pulsesink) on a thread of its own for
// every play.
#include "sound/AudioBackend.h"

#include "sound/MediaPlayer.h"

#include <QFile>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <gst/gst.h>
#include <mutex>
#include <new>
#include <sndfile.h>
#include <system_error>
#include <thread>

struct TDecodedSound {
    QByteArray pcm;
    int rate = 0;
    int channels = 0;
};

// What the GUI thread and a play's thread share. The thread owns the
// pipeline from start to teardown; the GUI thread may only ask it to stop.
class TPlayback
{
public:
    TPlayback(TAudioBackend* owner, quint64 play) : m_owner(owner), m_play(play) {}

    // From the GUI thread: ends the play at the next chance.
    void RequestStop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
        if (m_bus != nullptr)
            gst_bus_post(m_bus, gst_message_new_application(
                                    nullptr, gst_structure_new_empty("stevnaro-stop")));
    }

    // From the GUI thread, before the backend goes: nothing is reported any
    // more, and the thread gets a little time to finish.
    void Forget()
    {
        std::unique_lock lock(m_mutex);
        m_owner = nullptr;
        m_finishedChanged.wait_for(lock, std::chrono::seconds(1), [this] { return m_finished; });
    }

    bool Finished() const
    {
        const std::lock_guard lock(m_mutex);
        return m_finished;
    }

    // From the play's thread: the bus to wake it on; false when a stop came
    // first.
    bool AttachBus(GstBus* bus)
    {
        const std::lock_guard lock(m_mutex);
        m_bus = bus;
        return !m_stopRequested;
    }

    void DetachBus()
    {
        const std::lock_guard lock(m_mutex);
        m_bus = nullptr;
    }

    // From the play's thread, once the pipeline is gone.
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
    GstBus* m_bus = nullptr;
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

struct GstObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
using GstElementPointer = std::unique_ptr<GstElement, GstObjectUnref>;
using GstBusPointer = std::unique_ptr<GstBus, GstObjectUnref>;

struct GstMessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using GstMessagePointer = std::unique_ptr<GstMessage, GstMessageUnref>;

// The pipeline for one play, or none when GStreamer or one of its elements is
// missing, which leaves the program without an output like a missing device.
GstElementPointer MakePipeline(const TDecodedSound& sound)
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        g_clear_error(&error);
        return nullptr;
    }
    GstElementPointer pipeline(gst_pipeline_new(nullptr));
    GstElement* elements[] = {
        gst_element_factory_make("appsrc", "source"),
        gst_element_factory_make("audioconvert", nullptr),
        gst_element_factory_make("audioresample", nullptr),
        gst_element_factory_make("pulsesink", "sink"),
    };
    bool complete = true;
    for (GstElement* element : elements) {
        if (element == nullptr)
            complete = false;
        else
            gst_bin_add(GST_BIN(pipeline.get()), element);
    }
    if (!complete ||
        !gst_element_link_many(elements[0], elements[1], elements[2], elements[3], nullptr))
        return nullptr;

    GstCaps* caps = gst_caps_new_simple(
        "audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING, "interleaved",
        "rate", G_TYPE_INT, sound.rate, "channels", G_TYPE_INT, sound.channels, nullptr);
    g_object_set(elements[0], "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);
    // An event sound to the desktop's mixer.
    GstStructure* properties =
        gst_structure_new("properties", "media.role", G_TYPE_STRING, "event", nullptr);
    g_object_set(elements[3], "stream-properties", properties, nullptr);
    gst_structure_free(properties);
    return pipeline;
}

// Hands the whole sound to the pipeline's source, followed by its end.
void QueueSound(GstElement* pipeline, const std::shared_ptr<const TDecodedSound>& sound)
{
    GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    const QByteArray& pcm = sound->pcm;
    // The buffer keeps the decoded sound alive for as long as GStreamer
    // holds it.
    GstBuffer* buffer = gst_buffer_new_wrapped_full(
        GST_MEMORY_FLAG_READONLY, const_cast<char*>(pcm.constData()), gsize(pcm.size()), 0,
        gsize(pcm.size()), new std::shared_ptr<const TDecodedSound>(sound),
        [](gpointer data) { delete static_cast<std::shared_ptr<const TDecodedSound>*>(data); });
    const qsizetype frames = pcm.size() / (sound->channels * qsizetype(sizeof(short)));
    GST_BUFFER_PTS(buffer) = 0;
    GST_BUFFER_DURATION(buffer) =
        gst_util_uint64_scale(guint64(frames), GST_SECOND, guint64(sound->rate));
    GstFlowReturn result = GST_FLOW_OK;
    g_signal_emit_by_name(source, "push-buffer", buffer, &result);
    gst_buffer_unref(buffer);
    g_signal_emit_by_name(source, "end-of-stream", &result);
    gst_object_unref(source);
}

// Where an error came from: a format the output cannot take, or the output
// itself.
int ErrorCode(GstMessage* message, bool playing)
{
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    const bool format = error->domain == GST_STREAM_ERROR ||
                        g_error_matches(error, GST_CORE_ERROR, GST_CORE_ERROR_NEGOTIATION);
    g_clear_error(&error);
    if (format)
        return TMediaPlayer::ErrorFormatRefused;
    return playing ? TMediaPlayer::ErrorPlaybackBroken : TMediaPlayer::ErrorSinkRefused;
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

// Plays the sound to its end, its failure or a stop, and tears the pipeline
// down; returns the code of the outcome. Connecting to the server happens
// here, off the GUI thread, as it can take a while or never end when the
// server hangs.
int RunPipeline(TPlayback& playback, const std::shared_ptr<const TDecodedSound>& sound)
{
    const GstElementPointer pipeline = MakePipeline(*sound);
    if (!pipeline)
        return TMediaPlayer::ErrorNoDevice;
    const GstBusPointer bus(gst_element_get_bus(pipeline.get()));
    int code = 0;
    // Paused opens the output, so a server that is not there shows here.
    if (gst_element_set_state(pipeline.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        code = TMediaPlayer::ErrorNoDevice;
    } else {
        QueueSound(pipeline.get(), sound);
        bool playing = false;
        bool waiting =
            playback.AttachBus(bus.get()) &&
            gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
        while (waiting) {
            const GstMessagePointer message(gst_bus_timed_pop_filtered(
                bus.get(), GST_CLOCK_TIME_NONE,
                GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_APPLICATION |
                               GST_MESSAGE_STATE_CHANGED)));
            switch (GST_MESSAGE_TYPE(message.get())) {
            case GST_MESSAGE_STATE_CHANGED:
                if (GST_MESSAGE_SRC(message.get()) == GST_OBJECT(pipeline.get())) {
                    GstState state = GST_STATE_NULL;
                    gst_message_parse_state_changed(message.get(), nullptr, &state, nullptr);
                    playing = playing || state == GST_STATE_PLAYING;
                }
                break;
            case GST_MESSAGE_ERROR:
                code = ErrorCode(message.get(), playing);
                waiting = false;
                break;
            default:
                waiting = false;
                break;
            }
        }
        playback.DetachBus();
    }
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return code;
}

void RunPlayback(std::shared_ptr<TPlayback> playback, std::shared_ptr<const TDecodedSound> sound)
{
    const int code = RunPipeline(*playback, sound);
    sound.reset();
    playback->Finish(code, ErrorText(code));
}
} // namespace

TAudioBackend::TAudioBackend() = default;

TAudioBackend::~TAudioBackend()
{
    Close();
    for (const std::shared_ptr<TPlayback>& playback : m_playbacks)
        playback->Forget();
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

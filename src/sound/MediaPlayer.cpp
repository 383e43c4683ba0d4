// The player's own state and errors; decoding and playback go to the sound
// plugin's backend.
#include "sound/MediaPlayer.h"

#include "sound/SoundBackend.h"
#include "sound/SoundLoader.h"

// Keeps one error code and text as the outcome of the latest step, while a backend created on
// demand does the sound work. Open must come before Play, since only Open creates the backend.
// Failures in Open are recorded and thrown; those in Play are only recorded, and a play's later
// end arrives through the handler.
EMediaPlayerError::EMediaPlayerError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent) {}

TMediaPlayer::TMediaPlayer(TSoundBackendFactory* factory, QObject* parent)
    : QObject(parent), m_factory(factory)
{
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::Open()
{
    Close();
    // Clears the old error first, because the return without a factory below leaves Error() at 0
    // and throws nothing.
    RecordError(0, QString());
    if (!m_backend) {
        TSoundBackendFactory* factory = m_factory != nullptr ? m_factory : SoundBackendFactory();
        // Without the sound layer nothing can be heard; Play records that
        // as it records a missing device.
        if (factory == nullptr)
            return;
        m_backend = factory->CreateBackend();
        // Capturing this is tied to the backend's lifetime, which the player owns through
        // m_backend.
        m_backend->SetPlayEndedHandler(
            [this](int code, const QString& message) { RecordError(code, message); });
    }
    int code = 0;
    QString message;
    if (!m_backend->Open(m_fileName, code, message))
        Fail(code, message);
}

void TMediaPlayer::Play()
{
    if (!m_backend) {
        RecordError(ErrorNoDevice, NoDeviceText());
        return;
    }
    int code = 0;
    QString message;
    m_backend->Play(code, message);
    // Stores 0 after a start; the shown backend queues its end report, so that cannot be
    // overwritten here.
    RecordError(code, message);
}

bool TMediaPlayer::IsPlaying() const
{
    return m_backend && m_backend->IsPlaying();
}

void TMediaPlayer::Close()
{
    if (m_backend)
        m_backend->Close();
}

void TMediaPlayer::RecordError(int code, const QString& message)
{
    m_error = code;
    m_errorMessage = message;
}

void TMediaPlayer::Fail(int code, const QString& message)
{
    // Recorded before the throw, so Error() and the caught exception agree.
    RecordError(code, message);
    throw EMediaPlayerError(code, message);
}

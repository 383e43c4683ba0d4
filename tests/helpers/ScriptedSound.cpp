// The scripted sound backend: a play sounds from Play until the test ends it
// or the player stops it.
#include "helpers/ScriptedSound.h"

#include "sound/MediaPlayer.h"

#include <QFileInfo>

// Acts as a sound output that makes no sound: a play lasts until End, Close or the next Play. Each
// backend enters itself in its ScriptedSound, logs its calls there and takes its refusals from
// there. Control runs both ways, from the player into Open, Play and Close, and from the test
// through EndPlay and End to the play-ended handler. The script must outlive its backends, which
// hold a reference to it.
class ScriptedSoundBackend final : public TSoundBackend
{
public:
    explicit ScriptedSoundBackend(ScriptedSound& script) : m_script(script)
    {
        m_script.m_backend = this;
    }
    ~ScriptedSoundBackend() override
    {
        // A newer backend may have entered itself since; the older one must not wipe out that
        // entry.
        if (m_script.m_backend == this)
            m_script.m_backend = nullptr;
    }

    void SetPlayEndedHandler(PlayEndedHandler handler) override { m_ended = std::move(handler); }

    bool Open(const QString& fileName, int&, QString&) override
    {
        Close();
        m_script.calls.append(QStringLiteral("open ") + QFileInfo(fileName).fileName());
        m_open = true;
        return true;
    }

    void Play(int& code, QString& message) override
    {
        m_script.calls.append(QStringLiteral("play"));
        m_playing = false;
        // A play with nothing open fails with ErrorNotOpen and leaves the queued refusals for
        // later plays.
        if (!m_open)
            code = TMediaPlayer::ErrorNotOpen;
        else
            code = m_script.m_refusals.isEmpty() ? 0 : m_script.m_refusals.takeFirst();
        message = code == 0 ? QString() : ScriptedSound::Text(code);
        m_playing = code == 0;
    }

    void Close() override
    {
        // Open calls Close as well, so this test keeps "close" out of the log when nothing was
        // open.
        if (m_open)
            m_script.calls.append(QStringLiteral("close"));
        m_open = false;
        m_playing = false;
    }

    bool IsPlaying() const override { return m_playing; }

    bool End(int code)
    {
        if (!m_playing)
            return false;
        // Cleared before the handler runs, so a handler that starts the next play does not have it
        // marked as ended afterwards.
        m_playing = false;
        if (m_ended)
            m_ended(code, ScriptedSound::Text(code));
        return true;
    }

private:
    ScriptedSound& m_script;
    PlayEndedHandler m_ended;
    bool m_open = false;
    bool m_playing = false;
};

ScriptedSound::~ScriptedSound()
{
    Q_ASSERT(m_backend == nullptr);
}

std::unique_ptr<TSoundBackend> ScriptedSound::CreateBackend()
{
    return std::make_unique<ScriptedSoundBackend>(*this);
}

void ScriptedSound::RefuseNextPlay(int code)
{
    // Refusals queue up: two calls refuse two plays, in the order given.
    m_refusals.append(code);
}

bool ScriptedSound::EndPlay(int code)
{
    return m_backend != nullptr && m_backend->End(code);
}

QString ScriptedSound::Text(int code)
{
    return code == 0 ? QString() : QStringLiteral("scripted failure %1").arg(code);
}

// The sound layer's working part: decodes a wave file with libsndfile to
// 16-bit PCM in memory and plays it through a GStreamer pipeline of its own
// without holding the caller up. Every play connects to the sound server
// afresh, so sound comes back whenever the server does, and its stream goes
// as soon as the sound has been heard.
#pragma once

#include "sound/SoundBackend.h"

#include <QObject>
#include <memory>
#include <vector>

struct TDecodedSound;
class TPlayback;

// A QObject, so that a play's end reaches the GUI thread as a queued call.
class TAudioBackend final : public QObject, public TSoundBackend
{
    Q_OBJECT

public:
    TAudioBackend();
    ~TAudioBackend() override;

    void SetPlayEndedHandler(PlayEndedHandler handler) override;
    bool Open(const QString& fileName, int& code, QString& message) override;
    void Play(int& code, QString& message) override;
    void Close() override;
    bool IsPlaying() const override;

private:
    // Tells the GUI thread that a play has ended.
    friend class TPlayback;

    bool Decode(const QString& fileName, int& code, QString& message);
    void StopPlayback();
    void PlaybackEnded(quint64 play, int code, const QString& message);

    std::shared_ptr<const TDecodedSound> m_sound;
    // The play that sounds now, if any; it is dropped on the GUI thread once
    // its stream is gone.
    std::shared_ptr<TPlayback> m_playback;
    // Plays whose thread may still be tearing a pipeline down.
    std::vector<std::shared_ptr<TPlayback>> m_playbacks;
    // Numbers the plays, so that a late end of an earlier play is told apart
    // from the present one.
    quint64 m_play = 0;
    PlayEndedHandler m_playEnded;
};

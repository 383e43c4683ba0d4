// The boundary between the program and its sound layer. Decoding (libsndfile)
// and playback (GStreamer) live in a plugin of our own that the program loads
// at the first sound, so that start-up maps neither library.
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

// One decoded sound and the output that plays it.
class TSoundBackend
{
public:
    // Called on the GUI thread when a play that started ends by itself: code
    // 0 once the sound has been heard to its end, else the reason it was not
    // (no server to connect to, a server that went away mid-play). A play
    // ended by Close or by the next Play is not reported.
    using PlayEndedHandler = std::function<void(int code, const QString& message)>;

    virtual ~TSoundBackend() = default;

    virtual void SetPlayEndedHandler(PlayEndedHandler handler) = 0;
    // Closes what is open, then decodes fileName. On failure returns false
    // with the error code (libsndfile's, or TMediaPlayer's own) and its text.
    virtual bool Open(const QString& fileName, int& code, QString& message) = 0;
    // Starts the open sound from its beginning and returns at once; code is
    // 0 after a start, else the reason nothing is heard.
    virtual void Play(int& code, QString& message) = 0;
    // Stops playback and releases the sound.
    virtual void Close() = 0;
    // True while a play holds an output stream: from a start until the
    // sound has been heard to its end, failed or was stopped.
    virtual bool IsPlaying() const = 0;
};

// What the plugin's root object offers.
class TSoundBackendFactory
{
public:
    virtual ~TSoundBackendFactory() = default;
    virtual std::unique_ptr<TSoundBackend> CreateBackend() = 0;
};

#define TSoundBackendFactory_iid "org.stevnaro.SoundBackendFactory/3"
Q_DECLARE_INTERFACE(TSoundBackendFactory, TSoundBackendFactory_iid)

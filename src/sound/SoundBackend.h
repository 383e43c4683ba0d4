// The boundary between the program and its sound layer. Decoding (libsndfile)
// and playback (Qt Multimedia) live in a plugin of our own that the program
// loads at the first sound, so that start-up maps neither library.
#pragma once

#include <QString>
#include <QtPlugin>
#include <memory>

// One decoded sound and the output that plays it.
class TSoundBackend
{
public:
    virtual ~TSoundBackend() = default;

    // Closes what is open, then decodes fileName. On failure returns false
    // with the error code (libsndfile's, or TMediaPlayer's own) and its text.
    virtual bool Open(const QString& fileName, int& code, QString& message) = 0;
    // Starts the open sound from its beginning and returns at once; code is
    // 0 after a start, else the reason nothing is heard.
    virtual void Play(int& code, QString& message) = 0;
    // Stops playback and releases the sound.
    virtual void Close() = 0;
    // True while a play holds an output stream: from a start until the
    // sound has been heard to its end or was stopped.
    virtual bool IsPlaying() const = 0;
};

// What the plugin's root object offers.
class TSoundBackendFactory
{
public:
    virtual ~TSoundBackendFactory() = default;
    virtual std::unique_ptr<TSoundBackend> CreateBackend() = 0;
};

#define TSoundBackendFactory_iid "org.stevnaro.SoundBackendFactory/2"
Q_DECLARE_INTERFACE(TSoundBackendFactory, TSoundBackendFactory_iid)

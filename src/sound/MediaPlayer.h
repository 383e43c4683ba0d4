// The multimedia layer behind the verdict sounds: opens a wave file by name,
// decodes it to 16-bit PCM in memory and plays it on the default output
// device without holding the caller up. Each play gets a stream of its own,
// released as soon as the sound has been heard. The work is done by the sound
// plugin (sound/SoundBackend.h), loaded at the first Open, or by backends a
// test hands in.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>

// Raised by TMediaPlayer::Open when the file cannot be opened as a sound.
class EMediaPlayerError : public std::runtime_error
{
public:
    EMediaPlayerError(int code, const QString& message);
    int Code() const { return m_code; }

private:
    int m_code;
};

class TSoundBackend;
class TSoundBackendFactory;

// An invisible component of the main window, hence a QObject.
class TMediaPlayer : public QObject
{
    Q_OBJECT

public:
    // Codes of our own, above the range libsndfile uses for its errors.
    static constexpr int ErrorTooLong = 1001;
    static constexpr int ErrorNotOpen = 1002;
    static constexpr int ErrorNoDevice = 1003;
    static constexpr int ErrorFormatRefused = 1004;
    static constexpr int ErrorSinkRefused = 1005;
    static constexpr int ErrorTooLarge = 1006;
    static constexpr int ErrorNoMemory = 1007;
    static constexpr int ErrorPlaybackBroken = 1008;

    // The longest sound that passes for a verdict sound.
    static constexpr int MaximumSeconds = 60;
    // The most samples (frames times channels) a verdict sound may decode
    // to: a minute of stereo at 48 kHz, about 11 MB.
    static constexpr qint64 MaximumSamples = qint64(MaximumSeconds) * 48000 * 2;

    static QString NoDeviceText() { return QStringLiteral("Der er ingen lydenhed."); }

    explicit TMediaPlayer(QObject* parent = nullptr);
    // Plays through backends from factory instead of the sound plugin's.
    explicit TMediaPlayer(TSoundBackendFactory* factory, QObject* parent = nullptr);
    ~TMediaPlayer() override;

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    // Closes what is open, then decodes FileName; throws EMediaPlayerError
    // with the recorded code and text when the file is not a playable sound.
    void Open();
    // Starts the open sound from its beginning and returns at once. A missing
    // or refusing output device, a server that goes away while the sound
    // plays, or a sound plugin that cannot be loaded only records an error
    // code, at once or when the play ends.
    void Play();
    // Stops playback and releases the sound.
    void Close();
    // True from a successful Play until the sound has been heard to its end
    // (or was stopped), that is while the player holds an output stream.
    bool IsPlaying() const;

    // The code of the most recent failure, 0 after a success and while a
    // play that started has not yet ended.
    int Error() const { return m_error; }
    QString ErrorMessage() const { return m_errorMessage; }

private:
    void RecordError(int code, const QString& message);
    [[noreturn]] void Fail(int code, const QString& message);

    QString m_fileName;
    // Where backends come from; nullptr for the sound plugin.
    TSoundBackendFactory* m_factory = nullptr;
    // Made at the first Open; none while the sound plugin cannot be loaded.
    std::unique_ptr<TSoundBackend> m_backend;
    int m_error = 0;
    QString m_errorMessage;
};

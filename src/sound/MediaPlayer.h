// The multimedia layer behind the verdict sounds: opens a wave file by name,
// decodes it to 16-bit PCM in memory and plays it on the default output
// device without holding the caller up.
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

    // The longest sound that passes for a verdict sound.
    static constexpr int MaximumSeconds = 60;

    explicit TMediaPlayer(QObject* parent = nullptr);
    ~TMediaPlayer() override;

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    // Closes what is open, then decodes FileName; throws EMediaPlayerError
    // with the recorded code and text when the file is not a playable sound.
    void Open();
    // Starts the open sound from its beginning and returns at once. A missing
    // or refusing output device only records an error code.
    void Play();
    // Stops playback and releases the sound.
    void Close();

    // The code of the most recent failure, 0 after a success.
    int Error() const { return m_error; }
    QString ErrorMessage() const { return m_errorMessage; }

private:
    void RecordError(int code, const QString& message);
    [[noreturn]] void Fail(int code, const QString& message);

    // The decoded sound and the sink that plays it, kept out of this header
    // so that users of the player need no multimedia headers.
    struct Playback;

    QString m_fileName;
    std::unique_ptr<Playback> m_playback;
    int m_error = 0;
    QString m_errorMessage;
};

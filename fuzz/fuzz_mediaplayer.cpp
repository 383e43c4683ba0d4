// Arbitrary bytes as a sound file for the multimedia layer's Open: it either
// opens cleanly or fails with a recorded code and text, and never crashes.
#include "Require.h"
#include "sound/MediaPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace
{
const QString& SoundPath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("sound.wav"));
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(SoundPath());
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    TMediaPlayer player;
    player.SetFileName(SoundPath());
    try {
        player.Open();
        Require(player.Error() == 0 && player.ErrorMessage().isEmpty(),
                "an opened sound leaves no error behind");
    } catch (const EMediaPlayerError& error) {
        Require(player.Error() == error.Code(), "the failure's code is recorded");
        Require(player.ErrorMessage() == QString::fromStdString(error.what()),
                "the failure's text is recorded");
        Require(!player.ErrorMessage().isEmpty(), "a failure has a text");
        // Nothing stays open after a failure: playing only records that.
        player.Play();
        Require(player.Error() == TMediaPlayer::ErrorNotOpen, "nothing is open after a failure");
    }
    player.Close();
    return 0;
}

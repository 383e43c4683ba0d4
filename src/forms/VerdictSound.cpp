// The sound step after a verdict.
#include "forms/VerdictSound.h"

#include "desktop/CoreTypes.h"
#include "sound/MediaPlayer.h"
#include "support/UStringL.h"
#include "support/ui/UMessages.h"
#include "support/ui/Ufiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace
{
// Picks and plays a random sound for a verdict. PlayVerdictSound fills an empty folder variable
// through SoundStartFolder, which uses this check to see whether a folder holds at least one
// j*.wav or n*.wav, hidden and system files included. Either kind will do, so a folder with only
// one of them counts.
bool HoldsVerdictSounds(const QString& folder)
{
    QDir directory(folder);
    directory.setNameFilters({QStringLiteral("j*.wav"), QStringLiteral("n*.wav")});
    return !directory.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}
} // namespace

QString SoundStartFolder(const QString& programFolder)
{
    const QString current = CurrentFolder();
    if (!QFileInfo(current).isDir() || HoldsVerdictSounds(current))
        return current;
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/stevnaro/sounds"));
    if (QFileInfo(installed).isDir() && HoldsVerdictSounds(installed))
        return QDir::toNativeSeparators(installed);
    return current;
}

void PlayVerdictSound(const QAction* soundSwitch, QString& folderVariable, const QString& mask,
                      TMediaPlayer& player)
{
    if (!soundSwitch->isChecked())
        return;
    // Stored in the caller's variable, so the start folder is worked out only while that variable
    // is empty, not at each verdict.
    if (folderVariable.isEmpty())
        folderVariable = SoundStartFolder(QCoreApplication::applicationDirPath());
    QStringList names;
    ListFiles(folderVariable, mask, names);
    // No matching file means silence, not an error message; there is nothing to draw from.
    if (names.isEmpty())
        return;
    player.SetFileName(folderVariable + ToQt(RandomListItem(ToCore(names))));
    // A sound that cannot be opened is told to the user; the verdict goes on
    // regardless. Play itself never throws.
    try {
        player.Open();
        player.Play();
    } catch (const EMediaPlayerError&) {
        ShowError(QStringLiteral("ErrorCode: ") + QString::number(player.Error()) +
                  QStringLiteral("\r\n") + player.ErrorMessage());
    }
}

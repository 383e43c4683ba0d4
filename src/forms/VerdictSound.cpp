// The sound step after a verdict.
#include "forms/VerdictSound.h"

#include "sound/MediaPlayer.h"
#include "support/UStringL.h"
#include "support/ui/UMessages.h"
#include "support/ui/Ufiles.h"

#include <QAction>
#include <QStringList>

void PlayVerdictSound(const QAction* soundSwitch, QString& folderVariable, const QString& mask,
                      TMediaPlayer& player)
{
    if (!soundSwitch->isChecked())
        return;
    QStringList names;
    ListFiles(folderVariable, mask, names);
    if (names.isEmpty())
        return;
    player.SetFileName(folderVariable + RandomListItem(names));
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

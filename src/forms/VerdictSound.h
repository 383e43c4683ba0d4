// The sound step after a verdict: plays a random matching sound file from
// the remembered folder when sound is switched on.
#pragma once

#include <QString>

class QAction;
class TMediaPlayer;

// soundSwitch is the menu item whose check mark turns sound on; folderVariable
// is the remembered folder of this verdict kind, read and updated; mask picks
// the files of this kind ("j*.wav" or "n*.wav").
void PlayVerdictSound(const QAction* soundSwitch, QString& folderVariable, const QString& mask,
                      TMediaPlayer& player);

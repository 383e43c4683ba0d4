// The sound step after a verdict: plays a random matching sound file from
// the remembered folder when sound is switched on.
#pragma once

#include <QString>

class QAction;
class TMediaPlayer;

// Where the search of a verdict kind starts when its folder variable is
// empty: the current folder, unless that folder exists and holds no verdict
// sounds at all while the sounds installed with the program
// (programFolder/../share/stevnaro/sounds) hold some; then those.
QString SoundStartFolder(const QString& programFolder);

// soundSwitch is the menu item whose check mark turns sound on; folderVariable
// is the remembered folder of this verdict kind, read and updated; mask picks
// the files of this kind ("j*.wav" or "n*.wav").
void PlayVerdictSound(const QAction* soundSwitch, QString& folderVariable, const QString& mask,
                      TMediaPlayer& player);

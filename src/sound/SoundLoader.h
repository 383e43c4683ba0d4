// Finds the sound plugin and loads it, once per run, at the first sound.
#pragma once

#include <QStringList>

class TSoundBackendFactory;

// The plugin's factory; nullptr when no folder holds a plugin that loads,
// which the player treats like a missing sound device.
TSoundBackendFactory* SoundBackendFactory();

// Where the plugin is sought: the installed plugin folder relative to the
// program, then the build tree's.
QStringList SoundPluginFolders();

// The plugin's file name in those folders.
QString SoundPluginFileName();

// Makes the loader look in these folders alone and forget a plugin found
// before; an empty list restores the usual folders.
void SetSoundPluginFolders(const QStringList& folders);

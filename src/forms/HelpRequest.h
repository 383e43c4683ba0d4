// Single entry point through which every part of the program asks for help.
#pragma once

#include "exercise/HelpTopics.h"

#include <QString>

class THelpViewer;

// Opens the help viewer on the topic with the given context number.
void RequestHelpTopic(int context);

// Opens the help viewer on its table of contents.
void RequestHelpContents();

// The help file the viewer would open: beside the program, in the installed
// data folder or in the current folder, whichever has it first; empty when
// none has it.
QString FindHelpFile();

// Makes FindHelpFile look at this path alone; an empty path restores the
// usual search.
void SetHelpFileOverride(const QString& path);

// The help window, created by the first request that finds the file.
THelpViewer* HelpViewerWindow();

// Frees the help window, if there is one.
void DestroyHelpViewer();

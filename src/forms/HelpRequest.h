// Single entry point through which every part of the program asks for help.
#pragma once

#include <QString>

class THelpViewer;

// The help file's topics, by the context numbers of their headings.
namespace HelpTopic
{
constexpr int AboutTheProgram = 1; // "Kort om programmet"
constexpr int UsingTheProgram = 2;
constexpr int Current = 4;
constexpr int Leeway = 5;
constexpr int Variation = 6;
constexpr int Deviation = 7;
constexpr int ExerciseTypes = 9;
constexpr int WholeChain = 15;
constexpr int Bearings = 16;
constexpr int Swinging = 17;
constexpr int OwnTask = 18;
constexpr int Statistics = 19;
} // namespace HelpTopic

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

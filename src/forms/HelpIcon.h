// The style's help picture for the main window's "&Hjælp" button, looked up
// on a thread of its own while the main window is made.
#pragma once

#include <QIcon>

class QWidget;

// Starts the lookup; needs the application object. Optional: without it
// HelpIcon looks the picture up itself.
void PrepareHelpIcon();

// The style's standard help icon for button: the one prepared, if it was
// prepared with button's style, else looked up now.
QIcon HelpIcon(const QWidget& button);

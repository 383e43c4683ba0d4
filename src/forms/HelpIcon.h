// The style's help picture on the main window's "&Hjælp" button, set right
// after the window's first paint: looking it up parses the icon theme's
// whole index, which the first sight of the window need not wait for.
#pragma once

class QPushButton;

// Gives button the style's standard help icon once it has first been painted.
void SetHelpIconAfterFirstPaint(QPushButton& button);

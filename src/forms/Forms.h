// Creates and frees the program's five forms: the main window at start-up,
// each dialog when the program first needs it (forms/Dialogs.h).
#pragma once

#include <QRect>

// The main window; its creation poses the first exercise before any dialog
// exists. The layout follows the given screen (default: primary).
void CreateForms(const QRect& screen = QRect());
// Frees the main window and every dialog made so far.
void DestroyForms();

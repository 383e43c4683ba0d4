// Creates and frees the program's five forms in their fixed order.
#pragma once

#include <QRect>

// The main window first; its creation poses the first exercise before the
// dialogs exist. The layout follows the given screen (default: primary).
void CreateForms(const QRect& screen = QRect());
void DestroyForms();

// Everything the program does between creating the application object and
// showing its main window: name, Danish texts, form fonts, the forms, icon.
void StartProgram();

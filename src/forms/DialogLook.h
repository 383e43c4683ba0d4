// The look the program's dialogs share: bold 8-point "MS Sans Serif" in
// black on the button face.
#pragma once

class QWidget;

void ApplyDialogLook(QWidget* dialog);

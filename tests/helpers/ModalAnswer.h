// Answers the next modal dialog from inside its own event loop, so a test
// can call exec() without hanging.
#pragma once

#include <functional>

class QDialog;
class QString;

// Runs action on the next modal dialog once it is shown; the action must
// end the dialog (click a button, press a key, reject()).
void AnswerNextModal(std::function<void(QDialog*)> action);

// Runs the dialog modally with action fired from inside its loop. A dialog
// the action leaves open is ended with -1, so a fault fails instead of hanging.
int ExecWith(QDialog& dialog, const std::function<void()>& action);

// Ends a shown dialog as a student would: clicks the named button, else
// presses the key, else closes the window by its close box.
void EndLikeStudent(QDialog& dialog, const QString& button, int key);

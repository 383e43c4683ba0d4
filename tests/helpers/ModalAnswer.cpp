// Polls for the modal dialog from the event loop, then acts on it.
#include "helpers/ModalAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
// Looks once for a visible modal dialog and, finding none, sets a timer to look again 10 ms later.
// Each look is an event of its own, so the looks go on inside the loop that exec() runs. Finding a
// dialog ends the chain, so action runs at most once.
void Poll(std::function<void(QDialog*)> action, int triesLeft)
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) {
        action(dialog);
        return;
    }
    // Give up after a few seconds rather than spin for ever.
    if (triesLeft > 0)
        QTimer::singleShot(
            10, [action = std::move(action), triesLeft] { Poll(action, triesLeft - 1); });
}
} // namespace

void AnswerNextModal(std::function<void(QDialog*)> action)
{
    // 500 further looks at 10 ms each make the limit about 5 seconds.
    QTimer::singleShot(0, [action = std::move(action)] { Poll(action, 500); });
}

int ExecWith(QDialog& dialog, const std::function<void()>& action)
{
    QTimer act;
    act.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, &dialog, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
        // A dialog that action has ended is hidden; calling done() on it again would overwrite its
        // result with -1.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    // Neither timer can fire before exec() runs the event loop, so both may be started ahead of
    // it.
    act.start(0);
    guard.start(0);
    return dialog.exec();
}

void EndLikeStudent(QDialog& dialog, const QString& button, int key)
{
    if (!button.isEmpty())
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    else if (key != 0)
        QTest::keyClick(&dialog, Qt::Key(key));
    else
        dialog.close();
}

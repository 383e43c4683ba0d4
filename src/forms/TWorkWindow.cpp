// F1, Enter on a button and the first sizing for the work windows.
#include "forms/TWorkWindow.h"

#include "forms/HelpRequest.h"

#include <QKeyEvent>
#include <QPushButton>

TWorkWindow::TWorkWindow(QWidget* parent) : TStevnaroDialog(parent)
{
    setWindowFlag(Qt::Window);
}

void TWorkWindow::SizeOnFirstShowing() {}

void TWorkWindow::showEvent(QShowEvent* event)
{
    if (!FSized) {
        FSized = true;
        SizeOnFirstShowing();
    }
    TStevnaroDialog::showEvent(event);
}

void TWorkWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        RequestHelpTopic(HelpTopicShown());
        return;
    }
    // Enter belongs to the fields, so no button is the default: Enter on a
    // focused button presses it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        return;
    }
    TStevnaroDialog::keyPressEvent(event);
}

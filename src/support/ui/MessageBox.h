// Every message box of the program goes through here, so tests can answer
// a box in advance instead of waiting on it.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

struct MessageBoxRequest {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

using MessageBoxHandler = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;

// Shows a modal box without an owner window and returns the button pressed.
QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request);

// Replaces the real box; an empty handler restores it.
void SetMessageBoxHandler(MessageBoxHandler handler);

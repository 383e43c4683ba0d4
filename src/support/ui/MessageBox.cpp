// The one place where the program's message boxes are shown.
#include "support/ui/MessageBox.h"

namespace
{
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}
} // namespace

QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request)
{
    if (Handler())
        return Handler()(request);
    QMessageBox box(request.icon, request.caption, request.text, request.buttons);
    // Texts carry file and folder names; none of them is markup.
    box.setTextFormat(Qt::PlainText);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

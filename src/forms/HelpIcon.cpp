// The help icon, looked up on the GUI thread once the button has been drawn.
#include "forms/HelpIcon.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace
{
// Removes itself at the button's first paint and sets the picture when that
// paint is over, as a button's look must not change inside its paint.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(QPushButton& button) : QObject(&button), FButton(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FButton && event->type() == QEvent::Paint) {
            FButton.removeEventFilter(this);
            QTimer::singleShot(0, &FButton, [button = &FButton] {
                button->setIcon(button->style()->standardIcon(QStyle::SP_DialogHelpButton));
            });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton& FButton;
};
} // namespace

void SetHelpIconAfterFirstPaint(QPushButton& button)
{
    button.installEventFilter(new FirstPaintWatcher(button));
}

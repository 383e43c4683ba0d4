// Results, Cancel on Escape and the close box, and centring for every dialog.
#include "forms/TStevnaroDialog.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

QMargins TStevnaroDialog::LastFrame;

namespace
{
// Null while no window manager has framed the window.
QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
} // namespace

TStevnaroDialog::TStevnaroDialog(QWidget* parent) : QDialog(parent) {}

DialogResult TStevnaroDialog::Run()
{
    return static_cast<DialogResult>(exec());
}

void TStevnaroDialog::End(DialogResult result)
{
    done(static_cast<int>(result));
}

void TStevnaroDialog::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

void TStevnaroDialog::reject()
{
    End(DialogResult::Cancel);
}

QSize TStevnaroDialog::OuterSize() const
{
    return size().grownBy(ExpectedFrame());
}

QMargins TStevnaroDialog::ExpectedFrame() const
{
    if (const QMargins own = FrameOf(*this); !own.isNull())
        return own;
    if (!LastFrame.isNull())
        return LastFrame;
    // Before any dialog was framed: the frame of the program's other windows.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible())
            continue;
        if (const QMargins frame = FrameOf(*window); !frame.isNull())
            return frame;
    }
    return {};
}

void TStevnaroDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window manager frames the window only after it is mapped; its first
    // expose is the earliest moment the frame can be read.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    FPlacedOuter = QSize();
    PlaceOnScreen();
}

bool TStevnaroDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && isVisible() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize))
        PlaceOnScreen();
    return QDialog::eventFilter(watched, event);
}

void TStevnaroDialog::OuterSizeChanged(const QSize&) {}

QRect TStevnaroDialog::PlacementArea() const
{
    return QApplication::primaryScreen()->geometry();
}

void TStevnaroDialog::PlaceOnScreen()
{
    const QMargins frame = FrameOf(*this);
    if (!frame.isNull())
        LastFrame = frame;
    const QSize outer = OuterSize();
    if (outer != FPlacedOuter) {
        FPlacedOuter = outer;
        OuterSizeChanged(outer);
    }
    const QPoint centred = CentredOnScreen(PlacementArea(), outer);
    // Until the window manager's frame is known, a move places the client
    // area: leave room for the frame the window is about to get.
    const QMargins expected = ExpectedFrame();
    const QPoint corner =
        frame.isNull() ? centred + QPoint(expected.left(), expected.top()) : centred;
    if (pos() != corner)
        move(corner);
}

QPoint CentredOnScreen(const QRect& screen, const QSize& outer)
{
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2};
}

// The base of the program's dialogs: the shared results, Escape and the close
// box as Cancel, and centring on the screen by the real outer frame.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QSize>

// How a dialog ends; exec() returns these numbers.
enum class DialogResult : int { Ok = 1, Cancel = 2, Retry = 4, ShowStatistics = 9 };

class TStevnaroDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TStevnaroDialog(QWidget* parent = nullptr);

    // Shows the dialog modally and says how it ended.
    DialogResult Run();
    void End(DialogResult result);
    // Shows the dialog beside the main window, in front and active.
    void ShowInFront();

    // The close box and Escape end the dialog like Cancel.
    void reject() override;

    // The size of the whole window with the window manager's frame; before
    // the frame is known, with the frame it is expected to get.
    QSize OuterSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called when the dialog has been placed for an outer size it had not
    // been placed for yet: at every showing, and again once the window
    // manager's frame turns out larger or smaller than assumed.
    virtual void OuterSizeChanged(const QSize& outer);
    // Where the dialog is centred: the whole primary screen.
    virtual QRect PlacementArea() const;

private:
    QMargins ExpectedFrame() const;
    void PlaceOnScreen();

    QSize FPlacedOuter;
    // Shared by all dialogs: one window manager frames them all alike.
    static QMargins LastFrame;
};

// The top-left corner that centres a window of the given outer size on the
// screen; the halves truncate as the other centring routines do.
QPoint CentredOnScreen(const QRect& screen, const QSize& outer);

// The base of the windows a student works in beside the main window (the
// whole chain, own task, swinging): a window of its own, F1 for the help on
// what it shows, Enter on a focused button presses it, and a size set once.
#pragma once

#include "forms/TStevnaroDialog.h"

class TWorkWindow : public TStevnaroDialog
{
    Q_OBJECT
public:
    explicit TWorkWindow(QWidget* parent = nullptr);

protected:
    // The help topic F1 opens.
    virtual int HelpTopicShown() const = 0;
    // Sizes the window at its first showing, when the style has set every
    // font and margin; before it is placed.
    virtual void SizeOnFirstShowing();
    bool Sized() const { return FSized; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FSized = false;
};

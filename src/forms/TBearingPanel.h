// "Pejling" in the window "Hele kæden": a bearing of a landmark corrected
// either way, with the deviation of the ship's heading.
#pragma once

#include "exercise/Bearing.h"

#include <QWidget>

class QRadioButton;
class TTaskPanel;

class TBearingPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TBearingPanel(QWidget* parent = nullptr);

    QRadioButton* RbPejlingTilSoekort;
    QRadioButton* RbPejlingTilKompas;
    TTaskPanel* PnOpgave;

    const BearingTask& CurrentBearing() const { return FBearing; }
    // Poses a new bearing in the chosen direction.
    void NewBearing();

protected:
    void showEvent(QShowEvent* event) override;

private:
    BearingTask FBearing;
    bool FPosed = false;
};

// The panel's task for a bearing.
struct PanelTask;
PanelTask BearingPanelTask(const BearingTask& bearing);

// The bearing panel: draws a bearing and lets the task panel show it.
#include "forms/TBearingPanel.h"

#include "desktop/CoreTypes.h"
#include "forms/TTaskPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Draws bearing tasks and hands each to the task panel as a PanelTask, which carries its texts,
// its table and a callback that marks the answers. A new bearing comes at the first showing, when
// PnOpgave asks for one, or when the direction changes. All three go through NewBearing, which
// replaces FBearing and what the panel shows together.
PanelTask BearingPanelTask(const BearingTask& bearing)
{
    PanelTask task;
    task.givens = BearingGivenTexts(bearing);
    task.table = bearing.table;
    for (const BearingKind kind : BearingsToFind(bearing.direction))
        task.names.push_back(BearingName(kind));
    // Captured by value, because the callback outlives this call and the caller's FBearing is
    // overwritten by the next draw; a reference would mark answers against the wrong bearing.
    task.mark = [bearing](const std::vector<int>& answers) {
        return MarkBearing(bearing, answers);
    };
    task.worked = WorkedBearing(bearing);
    return task;
}

TBearingPanel::TBearingPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PnPejling"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* direction = new QGroupBox(QStringLiteral("Pejlingens retning"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    RbPejlingTilSoekort = new QRadioButton(QStringLiteral("Fr&a kompas til søkort"), direction);
    RbPejlingTilSoekort->setObjectName(QStringLiteral("RbPejlingTilSoekort"));
    RbPejlingTilKompas = new QRadioButton(QStringLiteral("Fra søkort ti&l kompas"), direction);
    RbPejlingTilKompas->setObjectName(QStringLiteral("RbPejlingTilKompas"));
    // Checked before the toggled signals are connected below, so building the panel draws no
    // bearing.
    RbPejlingTilSoekort->setChecked(true);
    directionLayout->addWidget(RbPejlingTilSoekort);
    directionLayout->addWidget(RbPejlingTilKompas);
    directionLayout->addStretch();
    direction->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(direction);
    PnOpgave = new TTaskPanel(QStringLiteral("Pejlinger"), this);
    layout->addWidget(PnOpgave);
    // The panel takes the room the chain leaves, its controls at the top.
    layout->addStretch();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    connect(PnOpgave, &TTaskPanel::NewRequested, this, &TBearingPanel::NewBearing);
    for (QRadioButton* button : {RbPejlingTilSoekort, RbPejlingTilKompas}) {
        // A change of direction toggles both buttons, one off and one on; acting only on the
        // checked one gives one new bearing instead of two.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                NewBearing();
        });
    }
}

void TBearingPanel::showEvent(QShowEvent* event)
{
    // Drawn when first shown, so a chain window that never shows a bearing
    // draws only its chains.
    if (!FPosed)
        NewBearing();
    QWidget::showEvent(event);
}

void TBearingPanel::NewBearing()
{
    // Set here rather than in showEvent, so a bearing posed before the first showing is kept, as
    // is the current one when the panel is hidden and shown again.
    FPosed = true;
    FBearing = GenerateBearing(RbPejlingTilSoekort->isChecked() ? BearingDirection::CompassToChart
                                                                : BearingDirection::ChartToCompass);
    PnOpgave->ShowTask(BearingPanelTask(FBearing));
}

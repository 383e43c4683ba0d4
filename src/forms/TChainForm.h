// The window "Hele kæden": one whole chain of corrections at a time, typed
// course by course, checked step by step, with the worked chain and its
// sketch. The run's chain counts live here, apart from the statistics.
#pragma once

#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"

#include "forms/AnswerRows.h"
#include "forms/TWorkWindow.h"

#include <QList>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;
class TAnnouncer;
class TBearingPanel;
class TPaintBox;

class TChainForm : public TWorkWindow, public TAnswerRows
{
    Q_OBJECT
public:
    explicit TChainForm(QWidget* parent = nullptr);

    // Component names, as the handlers and tests know them.
    QRadioButton* RbTilKompas;
    QRadioButton* RbTilSoekort;
    QRadioButton* RbPejling;
    // Shown in place of the chain while "Pejling" is chosen.
    TBearingPanel* PnPejling;
    QList<QLabel*> LbGivet;
    QTableWidget* TbDeviation;
    QLabel* LbKaeder;
    QLabel* LbTrin;
    TPaintBox* PbSkitse;
    QLabel* LbGennemregning;

    const Chain& CurrentChain() const { return FChain; }
    // Poses a new chain in the chosen direction.
    void NewChain();
    // Checks the typed courses; an entry that is not a course checks nothing.
    void BtRetClick();
    // Lays the panels out for a screen with this free area: side by side
    // where they fit, else stacked to the area's width; then sizes the
    // window to its content within the area.
    void FitScreen(const QRect& area);
    bool PanelsStacked() const { return FStacked; }

signals:
    // Every checked chain, step by step, for whoever keeps a history.
    void ChainChecked(const ChainResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int HelpTopicShown() const override;
    void SizeOnFirstShowing() override;
    QRect PlacementArea() const override;
    void OuterSizeChanged(const QSize& outer) override;

private:
    void CreateControls();
    void PlacePanels(bool stacked);
    void MeasureNow();
    QSize FrameSize() const;
    void GrowToContent();
    void ShowChain();
    void ShowResult(const ChainResult& result);
    void ShowCounts();
    void PbSkitsePaint(QPainter& painter);

    void ShowBearing();

    QScrollArea* FScroll = nullptr;
    QGridLayout* FPanels = nullptr;
    // The direction over the worked chain, beside the other panels.
    QWidget* FRightColumn = nullptr;
    QGroupBox* FDirectionBox = nullptr;
    QGroupBox* FGivensBox = nullptr;
    QGroupBox* FAnswersBox = nullptr;
    QGroupBox* FTableBox = nullptr;
    QGroupBox* FWorkedBox = nullptr;
    QRect FArea;
    bool FStacked = false;
    // Tells screen readers the marks and every input message as they come.
    TAnnouncer* FAnnouncer = nullptr;

    Chain FChain;
    QList<QWidget*> FChainParts;
    bool FChecked = false;
    ChainCounts FCounts;
};

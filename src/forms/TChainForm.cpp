// The window "Hele kæden". It shows the chain and forwards what is typed;
// the chain, its marking and its texts come from src/exercise.
#include "forms/TChainForm.h"

#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "exercise/ChainMistakes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "forms/Accessibility.h"
#include "forms/AnswerRows.h"
#include "forms/FormControls.h"
#include "forms/HelpRequest.h"
#include "forms/TBearingPanel.h"
#include "forms/TPaintBox.h"
#include "sketch/ChainSketch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int TableHalves = 2;
constexpr int TableRowsPerHalf = DeviationTableRows / TableHalves;
// The worked chain's width beside the other panels.
constexpr int WorkedWidth = 380;

} // namespace

TChainForm::TChainForm(QWidget* parent) : TWorkWindow(parent)
{
    setObjectName(QStringLiteral("ChainForm"));
    setWindowTitle(QStringLiteral("Hele kæden"));
    CreateControls();
    NewChain();
}

void TChainForm::SizeOnFirstShowing()
{
    // Laid out for the screen's area free of panels and docks.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    FitScreen(screen ? screen->availableGeometry() : QRect(QPoint(0, 0), sizeHint()));
}

QRect TChainForm::PlacementArea() const
{
    return FArea.isEmpty() ? TWorkWindow::PlacementArea() : FArea;
}

void TChainForm::OuterSizeChanged(const QSize&)
{
    // The window manager's frame is known now, or has changed: the window
    // with its frame must still fit the area.
    if (Sized())
        GrowToContent();
}

void TChainForm::FitScreen(const QRect& area)
{
    FArea = area;
    const QSize frame = FrameSize();
    const int scrollBar = FScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width the content may take without a sideways scroll bar, a vertical
    // one included.
    const int room = area.width() - frame.width() - scrollBar;
    PlacePanels(false);
    if (FScroll->widget()->sizeHint().width() > room) {
        PlacePanels(true);
        // The worked chain and the sketch are the widest panels: both give
        // up what the area lacks, until the content fits.
        int width = ChainSketchWidth;
        for (int spare = room - FScroll->widget()->sizeHint().width(); spare < 0 && width > 0;
             spare = room - FScroll->widget()->sizeHint().width()) {
            width += spare;
            PbSkitse->setFixedSize(width, ChainSketchHeight * width / ChainSketchWidth);
            LbGennemregning->setFixedWidth(width);
            MeasureNow();
        }
    }
    resize(0, 0);
    GrowToContent();
}

void TChainForm::PlacePanels(bool stacked)
{
    FStacked = stacked;
    // In reading order, as they stand when stacked.
    const QList<QWidget*> panels{FDirectionBox, FGivensBox, FAnswersBox,
                                 FTableBox,     FWorkedBox, PbSkitse};
    for (QWidget* panel : panels) {
        FPanels->removeWidget(panel);
        FRightColumn->layout()->removeWidget(panel);
    }
    FPanels->removeWidget(FRightColumn);
    FPanels->removeWidget(PnPejling);
    PbSkitse->setFixedSize(ChainSketchWidth, ChainSketchHeight);
    if (stacked) {
        // One column, the worked chain as wide as the sketch.
        for (int row = 0; row < panels.size(); ++row) {
            const bool ownWidth = panels[row] == FTableBox || panels[row] == PbSkitse;
            FPanels->addWidget(panels[row], row, 0, ownWidth ? Qt::AlignLeft : Qt::Alignment());
        }
        FPanels->addWidget(PnPejling, 1, 0, static_cast<int>(panels.size()) - 1, 1);
        FRightColumn->hide();
        LbGennemregning->setFixedWidth(ChainSketchWidth);
    } else {
        // Low enough for a laptop's screen less a desktop panel: the
        // direction tops the worked chain's column.
        FPanels->addWidget(FGivensBox, 0, 0);
        FPanels->addWidget(FAnswersBox, 1, 0);
        FPanels->addWidget(FTableBox, 0, 1, 2, 1);
        FPanels->addWidget(PbSkitse, 2, 0, 1, 2);
        auto* column = static_cast<QVBoxLayout*>(FRightColumn->layout());
        column->addWidget(FDirectionBox);
        column->addWidget(FWorkedBox, 1);
        FPanels->addWidget(FRightColumn, 0, 2, 3, 1);
        FPanels->addWidget(PnPejling, 0, 0, 3, 2);
        FRightColumn->show();
        LbGennemregning->setFixedWidth(WorkedWidth);
    }
    // A panel that changed parents is hidden until shown again, and a
    // hidden panel would not count in the measuring.
    const bool bearing = RbPejling->isChecked();
    for (QWidget* panel : panels)
        panel->setVisible(!bearing || !FChainParts.contains(panel));
    PnPejling->setVisible(bearing);
    MeasureNow();
}

void TChainForm::MeasureNow()
{
    // At once, not when the posted layout requests arrive: the window is
    // sized from these figures right after.
    for (QWidget* nested : {static_cast<QWidget*>(FWorkedBox), FRightColumn}) {
        nested->layout()->activate();
        nested->updateGeometry();
    }
    FPanels->activate();
}

QSize TChainForm::FrameSize() const
{
    // Never below nothing, also while a resize is on its way to the window
    // manager and the frame's figures lag behind.
    return (OuterSize() - size()).expandedTo(QSize(0, 0));
}

void TChainForm::GrowToContent()
{
    if (FArea.isEmpty())
        return;
    MeasureNow();
    const QSize frame = FrameSize();
    const QSize room = FArea.size() - frame;
    QSize wanted = FScroll->widget()->sizeHint();
    // Taller than the area: the vertical scroll bar takes its width beside
    // the content rather than from it.
    if (wanted.height() > room.height())
        wanted.rwidth() += FScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(size().expandedTo(wanted).boundedTo(room));
}

void TChainForm::CreateControls()
{
    // Scrolls where a large scale factor makes the window taller or wider
    // than the screen.
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("ScrollArea"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(FScroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FScroll);
    FPanels = new QGridLayout(content);
    FPanels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FRightColumn = new QWidget(content);
    auto* rightColumn = new QVBoxLayout(FRightColumn);
    rightColumn->setContentsMargins(0, 0, 0, 0);

    FDirectionBox = new QGroupBox(QStringLiteral("Retning"), content);
    auto* direction = FDirectionBox;
    auto* directionLayout = new QHBoxLayout(direction);
    RbTilKompas = new QRadioButton(QStringLiteral("Fra &søkort til kompas"), direction);
    RbTilKompas->setObjectName(QStringLiteral("RbTilKompas"));
    RbTilSoekort = new QRadioButton(QStringLiteral("Fra k&ompas til søkort"), direction);
    RbTilSoekort->setObjectName(QStringLiteral("RbTilSoekort"));
    RbTilKompas->setChecked(true);
    directionLayout->addWidget(RbTilKompas);
    directionLayout->addWidget(RbTilSoekort);
    RbPejling = new QRadioButton(QStringLiteral("&Pejling"), direction);
    RbPejling->setObjectName(QStringLiteral("RbPejling"));
    directionLayout->addWidget(RbPejling);
    directionLayout->addStretch();

    FGivensBox = new QGroupBox(QStringLiteral("Givet"), content);
    auto* givens = FGivensBox;
    auto* givensLayout = new QVBoxLayout(givens);
    for (int i = 0; i < 5; ++i) {
        QLabel* label = MakeLabel(givens, QStringLiteral("LbGivet%1").arg(i + 1));
        givensLayout->addWidget(label);
        LbGivet.append(label);
    }

    FAnswersBox = new QGroupBox(QStringLiteral("Find kurserne"), content);
    auto* answers = FAnswersBox;
    auto* answersLayout = new QGridLayout(answers);
    QHBoxLayout* buttons = CreateAnswerRows(*this, answers, answersLayout, 0, ChainStepCount,
                                            {"LbKurs", "EdKurs"}, this);
    // Marks and the message come and go without moving anything.
    answersLayout->setColumnMinimumWidth(2, 230);
    answersLayout->setColumnStretch(2, 1);
    answersLayout->setRowMinimumHeight(ChainStepCount, LbBesked->fontMetrics().height());
    buttons->addSpacing(buttons->spacing() * 2);
    // The counts beside the buttons, to keep the window low.
    auto* counts = new QVBoxLayout;
    counts->setSpacing(0);
    LbKaeder = MakeLabel(answers, QStringLiteral("LbKaeder"));
    LbTrin = MakeLabel(answers, QStringLiteral("LbTrin"));
    counts->addWidget(LbKaeder);
    counts->addWidget(LbTrin);
    buttons->addLayout(counts);
    buttons->addStretch();

    FTableBox = new QGroupBox(QStringLiteral("Deviationstabel"), content);
    auto* tableLayout = new QVBoxLayout(FTableBox);
    TbDeviation = new QTableWidget(TableRowsPerHalf, 3 * TableHalves, FTableBox);
    TbDeviation->setObjectName(QStringLiteral("TbDeviation"));
    TbDeviation->setAccessibleName(QStringLiteral("Deviationstabel"));
    TbDeviation->setAccessibleDescription(
        QStringLiteral("St.K.dv. for hver 10°, deviationen og St.K.mv."));
    TbDeviation->setHorizontalHeaderLabels({QStringLiteral("St.K.dv."), QStringLiteral("Dev."),
                                            QStringLiteral("St.K.mv."), QStringLiteral("St.K.dv."),
                                            QStringLiteral("Dev."), QStringLiteral("St.K.mv.")});
    TbDeviation->verticalHeader()->hide();
    TbDeviation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TbDeviation->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows just taller than the text keep the window low enough for a
    // laptop's screen less a desktop panel.
    const int rowHeight = TbDeviation->fontMetrics().height() + 3;
    TbDeviation->verticalHeader()->setMinimumSectionSize(rowHeight);
    TbDeviation->verticalHeader()->setDefaultSectionSize(rowHeight);
    TbDeviation->horizontalHeader()->setDefaultSectionSize(64);
    TbDeviation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TbDeviation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * TbDeviation->frameWidth();
    TbDeviation->setFixedSize(3 * TableHalves * 64 + frame,
                              TableRowsPerHalf * rowHeight +
                                  TbDeviation->horizontalHeader()->sizeHint().height() + frame);
    tableLayout->addWidget(TbDeviation);

    FWorkedBox = MakeWorkedBox(content, LbGennemregning);

    PbSkitse = new TPaintBox(content);
    PbSkitse->setObjectName(QStringLiteral("PbSkitse"));
    PbSkitse->setFixedSize(ChainSketchWidth, ChainSketchHeight);
    QPalette white = PbSkitse->palette();
    white.setColor(QPalette::Window, Qt::white);
    PbSkitse->setPalette(white);
    PbSkitse->setAccessibleName(QStringLiteral("Skitse af kæden"));
    PbSkitse->OnPaint = [this](QPainter& painter) { PbSkitsePaint(painter); };

    // A bearing task takes the place of the chain's panels.
    PnPejling = new TBearingPanel(content);
    PnPejling->hide();
    FChainParts = {FGivensBox, FAnswersBox, FTableBox, FWorkedBox, PbSkitse};

    PlacePanels(false);
    FScroll->setWidget(content);
    FAnnouncer = new TAnnouncer(content);

    SetAnswerTabOrder(EdKurs, {BtRet, BtNy, RbTilKompas, RbTilSoekort, RbPejling});
    setTabOrder(RbTilSoekort, TbDeviation);
    setTabOrder(TbDeviation, LbGennemregning);

    connect(BtRet, &QPushButton::clicked, this, &TChainForm::BtRetClick);
    connect(BtNy, &QPushButton::clicked, this, &TChainForm::NewChain);
    connect(RbTilKompas, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            NewChain();
    });
    connect(RbTilSoekort, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            NewChain();
    });
    connect(RbPejling, &QRadioButton::toggled, this, &TChainForm::ShowBearing);
}

void TChainForm::ShowBearing()
{
    // The bearing panel and the chain's panels differ in size: the window
    // is fitted again, as after a check.
    if (Sized())
        FitScreen(FArea);
    else
        PlacePanels(FStacked);
}

void TChainForm::NewChain()
{
    FChain = GenerateChain(RbTilKompas->isChecked() ? ChainDirection::ChartToCompass
                                                    : ChainDirection::CompassToChart);
    FChecked = false;
    ShowChain();
}

void TChainForm::ShowChain()
{
    const QStringList givens = ToQt(GivenTexts(FChain));
    for (qsizetype i = 0; i < LbGivet.size(); ++i)
        SetShownText(LbGivet[i], givens.value(i));

    for (int i = 0; i < DeviationTableRows; ++i) {
        const int column = 3 * (i / TableRowsPerHalf);
        const int row = i % TableRowsPerHalf;
        const QStringList cells{
            ToQt(FormatCourse(FChain.table.CompassCourse(i))),
            ToQt(SignedDegreesText(FChain.table.deviation[static_cast<std::size_t>(i)])),
            ToQt(FormatCourse(FChain.table.MagneticCourse(i)))};
        for (int cell = 0; cell < 3; ++cell) {
            auto* item = new QTableWidgetItem(cells[cell]);
            item->setTextAlignment(Qt::AlignCenter);
            TbDeviation->setItem(row, column + cell, item);
        }
    }

    QStringList names;
    for (const ChainCourse course : CoursesToFind(FChain.direction))
        names.append(ToQt(ChainCourseName(course)));
    ResetAnswerRows(*this, names);
    LbGennemregning->clear();
    PbSkitse->setAccessibleDescription(QString());
    PbSkitse->update();
    ShowCounts();
    EdKurs[0]->setFocus();
}

void TChainForm::BtRetClick()
{
    if (FChecked)
        return;
    const std::optional<std::vector<int>> answers =
        ReadAnswerFields(EdKurs, TypedCourse, LbBesked, ToQt(CourseInputMessage()), FAnnouncer);
    if (!answers)
        return;
    FChecked = true;
    const ChainResult result = CheckChain(FChain, *answers);
    FCounts.Count(result);
    ShowResult(result);
    ShowCounts();
    emit ChainChecked(result);
}

void TChainForm::ShowResult(const ChainResult& result)
{
    for (qsizetype i = 0; i < qsizetype(result.steps.size()); ++i) {
        const ChainStepResult& step = result.steps[static_cast<std::size_t>(i)];
        ShowRowMark(LbMaerke[i], EdKurs[i], ToQt(step.stepName), ToQt(MarkText(step)), step.right,
                    step.answer);
    }
    QStringList marks;
    for (const QLabel* mark : LbMaerke)
        marks.append(mark->accessibleName());
    FAnnouncer->Announce(marks.join(QStringLiteral(". ")));
    // The mistakes named first, then the right working.
    QStringList worked;
    for (const std::string& line : ChainMistakeLines(FChain, result))
        worked << QString::fromStdString(line);
    if (!worked.isEmpty())
        worked << QString();
    worked << ToQt(WorkedChain(FChain));
    LbGennemregning->setText(worked.join(QLatin1Char('\n')));
    const ChainSketchLayout layout = LayOutChainSketch(FChain, SolveChain(FChain));
    QStringList legend;
    for (const ChainSketchText& line : layout.legend)
        legend.append(ToQt(line.text));
    PbSkitse->setAccessibleDescription(legend.join(QStringLiteral(", ")));
    PbSkitse->update();
    BtRet->setEnabled(false);
    BtNy->setFocus();
    // The worked chain is longer one way than the other: the window grows
    // to show it, within the screen.
    GrowToContent();
}

void TChainForm::ShowCounts()
{
    SetShownText(LbKaeder,
                 QString::fromStdString(ChainCountsText(FCounts.chainsRight, FCounts.chains)));
    SetShownText(LbTrin, QString::fromStdString(StepCountsText(FCounts.stepsRight, FCounts.steps)));
}

bool TChainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (EnterInAnswerField(EdKurs, EdKurs.size(), watched, event, FChecked,
                           [this] { BtRetClick(); }))
        return true;
    return TWorkWindow::eventFilter(watched, event);
}

int TChainForm::HelpTopicShown() const
{
    return RbPejling->isChecked() ? HelpTopic::Bearings : HelpTopic::WholeChain;
}

void TChainForm::PbSkitsePaint(QPainter& painter)
{
    if (!FChecked) {
        painter.setPen(Qt::black);
        painter.drawText(PbSkitse->rect(), Qt::AlignCenter,
                         QStringLiteral("Skitsen kommer, når kæden er rettet."));
        return;
    }
    // Narrowed on a small screen: drawn to scale.
    const double scale = static_cast<double>(PbSkitse->width()) / ChainSketchWidth;
    painter.scale(scale, scale);
    TPainterCanvas canvas(painter);
    DrawChainSketch(canvas, LayOutChainSketch(FChain, SolveChain(FChain)));
}

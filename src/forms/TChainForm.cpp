// The window "Hele kæden". It shows the chain and forwards what is typed;
// the chain, its marking and its texts come from src/exercise.
#include "forms/TChainForm.h"

#include "exercise/ChainMistakes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "forms/Accessibility.h"
#include "forms/HelpRequest.h"
#include "forms/TBearingPanel.h"
#include "forms/TPaintBox.h"
#include "sketch/ChainSketch.h"
#include "sketch/PainterCanvas.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QColor RightColor(0, 128, 0);
const QColor WrongColor(192, 0, 0);
// The help topics "Hele kæden" and "Pejlinger".
constexpr int ChainHelpTopic = 15;
constexpr int BearingHelpTopic = 16;
constexpr int TableHalves = 2;
constexpr int TableRowsPerHalf = DeviationTableRows / TableHalves;

QLabel* MakeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetColor(QLabel* label, const QColor& color)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
}

// Visible text and accessible name together, so a screen reader reads
// what is shown; an empty label is hidden, so it reads as nothing at all.
void SetText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}
} // namespace

TChainForm::TChainForm(QWidget* parent) : TStevnaroDialog(parent)
{
    setObjectName(QStringLiteral("ChainForm"));
    setWindowTitle(QStringLiteral("Hele kæden"));
    setWindowFlag(Qt::Window);
    CreateControls();
    NewChain();
}

void TChainForm::showEvent(QShowEvent* event)
{
    // Sized once, when the style has set every font and margin, to the whole
    // content or the screen, whichever is smaller.
    if (!FSized) {
        FSized = true;
        const QSize wanted = findChild<QScrollArea*>()->widget()->sizeHint();
        const QScreen* screen = QGuiApplication::primaryScreen();
        resize(screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted);
    }
    TStevnaroDialog::showEvent(event);
}

void TChainForm::CreateControls()
{
    // Scrolls where a large scale factor makes the window taller or wider
    // than the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* grid = new QGridLayout(content);

    auto* direction = new QGroupBox(QStringLiteral("Retning"), content);
    auto* directionLayout = new QVBoxLayout(direction);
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
    grid->addWidget(direction, 0, 0);

    auto* givens = new QGroupBox(QStringLiteral("Givet"), content);
    auto* givensLayout = new QVBoxLayout(givens);
    for (int i = 0; i < 5; ++i) {
        QLabel* label = MakeLabel(givens, QStringLiteral("LbGivet%1").arg(i + 1));
        givensLayout->addWidget(label);
        LbGivet.append(label);
    }
    grid->addWidget(givens, 1, 0);

    auto* answers = new QGroupBox(QStringLiteral("Find kurserne"), content);
    auto* answersLayout = new QGridLayout(answers);
    for (int i = 0; i < ChainStepCount; ++i) {
        QLabel* name = MakeLabel(answers, QStringLiteral("LbKurs%1").arg(i + 1));
        auto* field = new QLineEdit(answers);
        field->setObjectName(QStringLiteral("EdKurs%1").arg(i + 1));
        field->setMaxLength(8);
        field->setFixedWidth(70);
        name->setBuddy(field);
        QLabel* mark = MakeLabel(answers, QStringLiteral("LbMaerke%1").arg(i + 1));
        answersLayout->addWidget(name, i, 0);
        answersLayout->addWidget(field, i, 1);
        answersLayout->addWidget(mark, i, 2);
        LbKurs.append(name);
        EdKurs.append(field);
        LbMaerke.append(mark);
        field->installEventFilter(this);
    }
    LbBesked = MakeLabel(answers, QStringLiteral("LbBesked"));
    SetColor(LbBesked, WrongColor);
    LbBesked->setWordWrap(true);
    answersLayout->addWidget(LbBesked, ChainStepCount, 0, 1, 3);
    // Marks and the message come and go without moving anything.
    answersLayout->setColumnMinimumWidth(2, 230);
    answersLayout->setRowMinimumHeight(ChainStepCount, LbBesked->fontMetrics().height());

    auto* buttons = new QHBoxLayout;
    BtRet = new QPushButton(QStringLiteral("&Ret"), answers);
    BtRet->setObjectName(QStringLiteral("BtRet"));
    BtNy = new QPushButton(QStringLiteral("&Ny"), answers);
    BtNy->setObjectName(QStringLiteral("BtNy"));
    // Enter belongs to the fields: no button answers it on their behalf.
    for (QPushButton* button : {BtRet, BtNy}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    answersLayout->addLayout(buttons, ChainStepCount + 1, 0, 1, 3);
    LbKaeder = MakeLabel(answers, QStringLiteral("LbKaeder"));
    LbTrin = MakeLabel(answers, QStringLiteral("LbTrin"));
    answersLayout->addWidget(LbKaeder, ChainStepCount + 2, 0, 1, 3);
    answersLayout->addWidget(LbTrin, ChainStepCount + 3, 0, 1, 3);
    grid->addWidget(answers, 2, 0);

    auto* tableBox = new QGroupBox(QStringLiteral("Deviationstabel"), content);
    auto* tableLayout = new QVBoxLayout(tableBox);
    TbDeviation = new QTableWidget(TableRowsPerHalf, 3 * TableHalves, tableBox);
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
    TbDeviation->verticalHeader()->setDefaultSectionSize(20);
    TbDeviation->horizontalHeader()->setDefaultSectionSize(64);
    TbDeviation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TbDeviation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * TbDeviation->frameWidth();
    TbDeviation->setFixedSize(3 * TableHalves * 64 + frame,
                              TableRowsPerHalf * 20 +
                                  TbDeviation->horizontalHeader()->sizeHint().height() + frame);
    tableLayout->addWidget(TbDeviation);
    grid->addWidget(tableBox, 0, 1, 3, 1);

    auto* worked = new QGroupBox(QStringLiteral("Gennemregning"), content);
    auto* workedLayout = new QVBoxLayout(worked);
    LbGennemregning = MakeLabel(worked, QStringLiteral("LbGennemregning"));
    LbGennemregning->setWordWrap(true);
    LbGennemregning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbGennemregning->setFixedWidth(380);
    LbGennemregning->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    workedLayout->addWidget(LbGennemregning);
    workedLayout->addStretch();
    grid->addWidget(worked, 0, 2, 4, 1);

    PbSkitse = new TPaintBox(content);
    PbSkitse->setObjectName(QStringLiteral("PbSkitse"));
    PbSkitse->setFixedSize(ChainSketchSize);
    QPalette white = PbSkitse->palette();
    white.setColor(QPalette::Window, Qt::white);
    PbSkitse->setPalette(white);
    PbSkitse->setAccessibleName(QStringLiteral("Skitse af kæden"));
    PbSkitse->OnPaint = [this](QPainter& painter) { PbSkitsePaint(painter); };
    grid->addWidget(PbSkitse, 3, 0, 1, 2);

    PnPejling = new TBearingPanel(content);
    PnPejling->hide();
    grid->addWidget(PnPejling, 1, 0, 3, 3);
    FChainParts = {givens, answers, tableBox, worked, PbSkitse};

    scroll->setWidget(content);
    FAnnouncer = new TAnnouncer(content);

    setTabOrder(EdKurs[0], EdKurs[1]);
    setTabOrder(EdKurs[1], EdKurs[2]);
    setTabOrder(EdKurs[2], EdKurs[3]);
    setTabOrder(EdKurs[3], BtRet);
    setTabOrder(BtRet, BtNy);
    setTabOrder(BtNy, RbTilKompas);
    setTabOrder(RbTilKompas, RbTilSoekort);
    setTabOrder(RbTilSoekort, RbPejling);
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

void TChainForm::ShowBearing(bool shown)
{
    for (QWidget* part : FChainParts)
        part->setVisible(!shown);
    PnPejling->setVisible(shown);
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
    const QStringList givens = GivenTexts(FChain);
    for (qsizetype i = 0; i < LbGivet.size(); ++i)
        SetText(LbGivet[i], givens.value(i));

    for (int i = 0; i < DeviationTableRows; ++i) {
        const int column = 3 * (i / TableRowsPerHalf);
        const int row = i % TableRowsPerHalf;
        const QStringList cells{
            FormatCourse(FChain.table.CompassCourse(i)),
            SignedDegreesText(FChain.table.deviation[static_cast<std::size_t>(i)]),
            FormatCourse(FChain.table.MagneticCourse(i))};
        for (int cell = 0; cell < 3; ++cell) {
            auto* item = new QTableWidgetItem(cells[cell]);
            item->setTextAlignment(Qt::AlignCenter);
            TbDeviation->setItem(row, column + cell, item);
        }
    }

    const QList<ChainCourse> courses = CoursesToFind(FChain.direction);
    for (int i = 0; i < ChainStepCount; ++i) {
        const QString name = ChainCourseName(courses[i]);
        LbKurs[i]->setText(name);
        EdKurs[i]->clear();
        EdKurs[i]->setReadOnly(false);
        EdKurs[i]->setAccessibleName(name);
        EdKurs[i]->setAccessibleDescription(QStringLiteral("Find %1").arg(name));
        SetText(LbMaerke[i], QString());
    }
    SetText(LbBesked, QString());
    BtRet->setEnabled(true);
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
    QList<int> answers;
    for (QLineEdit* field : EdKurs) {
        const std::optional<int> course = ParseCourse(field->text());
        if (!course) {
            SetText(LbBesked, CourseInputMessage());
            FAnnouncer->Announce(CourseInputMessage());
            field->setFocus();
            return;
        }
        answers.append(*course);
    }
    SetText(LbBesked, QString());
    FChecked = true;
    ChainResult result = MarkChain(FChain, answers);
    const QList<ChainStep> steps = StepsOf(FChain.direction);
    for (qsizetype i = 0; i < result.steps.size(); ++i)
        result.steps[i].factorText = StepGivenText(FChain, steps[i]);
    ++FChains;
    FSteps += static_cast<int>(result.steps.size());
    FStepsRight += result.RightSteps();
    if (result.AllRight())
        ++FChainsRight;
    ShowResult(result);
    ShowCounts();
    emit ChainChecked(result);
}

void TChainForm::ShowResult(const ChainResult& result)
{
    for (qsizetype i = 0; i < result.steps.size(); ++i) {
        const ChainStepResult& step = result.steps[i];
        const QString mark = MarkText(step);
        SetText(LbMaerke[i], mark);
        LbMaerke[i]->setAccessibleName(QStringLiteral("%1 %2").arg(step.stepName, mark));
        SetColor(LbMaerke[i], step.right ? RightColor : WrongColor);
        EdKurs[i]->setReadOnly(true);
        EdKurs[i]->setAccessibleDescription(
            QStringLiteral("Dit svar %1. %2").arg(FormatCourse(step.answer), mark));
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
    worked << WorkedChain(FChain);
    LbGennemregning->setText(worked.join(QLatin1Char('\n')));
    const ChainSketchLayout layout = LayOutChainSketch(FChain, SolveChain(FChain));
    QStringList legend;
    for (const ChainSketchText& line : layout.legend)
        legend.append(line.text);
    PbSkitse->setAccessibleDescription(legend.join(QStringLiteral(", ")));
    PbSkitse->update();
    BtRet->setEnabled(false);
    BtNy->setFocus();
}

void TChainForm::ShowCounts()
{
    SetText(LbKaeder, QStringLiteral("Kæder: %1 rigtige af %2").arg(FChainsRight).arg(FChains));
    SetText(LbTrin, QStringLiteral("Trin: %1 af %2").arg(FStepsRight).arg(FSteps));
}

void TChainForm::FieldReturnPressed(int index)
{
    if (index + 1 < EdKurs.size() && !FChecked)
        EdKurs[index + 1]->setFocus();
    else if (!FChecked)
        BtRetClick();
}

bool TChainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a field is used up here, so it never reaches the button
    // that the check has just given the focus.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qsizetype index = EdKurs.indexOf(qobject_cast<QLineEdit*>(watched));
        if (index >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            FieldReturnPressed(static_cast<int>(index));
            return true;
        }
    }
    return TStevnaroDialog::eventFilter(watched, event);
}

void TChainForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        RequestHelpTopic(RbPejling->isChecked() ? BearingHelpTopic : ChainHelpTopic);
        return;
    }
    // With no default button, Enter on a focused button presses it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        return;
    }
    TStevnaroDialog::keyPressEvent(event);
}

void TChainForm::PbSkitsePaint(QPainter& painter)
{
    if (!FChecked) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), ChainSketchSize), Qt::AlignCenter,
                         QStringLiteral("Skitsen kommer, når kæden er rettet."));
        return;
    }
    TPainterCanvas canvas(painter);
    DrawChainSketch(canvas, LayOutChainSketch(FChain, SolveChain(FChain)));
}

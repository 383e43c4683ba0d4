// The panel of a worked task: shows the task, reads the typed values and
// shows the marks, the named mistakes and the working.
#include "forms/TTaskPanel.h"

#include "desktop/CoreTypes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "forms/AnswerRows.h"
#include "forms/FormControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Shows worked tasks of varying size in a fixed set of controls. ShowTask keeps a copy of the
// PanelTask, fills the givens and the deviation table and resets the answer rows; BtRetClick then
// parses the fields in use, hands the courses to the task's own mark function and writes out
// marks, mistakes and working. FChecked lets a task be checked once, until ShowTask clears it. The
// panel makes no tasks itself: the button for a new one only emits NewRequested, and the next task
// arrives through ShowTask.
constexpr int MaxGivens = 5;
// Upper bound on PanelTask::names and on the marks returned for them, since both index the rows
// made here.
constexpr int MaxSteps = 4;
// Room for a course or a deviation with its sign and degree sign.
constexpr int FieldLength = 8;

// The sign is chosen apart from the size, so a negative number gets the true minus sign U+2212: -3
// gives −3°, 3 gives +3°, and 0 stands without a sign.
QString SignedDegrees(int degrees)
{
    if (degrees == 0)
        return QStringLiteral("0°");
    return QStringLiteral("%1%2°")
        .arg(degrees < 0 ? QString(QChar(0x2212)) : QStringLiteral("+"))
        .arg(std::abs(degrees));
}
} // namespace

TTaskPanel::TTaskPanel(const QString& countName, QWidget* parent)
    : QWidget(parent), FCountName(countName)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* givens = new QGroupBox(QStringLiteral("Givet"), this);
    auto* givensLayout = new QVBoxLayout(givens);
    for (int i = 0; i < MaxGivens; ++i) {
        QLabel* label = MakeLabel(givens, QStringLiteral("LbGivet%1").arg(i + 1));
        // A long given wraps rather than widening the window past the screen.
        label->setWordWrap(true);
        label->setMaximumWidth(300);
        givensLayout->addWidget(label);
        LbGivet.append(label);
    }
    givensLayout->addStretch();
    grid->addWidget(givens, 0, 0);

    auto* answers = new QGroupBox(QStringLiteral("Find"), this);
    auto* answersLayout = new QGridLayout(answers);
    // The panel is itself a TAnswerRows, so the rows go straight into its own members. They start
    // at grid row 0, having no header, which puts the count below in row 6.
    CreateAnswerRows(*this, answers, answersLayout, 0, MaxSteps, {"LbKurs", "EdKurs", FieldLength},
                     this)
        ->addStretch();
    answersLayout->setColumnMinimumWidth(2, 200);
    LbTaeller = MakeLabel(answers, QStringLiteral("LbTaeller"));
    answersLayout->addWidget(LbTaeller, MaxSteps + 2, 0, 1, 3);
    grid->addWidget(answers, 1, 0);

    auto* tableBox = new QGroupBox(QStringLiteral("Deviationstabel"), this);
    auto* tableLayout = new QVBoxLayout(tableBox);
    TbDeviation = new QTableWidget(0, 3, tableBox);
    TbDeviation->setObjectName(QStringLiteral("TbDeviation"));
    TbDeviation->setAccessibleName(QStringLiteral("Deviationstabel"));
    TbDeviation->setHorizontalHeaderLabels(
        {QStringLiteral("St.K.dv."), QStringLiteral("Dev."), QStringLiteral("St.K.mv.")});
    TbDeviation->verticalHeader()->hide();
    TbDeviation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TbDeviation->setSelectionMode(QAbstractItemView::NoSelection);
    // The row height 20 and the column width 64 return as factors in the size sums below; change
    // them together, or the columns no longer fit the fixed width.
    TbDeviation->verticalHeader()->setDefaultSectionSize(20);
    TbDeviation->horizontalHeader()->setDefaultSectionSize(64);
    TbDeviation->setFixedWidth(3 * 64 + 2 * TbDeviation->frameWidth() + 18);
    // Twelve rows in sight; a longer table scrolls.
    TbDeviation->setMinimumHeight(13 * 20 + 2 * TbDeviation->frameWidth());
    tableLayout->addWidget(TbDeviation);
    grid->addWidget(tableBox, 0, 1, 2, 1);

    grid->addWidget(MakeWorkedBox(this, LbGennemregning), 0, 2, 2, 1);
    LbGennemregning->setFixedWidth(340);

    SetAnswerTabOrder(EdKurs, {BtRet, BtNy, TbDeviation, LbGennemregning});

    connect(BtRet, &QPushButton::clicked, this, &TTaskPanel::BtRetClick);
    connect(BtNy, &QPushButton::clicked, this, &TTaskPanel::NewRequested);
    ShowCounts();
}

void TTaskPanel::ShowTask(const PanelTask& task)
{
    // Marking and the working read this copy later, so the caller's task need not outlive the
    // call.
    FTask = task;
    FChecked = false;
    // Runs over the labels, not the givens: with three givens, labels 4 and 5 are emptied of what
    // the last task left there. A sixth given would not be shown.
    for (qsizetype i = 0; i < LbGivet.size(); ++i)
        SetShownText(LbGivet[i], i < static_cast<qsizetype>(task.givens.size())
                                     ? ToQt(task.givens[static_cast<std::size_t>(i)])
                                     : QString());
    const auto& rows = task.table.rows;
    TbDeviation->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList cells{ToQt(FormatCourse(rows[i].compassCourse)),
                                SignedDegrees(rows[i].deviation),
                                ToQt(FormatCourse(MagneticCourseOfRow(rows[i])))};
        for (int cell = 0; cell < 3; ++cell) {
            auto* item = new QTableWidgetItem(cells[cell]);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            TbDeviation->setItem(static_cast<int>(i), cell, item);
        }
    }
    // One deviation for every heading reads as such.
    if (rows.size() == 1)
        TbDeviation->item(0, 0)->setText(QStringLiteral("alle"));
    TbDeviation->setAccessibleDescription(
        QStringLiteral("%1 rækker: St.K.dv., deviationen og St.K.mv.").arg(rows.size()));

    ResetAnswerRows(*this, ToQt(task.names));
    LbGennemregning->clear();
    EdKurs[0]->setFocus();
}

void TTaskPanel::BtRetClick()
{
    // Before the first ShowTask the mark function is empty, and calling an empty std::function
    // throws.
    if (FChecked || !FTask.mark)
        return;
    // Only the fields the task has names for are read; with two names, the third and fourth cannot
    // block the check.
    const std::optional<std::vector<int>> answers = ReadAnswerFields(
        EdKurs.first(static_cast<qsizetype>(FTask.names.size())),
        [](const QLineEdit& field) { return ParseCourse(ToCore(field.text())); }, LbBesked,
        ToQt(CourseInputMessage()));
    if (!answers)
        return;
    FChecked = true;
    const std::vector<StepMark> marks = FTask.mark(*answers);
    // The whole task counts once, unlike the rows of the swinging form: three right of four steps
    // raises FTasks by one and leaves FTasksRight alone.
    bool allRight = true;
    QStringList mistakes;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const StepMark& step = marks[i];
        const qsizetype index = static_cast<qsizetype>(i);
        allRight = allRight && step.right;
        ShowRowMark(LbMaerke[index], EdKurs[index], ToQt(step.stepName), ToQt(MarkText(step)),
                    step.right, step.answer);
        if (!step.mistake.message.empty())
            mistakes << QStringLiteral("%1: %2").arg(ToQt(step.stepName),
                                                     ToQt(step.mistake.message));
    }
    ++FTasks;
    if (allRight)
        ++FTasksRight;
    QStringList lines = mistakes;
    if (!lines.isEmpty())
        lines << QString();
    for (const std::string& line : FTask.worked)
        lines << ToQt(line);
    LbGennemregning->setText(lines.join(QLatin1Char('\n')));
    LbGennemregning->setAccessibleName(LbGennemregning->text());
    // The focus is moved on afterwards: to BtNy where it is visible, otherwise to the working.
    BtRet->setEnabled(false);
    ShowCounts();
    (BtNy->isVisible() ? static_cast<QWidget*>(BtNy) : LbGennemregning)->setFocus();
}

void TTaskPanel::ShowCounts()
{
    SetShownText(
        LbTaeller,
        QStringLiteral("%1: %2 rigtige af %3").arg(FCountName).arg(FTasksRight).arg(FTasks));
}

bool TTaskPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Fields past the task's names are left out of the count; before the first ShowTask it is 0.
    const auto used = static_cast<qsizetype>(FTask.names.size());
    if (EnterInAnswerField(EdKurs, used, watched, event, FChecked, [this] { BtRetClick(); }))
        return true;
    return QWidget::eventFilter(watched, event);
}

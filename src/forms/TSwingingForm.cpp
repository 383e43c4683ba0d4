// "Omsvajning": shows the headings and compass bearings, reads the typed
// deviations and marks them row by row.
#include "forms/TSwingingForm.h"

#include "desktop/CoreTypes.h"
#include "exercise/Utf8Texts.h"
#include "forms/AnswerRows.h"
#include "forms/FormControls.h"
#include "forms/HelpRequest.h"
#include "forms/TTaskPanel.h"
#include "support/Colours.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Runs one swinging exercise at a time, eight headings to a task. NewTask draws a task, writes its
// givens and bearings and opens the fields; BtRetClick reads all eight fields, marks each row
// against the same FTask and locks them until NewTask runs again. FChecked tells the two states
// apart, for the button and for Enter, which eventFilter sends to the same check. The row counts
// live outside the task and keep growing while the window exists.
constexpr int SwingingRows = 8;
// Room for a deviation with its sign and degree sign.
constexpr int FieldLength = 8;
} // namespace

TSwingingForm::TSwingingForm(QWidget* parent) : TWorkWindow(parent)
{
    setObjectName(QStringLiteral("SwingingForm"));
    setWindowTitle(QStringLiteral("Omsvajning"));
    auto* grid = new QGridLayout(this);

    auto* givens = new QGroupBox(QStringLiteral("Givet"), this);
    auto* givensLayout = new QVBoxLayout(givens);
    for (int i = 0; i < 2; ++i) {
        QLabel* label = MakeLabel(givens, QStringLiteral("LbGivet%1").arg(i + 1));
        givensLayout->addWidget(label);
        LbGivet.append(label);
    }
    grid->addWidget(givens, 0, 0);

    auto* rows = new QGroupBox(QStringLiteral("Find deviationen på hver kurs"), this);
    auto* rowsLayout = new QGridLayout(rows);
    rowsLayout->addWidget(new QLabel(QStringLiteral("St.K.dv. og Pejling dv."), rows), 0, 0);
    rowsLayout->addWidget(new QLabel(QStringLiteral("Deviation"), rows), 0, 1);
    // Header row first, then a row per heading.
    TAnswerRows answerRows;
    CreateAnswerRows(answerRows, rows, rowsLayout, 1, SwingingRows,
                     {"LbRaekke", "EdDeviation", FieldLength}, this)
        ->addStretch();
    // The struct is local, so its pointers are copied to the members that NewTask, BtRetClick and
    // eventFilter work through.
    LbRaekke = answerRows.LbKurs;
    EdDeviation = answerRows.EdKurs;
    LbMaerke = answerRows.LbMaerke;
    LbBesked = answerRows.LbBesked;
    BtRet = answerRows.BtRet;
    BtNy = answerRows.BtNy;
    rowsLayout->setColumnMinimumWidth(2, 200);
    LbTaeller = MakeLabel(rows, QStringLiteral("LbTaeller"));
    // The header takes row 0 and the headings rows 1 to 8, so the count lands in row 11, with rows
    // 9 and 10 left between.
    rowsLayout->addWidget(LbTaeller, SwingingRows + 3, 0, 1, 3);
    grid->addWidget(rows, 1, 0);

    // MakeWorkedBox also sets LbGennemregning, so it has to run before the width is set and before
    // the label joins the tab order.
    grid->addWidget(MakeWorkedBox(this, LbGennemregning), 0, 1, 2, 1);
    LbGennemregning->setFixedWidth(420);

    SetAnswerTabOrder(EdDeviation, {BtRet, BtNy, LbGennemregning});

    connect(BtRet, &QPushButton::clicked, this, &TSwingingForm::BtRetClick);
    connect(BtNy, &QPushButton::clicked, this, &TSwingingForm::NewTask);
    NewTask();
}

void TSwingingForm::NewTask()
{
    FTask = GenerateSwinging();
    FChecked = false;
    const std::vector<std::string> givens = SwingingGivenTexts(FTask);
    // Runs over the labels, so SwingingGivenTexts has to return at least as many texts as there
    // are labels, two here.
    for (qsizetype i = 0; i < LbGivet.size(); ++i)
        SetShownText(LbGivet[i], ToQt(givens[static_cast<std::size_t>(i)]));
    for (int i = 0; i < SwingingRows; ++i) {
        const SwingingRow& row = FTask.rows[static_cast<std::size_t>(i)];
        const QString text =
            QStringLiteral("St.K.dv. %1: Pejling dv. %2")
                .arg(ToQt(Utf8::Course(row.heading)), ToQt(Utf8::Course(row.compassBearing)));
        SetShownText(LbRaekke[i], text);
        EdDeviation[i]->clear();
        EdDeviation[i]->setReadOnly(false);
        EdDeviation[i]->setAccessibleName(QStringLiteral("Deviation, %1").arg(text));
        // Drops the mark of the last check, which BtRetClick stored here for screen readers.
        EdDeviation[i]->setAccessibleDescription(QString());
        SetShownText(LbMaerke[i], QString());
    }
    SetShownText(LbBesked, QString());
    BtRet->setEnabled(true);
    LbGennemregning->clear();
    ShowCounts();
    EdDeviation[0]->setFocus();
}

void TSwingingForm::BtRetClick()
{
    // BtRetClick is public and also reached by Enter; without this a second call would add the
    // same eight rows to the counts again.
    if (FChecked)
        return;
    const std::optional<std::vector<int>> answers = ReadAnswerFields(
        EdDeviation,
        [](const QLineEdit& field) { return Utf8::ParseSignedDegrees(field.text().toStdString()); },
        LbBesked,
        QStringLiteral("Skriv deviationen som et helt tal med fortegn, "
                       "fx +3 eller −2 (eller 3 ø, 2 v)."));
    // Leaves before FChecked is set and before anything is counted, so the student can correct the
    // entry and try again.
    if (!answers)
        return;
    FChecked = true;
    QStringList lines{ToQt(WorkedMagneticBearing(FTask))};
    QStringList mistakes;
    for (int i = 0; i < SwingingRows; ++i) {
        const SwingingRow& row = FTask.rows[static_cast<std::size_t>(i)];
        const SwingingRowMark mark =
            MarkSwingingRow(FTask, row, (*answers)[static_cast<std::size_t>(i)]);
        const QString text = mark.isRight ? QStringLiteral("Rigtigt")
                                          : QStringLiteral("Forkert, rigtigt er %1")
                                                .arg(ToQt(Utf8::SignedDegrees(mark.right)));
        SetShownText(LbMaerke[i], text);
        SetLabelColour(LbMaerke[i], ToQt(mark.isRight ? MarkRight : MarkWrong));
        EdDeviation[i]->setReadOnly(true);
        EdDeviation[i]->setAccessibleDescription(text);
        // Each row counts by itself: six right out of eight adds 8 to FRows and 6 to FRowsRight.
        // If the next task is all right, the line reads 14 rigtige af 16.
        ++FRows;
        if (mark.isRight)
            ++FRowsRight;
        if (!mark.mistake.empty())
            mistakes << QStringLiteral("St.K.dv. %1: %2")
                            .arg(ToQt(Utf8::Course(row.heading)), ToQt(mark.mistake));
        lines << ToQt(WorkedSwingingRow(FTask, row));
    }
    // Named mistakes go above the working with an empty line between; with none, the working
    // starts at the top.
    if (!mistakes.isEmpty())
        lines = mistakes + QStringList{QString()} + lines;
    lines << QStringLiteral("Rækkerne er nu skibets deviationstabel for de otte kurser.");
    LbGennemregning->setText(lines.join(QLatin1Char('\n')));
    LbGennemregning->setAccessibleName(LbGennemregning->text());
    BtRet->setEnabled(false);
    ShowCounts();
    // The check button has just been disabled and cannot keep the focus; on BtNy, Enter starts the
    // next task.
    BtNy->setFocus();
}

void TSwingingForm::ShowCounts()
{
    SetShownText(LbTaeller, QStringLiteral("Rækker: %1 rigtige af %2").arg(FRowsRight).arg(FRows));
}

bool TSwingingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (EnterInAnswerField(EdDeviation, EdDeviation.size(), watched, event, FChecked,
                           [this] { BtRetClick(); }))
        return true;
    return TWorkWindow::eventFilter(watched, event);
}

int TSwingingForm::HelpTopicShown() const
{
    return HelpTopic::Swinging;
}

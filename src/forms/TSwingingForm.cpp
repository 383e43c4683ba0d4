// "Omsvajning": shows the headings and compass bearings, reads the typed
// deviations and marks them row by row.
#include "forms/TSwingingForm.h"

#include "desktop/CoreTypes.h"
#include "exercise/Utf8Texts.h"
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
constexpr int SwingingRows = 8;
} // namespace

TSwingingForm::TSwingingForm(QWidget* parent) : TStevnaroDialog(parent)
{
    setObjectName(QStringLiteral("SwingingForm"));
    setWindowTitle(QStringLiteral("Omsvajning"));
    setWindowFlag(Qt::Window);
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
    for (int i = 0; i < SwingingRows; ++i) {
        QLabel* row = MakeLabel(rows, QStringLiteral("LbRaekke%1").arg(i + 1));
        auto* field = new QLineEdit(rows);
        field->setObjectName(QStringLiteral("EdDeviation%1").arg(i + 1));
        field->setMaxLength(8);
        field->setFixedWidth(70);
        row->setBuddy(field);
        field->installEventFilter(this);
        QLabel* mark = MakeLabel(rows, QStringLiteral("LbMaerke%1").arg(i + 1));
        rowsLayout->addWidget(row, i + 1, 0);
        rowsLayout->addWidget(field, i + 1, 1);
        rowsLayout->addWidget(mark, i + 1, 2);
        LbRaekke.append(row);
        EdDeviation.append(field);
        LbMaerke.append(mark);
    }
    rowsLayout->setColumnMinimumWidth(2, 200);
    LbBesked = MakeLabel(rows, QStringLiteral("LbBesked"));
    SetLabelColour(LbBesked, ToQt(MarkWrong));
    LbBesked->setWordWrap(true);
    rowsLayout->addWidget(LbBesked, SwingingRows + 1, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    BtRet = new QPushButton(QStringLiteral("&Ret"), rows);
    BtRet->setObjectName(QStringLiteral("BtRet"));
    BtNy = new QPushButton(QStringLiteral("&Ny"), rows);
    BtNy->setObjectName(QStringLiteral("BtNy"));
    for (QPushButton* button : {BtRet, BtNy}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    rowsLayout->addLayout(buttons, SwingingRows + 2, 0, 1, 3);
    LbTaeller = MakeLabel(rows, QStringLiteral("LbTaeller"));
    rowsLayout->addWidget(LbTaeller, SwingingRows + 3, 0, 1, 3);
    grid->addWidget(rows, 1, 0);

    auto* worked = new QGroupBox(QStringLiteral("Gennemregning"), this);
    auto* workedLayout = new QVBoxLayout(worked);
    LbGennemregning = MakeLabel(worked, QStringLiteral("LbGennemregning"));
    LbGennemregning->setWordWrap(true);
    LbGennemregning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbGennemregning->setFixedWidth(420);
    LbGennemregning->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    workedLayout->addWidget(LbGennemregning);
    workedLayout->addStretch();
    grid->addWidget(worked, 0, 1, 2, 1);

    for (int i = 0; i + 1 < SwingingRows; ++i)
        setTabOrder(EdDeviation[i], EdDeviation[i + 1]);
    setTabOrder(EdDeviation[SwingingRows - 1], BtRet);
    setTabOrder(BtRet, BtNy);
    setTabOrder(BtNy, LbGennemregning);

    connect(BtRet, &QPushButton::clicked, this, &TSwingingForm::BtRetClick);
    connect(BtNy, &QPushButton::clicked, this, &TSwingingForm::NewTask);
    NewTask();
}

void TSwingingForm::NewTask()
{
    FTask = GenerateSwinging();
    FChecked = false;
    const std::vector<std::string> givens = SwingingGivenTexts(FTask);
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
        EdDeviation[i]->setAccessibleDescription(QString());
        SetShownText(LbMaerke[i], QString());
    }
    SetShownText(LbBesked, QString());
    BtRet->setEnabled(true);
    LbGennemregning->clear();
    SetShownText(LbTaeller, QStringLiteral("Rækker: %1 rigtige af %2").arg(FRowsRight).arg(FRows));
    EdDeviation[0]->setFocus();
}

void TSwingingForm::BtRetClick()
{
    if (FChecked)
        return;
    std::vector<int> answers;
    for (QLineEdit* field : EdDeviation) {
        const std::optional<int> deviation = Utf8::ParseSignedDegrees(field->text().toStdString());
        if (!deviation) {
            SetShownText(LbBesked, QStringLiteral("Skriv deviationen som et helt tal med fortegn, "
                                                  "fx +3 eller −2 (eller 3 ø, 2 v)."));
            field->setFocus();
            return;
        }
        answers.push_back(*deviation);
    }
    SetShownText(LbBesked, QString());
    FChecked = true;
    QStringList lines{ToQt(WorkedMagneticBearing(FTask))};
    QStringList mistakes;
    for (int i = 0; i < SwingingRows; ++i) {
        const SwingingRow& row = FTask.rows[static_cast<std::size_t>(i)];
        const SwingingRowMark mark =
            MarkSwingingRow(FTask, row, answers[static_cast<std::size_t>(i)]);
        const QString text = mark.isRight ? QStringLiteral("Rigtigt")
                                          : QStringLiteral("Forkert, rigtigt er %1")
                                                .arg(ToQt(Utf8::SignedDegrees(mark.right)));
        SetShownText(LbMaerke[i], text);
        SetLabelColour(LbMaerke[i], ToQt(mark.isRight ? MarkRight : MarkWrong));
        EdDeviation[i]->setReadOnly(true);
        EdDeviation[i]->setAccessibleDescription(text);
        ++FRows;
        if (mark.isRight)
            ++FRowsRight;
        if (!mark.mistake.empty())
            mistakes << QStringLiteral("St.K.dv. %1: %2")
                            .arg(ToQt(Utf8::Course(row.heading)), ToQt(mark.mistake));
        lines << ToQt(WorkedSwingingRow(FTask, row));
    }
    if (!mistakes.isEmpty())
        lines = mistakes + QStringList{QString()} + lines;
    lines << QStringLiteral("Rækkerne er nu skibets deviationstabel for de otte kurser.");
    LbGennemregning->setText(lines.join(QLatin1Char('\n')));
    LbGennemregning->setAccessibleName(LbGennemregning->text());
    BtRet->setEnabled(false);
    SetShownText(LbTaeller, QStringLiteral("Rækker: %1 rigtige af %2").arg(FRowsRight).arg(FRows));
    BtNy->setFocus();
}

bool TSwingingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qsizetype index = EdDeviation.indexOf(qobject_cast<QLineEdit*>(watched));
        if (index >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (!FChecked && index + 1 < EdDeviation.size())
                EdDeviation[index + 1]->setFocus();
            else if (!FChecked)
                BtRetClick();
            return true;
        }
    }
    return TStevnaroDialog::eventFilter(watched, event);
}

void TSwingingForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        RequestHelpTopic(HelpTopic::Swinging);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        return;
    }
    TStevnaroDialog::keyPressEvent(event);
}

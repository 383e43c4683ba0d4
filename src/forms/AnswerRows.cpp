// Building the answer rows and moving through their fields with Enter.
#include "forms/AnswerRows.h"

#include "desktop/CoreTypes.h"
#include "exercise/CourseInput.h"
#include "forms/Accessibility.h"
#include "forms/FormControls.h"
#include "support/Colours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Lays out answer rows and runs them through a task. CreateAnswerRows fills the three parallel
// lists in TAnswerRows, where one index means the same row in each, and the later functions rely
// on that. ResetAnswerRows then readies the rows for a task, ReadAnswerFields turns the typed
// texts into numbers, and ShowRowMark marks and locks a row until the next reset.
// EnterInAnswerField serves the event filter installed on the fields here.
QHBoxLayout* CreateAnswerRows(TAnswerRows& rows, QWidget* box, QGridLayout* grid, int firstRow,
                              int count, const AnswerRowNames& names, QObject* enterFilter)
{
    // With firstRow 2 and count 3 the rows take grid rows 2 to 4, the message row 5 and the
    // buttons row 6.
    for (int i = 0; i < count; ++i) {
        QLabel* name = MakeLabel(box, QStringLiteral("%1%2").arg(names.label).arg(i + 1));
        auto* field = new QLineEdit(box);
        field->setObjectName(QStringLiteral("%1%2").arg(names.field).arg(i + 1));
        if (names.maxLength > 0)
            field->setMaxLength(names.maxLength);
        field->setFixedWidth(70);
        // The buddy ties label and field together, so a mnemonic in the label's text moves the
        // focus to the field.
        name->setBuddy(field);
        field->installEventFilter(enterFilter);
        QLabel* mark = MakeLabel(box, QStringLiteral("LbMaerke%1").arg(i + 1));
        grid->addWidget(name, firstRow + i, 0);
        grid->addWidget(field, firstRow + i, 1);
        grid->addWidget(mark, firstRow + i, 2);
        rows.LbKurs.append(name);
        rows.EdKurs.append(field);
        rows.LbMaerke.append(mark);
    }
    rows.LbBesked = MakeLabel(box, QStringLiteral("LbBesked"));
    SetLabelColour(rows.LbBesked, ToQt(MarkWrong));
    rows.LbBesked->setWordWrap(true);
    grid->addWidget(rows.LbBesked, firstRow + count, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    rows.BtRet = new QPushButton(QStringLiteral("&Ret"), box);
    rows.BtRet->setObjectName(QStringLiteral("BtRet"));
    rows.BtNy = new QPushButton(QStringLiteral("&Ny"), box);
    rows.BtNy->setObjectName(QStringLiteral("BtNy"));
    // Enter belongs to the fields: no button answers it on their behalf.
    for (QPushButton* button : {rows.BtRet, rows.BtNy}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, firstRow + count + 1, 0, 1, 3);
    return buttons;
}

void ResetAnswerRows(TAnswerRows& rows, const QStringList& names)
{
    // Runs over the rows built, not the names: with five rows and three names, rows 3 and 4 are
    // emptied and hidden, while names beyond the last row would be ignored.
    for (qsizetype i = 0; i < rows.EdKurs.size(); ++i) {
        const bool used = i < names.size();
        const QString name = used ? names[i] : QString();
        rows.LbKurs[i]->setText(name);
        rows.LbKurs[i]->setVisible(used);
        rows.EdKurs[i]->setVisible(used);
        rows.EdKurs[i]->clear();
        // Undoes the lock ShowRowMark puts on a checked field.
        rows.EdKurs[i]->setReadOnly(false);
        rows.EdKurs[i]->setAccessibleName(name);
        // Also replaces the description in which ShowRowMark told the previous answer.
        rows.EdKurs[i]->setAccessibleDescription(QStringLiteral("Find %1").arg(name));
        SetShownText(rows.LbMaerke[i], QString());
    }
    SetShownText(rows.LbBesked, QString());
    rows.BtRet->setEnabled(true);
}

std::optional<std::vector<int>>
ReadAnswerFields(const QList<QLineEdit*>& fields,
                 const std::function<std::optional<int>(const QLineEdit&)>& read, QLabel* message,
                 const QString& text, TAnnouncer* announcer)
{
    std::vector<int> values;
    // Hidden fields are not skipped, so the list should hold just the rows in use.
    for (QLineEdit* field : fields) {
        const std::optional<int> value = read(*field);
        if (!value) {
            SetShownText(message, text);
            if (announcer)
                announcer->Announce(text);
            field->setFocus();
            return std::nullopt;
        }
        values.push_back(*value);
    }
    // Reached only when all fields could be read; the empty text also hides a message left by an
    // earlier try.
    SetShownText(message, QString());
    return values;
}

void ShowRowMark(QLabel* label, QLineEdit* field, const QString& stepName, const QString& mark,
                 bool right, int answer)
{
    SetShownText(label, mark);
    // Must follow SetShownText, which sets the accessible name to the mark alone.
    label->setAccessibleName(QStringLiteral("%1 %2").arg(stepName, mark));
    SetLabelColour(label, ToQt(right ? MarkRight : MarkWrong));
    field->setReadOnly(true);
    field->setAccessibleDescription(
        QStringLiteral("Dit svar %1. %2").arg(ToQt(FormatCourse(answer)), mark));
}

void SetAnswerTabOrder(const QList<QLineEdit*>& fields, const QList<QWidget*>& after)
{
    QWidget* previous = nullptr;
    // Links neighbours pairwise: fields A and B followed by button C give A to B, then B to C.
    for (QWidget* next : QList<QWidget*>(fields.begin(), fields.end()) + after) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

bool EnterInAnswerField(const QList<QLineEdit*>& fields, qsizetype used, QObject* watched,
                        const QEvent* event, bool checked, const std::function<void()>& check)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // A watched object that is no line edit casts to null, which is not in the list and gives -1.
    const qsizetype index = fields.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index < 0 || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    // With used 3, Enter in fields 0 and 1 moves on and in field 2 checks. used must not exceed
    // the number of fields, or the index runs past the list.
    if (!checked && index + 1 < used)
        fields[index + 1]->setFocus();
    else if (!checked)
        check();
    return true;
}

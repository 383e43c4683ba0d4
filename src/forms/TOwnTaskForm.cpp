// "Egen opgave": the fields of a typed-in task, their messages, and the task
// panel that marks it.
#include "forms/TOwnTaskForm.h"

#include "desktop/CoreTypes.h"
#include "forms/FormControls.h"
#include "forms/HelpRequest.h"
#include "forms/TTaskPanel.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// Takes a task typed by the user, has it checked and hands it to a task panel for answering. The
// chosen kind decides through KindChanged which fields are enabled, and BtBrugClick reads just the
// enabled ones into the input for CheckOwnTask. Problems come back tied to a field and are shown
// in that field's message label; an accepted task becomes a PanelTask with its givens, names,
// table, worked solution and marking function. FFields and FMessages, both filled while the
// controls are created, link an OwnTaskField to its input and its message.
std::string FieldText(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text().toStdString();
    // A field that is not a QLineEdit must be a QPlainTextEdit, since the cast result is used
    // without a test.
    return qobject_cast<const QPlainTextEdit*>(field)->toPlainText().toStdString();
}
} // namespace

TOwnTaskForm::TOwnTaskForm(QWidget* parent) : TWorkWindow(parent)
{
    setObjectName(QStringLiteral("OwnTaskForm"));
    setWindowTitle(QStringLiteral("Egen opgave"));
    CreateControls();
    // The first radio button was checked before its signal was connected, so the captions and
    // enabled fields for the starting kind are set here.
    KindChanged();
}

void TOwnTaskForm::SizeOnFirstShowing()
{
    // The whole content or the screen, whichever is smaller.
    const QSize wanted = FContent->sizeHint() + QSize(4, 4);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Width and height are limited separately: a wanted 900 by 1100 on a free area of 1920 by 1040
    // gives 900 by 1040, and the scroll area reaches the rest. Without a primary screen the wanted
    // size stands.
    resize(screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted);
}

void TOwnTaskForm::CreateControls()
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    FContent = content;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* grid = new QGridLayout(content);

    auto* kinds = new QGroupBox(QStringLiteral("Opgave"), content);
    auto* kindsLayout = new QVBoxLayout(kinds);
    // The order must match OwnTaskKind, because Kind casts the position of the checked button
    // straight to that type.
    const QStringList captions{QStringLiteral("&Kæde fra søkort til kompas"),
                               QStringLiteral("Kæde fra k&ompas til søkort"),
                               QStringLiteral("&Pejling fra kompas til søkort"),
                               QStringLiteral("Pe&jling fra søkort til kompas")};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], kinds);
        button->setObjectName(QStringLiteral("RbArt%1").arg(i + 1));
        kindsLayout->addWidget(button);
        group->addButton(button, i);
        RbArt.append(button);
    }
    RbArt[0]->setChecked(true);
    grid->addWidget(kinds, 0, 0);

    auto* givens = new QGroupBox(QStringLiteral("Opgavens givne"), content);
    auto* form = new QFormLayout(givens);
    // Adds a labelled input with a hidden message row under it and registers both under the field.
    // The input needs its object name beforehand, as the message's name is built from it: EdKurs
    // gives EdKursBesked. The ampersand marks the label's shortcut key and is taken out of the
    // name given to screen readers.
    const auto addField = [&](OwnTaskField field, QWidget* input, const QString& name,
                              const QString& hint) {
        auto* label = new QLabel(name, givens);
        label->setBuddy(input);
        input->setAccessibleName(QString(name).remove(QLatin1Char('&')));
        input->setAccessibleDescription(hint);
        input->setToolTip(hint);
        form->addRow(label, input);
        auto* message = new QLabel(givens);
        message->setObjectName(input->objectName() + QStringLiteral("Besked"));
        message->setWordWrap(true);
        QPalette colors = message->palette();
        colors.setColor(QPalette::WindowText, QColor(192, 0, 0));
        message->setPalette(colors);
        // Hidden means no message: BtBrugClick and FieldMessage both read that state.
        message->hide();
        form->addRow(message);
        FFields.insert(field, input);
        // The filter gives Enter its meaning in the one-line fields. The deviation box goes
        // without it and so keeps Enter for new rows.
        if (qobject_cast<QLineEdit*>(input))
            input->installEventFilter(this);
        FMessages.insert(field, message);
    };
    // The one-line givens, from the top of the form.
    const struct {
        OwnTaskField field;
        QLineEdit* TOwnTaskForm::*edit;
        const char* objectName;
        QString name;
        QString hint;
    } lines[] = {
        {OwnTaskField::Course, &TOwnTaskForm::EdKurs, "EdKurs", QStringLiteral("Kurs"),
         QStringLiteral("Et helt tal fra 0 til 359, fx 060")},
        {OwnTaskField::Bearing, &TOwnTaskForm::EdPejling, "EdPejling", QStringLiteral("Pejling"),
         QStringLiteral("Et helt tal fra 0 til 359, fx 200")},
        {OwnTaskField::CurrentSet, &TOwnTaskForm::EdStroemRetning, "EdStroemRetning",
         QStringLiteral("&Strømmen sætter mod"),
         QStringLiteral("Grader fra 0 til 359; tom, hvis der ingen strøm er")},
        {OwnTaskField::CurrentRate, &TOwnTaskForm::EdStroemFart, "EdStroemFart",
         QStringLiteral("Strømmens &fart (knob)"), QStringLiteral("Fx 1,5")},
        {OwnTaskField::Speed, &TOwnTaskForm::EdFart, "EdFart",
         QStringLiteral("Fart gennem &vandet (knob)"), QStringLiteral("Fx 6,5")},
        {OwnTaskField::WindFrom, &TOwnTaskForm::EdVind, "EdVind",
         QStringLiteral("V&inden kommer fra"),
         QStringLiteral("N, NØ, Ø, SØ, S, SV, V, NV eller grader; tom, hvis der ingen "
                        "afdrift er")},
        {OwnTaskField::Leeway, &TOwnTaskForm::EdAfdrift, "EdAfdrift",
         QStringLiteral("&Afdrift (grader)"), QStringLiteral("Fx 4")},
        {OwnTaskField::Variation, &TOwnTaskForm::EdMisvisning, "EdMisvisning",
         QStringLiteral("&Misvisning"), QStringLiteral("Fx 3 ø, 4 v, +3 eller −4")},
    };
    for (const auto& given : lines) {
        auto* edit = new QLineEdit(givens);
        edit->setObjectName(QLatin1String(given.objectName));
        edit->setMaxLength(12);
        // The table holds a pointer to the form's member, so the new edit is stored in EdKurs,
        // EdPejling and so on before later code uses them by name.
        this->*given.edit = edit;
        addField(given.field, edit, given.name, given.hint);
    }
    // These two labels are kept because KindChanged rewrites their captions. They can be looked up
    // just after the loop has added the rows.
    FCourseName = qobject_cast<QLabel*>(form->labelForField(EdKurs));
    FBearingName = qobject_cast<QLabel*>(form->labelForField(EdPejling));
    MeDeviation = new QPlainTextEdit(givens);
    MeDeviation->setObjectName(QStringLiteral("MeDeviation"));
    // Tab moves on to the next control instead of being typed into the table.
    MeDeviation->setTabChangesFocus(true);
    MeDeviation->setFixedHeight(120);
    addField(OwnTaskField::Deviation, MeDeviation, QStringLiteral("&Deviationstabel"),
             QStringLiteral("En række pr. linje: St.K.dv. og deviationen, fx 045 +3; eller én "
                            "deviation for alle kurser, fx −2"));
    BtBrug = new QPushButton(QStringLiteral("Br&ug opgaven"), givens);
    BtBrug->setObjectName(QStringLiteral("BtBrug"));
    BtBrug->setAutoDefault(false);
    form->addRow(BtBrug);
    grid->addWidget(givens, 1, 0);

    PnOpgave = new TTaskPanel(QStringLiteral("Opgaver"), content);
    PnOpgave->BtNy->hide();
    // Nothing can be answered until BtBrugClick has accepted a first task.
    PnOpgave->setEnabled(false);
    grid->addWidget(PnOpgave, 0, 1, 2, 1);
    scroll->setWidget(content);

    // Switching kind toggles two buttons, one off and one on; acting on the checked one runs
    // KindChanged once per switch.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            KindChanged();
    });
    connect(BtBrug, &QPushButton::clicked, this, &TOwnTaskForm::BtBrugClick);
}

OwnTaskKind TOwnTaskForm::Kind() const
{
    for (int i = 0; i < RbArt.size(); ++i) {
        if (RbArt[i]->isChecked())
            return static_cast<OwnTaskKind>(i);
    }
    return OwnTaskKind::ChainToCompass;
}

// Adapts captions and enabled fields to the kind. Disabled fields keep their text, so it is there
// again when the user switches back. Variation and deviation are used by all four kinds and are
// left alone.
void TOwnTaskForm::KindChanged()
{
    const OwnTaskKind kind = Kind();
    const bool bearing =
        kind == OwnTaskKind::BearingToChart || kind == OwnTaskKind::BearingToCompass;
    FCourseName->setText(kind == OwnTaskKind::ChainToCompass ? QStringLiteral("&Beh.K.rv.")
                         : bearing                           ? QStringLiteral("Skibets S&t.K.dv.")
                                                             : QStringLiteral("S&t.K.dv."));
    FBearingName->setText(kind == OwnTaskKind::BearingToCompass ? QStringLiteral("Pejlin&g rv.")
                                                                : QStringLiteral("Pejlin&g dv."));
    // The accessible names were copied when the fields were made and do not follow the labels, so
    // they are renewed here: "&Beh.K.rv." is read as "Beh.K.rv.".
    EdKurs->setAccessibleName(QString(FCourseName->text()).remove(QLatin1Char('&')));
    EdPejling->setAccessibleName(QString(FBearingName->text()).remove(QLatin1Char('&')));
    EdPejling->setEnabled(bearing);
    for (QWidget* field : {static_cast<QWidget*>(EdStroemRetning),
                           static_cast<QWidget*>(EdStroemFart), static_cast<QWidget*>(EdFart),
                           static_cast<QWidget*>(EdVind), static_cast<QWidget*>(EdAfdrift)})
        field->setEnabled(!bearing);
}

void TOwnTaskForm::BtBrugClick()
{
    OwnTaskInput input;
    input.kind = Kind();
    input.course = FieldText(EdKurs);
    // For a chain the bearing field is disabled, and text left in it from another kind must not
    // reach the check.
    if (EdPejling->isEnabled())
        input.bearing = FieldText(EdPejling);
    // One test covers all five current and wind fields, because KindChanged enables and disables
    // them together.
    if (EdStroemRetning->isEnabled()) {
        input.currentSet = FieldText(EdStroemRetning);
        input.currentRate = FieldText(EdStroemFart);
        input.speed = FieldText(EdFart);
        input.windFrom = FieldText(EdVind);
        input.leeway = FieldText(EdAfdrift);
    }
    input.variation = FieldText(EdMisvisning);
    input.deviation = FieldText(MeDeviation);

    const OwnTaskCheck check = CheckOwnTask(input);
    // Old messages go first, so that corrected fields lose theirs and a hidden label below means
    // that the field has no problem shown yet.
    for (QLabel* message : FMessages)
        SetShownText(message, QString());
    for (const InputProblem& problem : check.problems) {
        QLabel* message = FMessages.value(problem.field);
        // Two problems in one field: the first is shown.
        if (message->isHidden())
            SetShownText(message, QString::fromStdString(problem.message));
    }
    // Relies on CheckOwnTask reporting at least one problem whenever it gives no task, as front
    // needs an entry. Returning here leaves FTask and the panel untouched, so a task accepted
    // earlier stays in place.
    if (!check.task) {
        // The first field at fault gets the focus, and a screen reader its message.
        QWidget* field = FFields.value(check.problems.front().field);
        // Set before the focus moves, so that the message is already the field's description when
        // a screen reader announces it.
        field->setAccessibleDescription(FMessages.value(check.problems.front().field)->text());
        field->setFocus();
        return;
    }
    FTask = check.task;
    const OwnTask task = *FTask;
    PanelTask panel;
    panel.givens = OwnTaskGivenTexts(task);
    panel.table = task.table;
    panel.names = OwnTaskNames(task);
    // The function holds its own copy of the task, so marking does not depend on FTask, which the
    // next accepted task replaces.
    panel.mark = [task](const std::vector<int>& answers) { return MarkOwnTask(task, answers); };
    panel.worked = WorkedOwnTask(task);
    PnOpgave->setEnabled(true);
    PnOpgave->ShowTask(panel);
}

QString TOwnTaskForm::FieldMessage(OwnTaskField field) const
{
    const QLabel* message = FMessages.value(field);
    // isHidden reports whether the label itself was hidden, so this also works while the window is
    // not on screen, where isVisible would be false for every label.
    return message->isHidden() ? QString() : message->text();
}

int TOwnTaskForm::HelpTopicShown() const
{
    return HelpTopic::OwnTask;
}

bool TOwnTaskForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a one-line given uses the task; the table's box takes it as a new row.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* field = qobject_cast<QWidget*>(watched);
        // Return is the main key and Enter the one on the number pad. The look-up in FFields
        // leaves key presses in other watched objects to the base class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FFields.values().contains(field)) {
            BtBrugClick();
            // The key press ends here and does not reach the edit or the window as well.
            return true;
        }
    }
    return TWorkWindow::eventFilter(watched, event);
}

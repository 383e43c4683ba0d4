// The exercise-type dialog: presets, its endings, and drawing the next type.
#include "forms/TIndstilDlg.h"
#include "helpers/BoxRecorder.h"
#include "helpers/ScriptedRandom.h"
#include "support/Random.h"
#include "support/ui/UGroupbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using DialogAction = std::function<void(TIndstilDlg&)>;
// Registers the function type with Qt's meta-type system, which addColumn and QFETCH need so that
// a row in endings_data can carry a lambda.
Q_DECLARE_METATYPE(DialogAction)

class TestIndstilDlg : public QObject
{
    Q_OBJECT

private slots:
    void createdState();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name without
    // that ending once per row.
    void presets_data();
    void presets();
    void allButton_data();
    void allButton();
    void endings_data();
    void endings();
    void okWithNoneCheckedChecksAll();
    void cancelKeepsUncheckedUntilNextPick();
    void focusStartsOnOkEachShowing();
    void pickWithOneBox_data();
    void pickWithOneBox();
    void pickFrequencies_data();
    void pickFrequencies();
    void randomCheckBoxFollowsChildOrder();
    void randomCheckBoxInGroupWithoutChecked();
};

namespace
{
// Ascending by number, which differs from the child order in the group. CheckedBoxes reports in
// this order, so expected lists must be written in it too.
const QStringList AllBoxes = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                              "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"};

// The result follows AllBoxes, not the order in which boxes were checked. Each name must exist in
// the dialog, since the pointer from findChild is used directly.
QStringList CheckedBoxes(const TIndstilDlg& dialog)
{
    QStringList names;
    for (const QString& name : AllBoxes) {
        if (dialog.findChild<QCheckBox*>(name)->isChecked())
            names.append(name);
    }
    return names;
}

// Sets all eight boxes, unchecking those not named, so the state before the call does not matter.
// An empty list unchecks everything.
void CheckOnly(TIndstilDlg& dialog, const QStringList& names)
{
    for (const QString& name : AllBoxes)
        dialog.findChild<QCheckBox*>(name)->setChecked(names.contains(name));
}

// Runs the dialog modally; the action runs once it is open. Should the action
// fail to close it, a watchdog ends it with a result no button gives.
int RunDialog(TIndstilDlg& dialog, const DialogAction& whileOpen)
{
    // A zero timer fires only once an event loop runs, here the one inside exec, so the action
    // finds the dialog already open. Capturing by reference works because exec does not return
    // before the dialog has ended.
    QTimer::singleShot(0, &dialog, [&] { whileOpen(dialog); });
    // Being local, the watchdog is destroyed on return and cannot end a later showing of the same
    // dialog.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // With -1 a stuck dialog turns into a failed comparison of results instead of a test that
    // hangs.
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] { dialog.done(-1); });
    watchdog.start(10000);
    return dialog.exec();
}
} // namespace

void TestIndstilDlg::createdState()
{
    TIndstilDlg dialog;
    QVERIFY(dialog.AllChecked());

    // GetRandomCheckBoxInGroup counts through the boxes in child order, so creating them in
    // another sequence would change which box a given draw picks.
    QStringList groupOrder;
    for (const QCheckBox* box :
         dialog.GroupBox1->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        groupOrder.append(box->objectName());
    QCOMPARE(groupOrder, QStringList({"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox7",
                                      "CheckBox2", "CheckBox4", "CheckBox6", "CheckBox8"}));

    QStringList tabOrder;
    // The focus chain is a ring, so the walk starts at OKBtn and stops when it gets back there.
    // The do-while is needed because start and end are the same widget.
    QWidget* widget = dialog.OKBtn;
    do {
        // Labels and other widgets that Tab skips are in the chain as well. Testing the bit also
        // accepts StrongFocus, which includes TabFocus.
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != dialog.OKBtn);
    QCOMPARE(tabOrder, QStringList({"OKBtn", "CancelBtn", "HelpBtn", "Button1", "Button2",
                                    "Button3", "Button4", "Button5", "Button6", "BitBtn1",
                                    "CheckBox1", "CheckBox3", "CheckBox5", "CheckBox7", "CheckBox2",
                                    "CheckBox4", "CheckBox6", "CheckBox8"}));
}

// The first four presets pair two neighbouring boxes; the last two take all the odd or all the
// even ones.
void TestIndstilDlg::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("checked");

    QTest::addRow("Strøm") << "Button1" << QStringList{"CheckBox1", "CheckBox2"};
    QTest::addRow("Afdrift") << "Button2" << QStringList{"CheckBox3", "CheckBox4"};
    QTest::addRow("Misvisning") << "Button3" << QStringList{"CheckBox5", "CheckBox6"};
    QTest::addRow("Deviation") << "Button4" << QStringList{"CheckBox7", "CheckBox8"};
    QTest::addRow("Fra Søkort til Kompas")
        << "Button5" << QStringList{"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox7"};
    QTest::addRow("Fra Kompas til Søkort")
        << "Button6" << QStringList{"CheckBox2", "CheckBox4", "CheckBox6", "CheckBox8"};
}

void TestIndstilDlg::presets()
{
    QFETCH(QString, button);
    QFETCH(QStringList, checked);

    TIndstilDlg dialog;
    // Starting with all checked shows that a preset unchecks the others; starting with 1 and 4
    // shows that it also checks what is missing. Button1 must then check CheckBox2 and uncheck
    // CheckBox4.
    for (const QStringList& before : {AllBoxes, QStringList{"CheckBox1", "CheckBox4"}}) {
        CheckOnly(dialog, before);
        dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(CheckedBoxes(dialog), checked);
    }
}

void TestIndstilDlg::allButton_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    QTest::addRow("all unchecks all") << AllBoxes << QStringList();
    QTest::addRow("none checks all") << QStringList() << AllBoxes;
    QTest::addRow("some checks all") << QStringList{"CheckBox2", "CheckBox7"} << AllBoxes;
    // mid(1) leaves out CheckBox1 only. With seven of eight checked the button must still check,
    // so it unchecks only from the full set.
    QTest::addRow("all but one checks all") << QStringList(AllBoxes.mid(1)) << AllBoxes;
}

void TestIndstilDlg::allButton()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    TIndstilDlg dialog;
    CheckOnly(dialog, before);
    dialog.BitBtn1->click();
    QCOMPARE(CheckedBoxes(dialog), after);
    // Both queries are derived from the expected boxes: an empty list means AnyChecked is false,
    // and only the full list makes AllChecked true.
    QCOMPARE(dialog.AnyChecked(), !after.isEmpty());
    QCOMPARE(dialog.AllChecked(), after == AllBoxes);
}

// Cancel, Escape and the close box must all give 2. That is not QDialog::Rejected, which is 0, so
// code that compares the result with Qt's own constant would miss it.
void TestIndstilDlg::endings_data()
{
    QTest::addColumn<DialogAction>("close");
    QTest::addColumn<int>("result");

    QTest::addRow("ok button") << DialogAction([](TIndstilDlg& d) {
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    }) << 1;
    QTest::addRow("enter key") << DialogAction([](TIndstilDlg& d) {
        QTest::keyClick(&d, Qt::Key_Return);
    }) << 1;
    QTest::addRow("cancel button")
        << DialogAction([](TIndstilDlg& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); })
        << 2;
    QTest::addRow("escape key") << DialogAction([](TIndstilDlg& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
    }) << 2;
    QTest::addRow("close box") << DialogAction([](TIndstilDlg& d) { d.close(); }) << 2;
}

void TestIndstilDlg::endings()
{
    QFETCH(DialogAction, close);
    QFETCH(int, result);

    TIndstilDlg dialog;
    // The Deviation preset is clicked before each ending, so the boxes differ from the all-checked
    // start and a restore on closing would be noticed.
    const int actual = RunDialog(dialog, [&](TIndstilDlg& d) {
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        close(d);
    });
    QCOMPARE(actual, result);
    QVERIFY(dialog.isHidden());
    // Nothing is restored on cancel: the boxes keep what was changed.
    QCOMPARE(CheckedBoxes(dialog), QStringList({"CheckBox7", "CheckBox8"}));
}

void TestIndstilDlg::okWithNoneCheckedChecksAll()
{
    TIndstilDlg dialog;
    const int result = RunDialog(dialog, [](TIndstilDlg& d) {
        // A new dialog has every box checked, so one click on BitBtn1 leaves none.
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        // A failing QVERIFY returns from the lambda only. The OK click is then skipped and the
        // watchdog in RunDialog ends the dialog.
        QVERIFY(!d.AnyChecked());
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    QCOMPARE(result, 1);
    QVERIFY(dialog.AllChecked());
}

void TestIndstilDlg::cancelKeepsUncheckedUntilNextPick()
{
    TIndstilDlg dialog;
    BoxRecorder recorder;
    const int result = RunDialog(dialog, [](TIndstilDlg& d) {
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    });
    QCOMPARE(result, 2);
    // Must come before the pick below, because PickExerciseType itself checks all boxes when it
    // finds none checked.
    QVERIFY(!dialog.AnyChecked());

    QVERIFY(dialog.PickExerciseType() < ExerciseTypeCount);
    QVERIFY(dialog.AllChecked());
    QVERIFY(recorder.boxes.isEmpty());
}

void TestIndstilDlg::focusStartsOnOkEachShowing()
{
    TIndstilDlg dialog;
    QList<QWidget*> focusAtStart;
    // Shows that the focus really moved to Button3. Without that, finding OKBtn at the second
    // showing would prove nothing.
    QWidget* focusAfterMove = nullptr;
    RunDialog(dialog, [&](TIndstilDlg& d) {
        // focusWidget gives the dialog's own focus child even when the window is not the active
        // one, so the test does not depend on window activation.
        focusAtStart.append(d.focusWidget());
        d.Button3->setFocus();
        focusAfterMove = d.focusWidget();
        d.reject();
    });
    RunDialog(dialog, [&](TIndstilDlg& d) {
        focusAtStart.append(d.focusWidget());
        d.reject();
    });
    QCOMPARE(focusAfterMove, dialog.Button3);
    QCOMPARE(focusAtStart, QList<QWidget*>({dialog.OKBtn, dialog.OKBtn}));
}

void TestIndstilDlg::pickWithOneBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<uint>("type");

    // The type is the number of the box minus one, so CheckBox5 gives 4.
    QTest::addRow("CheckBox1 alone") << "CheckBox1" << 0u;
    QTest::addRow("CheckBox5 alone") << "CheckBox5" << 4u;
    QTest::addRow("CheckBox8 alone") << "CheckBox8" << 7u;
}

void TestIndstilDlg::pickWithOneBox()
{
    QFETCH(QString, box);
    QFETCH(uint, type);

    TIndstilDlg dialog;
    CheckOnly(dialog, {box});
    SeedRandom(7);
    // One draw could hit the right type by chance; fifty in a row show that no other type can come
    // up.
    for (int draw = 0; draw < 50; ++draw)
        QCOMPARE(dialog.PickExerciseType(), type);
    // Drawing must leave the boxes alone as long as at least one is checked.
    QCOMPARE(CheckedBoxes(dialog), QStringList{box});
}

void TestIndstilDlg::pickFrequencies_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QList<uint>>("types");

    QTest::addRow("Strøm") << "Button1" << QList<uint>{0, 1};
    QTest::addRow("Deviation") << "Button4" << QList<uint>{6, 7};
    QTest::addRow("Fra Kompas til Søkort") << "Button6" << QList<uint>{1, 3, 5, 7};
    QTest::addRow("Fra Søkort til Kompas") << "Button5" << QList<uint>{0, 2, 4, 6};
}

void TestIndstilDlg::pickFrequencies()
{
    QFETCH(QString, preset);
    QFETCH(QList<uint>, types);

    TIndstilDlg dialog;
    dialog.findChild<QPushButton*>(preset)->click();
    // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail now
    // and then.
    SeedRandom(20240);
    constexpr int draws = 4000;
    QList<int> counts(ExerciseTypeCount, 0);
    for (int draw = 0; draw < draws; ++draw) {
        const ExerciseType type = dialog.PickExerciseType();
        // Checked before the type is used as an index into counts.
        QVERIFY(type < ExerciseTypeCount);
        ++counts[type];
    }
    // With two types 2000 draws each are expected and the count must be less than 200 off; with
    // four it is 1000 and less than 100. Unchecked types must not come up at all.
    const int expected = draws / int(types.size());
    for (uint type = 0; type < ExerciseTypeCount; ++type) {
        if (types.contains(type))
            QVERIFY2(
                qAbs(counts[type] - expected) < expected / 10,
                qPrintable(QStringLiteral("type %1 drawn %2 times").arg(type).arg(counts[type])));
        else
            QCOMPARE(counts[type], 0);
    }
}

void TestIndstilDlg::randomCheckBoxFollowsChildOrder()
{
    // Checked boxes among other controls; the nested box and the radio
    // button are not check boxes of the group and are never chosen.
    QGroupBox group;
    auto add = [&group](QAbstractButton* button, const char* name, bool checked) {
        button->setObjectName(QLatin1String(name));
        // Has to come before setChecked, which has no effect on a button that is not checkable, as
        // a push button is by default.
        button->setCheckable(true);
        button->setChecked(checked);
    };
    add(new QCheckBox(&group), "First", true);
    add(new QPushButton(&group), "Push", true);
    new QLabel(QStringLiteral("Etiket"), &group);
    add(new QCheckBox(&group), "Unchecked", false);
    auto* frame = new QFrame(&group);
    add(new QCheckBox(frame), "Nested", true);
    add(new QRadioButton(&group), "Radio", true);
    add(new QCheckBox(&group), "Second", true);
    add(new QCheckBox(&group), "Third", true);

    const QStringList checkedInOrder = {"First", "Second", "Third"};
    // One draw over the three checked boxes picks one of them in child order.
    for (int draw = 0; draw < 3; ++draw) {
        // The scripted value stands in for the random draw, so 0, 1 and 2 pick First, Second and
        // Third in turn.
        ScriptedRandom random({draw});
        QString name = QStringLiteral("stale");
        GetRandomCheckBoxInGroup(&group, name);
        // The single bound of 3 shows that only checked boxes directly in the group are counted,
        // with one draw per call.
        QCOMPARE(random.bounds, QList<int>{3});
        QCOMPARE(name, checkedInOrder.at(draw));
    }
}

void TestIndstilDlg::randomCheckBoxInGroupWithoutChecked()
{
    QGroupBox group;
    (new QCheckBox(&group))->setObjectName(QStringLiteral("Unchecked"));
    // A checked button that is not a check box must not count as a choice, so the group is still
    // treated as having none.
    auto* push = new QPushButton(&group);
    push->setCheckable(true);
    push->setChecked(true);

    BoxRecorder recorder;
    // The old text shows that the name is emptied on failure and not just left untouched.
    QString name = QStringLiteral("stale");
    GetRandomCheckBoxInGroup(&group, name);
    QVERIFY(name.isEmpty());
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.first().caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes.first().text,
             QStringLiteral("Programeringsfejl: GlReport ikke created"));
}

QTEST_MAIN(TestIndstilDlg)
#include "test_indstildlg.moc"

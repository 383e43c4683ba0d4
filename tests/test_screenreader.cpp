// What a screen reader is told without exploring: every verdict with its
// explanation and every input message go out as an announcement, the same
// text again too; the map has a name and the row of hyphens is not read.
#include "exercise/CourseInput.h"
#include "forms/Forms.h"
#include "forms/TChainForm.h"
#include "forms/TMapLabel.h"
#include "forms/TStevnaroForm.h"
#include "helpers/KnownExercises.h"
#include "helpers/StevnaroFormProbe.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace
{
// The texts of the announcements since the last clear, as a screen reader
// gets them: an object of the notification role that shows itself.
QStringList Announced;

void RecordAnnouncement(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* announcer = event->accessibleInterface();
    if (announcer != nullptr && announcer->role() == QAccessible::Notification)
        Announced.append(announcer->text(QAccessible::Name));
}

QList<QObject*> AccessibleChildren(QObject* object)
{
    QList<QObject*> children;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; i < parent->childCount(); ++i)
        children.append(parent->child(i)->object());
    return children;
}
} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT
private:
    TStevnaroForm& form() { return *StevnaroForm; }

private slots:
    void initTestCase()
    {
        // Events reach update handlers only while accessibility is on, as it
        // is when a screen reader listens.
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
        QAccessible::installUpdateHandler(RecordAnnouncement);
    }
    void init()
    {
        CreateForms(QRect(0, 0, 1280, 1024));
        form().Lyd1->setChecked(false);
        Announced.clear();
    }
    void cleanup() { DestroyForms(); }

    void verdictAnnouncedEveryTime_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("wrong twice, buttons") << false << false << "Forkert !";
        QTest::addRow("right twice, buttons") << false << true << "Rigtigt !";
        QTest::addRow("right twice, typed") << true << true << "Rigtigt !";
        QTest::addRow("wrong twice, typed") << true << false << "Forkert !";
    }
    void verdictAnnouncedEveryTime()
    {
        QFETCH(bool, typed);
        QFETCH(bool, right);
        QFETCH(QString, verdict);
        if (typed)
            form().SkrivSelv1->trigger();
        for (int round = 0; round < 2; ++round) {
            StevnaroFormProbe::Pose(form(), PlusIsRight());
            if (!typed) {
                (right ? form().BtPlus : form().BtMinus)->click();
            } else {
                form().EdSvar->setText(right ? QStringLiteral("130") : QStringLiteral("116"));
                QTest::keyClick(form().EdSvar, Qt::Key_Return);
            }
        }
        QCOMPARE(Announced.size(), 2);
        QCOMPARE(Announced[1], Announced[0]);
        // The verdict, then the explanation as the panel shows it.
        QCOMPARE(Announced[0], verdict + QLatin1Char(' ') + form().LbForklaring->accessibleName());
        QVERIFY(Announced[0].contains(right ? QStringLiteral("Du svarede 130°")
                                            : QStringLiteral("Du svarede 116°")));
    }

    void inputMessageAnnouncedEveryTime()
    {
        form().SkrivSelv1->trigger();
        for (const QString& text : {QStringLiteral("12,5"), QStringLiteral("12,5"), QString()}) {
            form().EdSvar->setText(text);
            QTest::keyClick(form().EdSvar, Qt::Key_Return);
        }
        QCOMPARE(Announced, QStringList(3, CourseInputMessage()));
    }

    void chainMessagesAndMarksAnnounced()
    {
        form().HeleKaeden1->trigger();
        auto* chain = form().findChild<TChainForm*>();
        QVERIFY(chain);
        Announced.clear();
        chain->EdKurs[0]->setText(QStringLiteral("abc"));
        chain->BtRetClick();
        chain->BtRetClick();
        QCOMPARE(Announced, QStringList(2, CourseInputMessage()));

        Announced.clear();
        for (QLineEdit* field : chain->EdKurs)
            field->setText(QStringLiteral("0"));
        chain->BtRetClick();
        QCOMPARE(Announced.size(), 1);
        for (const QLabel* mark : chain->LbMaerke)
            QVERIFY2(Announced[0].contains(mark->accessibleName()),
                     qPrintable(mark->accessibleName()));
    }

    void mapNamedAndHyphensHidden()
    {
        QCOMPARE(form().Image1->accessibleName(), QStringLiteral("Verdenskort"));
        const QList<QObject*> panel = AccessibleChildren(form().Panel1);
        QVERIFY(!panel.contains(form().Label2));
        // Everything else on the panel is still there, in its order.
        QVERIFY(panel.contains(form().Label1));
        QVERIFY(panel.indexOf(form().LbSatning) < panel.indexOf(form().LbRigtig));
        QAccessibleInterface* panelInterface = QAccessible::queryAccessibleInterface(form().Panel1);
        QAccessibleInterface* label1 = QAccessible::queryAccessibleInterface(form().Label1);
        QCOMPARE(panelInterface->child(panelInterface->indexOfChild(label1)), label1);
        QCOMPARE(panelInterface->indexOfChild(QAccessible::queryAccessibleInterface(form().Label2)),
                 -1);
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"

// Idle stays idle: while the program waits for the user, none of its objects
// keeps a timer running, after start-up, after an answer with sound on and
// after each dialog has been used.
#include "forms/Fabout.h"
#include "forms/Forms.h"
#include "forms/TIndstilDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"
#include "helpers/BoxRecorder.h"
#include "helpers/ModalAnswer.h"
#include "sound/MediaPlayer.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

namespace
{
void Collect(QObject* object, QSet<QObject*>& objects)
{
    if (objects.contains(object))
        return;
    objects.insert(object);
    for (QObject* child : object->children())
        Collect(child, objects);
}

// Every object reachable from the application, its windows and the forms,
// each with the timers it has running.
QStringList RunningTimers()
{
    QSet<QObject*> objects;
    Collect(QCoreApplication::instance(), objects);
    for (QWidget* widget : QApplication::topLevelWidgets())
        Collect(widget, objects);
    for (QWindow* window : QGuiApplication::topLevelWindows())
        Collect(window, objects);
    for (QObject* form :
         std::initializer_list<QObject*>{StevnaroForm, IndstilDlg, StatDlg, StopDlg, AboutBox}) {
        if (form != nullptr)
            Collect(form, objects);
    }

    QStringList running;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QObject* object : std::as_const(objects)) {
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             dispatcher->registeredTimers(object)) {
            running.append(
                QStringLiteral("%1 \"%2\" every %3 ms")
                    .arg(QLatin1String(object->metaObject()->className()), object->objectName())
                    .arg(timer.interval));
        }
    }
    return running;
}

// Opens a dialog through its menu command and ends it with close; true when
// the dialog shown was the expected one, which the command may make first.
template <typename Form>
bool UseDialog(QAction* command, Form*& expected, const std::function<void(QDialog*)>& close)
{
    bool shown = false;
    AnswerNextModal([&](QDialog* dialog) {
        shown = dialog != nullptr && dialog == expected;
        close(dialog);
    });
    command->trigger();
    return shown;
}
} // namespace

class TestIdle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A right and a wrong sound in the current folder, so the sound step
        // gets as far as starting playback.
        QVERIFY(m_soundFolder.isValid());
        const QDir shipped(qEnvironmentVariable("STEVNARO_SOURCE_DIR") + QStringLiteral("/sounds"));
        for (const QString& mask : {QStringLiteral("j*.wav"), QStringLiteral("n*.wav")}) {
            const QStringList sounds = shipped.entryList({mask}, QDir::Files, QDir::Name);
            QVERIFY2(!sounds.isEmpty(), qPrintable(shipped.path()));
            QVERIFY(QFile::copy(shipped.filePath(sounds.first()),
                                m_soundFolder.filePath(sounds.first())));
        }
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_soundFolder.path()));
        SoundFolderRight.clear();
        SoundFolderWrong.clear();
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }

    void init()
    {
        CreateForms(QRect(0, 0, 1280, 1024));
        StevnaroForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(StevnaroForm));
        QCoreApplication::processEvents();
    }
    void cleanup() { DestroyForms(); }

    void idleAfterStartUp() { QCOMPARE(RunningTimers(), QStringList()); }

    void idleAfterAnAnswerWithSound()
    {
        BoxRecorder boxes;
        QVERIFY(StevnaroForm->Lyd1->isChecked());
        QTest::mouseClick(StevnaroForm->BtPlus, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The sound step ran: a sound was opened, and nothing was shown.
        QVERIFY(!StevnaroForm->MediaPlayer1->FileName().isEmpty());
        QVERIFY(boxes.boxes.isEmpty());
        // With an output device the sound plays first; once it has been
        // heard, its stream and the stream's timers are gone.
        QTRY_VERIFY_WITH_TIMEOUT(!StevnaroForm->MediaPlayer1->IsPlaying(), 5000);
        QCOMPARE(RunningTimers(), QStringList());
    }

    void idleAfterTheDialogs()
    {
        QVERIFY(UseDialog(StevnaroForm->Opgavetyper1, IndstilDlg,
                          [](QDialog*) { QTest::mouseClick(IndstilDlg->OKBtn, Qt::LeftButton); }));
        QVERIFY(UseDialog(StevnaroForm->Statistik1, StatDlg,
                          [](QDialog*) { QTest::mouseClick(StatDlg->OKBtn, Qt::LeftButton); }));
        QVERIFY(UseDialog(StevnaroForm->Luk1, StopDlg,
                          [](QDialog*) { QTest::mouseClick(StopDlg->CancelBtn, Qt::LeftButton); }));
        QVERIFY(UseDialog(StevnaroForm->OmStevnaro1, AboutBox,
                          [](QDialog* dialog) { dialog->reject(); }));
        QCoreApplication::processEvents();
        QCOMPARE(RunningTimers(), QStringList());
    }

private:
    QTemporaryDir m_soundFolder;
    QString m_previousFolder;
};

QTEST_MAIN(TestIdle)
#include "test_idle.moc"

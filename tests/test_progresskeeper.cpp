// The keeper's own rules, without a window: a storage fault is told once a
// run, and the recent-answers row holds the newest 20 marks of a type.
#include "desktop/CoreTypes.h"
#include "progress/ProgressKeeper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{
AnswerRecord Answer(int kind, bool right)
{
    AnswerRecord record;
    record.time = ToCore(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000));
    record.kind = kind;
    record.right = right;
    return record;
}
} // namespace

class TestProgressKeeper : public QObject
{
    Q_OBJECT
private slots:
    void unwritableSettingsAreToldOnce();
    void recentMarksWithoutMemory_data();
    void recentMarksWithoutMemory();
};

void TestProgressKeeper::unwritableSettingsAreToldOnce()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A file where the settings' folder should be.
    QFile blocker(home.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString settings = home.filePath(QStringLiteral("config/indstillinger.ini"));
    ProgressKeeper keeper(home.filePath(QStringLiteral("data")), settings);

    keeper.SetRemembering(true, KeptSettings());
    const QString told = QStringLiteral("indstillingerne kan ikke skrives til %1.")
                             .arg(QDir::toNativeSeparators(settings));
    QCOMPARE(keeper.TakeFault(), QStringLiteral("Din fremgang kan ikke gemmes: ") + told);
    QCOMPARE(keeper.SettingsFault(), told);
    QCOMPARE(keeper.TakeFault(), QString());

    // Every later change fails the same way and is not told again, nor is
    // switching memory off; the window still has the reason.
    KeptSettings changed;
    changed.sound = false;
    keeper.SettingsChanged(changed);
    QCOMPARE(keeper.TakeFault(), QString());
    keeper.SettingsChanged(KeptSettings());
    QCOMPARE(keeper.SettingsFault(), told);
    keeper.SetRemembering(false, KeptSettings());
    QCOMPARE(keeper.TakeFault(), QString());
    // The history itself is kept all the same.
    keeper.SetRemembering(true, KeptSettings());
    keeper.Record(Answer(2, true));
    QCOMPARE(keeper.TakeFault(), QString());
    QCOMPARE(keeper.StoreFault(), QString());
    QCOMPARE(keeper.AllTimeTotals().value()[2].answered, 1);
}

void TestProgressKeeper::recentMarksWithoutMemory_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<QList<bool>>("marks");
    // Type 3's answers are right, right, wrong, repeating; type 5 answers
    // in between and never shows in type 3's row.
    const auto pattern = [](int first, int count) {
        QList<bool> marks;
        for (int n = first; n < first + count; ++n)
            marks.append(n % 3 != 2);
        return marks;
    };
    QTest::addRow("none") << 0 << QList<bool>();
    QTest::addRow("one") << 1 << pattern(0, 1);
    QTest::addRow("19") << 19 << pattern(0, 19);
    QTest::addRow("exactly 20") << 20 << pattern(0, 20);
    QTest::addRow("21: the oldest goes") << 21 << pattern(1, 20);
    QTest::addRow("50: the newest 20") << 50 << pattern(30, 20);
}

void TestProgressKeeper::recentMarksWithoutMemory()
{
    QFETCH(int, answers);
    QFETCH(QList<bool>, marks);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    ProgressKeeper keeper(home.filePath(QStringLiteral("data")),
                          home.filePath(QStringLiteral("config/indstillinger.ini")));
    for (int n = 0; n < answers; ++n) {
        keeper.Record(Answer(3, n % 3 != 2));
        keeper.Record(Answer(5, false));
    }
    QCOMPARE(keeper.LastMarks(3), marks);
    QCOMPARE(keeper.LastMarks(5).size(), std::min(answers, 20));
    QVERIFY(keeper.LastMarks(0).isEmpty());
    // Without memory nothing reached the disk.
    QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(TestProgressKeeper)
#include "test_progresskeeper.moc"

// The program's random generator and clock: the seed the time of day
// gives, the generator following its seed, and draws with no range.
#include "helpers/FixedClock.h"
#include "helpers/ScriptedRandom.h"
#include "support/Clock.h"
#include "support/Random.h"

#include <QTest>
#include <QTimeZone>

class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    // Local time an hour or two off UTC, so a seed from local time shows.
    void initTestCase() { qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3"); }

    void randomizeSeedsFromTheTimeOfDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("seed");
        const QDate day(2026, 12, 16);
        QTest::addRow("midnight UTC") << QDateTime(day, QTime(0, 0), QTimeZone::utc()) << "seed 0";
        QTest::addRow("afternoon UTC")
            << QDateTime(day, QTime(12, 34, 56, 789), QTimeZone::utc()) << "seed 45296789";
        QTest::addRow("the same moment in Danish winter time")
            << QDateTime(day, QTime(13, 34, 56, 789), QTimeZone(3600)) << "seed 45296789";
        QTest::addRow("last millisecond of the UTC day")
            << QDateTime(day, QTime(23, 59, 59, 999), QTimeZone::utc()) << "seed 86399999";
        QTest::addRow("local morning, still yesterday in UTC")
            << QDateTime(day, QTime(0, 30), QTimeZone(3600)) << "seed 84600000";
    }
    void randomizeSeedsFromTheTimeOfDay()
    {
        QFETCH(QDateTime, now);
        const FixedClock clock(now);
        ScriptedRandom random;
        Randomize();
        QFETCH(QString, seed);
        QCOMPARE(random.calls, QStringList{seed});
    }

    // The program's generator draws the same after a seed from the clock as
    // after the same seed given by hand, and something else after another.
    void theGeneratorFollowsItsSeed()
    {
        const FixedClock clock(
            QDateTime(QDate(2026, 12, 16), QTime(12, 34, 56, 789), QTimeZone::utc()));
        auto draws = [] {
            QList<int> drawn;
            for (int i = 0; i < 8; ++i)
                drawn.append(Random(1000000));
            return drawn;
        };
        SeedRandom(1);
        const QList<int> fromOne = draws();
        Randomize();
        const QList<int> fromClock = draws();
        SeedRandom(45296789);
        QCOMPARE(draws(), fromClock);
        QVERIFY(fromClock != fromOne);
        for (const int drawn : fromClock)
            QVERIFY(drawn >= 0 && drawn < 1000000);
    }

    void noRangeDrawsNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addRow("zero") << 0;
        QTest::addRow("negative") << -3;
    }
    void noRangeDrawsNothing()
    {
        QFETCH(int, n);
        ScriptedRandom random({5});
        QCOMPARE(Random(n), 0);
        QVERIFY(random.calls.isEmpty());
        QCOMPARE(random.Left(), 1);
    }

    // Without a stand-in the clock is the system's, counted from 1970 in UTC.
    void theClockIsTheSystemClock()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const std::int64_t now = NowMilliseconds();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(before <= now && now <= after);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "test_random.moc"

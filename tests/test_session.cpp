// This run's counts and their rules: posed, answered and right, the reset in
// the statistics and a confirmed type choice.
#include "exercise/ExerciseSession.h"

#include <QTest>

namespace
{
// Plays the steps, separated by spaces, on a started session.
ExerciseSession Played(const QString& steps)
{
    ExerciseSession session;
    session.Start();
    // Tracks whether the exercise now on show has been answered; the session takes this as an
    // argument. A reset leaves the flag alone, so in "right reset tilpas" the type choice still
    // gets true.
    bool answered = false;
    // Skipping empty parts lets "" mean no steps, so the "start" row sees the session just after
    // Start; an empty part would otherwise end in qFatal.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("pose")) {
            session.Pose();
            answered = false;
        } else if (step == QLatin1String("right") || step == QLatin1String("wrong")) {
            session.Answer(step == QLatin1String("right"));
            answered = true;
        } else if (step == QLatin1String("reset")) {
            session.Reset(answered);
        } else if (step == QLatin1String("tilpas")) {
            // TypesChosen may take back an unanswered first exercise, and Pose then counts its
            // replacement: "tilpas" alone ends at 1 asked, while "pose tilpas" goes from 2 to 3.
            session.TypesChosen(answered);
            session.Pose();
            answered = false;
        } else {
            // Aborts the run, so a misspelt step cannot pass as one that does nothing.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    return session;
}
} // namespace

// Each row plays a script on a fresh session and compares the three totals only at the end, so no
// row depends on another.
class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("correct");

        QTest::addRow("start") << "" << 1 << 0 << 0;
        QTest::addRow("right then wrong") << "right pose wrong" << 2 << 2 << 1;
        QTest::addRow("skipped exercise stays posed") << "pose pose right" << 3 << 1 << 1;
        // An exercise still waiting for its answer survives the reset as the one asked; in the
        // next row it is already answered, so asked drops to 0.
        QTest::addRow("reset while posed") << "right pose reset" << 1 << 0 << 0;
        QTest::addRow("reset after the answer") << "right pose wrong reset" << 0 << 0 << 0;
        QTest::addRow("answer after a reset while posed") << "pose reset right" << 1 << 1 << 1;
        QTest::addRow("tilpas replaces the unanswered first") << "tilpas" << 1 << 0 << 0;
        QTest::addRow("tilpas keeps an answered first") << "right tilpas" << 2 << 1 << 1;
        QTest::addRow("tilpas keeps a later exercise") << "pose tilpas" << 3 << 0 << 0;
        QTest::addRow("tilpas after a reset while posed")
            << "right pose reset tilpas" << 1 << 0 << 0;
        QTest::addRow("tilpas after a reset once answered") << "right reset tilpas" << 1 << 0 << 0;
    }
    void counts()
    {
        QFETCH(QString, steps);
        QFETCH(int, asked);
        QFETCH(int, answered);
        QFETCH(int, correct);
        const ExerciseSession session = Played(steps);
        QCOMPARE(session.Asked(), asked);
        QCOMPARE(session.Answered(), answered);
        QCOMPARE(session.Correct(), correct);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"

// The history file: rows round-trip, older layouts are brought up to date,
// faults close the store with a reason and never delete a file, and a
// program killed mid-session keeps every answer it recorded.
#include "desktop/CoreTypes.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// The numbers agree with each other: 123 + 7 = 130 is the right course, and a wrong answer is 123
// - 7 = 116, the correction applied the wrong way. The mode and step name are left as the record
// type sets them. Records made without msecs all carry the same time.
AnswerRecord Answer(int kind, bool right, qint64 msecs = 1'700'000'000'000)
{
    AnswerRecord record;
    record.time = ToCore(QDateTime::fromMSecsSinceEpoch(msecs));
    record.kind = kind;
    record.givenCourse = 123;
    record.factorText = "NØ";
    record.correction = 7;
    record.rightCourse = 130;
    record.answer = right ? 130 : 116;
    record.right = right;
    return record;
}

// Runs SQL on a file through a connection of the test's own.
class RawFile
{
public:
    // A failed open is not reported here; it shows as a false Exec or an invalid Value. The local
    // handle is gone when the constructor ends, so later calls look the connection up by name.
    explicit RawFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
        db.setDatabaseName(path);
        db.open();
    }
    // removeDatabase wants no handle or query still using the connection. The temporary handle
    // dies at the end of the close statement, and Exec and Value keep their queries local. The
    // argument false stops the lookup from reopening a closed connection.
    ~RawFile()
    {
        QSqlDatabase::database(FName, false).close();
        QSqlDatabase::removeDatabase(FName);
    }
    bool Exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(FName, false));
        return query.exec(sql);
    }
    // Gives the first column of the first row. A failing statement or an empty result gives an
    // invalid QVariant, which toInt turns into 0.
    QVariant Value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(FName, false));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }

private:
    // The name is the same in every RawFile, so only one may be alive at a time. The tests keep
    // each in its own block or open it last.
    const QString FName = QStringLiteral("test-raw");
};

// The child side of the kill test: records count rows, says so, then waits
// to be killed. With deleteJournals, every journal file beside the history
// is deleted half-way, as a student tidying the folder might.
int RecordAndWait(const QString& folder, int count, bool deleteJournals)
{
    // Exit code 1 means the history did not open and 2 that a row was refused. Either way the line
    // the parent waits for is not printed.
    ProgressStore store(folder);
    if (!store.Open())
        return 1;
    for (int n = 0; n < count; ++n) {
        // With count 37 this is n = 18: rows 0 to 17 are recorded before the deletion and 19 more
        // after it. The mask needs a dash straight after the file name, so the history itself does
        // not match.
        if (n == count / 2 && deleteJournals) {
            for (const QString& journal :
                 QDir(folder).entryList({ProgressStore::FileName + QStringLiteral("-*")}))
                QFile::remove(QDir(folder).filePath(journal));
        }
        if (!store.Record(Answer(n % 9, n % 2 == 0)))
            return 2;
    }
    // The flush in std::endl matters: the output is a pipe, and the parent kills this process only
    // after it has read the line.
    std::cout << "recorded " << count << std::endl;
    // pause returns when a signal handler has run, hence the loop. The function never returns from
    // here, so the store's destructor gets no chance to tidy the file before the kill.
    for (;;)
        pause();
}

// The child side of the fault tests: opens the history in folder, records
// one row, and tells what the student would read and what is left.
int OpenAndRecord(const QString& folder)
{
    ProgressStore store(folder);
    // Record is tried only after a successful Open, so after a failed Open the reason printed is
    // the one Open left.
    const bool recorded = store.Open() && store.Record(Answer(0, true));
    std::cout << "recorded: " << (recorded ? "yes" : "no") << "\n"
              << "reason: " << store.LastError().toStdString() << "\n"
              << "file: " << (QFileInfo::exists(store.FilePath()) ? "yes" : "no") << std::endl;
    // The result is 0 even when nothing was recorded. Callers read the outcome from the text, and
    // fullDiskAtOpenLeavesNoFile takes any other code to mean that its surroundings could not be
    // set up.
    return 0;
}

// Runs OpenAndRecord in a child as the program would meet the folder; as
// root, the child runs as nobody, for root writes where no one else may.
// Nobody may not reach the build folder (a checkout in a private folder), so
// it runs a copy of the program from a folder all may enter.
QByteArray OpenAndRecordInChild(const QString& program, const QStringList& arguments)
{
    QProcess child;
    // Only standard output is compared with the expected text; errors go straight through to the
    // test's own error stream.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QTemporaryDir shared;
    QString runnable = program;
    // File permissions do not hold root back, so a read-only folder would be written to and the
    // tests would prove nothing.
    if (geteuid() == 0) {
        const QFile::Permissions readAndRun =
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        runnable = shared.filePath(QFileInfo(program).fileName());
        // The checks run from left to right: a valid folder, then the copy, then the rights on
        // both. On failure the returned text matches no expected report, so the comparison fails
        // and shows it.
        if (!shared.isValid() || !QFile::copy(program, runnable) ||
            !QFile::setPermissions(runnable, readAndRun) ||
            !QFile::setPermissions(shared.path(), readAndRun | QFile::WriteOwner))
            return QByteArrayLiteral("no copy of the program for the child");
        // Runs in the child between fork and exec, so it has to be set before start. The group
        // changes first, because after setuid the process may no longer change it. _exit leaves
        // without running the exit handlers inherited from the test program.
        child.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        });
    }
    child.start(runnable, arguments);
    // After a minute the child is killed and waited for again, so that no process is left behind.
    // What it had printed by then is still returned.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    return child.readAllStandardOutput();
}
} // namespace

// Each test and each data row works in a temporary folder of its own. Stores are closed by leaving
// their block before a second store or a RawFile inspects the result, so the checks see what is on
// disk. Tests that need another process start this same program again with arguments that main
// recognises.
class TestProgressStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip();
    void aggregates();
    void dailyLineOfEachKind_data();
    void dailyLineOfEachKind();
    void newFileHasCurrentVersion();
    void migratesFromVersion1();
    void newerVersionIsLeftAlone();
    void folderCannotBeCreated();
    void corruptFileIsSetAside();
    void lockedFileFailsTheWrite();
    void fullDiskFailsTheWrite();
    void foreignFileIsSetAsideUnchanged_data();
    void foreignFileIsSetAsideUnchanged();
    void readOnlyPlaceIsNamed_data();
    void readOnlyPlaceIsNamed();
    void fullDiskAtOpenLeavesNoFile();
    void killedProgramKeepsEveryRecordedAnswer_data();
    void killedProgramKeepsEveryRecordedAnswer();

private:
    // Made anew by init and removed with its contents when it is replaced or the test object ends.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestProgressStore::init()
{
    // QtTest calls init before every test function and every data row; the assignment deletes the
    // folder of the one before.
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

// Records through one store and reads through another, so the values compared have been through
// the file and not just through memory.
void TestProgressStore::roundTrip()
{
    AnswerRecord typed = Answer(5, false);
    typed.mode = AnswerMode::Typed;
    typed.factorText = "ø.";
    // 100 seconds later than the other two rows, so its time cannot be confused with theirs.
    AnswerRecord step = Answer(ChainStepKind, true, 1'700'000'100'000);
    step.stepName = "Sejl.K.rv.";
    // A correction with decimals, which a column of whole numbers would not bring back.
    step.correction = 19.47;
    step.mode = AnswerMode::Chain;
    {
        ProgressStore store(FDir->path());
        QVERIFY(store.Open());
        QVERIFY2(store.Record(Answer(0, true)), qPrintable(store.LastError()));
        QVERIFY(store.Record(typed));
        QVERIFY(store.Record(step));
    }
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    const QList<AnswerRecord> rows = store.AllRecords();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].kind, 0);
    QCOMPARE(rows[0].answer, 130);
    QVERIFY(rows[0].right);
    // Answer sets no mode, so this is the record type's own default after its trip through the
    // file.
    QCOMPARE(rows[0].mode, AnswerMode::Buttons);
    QCOMPARE(ToQt(rows[1].factorText), QStringLiteral("ø."));
    QCOMPARE(rows[1].mode, AnswerMode::Typed);
    QVERIFY(!rows[1].right);
    QCOMPARE(ToQt(rows[2].time), ToQt(step.time));
    // QDateTime counts two times as equal when they are the same instant, whatever their offsets.
    // The offset therefore needs a check of its own.
    QCOMPARE(rows[2].time.utcOffsetSeconds, step.time.utcOffsetSeconds);
    // The local clock the export writes is the one Qt reads from the file.
    const QDateTime stored = ToQt(rows[2].time);
    const LocalClock clock = LocalClockOf(rows[2].time);
    QCOMPARE(ToQt(clock.day), stored.date());
    QCOMPARE(QTime(clock.hour, clock.minute, clock.second), stored.time());
    QCOMPARE(ToQt(rows[2].stepName), QStringLiteral("Sejl.K.rv."));
    QCOMPARE(rows[2].correction, 19.47);
    QCOMPARE(rows[2].mode, AnswerMode::Chain);
}

void TestProgressStore::dailyLineOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    // The families in type pairs, then the chains; a number that is no
    // kind has no line, as the run without memory has it.
    QTest::addRow("no kind below") << -1 << -1;
    // For the exercise types the line is half the kind, rounded down: 3 gives 1, 4 gives 2, 7
    // gives 3. Kinds outside the range need a test of their own, since -1 / 2 is 0 in C++ and
    // would count as current.
    QTest::addRow("current from the chart") << 0 << 0;
    QTest::addRow("current back") << 1 << 0;
    QTest::addRow("leeway") << 3 << 1;
    QTest::addRow("variation") << 4 << 2;
    QTest::addRow("deviation back") << 7 << 3;
    QTest::addRow("chain step") << ChainStepKind << 4;
    QTest::addRow("no kind above") << ChainStepKind + 1 << -1;
}

void TestProgressStore::dailyLineOfEachKind()
{
    QFETCH(int, kind);
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    // The store accepts a number that is no kind; the row is kept and gets line -1.
    QVERIFY(store.Record(Answer(kind, true)));
    const QList<DailyShare> shares = store.DailyShares(ToQt(Answer(kind, true).time).date());
    QCOMPARE(shares.size(), 1);
    QTEST(shares[0].line, "line");
    // The store's grouping and PlotLineOf must give the same line for every kind, or the plot
    // would differ between runs with and without memory.
    QCOMPARE(shares[0].line, PlotLineOf(kind));
}

void TestProgressStore::aggregates()
{
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    // Type 3: wrong, right, right, right; type 6: right.
    for (bool right : {false, true, true, true})
        QVERIFY(store.Record(Answer(3, right)));
    QVERIFY(store.Record(Answer(6, true)));
    const auto totals = store.Totals();
    QCOMPARE(totals[3].answered, 4);
    QCOMPARE(totals[3].right, 3);
    QCOMPARE(totals[6].answered, 1);
    QCOMPARE(totals[0].answered, 0);
    // Marks come oldest first, and the limit keeps the newest. The type 3 answers share one time,
    // so time alone cannot give their order.
    QCOMPARE(store.LastMarks(3, 2), (QList<bool>{true, true}));
    QCOMPARE(store.LastMarks(3, 20), (QList<bool>{false, true, true, true}));
    // Counts back from the newest answer and stops at the first wrong one: 3 of the 4. The second
    // argument is a ceiling, so 2 gives 2, and a type without answers gives 0.
    QCOMPARE(store.TrailingRights(3, 4), 3);
    QCOMPARE(store.TrailingRights(3, 2), 2);
    QCOMPARE(store.TrailingRights(1, 4), 0);

    const QDate day = ToQt(Answer(0, true).time).date();
    const QList<DailyShare> shares = store.DailyShares(day.addDays(-29));
    QCOMPARE(shares.size(), 2);
    QCOMPARE(ToQt(shares[0].day), day);
    QCOMPARE(shares[0].line, 1);
    QCOMPARE(shares[0].tally.answered, 4);
    QCOMPARE(shares[1].line, 3);
    QVERIFY(store.DailyShares(day.addDays(1)).isEmpty());

    // Clear empties the sums as well as the rows, and the store stays open for the queries that
    // follow.
    QVERIFY(store.Clear());
    QCOMPARE(store.Totals()[3].answered, 0);
    QVERIFY(store.DailyShares(day).isEmpty());
    QVERIFY(store.AllRecords().isEmpty());
}

void TestProgressStore::newFileHasCurrentVersion()
{
    {
        // Neither a nor b exists yet, so Open has to make both levels.
        ProgressStore store(FDir->path() + QStringLiteral("/a/b"));
        QVERIFY(store.Open());
    }
    RawFile file(FDir->filePath(QStringLiteral("a/b/progress.sqlite")));
    QCOMPARE(file.Value(QStringLiteral("PRAGMA user_version")).toInt(),
             ProgressStore::SchemaVersion);
    // SQLite keeps WAL mode in the file itself. While open the store writes to a -wal journal, as
    // fullDiskFailsTheWrite shows, so reading delete here means that the mode was set back when
    // the store closed.
    QCOMPARE(file.Value(QStringLiteral("PRAGMA journal_mode")).toString(),
             QStringLiteral("delete"));
}

void TestProgressStore::migratesFromVersion1()
{
    const QString path = FDir->filePath(ProgressStore::FileName);
    {
        RawFile file(path);
        // The version 1 layout, written out so that it does not follow changes in the store. It
        // has no columns for the step name and the answer mode.
        QVERIFY(file.Exec(QStringLiteral(
            "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
            "exercise_type INTEGER NOT NULL, given_course INTEGER NOT NULL, "
            "factor_text TEXT NOT NULL, correction REAL NOT NULL, right_course INTEGER NOT NULL, "
            "answer INTEGER NOT NULL, is_right INTEGER NOT NULL)")));
        // The first row is a wrong answer: 100 + 12 = 112 is right and 88 was given. The factor
        // texts hold a direction only, and the three kinds get different texts from the migration.
        QVERIFY(file.Exec(QStringLiteral(
            "INSERT INTO answers VALUES (1, 1700000000000, 4, 100, 'v.', 12, 112, 88, 0), "
            "(2, 1700000000000, 0, 10, 'SV', 3, 13, 13, 1), "
            "(3, 1700000000000, 7, 20, 'ø.', 2, 18, 18, 1)")));
        QVERIFY(file.Exec(QStringLiteral("PRAGMA user_version = 1")));
        // Leaves the old file in WAL mode, so the last check also covers a history that did not
        // start out in delete mode.
        QVERIFY(file.Exec(QStringLiteral("PRAGMA journal_mode=WAL")));
    }
    ProgressStore store(FDir->path());
    QVERIFY2(store.Open(), qPrintable(store.LastError()));
    AnswerRecord step = Answer(ChainStepKind, true);
    step.stepName = "St.K.mv.";
    step.factorText = "Misvisning 3° østlig";
    step.mode = AnswerMode::Chain;
    QVERIFY(store.Record(step));
    const QList<AnswerRecord> rows = store.AllRecords();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].kind, 4);
    QCOMPARE(rows[0].answer, 88);
    // Rows from before the migration had no mode or step name; they read as answered with buttons
    // and with an empty name.
    QCOMPARE(rows[0].mode, AnswerMode::Buttons);
    QCOMPARE(ToQt(rows[0].stepName), QString());
    // The factor as the panel showed it, not only its direction.
    QCOMPARE(ToQt(rows[0].factorText), QStringLiteral("mv.v."));
    QCOMPARE(ToQt(rows[1].factorText), QStringLiteral("Strøm(SV)"));
    QCOMPARE(ToQt(rows[2].factorText), QStringLiteral("dv.ø."));
    QCOMPARE(ToQt(rows[3].stepName), QStringLiteral("St.K.mv."));
    QCOMPARE(ToQt(rows[3].factorText), QStringLiteral("Misvisning 3° østlig"));
    // The sums the window reads include the rows from before the migration.
    QCOMPARE(store.Totals()[4].answered, 1);
    QCOMPARE(store.Totals()[ChainStepKind].right, 1);
    const QDate day = ToQt(rows[0].time).date();
    const QList<DailyShare> shares = store.DailyShares(day);
    QCOMPARE(shares.size(), 4);
    QCOMPARE(shares[1].line, 2);
    QCOMPARE(shares[1].tally.answered, 1);
    QCOMPARE(shares[1].tally.right, 0);
    QCOMPARE(shares[3].line, ChainPlotLine);
    // Closed by hand, since the store would otherwise live to the end of the test and the journal
    // mode is set back only on closing.
    store.Close();
    RawFile file(path);
    // A plain number and not SchemaVersion: it has to be changed here when the layout gets a new
    // version.
    QCOMPARE(file.Value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    QCOMPARE(file.Value(QStringLiteral("PRAGMA journal_mode")).toString(),
             QStringLiteral("delete"));
}

void TestProgressStore::newerVersionIsLeftAlone()
{
    const QString path = FDir->filePath(ProgressStore::FileName);
    {
        RawFile file(path);
        // This table would not pass as a history either, so the message expected below shows that
        // the version is judged before the layout.
        QVERIFY(file.Exec(QStringLiteral("CREATE TABLE answers (later_layout TEXT)")));
        QVERIFY(file.Exec(
            QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::SchemaVersion + 1)));
    }
    ProgressStore store(FDir->path());
    QVERIFY(!store.Open());
    QCOMPARE(store.LastError(), QStringLiteral("filen er gemt af en nyere udgave af Stevnaro."));
    RawFile file(path);
    // Opening a path without a file would make an empty database of version 0, so this also shows
    // that the file was not moved.
    QCOMPARE(file.Value(QStringLiteral("PRAGMA user_version")).toInt(),
             ProgressStore::SchemaVersion + 1);
}

void TestProgressStore::folderCannotBeCreated()
{
    // A plain file cannot be a parent folder, whatever rights the user has, so this fails for root
    // too.
    QFile blocker(FDir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgressStore store(FDir->filePath(QStringLiteral("blocker/Stevnaro")));
    QVERIFY(!store.Open());
    QVERIFY(!store.IsOpen());
    QVERIFY2(store.LastError().startsWith(QStringLiteral("mappen ")),
             qPrintable(store.LastError()));
    QVERIFY(store.LastError().endsWith(QStringLiteral("kan ikke oprettes.")));
    // Recording in a store that never opened just returns false.
    QVERIFY(!store.Record(Answer(0, true)));
}

void TestProgressStore::corruptFileIsSetAside()
{
    // Has no SQLite header, so SQLite does not take it for a database at all.
    const QByteArray garbage(8192, 'x');
    const QString path = FDir->filePath(ProgressStore::FileName);
    const QString aside =
        path + QStringLiteral(".beskadiget-") + QDate::currentDate().toString(Qt::ISODate);
    // The first pass takes the plain name; the second finds it in use and must choose -2 instead
    // of overwriting the earlier file.
    for (const QString& expected : {aside, aside + QStringLiteral("-2")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();

        ProgressStore store(FDir->path());
        // Open fails even though the path is free once the file has been moved. The run that finds
        // the damage goes without a history, and only the next one starts afresh.
        QVERIFY(!store.Open());
        QCOMPARE(store.LastError(),
                 QStringLiteral("filen var beskadiget og er gemt som %1.").arg(expected));
        QVERIFY(!QFileInfo::exists(path));
        QFile setAside(expected);
        QVERIFY(setAside.open(QIODevice::ReadOnly));
        QCOMPARE(setAside.readAll(), garbage);
    }
    // The next run starts a fresh file beside the two set aside.
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    QVERIFY(store.Record(Answer(0, true)));
    QVERIFY(QFileInfo::exists(aside));
}

void TestProgressStore::lockedFileFailsTheWrite()
{
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    QVERIFY(store.Record(Answer(1, true)));
    {
        RawFile other(store.FilePath());
        // This succeeds only if the open store holds no lock between two answers.
        QVERIFY(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(!store.Record(Answer(2, true)));
        QCOMPARE(store.LastError(), QStringLiteral("filen er låst af et andet program."));
        // A failed write closes the store, so later answers are not tried against the same file.
        QVERIFY(!store.IsOpen());
        QVERIFY(other.Exec(QStringLiteral("ROLLBACK")));
    }
    ProgressStore again(FDir->path());
    QVERIFY(again.Open());
    // Only the row from before the lock: the refused answer must not turn up later.
    QCOMPARE(again.AllRecords().size(), 1);
}

void TestProgressStore::fullDiskFailsTheWrite()
{
    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    // Creates the journal, whose present size becomes the limit below.
    QVERIFY(store.Record(Answer(1, true)));
    // No file may grow any more: the next page of the journal cannot be written.
    const QString journal = FDir->filePath(QStringLiteral("progress.sqlite-wal"));
    rlimit previous{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // By default this signal ends the process. When it is ignored, the write that goes over the
    // limit returns an error, which the store can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    full.rlim_cur = static_cast<rlim_t>(QFileInfo(journal).size());
    QVERIFY(setrlimit(RLIMIT_FSIZE, &full) == 0);
    bool recorded = true;
    // A write that stays within the journal's present size may still succeed, so answers are
    // recorded until one fails, 50 at most.
    for (int n = 0; n < 50 && recorded; ++n)
        recorded = store.Record(Answer(2, true));
    // Put back before any check, because a failing QVERIFY leaves the function at once and the
    // later tests would inherit the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!recorded);
    QVERIFY2(store.LastError() == QStringLiteral("disken er fuld.") ||
                 store.LastError() == QStringLiteral("der skete en fejl ved skrivning til disken."),
             qPrintable(store.LastError()));
    QVERIFY(!store.IsOpen());
    ProgressStore again(FDir->path());
    QVERIFY(again.Open());
    // The first answer is certain; some from the loop may have been written before the limit was
    // reached.
    QVERIFY(again.AllRecords().size() >= 1);
}

void TestProgressStore::foreignFileIsSetAsideUnchanged_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addRow("another program's answers table")
        << QStringList{QStringLiteral("CREATE TABLE answers (question TEXT, reply TEXT)"),
                       QStringLiteral("INSERT INTO answers VALUES ('a', 'b')")};
    // A known version number is not enough; the tables have to fit it.
    QTest::addRow("our version number, other tables")
        << QStringList{QStringLiteral("CREATE TABLE notes (body TEXT)"),
                       QStringLiteral("PRAGMA user_version = 2")};
    // Two of the nine columns that migratesFromVersion1 creates, so the file must be turned down
    // before a migration changes it.
    QTest::addRow("version 1 with a column missing") << QStringList{
        QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER)"),
        QStringLiteral("PRAGMA user_version = 1")};
    // The store uses another journal mode when closed, and changing the mode rewrites the file's
    // header. The file must be recognised as foreign before that.
    QTest::addRow("another program's file in WAL mode")
        << QStringList{QStringLiteral("PRAGMA journal_mode=WAL"),
                       QStringLiteral("CREATE TABLE totals (n INTEGER)")};
}

void TestProgressStore::foreignFileIsSetAsideUnchanged()
{
    QFETCH(QStringList, statements);
    const QString path = FDir->filePath(ProgressStore::FileName);
    {
        // The block closes the connection first, so that in WAL mode the journal's content is in
        // the main file when its bytes are read.
        RawFile file(path);
        for (const QString& statement : statements)
            QVERIFY2(file.Exec(statement), qPrintable(statement));
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    const QString aside =
        path + QStringLiteral(".beskadiget-") + QDate::currentDate().toString(Qt::ISODate);
    {
        ProgressStore store(FDir->path());
        QVERIFY(!store.Open());
        QCOMPARE(store.LastError(),
                 QStringLiteral("filen indeholdt ikke en historik fra Stevnaro og er gemt som %1.")
                     .arg(aside));
    }
    QVERIFY(!QFileInfo::exists(path));
    QFile setAside(aside);
    QVERIFY(setAside.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a changed version number or journal mode would be noticed.
    QCOMPARE(setAside.readAll(), bytes);
    // The next run starts a fresh history beside it.
    ProgressStore store(FDir->path());
    QVERIFY2(store.Open(), qPrintable(store.LastError()));
    QVERIFY(store.Record(Answer(0, true)));
}

void TestProgressStore::readOnlyPlaceIsNamed_data()
{
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QString>("reason");
    const QString folder = QStringLiteral("mappen %1 er skrivebeskyttet.");
    QTest::addRow("read-only folder, no history yet") << false << false << false << folder;
    QTest::addRow("read-only folder and history") << true << false << false << folder;
    // Rights to the file alone do not help, since SQLite has to create its journal beside it. The
    // reason therefore names the folder.
    QTest::addRow("read-only folder, writable history") << true << false << true << folder;
    QTest::addRow("read-only history in a writable folder")
        << true << true << false << QStringLiteral("filen %1/progress.sqlite er skrivebeskyttet.");
}

void TestProgressStore::readOnlyPlaceIsNamed()
{
    QFETCH(bool, withHistory);
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(QString, reason);
    const QString folder = FDir->filePath(QStringLiteral("Stevnaro"));
    const QString path = QDir(folder).filePath(ProgressStore::FileName);
    if (withHistory) {
        // The history is made while everything is still writable, and closed before the rights are
        // taken away.
        ProgressStore store(folder);
        QVERIFY(store.Open());
        QVERIFY(store.Record(Answer(1, true)));
    }
    QVERIFY(QDir().mkpath(folder));
    // The child may be another user: all may read, only the rows' own say
    // who may write.
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadOther;
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteOther;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeOther;
    // A temporary folder is private to its owner; without this the child, as another user, could
    // not get as far as the folder being tested.
    QVERIFY(QFile::setPermissions(FDir->path(), read | enter | QFile::WriteOwner));
    QVERIFY(!withHistory || QFile::setPermissions(path, fileWritable ? read | write : read));
    QVERIFY(QFile::setPermissions(folder, folderWritable ? read | write | enter : read | enter));
    const QByteArray output = OpenAndRecordInChild(QCoreApplication::applicationFilePath(),
                                                   {QStringLiteral("--open-and-record"), folder});
    // Given back before the comparison, which may leave the function: the temporary folder can be
    // removed only if its subfolder is writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The inner arg puts the folder into the reason first. The outer call fills both places in one
    // pass, so a percent sign in the path is not taken for a place to fill.
    QCOMPARE(output, QStringLiteral("recorded: no\nreason: %1\nfile: %2\n")
                         .arg(reason.arg(folder),
                              withHistory ? QStringLiteral("yes") : QStringLiteral("no"))
                         .toUtf8());
}

void TestProgressStore::fullDiskAtOpenLeavesNoFile()
{
    // A small file system of its own, filled up, in a mount namespace that
    // ends with the child.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=256k tmpfs \"$0\" || exit 9; "
        "cat /dev/zero > \"$0/filler\" 2>/dev/null; exec \"$1\" --open-and-record \"$0/Stevnaro\"");
    // After sh -c and the script, the first argument becomes $0, here the folder, and the next $1,
    // this program. cat stops when the 256 kB are used up, and exec makes the program's exit code
    // the one seen here. unshare maps the user to root inside the namespace so that mount is
    // allowed.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
                 QStringLiteral("-c"), script, FDir->path(),
                 QCoreApplication::applicationFilePath()});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    // OpenAndRecord always returns 0, so any other code comes from the steps around it, such as 9
    // when mount is refused. The test is then skipped, not failed.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QSKIP("No private mount namespace for a small file system here.");
    QCOMPARE(child.readAllStandardOutput(),
             QByteArray("recorded: no\nreason: disken er fuld.\nfile: no\n"));
}

void TestProgressStore::killedProgramKeepsEveryRecordedAnswer_data()
{
    QTest::addColumn<bool>("deleteJournals");
    QTest::addRow("journal left alone") << false;
    QTest::addRow("journal files deleted while running") << true;
}

void TestProgressStore::killedProgramKeepsEveryRecordedAnswer()
{
    QFETCH(bool, deleteJournals);
    // The text compared below has this number written out, so the two must change together.
    constexpr int Recorded = 37;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--record-and-wait"), FDir->path(), QString::number(Recorded),
                 deleteJournals ? QStringLiteral("delete") : QStringLiteral("keep")});
    QVERIFY(child.waitForStarted());
    // The child prints its line only after the last row, so from here on all 37 answers count as
    // recorded.
    QVERIFY(child.waitForReadyRead(20000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("recorded 37"));
    // SIGKILL cannot be caught, so the child closes nothing and the file stays as the last Record
    // left it.
    QVERIFY(::kill(static_cast<pid_t>(child.processId()), SIGKILL) == 0);
    QVERIFY(child.waitForFinished(20000));
    // Shows that the child was killed while waiting and had not ended by itself with code 1 or 2.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    ProgressStore store(FDir->path());
    QVERIFY(store.Open());
    // In the row with deleted journals this includes the 18 answers recorded before the deletion,
    // which must not depend on the deleted files.
    QCOMPARE(store.AllRecords().size(), Recorded);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Child modes are settled before QtTest sees the arguments. The exact count is checked first,
    // so argv is not read past its end, and anything else goes on to qExec as ordinary test
    // options.
    if (argc == 5 && QByteArray(argv[1]) == "--record-and-wait")
        return RecordAndWait(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                             QByteArray(argv[4]) == "delete");
    if (argc == 3 && QByteArray(argv[1]) == "--open-and-record")
        return OpenAndRecord(QString::fromLocal8Bit(argv[2]));
    TestProgressStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_progressstore.moc"

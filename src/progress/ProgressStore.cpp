// The SQLite history: opening and upgrading its layout, writing a row with
// its daily sums, reading totals, marks and shares back.
#include "progress/ProgressStore.h"

#include "desktop/CoreTypes.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/ExerciseType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>
#include <atomic>

const QString ProgressStore::FileName = QStringLiteral("progress.sqlite");

namespace
{
// SQLite's primary result codes that tell the student something useful.
enum SqliteResult : int {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26,
};

int PrimaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

bool IsCorrupt(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// Less than this left and a failed write is taken for a full disk: a row
// and its journal need a few pages.
constexpr qint64 FullDiskMargin = 64 * 1024;

// Empty, not NULL: the text columns are NOT NULL.
QString NotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The folder itself, or the nearest one above it that exists.
QString ExistingFolder(const QString& folder)
{
    QFileInfo info(folder);
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info.setFile(info.absolutePath());
    return info.absoluteFilePath();
}

bool DiskFull(const QString& folder)
{
    const QStorageInfo storage(ExistingFolder(folder));
    return storage.isValid() && storage.bytesAvailable() < FullDiskMargin;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString NewConnectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("stevnaro-progress-%1").arg(next++);
}

QSqlError Failed(const QSqlError& error)
{
    // Some drivers leave the type unset on a failed pragma.
    return error.isValid() ? error : QSqlError(QString(), QString(), QSqlError::UnknownError);
}

// Version 1 kept only button answers of the eight types.
bool MigrateFromVersion1(QSqlQuery& query)
{
    return query.exec(
               QStringLiteral("ALTER TABLE answers ADD COLUMN step TEXT NOT NULL DEFAULT ''")) &&
           query.exec(
               QStringLiteral("ALTER TABLE answers ADD COLUMN mode INTEGER NOT NULL DEFAULT 0"));
}

// Versions 1 and 2 kept only the factor's direction ("SV", "ø."); the rows
// of the eight types get the text the panel showed ("Strøm(SV)", "dv.ø.").
// A chain step kept nothing, and nothing can be rebuilt for it.
QSqlError FactorTextsAsShown(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT DISTINCT exercise_type, factor_text FROM answers "
                                   "WHERE exercise_type BETWEEN 0 AND %1")
                        .arg(ExerciseTypeCount - 1)))
        return Failed(query.lastError());
    QList<std::pair<int, QString>> shown;
    while (query.next())
        shown.append({query.value(0).toInt(), query.value(1).toString()});
    if (!query.prepare(QStringLiteral(
            "UPDATE answers SET factor_text = ? WHERE exercise_type = ? AND factor_text = ?")))
        return Failed(query.lastError());
    for (const auto& [kind, direction] : shown) {
        ExerciseState exercise;
        exercise.FExerciseType = static_cast<ExerciseType>(kind);
        exercise.FFactorText = ToCore(direction);
        query.addBindValue(ToQt(TextsFor(exercise).factor));
        query.addBindValue(kind);
        query.addBindValue(direction);
        if (!query.exec())
            return Failed(query.lastError());
    }
    return {};
}

// The columns of our tables, in order, as each version of the layout has
// them; version 0 is a file with nothing in it yet.
QStringList ExpectedLayout(int version)
{
    const QString answers1 = QStringLiteral("answers:id,time,exercise_type,given_course,"
                                            "factor_text,correction,right_course,answer,is_right");
    if (version == 1)
        return {answers1};
    return {answers1 + QStringLiteral(",step,mode"),
            QStringLiteral("daily:day,line,answered,correct"),
            QStringLiteral("totals:exercise_type,answered,correct")};
}

// What the file holds, read without changing a byte: each table with its
// columns, in the form ExpectedLayout gives.
bool ReadLayout(QSqlQuery& query, QStringList& layout)
{
    if (!query.exec(QStringLiteral("SELECT m.name || ':' || (SELECT group_concat(name, ',') FROM "
                                   "(SELECT name FROM pragma_table_info(m.name) ORDER BY cid)) "
                                   "FROM sqlite_master AS m WHERE m.type = 'table' AND m.name NOT "
                                   "LIKE 'sqlite\\_%' ESCAPE '\\' "
                                   "ORDER BY m.name")))
        return false;
    while (query.next())
        layout.append(query.value(0).toString());
    return true;
}

const QString CreateTable = QStringLiteral(
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
    "exercise_type INTEGER NOT NULL, given_course INTEGER NOT NULL, "
    "factor_text TEXT NOT NULL, correction REAL NOT NULL, right_course INTEGER NOT NULL, "
    "answer INTEGER NOT NULL, is_right INTEGER NOT NULL, step TEXT NOT NULL DEFAULT '', "
    "mode INTEGER NOT NULL DEFAULT 0)");
// The window reads sums that each insert keeps up to date in the same
// transaction, so opening it costs the same with 100 rows or 100,000.
// Each kind's plot line as PlotLineOf gives it, spelled out for SQL, so the
// file and the program agree on the family of every number, a non-kind too.
const QString DailyLine = [] {
    QString line = QStringLiteral("CASE %1");
    for (int kind = 0; kind < KindCount; ++kind)
        line += QStringLiteral(" WHEN %1 THEN %2").arg(kind).arg(PlotLineOf(kind));
    return line + QStringLiteral(" ELSE ") + QString::number(PlotLineOf(-1)) +
           QStringLiteral(" END");
}();
// SQLite and Qt both take local time from the C library.
const QString LocalDay = QStringLiteral("date(%1 / 1000, 'unixepoch', 'localtime')");
const QString SummaryStatements[] = {
    QStringLiteral("CREATE INDEX answers_by_type ON answers(exercise_type, id)"),
    QStringLiteral("CREATE TABLE totals (exercise_type INTEGER PRIMARY KEY, "
                   "answered INTEGER NOT NULL, correct INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE daily (day TEXT NOT NULL, line INTEGER NOT NULL, "
                   "answered INTEGER NOT NULL, correct INTEGER NOT NULL, "
                   "PRIMARY KEY (day, line)) WITHOUT ROWID"),
    QStringLiteral("INSERT INTO totals SELECT exercise_type, COUNT(*), SUM(is_right) "
                   "FROM answers GROUP BY exercise_type"),
    QStringLiteral("INSERT INTO daily SELECT %1, %2, COUNT(*), SUM(is_right) FROM answers "
                   "GROUP BY 1, 2")
        .arg(LocalDay.arg(QStringLiteral("time")), DailyLine.arg(QStringLiteral("exercise_type"))),
    QStringLiteral("CREATE TRIGGER answers_summed AFTER INSERT ON answers BEGIN "
                   "INSERT INTO totals VALUES (new.exercise_type, 1, new.is_right) "
                   "ON CONFLICT (exercise_type) DO UPDATE SET answered = answered + 1, "
                   "correct = correct + new.is_right; "
                   "INSERT INTO daily VALUES (%1, %2, 1, new.is_right) "
                   "ON CONFLICT (day, line) DO UPDATE SET answered = answered + 1, "
                   "correct = correct + new.is_right; END")
        .arg(LocalDay.arg(QStringLiteral("new.time")),
             DailyLine.arg(QStringLiteral("new.exercise_type"))),
};

// Reads the layout's version and, when the file is ours, brings it up to
// the current one; an invalid error when all went well. Nothing is written
// to a file of a newer version or with a layout that is not ours.
QSqlError UpgradeSchema(QSqlDatabase& db, QSqlQuery& query, int& version, bool& foreign)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return Failed(query.lastError());
    version = query.value(0).toInt();
    if (version > ProgressStore::SchemaVersion)
        return {};
    QStringList layout;
    if (!ReadLayout(query, layout))
        return Failed(query.lastError());
    const QStringList expected = version == 0 ? QStringList() : ExpectedLayout(version);
    if (layout != expected) {
        foreign = true;
        return {};
    }
    // A rollback journal: each answer is in the file itself once written,
    // so nothing hangs on a journal file that someone may delete while the
    // program runs. Older files were kept in WAL mode.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")))
        return Failed(query.lastError());
    if (version == ProgressStore::SchemaVersion)
        return {};
    if (!db.transaction())
        return Failed(db.lastError());
    bool ok = version == 0 ? query.exec(CreateTable) : true;
    if (ok && version == 1)
        ok = MigrateFromVersion1(query);
    if (ok && version < 2) {
        for (const QString& statement : SummaryStatements)
            ok = ok && query.exec(statement);
    }
    QSqlError error = ok ? FactorTextsAsShown(db) : Failed(query.lastError());
    if (!error.isValid() &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::SchemaVersion)))
        error = Failed(query.lastError());
    if (error.isValid()) {
        db.rollback();
        return error;
    }
    if (!db.commit())
        return Failed(db.lastError());
    return {};
}
} // namespace

ProgressStore::ProgressStore(const QString& folder) : FFolder(folder) {}

ProgressStore::~ProgressStore()
{
    Close();
}

QString ProgressStore::FilePath() const
{
    return QDir(FFolder).filePath(FileName);
}

bool ProgressStore::IsOpen() const
{
    return !FConnection.isEmpty();
}

void ProgressStore::Close()
{
    if (FConnection.isEmpty())
        return;
    FInsert.reset();
    QSqlDatabase::database(FConnection, false).close();
    QSqlDatabase::removeDatabase(FConnection);
    FConnection.clear();
}

QString ProgressStore::LastError() const
{
    return FError;
}

bool ProgressStore::Fail(const QString& reason)
{
    Close();
    FError = reason;
    return false;
}

bool ProgressStore::FailWith(const QSqlError& error)
{
    if (!IsCorrupt(error))
        return Fail(Reason(error));
    Close();
    SetAside(QStringLiteral("filen var beskadiget og er gemt som %1."));
    return false;
}

QString ProgressStore::Reason(const QSqlError& error) const
{
    const int code = PrimaryCode(error);
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return QStringLiteral("filen er låst af et andet program.");
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteFull:
    case SqliteCantOpen:
        break;
    default:
        return QStringLiteral("databasen meldte en uventet fejl (SQLite-kode %1).").arg(code);
    }
    // SQLite's code often hides the cause: a journal that cannot be made in
    // a read-only folder is "cannot open", a full disk at open an I/O error.
    if (DiskFull(FFolder))
        return QStringLiteral("disken er fuld.");
    if (!QFileInfo(FFolder).isWritable())
        return QStringLiteral("mappen %1 er skrivebeskyttet.").arg(Native(FFolder));
    const QFileInfo file(FilePath());
    if (file.exists() && !file.isWritable())
        return QStringLiteral("filen %1 er skrivebeskyttet.").arg(Native(FilePath()));
    switch (code) {
    case SqliteReadOnly:
        return QStringLiteral("filen eller mappen er skrivebeskyttet.");
    case SqliteFull:
        return QStringLiteral("disken er fuld.");
    case SqliteIoError:
        return QStringLiteral("der skete en fejl ved skrivning til disken.");
    default:
        return QStringLiteral("filen %1 kan ikke åbnes.").arg(Native(FilePath()));
    }
}

QString ProgressStore::FolderFault() const
{
    if (DiskFull(FFolder))
        return QStringLiteral("disken er fuld.");
    const QFileInfo above(ExistingFolder(FFolder));
    if (above.isDir() && !above.isWritable())
        return QStringLiteral("mappen %1 er skrivebeskyttet.")
            .arg(Native(above.absoluteFilePath()));
    return QStringLiteral("mappen %1 kan ikke oprettes.").arg(Native(FFolder));
}

// The file and its journals keep their contents under a new name, so
// nothing the student did is lost and the next run starts a fresh file.
// reason says why, with the new name for %1.
void ProgressStore::SetAside(const QString& reason)
{
    const QString stem =
        FilePath() + QStringLiteral(".beskadiget-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(FilePath(), aside)) {
        FError = QStringLiteral("%1 kan ikke bruges og kan ikke flyttes til side.")
                     .arg(Native(FilePath()));
        return;
    }
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
        const QString name = FilePath() + QLatin1String(journal);
        if (QFileInfo::exists(name))
            QFile::rename(name, aside + QLatin1String(journal));
    }
    FError = reason.arg(Native(aside));
}

bool ProgressStore::Open()
{
    if (IsOpen())
        return true;
    FError.clear();
    const bool fresh = !QFileInfo::exists(FilePath());
    if (OpenFile())
        return true;
    // A file this open made and could not set up is no history.
    if (fresh) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(FilePath() + QLatin1String(suffix));
    }
    return false;
}

bool ProgressStore::OpenFile()
{
    if (!QDir().mkpath(FFolder))
        return Fail(FolderFault());
    FConnection = NewConnectionName();
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
        if (!db.isValid()) {
            db = QSqlDatabase();
            return Fail(QStringLiteral("databasedriveren til SQLite mangler."));
        }
        db.setDatabaseName(FilePath());
        // A lock held by another program is waited for briefly, then reported.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
        if (!db.open())
            error = Failed(db.lastError());
    }
    if (error.isValid())
        return FailWith(error);
    if (!PrepareSchema())
        return false;
    FInsert = std::make_unique<QSqlQuery>(QSqlDatabase::database(FConnection, false));
    if (!FInsert->prepare(QStringLiteral(
            "INSERT INTO answers (time, exercise_type, step, given_course, factor_text, "
            "correction, right_course, answer, is_right, mode) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        error = FInsert->lastError();
        return FailWith(error);
    }
    return true;
}

bool ProgressStore::PrepareSchema()
{
    // Every query is gone before a failure closes the connection.
    QSqlError error;
    int version = 0;
    bool foreign = false;
    {
        QSqlDatabase db = QSqlDatabase::database(FConnection, false);
        QSqlQuery query(db);
        error = UpgradeSchema(db, query, version, foreign);
    }
    if (version > SchemaVersion)
        return Fail(QStringLiteral("filen er gemt af en nyere udgave af Stevnaro."));
    if (foreign) {
        Close();
        SetAside(
            QStringLiteral("filen indeholdt ikke en historik fra Stevnaro og er gemt som %1."));
        return false;
    }
    if (error.isValid())
        return FailWith(error);
    return true;
}

bool ProgressStore::Record(const AnswerRecord& record)
{
    if (!IsOpen())
        return false;
    // A single statement is its own transaction: the row is in the file
    // before the answer's verdict is painted.
    FInsert->bindValue(0, static_cast<qint64>(record.time.msecsSinceEpoch));
    FInsert->bindValue(1, record.kind);
    FInsert->bindValue(2, NotNull(ToQt(record.stepName)));
    FInsert->bindValue(3, record.givenCourse);
    FInsert->bindValue(4, NotNull(ToQt(record.factorText)));
    FInsert->bindValue(5, record.correction);
    FInsert->bindValue(6, record.rightCourse);
    FInsert->bindValue(7, record.answer);
    FInsert->bindValue(8, record.right ? 1 : 0);
    FInsert->bindValue(9, static_cast<int>(record.mode));
    if (!FInsert->exec())
        return FailWith(FInsert->lastError());
    return true;
}

bool ProgressStore::Clear()
{
    if (!IsOpen())
        return false;
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::database(FConnection, false);
        QSqlQuery query(db);
        bool ok = db.transaction();
        for (const char* table : {"answers", "totals", "daily"})
            ok = ok && query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        if (ok && db.commit())
            return true;
        error = Failed(query.lastError().isValid() ? query.lastError() : db.lastError());
        db.rollback();
    }
    return FailWith(error);
}

std::array<Tally, KindCount> ProgressStore::Totals()
{
    std::array<Tally, KindCount> totals{};
    if (!IsOpen())
        return totals;
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT exercise_type, answered, correct FROM totals"));
    while (query.next()) {
        const int kind = query.value(0).toInt();
        if (kind >= 0 && kind < KindCount)
            totals[kind] = {query.value(1).toInt(), query.value(2).toInt()};
    }
    return totals;
}

QList<bool> ProgressStore::LastMarks(int kind, int count)
{
    QList<bool> marks;
    if (!IsOpen())
        return marks;
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT is_right FROM answers WHERE exercise_type = ? ORDER BY id DESC LIMIT ?"));
    query.addBindValue(kind);
    query.addBindValue(count);
    query.exec();
    while (query.next())
        marks.prepend(query.value(0).toBool());
    return marks;
}

int ProgressStore::TrailingRights(int kind, int limit)
{
    const QList<bool> marks = LastMarks(kind, limit);
    int rights = 0;
    for (auto mark = marks.crbegin(); mark != marks.crend() && *mark; ++mark)
        ++rights;
    return rights;
}

QList<DailyShare> ProgressStore::DailyShares(const QDate& from)
{
    QList<DailyShare> shares;
    if (!IsOpen())
        return shares;
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT day, line, answered, correct FROM daily WHERE day >= ? ORDER BY day, line"));
    query.addBindValue(from.toString(Qt::ISODate));
    query.exec();
    while (query.next()) {
        shares.append({ToCore(QDate::fromString(query.value(0).toString(), Qt::ISODate)),
                       query.value(1).toInt(),
                       {query.value(2).toInt(), query.value(3).toInt()}});
    }
    return shares;
}

QList<AnswerRecord> ProgressStore::AllRecords()
{
    QList<AnswerRecord> records;
    if (!IsOpen())
        return records;
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    query.setForwardOnly(true);
    query.exec(
        QStringLiteral("SELECT time, exercise_type, step, given_course, factor_text, correction, "
                       "right_course, answer, is_right, mode FROM answers ORDER BY id"));
    while (query.next()) {
        AnswerRecord record;
        record.time = ToCore(QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()));
        record.kind = query.value(1).toInt();
        record.stepName = ToCore(query.value(2).toString());
        record.givenCourse = query.value(3).toInt();
        record.factorText = ToCore(query.value(4).toString());
        record.correction = query.value(5).toDouble();
        record.rightCourse = query.value(6).toInt();
        record.answer = query.value(7).toInt();
        record.right = query.value(8).toBool();
        record.mode = static_cast<AnswerMode>(query.value(9).toInt());
        records.append(record);
    }
    return records;
}

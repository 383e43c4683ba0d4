// The history of answers in an SQLite file: one row per answer, written at
// the answer. A fault closes the store and says why; it never deletes history.
#pragma once

#include "history/AnswerRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class ProgressStore
{
public:
    static constexpr int SchemaVersion = 3;
    static const QString FileName;

    // The file lives in folder; nothing is touched before Open().
    explicit ProgressStore(const QString& folder);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    QString FilePath() const;

    // Creates the folder and the file as needed and brings an older layout
    // up to date. A corrupt file, or one with a layout that is not ours, is
    // renamed aside unchanged. False, with LastError(), when the history
    // cannot be kept; a file made by a failed open is removed again.
    bool Open();
    bool IsOpen() const;
    void Close();

    // Writes one row; on failure the store closes itself.
    bool Record(const AnswerRecord& record);
    bool Clear();

    // Why the last Open, Record or Clear failed, in Danish.
    QString LastError() const;

    std::array<Tally, KindCount> Totals();
    // Newest last; at most count marks.
    QList<bool> LastMarks(int kind, int count);
    // How many answers of the kind were right in a row, newest first, up to limit.
    int TrailingRights(int kind, int limit);
    QList<DailyShare> DailyShares(const QDate& from);
    QList<AnswerRecord> AllRecords();

private:
    bool OpenFile();
    bool Fail(const QString& reason);
    bool FailWith(const QSqlError& error);
    QString Reason(const QSqlError& error) const;
    QString FolderFault() const;
    bool PrepareSchema();
    void SetAside(const QString& reason);

    QString FFolder;
    QString FConnection;
    QString FError;
    std::unique_ptr<QSqlQuery> FInsert;
};

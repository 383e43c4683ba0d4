// A crafted history file opened as the progress store: whatever its bytes,
// opening either works or says why in Danish, and an opened store answers
// every question of the progress window and the export, and takes a new
// answer, within the bounds each answer has.
#include "Require.h"
#include "history/HistoryCsv.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The SQL layer's drivers are plugins, found through an application object.
    static int argc = 1;
    static char name[] = "fuzz_progressstore";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QTemporaryDir root;
    static int run = 0;
    QDir folder(root.path());
    const QString subfolder = QString::number(++run);
    Require(folder.mkdir(subfolder) && folder.cd(subfolder), "a folder for the run");
    QFile file(folder.filePath(ProgressStore::FileName));
    Require(file.open(QIODevice::WriteOnly), "the crafted file can be made");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    {
        ProgressStore store(folder.path());
        if (!store.Open()) {
            Require(!store.LastError().isEmpty(), "Open: a failure says why");
        } else {
            for (int kind = 0; kind < KindCount; ++kind) {
                Require(store.LastMarks(kind, 20).size() <= 20, "LastMarks: at most the count");
                const int rights = store.TrailingRights(kind, 5);
                Require(rights >= 0 && rights <= 5, "TrailingRights: within the limit");
            }
            store.Totals();
            store.DailyShares(QDate(2000, 1, 1));
            const QList<AnswerRecord> records = store.AllRecords();
            HistoryCsv({records.cbegin(), records.cend()});
            AnswerRecord record;
            record.time = {1'700'000'000'000, 0};
            record.kind = 3;
            record.givenCourse = 123;
            record.rightCourse = 130;
            record.answer = 130;
            record.right = true;
            if (!store.Record(record))
                Require(!store.LastError().isEmpty(), "Record: a failure says why");
            store.Close();
        }
    }
    folder.removeRecursively();
    return 0;
}

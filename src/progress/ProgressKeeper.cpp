// This run's tallies; with memory on, the store opened at its first use, the
// Leitner boxes read from it, and the first fault kept until it is told.
#include "progress/ProgressKeeper.h"

#include "desktop/CoreTypes.h"
#include "history/TotalsOf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace
{
const QString FaultPrefix = QStringLiteral("Din fremgang kan ikke gemmes: ");
}

ProgressKeeper::ProgressKeeper(const QString& dataFolder, const QString& settingsPath,
                               QObject* parent)
    : QObject(parent), FDataFolder(dataFolder), FSettingsPath(settingsPath), FStore(dataFolder)
{
}

QString ProgressKeeper::DefaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ProgressKeeper::DefaultSettingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("indstillinger.ini"));
}

std::optional<KeptSettings> ProgressKeeper::Restore()
{
    std::optional<KeptSettings> settings = ReadKeptSettings(FSettingsPath);
    FRemembering = settings.has_value();
    return settings;
}

void ProgressKeeper::SetRemembering(bool on, const KeptSettings& settings)
{
    if (on == FRemembering)
        return;
    FRemembering = on;
    FStoreFailed = false;
    FStoreFault.clear();
    FSettingsFault.clear();
    if (on) {
        SettingsChanged(settings);
    } else {
        FStore.Close();
        FBoxesLoaded = false;
        if (!WriteMemoryOff(FSettingsPath))
            SettingsFailed();
    }
}

void ProgressKeeper::SettingsChanged(const KeptSettings& settings)
{
    if (!FRemembering)
        return;
    QDir().mkpath(QFileInfo(FSettingsPath).absolutePath());
    if (WriteKeptSettings(FSettingsPath, settings))
        FSettingsFault.clear();
    else
        SettingsFailed();
}

void ProgressKeeper::SettingsFailed()
{
    FSettingsFault = QStringLiteral("indstillingerne kan ikke skrives til %1.")
                         .arg(QDir::toNativeSeparators(FSettingsPath));
    Fault(FSettingsFault);
}

void ProgressKeeper::StoreFailed()
{
    FStoreFailed = true;
    FStoreFault = FStore.LastError();
    Fault(FStoreFault);
}

void ProgressKeeper::DeleteStored()
{
    FStore.Close();
    FBoxesLoaded = false;
    const QString database = FStore.FilePath();
    for (const QString& file : {database, database + QStringLiteral("-wal"),
                                database + QStringLiteral("-shm"), FSettingsPath})
        QFile::remove(file);
    // Folders we made go too, unless something else lives in them.
    QDir().rmdir(FDataFolder);
    QDir().rmdir(QFileInfo(FSettingsPath).absolutePath());
}

void ProgressKeeper::Fault(const QString& reason)
{
    if (!FFaultTold && FPendingFault.isEmpty())
        FPendingFault = FaultPrefix + reason;
}

QString ProgressKeeper::TakeFault()
{
    if (FPendingFault.isEmpty())
        return {};
    FFaultTold = true;
    return std::exchange(FPendingFault, QString());
}

bool ProgressKeeper::StoreReady()
{
    if (!FRemembering || FStoreFailed)
        return false;
    if (FStore.IsOpen())
        return true;
    if (!FStore.Open()) {
        StoreFailed();
        return false;
    }
    if (!FBoxesLoaded) {
        for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
            FBoxes.SetBox(type, BoxAfterRights(FStore.TrailingRights(type, LastBox - FirstBox)));
        FBoxesLoaded = true;
    }
    return true;
}

void ProgressKeeper::Record(const AnswerRecord& record)
{
    if (StoreReady() && !FStore.Record(record))
        StoreFailed();
    FRun.append(record);
    if (IsExerciseType(record.kind))
        FBoxes.Answer(record.kind, record.right);
}

std::array<Tally, KindCount> ProgressKeeper::RunTotals() const
{
    return TotalsOf(FRun);
}

std::optional<std::array<Tally, KindCount>> ProgressKeeper::AllTimeTotals()
{
    if (!StoreReady())
        return std::nullopt;
    return FStore.Totals();
}

QList<bool> ProgressKeeper::LastMarks(int kind)
{
    if (StoreReady())
        return FStore.LastMarks(kind, MarkCount);
    const std::vector<bool> marks = LastMarksOf(FRun, kind, MarkCount);
    return {marks.begin(), marks.end()};
}

QList<DailyShare> ProgressKeeper::DailyShares(const QDate& from)
{
    if (StoreReady())
        return FStore.DailyShares(from);
    const std::vector<DailyShare> shares = DailySharesOf(FRun, ToCore(from));
    return {shares.begin(), shares.end()};
}

QList<AnswerRecord> ProgressKeeper::History()
{
    return StoreReady() ? FStore.AllRecords() : FRun;
}

void ProgressKeeper::ClearHistory()
{
    if (StoreReady() && !FStore.Clear())
        StoreFailed();
    FRun.clear();
    FBoxes = LeitnerBoxes();
}

std::array<int, ExerciseTypeCount> ProgressKeeper::TypeWeights()
{
    StoreReady();
    std::array<int, ExerciseTypeCount> weights{};
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
        weights[type] = FBoxes.Weight(type);
    return weights;
}

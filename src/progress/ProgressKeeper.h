// This run's answers and, while the student asks for it, the history and the
// kept switches on disk. Until memory is switched on it touches no file.
#pragma once

#include "history/AnswerRecord.h"
#include "progress/KeptSettings.h"
#include "progress/ProgressStore.h"
#include "support/Leitner.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

class ProgressKeeper : public QObject
{
    Q_OBJECT
public:
    // The history goes in dataFolder, the switches in settingsPath. Nothing
    // is read or written here.
    ProgressKeeper(const QString& dataFolder, const QString& settingsPath,
                   QObject* parent = nullptr);
    // The user's data folder and configuration folder for this program.
    static QString DefaultDataFolder();
    static QString DefaultSettingsPath();

    // The switches of the last run that remembered; memory is then on.
    std::optional<KeptSettings> Restore();
    bool Remembering() const { return FRemembering; }
    // On: the switches are written now and at every change, the history at
    // every answer. Off: one last note that memory is off, then nothing.
    void SetRemembering(bool on, const KeptSettings& settings);
    void SettingsChanged(const KeptSettings& settings);
    // Removes the history and the settings file; a file set aside as
    // corrupt stays.
    void DeleteStored();

    void Record(const AnswerRecord& record);
    // The first storage fault of the run as "Din fremgang kan ikke gemmes:
    // ..."; empty afterwards and when there was none.
    QString TakeFault();
    // Why the history is not being kept although memory is on, such as
    // "filen er låst af et andet program."; empty while it is kept.
    QString StoreFault() const { return FStoreFault; }
    // Why the switches could not be written, such as "indstillingerne kan
    // ikke skrives til ..."; empty while they can.
    QString SettingsFault() const { return FSettingsFault; }

    std::array<Tally, KindCount> RunTotals() const;
    // Nothing without memory, or when the history cannot be read.
    std::optional<std::array<Tally, KindCount>> AllTimeTotals();
    // The newest MarkCount marks of the kind, oldest first.
    QList<bool> LastMarks(int kind);
    QList<DailyShare> DailyShares(const QDate& from);
    QList<AnswerRecord> History();
    // Empties the history and this run's answers.
    void ClearHistory();

    // Draw weights of the eight types from their Leitner boxes.
    std::array<int, ExerciseTypeCount> TypeWeights();

private:
    bool StoreReady();
    void StoreFailed();
    void SettingsFailed();
    void Fault(const QString& reason);

    QString FDataFolder;
    QString FSettingsPath;
    bool FRemembering = false;
    ProgressStore FStore;
    // A store that failed stays shut until memory is switched on again.
    bool FStoreFailed = false;
    QString FStoreFault;
    QString FSettingsFault;
    bool FBoxesLoaded = false;
    QString FPendingFault;
    bool FFaultTold = false;
    QList<AnswerRecord> FRun;
    LeitnerBoxes FBoxes;
};

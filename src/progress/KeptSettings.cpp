// Reads and writes the kept switches under their keys in the settings file.
#include "progress/KeptSettings.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace
{
// Plain ASCII read where they stand: nothing to build at start-up.
constexpr QLatin1StringView RememberKey("HuskMinFremgang");
constexpr QLatin1StringView SoundKey("Lyd");
constexpr QLatin1StringView SketchKey("VisSkitse");
constexpr QLatin1StringView TypesKey("Opgavetyper");
constexpr QLatin1StringView AdaptiveKey("OevMestIFejl");
constexpr QLatin1StringView TypedKey("SkrivSelvKursen");

bool Written(QSettings& file)
{
    file.sync();
    return file.status() == QSettings::NoError;
}
} // namespace

std::optional<KeptSettings> ReadKeptSettings(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    if (!file.value(RememberKey, false).toBool())
        return std::nullopt;
    KeptSettings settings;
    settings.sound = file.value(SoundKey, settings.sound).toBool();
    settings.sketch = file.value(SketchKey, settings.sketch).toBool();
    settings.adaptive = file.value(AdaptiveKey, settings.adaptive).toBool();
    settings.typed = file.value(TypedKey, settings.typed).toBool();
    // One digit per ticked type, "01234567" for all eight.
    const QString types = file.value(TypesKey).toString();
    TypeTicks ticked{};
    for (QChar digit : types) {
        const int type = digit.digitValue();
        if (IsExerciseType(type))
            ticked[type] = true;
    }
    // A list that names no type ticks all eight, as the type dialog does
    // when no box is ticked; writing it back then names all eight.
    if (std::find(ticked.begin(), ticked.end(), true) != ticked.end())
        settings.types = ticked;
    return settings;
}

bool WriteKeptSettings(const QString& path, const KeptSettings& settings)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(RememberKey, true);
    file.setValue(SoundKey, settings.sound);
    file.setValue(SketchKey, settings.sketch);
    file.setValue(AdaptiveKey, settings.adaptive);
    file.setValue(TypedKey, settings.typed);
    QString types;
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type) {
        if (settings.types[type])
            types += QString::number(type);
    }
    file.setValue(TypesKey, types);
    return Written(file);
}

bool WriteMemoryOff(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(RememberKey, false);
    return Written(file);
}

// The switches the program keeps between runs while the student asks it to
// remember, read from and written to one settings file.
#pragma once

#include "exercise/ExerciseType.h"

#include <QString>
#include <array>
#include <optional>

struct KeptSettings {
    bool sound = true;
    bool sketch = false;
    TypeTicks types{true, true, true, true, true, true, true, true};
    bool adaptive = false;
    bool typed = false;
};

// The kept switches, or nothing when the file is missing or memory was
// switched off: then the program starts as designed. Reads nothing when the
// file does not exist.
std::optional<KeptSettings> ReadKeptSettings(const QString& path);

// Writes the switches with memory on; false when the file cannot be written.
bool WriteKeptSettings(const QString& path, const KeptSettings& settings);

// Records that memory is off, so the next start keeps to the design.
bool WriteMemoryOff(const QString& path);

// Exercise types 0..7: even types go from the chart towards the compass,
// odd types back; each pair is one family. Every part of the program that
// depends on the family asks FamilyOf, so all agree on a number that is no
// type at all.
#pragma once

#include <array>

using ExerciseType = unsigned int;

enum class ExerciseFamily { None, Current, Leeway, Variation, Deviation };

constexpr ExerciseType ExerciseTypeCount = 8;

constexpr bool IsExerciseType(int value)
{
    return value >= 0 && value < static_cast<int>(ExerciseTypeCount);
}

// Ticked or not, per exercise type.
using TypeTicks = std::array<bool, ExerciseTypeCount>;

// The family of a type; none outside 0..7.
constexpr ExerciseFamily FamilyOf(ExerciseType type)
{
    constexpr ExerciseFamily Families[ExerciseTypeCount] = {
        ExerciseFamily::Current,   ExerciseFamily::Current,   ExerciseFamily::Leeway,
        ExerciseFamily::Leeway,    ExerciseFamily::Variation, ExerciseFamily::Variation,
        ExerciseFamily::Deviation, ExerciseFamily::Deviation,
    };
    return type < ExerciseTypeCount ? Families[type] : ExerciseFamily::None;
}

// The type's caption, as the exercise-type dialog and the history show it;
// empty outside 0..7.
constexpr const char* TypeCaption(ExerciseType type)
{
    constexpr const char* Captions[ExerciseTypeCount] = {
        "Beh.K.rv til Sejl.K.rv.", "Sejl.K.rv til Beh.K.rv.", "Sejl.K.rv. til St.K.rv.",
        "St.K.rv. til Sejl.K.rv.", "St.K.rv. til St.K.mv.",   "St.K.mv. til St.K.rv.",
        "St.K.mv. til St.K.dv.",   "St.K.dv. til St.K.mv.",
    };
    return type < ExerciseTypeCount ? Captions[type] : "";
}

constexpr bool GoesTowardsCompass(ExerciseType type)
{
    return type % 2 == 0;
}

// Exercise types 0..7: even types go from the chart towards the compass,
// odd types back; each pair is one family.
#pragma once

#include <QString>

using ExerciseType = unsigned int;

enum class ExerciseFamily { Current, Leeway, Variation, Deviation };

constexpr ExerciseType ExerciseTypeCount = 8;

constexpr ExerciseFamily FamilyOf(ExerciseType type)
{
    return static_cast<ExerciseFamily>((type / 2) % 4);
}

constexpr bool GoesTowardsCompass(ExerciseType type)
{
    return type % 2 == 0;
}

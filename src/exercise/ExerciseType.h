// Exercise types 0..7: even types go from the chart towards the compass,
// odd types back; each pair is one family. Every part of the program that
// depends on the family asks FamilyOf, so all agree on a number that is no
// type at all.
#pragma once

using ExerciseType = unsigned int;

enum class ExerciseFamily { None, Current, Leeway, Variation, Deviation };

constexpr ExerciseType ExerciseTypeCount = 8;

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

constexpr bool GoesTowardsCompass(ExerciseType type)
{
    return type % 2 == 0;
}

// The help file's topics, by the context numbers of its headings, and the
// topic each exercise family opens: the desktop and the web page ask here.
#pragma once

#include "exercise/ExerciseType.h"

namespace HelpTopic
{
constexpr int AboutTheProgram = 1; // "Kort om programmet"
constexpr int UsingTheProgram = 2;
constexpr int Current = 4;
constexpr int Leeway = 5;
constexpr int Variation = 6;
constexpr int Deviation = 7;
constexpr int ExerciseTypes = 9;
constexpr int WholeChain = 15;
constexpr int Bearings = 16;
constexpr int Swinging = 17;
constexpr int OwnTask = 18;
constexpr int Statistics = 19;
} // namespace HelpTopic

// The help topic of the type's family; 0 for no family, which gets the contents.
constexpr int HelpTopicOf(ExerciseType type)
{
    switch (FamilyOf(type)) {
    case ExerciseFamily::Current:
        return HelpTopic::Current;
    case ExerciseFamily::Leeway:
        return HelpTopic::Leeway;
    case ExerciseFamily::Variation:
        return HelpTopic::Variation;
    case ExerciseFamily::Deviation:
        return HelpTopic::Deviation;
    case ExerciseFamily::None:
        break;
    }
    return 0;
}

// The help file's topics, by the context numbers of its headings, and the
// topic each exercise family opens: the desktop and the web page ask here.
#pragma once

#include "exercise/ExerciseType.h"

namespace HelpTopic
{
enum : int {
    AboutTheProgram = 1, // "Kort om programmet"
    UsingTheProgram = 2,
    Current = 4,
    Leeway = 5,
    Variation = 6,
    Deviation = 7,
    ExerciseTypes = 9,
    WholeChain = 15,
    Bearings = 16,
    Swinging = 17,
    OwnTask = 18,
    Statistics = 19,
};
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

// The session counts and their rules.
#include "exercise/ExerciseSession.h"

// Keeps three counters for a run, where FAsked already counts the exercise on show before it is
// answered.
void ExerciseSession::Start()
{
    FAsked = 1;
    FAnswered = 0;
    FCorrect = 0;
}

void ExerciseSession::Pose()
{
    ++FAsked;
}

void ExerciseSession::Answer(bool right)
{
    ++FAnswered;
    if (right)
        ++FCorrect;
}

void ExerciseSession::Reset(bool onShowAnswered)
{
    FAsked = onShowAnswered ? 0 : 1;
    FAnswered = 0;
    FCorrect = 0;
}

void ExerciseSession::TypesChosen(bool onShowAnswered)
{
    // Drops the replaced exercise, so the Pose that follows brings the count back to 1.
    if (FAsked == 1 && !onShowAnswered)
        FAsked = 0;
}

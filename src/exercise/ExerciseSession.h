// This run's counts of posed, answered and right exercises, and the rules
// that keep answered from ever outnumbering posed.
#pragma once

class ExerciseSession
{
public:
    // The window's first exercise is on show: one posed, nothing answered.
    void Start();
    // Another exercise is on show.
    void Pose();
    void Answer(bool right);
    // "Nulstil" in the statistics: an unanswered exercise on show stays
    // posed, so that answering it cannot make answered outnumber posed.
    void Reset(bool onShowAnswered);
    // A confirmed type choice ("Tilpas") replaces an unanswered first
    // exercise in the count; an answered one stays counted. Comes before
    // the new exercise is posed.
    void TypesChosen(bool onShowAnswered);

    int Asked() const { return FAsked; }
    int Answered() const { return FAnswered; }
    int Correct() const { return FCorrect; }

private:
    int FAsked = 0;
    int FAnswered = 0;
    int FCorrect = 0;
};

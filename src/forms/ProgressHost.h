// What the training menu's memory commands may see of the main window: its
// switches as plain values and the exercise types ticked in the type
// dialog, never its widgets or handlers.
#pragma once

#include "exercise/ExerciseType.h"

#include <QList>
#include <functional>

// The main window's switches that memory keeps.
struct WindowSwitches {
    bool sound = true;
    bool sketch = false;
    bool typed = false;
};

class TProgressHost
{
public:
    virtual ~TProgressHost() = default;

    virtual WindowSwitches Switches() const = 0;
    // Sets the switches with all that follows from each, as the user would.
    virtual void SetSwitches(const WindowSwitches& switches) = 0;
    // From now on, changed runs whenever a switch changes.
    virtual void FollowSwitches(const std::function<void()>& changed) = 0;

    virtual TypeTicks TickedTypes() const = 0;
    virtual void SetTickedTypes(const TypeTicks& ticks) = 0;
    // From now on, changed runs whenever a tick changes.
    virtual void FollowTickedTypes(const std::function<void()>& changed) = 0;

    // The types a draw chooses among, in the order the draw walks them;
    // when none is ticked, all are ticked first.
    virtual QList<ExerciseType> TypesToDraw() = 0;
    // A type drawn evenly among the ticked ones.
    virtual ExerciseType DrawEvenly() = 0;

    virtual ExerciseType ExerciseTypeOnShow() const = 0;
    // A new exercise after the choice of types changed; an unanswered first
    // exercise is replaced in the count.
    virtual void PoseForChosenTypes() = 0;

    // This run's posed and right exercises.
    virtual std::pair<int, int> Counters() const = 0;
};

// Leitner boxes per exercise type: a wrong answer sends the type back to box
// 1, a right one moves it up a box, and low boxes are drawn more often.
#pragma once

#include "exercise/ExerciseType.h"

#include <array>
#include <functional>
#include <span>

constexpr int FirstBox = 1;
constexpr int LastBox = 5;

int NextBox(int box, bool right);

// Halves with every box up: box 1 is drawn sixteen times as often as box 5.
int BoxWeight(int box);

// The box a type stands in after `rights` right answers in a row.
int BoxAfterRights(int rights);

// Which entry a draw of Random(sum of weights) lands on: each entry owns as
// many consecutive draws as its weight.
int WeightedIndex(std::span<const int> weights, int draw);

// One of types, each as likely as its weight in typeWeights; random(n) draws
// from 0..n-1 once.
int WeightedPick(std::span<const int> types, const std::array<int, ExerciseTypeCount>& typeWeights,
                 const std::function<int(int)>& random);

class LeitnerBoxes
{
public:
    LeitnerBoxes();
    int Box(int type) const;
    void SetBox(int type, int box);
    void Answer(int type, bool right);
    int Weight(int type) const;

private:
    std::array<int, ExerciseTypeCount> FBoxes;
};

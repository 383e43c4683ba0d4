// Moving a type between boxes and drawing a type by the boxes' weights.
#include "support/Leitner.h"

#include <algorithm>
#include <vector>

// Keeps one box per exercise type and turns boxes into drawing weights. Answer moves a type
// through NextBox, and Weight reads its box through BoxWeight. WeightedPick draws once over the
// summed weights of the types offered and lets WeightedIndex find the owner.
int NextBox(int box, bool right)
{
    return right ? std::min(box + 1, LastBox) : FirstBox;
}

int BoxWeight(int box)
{
    // The clamp keeps the shift within 0..4, so weights run from 16 down to 1.
    return 1 << (LastBox - std::clamp(box, FirstBox, LastBox));
}

int BoxAfterRights(int rights)
{
    return std::clamp(FirstBox + rights, FirstBox, LastBox);
}

int WeightedIndex(std::span<const int> weights, int draw)
{
    int end = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        end += weights[index];
        // With weights 16 and 1, draws 0..15 land on index 0 and draw 16 on index 1.
        if (draw < end)
            return static_cast<int>(index);
    }
    return static_cast<int>(weights.size()) - 1;
}

int WeightedPick(std::span<const int> types, const std::array<int, ExerciseTypeCount>& typeWeights,
                 const std::function<int(int)>& random)
{
    std::vector<int> weights;
    int total = 0;
    for (const int type : types) {
        // Weights are looked up by type number but collected in the order of types, so the index
        // found fits types, which must not be empty.
        weights.push_back(typeWeights[type]);
        total += typeWeights[type];
    }
    return types[WeightedIndex(weights, random(total))];
}

LeitnerBoxes::LeitnerBoxes()
{
    FBoxes.fill(FirstBox);
}

int LeitnerBoxes::Box(int type) const
{
    return FBoxes.at(type);
}

void LeitnerBoxes::SetBox(int type, int box)
{
    FBoxes.at(type) = std::clamp(box, FirstBox, LastBox);
}

void LeitnerBoxes::Answer(int type, bool right)
{
    FBoxes.at(type) = NextBox(FBoxes.at(type), right);
}

int LeitnerBoxes::Weight(int type) const
{
    return BoxWeight(FBoxes.at(type));
}

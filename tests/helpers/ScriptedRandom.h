// Stands in for the program's random generator while it lives: every draw
// is answered from a script and every seed and draw asked for is kept, so
// a test can state what given draws make.
#pragma once

#include "support/Random.h"

#include <QList>
#include <QStringList>

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(const QList<int>& draws = {});
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Seed(std::uint32_t seed) override;
    // The next scripted draw, kept within 0..n-1; 0 once the script is used up.
    int Draw(int n) override;

    // Scripted draws not used yet.
    qsizetype Left() const { return m_draws.size(); }

    // The n of every draw, in the order asked.
    QList<int> bounds;
    // Every seed and draw in the order asked: "seed 12345", "draw 1000".
    QStringList calls;

private:
    QList<int> m_draws;
};

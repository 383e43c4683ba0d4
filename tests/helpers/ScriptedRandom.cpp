#include "helpers/ScriptedRandom.h"

#include <QtGlobal>

ScriptedRandom::ScriptedRandom(const QList<int>& draws) : m_draws(draws)
{
    SetRandomSource(this);
}

ScriptedRandom::~ScriptedRandom()
{
    SetRandomSource(nullptr);
}

void ScriptedRandom::Seed(std::uint32_t seed)
{
    seeds.append(seed);
}

int ScriptedRandom::Draw(int n)
{
    bounds.append(n);
    if (m_draws.isEmpty())
        return 0;
    const int draw = m_draws.takeFirst();
    // A script that answers outside the bound is a mistake in the test.
    if (draw < 0 || draw >= n)
        qFatal("Scripted draw %d is outside 0..%d", draw, n - 1);
    return draw;
}

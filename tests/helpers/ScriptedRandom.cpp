// Answers draws from the script, clamped into range, and logs each call.
#include "helpers/ScriptedRandom.h"

#include <algorithm>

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
    calls.append(QStringLiteral("seed %1").arg(seed));
}

int ScriptedRandom::Draw(int n)
{
    bounds.append(n);
    calls.append(QStringLiteral("draw %1").arg(n));
    if (m_draws.isEmpty())
        return 0;
    // A draw the bound cannot give means another bound than the test
    // expected, which it sees in bounds; the answer stays in range.
    return std::clamp(m_draws.takeFirst(), 0, n - 1);
}

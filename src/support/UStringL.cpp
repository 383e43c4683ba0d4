// Helpers for lists of texts.
#include "support/UStringL.h"

#include "support/Random.h"

// Reseeds before the empty check, so even an empty list restarts the sequence, then draws an
// index.
std::string RandomListItem(const std::vector<std::string>& list)
{
    Randomize();
    if (list.empty())
        return {};
    return list.at(static_cast<std::size_t>(Random(static_cast<int>(list.size()))));
}

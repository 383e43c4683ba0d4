// Helpers for lists of texts.
#include "support/UStringL.h"

#include "support/Random.h"

QString RandomListItem(const QStringList& list)
{
    Randomize();
    if (list.isEmpty())
        return QString();
    return list.at(Random(static_cast<int>(list.size())));
}

#include "app/SpustVypocet.h"

#include <utility>

namespace {
TSpousteniVypoctu& Spoustec()
{
    static TSpousteniVypoctu spoustec;
    return spoustec;
}
}  // namespace

TSpousteniVypoctu NastavSpustVypocet(TSpousteniVypoctu spoustec)
{
    return std::exchange(Spoustec(), std::move(spoustec));
}

void SpustVypocet()
{
    // A copy: the starter may install another while it runs.
    const TSpousteniVypoctu spoustec = Spoustec();
    if (spoustec)
        spoustec();
}

/*
 * Keeps the installed office-output service in a function-local shared pointer and falls back to a
 * static do-nothing instance, so `KancelarskeVystupy()` always returns a usable object.
 */
#include "app/KancelarskeVystupy.h"

#include <utility>

namespace {
std::shared_ptr<TKancelarskeVystupy>& Instalovane()
{
    static std::shared_ptr<TKancelarskeVystupy> vystupy;
    return vystupy;
}
}  // namespace

TKancelarskeVystupy& KancelarskeVystupy()
{
    static TKancelarskeVystupy nic;
    const auto& vystupy = Instalovane();
    return vystupy ? *vystupy : nic;
}

std::shared_ptr<TKancelarskeVystupy> NastavKancelarskeVystupy(std::shared_ptr<TKancelarskeVystupy> vystupy)
{
    return std::exchange(Instalovane(), std::move(vystupy));
}

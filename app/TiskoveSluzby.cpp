/*
 * Holds the installed print service in one static pointer; TiskoveSluzby() answers it or the
 * do-nothing default, and NastavTiskoveSluzby swaps it.
 */
#include "app/TiskoveSluzby.h"

#include <utility>

bool PokracovatTisk = false;

namespace {
std::shared_ptr<TTiskoveSluzby>& Instalovane()
{
    static std::shared_ptr<TTiskoveSluzby> sluzby;
    return sluzby;
}
}  // namespace

TTiskoveSluzby& TiskoveSluzby()
{
    static TTiskoveSluzby nic;
    const auto& sluzby = Instalovane();
    return sluzby ? *sluzby : nic;
}

std::shared_ptr<TTiskoveSluzby> NastavTiskoveSluzby(std::shared_ptr<TTiskoveSluzby> sluzby)
{
    // The caller gets the previous service back and can reinstall it later.
    return std::exchange(Instalovane(), std::move(sluzby));
}

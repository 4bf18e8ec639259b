// The code-list facade.
#include "forest_base/Lescisel.h"

tciselnik* GlobCiselnik = nullptr;

LHP_IMPLEMENT_CLASS(tciselnik, TOwnerEntity, "Lescisel", nullptr)

void VytvorGlobCiselnik()
{
    // It lives until the end of the run, as the program's other
    // program-wide objects do.
    if (!GlobCiselnik)
        GlobCiselnik = new tciselnik;
}

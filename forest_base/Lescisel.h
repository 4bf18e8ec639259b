// The code-list facade: one object through which the rest of the system asks
// for a code list by name. One instance, created at start-up, is the
// program-wide facade; a forest unit keeps its own as a child, and forest
// elements find the nearest one up the owner chain.
#pragma once

#include "framework/Elements.h"

class tciselnik : public TOwnerEntity {
    LHP_CLASS(tciselnik, TOwnerEntity)
};

// The program-wide facade; none before start-up.
extern tciselnik* GlobCiselnik;

// Creates the program-wide facade (start-up).
void VytvorGlobCiselnik();

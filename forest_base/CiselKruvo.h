// The code-list container of a forest unit: the code lists that the system
// keeps as typed forest sets, five of them persisted as object files in the
// management-set folder.
#pragma once

#include "forest_base/ELesObec.h"

// Registers the classes of the container's unit that object files may hold,
// in their start-up order.
void RegisterCiselKruvoClasses();

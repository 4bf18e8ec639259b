#include "forest_unit/Startup.h"

#include "forest_unit/TLesniCelek.h"

namespace lhp {

void StartupForestUnit()
{
    RegisterLesniCelekClasses();
}

}  // namespace lhp

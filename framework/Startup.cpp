#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/Elements.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, then the
    // registry's own classes. The first registration creates the registry.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
}

}  // namespace lhp

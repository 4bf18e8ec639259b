#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/Models.h"
#include "framework/Recursors.h"
#include "framework/Tools.h"
#include "framework/World.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, then the
    // registry's own classes. The first registration creates the registry.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
    RegisterToolClasses();
    RegisterModelClasses();
    RegisterWorldClasses();
    RegisterRecursorClasses();
}

}  // namespace lhp

#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/Messages.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, then the
    // registry's own classes. The first registration creates the registry.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
    InstallFrameworkMessaging();
}

}  // namespace lhp

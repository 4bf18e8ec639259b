#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/FileElements.h"
#include "framework/Elements.h"
#include "framework/Messages.h"
#include "framework/SortedEntities.h"
#include "framework/TypedValues.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, the
    // registry's own classes, the typed values, the sorted entities, the
    // file-system elements. The first registration creates the registry.
    // Then the messages' dispatch and release.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
    RegisterTypedValueClasses();
    RegisterSortedEntityClasses();
    RegisterFileElementClasses();
    InstallFrameworkMessaging();
}

}  // namespace lhp

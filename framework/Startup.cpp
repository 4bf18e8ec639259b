#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/Messages.h"
#include "framework/Models.h"
#include "framework/Recursors.h"
#include "framework/TDatabaseClass.h"
#include "framework/Tools.h"
#include "framework/TypedValues.h"
#include "framework/World.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, the
    // registry's own classes, the typed values, tools, models, the world,
    // the recursors and the database classes. The first registration
    // creates the registry. Then the messages' dispatch and release.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
    RegisterTypedValueClasses();
    RegisterToolClasses();
    RegisterModelClasses();
    RegisterWorldClasses();
    RegisterRecursorClasses();
    RegisterDatabaseClasses();
    InstallFrameworkMessaging();
}

}  // namespace lhp

#include "framework/Startup.h"

#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/FileElements.h"
#include "framework/IniFileTool.h"
#include "framework/Messages.h"
#include "framework/Models.h"
#include "framework/Recursors.h"
#include "framework/SortedEntities.h"
#include "framework/T_saver.h"
#include "framework/TDatabaseClass.h"
#include "framework/TLesniStringListElement.h"
#include "framework/Tools.h"
#include "framework/TypedValues.h"
#include "framework/World.h"

namespace lhp {

void StartupFramework()
{
    // Class registration in link order: elements and entities, the
    // registry's own classes, the typed values, tools, models, the world,
    // the recursors, the object-file writers and readers, the sorted entities,
    // the ini file tool, the file-system elements, the database classes and
    // the forestry string list. The first registration creates
    // the registry. Then the messages' dispatch and release.
    RegisterElementClasses();
    RegisterClassRegistryClasses();
    RegisterTypedValueClasses();
    RegisterToolClasses();
    RegisterModelClasses();
    RegisterWorldClasses();
    RegisterRecursorClasses();
    RegisterObjectFileClasses();
    RegisterSortedEntityClasses();
    RegisterIniFileToolClasses();
    RegisterFileElementClasses();
    RegisterDatabaseClasses();
    RegisterForestListClasses();
    InstallFrameworkMessaging();
}

}  // namespace lhp

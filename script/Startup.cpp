#include "script/Startup.h"

#include "script/T_cmdln.h"
#include "script/T_select.h"

namespace lhp {

void StartupScript()
{
    // The expression language sets no program-wide defaults; the path word
    // "WORLD" names the program's world. The selectors, which walk trees with
    // its conditions, are registered here.
    RegisterSelectorClasses();
    // The script interpreter is created by class name (scripts run scripts).
    RegisterCommandLineClasses();
}

}  // namespace lhp

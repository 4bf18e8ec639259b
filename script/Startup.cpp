#include "script/Startup.h"

namespace lhp {

void StartupScript()
{
    // The expression language registers no classes and sets no program-wide
    // defaults; the path word "WORLD" names the program's world.
}

}  // namespace lhp

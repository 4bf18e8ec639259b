#include "framework/Startup.h"

namespace lhp {

void StartupFramework()
{
}

}  // namespace lhp

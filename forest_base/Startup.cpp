#include "forest_base/Startup.h"

namespace lhp {

void StartupForestBase()
{
}

}  // namespace lhp

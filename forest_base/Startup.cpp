#include "forest_base/Startup.h"

#include "forest_base/MzdRegulation.h"

namespace lhp {

void StartupForestBase()
{
    // The run-time regulation table starts empty until a store loader fills it.
    OznacVVyhlLT_MZDPrazdnou();
}

}  // namespace lhp

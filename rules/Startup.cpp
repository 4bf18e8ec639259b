#include "rules/Startup.h"

#include "model/E_LesOdd.h"
#include "rules/DrevinyAProbirky.h"

namespace lhp {

void StartupRules()
{
    // A species row's proposed thinning percentage.
    SetSpoctiProcentoTV(&SpoctiProcentoTV);
}

}  // namespace lhp

#include "sources/Startup.h"

#include "sources/PrenasecZeStandardu.h"

namespace lhp {

void StartupSources()
{
    RegisterPrenasecClasses();
}

}  // namespace lhp

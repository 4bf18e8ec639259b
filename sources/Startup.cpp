#include "sources/Startup.h"

#include "sources/PrenasecZeStandardu.h"
#include "sources/VyberMajitele.h"

namespace lhp {

void StartupSources()
{
    RegisterPrenasecClasses();
    RegisterVyberMajiteleClasses();
}

}  // namespace lhp

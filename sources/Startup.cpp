/*
 * Registers the classes of the four data-source import areas with one call each, in a fixed order.
 */
#include "sources/Startup.h"

#include "sources/ESeznCelk.h"
#include "sources/I_lhcstd.h"
#include "sources/PrenasecZeStandardu.h"
#include "sources/VyberMajitele.h"

namespace lhp {

void StartupSources()
{
    RegisterPrenasecClasses();
    RegisterVyberMajiteleClasses();
    RegisterImportStandardClasses();
    RegisterSeznamCelkuClasses();
}

}  // namespace lhp

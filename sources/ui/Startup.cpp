#include "sources/ui/Startup.h"

#include "sources/ui/UDtbVyb.h"

namespace lhp {

void StartupSourcesUi()
{
    // Installs the selection window as the opener for the unit list.
    NastavOtevirackuVyberuLHC(&OtevriOknoVyberuLHC);
}

}  // namespace lhp

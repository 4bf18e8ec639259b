#include "rules/Startup.h"

#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "rules/DrevinyAProbirky.h"
#include "rules/EKolDot.h"
#include "rules/HospSoubDleKolvin.h"

namespace lhp {

void StartupRules()
{
    // A species row's proposed thinning percentage.
    SetSpoctiProcentoTV(&SpoctiProcentoTV);
    // A storey's proposed management set.
    SetNavrhHSdleKolvin(&NavrhHSdleKolvin);

    // The record view: the query-column classes, column class first, and
    // the view's switches shared by every view.
    RegisterKolonkaDotazuClasses();
    NastavPrepinacePohledu();
}

void NastavPrepinacePohledu()
{
    ModelSessionState& stav = ModelSession();
    stav.ProvadetDrevinaExit = 1;
    stav.ZobrazovatPoskozeni = 0;
    stav.NabizetZast100 = 0;
    stav.NezobrazovatNMD_DTO = false;
    // The plan model's start-up switched it on; the completions of
    // categories and special statuses from the per-stand tables wait for
    // "phs.ini".
    stav.DoplnovatKtgZvlOchrZeSamostTabulek = false;
}

}  // namespace lhp

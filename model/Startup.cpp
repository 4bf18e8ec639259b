#include "model/Startup.h"

#include "model/E_LesOdd.h"
#include "model/ModelSession.h"

namespace lhp {

void StartupModel()
{
    // The sixteen plan classes that can be created by name.
    RegisterLesOddClasses();
    // The program-wide values; the plan model's own start switches on the
    // completion from the per-stand tables (the record view's start-up
    // switches it off again).
    ResetModelSession();
    // The whole-tree table-stock walk of the forest elements stores a
    // species row's yield-table stock through the plan model.
    SetTabulkovaZasobaDreviny(&UlozTabulkovouZasobuDreviny);
    ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek = true;
}

}  // namespace lhp

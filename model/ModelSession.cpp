/*
 * Keeps the run's single model state as a function-local static, and resets it together with the
 * forest base's bark switch and store kind.
 */
#include "model/ModelSession.h"

#include "forest_base/ELesObec.h"

namespace lhp {

bool& ModelSessionState::OdkorneneZasoby()
{
    return PocitatOdkorneneZasoby;
}

ModelSessionState& ModelSession()
{
    static ModelSessionState stav;
    return stav;
}

void ResetModelSession()
{
    ModelSession() = ModelSessionState{};
    PocitatOdkorneneZasoby = false;
    GlobTypDatLHP = NeniLHP;
}

}  // namespace lhp

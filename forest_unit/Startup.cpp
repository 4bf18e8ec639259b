#include "forest_unit/Startup.h"

#include "forest_unit/EOddBlok.h"
#include "forest_unit/ERozhod.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "sources/ESeznCelk.h"

namespace lhp {

namespace {

// The catalogue's scan: one forest unit per found folder, classified as the
// program classifies a chosen folder, its header read only when its kind is
// taken. A folder whose tables cannot be read is passed over.
bool NactiNalezenouJednotku(const QString& slozka, const std::function<bool(const QString&)>& bereSe,
                            TNalezenaJednotka& jednotka)
{
    try {
        Owned<TLesniCelek> celek(new TLesniCelek);
        celek->NajdiTypDatLHP(false, slozka, true, true, true);
        const QString typ = celek->GetTypDatLHP_nazev();
        if (!bereSe(typ))
            return false;
        celek->NactiRychlePolozkyLHC();
        TLHC* lhc = celek->GetLHC();
        jednotka.TypDatLHP_nazev = typ;
        jednotka.LHC_KOD = lhc->FLHC_KOD;
        jednotka.LHC_KOD_ID = lhc->FLHC_KOD_ID;
        jednotka.LHC_NAZ = lhc->FLHC_NAZ;
        jednotka.LHP_OD = lhc->FLHP_OD;
        jednotka.LHP_DO = lhc->FLHP_DO;
        jednotka.adresarObecnychDatLHP = celek->GetadresarObecnychDatLHP();
        jednotka.AdresarMapy = celek->GetAdresarMapy();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void StartupForestUnit()
{
    RegisterLesniCelekClasses();
    RegisterRozhodnutiClasses();
    RegisterOddBlokClasses();
    NastavCtenarNalezeneJednotky(&NactiNalezenouJednotku);
}

}  // namespace lhp

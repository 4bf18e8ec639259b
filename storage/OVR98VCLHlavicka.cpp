// The unit header of an SQLite store: the row of lhc into the unit.
#include "storage/DTBLesVCL.h"
#include "storage/OVR98VCL.h"

#include "framework/NumberRoutines.h"
#include "model/E_LesOdd.h"

namespace {

// Both helpers read the named column of the query's current row: Cislo as an integer, Text as a
// string.
int32_t Cislo(lhp::Dataset& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsInteger();
}

QString Text(lhp::Dataset& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsString();
}

}  // namespace

void NactiLHC_DB98VCL(TLHC* lhc, TFOVR98VCL& modul)
{
    // FD_LHC is read where it stands; nothing here opens or moves it, so the caller must have it
    // open on the unit's row. The row's ID becomes the unit's record ID.
    lhp::Dataset& t = *modul.FD_LHC;
    lhc->SetRId(Cislo(t, "ID"));
    lhc->FLHC_KOD = Cislo(t, "LHC_KOD");
    lhc->FLHC_NAZ = Text(t, "LHC_NAZ");
    lhc->FLHP_OD = Text(t, "LHP_OD");
    lhc->FLHP_DO = Text(t, "LHP_DO");
    lhc->FETAT_TO = Cislo(t, "ETAT_TO");
    lhc->FETAT_TV = Cislo(t, "ETAT_TV");
    lhc->FETAT = Cislo(t, "ETAT");
    lhc->FETAT_TVYB = Cislo(t, "ETAT_TVYB");
    lhc->FLHP_Z_OD = Text(t, "LHP_Z_OD");
    lhc->FLHP_Z_DO = Text(t, "LHP_Z_DO");
    lhc->FLHP_Z_DEZ = Text(t, "LHP_Z_DEZ");
    lhc->FLHP_DEZ = Text(t, "LHP_DEZ");
    lhc->FTEZ_PROC = Cislo(t, "TEZ_PROC");
    lhc->FNOR_PAS = Cislo(t, "NOR_PAS");
    lhc->FLHC_PN_PRO = Cislo(t, "LHC_PN_PRO");
    lhc->FLHC_IND = Cislo(t, "LHC_IND");
    lhc->FLHC_MAX = Cislo(t, "LHC_MAX");
    lhc->SetLHO(Text(t, "LHO"));
    lhc->FLHP_LIC = Text(t, "LHP_LIC");
    lhc->FLHP_Z_LIC = Text(t, "LHP_Z_LIC");
    // MVYCH_DO40 is the one column read as a float, and it passes through Zaokrouhli6 before it is
    // stored.
    lhc->FMVYCH_DO40 = Zaokrouhli6(t.FieldByName(QStringLiteral("MVYCH_DO40")).AsFloat());
    // A fixed text, not a column of the row.
    lhc->FPUVOD_DAT = QStringLiteral("LITE");
    lhc->FLHC_IND_TV = Cislo(t, "LHC_IND_TV");
    lhc->FLHC_IND_TO = Cislo(t, "LHC_IND_TO");
    lhc->FKU_DATUM = Text(t, "KU_DATUM");
}

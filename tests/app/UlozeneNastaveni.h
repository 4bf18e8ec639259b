// The program-wide settings that loading and computing a unit change (the
// globals, the loaded unit, the database folders, the store kind and the
// bark switch), put back when the guard ends: for tests that run the
// headless entry in their own process.
#pragma once

#include "app/Uquibglo.h"
#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/DatabaseSession.h"
#include "storage/Sp_ovr.h"

#include "tests/support/Scoped.h"

namespace lhp::test {

class UlozeneNastaveni {
public:
    UlozeneNastaveni()
        : g_(QuibGlo()), celek_(std::move(g_.LesniCelek)), cis_(lhp::Session().DatabaseFolder(kQuibCiselnik)),
          prac_(lhp::Session().DatabaseFolder(kQuibPracovni)), phs_(lhp::Session().DatabaseFolder(kQuibPHS))
    {
    }
    ~UlozeneNastaveni()
    {
        g_.LesniCelek = std::move(celek_);
        for (QString* s : {&g_.AdresarProgramu, &g_.AdresarDat, &g_.AdresarCiselniku, &g_.AdresarPHS,
                           &g_.AdresarPracovni, &g_.KodLHC, &g_.NazevLHC, &g_.RokOd, &g_.RokDo, &g_.DatetimeName,
                           &g_.VypLHC_KOD, &g_.VypLHC_NAZ, &g_.VypLHC_OD, &g_.VypLHC_DO, &g_.VypTypDat,
                           &g_.VypLES_URAD, &g_.VypLES_URAD1, &g_.VypLES_URAD2, &g_.VypLES_OBL, &g_.VypLES_OBL1})
            s->clear();
        g_.JeOsnova = g_.NemeckeTexty = g_.JeVerzeProSkalovec = g_.OdvozTezzHS = g_.VybernyLes = false;
        g_.VolbyEtatu = {};
        g_.LadiciSeznamOddeleni.clear();
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, cis_);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, prac_);
        lhp::Session().SetDatabaseFolder(kQuibPHS, phs_);
    }
    UlozeneNastaveni(const UlozeneNastaveni&) = delete;
    UlozeneNastaveni& operator=(const UlozeneNastaveni&) = delete;

private:
    TFQuibGlo& g_;
    Owned<TLesniCelek> celek_;
    QString cis_, prac_, phs_;
    ScopedValue<TTypDatLHP> fasada_{GlobTypDatLHP, GlobTypDatLHP};
    ScopedValue<bool> kura_{PocitatOdkorneneZasoby, PocitatOdkorneneZasoby};
};

}  // namespace lhp::test

// What the tests that load and compute a unit in their own process share:
// the program-wide settings that loading and computing change, put back
// afterwards, and a copy of one of the demo's stores as the build wrote it.
#pragma once

#include "app/Uquibglo.h"
#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/DatabaseSession.h"
#include "storage/Sp_ovr.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/Scoped.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace lhp::test {

// The store in the folder `z` (a demo store of the build tree: "program",
// "data/LHC", "data/PHS") copied under `koren`.
inline fixtures::StoreEnvironment KopieStoreUkazky(const QString& z, const QString& koren)
{
    QDirIterator it(z, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString cil = QDir(koren).filePath(QDir(z).relativeFilePath(soubor));
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(soubor, cil);
    }
    fixtures::StoreEnvironment env;
    env.program = koren + QStringLiteral("/program");
    env.data = koren + QStringLiteral("/data/LHC");
    env.phs = koren + QStringLiteral("/data/PHS");
    return env;
}

// The loading and computing settings of the program, put back when the
// guard ends: the globals, the loaded unit, the database folders, the store
// kind and the bark switch.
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

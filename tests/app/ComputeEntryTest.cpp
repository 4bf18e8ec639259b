// The headless entry in two steps on a copy of the demo unit's DB98 store
// of the build tree: the unit's line, the work tables the run created and
// the work folder, as the tool prints them; a folder without a store.
#include "app/VypocetCelku.h"
#include "app/Uquibglo.h"

#include "tests/storage/StoreEnvironment.h"
#include "tests/support/Scoped.h"

#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/DatabaseSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using lhp::test::ProstrediUloziste;
using lhp::test::ScopedValue;

namespace {

// The demo's DB98 store as the build wrote it, copied under `koren`.
lhp::fixtures::StoreEnvironment KopieUkazky(const QString& koren, const lhp::fixtures::StoreDescription&)
{
    const QString z = QStringLiteral(LHP_DEMO_DIR "/db98");
    QDirIterator it(z, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString cil = QDir(koren).filePath(QDir(z).relativeFilePath(soubor));
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(soubor, cil);
    }
    lhp::fixtures::StoreEnvironment env;
    env.program = koren + QStringLiteral("/program");
    env.data = koren + QStringLiteral("/data/LHC");
    env.phs = koren + QStringLiteral("/data/PHS");
    return env;
}

// The settings the two steps change, put back afterwards.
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

private:
    TFQuibGlo& g_;
    Owned<TLesniCelek> celek_;
    QString cis_, prac_, phs_;
    ScopedValue<TTypDatLHP> fasada_{GlobTypDatLHP, GlobTypDatLHP};
    ScopedValue<bool> kura_{PocitatOdkorneneZasoby, PocitatOdkorneneZasoby};
};

}  // namespace

TEST(ComputeEntry, LoadAndComputeTheDemoStore)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString data = QFileInfo(env.Env().data).absoluteFilePath();

    const TNacteniCelku n = NactiCelek(env.Env().data);
    ASSERT_TRUE(n.ok) << n.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_EQ(n.Radek(), QString::fromUtf8("990001 Ukázkový lesní celek 2021-2030 dir98 ") + data);

    const TVypocetCelku v = SpoctiCelek();
    ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    const QStringList radky = v.Radky();
    EXPECT_EQ(radky.last(), data + QStringLiteral("/Tabulky"));
    const qsizetype okresy = radky.indexOf(QRegularExpression(QStringLiteral("^TabOkresy\\.DB\\t\\d+$")));
    ASSERT_GE(okresy, 0) << radky.join('|').toStdString();
    EXPECT_TRUE(radky[okresy + 1].startsWith(QStringLiteral("TabOblasti.DB\t")));
    // The program's options are back: office outputs on.
    EXPECT_TRUE(VolbyVypoctu().CBDoRTF);
    EXPECT_TRUE(VolbyVypoctu().CBDoExceku);
}

TEST(ComputeEntry, FolderWithoutAStore)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString prazdna = env.Dir().MakeDir(QStringLiteral("prazdna"));
    const TNacteniCelku n = NactiCelek(prazdna);
    EXPECT_FALSE(n.ok);
    EXPECT_TRUE(n.chyba.isEmpty());
    EXPECT_EQ(env.Ui().Messages(), QStringList{QString::fromUtf8("Nebyla vybrána žádná databáze.")});
    EXPECT_EQ(env.Ui().EndRequests(), 1);
    EXPECT_FALSE(SpoctiCelek().ok);
}

// A forest unit over a store of the older Paradox layout: detection and the
// header, the walk over its compartments, loading one by number, the list
// rebuilt from its table, and re-opening its module on another folder.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr.h"

#include <gtest/gtest.h>

using namespace lhp::fixtures;

namespace {

class Radky : public TPrijemceRadku {
public:
    void ZobrazRadek(const QString& radek) override { radky << radek; }
    QStringList radky;
};

// A unit over an older-layout store with the compartments given.
struct Jednotka {
    explicit Jednotka(const std::vector<int>& cisla) : savedProgram(lhp::ProgramFolder())
    {
        Rid97Description d;
        d.lhc = {{"LHC_KOD", 305}, {"LHC_NAZ", "Bor"}};
        for (int n : cisla)
            d.strom.push_back(Oddeleni(n, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")})})})})}));
        env = WriteRid97Store(dir.Path(), d);
        lhp::SetProgramFolder(env.program);
        c.reset(new TLesniCelek);
        c->infoEdit = &radky;
        // The older layout's storeys have no PODIL_ET: detected with the
        // switch that admits data of 2010 and older, as the catalogue does.
        c->NajdiTypDatLHP(false, env.data, false, false, true);
    }
    ~Jednotka()
    {
        c.reset();
        lhp::SetProgramFolder(savedProgram);
    }
    int Aktualni() { return c->GetLHC()->GetOddeleni() ? c->GetLHC()->GetOddeleni()->FODD : -1; }

    lhp::test::TempDir dir;
    StoreEnvironment env;
    lhp::ScopedRecordingUI ui;
    QString savedProgram;
    Radky radky;
    Owned<TLesniCelek> c;
};

}  // namespace

TEST(Rid97Unit, DetectedAndHeaderLoadedThroughItsOwnModule)
{
    Jednotka j({1});
    ASSERT_EQ(j.c->GetTypDatLHP(), rid97);
    j.c->nactiSE();
    EXPECT_EQ(j.c->GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
    EXPECT_EQ(j.c->GetLHC()->FLHC_KOD, 305);
    EXPECT_EQ(j.c->GetLHC()->FPUVOD_DAT, QStringLiteral("DEZ 97"));
    EXPECT_EQ(lhp::NativePath(j.c->GetAdresarStandardu()), j.env.data);
    EXPECT_EQ(lhp::NativePath(j.c->GetPHSNazev()), lhp::NativePath(j.env.phs));
    EXPECT_EQ(j.c->GetFFOvr98(), nullptr);
}

TEST(Rid97Unit, WalkLoadsEachCompartmentOnceAndEnds)
{
    Jednotka j({1, 2, 3});
    j.c->nactiPrvniOddeleni();
    QList<int> nactena{j.Aktualni()};
    for (int i = 0; i < 5 && !j.c->KonecOddeleni(); ++i) {
        j.c->nactiOddeleni(false);
        nactena << j.Aktualni();
    }
    EXPECT_EQ(nactena, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(j.c->KonecOddeleni());
    EXPECT_TRUE(j.radky.radky.contains(QString::fromUtf8("Z roda 97 načteno oddělení 3")));
    // The list was rebuilt from the compartment table with its progress window.
    bool okno = false;
    for (const auto& s : j.ui->History())
        okno = okno || (s.kind == QLatin1String("progress")
                        && (s.text + s.caption).contains(QString::fromUtf8("Načítám  seznam oddělení z roda97")));
    EXPECT_TRUE(okno);
    ASSERT_TRUE(j.c->GetSeznamOddeleni());
    EXPECT_EQ(*j.c->GetSeznamOddeleni(), (QStringList{"  1", "  2", "  3"}));
}

TEST(Rid97Unit, ByNumberLoadsThatCompartmentAlone)
{
    Jednotka j({1, 2, 3});
    j.c->nactiSE();
    TOddeleni* odd = j.c->OddeleniDleCisla1(2);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 2);
    EXPECT_EQ(j.c->GetLHC()->GetOddeleniMN()->GetPocetPrvku(), 1);
    EXPECT_FALSE(j.c->OddeleniDleCisla1(9));
}

TEST(Rid97Unit, ModuleReopenedOnAnotherFolder)
{
    Jednotka j({1});
    j.c->nactiSE();
    lhp::test::TempDir jinde;
    Rid97Description d;
    d.strom = {Oddeleni(8)};
    const StoreEnvironment druhy = WriteRid97Store(jinde.Path(), d);
    j.c->vytvor_OVR_dle_adresare(druhy.data);
    ASSERT_TRUE(j.c->GetFFOvr());
    EXPECT_EQ(j.c->GetFFOvr()->AdresarTabulek(), druhy.data);
    EXPECT_TRUE(j.ui->SourceRequests().empty());
    const lhp::IniFile qmv(j.env.program + QStringLiteral("/qmv.ini"));
    EXPECT_EQ(qmv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QString()),
              QStringLiteral("path=") + druhy.data);
    EXPECT_EQ(qmv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QString()), QStringLiteral("ANO"));
}

// A Rid97 unit's owners go through its own module: one owner's compartments
// by number, and the cadastral areas over every compartment of its table.
TEST(Rid97Unit, OwnersThroughItsOwnModule)
{
    Jednotka j({1, 2});
    ASSERT_EQ(j.c->GetTypDatLHP(), rid97);
    EXPECT_EQ(j.c->GetAdresarTabulky_TBSepMaj(), j.c->GetZdrojNazev() + QStringLiteral("/TBSepMaj.DB"));
    const QString cesta = lhp::test::WriteDbfFixture(j.dir.File(QStringLiteral("SEPMAJ.DBF")),
                                                     {QStringLiteral("MAJ_DRUH:N2, MAJ_KOD:C10, ODD:N4"),
                                                      {{0, "", 2}, {0, "", 7}}});
    auto t = lhp::NewTable(cesta);
    t->Open();
    j.c->NactiMajitele(*t);
    TMajitelMN* majitele = j.c->GetLHC()->GetMajitelMN();
    ASSERT_EQ(majitele->GetCount(), 1);
    TOddeleniMN* odd = static_cast<TMajitel*>(majitele->Get(0))->GetOddeleniMN();
    ASSERT_EQ(odd->GetCount(), 1);
    EXPECT_EQ(static_cast<TOddeleni*>(odd->Get(0))->FODD, 2);
    EXPECT_EQ(j.ui->Messages().size(), 1);

    j.radky.radky.clear();
    ASSERT_NE(j.c->GetKatastryPodleMajitelu(), nullptr);
    EXPECT_EQ(j.radky.radky, (QStringList{QString::fromUtf8(" Načítám majitele a katastry z oddělení 1"),
                                          QString::fromUtf8(" Načítám majitele a katastry z oddělení 2")}));
    EXPECT_GT(j.c->GetKatastryPodleMajitelu()->GetCount(), 0);
}

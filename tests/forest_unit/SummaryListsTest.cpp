// The list summaries: storeys and species rows that meet a condition, the
// felling summaries and the recognised seed stands, on small plans built
// from descriptions and written into real Paradox tables.
#include "forest_unit/LesVypocSeznamy.h"
#include "forest_unit/LesVypocUznanePorosty.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "forest_base/Lescisel.h"
#include "forest_base/UObjemULT.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "rules/DrevinyAProbirky.h"
#include "rules/LHCPrezCele.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lhp::fixtures;

namespace {

// Builds a summary set of type M and switches its calculation flag on, which every set in these
// tests gets before compartments are added. The driver tests reach the same state through
// ZapniSeznamy.
template <class M>
Owned<M> Nova()
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(true);
    return m;
}

// Feeds one compartment to the set through its input pointer and lets PripoctiOddeleni add the
// matching rows. The pointer is cleared afterwards, so the set keeps no link to a compartment that
// a loop-scoped PlanFixture destroys at the end of its iteration.
template <class M>
void Pripocti(M& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    m.inputOddeleni = nullptr;
}

// Writes the set into a new Paradox table at the given path and reads the file back in raw form.
// The dataset is destroyed before the read, so the reader sees the table as it stands once closed
// rather than while it is still open for writing.
lhp::test::ParadoxRaw Zapis(TSouhrnnaMnozina& m, const QString& soubor)
{
    std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(soubor);
    m.DoTabulky(*tb, nullptr);
    tb.reset();
    return lhp::test::ReadParadoxRaw(soubor);
}

// One stand group "1a" of the given area in compartment 1.
TPorostniSkupina* Skupina(PlanFixture& p, double plocha, const char* psk = "1a")
{
    // Adds the compartment, division, stand and group from one description line, then sets the
    // area directly on the group the fixture now holds as current.
    p.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK ") + QString::fromLatin1(psk));
    p.Skupina()->FPlocha = plocha;
    return p.Skupina();
}

// Adds a storey with the given mark to the current group and sets its age. The storey is returned
// so that callers can set further fields before the set is filled.
TEtaz* Etaz(PlanFixture& p, const char* etaz, int vek)
{
    p.Pridej(QStringLiteral("ETAZ ") + QString::fromLatin1(etaz));
    p.Etaz()->FVEK = vek;
    return p.Etaz();
}

// Collects the storey mark of each row, in set order, trimmed so that padding in the stored mark
// does not affect the comparison. Every element is cast to TSeznEtazi, so only storey lists may be
// passed.
QStringList Etaze(TLesniMnozina& m)
{
    QStringList s;
    for (int32_t i = 0; i < m.GetCount(); ++i)
        s << static_cast<TSeznEtazi*>(m.Get(i))->NEtaz.trimmed();
    return s;
}

}  // namespace

// ---- storey lists ----

TEST(SummaryLists, AgeDegreesAndMultiStoreyGroups)
{
    // Group 1a has a single storey, aged 5. Group 2a has four storeys, aged 0, 10, 11 and 40. The
    // expectations below show the split: the single-storey list takes ages 5 and 10, age 10 falls
    // in degree 1, 11 in degree 2 and 40 in degree 4, while the age-0 storey appears only in the
    // all-storeys list.
    PlanFixture p;
    Skupina(p, 2.0, "1a");
    Etaz(p, "1", 5);  // one storey: young list only
    p.Pridej(QStringLiteral("PSK 2a"));
    p.Skupina()->FPlocha = 3.0;
    p.Skupina()->FStareOzn = QStringLiteral("stare");
    Etaz(p, "1", 0);
    Etaz(p, "2", 10);
    Etaz(p, "3", 11);
    Etaz(p, "4", 40);
    auto st1 = Nova<TEtazStup1MN>();
    auto v1 = Nova<TViceEtazStup1aMN>();
    auto v2 = Nova<TViceEtazStup2aMN>();
    auto v4 = Nova<TViceEtazStup4aMN>();
    auto vse = Nova<TViceEtazStupVseMN>();
    // The five sets differ in type, so each is cast to the common base to loop over them. Every
    // set receives the same compartment once.
    for (TSouhrnnaMnozina* m : {(TSouhrnnaMnozina*)st1.get(), (TSouhrnnaMnozina*)v1.get(), (TSouhrnnaMnozina*)v2.get(),
                                (TSouhrnnaMnozina*)v4.get(), (TSouhrnnaMnozina*)vse.get()})
        Pripocti(*m, p.Oddeleni());
    EXPECT_EQ(Etaze(*st1), (QStringList{"1", "2"}));
    EXPECT_EQ(Etaze(*v1), (QStringList{"2"}));
    EXPECT_EQ(Etaze(*v2), (QStringList{"3"}));
    EXPECT_EQ(Etaze(*v4), (QStringList{"4"}));
    EXPECT_EQ(Etaze(*vse), (QStringList{"1", "2", "3", "4"}));
    // The only row of the degree-1 list is storey 2 of group 2a. It carries that group's old mark
    // and its area of 3.0. Spaces are removed from the name so that padding inside the key parts
    // does not matter.
    auto* r = static_cast<TSeznEtazi*>(v1->Get(0));
    EXPECT_EQ(r->NStareOzn, QStringLiteral("stare"));
    EXPECT_DOUBLE_EQ(r->NPSK_P, 3.0);
    EXPECT_EQ(r->GetName().remove(QLatin1Char(' ')), QStringLiteral("VicEtSt1--1a12a2"));

    lhp::test::TempDir dir;
    // The all-storeys list writes the key columns, then ID, the group area, the storey area and
    // the old mark. Its fourth row, storey 4, carries ID 3, and column 8 holds the old mark.
    const auto t = Zapis(*vse, dir.Path() + QStringLiteral("/VicEtStVse.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"ODD", "DIL", "POR", "PSK", "ETAZ", "ID", "PSK_P", "ETAZ_PS", "STARE_OZN"}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[3][5].toInt(), 3);
    EXPECT_EQ(t.rows[0][8].toString(), QStringLiteral("stare"));
}

TEST(SummaryLists, SpeciesOfYoungStoreyFirstPrintsAll)
{
    // One young storey with three species. Only the first species row has tisknoutVse set, so the
    // storey's own columns are marked for printing once per storey rather than once per species.
    PlanFixture p;
    Skupina(p, 1.0);
    Etaz(p, "1", 7);
    p.Pridej(QStringLiteral("DR SM; DR BK; DR JD"));
    auto m = Nova<TEtazStup1DrevMN>();
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TEtazStup1Drev*>(m->Get(i))->tisknoutVse, i == 0) << i;
    lhp::test::TempDir dir;
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/EtSt1Dr.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"ODD", "DIL", "POR", "PSK", "ETAZ", "ID", "VEK", "ZAKM", "PSK_P", "ETAZ_PS",
                                         "STARE_OZN", "DREV", "ZAST", "VYSKA"}));
    // The second row is the second species added, BK, in column 11 (DREV). The key spans the first
    // six columns, ODD through ID.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1][11].toString().trimmed(), QStringLiteral("BK"));
    EXPECT_EQ(t.keyFields, 6);
}

TEST(SummaryLists, SpeciesListedAboveTheStemVolumeLimit)
{
    // Stem volume tables of spruce and beech in which diameter 20 cm gives
    // 0.05 m3 at 10 m and 0.06 m3 at 12 m. The stem volume is rounded to
    // hundredths before the bark conversion, so the values just above the
    // limit come from the conversion (0.06 under bark: 0.0545 spruce,
    // 0.0522 beech).
    lhp::test::TempDir dir;
    // Each height table has heights 10 and 12 as columns and diameters 20 and 24 as rows. With
    // diameter 20 this gives the volumes named in the comment above.
    for (const char* dr : {"SM", "BK"})
        dir.Write(QStringLiteral("ObjULT/HT_%1.txt").arg(QLatin1String(dr)), "\t10\t12\r\n20\t5\t6\r\n24\t7\t8\r\n");
    dir.Write(QStringLiteral("ObjULT/ULT_Dreviny.txt"), "SM=SM\r\nBK=BK\r\n");
    dir.Write(QStringLiteral("ObjULT/HT_VV.txt"), "VV\t10\t12\r\nSM\t600\t700\r\nBK\t600\t700\r\n");
    // The program folder is pointed at the temporary directory so that NactiTabulkyULT reads the
    // tables written there. The old folder is kept for restoring at the end of the test, and the
    // recording UI captures any message raised while loading.
    const QString program = lhp::ProgramFolder();
    lhp::SetProgramFolder(dir.Path());
    {
        lhp::ScopedRecordingUI ui;
        NactiTabulkyULT();
    }
    struct Pripad {
        const char* dr;
        int vyska;
        bool bezKury;
        double hmot;
        bool bere;
    };
    // The cases bracket the volume limit. 0.05 (spruce at 10 m) and 0.0435 (beech at 10 m, under
    // bark) are left out. 0.0522 (beech at 12 m, under bark), 0.0545 and 0.06 are kept.
    const Pripad pripady[] = {
        {"SM", 10, false, 0.05, false},  {"SM", 12, false, 0.06, true},   {"SM", 12, true, 0.06 * 0.90909, true},
        {"BK", 12, true, 0.06 * 0.86956, true}, {"BK", 10, true, 0.05 * 0.86956, false},
    };
    for (const Pripad& c : pripady) {
        // The scoped guard sets, for this case only, whether volumes are converted to under bark.
        // GetHMOT is then checked against the expected volume before the list is built.
        TStrazOdkorneni kura(c.bezKury);
        PlanFixture p;
        Skupina(p, 1.0);
        Etaz(p, "1", 50);
        p.Pridej(QStringLiteral("DR ") + QLatin1String(c.dr));
        p.Drevina()->FDR_ZKR = QLatin1String(c.dr);
        p.Drevina()->FTLOUSTKA = 20;
        p.Drevina()->FVYSKA = c.vyska;
        EXPECT_NEAR(p.Drevina()->GetHMOT(), c.hmot, 1e-9) << c.dr << " " << c.vyska << " " << c.bezKury;
        auto m = Nova<TSeznDrevinHmotnMN>();
        Pripocti(*m, p.Oddeleni());
        ASSERT_EQ(m->GetCount(), c.bere ? 1 : 0) << c.dr << " " << c.vyska << " " << c.bezKury;
        if (c.bere) {
            EXPECT_NEAR(static_cast<TSeznDrevinHmotn*>(m->Get(0))->NHmotnatost, c.hmot, 1e-9);
        }
    }
    // Releases the loaded tables, empties the species map and restores the program folder, so that
    // later tests do not see this test's volume tables.
    UvolniTabulkyULT();
    DrevinyULT.clear();
    lhp::SetProgramFolder(program);
}

TEST(SummaryLists, StockMethodClearingsAndLowStocking)
{
    // M_Z_ZASOBY 0 to 5: 0 and 4 left out.
    {
        PlanFixture p;
        Skupina(p, 1.0);
        // The six storeys carry the stock method values 0 to 5 in mark order. The result, storeys
        // 2, 3, 4 and 6, therefore keeps the values 1, 2, 3 and 5.
        const char* etaze[] = {"1", "2", "3", "4", "5", "6"};
        for (int z = 0; z <= 5; ++z)
            Etaz(p, etaze[z], 50)->FM_Z_ZASOBY = z;
        auto m = Nova<TZpusobZjZasobMN>();
        Pripocti(*m, p.Oddeleni());
        EXPECT_EQ(Etaze(*m), (QStringList{"2", "3", "4", "6"}));
        // The first row is storey 2, whose value is 1. Its sort key, with spaces removed, puts the
        // method value ahead of the storey's keys.
        EXPECT_EQ(static_cast<TZpusobZjZasob*>(m->Get(0))->GetM_Z_ZASOBYOddDilPorPSK().remove(QLatin1Char(' ')),
                  QStringLiteral("010001a11a2"));
    }
    // Clearings: lower-case mark, no species, age 0.
    struct Holina {
        const char* etaz;
        int vek;
        bool drevina;
        bool bere;
    };
    // Only the first case is kept: a lower-case mark, no species and age 0. Adding a species, an
    // age of 5 or an upper-case mark each removes the row on its own.
    for (const Holina& c : {Holina{"1x", 0, false, true}, Holina{"1x", 0, true, false}, Holina{"1x", 5, false, false},
                            Holina{"1X", 0, false, false}}) {
        PlanFixture p;
        Skupina(p, 1.0);
        TEtaz* e = Etaz(p, "1x", c.vek);
        e->FETAZ = QString::fromLatin1(c.etaz);  // the capital as a damaged record holds it
        e->FETAZ_PP = 0.4;
        if (c.drevina)
            p.Pridej(QStringLiteral("DR SM"));
        auto m = Nova<THoliny_vxyzMN>();
        Pripocti(*m, p.Oddeleni());
        EXPECT_EQ(m->GetCount(), c.bere ? 1 : 0) << c.etaz << " " << c.vek << " " << c.drevina;
    }
    // Stocking at most 6 over 20 years (the share of soil-improving species
    // required by the felling area).
    struct Zakm {
        int zakm;
        int vek;
        bool bere;
    };
    // Stocking 6 at age 21 is kept. Stocking 7, or age 20 with stocking 6, is left out. The
    // planned felling area of 0.5 makes GetMusiBytMZD true, which is asserted as a precondition of
    // every case.
    for (const Zakm& c : {Zakm{6, 21, true}, Zakm{7, 21, false}, Zakm{6, 20, false}}) {
        PlanFixture p;
        Skupina(p, 1.0);
        TEtaz* e = Etaz(p, "1", c.vek);
        e->FZAKM = c.zakm;
        e->FTO_P = 0.5;
        ASSERT_TRUE(e->GetMusiBytMZD());
        auto m = Nova<TMytEtZakm6MN>();
        Pripocti(*m, p.Oddeleni());
        EXPECT_EQ(m->GetCount(), c.bere ? 1 : 0) << c.zakm << " " << c.vek;
    }
}

// Every set here is empty, yet writing it still creates the table with its full column list and a
// non-empty key. Column order is specific to each list: the stock method list leads with
// M_Z_ZASOBY, the clearings-by-stocking list with HS, and the per-species volume list with DREV.
TEST(SummaryLists, EmptySetsWriteColumnsAndIndex)
{
    lhp::test::TempDir dir;
    struct Pripad {
        TSouhrnnaMnozina* m;
        const char* soubor;
        QStringList pole;
    };
    auto a = Nova<TZpusobZjZasobMN>();
    auto b = Nova<THoliny_vxyzMN>();
    auto c = Nova<TMytEtZakm6MN>();
    auto d = Nova<TSeznDrevinHmotnMN>();
    auto e = Nova<TDuvodyTezbyPod80letMN>();
    auto f = Nova<TKubikyTezbyDleDrevinMN>();
    auto g = Nova<TVelkeTezbyMN>();
    const Pripad pripady[] = {
        {a.get(), "ZpZZasob.db", {"M_Z_ZASOBY", "ODD", "DIL", "POR", "PSK", "ETAZ", "PSK_P"}},
        {b.get(), "Hol_vxyz.db", {"ODD", "DIL", "POR", "PSK", "ETAZ", "ETAZ_PP"}},
        {c.get(), "MytZakm6.db", {"HS", "ODD", "DIL", "POR", "PSK", "ETAZ", "ZAKM", "PSK_P", "PL_TEZBY", "OBJ_TEZBY"}},
        {d.get(), "DrevHmot.db", {"ODD", "DIL", "POR", "PSK", "ETAZ", "ID", "DR_ZKR", "ZAST", "Hmotnat"}},
        {e.get(), "DUV_TEZBPod80.db",
         {"KRAJ", "ODD", "DIL", "POR", "PSK", "ETAZ", "VEK", "HS", "PL_TEZBY", "OBJ_TEZBY", "DUVOD", "DUVTXT"}},
        {f.get(), "KubTezDr.db", {"DREV", "VEK_ST", "TezSkut", "TezProc", "PrumTlou", "PrumTlVyp"}},
        {g.get(), "VEL_TEZB.db",
         {"ODD", "DIL", "POR", "PSK", "ETAZ", "ID", "VEK", "PROC_TEZ", "PL_PROC", "PL_TEZBY", "OBJ_TEZBY"}},
    };
    for (const Pripad& p : pripady) {
        const QString soubor = dir.Path() + QLatin1Char('/') + QString::fromLatin1(p.soubor);
        const auto t = Zapis(*p.m, soubor);
        EXPECT_EQ(t.fieldNames, p.pole) << p.soubor;
        EXPECT_TRUE(t.rows.empty()) << p.soubor;
        EXPECT_GT(t.keyFields, 0) << p.soubor;
    }
}

TEST(SummaryLists, CutDesignationsCollideAndTheSecondIsReported)
{
    lhp::ScopedRecordingUI ui;
    // The two storeys differ only in their division marks, ab and ac. Both rows enter the set, but
    // their keys collide when written to the table.
    PlanFixture p(QStringLiteral("ODD 1; DIL ab; POR 1; PSK 1a; ETAZ 1x; DIL ac; POR 1; PSK 1a; ETAZ 1x"));
    auto m = Nova<THoliny_vxyzMN>();
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 2);
    lhp::test::TempDir dir;
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/Hol_vxyz.db"));
    // Only one row reaches the table. The collision produces exactly one recorded message, and its
    // text starts with the table name and the record.
    EXPECT_EQ(t.rows.size(), 1u);
    ASSERT_EQ(ui->History().size(), 1u);
    EXPECT_TRUE(ui->History()[0].text.startsWith(QStringLiteral("Tabulka Hol_vxyz.db: záznam Hol_vxyz")))
        << ui->History()[0].text.toStdString();
}

// ---- fellings ----

TEST(SummaryLists, LargeFellings)
{
    struct Pripad {
        double plocha;
        int obnDoba;  // 30: felling percentage 50; 40: 40
        double toP;
        int radku;
        int zprav;
    };
    // At 4.0 ha, a felling percentage of 50 (renewal period 30) is enough even with 0.1 ha felled.
    // With percentage 40, the felled area must reach 2.0 ha, and 1.99 is not enough. A group of
    // 3.99 ha is left out even with 3.0 ha felled. A group area of 0.003 yields no row and two
    // zero-area warnings.
    const Pripad pripady[] = {
        {4.0, 30, 0.1, 1, 0}, {4.0, 40, 2.0, 1, 0}, {4.0, 40, 1.99, 0, 0},
        {3.99, 30, 3.0, 0, 0}, {0.003, 30, 0.0, 0, 2},
    };
    for (const Pripad& c : pripady) {
        // A new recording UI in every case, so that the message count belongs to this case alone.
        lhp::ScopedRecordingUI ui;
        PlanFixture p;
        Skupina(p, c.plocha);
        for (const char* e : {"1", "2"}) {
            TEtaz* et = Etaz(p, e, 100);
            // A rotation of 100 together with the renewal period gives the storey its felling
            // percentage.
            et->FOBMYTI = 100;
            // The second storey is not felled.
            const bool prvni = std::string(e) == "1";
            et->FOBN_DOBA = prvni ? c.obnDoba : 0;
            et->FTO_P = prvni ? c.toP : 0;
        }
        auto m = Nova<TVelkeTezbyMN>();
        Pripocti(*m, p.Oddeleni());
        EXPECT_EQ(m->GetCount(), c.radku) << c.plocha << " " << c.obnDoba << " " << c.toP;
        EXPECT_EQ(ui->History().size(), size_t(c.zprav)) << c.plocha;
        if (c.zprav) {
            EXPECT_TRUE(ui->History()[0].text.startsWith(QStringLiteral("Pozor plocha PSK rovna nule.   ")));
        }
    }
}

TEST(SummaryLists, ReasonSelections)
{
    struct Pripad {
        int vek;
        double toP;
        bool pod80;
        bool nad1ha;
    };
    // Age 79 is kept in the under-80 list and age 80 is not. For the over-1-ha list, 1.001 ha
    // felled is left out and 1.002 ha is kept. The all-reasons list takes the storey exactly when
    // GetMusiBytDTO is true.
    const Pripad pripady[] = {
        {79, 0.002, true, false}, {80, 0.002, false, false}, {50, 1.001, true, false}, {90, 1.002, false, true}};
    for (const Pripad& c : pripady) {
        PlanFixture p;
        Skupina(p, 5.0);
        p.Skupina()->FPSK_TEXT = QString();
        TEtaz* e = Etaz(p, "1", c.vek);
        e->FTO_P = c.toP;
        e->FHS = QStringLiteral("45");
        auto pod80 = Nova<TDuvodyTezbyPod80letMN>();
        auto nad1 = Nova<TDuvodyTezbyVetsi1HaMN>();
        auto vse = Nova<TDuvodyTezbyVsechnyMN>();
        Pripocti(*pod80, p.Oddeleni());
        Pripocti(*nad1, p.Oddeleni());
        Pripocti(*vse, p.Oddeleni());
        EXPECT_EQ(pod80->GetCount(), c.pod80 ? 1 : 0) << c.vek << " " << c.toP;
        EXPECT_EQ(nad1->GetCount(), c.nad1ha ? 1 : 0) << c.vek << " " << c.toP;
        EXPECT_EQ(vse->GetCount(), e->GetMusiBytDTO() ? 1 : 0);
    }
}

TEST(SummaryLists, FellingVolumePerSpeciesMergesCompartments)
{
    lhp::ScopedRecordingUI ui;
    // Volumes stay over bark, and the thinning-percentage calculation is installed for the length
    // of the test. It is uninstalled again once the set is filled.
    TStrazOdkorneni bezKury(false);
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    auto m = Nova<TKubikyTezbyDleDrevinMN>();
    {
        PlanFixture p;
        // Compartment 1 holds spruce aged 75 with 10 m3 of thinning and 30 m3 of final felling.
        Skupina(p, 2.0);
        Etaz(p, "1", 75);
        p.Pridej(QStringLiteral("DR SM"));
        TDrevina* d = p.Drevina();
        d->FDR_ZAS_CEL = 100;
        d->FDR_TV = 10;
        d->FDR_TO = 30;
        d->FTLOUSTKA = 30;
        ASSERT_EQ(d->GetPrumerTloustTV(), 22);  // thinning diameter from the stock share
        Pripocti(*m, p.Oddeleni());
        // A second compartment, 2, is added to the same fixture. p.Oddeleni() now returns
        // compartment 2, so the single set receives each compartment once, and its spruce aged 80
        // falls in the same age degree.
        p.Pridej(QStringLiteral("ODD 2; DIL a; POR 1; PSK 1a"));
        p.Skupina()->FPlocha = 1.0;
        Etaz(p, "1", 80);
        p.Pridej(QStringLiteral("DR SM"));
        p.Drevina()->FDR_ZAS_CEL = 200;
        p.Drevina()->FDR_TO = 40;
        p.Drevina()->FTLOUSTKA = 36;
        Pripocti(*m, p.Oddeleni());
    }
    SetSpoctiProcentoTV(nullptr);
    ASSERT_GE(m->GetCount(), 1);
    auto* r = static_cast<TKubikyTezbyDleDrevin*>(m->Get(0));
    // Both ages fall in degree 8, so the two compartments merge into one row. The felled volume is
    // 10 + 30 + 40 = 80.
    EXPECT_EQ(r->Vek_st, 8);
    EXPECT_EQ(r->Objem_TezSkut, 80);
    // (10 x 22 + 30 x 30) / 40 = 28, then (40 x 28 + 40 x 36) / 80 = 32.
    EXPECT_DOUBLE_EQ(r->PrumTloustka, 32.0);
    // The merged mean of 32 lies in range, so no message is recorded.
    EXPECT_TRUE(ui->History().empty());
}

TEST(SummaryLists, FellingVolumeOnlyComputedAndImplausibleMean)
{
    lhp::ScopedRecordingUI ui;
    TStrazOdkorneni bezKury(false);
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    auto m = Nova<TKubikyTezbyDleDrevinMN>();
    PlanFixture p;
    Skupina(p, 2.0);
    // Felling percentage 50 from the yield table, no planned felling: only
    // the computed volumes.
    TEtaz* e = Etaz(p, "1", 100);
    e->FOBMYTI = 100;
    e->FOBN_DOBA = 30;
    p.Pridej(QStringLiteral("DR BK"));
    p.Drevina()->FDR_ZAS_CEL = 100;
    p.Drevina()->FTLOUSTKA = 40;
    // Two rows of one species whose second diameter is out of range.
    Etaz(p, "2", 75);
    p.Pridej(QStringLiteral("DR SM"));
    p.Drevina()->FDR_TO = 10;
    p.Drevina()->FTLOUSTKA = 30;
    Etaz(p, "3", 72);
    p.Pridej(QStringLiteral("DR SM"));
    p.Drevina()->FDR_TO = 10;
    p.Drevina()->FTLOUSTKA = 300;
    Pripocti(*m, p.Oddeleni());
    SetSpoctiProcentoTV(nullptr);
    ASSERT_EQ(m->GetCount(), 2);
    auto* bk = static_cast<TKubikyTezbyDleDrevin*>(m->Get(0));
    EXPECT_EQ(bk->Objem_TezSkut, 0);
    EXPECT_EQ(bk->PrumTloustka, 0);
    EXPECT_GE(bk->ObjemTezDleProc, 50);
    auto* sm = static_cast<TKubikyTezbyDleDrevin*>(m->Get(1));
    EXPECT_DOUBLE_EQ(sm->PrumTloustka, 165.0);  // stored all the same
    ASSERT_EQ(ui->History().size(), 1u);
    // The warning ends with the age degree and the thinning, final-felling and diameter values of
    // the row that caused it.
    EXPECT_TRUE(ui->History()[0].text.endsWith(QStringLiteral("   8 DR_TV=0 DR_TO=10 TLOUSTKA=300")))
        << ui->History()[0].text.toStdString();

    lhp::test::TempDir dir;
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/KubTezDr.db"));
    // Column 2 is the planned volume and column 4 the mean diameter. The key is formed by the
    // species and the age degree.
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][2].toDouble(), 0.0);
    EXPECT_EQ(t.rows[0][4].toDouble(), 0.0);
    EXPECT_EQ(t.rows[1][4].toDouble(), 165.0);
    EXPECT_EQ(t.keyFields, 2);
}

TEST(SummaryLists, FellingMeanWrittenRoundedHalfToEven)
{
    auto m = Nova<TKubikyTezbyDleDrevinMN>();
    // Rows are added directly, without a plan. Each gets a distinct age degree, 31, 32 or 33 (the
    // integer part of its mean), so that the three rows do not collide on the key formed by
    // species and age degree.
    for (double prumer : {31.75, 32.5, 33.5}) {
        auto* r = new TKubikyTezbyDleDrevin;
        m->AddElement(r);
        r->Drev = QStringLiteral("SM");
        r->Vek_st = int32_t(prumer);
        r->PrumTloustka = prumer;
    }
    lhp::test::TempDir dir;
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/KubTezDr.db"));
    ASSERT_EQ(t.rows.size(), 3u);
    // The written means show rounding half to even: 31.75 becomes 32, 32.5 becomes 32, and 33.5
    // becomes 34.
    EXPECT_EQ(t.rows[0][4].toDouble(), 32.0);
    EXPECT_EQ(t.rows[1][4].toDouble(), 32.0);
    EXPECT_EQ(t.rows[2][4].toDouble(), 34.0);
}

// ---- recognised seed stands ----

TEST(SummaryLists, SeedStandsSelectionAndNumbers)
{
    // Class "C" comes from the age of the storey (spruce over 60 years), "A"
    // from the stored class.
    struct Pripad {
        bool tiskAB;
        const char* klas;
        int vek;
        const char* vyber;
        bool bere;
        const char* zacatek;
    };
    // With tiskAB set, a stored class A is kept, and a spruce aged 100 gets class C from its age.
    // A young tree with no class is kept only with selection value 1. With tiskAB cleared, class A
    // rows are left out, while the age-derived class C rows are still kept. The start of the
    // number follows the selection value, as the table of cases gives.
    const Pripad pripady[] = {
        {true, "", 100, "2", true, "CZ-2-1C-"}, {true, "A", 20, "0", true, "CZ-2-2A-"},
        {true, "", 20, "0", false, ""},         {true, "", 20, "1", true, "CZ-2-1-"},
        {false, "A", 20, "0", false, ""},       {false, "A", 20, "3", false, ""},
        {false, "", 100, "2", true, "CZ-2-1C-"}, {false, "", 100, "0", true, "CZ-2-2C-"},
    };
    for (const Pripad& c : pripady) {
        PlanFixture p;
        Skupina(p, 2.0);
        p.Skupina()->FLVS = 5;
        Etaz(p, "1", c.vek);
        p.Pridej(QStringLiteral("DR SM"));
        p.Drevina()->FDR_ZKR = QStringLiteral("SM");
        p.Drevina()->FGEN_KLAS = QString::fromLatin1(c.klas);
        p.Drevina()->FVYB_STR = QString::fromLatin1(c.vyber);
        auto m = Nova<TUznanePorostyMN>();
        m->SetTiskAB(c.tiskAB);
        Pripocti(*m, p.Oddeleni());
        ASSERT_EQ(m->GetCount(), c.bere ? 1 : 0) << c.tiskAB << c.klas << c.vyber;
        if (c.bere) {
            auto* r = static_cast<TUznanePorosty*>(m->Get(0));
            EXPECT_TRUE(r->EvidCisloUznaneJednotky.startsWith(QString::fromLatin1(c.zacatek)))
                << r->EvidCisloUznaneJednotky.toStdString();
            // FLVS 5 appears at the end of the number, after the species abbreviation.
            EXPECT_TRUE(r->EvidCisloUznaneJednotky.contains(QStringLiteral("- SM....-..-5")))
                << r->EvidCisloUznaneJednotky.toStdString();
            EXPECT_EQ(r->poradoveCisloPorostu, 1);
        }
    }
}

TEST(SeedStands, RegionFromTheOfficeList)
{
    // The list of offices with their regions, handed to the program's code
    // lists; an office code up to 199999 is a forest office without region.
    lhp::test::ProgramSCiselniky prostredi;
    // Writes an office table with two offices and their regions, and opens it. The table is then
    // handed to the global code list as the office list, which the seed-stand numbers read.
    auto orp = lhp::NewTable(lhp::test::WriteParadoxFixture(
        prostredi.Dir().File(QStringLiteral("ORP.DB")),
        lhp::test::ParadoxFixture{QStringLiteral("Kod:A10, POPIS:A40, KN:A6"), 0, 1250, QString(),
                                  {{"206101", "Praha", "CZ010"}, {"206102", "Kladno", "CZ011"}}}));
    orp->Open();
    GlobCiselnik->NastavSeznam(TSeznamFasady::TB_ORP, TMujTFDQueryTTable(orp.get()));
    struct Pripad {
        int32_t urad;
        const char* konec;
        int32_t kraj;
    };
    // Offices 206101 and 206102 both yield the ending -5CZ010 and region 10. Office 123 gets the
    // ending shown in the case and region 0.
    for (const Pripad& c : {Pripad{206101, "-5CZ010", 10}, Pripad{206102, "-5CZ010", 10}, Pripad{123, "-5*++", 0}}) {
        PlanFixture p;
        Skupina(p, 2.0);
        p.Skupina()->FLVS = 5;
        p.Skupina()->FLLES_URAD = c.urad;
        Etaz(p, "1", 20);
        p.Pridej(QStringLiteral("DR SM"));
        p.Drevina()->FDR_ZKR = QStringLiteral("SM");
        p.Drevina()->FGEN_KLAS = QStringLiteral("A");
        auto m = Nova<TUznanePorostyMN>();
        m->SetTiskAB(true);
        Pripocti(*m, p.Oddeleni());
        ASSERT_EQ(m->GetCount(), 1) << c.urad;
        auto* r = static_cast<TUznanePorosty*>(m->Get(0));
        EXPECT_EQ(r->EvidCisloUznaneJednotky, QStringLiteral("CZ-2-2A- SM....-..") + QLatin1String(c.konec)) << c.urad;
        EXPECT_EQ(r->Kraj, c.kraj) << c.urad;
    }
    // Hands an empty list back, so that later tests do not read this test's office table.
    GlobCiselnik->NastavSeznam(TSeznamFasady::TB_ORP, TMujTFDQueryTTable());
}

TEST(SeedStands, RecordViewListsTheSpeciesOfTheSetItHolds)
{
    PlanFixture p;
    Skupina(p, 2.0);
    // The record view is given the plan. ZkrUznDr reads nil while no seed-stand set is attached,
    // and an empty string once an empty set is attached.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    pohled->FLHCpc = p.Lhc();
    auto zkr = [&] { return PropertyStringOf(pohled.get(), QStringLiteral("ZkrUznDr")); };
    EXPECT_EQ(zkr(), QStringLiteral("nil"));
    auto m = Nova<TUznanePorostyMN>();
    pohled->FUznanePorostyMNPc = m.get();
    EXPECT_EQ(zkr(), QString());
    // Species SM, BK, SM, JD give SM,BK,JD: each abbreviation appears once, in the order of its
    // first row.
    for (const char* dr : {"SM", "BK", "SM", "JD"}) {
        auto* r = new TUznanePorosty;
        m->AddElement(r);
        r->Drevina = QLatin1String(dr);
    }
    EXPECT_EQ(zkr(), QStringLiteral("SM,BK,JD"));
}

TEST(SeedStands, AltitudeZoneLimitAndSpeciesList)
{
    TStrazOdkorneni bezKury(false);
    PlanFixture p;
    Skupina(p, 2.0);
    // The group's type code 3K gives altitude zone 3 on the seed-stand rows.
    p.Skupina()->FLT = QStringLiteral("3K");
    // A rotation of 100 with a renewal period of 30 gives a felling percentage of 30, which is
    // asserted before the species are added.
    TEtaz* e = Etaz(p, "1", 90);  // felling percentage 30
    e->FOBMYTI = 100;
    e->FOBN_DOBA = 30;
    ASSERT_EQ(e->GetPROC_HS(), 30);
    struct Dr {
        const char* zkr;
        int to;
    };
    for (const Dr& d : {Dr{"SM", 120}, Dr{"BK", 200}, Dr{"SM", 0}, Dr{"JD", 0}}) {
        // The species count is appended to each description (SM0, BK1, SM2, JD3) so that the
        // fixture's descriptions stay distinct. The real abbreviation is then set on the record,
        // which makes two of the four species spruce.
        p.Pridej(QStringLiteral("DR ") + QString::fromLatin1(d.zkr) +
                 QString::number(p.Etaz()->GetDrevinaMN()->GetCount()));
        p.Drevina()->FDR_ZKR = QString::fromLatin1(d.zkr);
        p.Drevina()->FGEN_KLAS = QStringLiteral("A");
        p.Drevina()->FDR_ZAS_CEL = 500;
        p.Drevina()->FDR_TO = d.to;
    }
    auto m = Nova<TUznanePorostyMN>();
    m->SetTiskAB(true);
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 4);
    auto* r0 = static_cast<TUznanePorosty*>(m->Get(0));
    EXPECT_EQ(r0->vyskovePasmo, QStringLiteral("3"));
    // The cases fit the larger of the planned final felling and the percentage share of the stock.
    // For SM, 120 against 30% of 500 = 150 gives 150. For BK, 200 gives 200.
    EXPECT_EQ(r0->NavrhOmezMytTez, 150);
    EXPECT_EQ(static_cast<TUznanePorosty*>(m->Get(1))->NavrhOmezMytTez, 200);
    // Rows are numbered from 1 in order, so the fourth species gets 4. The list of abbreviations
    // holds each species once, both through the getter and through the property by name.
    EXPECT_EQ(static_cast<TUznanePorosty*>(m->Get(3))->poradoveCisloPorostu, 4);
    EXPECT_EQ(m->GetZkrUznanychDrevin(), QStringLiteral("SM,BK,JD"));
    EXPECT_EQ(m->GetPropertyStringByName(QStringLiteral("ZkrUznanychDrevin")), QStringLiteral("SM,BK,JD"));
}

// ---- the unit's driver ----

namespace {

// The sixteen files of the storey, species and felling lists.
const QStringList kSouborySeznamu{"EtSt1.db",      "EtSt1Dr.db",    "VicEtSt1a.db",     "VicEtSt2a.db",
                                  "VicEtSt3a.db",  "VicEtSt4a.db",  "VicEtStVse.db",    "DrevHmot.db",
                                  "ZpZZasob.db",   "Hol_vxyz.db",   "MytZakm6.db",      "VEL_TEZB.db",
                                  "DUV_TEZBVse.db", "DUV_TEZBPod80.db", "DUV_TEZB1ha.db", "KubTezDr.db"};

// Switches on fifteen summaries at positions 22 to 36 and one at position 51. That makes sixteen,
// as many as the list of expected files.
void ZapniSeznamy(TLesniCelek& c)
{
    for (int i = 22; i < 37; ++i)
        c.SouhrnDlePoradi(i)->SetProvadetVypocet(true);
    c.SouhrnDlePoradi(51)->SetProvadetVypocet(true);
}

// Lists the .db files in the plan's vypocty folder, lower-cased and sorted, so that comparisons do
// not depend on the case of names on disk or on directory order.
QStringList Tabulky(const QString& data)
{
    QStringList s;
    for (const QString& f : QDir(data + QStringLiteral("/vypocty")).entryList(QDir::Files, QDir::Name))
        if (f.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
            s << f.toLower();
    s.sort();
    return s;
}

// Normalises the expected names in the same way as Tabulky, so that the two lists can be compared
// directly.
QStringList Ocekavane()
{
    QStringList s;
    for (const QString& f : kSouborySeznamu)
        s << f.toLower();
    s.sort();
    return s;
}

}  // namespace

TEST(SummaryListsDriver, Db98UnitWritesTheSixteenFiles)
{
    lhp::ScopedRecordingUI ui;
    TStrazOdkorneni bezKury(false);
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    // One group with a felled spruce storey aged 75 and a beech storey aged 5. Together they fill
    // the young-storey and two-storey lists.
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Bor"}};
    d.strom = {Oddeleni(
        1, {Dilec("a", {Porost("1", {lhp::fixtures::Skupina("1a",
                                             {
                                                 lhp::fixtures::Etaz("1", {Drevina("SM")},
                                                      {{"VEK", 75}, {"ETAZ_PP", 3.0}, {"OBMYTI", 100}, {"OBN_DOBA", 20}}),
                                                 lhp::fixtures::Etaz("2", {Drevina("BK")}, {{"VEK", 5}, {"ETAZ_PP", 1.0}}),
                                             })})})})};
    lhp::test::ProstrediUloziste p(d, &WriteStore);
    {
        // The order matters: the data type is found and the unit loaded, then the lists are
        // switched on, computed and saved. The tables appear in the vypocty folder only after
        // UlozVypocty.
        Owned<TLesniCelek> c(new TLesniCelek);
        c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
        ZapniSeznamy(*c);
        c->ProvedVypocty();
        c->UlozVypocty();
        EXPECT_EQ(Tabulky(p.Env().data), Ocekavane());
        const QString vypocty = p.Env().data + QStringLiteral("/vypocty/");
        // The young storey of the two-storey group, in both of its lists.
        EXPECT_EQ(lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("EtSt1.db")).rows.size(), 1u);
        EXPECT_EQ(lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("VicEtSt1a.db")).rows.size(), 1u);
        EXPECT_EQ(lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("VicEtStVse.db")).rows.size(), 2u);
        const auto kub = lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("KubTezDr.db"));
        EXPECT_GT(kub.keyFields, 0);
    }
    SetSpoctiProcentoTV(nullptr);
}

TEST(SummaryListsDriver, Rid97UnitWritesTheSixteenFilesAndNoSeedStands)
{
    lhp::test::TempDir dir;
    lhp::ScopedRecordingUI ui;
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    const QString program = lhp::ProgramFolder();
    // A single-storey group of spruce aged 5, with no genetic class set on the species.
    Rid97Description d;
    d.lhc = {{"LHC_KOD", 305}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {lhp::fixtures::Skupina(
                                                    "1a", {lhp::fixtures::Etaz("1", {Drevina("SM")}, {{"VEK", 5}})})})})})};
    const StoreEnvironment env = WriteRid97Store(dir.Path(), d);
    // The program folder comes from the written store and is restored after the unit is destroyed.
    lhp::SetProgramFolder(env.program);
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        c->NajdiTypDatLHP(false, env.data, false, false, true);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
        ZapniSeznamy(*c);
        c->ProvedVypocty();
        c->UlozVypocty();
        EXPECT_EQ(Tabulky(env.data), Ocekavane());
        // The seed-stand calculation finds no row, because the only species carries no class and
        // is only 5 years old.
        c->provedVypoctyProUznanePorosty(true);
        EXPECT_EQ(c->GetUznanePorostyMN()->GetCount(), 0);
    }
    lhp::SetProgramFolder(program);
    SetSpoctiProcentoTV(nullptr);
}

TEST(SummaryListsDriver, SeedStandFiltersByRegionAndSpecies)
{
    // The unit's seed-stand set must be of the concrete type, because the region and species
    // filters below are checked through it.
    Owned<TLesniCelek> c(new TLesniCelek);
    auto* mn = dynamic_cast<TUznanePorostyMN*>(c->GetUznanePorostyMN());
    ASSERT_NE(mn, nullptr);
    // Refills the set with four rows: two spelling variants of spruce in region 10, and beech plus
    // lower-case spruce in region 20. Filtering removes rows from the set, so every case starts
    // from a fresh fill.
    auto naplnit = [&] {
        mn->SmazVsechnyPrvkyVMnozine();
        struct R {
            const char* dr;
            int kraj;
        };
        for (const R& x : {R{"SM", 10}, R{"S M", 10}, R{"BK", 20}, R{"sm", 20}}) {
            auto* r = new TUznanePorosty;
            mn->AddElement(r);
            r->Drevina = QString::fromLatin1(x.dr);
            r->Kraj = x.kraj;
        }
    };
    auto drevinyRadku = [&] {
        QStringList s;
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            s << static_cast<TUznanePorosty*>(mn->Get(i))->Drevina;
        return s;
    };
    naplnit();
    // Region 0 keeps all four rows. Region 20 keeps only the two rows of that region, in their
    // original order.
    c->VyberKrajZUznPor(0);
    EXPECT_EQ(mn->GetCount(), 4);
    EXPECT_EQ(mn->GetKraj(), 0);
    c->VyberKrajZUznPor(20);
    EXPECT_EQ(mn->GetKraj(), 20);
    EXPECT_EQ(drevinyRadku(), (QStringList{"BK", "sm"}));

    struct Pripad {
        const char* drevina;
        QStringList zustane;
    };
    // An asterisk or blanks keep every row. Spruce matches regardless of case and inner spaces, so
    // sm keeps SM, S M and sm, while BK keeps only beech.
    const Pripad pripady[] = {{"*", {"SM", "S M", "BK", "sm"}},
                              {"  ", {"SM", "S M", "BK", "sm"}},
                              {"sm", {"SM", "S M", "sm"}},
                              {"BK", {"BK"}}};
    for (const Pripad& p : pripady) {
        naplnit();
        c->VyberDrevinuZUznPor(QString::fromLatin1(p.drevina));
        EXPECT_EQ(drevinyRadku(), p.zustane) << p.drevina;
    }
}

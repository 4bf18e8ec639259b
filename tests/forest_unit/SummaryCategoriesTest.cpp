// The storey, category, organisation-level and increment summaries on small
// plans built from descriptions, written into real Paradox tables and read
// back with the table dump.
#include "forest_unit/LesVypocKategorie.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

using lhp::fixtures::PlanFixture;

namespace {

// Keeps every reported line, in order.
class Radky : public TPrijemceRadku {
public:
    void ZobrazRadek(const QString& radek) override { radky << radek; }
    QStringList radky;
};

// Every set under test is created with its calculation switched on.
template <class M>
Owned<M> Nova()
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(true);
    return m;
}

// The compartment is set only for the duration of the sum and then cleared, so the set keeps no
// pointer to a plan that goes out of scope, as each PlanFixture does in the organisation-level
// loop.
void Pripocti(TSouhrnnaMnozina& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    m.inputOddeleni = nullptr;
}

// Writes the set and gives the table's text form.
QString Zapis(TSouhrnnaMnozina& m, const lhp::test::TempDir& dir, const QString& soubor, Radky* radky = nullptr)
{
    const QString cesta = dir.Path() + QLatin1Char('/') + soubor;
    {
        // The inner scope destroys the dataset before the dump reads the file.
        std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(cesta);
        m.DoTabulky(*tb, radky);
    }
    // The dump gives the column line first and then one line per row, fields separated by tabs and
    // each line ended by a newline.
    return lhp::VypisTabulky(cesta);
}

// The data lines of a table's text form (the column line left out).
QStringList Data(const QString& vypis)
{
    // Skipping empty parts drops the piece after the final newline; removeFirst drops the column
    // line and needs at least that line to be present.
    QStringList r = vypis.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.removeFirst();
    return r;
}

}  // namespace

// ---- stands by category ----

TEST(CategorySummaries, OverlappingCategoriesLeaveTheAreaEmpty)
{
    // Stand 1 has a group and a bare-land area, stand 2 only a group; Porost() and Skupina() give
    // the last ones added, so those of stand 2.
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 4; POR 2; PSK 1"));
    TPorost* bezKategorii = p.Porost();
    p.Skupina()->FPlocha = 1.0;
    // Stand 1 is taken by position, because the fixture points at stand 2.
    TPorost* por1 = static_cast<TPorost*>(p.Dilec()->GetPorostMN()->Get(0));
    static_cast<TPorostniSkupina*>(por1->GetPorostniSkupinaMN()->Get(0))->FPlocha = 2.5;
    static_cast<TBezlesi*>(por1->GetBezlesiMN()->Get(0))->FPlocha = 0.5;
    por1->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("10a/32a"));
    ASSERT_EQ(bezKategorii->GetKategorie1Mn()->GetCount(), 0);

    auto plain = Nova<TPorostyPoKategoriichMN>();
    auto druhy = Nova<TPorostyPoKategoriichBzlJpMN>();
    Pripocti(*plain, p.Oddeleni());
    Pripocti(*druhy, p.Oddeleni());
    // Three entries: categories 10a and 32a of stand 1, and the stand without a category last.
    ASSERT_EQ(plain->GetCount(), 3);
    EXPECT_EQ(plain->Get(0)->GetName(), QStringLiteral("PorPoKtg 10a---1a-1-"));
    EXPECT_EQ(plain->Get(2)->GetName(), QStringLiteral("PorPoKtg BezKateg"));

    lhp::test::TempDir dir;
    Radky radky;
    // Stand 1's area 3 is its 2.5 group plus its 0.5 bare land; 10a takes it as PLOCHA, and the
    // overlapping 32a leaves PLOCHA NULL with 3 in PREKRYV; the stand without a category sorts
    // first under "0".
    EXPECT_EQ(Zapis(*plain, dir, QStringLiteral("PorPoKtg.db"), &radky),
              QStringLiteral("KATEG:A4\tODD:I\tDIL:A1\tPOR:A1\tPLOCHA:N\tPREKRYV:N\n"
                             "0\t1\ta\t2\t0\t0\n"
                             "10a\t1\ta\t1\t3\t0\n"
                             "32a\t1\ta\t1\tNULL\t3\n"));
    EXPECT_TRUE(radky.radky.contains(QStringLiteral("Vkládám 32a 1 a 1")));
    // Here the 3 is also split by kind: 2.5 stand, 0.5 bare land and 0 in the last column.
    EXPECT_EQ(Zapis(*druhy, dir, QStringLiteral("PorKtgBzJ.db")),
              QStringLiteral("KATEG:A4\tODD:I\tDIL:A1\tPOR:A1\tPLOCHPUPFL:N\tPLOCHPor:N\tPLOCHBzl:N\tPLOCHJp:N\t"
                             "PREKRPUPFL:N\tPREKRPor:N\tPREKRBzl:N\tPREKRJp:N\n"
                             "0\t1\ta\t2\t0\t0\t0\t0\t0\t0\t0\t0\n"
                             "10a\t1\ta\t1\t3\t2.5\t0.5\t0\t0\t0\t0\t0\n"
                             "32a\t1\ta\t1\tNULL\tNULL\tNULL\tNULL\t3\t2.5\t0.5\t0\n"));
}

// ---- compartments by organisation level ----

TEST(CategorySummaries, OrganisationLevelsMergeTheStandsOfOneCompartment)
{
    auto m = Nova<TOddeleniPoOrgUrovnichMN>();
    struct Porost {
        const char* por;
        const char* sprava;
        const char* revir;
        double plocha;
    };
    // Each compartment gets its own plan and is added to the same set, so equal levels merge only
    // within one compartment.
    for (int odd : {1, 2}) {
        PlanFixture p(QStringLiteral("ODD %1; DIL a").arg(odd));
        // Compartment 1: 2.0 and 1.0 under 12/3 and 0.5 without levels; compartment 2: 4.0 under
        // 12/3.
        const std::vector<Porost> porosty =
            odd == 1 ? std::vector<Porost>{{"1", "12", "3", 2.0}, {"2", "12", "3", 1.0}, {"3", "", "", 0.5}}
                     : std::vector<Porost>{{"1", "12", "3", 4.0}};
        for (const Porost& x : porosty) {
            p.Pridej(QStringLiteral("POR %1; PSK 1").arg(QLatin1String(x.por)));
            p.Skupina()->FPlocha = x.plocha;
            p.Porost()->SetORG_UROVEN1(QLatin1String(x.sprava));
            p.Porost()->SetORG_UROVEN2(QLatin1String(x.revir));
        }
        Pripocti(*m, p.Oddeleni());
    }
    // Three entries: 12/3 of compartment 1 (2.0 + 1.0 = 3), no levels in compartment 1, and 12/3
    // of compartment 2.
    ASSERT_EQ(m->GetCount(), 3);
    EXPECT_EQ(m->Get(0)->GetName(), QStringLiteral("OddOrgUr -12-3---1"));
    EXPECT_EQ(m->Get(1)->GetName(), QStringLiteral("OddOrgUr --------1"));
    // 12, 3 and compartment 1 are each written as four digits: 0012, 0003, 0001.
    EXPECT_EQ(static_cast<TOddeleniPoOrgUrovnich*>(m->Get(0))->GetORG1ORG2ODD(), QStringLiteral("001200030001"));

    lhp::test::TempDir dir;
    Radky radky;
    // Rows sort with empty levels as 0 first; the row with 3 is the two merged stands of
    // compartment 1.
    EXPECT_EQ(Zapis(*m, dir, QStringLiteral("OddOrgUr.db"), &radky),
              QStringLiteral("ORG_UR1:I\tORG_UR2:I\tODD:I\tPORPUDA:N\tPLBZL:N\tLESPUDA:N\tPLJINE:N\tPLPUPFL:N\t"
                             "PLOST:N\tPLCElK:N\n"
                             "0\t0\t1\t0.5\t0\t0.5\t0\t0.5\t0\t0.5\n"
                             "12\t3\t1\t3\t0\t3\t0\t3\t0\t3\n"
                             "12\t3\t2\t4\t0\t4\t0\t4\t0\t4\n"));
    EXPECT_TRUE(radky.radky.contains(QStringLiteral("Vkládám 12 3 2")));
}

// ---- storeys with their category, district and planned tending ----

TEST(StoreySummaries, CategoryAndDistrictOfEveryStorey)
{
    // Etaz() is storey 2, the last one added; storey 1 keeps its defaults and forms its own entry.
    PlanFixture p(QStringLiteral("ODD 3; DIL b; POR 2; PSK 1; ETAZ 1; ETAZ 2"));
    p.Skupina()->FPlocha = 1.5;
    p.Porost()->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("10a/32a"));
    p.Porost()->SetORG_UROVEN1(QStringLiteral("12"));
    p.Porost()->SetORG_UROVEN2(QStringLiteral("3"));
    p.Etaz()->FHS = QStringLiteral("45");
    p.Etaz()->FETAZ_PP = 0.7;
    auto ktg = Nova<TEtazeDleKtgHSMN>();
    auto revir = Nova<TEtazeDleReviruHSMN>();
    Pripocti(*ktg, p.Oddeleni());
    Pripocti(*revir, p.Oddeleni());
    ASSERT_EQ(ktg->GetCount(), 2);
    ASSERT_EQ(revir->GetCount(), 2);
    auto* k = static_cast<TEtazeDleKtgHS*>(ktg->Get(1));
    EXPECT_EQ(k->NKtg, QStringLiteral("10a/32a"));
    EXPECT_DOUBLE_EQ(k->NPSK_P, 1.5);
    // With the spaces removed the key reads category 10a/32a, set 45, compartment 0003, b, stand
    // 2, group 1, storey 2.
    EXPECT_EQ(k->GetNhsNktg().remove(QLatin1Char(' ')), QStringLiteral("10a/32a450003b212"));
    // The district key starts with levels 12 and 3 and then set 45, padded with spaces.
    EXPECT_EQ(static_cast<TEtazeDleReviruHS*>(revir->Get(1))->GetNhsNRevir().left(14),
              QStringLiteral(" 12  3      45"));

    lhp::test::TempDir dir;
    EXPECT_EQ(Data(Zapis(*ktg, dir, QStringLiteral("EtKtgHS.db"))).last().remove(QLatin1Char(' ')),
              QStringLiteral("10a/32a\t45\t3\tb\t2\t1\t2\t0.7"));
    EXPECT_EQ(Data(Zapis(*revir, dir, QStringLiteral("EtRevirHS.db"))).last(),
              QStringLiteral("12 3\t45\t3\tb\t2\t 1 \t 2 \t0.7"));
    // EtRevirHS.db has seven key fields.
    EXPECT_EQ(lhp::test::ReadParadoxRaw(dir.Path() + QStringLiteral("/EtRevirHS.db")).keyFields, 7);
}

TEST(StoreySummaries, CleaningAndThinningByTypeAndUrgency)
{
    // Types 0 and 1 read the PRO fields, types 2 to 5 the TV fields; the TV storeys go to 2/3 at
    // age 40 and to 4/5 at age 41.
    struct Pripad {
        int vek;
        double tvP;
        int tvPoc;
        const char* tvNal;
        double proP;
        int proPoc;
        const char* proNal;
        std::vector<int> typy;  // the types that take the storey
    };
    // By the cases: a TV area of 0.004 needs a count to be taken, while 0.006 or 0.5 is taken on
    // its own; urgency " 1" or "1" adds the odd type, "2" does not; a PRO area of 0.005 alone is
    // not taken, 0.006 is, and a count of 1 with area 0 is.
    const Pripad pripady[] = {
        {40, 0.004, 1, "", 0, 0, "", {2}},     {40, 0.004, 0, "", 0, 0, "", {}}, {40, 0.5, 0, " 1", 0, 0, "", {2, 3}},
        {41, 0.006, 0, "1", 0, 0, "", {4, 5}}, {41, 0.5, 1, "2", 0, 0, "", {4}}, {10, 0, 0, "", 0.006, 0, "1 ", {0, 1}},
        {10, 0, 0, "", 0.005, 0, "1", {}},     {10, 0, 0, "", 0, 1, "2", {0}},
    };
    for (const Pripad& c : pripady) {
        // A fresh plan per case, so no storey values carry over.
        PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
        p.Skupina()->FPlocha = 2.0;
        TEtaz* e = p.Etaz();
        e->FVEK = c.vek;
        e->FTV_P = c.tvP;
        e->FTV_POC = c.tvPoc;
        e->FTV_NAL = QLatin1String(c.tvNal);
        e->FPRO_P = c.proP;
        e->FPRO_POC = c.proPoc;
        e->FPRO_NAL = QLatin1String(c.proNal);
        std::vector<int> typy;
        for (int t = 0; t < 6; ++t) {
            auto m = Nova<TProbirkyVEtazichMN>();
            m->SetTypProbirkyVEtazich(TTypProbirkyVEtazich(t));
            Pripocti(*m, p.Oddeleni());
            // Types with no entry are skipped; the list of types that did take the storey is
            // compared whole afterwards.
            if (m->GetCount() == 0)
                continue;
            typy.push_back(t);
            auto* r = static_cast<TProbirkyVEtazich*>(m->Get(0));
            // The area reported is the PRO area for types 0 and 1 and the TV area for the others.
            EXPECT_DOUBLE_EQ(r->NPlochaProb, t <= 1 ? c.proP : c.tvP) << t;
            EXPECT_DOUBLE_EQ(r->NPSK_P, 2.0);
        }
        EXPECT_EQ(typy, c.typy) << c.vek << " " << c.tvP << " " << c.tvPoc << " '" << c.tvNal << "' " << c.proP;
    }

    // Each type writes its own table, keyed by the designation.
    lhp::test::TempDir dir;
    // Index t names the table of type t: 0 Pror, 1 ProrNal, 2 Do40, 3 Do40Nal, 4 Nad40, 5
    // Nad40Nal.
    const char* const soubory[] = {"Pror.db", "ProrNal.db", "Do40.db", "Do40Nal.db", "Nad40.db", "Nad40Nal.db"};
    for (int t = 0; t < 6; ++t) {
        auto m = Nova<TProbirkyVEtazichMN>();
        m->SetTypProbirkyVEtazich(TTypProbirkyVEtazich(t));
        Radky radky;
        // An empty set writes only the column line.
        EXPECT_EQ(Zapis(*m, dir, QLatin1String(soubory[t]), &radky),
                  QStringLiteral("ODD:I\tDIL:A1\tPOR:A1\tPSK:A15\tETAZ:A4\tPLOPROB:N\tPLOPSK:N\n"));
        // The first reported line names the table being made.
        EXPECT_EQ(radky.radky.first(), QStringLiteral("Tvořím ") + QLatin1String(soubory[t]) + QLatin1Char(' '));
    }
}

// ---- increments ----

TEST(IncrementSummaries, SpeciesRowsGatherByMainCategoryAndManagementSet)
{
    auto m = Nova<TPrirustyPoHS_ZvlSt_KtgMN>();
    struct Etaz {
        const char* hs;
        int vek;
        int zakm;
        double pp;
        int zast;
    };
    // Reduced areas: 0.5 at 40 years and 0.5 at 60 under set 45, 0.0005
    // twice under set 43.
    const Etaz etaze[] = {
        {"45", 40, 10, 1.0, 50}, {"45", 60, 5, 2.0, 50}, {"43", 30, 1, 0.05, 10}, {"43", 50, 1, 0.05, 10}};
    // Its main category is 32a, the first of 32a/10a, which is why both entries below carry 32a.
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    p.Porost()->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("32a/10a"));
    int n = 0;
    for (const Etaz& e : etaze) {
        p.Pridej(QStringLiteral("ETAZ %1; DR SM").arg(++n));
        p.Etaz()->FHS = QLatin1String(e.hs);
        p.Etaz()->FVEK = e.vek;
        p.Etaz()->FZAKM = e.zakm;
        p.Etaz()->FETAZ_PP = e.pp;
        p.Drevina()->FZAST = e.zast;
    }
    Pripocti(*m, p.Oddeleni());
    // Two entries, one per management set, 45 and 43.
    ASSERT_EQ(m->GetCount(), 2);
    auto* hs45 = static_cast<TPrirustyPoHS_ZvlSt_Ktg*>(m->Get(0));
    EXPECT_EQ(hs45->GetName(), QStringLiteral("Prirusty 32a------45"));
    EXPECT_EQ(hs45->NKtg, QStringLiteral("32a"));
    // 0.5 + 0.5 = 1.0; the age sum 0.5 × 40 + 0.5 × 60 = 50, and the mean is 50 / 1.0 = 50.
    EXPECT_DOUBLE_EQ(hs45->NPrPlo, 1.0);
    EXPECT_DOUBLE_EQ(hs45->NSumVek, 50.0);
    EXPECT_DOUBLE_EQ(hs45->GetNPrumVek(), 50.0);
    // Category 32a and set 45 are padded with zeros to a fixed width.
    EXPECT_EQ(hs45->GetKtgZvlStHs(), QStringLiteral("00000000000032a00000000000000000000045"));
    auto* hs43 = static_cast<TPrirustyPoHS_ZvlSt_Ktg*>(m->Get(1));
    // 0.0005 twice gives 0.001; for this set the expected mean age is 0.
    EXPECT_NEAR(hs43->NPrPlo, 0.001, 1e-12);
    EXPECT_EQ(hs43->GetNPrumVek(), 0.0);

    lhp::test::TempDir dir;
    // Both passes rewrite the same file; the guard's value lands in Bez_Kury as "ANO" or "NE".
    for (bool bezKury : {false, true}) {
        TStrazOdkorneni kura(bezKury);
        Radky radky;
        const QString vypis = Zapis(*m, dir, QStringLiteral("Prirusty.db"), &radky);
        EXPECT_TRUE(
            vypis.startsWith(QStringLiteral("KATEGORIE:A4\tZVL_STAT:A3\tHS:A6\tCPP:N\tPMP:N\tCBP:N\tPrPlo:N\t"
                                            "SumVek:N\tPrumVek:N\tBez_Kury:A3\n")))
            << vypis.toStdString();
        const QStringList r = Data(vypis);
        ASSERT_EQ(r.size(), 2);
        // Rows sort with set 43 first, so the set-45 row is the second.
        EXPECT_TRUE(r[1].startsWith(QStringLiteral("32a\tNULL\t45\t")));
        EXPECT_TRUE(
            r[1].endsWith(QStringLiteral("\t1\t50\t50\t") + (bezKury ? QStringLiteral("ANO") : QStringLiteral("NE"))))
            << r[1].toStdString();
        EXPECT_TRUE(r[0].endsWith(QStringLiteral("\t0\t") + (bezKury ? QStringLiteral("ANO") : QStringLiteral("NE"))));
        EXPECT_TRUE(radky.radky.contains(QStringLiteral("Indexuju Prirust.db ")));
        EXPECT_TRUE(radky.radky.contains(QStringLiteral("Vkládám 45  32a")));
        // Prirusty.db has three key fields.
        EXPECT_EQ(lhp::test::ReadParadoxRaw(dir.Path() + QStringLiteral("/Prirusty.db")).keyFields, 3);
    }
}

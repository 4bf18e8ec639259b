// The classification of stands, stand groups and storeys and the sums of
// the computation run, seen in table 1, the harvest-indicator table, the
// diagnostic per-species table and the figures saved with the unit: whole
// runs over small units of the in-memory store.
#include "tests/app/RunEnvironment.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"

#include <gtest/gtest.h>

#include <array>

using namespace lhp::fixtures;

namespace {

using lhp::test::vypocet::Cislo;
using lhp::test::vypocet::HodnotyPlanuA;
using lhp::test::vypocet::kPlanA;
using lhp::test::vypocet::NastavKategorie;
using lhp::test::vypocet::Prvky;
using lhp::test::vypocet::Prvni;
using lhp::test::vypocet::Tabulka;

// The table-3 accumulators as the run leaves them for the table-3 writer:
// "S<row> <name>" and "D<code> <name>" for every group and species made.
class SledovanyVypocet : public TFVypoc {
public:
    explicit SledovanyVypocet(QStringList& udaje) : udaje_(udaje) {}
    void UlozTabulku3() override
    {
        for (size_t i = 0; i < Udaje->DrevinaSLHP.size(); ++i)
            if (Udaje->DrevinaSLHP[i])
                udaje_ << QStringLiteral("S%1 %2").arg(i).arg(Udaje->DrevinaSLHP[i]->Nazev);
        for (size_t i = 0; i < Udaje->DrevDet.size(); ++i)
            if (Udaje->DrevDet[i])
                udaje_ << QStringLiteral("D%1 %2").arg(i).arg(Udaje->DrevDet[i]->Nazev);
        TFVypoc::UlozTabulku3();
    }

private:
    QStringList& udaje_;
};

// The run's surroundings with the run that records the table-3
// accumulators.
class Prostredi : public lhp::test::vypocet::Prostredi {
public:
    explicit Prostredi(std::function<void(TOddeleni*)> hodnoty, const QStringList& oddeleni = {kPlanA})
        : lhp::test::vypocet::Prostredi(std::move(hodnoty), oddeleni)
    {
    }
    void Spust() { lhp::test::vypocet::Prostredi::Spust(std::make_unique<SledovanyVypocet>(udaje)); }
    Tabulka Tab1() const { return Prac(QStringLiteral("TABULKA1.DB")); }
    Tabulka TabE() const { return Prac(QStringLiteral("TABULKAE.DB")); }

    QStringList udaje;  // the table-3 accumulators at the table-3 writer
};

void OcekavejRadek(const Tabulka& t, int radek, const std::map<QString, double>& hodnoty, const char* popis)
{
    ASSERT_GE(radek, 0) << popis;
    for (int s = 0; s < t.sloupce.size(); ++s) {
        if (t.textove[s])
            continue;
        const QString& jmeno = t.sloupce[s];
        const QString bunka = t.Bunka(radek, jmeno);
        // Only the column the run never fills stays empty.
        if (jmeno == QLatin1String("TVzProcVEtVysl")) {
            EXPECT_EQ(bunka, "NULL") << popis;
            continue;
        }
        const auto it = hodnoty.find(jmeno);
        const double ocekavano = it == hodnoty.end() ? 0 : it->second;
        EXPECT_NEAR(Cislo(bunka), ocekavano, 1e-9) << popis << " " << jmeno.toStdString();
    }
}

}  // namespace

// Plan A: one commercial storey of spruce with an urgent thinning, its
// stock under bark, no regeneration share: tending by percentage at the
// unit's average stocking 9.
TEST(Table1, PlanAGivesTheWorkedValuesInBothTablesAndTheHeader)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();

    const Tabulka t1 = p.Tab1();
    EXPECT_EQ(t1.sloupce.mid(0, 3), (QStringList{"Ktg", "Kateg", "LesniP"}));
    ASSERT_EQ(t1.Pocet(), 17);
    for (int i = 1; i < 17; ++i)
        EXPECT_EQ(t1.Bunka(i, "Kateg"), QLatin1String(kKodyKategorii[i]));
    EXPECT_EQ(t1.Bunka(0, "Kateg").trimmed(), QString());
    const std::map<QString, double> radek10 = {
        {"Plocha", 2.0},   {"Stat", 2.0},       {"Zasoba", 500},     {"Tez_Celk", 30},
        {"Tez_Predmyt", 30}, {"Plo_Prob", 2.0}, {"Plo_Prob_Ma", 2.0}, {"Plo_Prob_N", 2.0},
        {"Plo_Prob_NMa", 2.0},
    };
    std::map<QString, double> radekCel = radek10;
    radekCel["LesniP"] = 2.0;
    OcekavejRadek(t1, 1, radek10, "10");
    OcekavejRadek(t1, 16, radekCel, "Cel");
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        OcekavejRadek(t1, i, {}, "other");
    EXPECT_EQ(t1.Bunka(0, "Ktg").trimmed(), QString());
    EXPECT_EQ(t1.Bunka(16, "Ktg"), "C");
    EXPECT_EQ(t1.Bunka(16, "Kateg"), "Cel");

    const Tabulka te = p.TabE();
    ASSERT_EQ(te.Pocet(), 11);
    const QStringList nazvy = {"Hospodarsky", "Zvl_urc.",   "Hosp+ZU",    "Ochranny", "Zony",    "Ochr+zony",
                               "Celkem",      "OchrBezZon", "ZonyVOchr", "OchrBezNpr", "NprVOchr"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(te.Bunka(i, "Kateg"), nazvy[i]);
    const std::map<QString, double> hosp = {
        {"PLocha", 2.0},     {"PrumObm", 100},      {"PrumObnD", 20},     {"TVzProc", 17.5},
        {"TVzProcEt", 17.5}, {"TVzProcV", 17.5},    {"TVzProcVEt", 17.5}, {"PLochaSkut", 1.8},
        {"PrumObmSkut", 100}, {"PrumObnDSkut", 20}, {"TVzProcVEtSkut", 17.5}, {"TVUmis", 30},
        {"NPasHa", 0.2},     {"NPasHaV", 0.2},      {"NPasHaVSkut", 0.18},
    };
    for (const char* r : {"Hospodarsky", "Hosp+ZU", "Celkem"})
        OcekavejRadek(te, te.Radek(QLatin1String(r), "Kateg"), hosp, r);
    for (const char* r : {"Zvl_urc.", "Ochranny", "Zony", "Ochr+zony", "OchrBezZon", "ZonyVOchr", "OchrBezNpr",
                          "NprVOchr"})
        OcekavejRadek(te, te.Radek(QLatin1String(r), "Kateg"), {}, r);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(te.Bunka(i, "TVzProcVEtVysl"), "NULL") << i;

    ASSERT_EQ(p.PocetUlozeni(), 1);
    for (const char* pole : {"TEZ_PROC", "LHC_IND", "LHC_IND_TV", "LHC_IND_TO", "ETAT_TVYB", "NOR_PAS"})
        EXPECT_EQ(p.Hlavicka().value(QLatin1String(pole)), "0") << pole;
    EXPECT_EQ(Cislo(p.Hlavicka().value("MVYCH_DO40")), 0);
    EXPECT_EQ(p.Kancelar().volani, (QStringList{"ExcelTab2 2", "ExcelTab3 Celkem 2", "ExcelTab4 [1100] 500",
                                                "ExcelTab1 17", "ExcelEtat 100"}));
    EXPECT_EQ(p.udaje, (QStringList{"S1 SM", "D1 smrk"}));
}

// Where one commercial-sized storey lands: its etat group and derived flag
// in the diagnostic table, the harvest-indicator rows that get its area,
// the row of table 1 that gets the group's area.
TEST(Table1, StandGroupsAndStoreysAreClassifiedIntoEtatGroups)
{
    const QStringList kVse = {"Hospodarsky", "Zvl_urc.",   "Hosp+ZU",    "Ochranny",   "Zony",    "Ochr+zony",
                              "Celkem",      "OchrBezZon", "ZonyVOchr", "OchrBezNpr", "NprVOchr"};
    const struct {
        const char* nazev;
        QStringList kategorie;
        std::function<void(Prvky&)> uprav;
        std::function<void(TFQuibGlo&)> nastav;
        const char *kat, *etKat, *odv;
        int zvlSt;
        QStringList radkyE;     // rows of table E holding the area
        const char* radekTab1;  // the category row of table 1
    } pripady[] = {
        {"protective in a national nature reserve", {"21a"},
         [](Prvky& p) { p.psk->SetNPR_KOD(QStringLiteral("1234")); }, {}, "21a", "OchL", "Ind", 10,
         {"Ochranny", "Ochr+zony", "Celkem", "ZonyVOchr", "NprVOchr"}, "21a"},
        {"commercial in a national park's first zone", {"10"}, [](Prvky& p) { p.psk->FNP_Z_KOD = 1; }, {}, "10",
         "ZvUP", "Ind", 2, {"Zony", "Ochr+zony", "Celkem"}, "10"},
        {"the same in the edition that counts only reserves", {"10"}, [](Prvky& p) { p.psk->FNP_Z_KOD = 1; },
         [](TFQuibGlo& g) { g.JeVerzeProSkalovec = true; }, "10", "HospL", "Ded", 2,
         {"Hospodarsky", "Hosp+ZU", "Celkem"}, "10"},
        {"a nature reserve wins over a national nature reserve", {"10"},
         [](Prvky& p) {
             p.psk->SetNPR_KOD(QStringLiteral("1234"));
             p.psk->FPR_KOD = 5;
         },
         {}, "10", "ZvUP", "Ind", 11, {"Zony", "Ochr+zony", "Celkem"}, "10"},
        {"protective storey derived by its management set", {"21a"}, {},
         [](TFQuibGlo& g) { g.OdvozTezzHS = true; }, "21a", "ZvUL", "Ded", 0,
         {"Zvl_urc.", "Hosp+ZU", "Celkem", "OchrBezZon", "OchrBezNpr"}, "21a"},
        {"a category not in the list", {"99x"}, {}, {}, "99x", "ZvUL", "Ded", 0, {"Zvl_urc.", "Hosp+ZU", "Celkem"},
         "  "},
        {"category 100 read as 10", {"100"}, {}, {}, "10", "HospL", "Ded", 0, {"Hospodarsky", "Hosp+ZU", "Celkem"},
         "10"},
        {"subcategory 32e with its option", {"32e"}, {}, [](TFQuibGlo& g) { g.VolbyEtatu.CB32eInd = true; }, "32e",
         "ZvUP", "Ind", 0, {"Zony", "Ochr+zony", "Celkem"}, "32e"},
        {"32g among the categories of a protective stand", {"21b", "32g"}, {},
         [](TFQuibGlo& g) { g.VolbyEtatu.CB32gInd = true; }, "21b", "ZvUP", "Ind", 0,
         {"Zony", "Ochr+zony", "Celkem", "OchrBezZon", "OchrBezNpr"}, "21b"},
        {"a bird area with its option", {"10"}, [](Prvky& p) { p.psk->FPO_KOD = 7; },
         [](TFQuibGlo& g) { g.VolbyEtatu.CBPtOInd = true; }, "10", "ZvUP", "Ind", 0, {"Zony", "Ochr+zony", "Celkem"},
         "10"},
        {"a bird area without its option", {"10"}, [](Prvky& p) { p.psk->FPO_KOD = 7; }, {}, "10", "HospL", "Ded",
         0, {"Hospodarsky", "Hosp+ZU", "Celkem"}, "10"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p([&c](TOddeleni* odd) {
            HodnotyPlanuA(odd, c.kategorie);
            Prvky pr = Prvni(odd);
            if (c.uprav)
                c.uprav(pr);
        });
        if (c.nastav)
            c.nastav(QuibGlo());
        p.Spust();

        const Tabulka pp = p.ProbProc();
        ASSERT_EQ(pp.Pocet(), 1);
        EXPECT_EQ(pp.Bunka(0, "Kat"), QLatin1String(c.kat));
        EXPECT_EQ(pp.Bunka(0, "EtKat"), QLatin1String(c.etKat));
        EXPECT_EQ(pp.Bunka(0, "OdvEtatu"), QLatin1String(c.odv));
        EXPECT_EQ(pp.Bunka(0, "ZvlSt"), QString::number(c.zvlSt));

        const Tabulka te = p.TabE();
        for (const QString& r : kVse)
            EXPECT_EQ(Cislo(te.Bunka(te.Radek(r, "Kateg"), "PLocha")), c.radkyE.contains(r) ? 2.0 : 0.0)
                << r.toStdString();
        const Tabulka t1 = p.Tab1();
        for (int i = 0; i < 16; ++i) {
            const bool tady = QLatin1String(kKodyKategorii[i]) == QLatin1String(c.radekTab1);
            EXPECT_EQ(Cislo(t1.Bunka(i, "Plocha")), tady ? 2.0 : 0.0) << kKodyKategorii[i];
        }
    }
}

// The tending and regeneration sums of one storey of plan A changed: the
// harvest indicators of the commercial group, the tending areas of table 1
// and the saved area of urgent or repeated tending up to 40 years.
TEST(Table1, TendingAndRegenerationOfAStorey)
{
    const struct {
        const char* nazev;
        std::function<void(TEtaz*)> uprav;
        std::map<QString, double> e;   // columns of "Hospodarsky" in table E
        std::map<QString, double> t1;  // row "10" of table 1 (the rest 0)
        double mvych;
    } pripady[] = {
        {"plan A", {},
         {{"TVzProc", 17.5}, {"TVzProcEt", 17.5}, {"TVzProcV", 17.5}, {"TVzProcVEt", 17.5}, {"TVzProcVEtSkut", 17.5},
          {"TOzProc", 0}},
         {{"Plo_Prob", 2}, {"Plo_Prob_Ma", 2}, {"Plo_Prob_N", 2}, {"Plo_Prob_NMa", 2}}, 0},
        // Decade 9 of rotation 100 and period 20 regenerates 25 %: no
        // tending by percentage.
        {"a regeneration share above 0", [](TEtaz* e) { e->FVEK = 85; },
         {{"TOzProc", 125}, {"TVzProc", 0}, {"TVzProcEt", 0}, {"TVzProcV", 0}, {"TVzProcVEt", 0},
          {"TVzProcVEtSkut", 0}, {"ZasMyt", 500}, {"PloMyt", 2}, {"PloMytV", 2}, {"ZasMytV", 500}},
         {{"Plo_Prob", 2}, {"Plo_Prob_Ma", 2}, {"Plo_Prob_N", 2}, {"Plo_Prob_NMa", 2}}, 0},
        {"urgency code 4 is urgent", [](TEtaz* e) { e->FTV_NAL = QStringLiteral("4"); }, {},
         {{"Plo_Prob", 2}, {"Plo_Prob_Ma", 2}, {"Plo_Prob_N", 2}, {"Plo_Prob_NMa", 2}}, 0},
        {"urgency code 2 is not", [](TEtaz* e) { e->FTV_NAL = QStringLiteral("2"); }, {},
         {{"Plo_Prob", 2}, {"Plo_Prob_Ma", 2}}, 0},
        {"an unknown urgency code is not", [](TEtaz* e) { e->FTV_NAL = QStringLiteral("x"); }, {},
         {{"Plo_Prob", 2}, {"Plo_Prob_Ma", 2}}, 0},
        // Young: repeated thinning and an urgent cleaning; the group's area
        // counts once, into the thinning.
        {"young storey thinned twice and cleaned urgently",
         [](TEtaz* e) {
             e->FVEK = 35;
             e->FTV_POC = 2;
             e->FTV_NAL = QStringLiteral("0");
             e->FPRO_P = 1.0;
             e->FPRO_NAL = QStringLiteral("1");
         },
         {},
         {{"Plo_Prob", 4}, {"Plo_Prob_Ma", 2}, {"Plo_Pro_40", 4}, {"Plo_Pro_40_Ma", 2}, {"Plo_Pror", 1},
          {"Plo_Pror_Ma", 1}, {"Plo_Pror_N", 1}, {"Plo_Pror_NMa", 1}, {"Plo_Sku_Pro_40N", 2}},
         2},
        // The plan's count 0 counts as 0 with multiplicity, as 1 up to 40 years.
        {"young storey with thinning count 0",
         [](TEtaz* e) {
             e->FVEK = 35;
             e->FTV_POC = 0;
         },
         {},
         {{"Plo_Prob_Ma", 2}, {"Plo_Prob_N", 2}, {"Plo_Prob_NMa", 2}, {"Plo_Pro_40", 2}, {"Plo_Pro_40_Ma", 2},
          {"Plo_Pro_40_N", 2}, {"Plo_Pro_40_NMa", 2}, {"Plo_Sku_Pro_40N", 2}},
         2},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p([&c](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            if (c.uprav)
                c.uprav(Prvni(odd).et);
        });
        p.Spust();
        const Tabulka te = p.TabE();
        const int h = te.Radek(QStringLiteral("Hospodarsky"), "Kateg");
        ASSERT_GE(h, 0);
        for (const auto& [sloupec, hodnota] : c.e)
            EXPECT_NEAR(Cislo(te.Bunka(h, sloupec)), hodnota, 1e-9) << sloupec.toStdString();
        const Tabulka t1 = p.Tab1();
        std::map<QString, double> radek = c.t1;
        radek.insert({{"Plocha", 2}, {"Stat", 2}, {"Zasoba", 500}, {"Tez_Celk", 30}, {"Tez_Predmyt", 30}});
        OcekavejRadek(t1, 1, radek, "10");
        EXPECT_NEAR(Cislo(p.Hlavicka().value("MVYCH_DO40")), c.mvych, 1e-9);
    }
}

namespace {

// The plan of unit A with two groups of spruce of one management set and
// age (45) on 3 and 2 ha, at the given stockings.
void DveSkupinySmrku(TOddeleni* odd, std::array<int, 2> zakm)
{
    HodnotyPlanuA(odd);
    TPorost* por = Prvni(odd).por;
    const double plochy[] = {3, 2};
    for (int i = 0; i < 2; ++i) {
        TPorostniSkupina* psk = por->GetIPorostniSkupina(i);
        TEtaz* et = psk->GetIEtaz(0);
        psk->FPlocha = plochy[i];
        et->FETAZ_PP = et->FETAZ_PS = plochy[i];
        et->FVEK = 45;
        et->FZAKM = zakm[size_t(i)];
        et->FOBMYTI = 100;
        et->FOBN_DOBA = 20;
        TDrevina* dr = et->GetIDrevina(0);
        dr->FDR_ZKR = QStringLiteral("SM");
        dr->FZAST = 100;
        dr->FBON_A = 24;
        dr->FDR_ZAS_CEL = 110;  // 100 under bark
    }
}

}  // namespace

// Two groups of one management set, species and age class with stockings
// 9 on 3 ha and 10 on 2 ha: the unit's average 9.4 gives the thinning
// percentage 3.5 + 0.4 x (11.5 - 3.5) = 6.7 at the mid-age 45, the groups'
// own stockings 3.5 and 11.5.
TEST(Table1, AverageStockingInterpolatesTheThinningPercentage)
{
    Prostredi p(
        [](TOddeleni* odd) { DveSkupinySmrku(odd, {9, 10}); },
        {kPlanA + QStringLiteral("; PSK 2; ETAZ 1; DR SM")});
    p.Spust();
    const Tabulka te = p.TabE();
    const int h = te.Radek(QStringLiteral("Hospodarsky"), "Kateg");
    const std::map<QString, double> ocekavane = {
        {"TVzProcV", 13.4}, {"TVzProcVEt", 13.4}, {"TVzProcVEtSkut", 13.4}, {"TVzProc", 15}, {"TVzProcEt", 15}};
    for (const auto& [sloupec, hodnota] : ocekavane)
        EXPECT_NEAR(Cislo(te.Bunka(h, sloupec)), hodnota, 1e-9) << sloupec.toStdString();
    const Tabulka pp = p.ProbProc();
    ASSERT_EQ(pp.Pocet(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Cislo(pp.Bunka(i, "PRUM_ZAKM")), 9.4, 1e-9);
        EXPECT_NEAR(Cislo(pp.Bunka(i, "VYSLEDEK")), 6.7, 1e-9);
        EXPECT_NEAR(Cislo(pp.Bunka(i, "PROB_PROC")), 6.7, 1e-9);
    }
}

// The group name in the diagnostic per-species table is the thinning
// group of the species and site index as soon as any of the stockings its
// percentages are read at lies within the table (6 to 10), and stays empty
// when none does; each of the percentages is read at its own stocking.
TEST(Table1, ThinningGroupNameAndPercentagesAtEachStocking)
{
    const struct {
        const char* nazev;
        int zakm[2];      // the stockings of the two groups of 3 and 2 ha
        const char* skupina;  // "NULL": none
        double vysledek;      // thinning of each row, m3
    } pripady[] = {
        {"both within the table", {9, 10}, "smk", 6.7},
        {"both below the table", {3, 4}, "NULL", 0},
        // the average 7 gives 2 per cent
        {"one below, the average within", {5, 10}, "smk", 2},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(
            [&c](TOddeleni* odd) { DveSkupinySmrku(odd, {c.zakm[0], c.zakm[1]}); },
            {kPlanA + QStringLiteral("; PSK 2; ETAZ 1; DR SM")});
        p.Spust();
        const Tabulka pp = p.ProbProc();
        ASSERT_EQ(pp.Pocet(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(pp.Bunka(i, "DR_SPOL"), QLatin1String(c.skupina)) << i;
            EXPECT_NEAR(Cislo(pp.Bunka(i, "VYSLEDEK")), c.vysledek, 1e-9) << i;
        }
    }
}

// A commercial unit of 1,000 ha with mean rotation 100, period 20 and a
// plan of 10 years: the normal felling area of "Hosp+ZU" is 100 ha; its
// 150 ha of mature stands (decade 10, from the mature class 9 on) hold
// 45,000 m3, so the normal felling is 100 x 45,000 / 150.
TEST(Table1, NormalFellingAreaAndNormalFellingFromTheCommercialGroup)
{
    Prostredi p(
        [](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            TPorost* por = Prvni(odd).por;
            const struct {
                double plocha;
                int vek, zasoba;
            } skupiny[] = {{850, 45, 0}, {150, 95, 49500}};
            for (int i = 0; i < 2; ++i) {
                TPorostniSkupina* psk = por->GetIPorostniSkupina(i);
                TEtaz* et = psk->GetIEtaz(0);
                psk->FPlocha = skupiny[i].plocha;
                et->FETAZ_PP = et->FETAZ_PS = skupiny[i].plocha;
                et->FVEK = skupiny[i].vek;
                et->FOBMYTI = 100;
                et->FOBN_DOBA = 20;
                TDrevina* dr = et->GetIDrevina(0);
                dr->FDR_ZKR = QStringLiteral("SM");
                dr->FZAST = 100;
                dr->FDR_ZAS_CEL = skupiny[i].zasoba;
                dr->FDR_TV = 0;
            }
            ASSERT_EQ(por->GetIPorostniSkupina(1)->GetIEtaz(0)->GetIDrevina(0)->GetDR_ZAS_CEL(), 45000);
        },
        {kPlanA + QStringLiteral("; PSK 2; ETAZ 1; DR SM")});
    p.Spust();
    const Tabulka te = p.TabE();
    const int h = te.Radek(QStringLiteral("Hosp+ZU"), "Kateg");
    const std::map<QString, double> ocekavane = {{"PLocha", 1000}, {"PrumObm", 100}, {"PrumObnD", 20},
                                                 {"NPasHaV", 100}, {"NPasHa", 100},  {"PloMytV", 150},
                                                 {"ZasMytV", 45000}, {"PloMyt", 150}, {"ZasMyt", 45000}};
    for (const auto& [sloupec, hodnota] : ocekavane)
        EXPECT_NEAR(Cislo(te.Bunka(h, sloupec)), hodnota, 1e-9) << sloupec.toStdString();
    EXPECT_EQ(p.Hlavicka().value("NOR_PAS"), "30000");
    EXPECT_EQ(p.Hlavicka().value("LHC_IND"), "0");
}

// The header's whole figures round half to even: a regeneration share of
// 25 % of 2 m3 is 0.5 and gives 0, of 6 m3 1.5 and gives 2.
TEST(Table1, HeaderFiguresRoundHalfToEven)
{
    const struct {
        int ulozeno;  // with bark
        const char* tezProc;
    } pripady[] = {{2, "0"}, {7, "2"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ulozeno);
        Prostredi p([&c](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            Prvky pr = Prvni(odd);
            pr.et->FVEK = 85;
            pr.dr->FDR_ZAS_CEL = c.ulozeno;
        });
        p.Spust();
        EXPECT_EQ(p.Hlavicka().value("TEZ_PROC"), QLatin1String(c.tezProc));
    }
}

// The species groups of table 3 by the code list's group number: broadleaves
// one row down and the dry conifers in row 10 when dry trees are apart; a
// species the code list does not know, or whose group lies beyond the
// table, is named once per run and counted in no group, its stock still in
// table 1.
TEST(Table1, SpeciesGroupsOfTable3AndSpeciesTheCodeListDoesNotKnow)
{
    const struct {
        const char* nazev;
        bool souse;
        QStringList dreviny;  // one storey, equal shares
        QStringList udaje;
        int zprav;
    } pripady[] = {
        {"dry trees apart", true, {"SM", "BK", "SOJ"}, {"S1 SM", "S10 SOJ", "S13 BK", "D1 smrk", "D19 souše jehl.", "D41 buk"}, 0},
        {"dry trees not apart", false, {"SM", "BK", "SOJ"}, {"S1 SM", "S9 JX", "S12 BK", "D1 smrk", "D19 souše jehl.", "D41 buk"}, 0},
        {"unknown species twice", true, {"SM", "XX", "XX"}, {"S1 SM", "D1 smrk"}, 1},
        {"a group beyond the table", true, {"SM", "TX"}, {"S1 SM", "D1 smrk", "D30 zvláštní"}, 1},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        QString literal = QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
        for (int i = 0; i < c.dreviny.size(); ++i)
            literal += QStringLiteral("; DR %1").arg(i);
        Prostredi p(
            [&c](TOddeleni* odd) {
                TPorost* por = Prvni(odd).por;
                NastavKategorie(por, {QStringLiteral("10")});
                TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
                psk->FPlocha = 1;
                TEtaz* et = psk->GetIEtaz(0);
                et->FETAZ_PP = et->FETAZ_PS = 1;
                et->FVEK = 45;
                et->FOBMYTI = 100;
                et->FOBN_DOBA = 20;
                for (int i = 0; i < c.dreviny.size(); ++i) {
                    TDrevina* dr = et->GetIDrevina(i);
                    dr->FDR_ZKR = c.dreviny[i];
                    dr->FZAST = 100 / int(c.dreviny.size());
                    dr->FDR_ZAS_CEL = 10;
                }
            },
            {literal});
        VolbyVypoctu().VyclenitSouse = c.souse;
        p.Spust();
        EXPECT_EQ(p.udaje, c.udaje);
        EXPECT_EQ(p.Zpravy().size(), c.zprav) << p.Zpravy().join(QLatin1Char('|')).toStdString();
        if (c.zprav) {
            EXPECT_TRUE(p.Zpravy().front().contains(QLatin1Char('"') + c.dreviny.last() + QLatin1Char('"')));
        }
        const Tabulka t1 = p.Tab1();
        EXPECT_NEAR(Cislo(t1.Bunka(1, "Zasoba")), 9.0 * c.dreviny.size(), 1e-9);  // 10 m3 with bark each
    }
}

// A selection-forest stand: inductive in the first walk, so the stocking
// accumulator holds it in the inductive half; in the second walk its group
// keeps the derived flag and finds no stocking there. Its area and stock go
// to the selection-forest columns only.
TEST(Table1, SelectionForestStand)
{
    Prostredi p([](TOddeleni* odd) {
        HodnotyPlanuA(odd);
        Prvni(odd).por->FVyb_Les = QStringLiteral("A");
    });
    p.Spust();
    const Tabulka pp = p.ProbProc();
    ASSERT_EQ(pp.Pocet(), 1);
    EXPECT_EQ(pp.Bunka(0, "OdvEtatu"), "Ded");
    EXPECT_EQ(Cislo(pp.Bunka(0, "PRUM_ZAKM")), 0);
    const Tabulka te = p.TabE();
    const int h = te.Radek(QStringLiteral("Hospodarsky"), "Kateg");
    const std::map<QString, double> ocekavane = {{"PLocha", 0},     {"VybPlocha", 2}, {"VybZasoba", 500},
                                                 {"VybTV", 30},     {"TVUmis", 0},    {"TVzProcV", 0},
                                                 {"NPasHa", 0}};
    for (const auto& [sloupec, hodnota] : ocekavane)
        EXPECT_NEAR(Cislo(te.Bunka(h, sloupec)), hodnota, 1e-9) << sloupec.toStdString();
    // Table 1 counts the stand as any other; thinning up to 40 years and
    // cleanings only outside selection forest.
    OcekavejRadek(p.Tab1(), 1,
                  {{"Plocha", 2}, {"Stat", 2}, {"Zasoba", 500}, {"Tez_Celk", 30}, {"Tez_Predmyt", 30}, {"Plo_Prob", 2},
                   {"Plo_Prob_Ma", 2}, {"Plo_Prob_N", 2}, {"Plo_Prob_NMa", 2}},
                  "10");
    EXPECT_TRUE(QuibGlo().VybernyLes);
}

// A DB98 unit: the run saves the derived figures into the store's header
// table "LHC.DB". Decade 9 of rotation 100 and period 20 regenerates 25 %
// of the stock, so "TEZ_PROC" is a quarter of the storey's stock, rounded.
TEST(Table1, Db98UnitKeepsTheDerivedFiguresInItsHeaderTable)
{
    using namespace lhp::fixtures;
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 321}, {"LHC_NAZ", "Tri"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"}};
    d.strom = {Oddeleni(
        1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM", {}, {{"ZAST", 100}, {"DR_ZAS_CELK", 400}})},
                                                        {{"ETAZ_PP", 2.0}, {"ETAZ_PS", 2.0}, {"VEK", 85},
                                                         {"OBMYTI", 100}, {"OBN_DOBA", 20}})},
                                                {{"PSK_P", 2.0}})})})})};
    Prostredi p({});
    lhp::test::ProstrediUloziste env(d, &WriteStore);
    TLesniCelek& c = *QuibGlo().LesniCelek;
    c.NajdiTypDatLHP(false, env.Env().data, false, false, false);
    ASSERT_EQ(c.GetTypDatLHP(), dir98);
    p.Spust();
    EXPECT_EQ(p.Tab1().Pocet(), 17);
    const Tabulka te = p.TabE();
    ASSERT_EQ(te.Pocet(), 11);
    const double obnova = Cislo(te.Bunka(te.Radek(QStringLiteral("Hosp+ZU"), "Kateg"), "TOzProc"));
    EXPECT_GT(obnova, 0);
    const Tabulka lhc(QDir(env.Env().data).filePath(QStringLiteral("LHC.DB")));
    ASSERT_EQ(lhc.Pocet(), 1);
    EXPECT_EQ(lhc.Bunka(0, "TEZ_PROC"), QString::number(std::lround(obnova)));
}

// A storey without a rotation is named to the user and counted with 100.
TEST(Table1, StoreyWithoutRotationCountsWithRotation100)
{
    Prostredi p([](TOddeleni* odd) {
        HodnotyPlanuA(odd);
        Prvni(odd).et->FOBMYTI = 0;
    });
    p.Spust();
    ASSERT_EQ(p.Zpravy().size(), 1);
    EXPECT_TRUE(p.Zpravy().front().startsWith(QString::fromUtf8("V etáži 1a1")));
    EXPECT_TRUE(p.Zpravy().front().endsWith(QString::fromUtf8(" je chybný údaj obmýtí = 0!!!  Prozatím se použije 100.")));
    const Tabulka te = p.TabE();
    const int h = te.Radek(QStringLiteral("Hospodarsky"), "Kateg");
    EXPECT_EQ(Cislo(te.Bunka(h, "PrumObm")), 100);
    EXPECT_NEAR(Cislo(te.Bunka(h, "NPasHa")), 0.2, 1e-9);
}

// The area tables of the computation run ("TABPLOCH.DB" by stand lines,
// "TABPLOSU.DB" by territory, owner and category, "TABPLOCHA.DB" by
// category rows): whole runs over small units of the in-memory store.
#include "app/UPlochTab.h"
#include "tests/app/AreaRunEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace plochy_test;

namespace {

using Vynechat = std::function<bool(const QString&)>;

// Leaves out the measured areas (and the columns named), which the cases
// keep equal to the areas.
Vynechat BezVymer(const QStringList& dalsi = {})
{
    // Leaves out every column whose name contains "Vymera" (for example "PorVymera", "VymeraBe"
    // and "CelVymera") and every column named in `dalsi`. The cases set area and measured area
    // alike through `Plocha`, so nothing is lost by dropping the measured ones.
    return [dalsi](const QString& s) { return s.contains(QLatin1String("Vymera")) || dalsi.contains(s); };
}
// The opposite filter: keeps only the columns named. The kept cells still come in the table's
// column order, not in the order of the list.
Vynechat Jen(const QStringList& sloupce)
{
    return [sloupce](const QString& s) { return !sloupce.contains(s); };
}

// Sets area and measured area to the same value, which is what `BezVymer` relies on. The territory
// defaults to 123456, plan A's territory, so land stays in the stand's territory unless a case
// passes another code.
void Plocha(TLesniPlosnyPrvek* p, double plocha, int32_t katastr = 123456)
{
    p->FPlocha = plocha;
    p->FVymera = plocha;
    p->FKU_KOD = katastr;
}

// The first stand of the first sub-compartment. It exists only when the plan literal creates at
// least one "DIL" and one "POR".
TPorost* PrvniPorost(TOddeleni* odd)
{
    return odd->GetIDilec(0)->GetIPorost(0);
}

}  // namespace

// Plan A: one stand of 2 ha in category "10", owner 5, territory 123456.
TEST(AreaTables, PlanAGivesTheWorkedLinesInAllThreeTables)
{
    // Each compartment the store loads gets plan A's values, so the single compartment of `kPlanA`
    // holds one 2 ha spruce stand.
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); }, {kPlanA});
    // No computation is passed, so `Spust` hands an empty pointer to the run.
    p.Spust();
    // The recording UI must collect no messages; on failure the messages are joined with "|" so
    // they show in the test output.
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();

    const Tabulka ploch = p.Tab("TABPLOCH.DB");
    // Only three slices of the 72 columns are pinned: the first ten, twelve from index 30
    // (non-stocked, other land and totals) and the two name columns at the end.
    ASSERT_EQ(ploch.sloupce.size(), 72);
    EXPECT_EQ(ploch.sloupce.mid(0, 10),
              (QStringList{"Podtrz", "TOdd", "Vlastnik", "Katastr", "Odd", "Dil", "Por", "PorPlo", "PorVymera", "Kat1"}));
    EXPECT_EQ(ploch.sloupce.mid(30, 12), (QStringList{"KodBe", "PloBe", "VymeraBe", "PozBe", "KodJOP", "PloJOP",
                                                      "VymeraJOP", "KultJOP", "PozJOP", "KodOP", "CelPlo", "CelVymera"}));
    EXPECT_EQ(ploch.sloupce.mid(70), (QStringList{"Katastr_jmeno", "Vlastnik_jmeno"}));
    // Without a filter, `Radky` still drops "NULL" cells, so each expected line lists only the
    // filled columns. The first line is the stand line, the second is the compartment's sum line,
    // which carries texts in place of owner and territory.
    EXPECT_EQ(ploch.Radky(), (QStringList{
                                 "Podtrz=0 TOdd=1 Vlastnik=5 Katastr=123456 Odd=1 Dil=a Por=1 PorPlo=2 PorVymera=2 "
                                 "Kat1=10 Plo1=2 Vymera1=2 CelPlo=2 CelVymera=2",
                                 QString::fromUtf8("Podtrz=0 TOdd=1 Vlastnik=oddělení Katastr=Součet Odd=1 Kat1=10 "
                                                   "Plo1=2 Vymera1=2 PloBe=0 VymeraBe=0 PloJOP=0 VymeraJOP=0 "
                                                   "CelPlo=2 CelVymera=2"),
                             }));

    const Tabulka plosu = p.Tab("TABPLOSU.DB");
    // The by-territory table has no stand designation columns. Its name columns are filled from
    // the territory and owner code lists that `Prostredi` writes.
    EXPECT_EQ(plosu.sloupce,
              (QStringList{"Katastr", "Vlastnik", "Kateg", "PorPlo", "Bezlesi", "Jine", "Ostatni", "Celkem",
                           "PorVymera", "BezlesiVymera", "JineVymera", "OstatniVymera", "CelkemVymera",
                           "Katastr_jmeno", "Vlastnik_jmeno"}));
    // One territory, one owner and one category give a single row. No "Celkem" rows appear,
    // because those need two or more categories, owners or territories.
    EXPECT_EQ(plosu.Radky(), (QStringList{QString::fromUtf8(
                                 "Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Celkem=2 PorVymera=2 CelkemVymera=2 "
                                 "Katastr_jmeno=Horní Lhota Vlastnik_jmeno=Obec Lhota")}));

    const Tabulka plocha = p.Tab("TABPLOCHA.DB");
    // This table has a single "Kat", "Plo" and "Vymera" column where the first table has numbered
    // ones, because it stores one category per row.
    ASSERT_EQ(plocha.sloupce.size(), 54);
    EXPECT_EQ(plocha.sloupce.mid(7, 5), (QStringList{"PorPlo", "PorVymera", "Kat", "Plo", "Vymera"}));
    EXPECT_EQ(plocha.Radky(), (QStringList{
                                  "Podtrz=0 TOdd=1 Vlastnik=5 Katastr=123456 Odd=1 Dil=a Por=1 PorPlo=2 PorVymera=2 "
                                  "Kat=10 Plo=2 Vymera=2 CelPlo=2 CelVymera=2",
                                  QString::fromUtf8("Podtrz=0 TOdd=1 Vlastnik=oddělení Katastr=Součet Odd=1 Kat=10 "
                                                    "Plo=2 Vymera=2 PloBe=0 VymeraBe=0 PloJOP=0 VymeraJOP=0 "
                                                    "CelPlo=2 CelVymera=2"),
                              }));
}

// The lines of "TABPLOCH.DB" (measured areas left out; the cases keep them
// equal to the areas) for stands of several shapes.
TEST(AreaTables, StandLinesAndCompartmentSumLines)
{
    // The owner and territory texts that mark a compartment's sum line.
    const QString sum = QString::fromUtf8("Vlastnik=oddělení Katastr=Součet");
    // The owner, territory and designation columns of plan A's stand line, shared by several
    // expected lines.
    const QString standA = QStringLiteral("Vlastnik=5 Katastr=123456 Odd=1 Dil=a Por=1");
    const struct {
        const char* nazev;
        QStringList oddeleni;
        std::function<void(TOddeleni*)> hodnoty;
        QStringList radky;  // with "Podtrz=" and "TOdd=" left out
    } pripady[] = {
        {"compartments without stand groups or land give only their sum line",
         {kPlanA, QStringLiteral("ODD 2; DIL a; POR 1"), QStringLiteral("ODD 3; DIL b")},
         [](TOddeleni* odd) {
             // Only compartment 1 gets plan A's values. Compartments 2 and 3 have no stand group
             // or land, so they give only a sum line with their number.
             if (odd->FODD == 1)
                 HodnotyPlanuA(odd);
         },
         {standA + " PorPlo=2 Kat1=10 Plo1=2 CelPlo=2",
          sum + " Odd=1 Kat1=10 Plo1=2 PloBe=0 PloJOP=0 CelPlo=2", sum + " Odd=2", sum + " Odd=3"}},
        {"a stand group and its non-stocked land in two territories give two stand line groups",
         {kPlanA + "; BZL 4"},
         [](TOddeleni* odd) {
             // The non-stocked item lies in territory 654321, so it gets a stand line of its own
             // with PorPlo=0. The sum line adds 2 + 0.5 = 2.5 into CelPlo.
             HodnotyPlanuA(odd);
             TBezlesi* b = PrvniPorost(odd)->GetIBezlesi(0);
             Plocha(b, 0.5, 654321);
             b->FBZL_VYUZ = QStringLiteral("paseka");
         },
         {standA + " PorPlo=2 Kat1=10 Plo1=2 CelPlo=2",
          "Vlastnik=5 Katastr=654321 Odd=1 Dil=a Por=1 PorPlo=0 KodBe=4 PloBe=0.5 PozBe=paseka CelPlo=0.5",
          sum + " Odd=1 Kat1=10 Plo1=2 PloBe=0.5 PloJOP=0 CelPlo=2.5"}},
        {"a stand with two categories shows its whole area under both; the sum counts it once",
         {kPlanA}, [](TOddeleni* odd) { HodnotyPlanuA(odd, {"32a", "10"}); },
         {standA + " PorPlo=2 Kat1=10 Kat2=32a Plo1=2 Plo2=2 CelPlo=2",
          sum + " Odd=1 Kat1=10 Kat2=32a Plo1=2 Plo2=2 PloBe=0 PloJOP=0 CelPlo=2"}},
        {"categories beyond the seventh in code order get no column",
         {kPlanA},
         [](TOddeleni* odd) { HodnotyPlanuA(odd, {"32a", "10", "21a", "21b", "21c", "31a", "31b", "31c"}); },
         {standA + " PorPlo=2 Kat1=10 Kat2=21a Kat3=21b Kat4=21c Kat5=31a Kat6=31b Kat7=31c Plo1=2 Plo2=2 Plo3=2 "
                   "Plo4=2 Plo5=2 Plo6=2 Plo7=2 CelPlo=2",
          sum + " Odd=1 Kat1=10 Kat2=21a Kat3=21b Kat4=21c Kat5=31a Kat6=31b Kat7=31c Plo1=2 Plo2=2 Plo3=2 Plo4=2 "
                "Plo5=2 Plo6=2 Plo7=2 PloBe=0 PloJOP=0 CelPlo=2"}},
        {"three non-stocked items, an other area and other land give three lines, the other area first",
         {kPlanA + "; BZL 1; BZL 2; BZL 3; JP 2; OST 3"},
         [](TOddeleni* odd) {
             // Three non-stocked items of 0.25, 0.5 and 0.75 ha sum to PloBe=1.5. The other land
             // (1.5) and the other area (0.5) sum to PloJOP=2. CelPlo=3.5 is 2 + 1.5, so the JOP
             // areas stay out of the total.
             HodnotyPlanuA(odd);
             TPorost* por = PrvniPorost(odd);
             for (int i = 0; i < 3; ++i) {
                 Plocha(por->GetIBezlesi(i), 0.25 * (i + 1));
                 por->GetIBezlesi(i)->FBZL_VYUZ = QStringLiteral("b%1").arg(i + 1);
             }
             // The other land's kind "7" shows as KultJOP=7 on the second line. The other area,
             // kind "x", comes first with KultJOP=0 and KodOP=Ost.
             TJinyPozemek* jp = por->GetIJinyPozemek(0);
             Plocha(jp, 1.5);
             jp->FDRUH_POZ = QStringLiteral("7");
             jp->FJP_VYUZ = QStringLiteral("cesta");
             TOstatni* ost = por->GetIOstatni(0);
             Plocha(ost, 0.5);
             ost->FDRUH_POZ = QStringLiteral("x");
             ost->FOP_VYUZ = QStringLiteral("louka");
         },
         {standA + " PorPlo=2 Kat1=10 Plo1=2 KodBe=1 PloBe=0.25 PozBe=b1 KodJOP=3 PloJOP=0.5 KultJOP=0 "
                   "PozJOP=louka KodOP=Ost CelPlo=3.5",
          standA + " KodBe=2 PloBe=0.5 PozBe=b2 KodJOP=2 PloJOP=1.5 KultJOP=7 PozJOP=cesta",
          standA + " KodBe=3 PloBe=0.75 PozBe=b3",
          sum + " Odd=1 Kat1=10 Plo1=2 PloBe=1.5 PloJOP=2 CelPlo=3.5"}},
        {"a stand group \"Neu\" adds nothing, its stand's land still does",
         {kPlanA + "; BZL 1"},
         [](TOddeleni* odd) {
             // With the group marked "Neu", PorPlo and Plo1 become 0. Only the 0.5 ha of
             // non-stocked land remains in CelPlo.
             HodnotyPlanuA(odd);
             TPorost* por = PrvniPorost(odd);
             por->GetIPorostniSkupina(0)->FPSK = QStringLiteral("Neu");
             Plocha(por->GetIBezlesi(0), 0.5);
         },
         {standA + " PorPlo=0 KodBe=1 PloBe=0.5 CelPlo=0.5",
          sum + " Odd=1 Kat1=10 Plo1=0 PloBe=0.5 PloJOP=0 CelPlo=0.5"}},
        {"sub-compartment 1 with stand 12 and sub-compartment 11 with stand 2 each keep their lines together",
         {QStringLiteral("ODD 1; DIL 1; POR 12; PSK 1; BZL 1; DIL 11; POR 2; PSK 1; BZL 1")},
         [](TOddeleni* odd) {
             // Sub-compartment d gets a group of d + 1 ha and 0.5 ha of land in 654321. The sum is
             // Plo1=1+2=3, PloBe=0.5+0.5=1 and CelPlo=4. Joined, the designations "1"+"12" and
             // "11"+"2" both read "112", yet each stand's land line follows its own stand line.
             for (int d = 0; d < 2; ++d) {
                 TPorost* por = odd->GetIDilec(d)->GetIPorost(0);
                 NastavKategorie(por, {QStringLiteral("10")});
                 por->FMAJ_KOD = QStringLiteral("5");
                 Plocha(por->GetIPorostniSkupina(0), d + 1);
                 Plocha(por->GetIBezlesi(0), 0.5, 654321);
             }
         },
         {"Vlastnik=5 Katastr=123456 Odd=1 Dil=1 Por=1 PorPlo=1 Kat1=10 Plo1=1 CelPlo=1",
          "Vlastnik=5 Katastr=654321 Odd=1 Dil=1 Por=1 PorPlo=0 KodBe=1 PloBe=0.5 CelPlo=0.5",
          "Vlastnik=5 Katastr=123456 Odd=1 Dil=1 Por=2 PorPlo=2 Kat1=10 Plo1=2 CelPlo=2",
          "Vlastnik=5 Katastr=654321 Odd=1 Dil=1 Por=2 PorPlo=0 KodBe=1 PloBe=0.5 CelPlo=0.5",
          sum + " Odd=1 Kat1=10 Plo1=3 PloBe=1 PloJOP=0 CelPlo=4"}},
        {"stands of two sub-compartments in key order, each with its own categories",
         {QStringLiteral("ODD 7; DIL b; POR 1; PSK 1; DIL a; POR 2; PSK 1")},
         [](TOddeleni* odd) {
             // Sub-compartment "b" comes first in the plan but its line comes second: the lines
             // follow key order. Its category 21a takes column 2 after a's category 10, so the
             // category columns are numbered across the compartment.
             for (int d = 0; d < 2; ++d) {
                 const bool b = odd->GetIDilec(d)->FDIL.contains(QLatin1Char('b'));
                 TPorost* por = odd->GetIDilec(d)->GetIPorost(0);
                 NastavKategorie(por, {b ? QStringLiteral("21a") : QStringLiteral("10")});
                 por->FMAJ_KOD = QStringLiteral("5");
                 Plocha(por->GetIPorostniSkupina(0), b ? 1 : 2);
             }
         },
         {"Vlastnik=5 Katastr=123456 Odd=7 Dil=a Por=2 PorPlo=2 Kat1=10 Plo1=2 CelPlo=2",
          "Vlastnik=5 Katastr=123456 Odd=7 Dil=b Por=1 PorPlo=1 Kat2=21a Plo2=1 CelPlo=1",
          sum + " Odd=7 Kat1=10 Kat2=21a Plo1=2 Plo2=1 PloBe=0 PloJOP=0 CelPlo=3"}},
    };
    // A fresh `Prostredi` per case sets up and puts back the globals, the work folder and the code
    // lists. "Podtrz", "TOdd" and the measured areas are compared without.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(c.hodnoty, c.oddeleni);
        p.Spust();
        EXPECT_EQ(p.Tab("TABPLOCH.DB").Radky(BezVymer({"Podtrz", "TOdd"})), c.radky);
    }
}

// The underline switch alternates compartment by compartment, starting at 0.
TEST(AreaTables, UnderlineAlternatesPerCompartment)
{
    // No values are set, so each of the three compartments gives only its sum line, which makes
    // three rows.
    Prostredi p([](TOddeleni*) {},
                {QStringLiteral("ODD 1; DIL a"), QStringLiteral("ODD 2; DIL a"), QStringLiteral("ODD 3; DIL a")});
    p.Spust();
    const Tabulka t = p.Tab("TABPLOCH.DB");
    ASSERT_EQ(t.Pocet(), 3);
    // Expected switch per row: 0, 1, 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.Bunka(i, "Podtrz"), QString::number(i % 2)) << i;
}

// The summary lines: every category of a territory-owner pair and its
// "Celkem" when there are two or more, territory totals after two or more
// owners, the unit total after two or more territories, owner totals never.
TEST(AreaTables, SummaryLinesByTerritoryOwnerAndCategory)
{
    // Adds a second stand (POR 2) with categories 10 and 32a, 1 ha, and the owner and territory
    // the case chooses, beside plan A's stand.
    const auto dvaPorosty = [](const QString& maj2, int32_t ku2) {
        return [maj2, ku2](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            TPorost* por = odd->GetIDilec(0)->GetIPorost(1);
            NastavKategorie(por, {"10", "32a"});
            por->FMAJ_KOD = maj2;
            Plocha(por->GetIPorostniSkupina(0), 1, ku2);
        };
    };
    // Plan A with a second stand and one group in it, in the same sub-compartment.
    const QString dva = kPlanA + QStringLiteral("; POR 2; PSK 1");
    const QString hl = QString::fromUtf8("Katastr_jmeno=Horní Lhota");
    const QString dl = QString::fromUtf8("Katastr_jmeno=Dolní Lhota");
    const struct {
        const char* nazev;
        QString oddeleni;
        std::function<void(TOddeleni*)> hodnoty;
        QStringList radky;
    } pripady[] = {
        {"two owners in one territory", dva, dvaPorosty(QStringLiteral("7"), 123456),
         {"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=123456 Vlastnik=7 Kateg=10 PorPlo=1 Celkem=1 " + hl + QString::fromUtf8(" Vlastnik_jmeno=Jan Novák"),
          "Katastr=123456 Vlastnik=7 Kateg=32a PorPlo=1 Celkem=1 " + hl + QString::fromUtf8(" Vlastnik_jmeno=Jan Novák"),
          "Katastr=123456 Vlastnik=7 Kateg=Celkem PorPlo=1 Celkem=1 " + hl + QString::fromUtf8(" Vlastnik_jmeno=Jan Novák"),
          "Katastr=123456 Vlastnik=Celkem Kateg=10 PorPlo=3 Celkem=3 " + hl,
          "Katastr=123456 Vlastnik=Celkem Kateg=32a PorPlo=1 Celkem=1 " + hl,
          "Katastr=123456 Vlastnik=Celkem Kateg=Celkem PorPlo=3 Celkem=3 " + hl}},
        {"one owner in two territories", dva, dvaPorosty(QStringLiteral("5"), 654321),
         {"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=654321 Vlastnik=5 Kateg=10 PorPlo=1 Celkem=1 " + dl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=654321 Vlastnik=5 Kateg=32a PorPlo=1 Celkem=1 " + dl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=654321 Vlastnik=5 Kateg=Celkem PorPlo=1 Celkem=1 " + dl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=Celkem Vlastnik=Celkem Kateg=10 PorPlo=3 Celkem=3",
          "Katastr=Celkem Vlastnik=Celkem Kateg=32a PorPlo=1 Celkem=1",
          "Katastr=Celkem Vlastnik=Celkem Kateg=Celkem PorPlo=3 Celkem=3"}},
        {"land in another territory counts under the stand's category there",
         kPlanA + QStringLiteral("; BZL 1"),
         [](TOddeleni* odd) {
             // The land in 654321 has no stand group there, yet it shows under the stand's
             // category 10 as Bezlesi=0.5. The unit total then reads 2 + 0.5 = 2.5.
             HodnotyPlanuA(odd);
             Plocha(PrvniPorost(odd)->GetIBezlesi(0), 0.5, 654321);
         },
         {"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=654321 Vlastnik=5 Kateg=10 Bezlesi=0.5 Celkem=0.5 " + dl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=Celkem Vlastnik=Celkem Kateg=10 PorPlo=2 Bezlesi=0.5 Celkem=2.5"}},
        {"non-stocked, other land and other areas in their columns; the total takes stand and non-stocked",
         kPlanA + QStringLiteral("; BZL 1; JP 1; OST 1"),
         [](TOddeleni* odd) {
             // Celkem=2.25 is stand 2 + non-stocked 0.25. The other land (1.5) and the other area
             // (0.5) appear only in their own columns.
             HodnotyPlanuA(odd);
             TPorost* por = PrvniPorost(odd);
             Plocha(por->GetIBezlesi(0), 0.25);
             Plocha(por->GetIJinyPozemek(0), 1.5);
             Plocha(por->GetIOstatni(0), 0.5);
         },
         {"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Bezlesi=0.25 Jine=1.5 Ostatni=0.5 Celkem=2.25 " + hl
          + " Vlastnik_jmeno=Obec Lhota"}},
        // A code repeated among a stand's category rows would otherwise
        // count the stand's areas twice under it.
        {"a category row repeated counts once", kPlanA,
         [](TOddeleni* odd) { HodnotyPlanuA(odd, {"10", "32a", "10"}); },
         {"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=123456 Vlastnik=5 Kateg=32a PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota",
          "Katastr=123456 Vlastnik=5 Kateg=Celkem PorPlo=2 Celkem=2 " + hl + " Vlastnik_jmeno=Obec Lhota"}},
    };
    // Each case's one compartment is run alone and the by-territory table is compared without its
    // measured-area columns.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(c.hodnoty, {c.oddeleni});
        p.Spust();
        EXPECT_EQ(p.Tab("TABPLOSU.DB").Radky(BezVymer()), c.radky);
    }
}

// The owner number is the owner code read as a whole number; the table by
// category rows cuts it to its 8 characters.
TEST(AreaTables, OwnerNumbers)
{
    const struct {
        const char* kod;
        const char* ploch;
        const char* plocha;
    } pripady[] = {{"005", "5", "5"}, {"abc", "0", "0"}, {"123456789", "123456789", "12345678"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.kod);
        // The lambda captures the case by reference, which holds because `p` lives only within
        // this loop turn.
        Prostredi p(
            [&c](TOddeleni* odd) {
                HodnotyPlanuA(odd);
                PrvniPorost(odd)->FMAJ_KOD = QLatin1String(c.kod);
            },
            {kPlanA});
        p.Spust();
        EXPECT_EQ(p.Tab("TABPLOCH.DB").Bunka(0, "Vlastnik"), QLatin1String(c.ploch));
        EXPECT_EQ(p.Tab("TABPLOSU.DB").Bunka(0, "Vlastnik"), QLatin1String(c.ploch));
        EXPECT_EQ(p.Tab("TABPLOCHA.DB").Bunka(0, "Vlastnik"), QLatin1String(c.plocha));
    }
}

// "TABPLOCHA.DB": the categories of a line group's first line go one per
// row; rows added for categories left over keep owner and territory only
// while the compartment goes on. Every stand keeps its own group, also
// beside a stand whose cut designations read the same.
TEST(AreaTables, CategoryRowsOfTheSecondAreaTable)
{
    // Only these columns are compared, so the area totals and line kinds drop out of the expected
    // rows.
    const QStringList sloupce = {"Vlastnik", "Katastr", "Odd", "Dil", "Por", "Kat", "Plo"};
    const QString sum = QString::fromUtf8("Vlastnik=oddělení Katastr=Součet Odd=1");
    const QString standA = QStringLiteral("Vlastnik=5 Katastr=123456 Odd=1 Dil=a Por=1");
    const struct {
        const char* nazev;
        QStringList oddeleni;
        std::function<void(TOddeleni*)> hodnoty;
        QStringList radky;
    } pripady[] = {
        {"four categories on a stand",
         {kPlanA, QStringLiteral("ODD 2; DIL a")},
         [](TOddeleni* odd) {
             // Compartment 2 has no values and adds only its sum line at the end.
             if (odd->FODD == 1)
                 HodnotyPlanuA(odd, {"10", "21a", "31a", "32a"});
         },
         {standA + " Kat=10 Plo=2", standA + " Kat=21a Plo=2", standA + " Kat=31a Plo=2",
          standA + " Kat=32a Plo=2", sum + " Kat=10 Plo=2", "Odd=1 Kat=21a Plo=2", "Odd=1 Kat=31a Plo=2",
          "Odd=1 Kat=32a Plo=2", QString::fromUtf8("Vlastnik=oddělení Katastr=Součet Odd=2")}},
        {"more lines than categories", {kPlanA + "; BZL 1; BZL 2"},
         [](TOddeleni* odd) {
             // Two land items in plan A's territory make two stand lines in the first table. Only
             // the first carries the category, so the second row here shows no "Kat".
             HodnotyPlanuA(odd);
             Plocha(PrvniPorost(odd)->GetIBezlesi(0), 0.5);
             Plocha(PrvniPorost(odd)->GetIBezlesi(1), 0.5);
         },
         {standA + " Kat=10 Plo=2", standA, sum + " Kat=10 Plo=2"}},
        {"categories beyond the seventh get no row",
         {kPlanA},
         [](TOddeleni* odd) { HodnotyPlanuA(odd, {"32a", "10", "21a", "21b", "21c", "31a", "31b", "31c"}); },
         {standA + " Kat=10 Plo=2", standA + " Kat=21a Plo=2", standA + " Kat=21b Plo=2", standA + " Kat=21c Plo=2",
          standA + " Kat=31a Plo=2", standA + " Kat=31b Plo=2", standA + " Kat=31c Plo=2", sum + " Kat=10 Plo=2",
          "Odd=1 Kat=21a Plo=2", "Odd=1 Kat=21b Plo=2", "Odd=1 Kat=21c Plo=2", "Odd=1 Kat=31a Plo=2",
          "Odd=1 Kat=31b Plo=2", "Odd=1 Kat=31c Plo=2"}},
        {"stands 1 and 12 read alike", {QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; POR 12; PSK 1")},
         [](TOddeleni* odd) {
             // Stands 1 and 12 of sub-compartment "a" get categories 10 and 32a with 1 ha each.
             // Each stand keeps its own row, and the sum row's leftover 32a row loses owner and
             // territory.
             for (int i = 0; i < 2; ++i) {
                 TPorost* por = odd->GetIDilec(0)->GetIPorost(i);
                 NastavKategorie(por, {i == 0 ? QStringLiteral("10") : QStringLiteral("32a")});
                 por->FMAJ_KOD = QStringLiteral("5");
                 Plocha(por->GetIPorostniSkupina(0), 1);
             }
         },
         {standA + " Kat=10 Plo=1", standA + " Kat=32a Plo=1", sum + " Kat=10 Plo=1", "Odd=1 Kat=32a Plo=1"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(c.hodnoty, c.oddeleni);
        p.Spust();
        EXPECT_EQ(p.Tab("TABPLOCHA.DB").Radky(Jen(sloupce)), c.radky);
    }
}

// A damaged territory code of ten digits is longer than its key part; its
// totals still find their parts (texts cut to their columns).
TEST(AreaTables, TerritoryCodeOfTenDigits)
{
    Prostredi p(
        [](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            // The second group (PSK 2) gets a ten-digit territory and 1 ha. The expected rows show
            // the code cut to "123456789", and the unit total still adds 2 + 1 = 3.
            Plocha(PrvniPorost(odd)->GetIPorostniSkupina(1), 1, 1234567890);
        },
        {kPlanA + QStringLiteral("; PSK 2")});
    p.Spust();
    // Keeps four columns so that only territory, owner, category and stand area are compared.
    const Vynechat sloupce = Jen({"Katastr", "Vlastnik", "Kateg", "PorPlo"});
    EXPECT_EQ(p.Tab("TABPLOSU.DB").Radky(sloupce),
              (QStringList{"Katastr=123456 Vlastnik=5 Kateg=10 PorPlo=2", "Katastr=123456789 Vlastnik=5 Kateg=10 PorPlo=1",
                           "Katastr=Celkem Vlastnik=Celkem Kateg=10 PorPlo=3"}));
    // Only the first two lines of the stand table are checked: the stand line in each territory.
    EXPECT_EQ(p.Tab("TABPLOCH.DB").Radky(sloupce).mid(0, 2),
              (QStringList{"Vlastnik=5 Katastr=123456 PorPlo=2", "Vlastnik=5 Katastr=123456789 PorPlo=1"}));
}

// Keys compared as plain strings, so their sort order is the gatherers' order.
TEST(AreaTables, KeysOfTerritoriesOwnersAndStands)
{
    // The keys the gatherers sort by: numbers filled with zeros to their
    // width (wider ones kept whole, a minus sign before the zeros), totals
    // a run of "z", designations filled with blanks.
    const struct {
        QString klic, ocekavany;
    } pripady[] = {
        {KlicKatastru(0), QStringLiteral("000000000")},
        {KlicKatastru(123456), QStringLiteral("000123456")},
        {KlicKatastru(2147483647), QStringLiteral("2147483647")},
        {KlicKatastru(-1), QStringLiteral("zzzzzzzzz")},
        {KlicVlastnika(5), QStringLiteral("00000000005")},
        {KlicVlastnika(-1), QStringLiteral("zzzzzzzzzzz")},
        {KlicKatVl(-1, 42), QStringLiteral("zzzzzzzzz00000000042")},
        {KlicPorostu({7, QStringLiteral("1"), QStringLiteral("12")}, 123, 5),
         QStringLiteral("0071    12   00000012300000000005")},
        {KlicPorostu({1234, QStringLiteral("A"), QString()}, -1, -1),
         QStringLiteral("1234A         zzzzzzzzzzzzzzzzzzzz")},
        {KlicPorostu({-3, QString(), QString()}, 0, 0), QStringLiteral("-003          00000000000000000000")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.klic, p.ocekavany);
}

// The stand line groups of a compartment, whatever order they come in: kept
// in stand-key order (letters compared without regard to case, a later
// group of an equal key after the earlier one) and found by their exact
// values only, the first added of equal values; emptied for the next
// compartment.
TEST(AreaTables, StandLineGroupsOfACompartment)
{
    // One stand line group: its sub-compartment, stand, territory and owner. The compartment is
    // always 1.
    struct Skupina {
        const char* dil;
        const char* por;
        int32_t katastr, vlastnik;
    };
    // Builds a group for compartment 1 from the values. The list owns it, and the returned pointer
    // is the group as stored.
    const auto pridej = [](TPTOddeleni& oddeleni, const Skupina& s) {
        auto porost = std::make_unique<TPTPorost>();
        porost->KodPorostu = {1, QLatin1String(s.dil), QLatin1String(s.por)};
        porost->KodKatVl = {s.vlastnik, QString(), s.katastr, QString()};
        return oddeleni.PridejPorost(std::move(porost));
    };
    // Looks a group up by compartment 1 and the exact values.
    const auto najdi = [](const TPTOddeleni& oddeleni, const Skupina& s) {
        return oddeleni.NajdiPorost(1, QLatin1String(s.dil), s.katastr, s.vlastnik, QLatin1String(s.por));
    };
    // Describes a group as designation/territory/owner, for example "a1/1/5".
    const auto popis = [](const TPTPorost& p) {
        return p.KodPorostu.KodDil + p.KodPorostu.KodPor + QLatin1Char('/') + QString::number(p.KodKatVl.Katastr)
               + QLatin1Char('/') + QString::number(p.KodKatVl.Vlastnik);
    };
    const struct {
        const char* nazev;
        std::vector<Skupina> skupiny;
        QStringList poradi;
        // Lookups that must fail: the same letters in another case, a stand with a trailing blank,
        // or a combination never added.
        std::vector<Skupina> nenalezene;
    } pripady[] = {
        {"in key order",
         {{"a", "1", 1, 5}, {"a", "2", 1, 5}, {"b", "1", 1, 5}},
         {"a1/1/5", "a2/1/5", "b1/1/5"},
         {{"A", "1", 1, 5}, {"a", "1 ", 1, 5}}},
        {"backwards", {{"b", "1", 1, 5}, {"a", "2", 1, 5}, {"a", "1", 1, 5}}, {"a1/1/5", "a2/1/5", "b1/1/5"}, {}},
        {"one into the middle",
         {{"a", "1", 1, 5}, {"c", "1", 1, 5}, {"b", "1", 1, 5}, {"d", "1", 1, 5}},
         {"a1/1/5", "b1/1/5", "c1/1/5", "d1/1/5"},
         {}},
        {"territory and owner after the stand",
         {{"a", "1", 2, 5}, {"a", "1", 1, 7}, {"a", "1", 1, 5}},
         {"a1/1/5", "a1/1/7", "a1/2/5"},
         {{"a", "1", 2, 7}, {"a", "2", 1, 5}}},
        {"letter case: one order, two groups",
         {{"b", "1", 1, 5}, {"A", "1", 1, 5}, {"a", "1", 1, 5}, {"B", "1", 1, 5}},
         {"A1/1/5", "a1/1/5", "b1/1/5", "B1/1/5"},
         {{"A", "2", 1, 5}}},
        {"equal values twice", {{"a", "1", 1, 5}, {"b", "1", 1, 5}, {"a", "1", 1, 5}}, {"a1/1/5", "a1/1/5", "b1/1/5"}, {}},
    };
    // One list serves all cases in turn, as it serves compartment after compartment in a run.
    TPTOddeleni oddeleni;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The list serves compartment after compartment.
        oddeleni.Vyprazdni();
        // Each added value set records the group a later lookup must return. When equal values
        // were added before, that is the earlier group, found before the new one is added.
        std::vector<TPTPorost*> pridane;
        for (const Skupina& s : c.skupiny) {
            TPTPorost* drivejsi = najdi(oddeleni, s);
            TPTPorost* p = pridej(oddeleni, s);
            pridane.push_back(drivejsi ? drivejsi : p);
        }
        QStringList poradi;
        // The list's order as stored, read back through its index.
        for (int i = 0; i < oddeleni.Count(); ++i)
            poradi << popis(*oddeleni.Objects(i));
        EXPECT_EQ(poradi, c.poradi);
        // Every added value set, repeated ones too, must find its recorded group.
        for (size_t i = 0; i < c.skupiny.size(); ++i)
            EXPECT_EQ(najdi(oddeleni, c.skupiny[i]), pridane[i]) << popis(*pridane[i]).toStdString();
        for (const Skupina& s : c.nenalezene)
            EXPECT_EQ(najdi(oddeleni, s), nullptr) << s.dil << s.por;
    }
    // Emptying leaves no groups, and nothing is found afterwards.
    oddeleni.Vyprazdni();
    EXPECT_EQ(oddeleni.Count(), 0);
    EXPECT_EQ(najdi(oddeleni, {"a", "1", 1, 5}), nullptr);
}

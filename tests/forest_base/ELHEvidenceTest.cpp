// The management register: derived keys of a row, the annual report, the
// bark-beetle months and positioning by the designation key.
#include "forest_base/ELHEvidence.h"
#include "platform/Exception.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Inputs of one register row; each test sets only the fields it needs with designated
// initialisers, and the rest default to compartment 1, sub-compartment "a", stand "1", group "1a",
// 1 January 2020, with no owner code, MZD flag or storey.
struct R {
    int32_t odd = 1;
    const char* psk = "1a";
    int32_t vykon = 0;
    int32_t pod = 0;
    int32_t rok = 2020;
    int32_t mesic = 1;
    int32_t den = 1;
    double plocha = 0;
    double mnozstvi = 0;
    const char* maj = "";
    const char* jeMZD = "";
    const char* dil = "a";
    const char* por = "1";
    const char* etaz = "";
};

// Copies every field of R into a new row and adds it to the set with AddElement; the row pointer
// is returned so a test can read or change it afterwards. The text fields go through
// QLatin1String, so the codes given here are plain ASCII.
TRadekLHEvidence* Pridej(TRadekLHEvidenceMN& mn, const R& r)
{
    auto* e = new TRadekLHEvidence();
    e->FODD = r.odd;
    e->FDIL = QLatin1String(r.dil);
    e->FPOR = QLatin1String(r.por);
    e->FPSK = QLatin1String(r.psk);
    e->FETAZ = QLatin1String(r.etaz);
    e->FVykon = r.vykon;
    e->FPodVykon = r.pod;
    e->FRok = r.rok;
    e->FMesic = r.mesic;
    e->FDen = r.den;
    e->FPlocha = r.plocha;
    e->FMnozstvi = r.mnozstvi;
    e->FMAJ_KOD = QLatin1String(r.maj);
    e->FJeMZD = QLatin1String(r.jeMZD);
    mn.AddElement(e);
    return e;
}

// Rows are added in list order, and several tests depend on that order: the column search, the
// sorting and which row a report column takes its designation from.
Owned<TRadekLHEvidenceMN> Registr(std::initializer_list<R> radky)
{
    Owned<TRadekLHEvidenceMN> mn(new TRadekLHEvidenceMN);
    for (const R& r : radky)
        Pridej(*mn, r);
    return mn;
}

// In the annual reports below, index 0 is the total column and compartment columns follow in the
// order they were made.
TSloupecRocniVykaz* Sloupec(TSloupecRocniVykazMN* v, int i)
{
    return static_cast<TSloupecRocniVykaz*>(v->Get(i));
}

TEST(RadekLHEvidence, DerivedKeysAndCodes)
{
    auto mn = Registr({});
    TRadekLHEvidence* r = Pridej(*mn, {.odd = 12, .psk = "1A/2", .vykon = 111, .pod = 5, .rok = 2020,
                                       .mesic = 3, .den = 20});
    // Each part of the group is lowercased and padded to three characters: "1A" becomes " 1a" and
    // "2" becomes " 2 ", keeping the slash between them.
    EXPECT_EQ(r->GetPSK(), QStringLiteral(" 1a/ 2 "));
    EXPECT_EQ(r->GetETAZ(), QStringLiteral(" 1a"));  // from the group's first part
    // Compartment 12 is padded to four characters ("  12"), followed by sub-compartment "a", stand
    // "1", the group " 1a/ 2 " and the storey " 1a".
    EXPECT_EQ(r->GetOddDilPorPskEt(), QStringLiteral("  12a1 1a/ 2  1a"));
    // Same key as above, but the compartment's padding is '-' instead of blanks.
    EXPECT_EQ(r->GetOddDilPorPskEtMinus(), QStringLiteral("--12a1 1a/ 2  1a"));
    // Fixed widths: activity 111 as "0111", sub-activity 5 as "005", year 2020 as "02020", month 3
    // as "003" and day 20 as "020".
    EXPECT_EQ(r->GetVykPodvykDat(), QStringLiteral("011100502020003020"));
    // Year, month and activity, using the same widths as the previous key: "02020" + "003" +
    // "0111".
    EXPECT_EQ(r->GetRokMesicVykon(), QStringLiteral("020200030111"));
    // The code is activity * 1000 + sub-activity: 111 * 1000 + 5 = 111005.
    EXPECT_EQ(r->GetKod(), 111005);
    r->FETAZ = QStringLiteral("2");
    // A storey that is set is padded like a group part, not derived from the group.
    EXPECT_EQ(r->GetETAZ(), QStringLiteral(" 2 "));
    r->FRokZadani = 2021;
    r->FMesicZadani = 1;
    r->FDenZadani = 2;
    r->FZadaniHodina = 13;
    r->FZadaniMinuta = 4;
    r->FZadaniVterina = 5;
    // Entry time with a five-digit year and three-digit month, day, hour, minute and second:
    // "02021" "001" "002" "013" "004" "005".
    EXPECT_EQ(r->GetCasZadani(), QStringLiteral("02021001002013004005"));
    // Properties read by name give the same.
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("Kod")), QStringLiteral("111005"));
    // The lowercase name "etaz" still finds the ETAZ property.
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("etaz")), QStringLiteral(" 2 "));
}

TEST(RadekLHEvidence, ActivityCodeWrapsLikeAnIntegerExpression)
{
    // The code is computed in 32-bit arithmetic that wraps. For example, 2147483 * 1000 =
    // 2147483000, plus 2147483647 gives 4294966647, and subtracting 2^32 leaves -649.
    const struct {
        int32_t vykon, pod, kod;
    } cases[] = {
        {111, 5, 111005},
        {-5, 7, -4993},
        {std::numeric_limits<int32_t>::max(), 3, -997},   // (2^31 - 1) * 1000 wraps to -1000
        {std::numeric_limits<int32_t>::min(), -1, -1},    // 2^31 * 1000 wraps to 0
        {2147483, std::numeric_limits<int32_t>::max(), -649},
    };
    for (const auto& c : cases) {
        // Each row here belongs to no set, so the test releases it itself with Free().
        auto* r = new TRadekLHEvidence;
        r->FVykon = c.vykon;
        r->FPodVykon = c.pod;
        EXPECT_EQ(r->GetKod(), c.kod) << c.vykon << " " << c.pod;
        r->Free();
    }
}

TEST(RadekLHEvidence, NameAndHatchingWithoutASetOrACodeList)
{
    Owned<TRadekLHEvidence> samotny(new TRadekLHEvidence);
    // A row with no owning set has no code list to ask, so both its name and its hatching are
    // empty.
    EXPECT_EQ(samotny->GetNazevCinnosti(), QString());
    EXPECT_EQ(samotny->GetSrafa(), QString());
    EXPECT_EQ(samotny->OwnerRadekLHEvidenceMN(), nullptr);

    auto mn = Registr({{.vykon = 10, .pod = 2}});
    auto* r = static_cast<TRadekLHEvidence*>(mn->Get(0));
    EXPECT_EQ(r->OwnerRadekLHEvidenceMN(), mn.get());
    // Inside a set that has no code list, the name is the failure marker "*zz1*" followed by the
    // code 10 * 1000 + 2 = 10002.
    EXPECT_EQ(r->GetNazevCinnosti(), QStringLiteral("*zz1*10002"));
    EXPECT_EQ(r->GetSrafa(), QStringLiteral("*"));
}

TEST(RadekLHEvidence, NameAndHatchingFromTheActivityCodeList)
{
    // An in-memory code list keyed by the integer code, with a description and a hatching column.
    auto cis = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    cis->GetFieldDefs().Add(QStringLiteral("Kod"), lhp::FieldType::Integer);
    cis->GetFieldDefs().Add(QStringLiteral("POPIS"), lhp::FieldType::String, 40);
    cis->GetFieldDefs().Add(QStringLiteral("SRAFA"), lhp::FieldType::String, 4);
    cis->CreateTable();
    for (const auto& [kod, popis, srafa] :
         {std::tuple{10002, "Vznik holiny", "/"}, std::tuple{111005, "Kůrovcová těžba", "X"}}) {
        cis->Append();
        cis->FieldByName(QStringLiteral("Kod")).SetAsInteger(kod);
        cis->FieldByName(QStringLiteral("POPIS")).SetAsString(QString::fromUtf8(popis));
        cis->FieldByName(QStringLiteral("SRAFA")).SetAsString(QLatin1String(srafa));
        cis->Post();
    }
    auto mn = Registr({{.vykon = 111, .pod = 5}, {.vykon = 25, .pod = 1}});
    // The list is attached to the set after the rows were added; the rows reach it through their
    // owner when asked.
    mn->ciselVykonPodVykon = cis.get();
    auto* r = static_cast<TRadekLHEvidence*>(mn->Get(0));
    EXPECT_EQ(r->GetNazevCinnosti(), QStringLiteral("Kůrovcová těžba"));
    EXPECT_EQ(r->GetSrafa(), QStringLiteral("X"));
    auto* neni = static_cast<TRadekLHEvidence*>(mn->Get(1));
    // Code 25 * 1000 + 1 = 25001 is not in the list, so the result is the not-found marker.
    EXPECT_EQ(neni->GetNazevCinnosti(), QStringLiteral("*zz2*25001"));
    // A missing code makes the hatching property give the same not-found marker as the name.
    EXPECT_EQ(neni->GetPropertyStringByName(QStringLiteral("Srafa")), QStringLiteral("*zz2*25001"));
}

TEST(RadekLHEvidence, PublishedOrderAndStoredFlags)
{
    const TClass* c = TRadekLHEvidence::StaticClass();
    const auto& props = c->Properties();
    // The class's own properties come after all the inherited ones, so indexes are counted from
    // this size.
    const auto zakladni = TObecnyLesniPrvek::StaticClass()->Properties().size();
    const char* const ocekavane[] = {
        "ODD", "DIL", "POR", "PSK", "ETAZ", "MAJ_KOD", "MAJ_DRUH", "CisloDokladu", "DruhUkonu",
        "DruhPohybu", "Vykon", "PodVykon", "Rok", "Mesic", "Den", "Drevina", "JeMZD", "RokZadani",
        "MesicZadani", "DenZadani", "ZadaniHodina", "ZadaniMinuta", "ZadaniVterina", "Plocha",
        "Mnozstvi", "Poznamka", "PrirustekHoliny", "OddDilPorPskEt", "OddDilPorPskEtMinus",
        "VykPodvykDat", "RokMesicVykon", "CasZadani", "Kod", "NazevCinnosti", "Srafa"};
    // The class adds exactly the 35 listed properties to the inherited ones.
    ASSERT_EQ(props.size(), zakladni + std::size(ocekavane));
    Owned<TRadekLHEvidence> r(new TRadekLHEvidence);
    for (size_t i = 0; i < std::size(ocekavane); ++i) {
        const PropertyDescriptor* d = props[zakladni + i];
        EXPECT_EQ(d->Name, QLatin1String(ocekavane[i]));
        // The first 27, ODD through PrirustekHoliny, are stored; the eight derived keys, codes and
        // names that follow are not.
        EXPECT_EQ(d->IsStoredOn(r.get()), i < 27) << ocekavane[i];
    }
    EXPECT_NE(GetKruvoClass(QStringLiteral("TRadekLHEvidence")), nullptr);
    EXPECT_NE(GetKruvoClass(QStringLiteral("TRadekLHEvidenceMN")), nullptr);
    // Rows and sets can be found by class name, but report columns cannot.
    EXPECT_EQ(GetKruvoClass(QStringLiteral("TSloupecRocniVykaz")), nullptr);
}

TEST(RocniVykaz, ColumnsPerStoreyAndTheTotalColumnFirst)
{
    // Compartment 1: non-forest planting 0.5, planting 1.25 that also counts as MZD, a felling of
    // 13.5 by owner A counted as both bark-beetle and MN, and a felling of 20.4 counted as MU.
    // Compartment 2: a clearing of 0.75, a cleaning of 0.5, and fellings of 12.5 and 7 counted as
    // PU, the first also adding 0.25 of thinning.
    auto mn = Registr({
        {.odd = 1, .vykon = 11, .pod = 51, .plocha = 0.5},
        {.odd = 1, .vykon = 11, .pod = 1, .plocha = 1.25, .jeMZD = "ANO"},
        {.odd = 2, .psk = "3b", .vykon = 10, .plocha = 0.75},
        {.odd = 2, .psk = "3b", .vykon = 111, .pod = 2, .plocha = 0.25, .mnozstvi = 12.5},
        {.odd = 1, .vykon = 111, .pod = 5, .mnozstvi = 13.5, .maj = "A"},
        {.odd = 1, .vykon = 111, .pod = 16, .mnozstvi = 20.4},
        {.odd = 2, .psk = "3b", .vykon = 25, .plocha = 0.5},
        {.odd = 2, .psk = "3b", .vykon = 111, .pod = 3, .mnozstvi = 7},
        {.odd = 3, .vykon = 10, .rok = 2019, .plocha = 9},  // another year
        {.odd = 4, .vykon = 999, .plocha = 9},              // no rule: no column
    });
    // An empty owner code means all owners. The result has three columns: the total, compartment 1
    // and compartment 2; the 2019 row and the row of activity 999 add nothing.
    TSloupecRocniVykazMN* v = mn->GetRocniVykaz(2020, QString());
    ASSERT_EQ(v->GetCount(), 3);
    EXPECT_EQ(v->VypoctenoZaRok, 2020);

    TSloupecRocniVykaz* celkem = Sloupec(v, 0);
    TSloupecRocniVykaz* s1 = Sloupec(v, 1);
    TSloupecRocniVykaz* s2 = Sloupec(v, 2);
    EXPECT_EQ(celkem->FOdd, 0);
    // The total column has compartment 0, written with '-' padding.
    EXPECT_EQ(celkem->GetOddDilPorPskEtMinus(), QStringLiteral("---0"));
    EXPECT_EQ(s1->FOdd, 1);
    EXPECT_EQ(s1->FPSK, QStringLiteral(" 1a"));
    EXPECT_EQ(s1->GetEtaz(), QStringLiteral(" 1a"));
    // A compartment column takes its designation key from the first row that made it.
    EXPECT_EQ(s1->GetOddDilPorPskEtMinus(), static_cast<TRadekLHEvidence*>(mn->Get(0))->GetOddDilPorPskEtMinus());
    EXPECT_EQ(s2->FOdd, 2);

    struct Hodnoty {
        double nelesni, holina, zalesneni, mzd, prorezavky, probirky;
        int32_t pu, mu, pn, mnah, kurovec, celkem;
    };
    // Collects one column's twelve figures so that each column is checked the same way; the total
    // felling is computed by the column itself.
    auto hodnoty = [](const TSloupecRocniVykaz* s) {
        return Hodnoty{s->FZalesneniNelesnichPud, s->FVznikHoliny, s->FZalesneni, s->FZalesneniMZD,
                       s->FProrezavky, s->FProbirky40, s->FPU, s->FMU, s->FPN, s->FMN, s->FKurovec,
                       const_cast<TSloupecRocniVykaz*>(s)->GetTezbaCelkem()};
    };
    auto porovnej = [&](const TSloupecRocniVykaz* s, const Hodnoty& o, const char* jmeno) {
        const Hodnoty h = hodnoty(s);
        EXPECT_DOUBLE_EQ(h.nelesni, o.nelesni) << jmeno;
        EXPECT_DOUBLE_EQ(h.holina, o.holina) << jmeno;
        EXPECT_DOUBLE_EQ(h.zalesneni, o.zalesneni) << jmeno;
        EXPECT_DOUBLE_EQ(h.mzd, o.mzd) << jmeno;
        EXPECT_DOUBLE_EQ(h.prorezavky, o.prorezavky) << jmeno;
        EXPECT_DOUBLE_EQ(h.probirky, o.probirky) << jmeno;
        EXPECT_EQ(h.pu, o.pu) << jmeno;
        EXPECT_EQ(h.mu, o.mu) << jmeno;
        EXPECT_EQ(h.pn, o.pn) << jmeno;
        EXPECT_EQ(h.mnah, o.mnah) << jmeno;
        EXPECT_EQ(h.kurovec, o.kurovec) << jmeno;
        EXPECT_EQ(h.celkem, o.celkem) << jmeno;
    };
    // 13.5 rounds to 14 and 12.5 to 12 (halves to even); 20.4 to 20.
    porovnej(s1, {0.5, 0, 1.25, 1.25, 0, 0, 0, 20, 0, 14, 14, 34}, "compartment 1");
    // PU is 12 + 7 = 19, and that is also the column's total felling.
    porovnej(s2, {0, 0.75, 0, 0, 0.5, 0.25, 19, 0, 0, 0, 0, 19}, "compartment 2");
    // The total column sums the compartment columns; its total felling is 34 + 19 = 53.
    porovnej(celkem, {0.5, 0.75, 1.25, 1.25, 0.5, 0.25, 19, 20, 0, 14, 14, 53}, "total");

    // Owner B leaves out the felling of owner A.
    v = mn->GetRocniVykaz(2020, QStringLiteral("B"));
    // The report records the owner code it was computed for.
    EXPECT_EQ(v->VypoctenoProMAJ_KOD, QStringLiteral("B"));
    EXPECT_EQ(Sloupec(v, 0)->FMN, 0);
    EXPECT_EQ(Sloupec(v, 0)->FKurovec, 0);
    // Only rows with the requested owner code count, and rows without one are left out.
    EXPECT_EQ(Sloupec(v, 0)->FMU, 0);  // the other rows have no owner code either
    v = mn->GetRocniVykaz(2020, QStringLiteral("A"));
    // Owner A's only row is in compartment 1, so the report has just the total and that one
    // column.
    ASSERT_EQ(v->GetCount(), 2);
    EXPECT_EQ(Sloupec(v, 0)->FKurovec, 14);
    // All owners again: recomputed, not the report of the last owner.
    v = mn->GetRocniVykaz(2020, QString());
    // Asking for all owners again recomputes the report, so the figures of the full register come
    // back.
    EXPECT_EQ(Sloupec(v, 0)->FMU, 20);
    EXPECT_EQ(Sloupec(v, 0)->FKurovec, 14);
}

TEST(RocniVykaz, CachedPerYearAndOwnerCode)
{
    auto mn = Registr({{.vykon = 10, .plocha = 1}});
    // One column for compartment 1 plus the total column.
    TSloupecRocniVykazMN* v = mn->GetRocniVykaz(2020, QString());
    ASSERT_EQ(v->GetCount(), 2);
    // A row added later is not seen while the same year and owner are asked for.
    Pridej(*mn, {.vykon = 10, .plocha = 2});
    // The same year and owner return the stored report, so the clearing of 2 added afterwards is
    // not included.
    EXPECT_DOUBLE_EQ(Sloupec(mn->GetRocniVykaz(2020, QString()), 0)->FVznikHoliny, 1);
    // The stored report is the very same object, not a copy.
    EXPECT_EQ(mn->GetRocniVykaz(2020, QString()), v);
    // Another year recomputes.
    v = mn->GetRocniVykaz(2019, QString());
    // With no 2019 rows, no compartment column is made.
    ASSERT_EQ(v->GetCount(), 1);  // only the total column, all zero
    EXPECT_DOUBLE_EQ(Sloupec(v, 0)->FVznikHoliny, 0);
    EXPECT_EQ(Sloupec(v, 0)->GetTezbaCelkem(), 0);
    // Asking for 2020 after 2019 recomputes it and now includes both clearings: 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(Sloupec(mn->GetRocniVykaz(2020, QString()), 0)->FVznikHoliny, 3);
}

TEST(RocniVykaz, TotalFellingWrapsLikeAnIntegerSum)
{
    // A column created on its own, outside any report, which the test frees itself.
    auto* s = new TSloupecRocniVykaz;
    s->FMU = std::numeric_limits<int32_t>::max();
    s->FPU = 1;
    s->FPN = 2;
    s->FMN = 3;
    // MU + PU + PN + MN in 32-bit arithmetic: INT32_MAX + 1 wraps to INT32_MIN, and adding 2 and 3
    // gives INT32_MIN + 5.
    EXPECT_EQ(s->GetTezbaCelkem(), std::numeric_limits<int32_t>::min() + 5);
    s->Free();
}

TEST(RocniVykaz, ColumnsAreSearchedByHalvingInCreationOrder)
{
    // Columns made for compartments 2 then 1; a later row of compartment 2,
    // met while compartment 1's column is current, is not found by the
    // halving search of the unsorted columns and gets a column of its own.
    auto mn = Registr({{.odd = 2, .vykon = 10, .plocha = 1},
                       {.odd = 1, .vykon = 10, .plocha = 2},
                       {.odd = 2, .vykon = 10, .plocha = 4}});
    TSloupecRocniVykazMN* v = mn->GetRocniVykaz(2020, QString());
    // The total column, then columns for compartments 2, 1 and 2.
    ASSERT_EQ(v->GetCount(), 4);
    EXPECT_EQ(Sloupec(v, 1)->FOdd, 2);
    EXPECT_EQ(Sloupec(v, 2)->FOdd, 1);
    EXPECT_EQ(Sloupec(v, 3)->FOdd, 2);
    EXPECT_DOUBLE_EQ(Sloupec(v, 3)->FVznikHoliny, 4);
    // The total column still counts each row once: 1 + 2 + 4 = 7.
    EXPECT_DOUBLE_EQ(Sloupec(v, 0)->FVznikHoliny, 7);
}

TEST(MesiceKurovce, MonthsOfTheYearAndTheStateCarriedIn)
{
    // One case: its rows, the expected opening state before January, and the expected figures for
    // selected months.
    struct Pripad {
        const char* popis;
        std::vector<R> radky;
        int32_t stav0;
        std::vector<std::tuple<int, int32_t, int32_t, int32_t>> mesice;  // month, increase, decrease, end state
    };
    // Activity 700 is an increase and activity 111 with sub-activity 5 a decrease; other
    // activities and sub-activities are ignored. A felling dated after the 15th is counted in the
    // next month, except in December. Quantities are rounded half to even, so 12.5 becomes 12. In
    // the last case, 100 is carried in from 2019, 50 is added in April, the 70 felled on 28 April
    // counts in May (leaving 80), and 30 in June leaves 50.
    const std::vector<Pripad> pripady = {
        {"felling of 12.5 on 20 March counts 12 into April",
         {{.vykon = 111, .pod = 5, .mesic = 3, .den = 20, .mnozstvi = 12.5}},
         0,
         {{3, 0, 0, 0}, {4, 0, 12, -12}, {12, 0, 0, -12}}},
        {"20 December stays December",
         {{.vykon = 111, .pod = 5, .mesic = 12, .den = 20, .mnozstvi = 12.5}},
         0,
         {{11, 0, 0, 0}, {12, 0, 12, -12}}},
        {"the 15th stays in its month",
         {{.vykon = 700, .mesic = 5, .den = 15, .mnozstvi = 8}},
         0,
         {{5, 8, 0, 8}, {6, 0, 0, 8}}},
        {"earlier years carry their balance",
         {{.vykon = 700, .rok = 2018, .mnozstvi = 30}, {.vykon = 111, .pod = 5, .rok = 2019, .mnozstvi = 10}},
         20,
         {{1, 0, 0, 20}, {12, 0, 0, 20}}},
        {"later years, other activities and other fellings are ignored",
         {{.vykon = 700, .rok = 2021, .mnozstvi = 30},
          {.vykon = 111, .pod = 6, .mesic = 2, .mnozstvi = 10},
          {.vykon = 10, .mesic = 2, .mnozstvi = 10}},
         0,
         {{2, 0, 0, 0}, {12, 0, 0, 0}}},
        {"a month outside 0 to 12 is skipped",
         {{.vykon = 700, .mesic = 13, .mnozstvi = 30},
          {.vykon = 700, .mesic = -1, .mnozstvi = 30},
          {.vykon = 700, .mesic = 2, .mnozstvi = 5}},
         0,
         {{2, 5, 0, 5}, {12, 0, 0, 5}}},
        {"a balance through the year",
         {{.vykon = 700, .rok = 2019, .mnozstvi = 100},
          {.vykon = 700, .mesic = 4, .den = 2, .mnozstvi = 50},
          {.vykon = 111, .pod = 5, .mesic = 4, .den = 28, .mnozstvi = 70},
          {.vykon = 111, .pod = 5, .mesic = 6, .mnozstvi = 30}},
         100,
         {{3, 0, 0, 100}, {4, 50, 0, 150}, {5, 0, 70, 80}, {6, 0, 30, 50}, {12, 0, 0, 50}}},
    };
    for (const Pripad& p : pripady) {
        Owned<TRadekLHEvidenceMN> mn(new TRadekLHEvidenceMN);
        for (const R& r : p.radky)
            Pridej(*mn, r);
        TMesicKurovceMN* k = mn->GetSoucetKurovce(2020);
        // Thirteen entries: entry 0 holds the state carried in from earlier years, and entries 1
        // to 12 are the months.
        ASSERT_EQ(k->GetCount(), 13) << p.popis;
        EXPECT_EQ(k->VypoctenoZaRok, 2020);
        EXPECT_EQ(k->getMesicKurovce(0)->FKonecnyStav, p.stav0) << p.popis;
        for (const auto& [m, prir, ubyt, stav] : p.mesice) {
            EXPECT_EQ(k->getMesicKurovce(m)->FPrirustek, prir) << p.popis << " month " << m;
            EXPECT_EQ(k->getMesicKurovce(m)->FUbytek, ubyt) << p.popis << " month " << m;
            EXPECT_EQ(k->getMesicKurovce(m)->FKonecnyStav, stav) << p.popis << " month " << m;
        }
    }
}

TEST(MesiceKurovce, KeptUntilAnotherYearIsAsked)
{
    auto mn = Registr({{.vykon = 700, .mesic = 2, .mnozstvi = 5}, {.vykon = 700, .rok = 2021, .mesic = 2, .mnozstvi = 7}});
    // Only the February 2020 row of 5 counts here.
    TMesicKurovceMN* k = mn->GetSoucetKurovce(2020);
    EXPECT_EQ(k->getMesicKurovce(2)->FPrirustek, 5);
    Pridej(*mn, {.vykon = 700, .mesic = 2, .mnozstvi = 1});
    // The summary for the same year is reused, so the row added afterwards is not counted.
    EXPECT_EQ(mn->GetSoucetKurovce(2020)->getMesicKurovce(2)->FPrirustek, 5);
    // Asking for another year refills the same summary object, so k now shows 2021.
    EXPECT_EQ(mn->GetSoucetKurovce(2021), k);
    // The state carried into 2021 is the 5 and the 1 added in February 2020.
    EXPECT_EQ(k->getMesicKurovce(0)->FKonecnyStav, 6);
    EXPECT_EQ(k->getMesicKurovce(2)->FPrirustek, 7);
    // Published in the order decrease, increase, end state.
    const auto& props = TMesicKurovce::StaticClass()->Properties();
    const auto n = props.size();
    // The last three published properties are the decrease, the increase and the end state.
    EXPECT_EQ(props[n - 3]->Name, QStringLiteral("Ubytek"));
    EXPECT_EQ(props[n - 1]->Name, QStringLiteral("KonecnyStav"));
}

TEST(MesiceKurovce, AQuantityThatIsNoNumberRaisesAsTheRuntimeDid)
{
    // The error comes from rounding a quantity that is not a number.
    auto mn = Registr({{.vykon = 700, .mesic = 2, .mnozstvi = std::nan("")}});
    EXPECT_THROW(mn->GetSoucetKurovce(2020), EInvalidOp);
}

TEST(RadekLHEvidenceMN, PositioningByTheDesignationKey)
{
    auto mn = Registr({{.odd = 3}, {.odd = 1}, {.odd = 2, .psk = "2"}});
    // After sorting ascending by the designation key, the rows are in compartment order 1, 2, 3.
    mn->setridPodlePropertyString(QStringLiteral("OddDilPorPskEtMinus"), true);
    auto* r2 = static_cast<TRadekLHEvidence*>(mn->Get(1));
    ASSERT_EQ(r2->FODD, 2);
    // The current row is moved away first so that the lookup below has to set it.
    mn->SetAktualniPrvek(mn->Get(0));
    mn->nastavAktualDleOddDilPorPskEtMinus(r2->GetOddDilPorPskEtMinus());
    EXPECT_EQ(mn->GetAktualniPrvek(), r2);
    // A key that no row has makes the set's empty element current.
    mn->nastavAktualDleOddDilPorPskEtMinus(QStringLiteral("--99a1 1a 1a"));
    EXPECT_EQ(mn->GetAktualniPrvek(), mn->GetPrazdny());
    EXPECT_EQ(mn->GetPrazdny(), mn->GetPrazdny());  // made once
    Owned<TRadekLHEvidenceMN> prazdna(new TRadekLHEvidenceMN);
    // In a set with no rows, every lookup ends on the empty element.
    prazdna->nastavAktualDleOddDilPorPskEtMinus(QStringLiteral("---1"));
    EXPECT_EQ(prazdna->GetAktualniPrvek(), prazdna->GetPrazdny());
}

TEST(RadekLHEvidenceMN, SavedWithBackupsAndLoadedBack)
{
    lhp::test::TempDir dir;
    // The file sits in a subfolder that does not exist yet.
    const QString P = dir.File(QStringLiteral("spol/LHEvidence.Kru"));
    // Records the messages shown while saving and loading; they are printed if loading does not
    // give a register set.
    lhp::ScopedRecordingUI ui;
    auto mn = Registr({{.odd = 7, .psk = "2b", .vykon = 111, .pod = 5, .mesic = 4, .den = 16,
                        .plocha = 0.25, .mnozstvi = 12.5, .maj = "A", .jeMZD = "ANO", .etaz = "3"}});
    // The sort kind is stored in the file and checked again after loading.
    mn->fdruhtrideni = EvDleCasuZadani;
    auto* r = static_cast<TRadekLHEvidence*>(mn->Get(0));
    r->FPoznamka = QStringLiteral("kůrovec, nahodilá těžba");
    r->FZadaniVterina = 59;
    mn->GetSoucetKurovce(2020);  // the summaries are not part of the file
    mn->FAdresaKruu = P;
    // Saving twice with up to three backups leaves the first file as backup LHEvidence1.Kru.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(mn->UlozDoKruuPodleAdresy(3));
    EXPECT_TRUE(QFileInfo::exists(P));
    EXPECT_TRUE(QFileInfo::exists(dir.File(QStringLiteral("spol/LHEvidence1.Kru"))));

    Owned<TLesniMnozina> nacteny(NactiMnozinuZKruu(P));
    auto* m2 = dynamic_cast<TRadekLHEvidenceMN*>(nacteny.get());
    ASSERT_NE(m2, nullptr) << ui->Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m2->fdruhtrideni, EvDleCasuZadani);
    // A loaded set starts with no bark-beetle summary.
    EXPECT_EQ(m2->FMesicKurovceMN, nullptr);
    ASSERT_EQ(m2->GetCount(), 1);
    auto* r2 = dynamic_cast<TRadekLHEvidence*>(m2->Get(0));
    ASSERT_NE(r2, nullptr);
    // Each stored property is compared through its string form.
    for (const PropertyDescriptor* d : TRadekLHEvidence::StaticClass()->Properties()) {
        if (d->IsStoredOn(r)) {
            EXPECT_EQ(r2->GetPropertyStringByName(d->Name), r->GetPropertyStringByName(d->Name))
                << d->Name.toStdString();
        }
    }
    // The file holds the read forms of the designation.
    EXPECT_EQ(r2->FETAZ, QStringLiteral(" 3 "));
    // The group is saved in its padded, lowercased read form.
    EXPECT_EQ(r2->FPSK, QStringLiteral(" 2b"));
    EXPECT_EQ(r2->FPoznamka, r->FPoznamka);
    // The felling of 16 April is counted in May, and 12.5 rounds half to even to 12.
    EXPECT_EQ(m2->GetSoucetKurovce(2020)->getMesicKurovce(5)->FUbytek, 12);
}

}  // namespace

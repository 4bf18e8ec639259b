// The area summaries by one attribute: bark peeling, pollution zones,
// phenotype classes, parcel categories and kinds of land per ORP, tending
// interventions, unit counts and forest managers, each fed a small plan and
// written into a Paradox table.
#include "forest_unit/LesVypocPlochy.h"

#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace lhp::fixtures;

namespace {

// Makes an owned summary set of type M with its computation flag on; every set in these tests is
// built this way before it is fed.
template <class M>
Owned<M> Nova()
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(true);
    return m;
}

// The set takes its input from the inputOddeleni member rather than an argument, so the member is
// set for the call and reset to null afterwards, leaving no pointer into a plan fixture that is
// later destroyed.
void Pripocti(TSouhrnnaMnozina& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    m.inputOddeleni = nullptr;
}

// Writes the set into a new Paradox table at the path and reads the file back raw; the dataset is
// destroyed first so the file is closed before it is read.
lhp::test::ParadoxRaw Zapis(TSouhrnnaMnozina& m, const QString& soubor)
{
    std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(soubor);
    m.DoTabulky(*tb, nullptr);
    tb.reset();
    return lhp::test::ReadParadoxRaw(soubor);
}

// A storey of the age with one species row of full share and stock.
void PridejEtazSDrevinou(PlanFixture& p, const char* etaz, int vek, const char* drevina, int zasoba)
{
    p.Pridej(QStringLiteral("ETAZ ") + QLatin1String(etaz));
    p.Etaz()->FVEK = vek;
    // The species row below gets the whole storey, so the expected areas are taken from that row
    // rather than from this number.
    p.Etaz()->FETAZ_PP = 2.0;
    p.Pridej(QStringLiteral("DR ") + QLatin1String(drevina));
    p.Drevina()->FZAST = 100;
    p.Drevina()->SetDR_ZAS_CEL(zasoba);
}

}  // namespace

TEST(AreaSummaries, BarkPeelingByAgeClass)
{
    // Each case gives age, damage kind and extent, and stock, and expects the age class and the
    // stock of the one written record, or no record when trida is 0.
    struct Pripad {
        const char* nazev;
        int vek;
        int poskozeni;
        int rozsah;
        int zasoba;
        int trida;  // 0: no record
        int zasobaTridy;
    };
    // With the extent 50 in every case half the stock is booked: 101/2 = 50.5 rounds to 50 and
    // 103/2 = 51.5 to 52, both to the even neighbour; age 185 is expected in class 17; age 0 and
    // damage kind 12 yield no record.
    const Pripad pripady[] = {
        {"half of 101 m3 rounds to even", 50, 26, 50, 101, 5, 50},
        {"half of 103 m3 rounds to even", 50, 26, 50, 103, 5, 52},
        {"age 185 counts as class 17", 185, 26, 50, 100, 17, 50},
        {"age 0 adds nothing", 0, 26, 50, 100, 0, 0},
        {"other damage adds nothing", 50, 12, 50, 100, 0, 0},
    };
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A fresh plan and a fresh set in each case, so nothing carries over between cases.
        PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
        PridejEtazSDrevinou(p, "1", c.vek, "SM", c.zasoba);
        p.Pridej(QStringLiteral("POSK 1"));
        p.Poskozeni()->FPOSKOZ_D = c.poskozeni;
        p.Poskozeni()->FPOSKOZ_R = c.rozsah;
        auto m = Nova<TPlochyDR_LoupaniMN>();
        Pripocti(*m, p.Oddeleni());
        // The written area is expected to be half the species' reduced area by stock, matching the
        // 50 per cent extent; it is read from the model after feeding.
        const double polovinaPlochy = p.Drevina()->GetRedukovanaPlochaDrDleZasoby() / 2;
        EXPECT_GT(polovinaPlochy, 0);
        const auto t = Zapis(*m, dir.Path() + QStringLiteral("/Loupani.db"));
        // The header is checked before the no-record case returns, so even an empty table must
        // have these four fields.
        EXPECT_EQ(t.fieldNames, (QStringList{"DR_ZKR", "VEK_ST", "ZASOBA", "PLOCHA"}));
        if (c.trida == 0) {
            EXPECT_TRUE(t.rows.empty());
            continue;
        }
        ASSERT_EQ(t.rows.size(), 1u);
        EXPECT_EQ(t.rows[0][0].toString().trimmed(), QStringLiteral("SM"));
        EXPECT_EQ(t.rows[0][1].toInt(), c.trida);
        EXPECT_EQ(t.rows[0][2].toInt(), c.zasobaTridy);
        EXPECT_DOUBLE_EQ(t.rows[0][3].toDouble(), polovinaPlochy);
    }
}

TEST(AreaSummaries, PollutionZonesCompareExactly)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    // Stand zone B becomes the first part of every record's key.
    p.Porost()->FPAS_OHR = QStringLiteral("B");
    p.Pridej(QStringLiteral("ETAZ 1"));
    p.Etaz()->FVEK = 60;
    p.Etaz()->FETAZ_PP = 4.0;
    struct Drevina {
        const char* kod;
        const char* zona;
    };
    // Four species rows of 25 per cent and stock 10: no zone, zone "0", uppercase "3A" and
    // lowercase "3a"; only the lowercase one matches the 3a bucket, and "3A" matches none.
    for (const Drevina& d : {Drevina{"SM", ""}, Drevina{"BK", "0"}, Drevina{"JD", "3A"}, Drevina{"DB", "3a"}}) {
        p.Pridej(QStringLiteral("DR ") + QLatin1String(d.kod));
        p.Drevina()->FZAST = 25;
        p.Drevina()->SetDR_ZAS_CEL(10);
        p.Drevina()->FIMISE = QLatin1String(d.zona);
    }
    // A storey with no species rows still yields a record, under the placeholder species "-+-".
    p.Pridej(QStringLiteral("ETAZ 2"));  // no species rows
    p.Etaz()->FETAZ_PP = 1.5;

    auto m = Nova<TPlochyDR_ImiseMN>();
    Pripocti(*m, p.Oddeleni());
    // Four species plus the placeholder give five records, in the order they were added.
    ASSERT_EQ(m->GetCount(), 5);
    auto radek = [&](int i) { return static_cast<TPlochyDR_IMISE*>(m->Get(i)); };
    // Keys: the zone padded with "-" to 2, the species with "-" to 3.
    EXPECT_EQ(radek(0)->GetName(), QStringLiteral("DR_Imise B-SM-"));
    // Zone "B" pads to "B-" and "-+-" already has three characters, giving "B--+-".
    EXPECT_EQ(radek(4)->GetName(), QStringLiteral("DR_Imise B--+-"));
    EXPECT_EQ(radek(4)->nDR_ZKR, QStringLiteral("-+-"));
    // The placeholder carries the empty storey's whole 1.5 ha as zone area.
    EXPECT_DOUBLE_EQ(radek(4)->PlochaZaPasmo, 1.5);
    // No zone and zone "0" add to the zone-0 pair only; "3A" to no pair.
    for (int i : {0, 1}) {
        EXPECT_EQ(radek(i)->nZasoba0, 10);
        EXPECT_GT(radek(i)->nPlocha0, 0);
    }
    EXPECT_EQ(radek(2)->nZasoba0 + radek(2)->nZasoba3a + radek(2)->nZasoba3b, 0);
    // A species whose zone matches nothing still books 25 per cent of 4 ha, 1.0 ha, as zone area.
    EXPECT_DOUBLE_EQ(radek(2)->PlochaZaPasmo, 1.0);
    EXPECT_EQ(radek(3)->nZasoba3a, 10);
    // 4 ha of the first storey plus 1.5 ha of the empty one: 5.5 ha.
    EXPECT_DOUBLE_EQ(m->SumPlochaZaPasmo(), 5.5);

    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/PlDrImise.db"));
    // Sixteen fields: zone and species, then seven stock/area pairs from 01 to 4b.
    ASSERT_EQ(t.fieldNames.size(), 16);
    EXPECT_EQ(t.fieldNames.mid(0, 4), (QStringList{"PAS_OHR", "DR_ZKR", "ZASOBA01", "PLOCHA01"}));
    EXPECT_EQ(t.fieldNames.last(), QStringLiteral("PLOCHA4b"));
    ASSERT_EQ(t.rows.size(), 5u);
    // The zone-0 pair is not written: the rows without a zone show nothing.
    for (int f = 2; f < 16; ++f)
        EXPECT_EQ(t.rows[0][f].toDouble(), 0) << f;
}

TEST(AreaSummaries, PhenotypeClassesRecomputeSpeciesAreas)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    // Forest region 16 and office 3207 end up in both the key and the combined code checked last.
    p.Porost()->FLES_OBL = QStringLiteral("16");
    p.Skupina()->FLLES_URAD = 3207;
    p.Pridej(QStringLiteral("ETAZ 1"));
    p.Etaz()->FETAZ_PP = 3.0;
    for (const char* d : {"SM", "BK", "JD"}) {
        p.Pridej(QStringLiteral("DR ") + QLatin1String(d));
        // JD gets 20 per cent and the others 40 of a 3 ha storey: 1.2 ha each for SM and BK, 0.6
        // ha for JD.
        p.Drevina()->FZAST = QLatin1String(d) == QLatin1String("JD") ? 20 : 40;
        p.Drevina()->FGEN_KLAS = QLatin1String(d) == QLatin1String("SM") ? QStringLiteral("A")
                                 : QLatin1String(d) == QLatin1String("BK") ? QStringLiteral("B")
                                                                           : QStringLiteral("C");
        p.Drevina()->FPLOCHA_DREVINY = 99;  // stale; the walk recomputes it
    }
    auto m = Nova<TPlochyORP_FenKlasMN>();
    Pripocti(*m, p.Oddeleni());
    // One record per species of class A or B; the JD row of class C adds none.
    ASSERT_EQ(m->GetCount(), 2);
    auto* sm = static_cast<TPlochyORP_FenKlas*>(m->Get(0));
    auto* bk = static_cast<TPlochyORP_FenKlas*>(m->Get(1));
    EXPECT_EQ(sm->GetName(), QStringLiteral("ORP_FenKlas ------3207SM --16"));
    // 40 per cent of 3 ha is 1.2 ha, booked only under the species' own class A.
    EXPECT_DOUBLE_EQ(sm->nPlochaA, 1.2);
    EXPECT_DOUBLE_EQ(sm->nPlochaB, 0);
    EXPECT_DOUBLE_EQ(bk->nPlochaB, 1.2);
    // p.Drevina() is the last row added, JD: the walk replaced the stale 99 with 20 per cent of 3
    // ha, 0.6.
    EXPECT_DOUBLE_EQ(p.Drevina()->GetPLOCHA_DREVINY(), 0.6);
    // Office and region are zero-padded to eight and four digits: 00003207 followed by 0016.
    EXPECT_EQ(sm->GetORP_LES_OBL(), QStringLiteral("000032070016"));
}

TEST(AreaSummaries, ParcelCategoriesAndKindsOfLandPerOrp)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    p.Skupina()->FLLES_URAD = 3207;
    // Category codes 11, 99, 13 and 12 spread over two stand groups, a non-forest area and an
    // other area, across ORPs 3207 and 4105.
    p.Skupina()->FKAT_PAR_KOD = 11;
    p.Skupina()->FPlocha = 2.0;
    p.Pridej(QStringLiteral("PSK 1b"));
    p.Skupina()->FLLES_URAD = 3207;
    p.Skupina()->FKAT_PAR_KOD = 99;
    p.Skupina()->FPlocha = 0.5;
    p.Pridej(QStringLiteral("BZL 1"));
    p.Bezlesi()->FLLES_URAD = 3207;
    p.Bezlesi()->FKAT_PAR_KOD = 13;
    p.Bezlesi()->FPlocha = 0.25;
    p.Pridej(QStringLiteral("OST 1"));
    p.Ostatni()->FLLES_URAD = 4105;
    p.Ostatni()->FKAT_PAR_KOD = 12;
    p.Ostatni()->FPlocha = 0.75;

    auto kat = Nova<TPlochyORP_KatParKodMN>();
    Pripocti(*kat, p.Oddeleni());
    const auto t = Zapis(*kat, dir.Path() + QStringLiteral("/KatParKod.db"));
    // The other areas are not visited: one record of ORP 3207.
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(kat->Get(0)->GetName(), QStringLiteral("ORP_KatParKod ------3207"));
    // 2.0 ha of code 11 in the second field, the non-forest 0.25 ha of code 13 in the fourth, the
    // 0.5 ha of code 99 in the last; the other area's code 12 in ORP 4105 is not counted.
    const QList<double> ocekavane{3207, 2.0, 0, 0.25, 0, 0.5};
    for (int f = 0; f < 6; ++f)
        EXPECT_DOUBLE_EQ(t.rows[0][f].toDouble(), ocekavane[f]) << t.fieldNames[f].toStdString();

    auto druhy = Nova<TPlochyORP_SK_BzlJpOstMN>();
    Pripocti(*druhy, p.Oddeleni());
    const auto d = Zapis(*druhy, dir.Path() + QStringLiteral("/SkBzlJpOst.db"));
    // This set does visit the other area, so ORP 4105 gets a second record.
    EXPECT_EQ(d.fieldNames, (QStringList{"ORP", "PLOCHSKU", "PLOCHBZL", "PLOCHJP", "PLOCHOST"}));
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(druhy->Get(0)->GetName(), QStringLiteral("ORP_SK_BzlJpOst 3207"));
    // The stand groups of one ORP add up regardless of category code: 2.0 + 0.5 = 2.5 ha.
    EXPECT_DOUBLE_EQ(d.rows[0][1].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(d.rows[0][2].toDouble(), 0.25);
    EXPECT_EQ(d.rows[1][0].toInt(), 4105);
    EXPECT_DOUBLE_EQ(d.rows[1][4].toDouble(), 0.75);
}

TEST(AreaSummaries, TendingInterventions)
{
    struct Pripad {
        const char* nazev;
        int vek;
        double pro;
        const char* proNal;
        double tv;
        const char* tvNal;
        // Rows in order with their two areas.
        std::vector<std::tuple<const char*, double, double>> radky;
    };
    // Cleaning books to PROREZAVKA, thinning to PROBIRKAdo40 up to age 40 and PROBIRKAnad40 from
    // 41; CELKEM sums both, and the second area counts only urgency "1"; records follow first use,
    // so in "both" CELKEM precedes the thinning row, and zero areas make no record.
    const Pripad pripady[] = {
        {"urgent cleaning", 10, 2.5, "1", 0, "", {{"PROREZAVKA", 2.5, 2.5}, {"CELKEM", 2.5, 2.5}}},
        {"thinning at 40", 40, 0, "", 1.0, "0", {{"PROBIRKAdo40", 1.0, 0}, {"CELKEM", 1.0, 0}}},
        {"thinning at 41", 41, 0, "", 1.0, "1", {{"PROBIRKAnad40", 1.0, 1.0}, {"CELKEM", 1.0, 1.0}}},
        {"both", 30, 0.5, "0", 1.5, "1",
         {{"PROREZAVKA", 0.5, 0}, {"CELKEM", 2.0, 1.5}, {"PROBIRKAdo40", 1.5, 1.5}}},
        {"nothing", 30, 0, "1", 0, "1", {}},
    };
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1"));
        p.Etaz()->FVEK = c.vek;
        p.Etaz()->FPRO_P = c.pro;
        p.Etaz()->FPRO_NAL = QLatin1String(c.proNal);
        p.Etaz()->FTV_P = c.tv;
        p.Etaz()->FTV_NAL = QLatin1String(c.tvNal);
        // Each case feeds a new set, so the expected rows are exactly those the one storey
        // produced.
        auto m = Nova<TPlochyVychZasahMN>();
        Pripocti(*m, p.Oddeleni());
        const auto t = Zapis(*m, dir.Path() + QStringLiteral("/PlVychZas.db"));
        ASSERT_EQ(t.rows.size(), c.radky.size());
        for (size_t i = 0; i < c.radky.size(); ++i) {
            const auto& [klic, plocha, naleh] = c.radky[i];
            EXPECT_EQ(m->Get(int32_t(i))->GetName(), QStringLiteral("VychZasah ") + QLatin1String(klic));
            // Without the preset rows the intervention's text stays empty.
            EXPECT_EQ(t.rows[i][0].toString(), QString());
            EXPECT_DOUBLE_EQ(t.rows[i][1].toDouble(), plocha);
            EXPECT_DOUBLE_EQ(t.rows[i][2].toDouble(), naleh);
        }
    }

    // The preset rows come first, named, and start from zero.
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1"));
    p.Etaz()->FVEK = 50;
    p.Etaz()->FTV_P = 2.0;
    auto m = Nova<TPlochyVychZasahMN>();
    // This first feed shows that Inicializace discards what was added before it: the totals after
    // the second feed are 2.0, not 4.0.
    Pripocti(*m, p.Oddeleni());
    // Inicializace puts in four named rows at zero in a fixed order; the age-50 thinning then
    // fills the over-40 row and the total.
    m->Inicializace();
    Pripocti(*m, p.Oddeleni());
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/PlVychZas2.db"));
    ASSERT_EQ(t.rows.size(), 4u);
    const QStringList nazvy{"PROBIRKAnad40", "CELKEM", "PROREZAVKA", "PROBIRKAdo40"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.rows[size_t(i)][0].toString(), nazvy[i]);
    EXPECT_DOUBLE_EQ(t.rows[0][1].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(t.rows[1][1].toDouble(), 2.0);
}

TEST(AreaSummaries, UnitsOfTheSpatialDivision)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    p.Skupina()->FPlocha = 1.25;
    // Storey 1 gets two species rows, storey 2 none.
    p.Pridej(QStringLiteral("ETAZ 1; DR SM; DR BK; ETAZ 2"));
    p.Etaz()->FETAZ_PP = 0.5;
    p.Pridej(QStringLiteral("PSK 1b"));
    p.Skupina()->FPlocha = 0.75;
    auto m = Nova<TPlochyAPocetJPRLMN>();
    // Here Inicializace is called before the first feed.
    m->Inicializace();
    Pripocti(*m, p.Oddeleni());
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/PocJPRL.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"JPRL", "POCET", "PLOCHA"}));
    struct Radek {
        const char* jprl;
        int pocet;
    };
    // A storey without species rows counts as one species row.
    const Radek ocekavane[] = {{"ODDELENI", 1}, {"DILEC", 1}, {"POROST", 1},
                               {"SKUPINA", 2},  {"ETAZ", 2},  {"DREVINA", 3}};
    ASSERT_EQ(t.rows.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t.rows[i][0].toString(), QLatin1String(ocekavane[i].jprl));
        EXPECT_EQ(t.rows[i][1].toInt(), ocekavane[i].pocet) << ocekavane[i].jprl;
    }
    // Stand group areas 1.25 + 0.75 = 2.0 ha; the storey area is only storey 2's 0.5 ha since
    // storey 1's was never set; the species rows add no area.
    EXPECT_DOUBLE_EQ(t.rows[3][2].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(t.rows[4][2].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(t.rows[5][2].toDouble(), 0);
}

TEST(AreaSummaries, ForestManagersSumTheirStands)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    // Stands 1 and 2 share manager code 42, stand 3 has code 7.
    p.Porost()->FOLH_98 = QStringLiteral("42");
    p.Skupina()->FPlocha = 1.5;
    p.Pridej(QStringLiteral("POR 2; PSK 2a"));
    p.Porost()->FOLH_98 = QStringLiteral("42");
    p.Skupina()->FPlocha = 2.0;
    p.Pridej(QStringLiteral("POR 3; PSK 3a"));
    p.Porost()->FOLH_98 = QStringLiteral("7");
    p.Skupina()->FPlocha = 0.5;
    auto m = Nova<TPlochyOLHMN>();
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 2);
    // The code is right-aligned to width five in the key.
    EXPECT_EQ(m->Get(0)->GetName(), QStringLiteral("plOLH    42"));
    auto* r = static_cast<TPlochyOLH*>(m->Get(0));
    EXPECT_EQ(r->Kod, QStringLiteral("42"));
    // 1.5 + 2.0 = 3.5 ha of stand soil for code 42.
    EXPECT_DOUBLE_EQ(r->PorostniPuda, 3.5);
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/PlochyOLH.db"));
    EXPECT_EQ(t.fieldNames,
              (QStringList{"Kod", "POPIS", "OLH_LIC", "OLH", "OLH_ID", "OLH_PRAV_TIT", "PUPFL", "PorPuda"}));
    ASSERT_EQ(t.rows.size(), 2u);
    // The second record, code 7, carries its 0.5 ha in the last field.
    EXPECT_DOUBLE_EQ(t.rows[1][7].toDouble(), 0.5);
}

TEST(AreaSummaries, ExtractHasOneRecordPerStoreyKey)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1a; ETAZ 1"));
    p.Skupina()->FPlocha = 3.0;
    p.Etaz()->FVEK = 80;
    // Rotation, regeneration period and cleaning urgency, count and area are set only on this
    // first storey, so the next one shows the empty values.
    p.Etaz()->FOBMYTI = 80;
    p.Etaz()->FOBN_DOBA = 20;
    p.Etaz()->FPRO_P = 0.7;
    p.Etaz()->FPRO_NAL = QStringLiteral("1");
    p.Etaz()->FPRO_POC = 2;
    // Adds storey 2 of 1a, then stand group 1b with its storey 1, which the next lines give age 20
    // and management set 245.
    p.Pridej(QStringLiteral("ETAZ 2; PSK 1b; ETAZ 1"));
    p.Etaz()->FVEK = 20;
    p.Etaz()->FHS = QStringLiteral("245");
    auto m = Nova<TVybLHPPlumekMN>();
    Pripocti(*m, p.Oddeleni());
    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/VybLHPPlu.db"));
    ASSERT_EQ(t.fieldNames.size(), 33);
    EXPECT_EQ(t.fieldNames.mid(0, 5), (QStringList{"Oddeleni", "Dilec", "Porost", "Psk", "Etaz"}));
    EXPECT_EQ(t.fieldNames.last(), QStringLiteral("ZAL_P"));
    // Column positions in the 33-field table: hs is the management set, the pro ones the cleaning
    // urgency, count and area.
    const int psk = 3, etaz = 4, hs = 13, proNal = 18, proPoc = 19, proP = 20;
    // Three storeys, three records in walk order.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0].toInt(), 7);
    EXPECT_EQ(t.rows[0][psk].toString().trimmed(), QStringLiteral("1a"));
    EXPECT_EQ(t.rows[1][etaz].toString().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(t.rows[2][psk].toString().trimmed(), QStringLiteral("1b"));
    EXPECT_EQ(t.rows[2][hs].toString(), QStringLiteral("245"));
    // Field 5 carries the stand group's 3.0 ha.
    EXPECT_DOUBLE_EQ(t.rows[0][5].toDouble(), 3.0);
    EXPECT_EQ(t.rows[0][proNal].toString(), QStringLiteral("1"));
    EXPECT_EQ(t.rows[0][proPoc].toInt(), 2);
    EXPECT_DOUBLE_EQ(t.rows[0][proP].toDouble(), 0.7);
    // A storey without cleaning: empty urgency, no count, no area.
    EXPECT_EQ(t.rows[1][proNal].toString(), QString());
    EXPECT_EQ(t.rows[1][proPoc].toInt(), 0);
    EXPECT_DOUBLE_EQ(t.rows[1][proP].toDouble(), 0);
    // A felling percentage not filled is the management set's; the next
    // storey has none either way.
    const int tezProc = int(t.fieldNames.indexOf(QStringLiteral("TEZ_PROC")));
    ASSERT_GE(tezProc, 0);
    // With the percentage left unset, the expected value is the first storey's own GetPROC_HS,
    // which must be positive for the check to mean anything.
    const int32_t procentoHS = p.Porost()->GetIPorostniSkupina(0)->GetIEtaz(0)->GetPROC_HS();
    ASSERT_GT(procentoHS, 0);
    EXPECT_EQ(t.rows[0][tezProc].toInt(), procentoHS);
    EXPECT_EQ(t.rows[1][tezProc].toInt(), 0);

    // The same stand group designation and storey in a later compartment
    // overwrite the row.
    PlanFixture q(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1a; ETAZ 1"));
    // A new plan with the same compartment, stand group and storey key, age 95 and no cleaning.
    q.Etaz()->FVEK = 95;
    Pripocti(*m, q.Oddeleni());
    // Still three records: the matching one is replaced, its age becoming 95 and its cleaning area
    // 0.7 dropping to 0.
    ASSERT_EQ(m->GetCount(), 3);
    EXPECT_EQ(static_cast<TVybLHPPlumek*>(m->Get(0))->nVek, 95);
    EXPECT_DOUBLE_EQ(static_cast<TVybLHPPlumek*>(m->Get(0))->nPRO_P, 0);
}

// ---- site summaries ----

namespace {

// A stand group of the forest type and target set with one storey of the
// management set (none: no storey).
void PridejSkupinu(PlanFixture& p, const char* psk, const char* lt, int cilHS, const char* hs, double plocha)
{
    p.Pridej(QStringLiteral("PSK ") + QLatin1String(psk));
    p.Skupina()->FLT = QLatin1String(lt);
    p.Skupina()->FCIL_HS = cilHS;
    p.Skupina()->FPlocha = plocha;
    // A null management set leaves the group without any storey, which the forest-type test relies
    // on.
    if (hs) {
        p.Pridej(QStringLiteral("ETAZ 1"));
        p.Etaz()->FHS = QLatin1String(hs);
        p.Etaz()->FETAZ_PP = plocha;
    }
}

// Looks a record up by key through the set's current-element cursor, so the cursor moves; the
// result is null when no record has that key.
template <class R>
R* Radek(TSouhrnnaMnozina& m, const QString& klic)
{
    m.SetJmenoAktualnihoPrvku(klic);
    return static_cast<R*>(m.GetAktualniPrvek());
}

}  // namespace

TEST(SiteSummaries, ForestTypesFallBackToTheirComplex)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    auto m = Nova<TPlochyLesnichTypuGobrisekMN>();
    // A new set already holds 227 preset records, and none of them is written while empty.
    ASSERT_EQ(m->GetCount(), 227);
    // Nothing added: a table with no record.
    EXPECT_TRUE(Zapis(*m, dir.Path() + QStringLiteral("/LT0.db")).rows.empty());

    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
    // 2K9 matches a preset record itself, both 3K1 groups fall back to the preset 3K, and 9Q1
    // falls back to 9Q, which has no preset and becomes the one added record.
    PridejSkupinu(p, "1a", "3K1", 0, "1", 1.0);
    PridejSkupinu(p, "1b", "2K9", 0, "1", 2.0);
    PridejSkupinu(p, "1c", "9Q1", 0, "1", 4.0);
    PridejSkupinu(p, "1d", "3K1", 0, "1", 0.5);
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 228);
    EXPECT_DOUBLE_EQ(Radek<TPlochyLesnichTypuGobrisek>(*m, "3K")->nPlocha, 1.5);
    EXPECT_EQ(Radek<TPlochyLesnichTypuGobrisek>(*m, "3K1"), nullptr);
    EXPECT_DOUBLE_EQ(Radek<TPlochyLesnichTypuGobrisek>(*m, "2K9")->nPlocha, 2.0);
    auto* q = static_cast<TPlochyLesnichTypuGobrisek*>(m->Get(227));
    EXPECT_EQ(q->nLT, QStringLiteral("9Q"));
    EXPECT_EQ(q->nEkologickaRada, QString::fromUtf8("OGLEJENÁ"));
    // All four groups: 1 + 2 + 4 + 0.5 = 7.5 ha.
    EXPECT_DOUBLE_EQ(m->SumaPlochy, 7.5);
    // Only the two 3K groups, 1.5 ha, belong to this series.
    EXPECT_DOUBLE_EQ(m->PlochaEkolRady(QString::fromUtf8("KYSELÁ")), 1.5);

    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/LT_LT.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"LT", "NazevLT", "EkolRada", "PLOCHA"}));
    // Only the three records with area are written, in the set's order.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("2K9"));
    EXPECT_EQ(t.rows[1][0].toString(), QStringLiteral("3K"));
    EXPECT_EQ(t.rows[2][0].toString(), QStringLiteral("9Q"));
}

TEST(SiteSummaries, TrophicSeriesBySecondLetter)
{
    struct Pripad {
        const char* lt;
        const char* klic;  // none: adds nothing
    };
    // The second character picks the series: B, K and R make a record; a one-character type,
    // lowercase b and E make none.
    const Pripad pripady[] = {{"4B1", "Zivna"}, {"4", nullptr}, {"2K", "Kysela"}, {"4b1", nullptr},
                              {"3E1", nullptr}, {"7R", "Raselina"}};
    lhp::ScopedRecordingUI ui;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.lt);
        PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
        PridejSkupinu(p, "1a", c.lt, 0, "1", 1.5);
        auto m = Nova<TPlochyTrofickychRadMN>();
        Pripocti(*m, p.Oddeleni());
        if (!c.klic) {
            EXPECT_EQ(m->GetCount(), 0);
            continue;
        }
        ASSERT_EQ(m->GetCount(), 1);
        EXPECT_EQ(m->Get(0)->GetName(), QStringLiteral("Trof ") + QLatin1String(c.klic));
        EXPECT_DOUBLE_EQ(static_cast<TPlochyTrofickychRad*>(m->Get(0))->nPlocha, 1.5);
    }
    auto m = Nova<TPlochyTrofickychRadMN>();
    // inicializace seeds eight named series records; the third one's label is checked below.
    m->inicializace();
    ASSERT_EQ(m->GetCount(), 8);
    EXPECT_EQ(static_cast<TPlochyTrofickychRad*>(m->Get(2))->nTrofickaRada,
              QString::fromUtf8("Živná řada  (S,F,C,B,W,H)"));
}

TEST(SiteSummaries, TargetSetsRecordedAndDerived)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
    // Group 1a has target set 1 and management set 245, group 1b target set 100 and management set
    // 1.
    PridejSkupinu(p, "1a", "3K1", 1, "245", 2.0);
    PridejSkupinu(p, "1b", "3K1", 100, "1", 0.5);

    auto zLT = Nova<TPlochyCilHSzLTMN>();
    // 52 preset records; target set 100 has no preset and becomes the 53rd.
    ASSERT_EQ(zLT->GetCount(), 52);
    Pripocti(*zLT, p.Oddeleni());
    ASSERT_EQ(zLT->GetCount(), 53);
    // The preset key is zero-padded to "01" while nCilHS keeps "1".
    auto* r01 = Radek<TPlochyCilHS>(*zLT, "01");
    EXPECT_EQ(r01->nCilHS, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(r01->nPlocha, 2.0);
    EXPECT_EQ(zLT->Get(52)->GetName(), QStringLiteral("CilHS 100"));
    const auto t = Zapis(*zLT, dir.Path() + QStringLiteral("/CilHSzLT.db"));
    // Every record is written here, zero areas included, unlike the forest-type set.
    ASSERT_EQ(t.rows.size(), 53u);
    // The preset row 01 is written with its unpadded target set.
    int jednicky = 0;
    for (const auto& z : t.rows)
        jednicky += z[0].toString() == QStringLiteral("1") ? 1 : 0;
    EXPECT_EQ(jednicky, 1);

    // This set takes the target set from the management set instead: 245 lands in 24, 1 in 00.
    auto zHS = Nova<TPlochyCilHSzHSMN>();
    Pripocti(*zHS, p.Oddeleni());
    EXPECT_DOUBLE_EQ(Radek<TPlochyCilHS>(*zHS, "24")->nPlocha, 2.0);
    EXPECT_DOUBLE_EQ(Radek<TPlochyCilHS>(*zHS, "00")->nPlocha, 0.5);
}

TEST(SiteSummaries, ManagementSetAndForestType)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
    // The groups with 25 and 125 land in one record of set 2, 2.0 + 1.0 = 3.0 ha; 5 gets its own
    // record, and the storeyless group none.
    PridejSkupinu(p, "1a", "3K1", 0, "25", 2.0);
    PridejSkupinu(p, "1b", "3K1", 0, "5", 0.5);
    PridejSkupinu(p, "1c", "3K1", 0, nullptr, 9.0);
    PridejSkupinu(p, "1d", "3K1", 0, "125", 1.0);
    auto m = Nova<TPlochyLesnichTypuMN>();
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 2);
    auto* r = static_cast<TPlochyLesnichTypu*>(m->Get(0));
    // The key pads the set to eight characters with "-", while GetCHS_LT pads it to three.
    EXPECT_EQ(m->Get(0)->GetName(), QStringLiteral("CHS_LT -------23K1"));
    EXPECT_EQ(r->nCHS, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(r->nPlocha, 3.0);
    EXPECT_EQ(r->GetCHS_LT(), QStringLiteral("--23K1"));
    EXPECT_EQ(static_cast<TPlochyLesnichTypu*>(m->Get(1))->nCHS, QStringLiteral("5"));
    // The stand group without storeys is told and skipped.
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].endsWith(QString::fromUtf8("1cneobsahuje žádnou etáž")))
        << ui->Messages()[0].toStdString();
}

TEST(SiteSummaries, TargetSpeciesFromTheDefaultCompositions)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
    // Target set 21 on 10 ha and target set 1 on 4 ha.
    PridejSkupinu(p, "1a", "3K1", 21, "1", 10.0);
    PridejSkupinu(p, "1b", "3K1", 1, "1", 4.0);
    auto m = Nova<TPlochyCilHSDrevMN>();
    Pripocti(*m, p.Oddeleni());
    // After feeding, the run reads the folder's compositions table, making it with the default
    // compositions when missing, splits each record's area among its species and appends a total
    // record.
    m->dopocitejDreviny(dir.Path());
    // The missing table is made with the default compositions.
    EXPECT_EQ(lhp::test::ReadParadoxRaw(dir.Path() + QStringLiteral("/cilHSDrev.db")).rows.size(), 53u);

    // Records for sets 21 and 1, then the appended total.
    ASSERT_EQ(m->GetCount(), 3);
    auto* r21 = static_cast<TPlochyCilHSDrev*>(m->Get(0));
    // The default shares of set 21 over its 10 ha: 60, 20, 8, 2 and 10 per cent.
    const std::pair<const char*, double> ocekavane[] = {{"BO", 6}, {"DB", 2}, {"LP", 0.8}, {"JV", 0.2}, {"BK", 1}};
    ASSERT_EQ(r21->MaxDrev, 5);
    // FPdrev is indexed from 1 up to MaxDrev.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r21->FPdrev[k].dr, QLatin1String(ocekavane[k - 1].first));
        EXPECT_NEAR(r21->FPdrev[k].plocha, ocekavane[k - 1].second, 1e-9);
    }
    // The total row over both target sets: BO 6 + 1, DB 2 + 1.2 of 14 ha.
    auto* celkem = static_cast<TPlochyCilHSDrev*>(m->Get(2));
    EXPECT_EQ(celkem->GetName(), QStringLiteral("cHSDr Celkem"));
    EXPECT_DOUBLE_EQ(celkem->nPlocha, 14.0);
    EXPECT_EQ(celkem->FPdrev[1].dr, QStringLiteral("BO"));
    // BO: 6 + 1 = 7 ha of 14, 50 per cent.
    EXPECT_NEAR(celkem->FPdrev[1].proc, 7.0 / 14 * 100, 1e-9);
    // DB: 2 + 1.2 = 3.2 ha of 14, about 22.9 per cent.
    EXPECT_NEAR(celkem->FPdrev[2].proc, 3.2 / 14 * 100, 1e-9);

    const auto t = Zapis(*m, dir.Path() + QStringLiteral("/CilHSDr.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"CilHS", "DREV", "PlochaCHS", "ProcDr", "PlochaDr"}));
    ASSERT_FALSE(t.rows.empty());
    // The total is written last under the code "Cel".
    EXPECT_EQ(t.rows.back()[0].toString(), QStringLiteral("Cel"));

    // Each run appends one more total row.
    m->dopocitejDreviny(dir.Path());
    // A second run appends another total rather than replacing it: three records become four.
    EXPECT_EQ(m->GetCount(), 4);
}

// A compositions table of the folder is read whatever the letter case of its
// name, and never replaced by the default one.
TEST(SiteSummaries, TargetSpeciesFromTheFoldersOwnCompositions)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    // An uppercase-named table whose one row gives set 21 wholly to SM.
    const QString soubor = lhp::test::WriteParadoxFixture(
        dir.File(QStringLiteral("CILHSDREV.DB")),
        {QStringLiteral("CilHS:A3, DREV:A3, Procento:N"), 0, 1250, QString(), {{"21", "SM", 100.0}}});
    // The file's bytes are kept to check the run leaves it unchanged.
    const QByteArray pred = [&] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1"));
    PridejSkupinu(p, "1a", "3K1", 21, "1", 10.0);
    auto m = Nova<TPlochyCilHSDrevMN>();
    Pripocti(*m, p.Oddeleni());
    m->dopocitejDreviny(dir.Path());
    // Only that file remains in the folder: no default table was made beside it.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("CILHSDREV.DB")});
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == pred);
    auto* r21 = static_cast<TPlochyCilHSDrev*>(m->Get(0));
    ASSERT_EQ(r21->MaxDrev, 1);
    EXPECT_EQ(r21->FPdrev[1].dr, QStringLiteral("SM"));
    // All 10 ha of set 21 go to SM, from the folder's own row.
    EXPECT_NEAR(r21->FPdrev[1].plocha, 10.0, 1e-9);
}

TEST(SiteSummaries, TargetSpeciesTableThatCannotBeMadeRaises)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    // A folder that is a file: the table can be neither made nor opened.
    const QString soubor = dir.Path() + QStringLiteral("/soubor");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto m = Nova<TPlochyCilHSDrevMN>();
    // The failure surfaces as an exception, and no total record is appended before it.
    EXPECT_ANY_THROW(m->dopocitejDreviny(soubor));
    EXPECT_EQ(m->GetCount(), 0);
}

// ---- the driver over Paradox stores ----

namespace {

// The seventeen set names the driver tests switch on through TLesniCelek::Souhrn.
const char* const kSadyPloch[] = {
    "PlochyLesnichTypuMN",   "VybLHPPlumekMN",        "PlochyDR_LoupaniMN",          "PlochyOLHMN",
    "PlochyDR_ImiseMN",      "PlochyORP_FenKlasMN",   "PlochyORP_KatParKodMN",       "PlochyORP_SK_BzlJpOstMN",
    "PlochyVychZasahMN",     "PlochyAPocetJPRLMN",    "PlochyTrofickychRadMN",       "PlochyLesnichTypuGobrisekMN",
    "PlochyCilHSzLTMN",      "PlochyCilHSzHSMN",      "PlochyCilHSDrevMN",           "PlochyLvsMN",
    "PlochyPloMN"};

// Turns computation on for each listed set of the unit, the driver's counterpart of Nova.
void ZapniSadyPloch(TLesniCelek& c)
{
    for (const char* s : kSadyPloch)
        c.Souhrn(s)->SetProvadetVypocet(true);
}

}  // namespace

TEST(AreaSummariesDriver, Db98UnitWritesTheSeventeenFilesAndRid97None)
{
    lhp::ScopedRecordingUI ui;
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Bor"}};
    // One compartment, one stand group, two storeys with one species row each.
    d.strom = {Oddeleni(
        1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")}, {{"VEK", 50}, {"ETAZ_PP", 3.0}}),
                                                    Etaz("2", {Drevina("BK")}, {{"VEK", 5}, {"ETAZ_PP", 1.0}})})})})})};
    {
        // The store environment exists only within this block.
        lhp::test::ProstrediUloziste p(d, &WriteStore);
        Owned<TLesniCelek> c(new TLesniCelek);
        // Finds the data type of the store folder; the flags differ from the later Rid97 call only
        // in the last one.
        c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
        c->nactiSE();
        // Asserted so the checks below run only on a Dir98 Paradox load.
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
        ZapniSadyPloch(*c);
        c->ProvedVypocty();
        c->UlozVypocty();
        // Results land in the vypocty subfolder, one table per set; both lists are sorted
        // case-insensitively since the names mix cases.
        QStringList soubory = QDir(p.Env().data + QStringLiteral("/vypocty")).entryList(QDir::Files);
        soubory = soubory.filter(QRegularExpression(QStringLiteral("\\.db$"), QRegularExpression::CaseInsensitiveOption));
        soubory.sort(Qt::CaseInsensitive);
        QStringList ocekavane{"CHS_LT.db",  "Loupani.db",  "PlochyOLH.db", "VybLHPPlu.db", "PlDrImise.db", "ORPFenKl.db",
                              "KatParKod.db", "SkBzlJpOst.db", "PlVychZas.db", "PocJPRL.db", "LT_LT.db",   "TROF.db",
                              "CilHSzLT.db", "CilHSzHS.db", "CilHSDr.db",  "Lvs.db",      "PLO.db"};
        ocekavane.sort(Qt::CaseInsensitive);
        EXPECT_EQ(soubory, ocekavane);
        const auto vyb = lhp::test::ReadParadoxRaw(p.Env().data + QStringLiteral("/vypocty/VybLHPPlu.db")).rows;
        // Two storeys give two extract records.
        EXPECT_EQ(vyb.size(), 2u);
    }

    lhp::test::TempDir dir;
    // The program folder is global state: kept here and restored at the end.
    const QString program = lhp::ProgramFolder();
    Rid97Description r;
    r.lhc = {{"LHC_KOD", 305}};
    r.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")}, {{"VEK", 50}})})})})})};
    const StoreEnvironment env = WriteRid97Store(dir.Path(), r);
    // Points the program folder at the one written with the Rid97 store.
    lhp::SetProgramFolder(env.program);
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        c->NajdiTypDatLHP(false, env.data, false, false, true);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
        ZapniSadyPloch(*c);
        c->ProvedVypocty();
        c->UlozVypocty();
        // Loaded as Rid97, the same seventeen sets write no file.
        EXPECT_TRUE(QDir(env.data + QStringLiteral("/vypocty")).entryList(QDir::Files).isEmpty());
    }
    lhp::SetProgramFolder(program);
}

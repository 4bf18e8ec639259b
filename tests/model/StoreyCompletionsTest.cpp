// Whole-compartment completions of storeys, species and afforestation
// rows: how the stock was determined, coppice-oak stocks, pollution-damage
// zones, the share of soil-improving species, the unit's MZD rows, entry
// methods and colour marks, thinning values from a table and the
// afforestation, thinning and tending areas.
#include "forest_base/CiselKruvo.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "forest_base/YieldTables.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

#include <QVariant>

#include <cmath>

using lhp::fixtures::PlanFixture;

namespace {

using StoreyCompletions = ModelTest;

QStringList Zpravy(lhp::RecordingUserInteraction& ui)
{
    QStringList z;
    for (const auto& s : ui.History())
        if (s.kind == QLatin1String("message"))
            z << s.text;
    return z;
}

bool Modre(TObecnyLesniPrvek* e, const char* pole)
{
    return e->GetBarva(QLatin1String(pole)) == BarvaModra;
}

void Obarvi(TObecnyLesniPrvek* e, std::initializer_list<const char*> pole)
{
    if (!e->VlastnostiMN())
        e->VlastnostiMNCreate();
    for (const char* p : pole)
        e->SetBarva(QLatin1String(p), BarvaModra);
}

// The afforestation rows as "code share area", in order.
QStringList Zalesneni(TEtaz* e)
{
    QStringList r;
    for (int32_t i = 0; i < e->GetZalesneniMN()->GetCount(); ++i) {
        TZalesneni* z = e->GetIZalesneni(i);
        r << QStringLiteral("%1 %2 %3").arg(z->GetZAL_DR()).arg(z->FZAL_DR_P).arg(z->FZAL_P, 0, 'f', 2);
    }
    return r;
}

}  // namespace

// Each case pairs an FM_Z_ZASOBY code with the entry method the species should get and the one
// field expected blue. Code 4 has no pairing, so its species must keep method "x" and carry no
// blue field.
TEST_F(StoreyCompletions, StockDeterminationGivesMethodAndMarks)
{
    struct Pripad {
        int32_t mZZasoby;
        const char* zpusob;
        const char* modre;
    } pripady[] = {
        {1, "2", "DR_ZAS_CEL"}, {2, "1", "DR_ZAS_HA"}, {3, "4", "VYCETNI_ZAKLADNA"}, {5, "3", "POCET_KMENU"},
        {4, "x", nullptr},
    };
    // These are the fields whose colours are checked on every species after the completion runs.
    const char* pole[] = {"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "VYCETNI_ZAKLADNA", "POCET_KMENU"};
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK"));
        plan.Etaz()->FM_Z_ZASOBY = p.mZZasoby;
        for (int i = 0; i < 2; ++i) {
            TDrevina* d = plan.Etaz()->GetIDrevina(i);
            d->VlastnostiMNCreate();
            // ZAST starts white and the method starts as "x" so that the unpaired code can show
            // nothing was overwritten. After the run, method "x" is still there and ZAST is still
            // white.
            d->SetBarva(QStringLiteral("ZAST"), BarvaBila);
            d->FZPZADZAS = QStringLiteral("x");
        }
        plan.Oddeleni()->DoplnPodleZjistZasob();
        for (int i = 0; i < 2; ++i) {
            TDrevina* d = plan.Etaz()->GetIDrevina(i);
            EXPECT_EQ(d->FZPZADZAS, QLatin1String(p.zpusob)) << p.mZZasoby;
            for (const char* f : pole) {
                // For a paired code, only the named field is blue and every other listed field,
                // ZAST included, reads as info background. For example, code 2 gives DR_ZAS_HA
                // blue and DR_ZAS_CEL info background. For code 4, ZAST stays white and the rest
                // read info background.
                const TBarvaPole ocekavana = !p.modre ? (qstrcmp(f, "ZAST") == 0 ? BarvaBila : BarvaInfoPozadi)
                                             : qstrcmp(f, p.modre) == 0 ? BarvaModra
                                                                        : BarvaInfoPozadi;
                EXPECT_EQ(d->GetBarva(QLatin1String(f)), ocekavana) << p.mZZasoby << " " << f;
            }
            // Filling in from the stock code must not flag the species as edited.
            EXPECT_FALSE(d->GetBylEditovan());
        }
    }
}

TEST_F(StoreyCompletions, CoppiceOakStockOnlyForOaksOfCoppiceStoreys)
{
    TStrazOdkorneni bezKury(false);
    // Storey 1 holds DB, DBZ and BK. Storey 2 holds only DB, so it tests that an oak outside a
    // coppice storey gets nothing.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR DB; DR DBZ; DR BK; ETAZ 2; DR DB"));
    TEtaz* vymladkova = plan.Skupina()->GetIEtaz(0);
    // HOSP_TV "N" marks storey 1 as the coppice storey. Storey 2 keeps its default, and its oak
    // ends with a table stock of 0.
    vymladkova->FHOSP_TV = QStringLiteral("N");
    vymladkova->FVEK = 40;
    vymladkova->FZAKM = 8;
    vymladkova->FETAZ_PS = 2.5;
    const int32_t zasty[] = {55, 40, 5};
    for (int i = 0; i < 3; ++i) {
        vymladkova->GetIDrevina(i)->FZAST = zasty[i];
        vymladkova->GetIDrevina(i)->FVYSKA = 14;
    }
    TEtaz* jina = plan.Etaz();
    jina->FVEK = 40;
    jina->FZAKM = 8;
    jina->GetIDrevina(0)->FVYSKA = 14;
    plan.Oddeleni()->DoplnVymlDub();

    // The expected table value for age 40 and height 14 comes from the same lookup, so the test
    // does not depend on the table's numbers. The assertion that it is above 0 keeps the zero
    // checks below meaningful.
    const int tabulkova = HodnotaVymladkovehoDubu(40, 14);
    ASSERT_GT(tabulkova, 0);
    for (int i = 0; i < 2; ++i) {
        TDrevina* d = vymladkova->GetIDrevina(i);
        EXPECT_EQ(d->GetZAS_TAB_HA(), tabulkova);
        // The per-hectare stock is table × share / 100 × stocking / 10. With a table value of 300
        // and DB's share of 55, that is 165 × 8 / 10 = 132 m³/ha. The total multiplies the
        // unrounded per-hectare value by the area 2.5, giving 330.
        const long double naHa = static_cast<long double>(tabulkova) * zasty[i] / 100 * 8 / 10;
        EXPECT_EQ(d->GetDR_ZAS_HA(), std::lround(std::nearbyint(static_cast<double>(naHa))));
        EXPECT_EQ(d->GetDR_ZAS_CEL(), std::lround(std::nearbyint(static_cast<double>(naHa * 2.5L))));
    }
    // Beech in the coppice storey gets no table stock, so of these three species only DB and DBZ
    // receive one.
    EXPECT_EQ(vymladkova->GetIDrevina(2)->GetZAS_TAB_HA(), 0);
    EXPECT_EQ(jina->GetIDrevina(0)->GetZAS_TAB_HA(), 0);
}

TEST_F(StoreyCompletions, PollutionZonesByThreatZoneSpeciesAndAge)
{
    enum Op { velan, velan1, velan2, velan3 };
    struct Pripad {
        Op op;
        const char* pasmo;
        const char* drevina;
        int32_t vek;
        const char* pred;
        const char* po;
    } pripady[] = {
        {velan, "C", "SM", 50, "1", "1"},        // "0/1" sorts before "1"
        {velan, "C", "SM", 130, "2", "2"},
        {velan, "C", "SM", 50, "", "0/1"},
        {velan, "b", "DBP", 100, "0", "1"},
        {velan, "C", "SM", 10, "", "0"},          // "0" never replaces
        {velan, "A", "SM", 130, "", "0"},
        {velan1, "A", "BK", 101, "", "2"},
        {velan1, "A", "BK", 100, "", "1"},
        {velan1, "A", "BK", 60, "", "0/1"},
        {velan1, "A", "SM", 145, "2", "3b"},
        {velan1, "", "KOS", 31, "", "1"},
        {velan1, "C", "KOS", 20, "", "0/1"},
        {velan1, "C", "LP", 60, "", "0/1"},
        {velan1, "D", "BK", 101, "", "0/1"},
        {velan1, "D", "JD", 80, "1", "1"},
        {velan2, "C", "SM", 30, "0", "0"},
        {velan2, "C", "SM", 30, "1", "1"},
        {velan2, "C", "BKS", 45, "", "0/1"},
        {velan2, "C", "DB", 80, "", "1"},
        {velan2, "D", "DBP", 80, "", "0"},
        {velan3, "C", "SM", 95, "", "1"},
        {velan3, "C", "DBZ", 141, "0", "2"},
        {velan3, "D", "DBZ", 75, "", "0/1"},
    };
    // Each case builds a fresh plan, so a zone computed in one case cannot carry into the next.
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR ") + QLatin1String(p.drevina));
        plan.Porost()->FPAS_OHR = QLatin1String(p.pasmo);
        plan.Etaz()->FVEK = p.vek;
        // The prior zone goes in through SetIMISE. An empty string means the species had no zone
        // before.
        plan.Drevina()->SetIMISE(QLatin1String(p.pred));
        TOddeleni* odd = plan.Oddeleni();
        switch (p.op) {
        case velan: odd->DoplnImisVelan(); break;
        case velan1: odd->DoplnImisVelan1(); break;
        case velan2: odd->DoplnImisVelan2(); break;
        case velan3: odd->DoplnImisVelan3(); break;
        }
        // A higher zone replaces a lower prior: DBP in band b at age 100 goes from 0 to 1, and SM
        // in band A at 145 goes from 2 to 3b. A prior that is equal or higher stays, as with SM in
        // band C at 130 keeping 2.
        EXPECT_EQ(plan.Drevina()->GetIMISE(), QLatin1String(p.po))
            << p.op << " " << p.pasmo << " " << p.drevina << " " << p.vek << " " << p.pred;
    }
    // A "0" row that matches no band is cleared.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
    plan.Porost()->FPAS_OHR = QStringLiteral("C");
    plan.Etaz()->FVEK = 30;
    // These inputs match the velan2 case with prior "0", which kept "0". Here the value is written
    // straight into the field instead of through SetIMISE, and the result is an empty string.
    plan.Drevina()->FIMISE = QStringLiteral("0");
    plan.Oddeleni()->DoplnImisVelan2();
    EXPECT_EQ(plan.Drevina()->FIMISE, QString());
}

// Only the rows with PO_KOD 1 or 2, site type 4R1 or 3T2 and age 90 raise MZDi from 7 to 15.
// Changing one input (PO_KOD 0, site type 4R or 4K1, or age 30) leaves 7.
TEST_F(StoreyCompletions, SoilImprovingShareInProtectedAtypicalSites)
{
    struct Pripad {
        int32_t poKod;
        const char* lt;
        int32_t vek;
        int32_t mzd;
    } pripady[] = {
        {1, "4R1", 90, 15}, {0, "4R1", 90, 7}, {1, "4R", 90, 7}, {1, "4K1", 90, 7}, {1, "4R1", 30, 7}, {2, "3T2", 90, 15},
    };
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
        plan.Skupina()->FPO_KOD = p.poKod;
        plan.Skupina()->FLT = QLatin1String(p.lt);
        plan.Etaz()->FVEK = p.vek;
        plan.Etaz()->FETAZ_PS = 1;
        // The preset of 7 lets an untouched value be told apart from a raised one.
        plan.Etaz()->FMZDi = 7;
        plan.Oddeleni()->DoplnMZDvOchrAtypech();
        EXPECT_EQ(plan.Etaz()->FMZDi, p.mzd) << p.poKod << " " << p.lt << " " << p.vek;
    }
}

TEST_F(StoreyCompletions, SpecialShareReplacesLargeAfforestation)
{
    struct Pripad {
        const char* hs;
        double zalP;
        bool modre;
        int32_t mzd;
        QStringList zalesneni;
    } pripady[] = {
        {"132", 0.2, false, 10, {"BO 90 0.18", "DB 5 0.01", "BR 5 0.01"}},
        {"122", 0.15, false, 10, {"BK 100 0.15"}},
        {"262", 0.1, false, 20, {"BO 80 0.08", "DB 10 0.01", "BR 10 0.01"}},
        {"271", 0.09, false, 20, {"BK 100 0.09"}},
        {"402", 0.5, false, 30, {"BK 100 0.50"}},
        {"552", 0.5, false, 7, {"BK 100 0.50"}},
        {"132", 0.2, true, 7, {"BK 100 0.20"}},
    };
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; ZAL BK"));
        TEtaz* e = plan.Etaz();
        e->FHS = QLatin1String(p.hs);
        e->FVEK = 90;
        e->FETAZ_PS = 1;
        e->FMZDi = 7;
        plan.Zalesneni()->FZAL_DR_P = 100;
        plan.Zalesneni()->FZAL_P = p.zalP;
        if (p.modre)
            Obarvi(e, {"MZDs"});
        JakoNactene(e);
        plan.Oddeleni()->DoplnMZDSpecialne();
        EXPECT_EQ(e->FMZDi, p.mzd) << p.hs << " " << p.zalP;
        EXPECT_EQ(Zalesneni(e), p.zalesneni) << p.hs << " " << p.zalP;
        // The replaced rows are destroyed, not kept as deleted.
        EXPECT_EQ(e->GetSmazanyZalesneniMN()->GetCount(), 0);
    }
}

TEST_F(StoreyCompletions, ManagementSetAndForestTypePairsKeptSortedOnce)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; PSK 2; ETAZ 1; PSK 3; ETAZ 1;"
                                    "PSK 4; ETAZ 1"));
    // The completion's rows are read back from this container, which is named CiselKruvo and
    // attached to the holder.
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName(QStringLiteral("CiselKruvo"));
    plan.Drzitel()->AddElement(kontejner);
    // The pairs include a duplicate (211, 4K1) and one site type, 3B, under two HS codes. That
    // checks both de-duplication and ordering.
    const char* hodnoty[][2] = {{"211", "4K1"}, {"211", "4K1"}, {"111", "3B"}, {"311", "5A"}, {"211", "3B"}};
    int i = 0;
    for (int32_t s = 0; s < plan.Porost()->GetPorostniSkupinaMN()->GetCount(); ++s) {
        TPorostniSkupina* skupina = plan.Porost()->GetIPorostniSkupina(s);
        for (int32_t k = 0; k < skupina->GetEtazMN()->GetCount(); ++k, ++i) {
            skupina->GetIEtaz(k)->FHS = QLatin1String(hodnoty[i][0]);
            // The site type is stored on the group, so group 1's two storeys share one value. Both
            // pairs for that group give "4K1", so the overwrite changes nothing.
            skupina->FLT = QLatin1String(hodnoty[i][1]);
        }
    }
    ASSERT_EQ(i, 5);
    plan.Oddeleni()->VyberMzdHsLTADoplndoMZDHospSoubMN();
    TMZDHospSoubMN* mn = kontejner->MZDHospSoubMN();
    QStringList klice;
    for (int32_t k = 0; k < mn->GetCount(); ++k)
        klice << mn->Get(k)->GetPropertyStringByName(QStringLiteral("CISLOHS_LTSLT"));
    // Each key is the HS code zero-padded to eight digits followed by the site type space-padded
    // to five characters. Keys come out in ascending order, and the duplicate pair appears once,
    // so five storeys yield four keys.
    EXPECT_EQ(klice, (QStringList{"000001113B   ", "000002113B   ", "000002114K1  ", "000003115A   "}));
    // A second run over the same plan must add no rows.
    plan.Oddeleni()->VyberMzdHsLTADoplndoMZDHospSoubMN();
    EXPECT_EQ(mn->GetCount(), 4);
}

TEST_F(StoreyCompletions, EntryMethodsFromBlueMarks)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; DR JD; ZAL BO; ZAL DB; ZAL LP"));
    TEtaz* e = plan.Etaz();
    Obarvi(e, {"TO_P_DEZ"});
    Obarvi(e->GetIDrevina(0), {"DR_ZAS_CEL", "ZAST", "N_ObjemHaTV"});
    Obarvi(e->GetIDrevina(1), {"VYCETNI_ZAKLADNA", "DR_TV", "N_ProcentoTV"});
    // The third species has no blue marks, only preset methods, and those presets must survive the
    // run.
    e->GetIDrevina(2)->FZPZADZAS = QStringLiteral("2");
    e->GetIDrevina(2)->FZpZadTV = QStringLiteral("3");
    Obarvi(e->GetIZalesneni(0), {"ZAL_DR_P"});
    Obarvi(e->GetIZalesneni(1), {"ZAL_DR_P", "ZAL_P_st"});
    e->GetIZalesneni(2)->FZpZadZal = 7;
    plan.Oddeleni()->DoplnZpZdPodleBarev();
    // A blue TO_P_DEZ on the storey gives the first species method "2", while the second species'
    // method stays empty.
    EXPECT_EQ(e->GetIDrevina(0)->FZpZadTO, QStringLiteral("2"));
    EXPECT_EQ(e->GetIDrevina(1)->FZpZadTO, QString());
    EXPECT_EQ(e->GetIDrevina(0)->FZPZADZAS, QStringLiteral("0"));  // ZAST wins
    // A blue N_ObjemHaTV gives the per-hectare thinning method, and a blue DR_TV on the second
    // species gives the whole-area method.
    EXPECT_EQ(e->GetIDrevina(0)->GetZpZadTVT(), TVDleHA);
    EXPECT_EQ(e->GetIDrevina(1)->FZPZADZAS, QStringLiteral("4"));
    EXPECT_EQ(e->GetIDrevina(1)->GetZpZadTVT(), TVDleCEL);
    EXPECT_EQ(e->GetIDrevina(2)->FZPZADZAS, QStringLiteral("2"));
    EXPECT_EQ(e->GetIDrevina(2)->FZpZadTV, QStringLiteral("3"));
    // A blue ZAL_DR_P alone gives method 1, and adding a blue ZAL_P_st gives method 2. The
    // unmarked third row keeps its preset 7.
    EXPECT_EQ(e->GetIZalesneni(0)->FZpZadZal, 1);
    EXPECT_EQ(e->GetIZalesneni(1)->FZpZadZal, 2);
    EXPECT_EQ(e->GetIZalesneni(2)->FZpZadZal, 7);
}

TEST_F(StoreyCompletions, MarksFromEntryMethodsLeaveBlueElementsAlone)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; ZAL BO; ZAL DB; ETAZ 2; DR JD"));
    TPorostniSkupina* s = plan.Skupina();
    s->FPlocha = 2;
    TEtaz* volna = s->GetIEtaz(0);
    volna->VlastnostiMNCreate();
    volna->FETAZ_PS = 2;
    volna->FTO_P = 0.3;
    volna->FPRO_P = 0.5;
    // TO_P 0.3 is below the storey area of 2, so its felling mark becomes blue. ETAZ_PS itself
    // stays info background.
    volna->FTV_P = 0.0005;
    // Method "2" on the first species turns into a blue ZAST. The second species already has a
    // blue DR_ZAS_CEL and gets no ZAST mark.
    volna->GetIDrevina(0)->FZpZadTO = QStringLiteral("2");
    volna->GetIDrevina(0)->VlastnostiMNCreate();
    Obarvi(volna->GetIDrevina(1), {"DR_ZAS_CEL"});
    volna->GetIZalesneni(0)->VlastnostiMNCreate();
    volna->GetIZalesneni(0)->FZpZadZal = 2;
    volna->GetIZalesneni(1)->VlastnostiMNCreate();
    // Row 1's method 2 turns into a blue ZAL_P_st and an edited flag. Row 2's method 3 produces
    // neither.
    volna->GetIZalesneni(1)->FZpZadZal = 3;
    // The second storey carries a blue mark already.
    TEtaz* modra = plan.Etaz();
    Obarvi(modra, {"VEK"});
    modra->FPRO_P = 0.5;

    // Starting at true shows the call sets the flag rather than only raising it.
    bool konflikt = true;
    plan.Oddeleni()->DoplnBarvy(konflikt);
    EXPECT_FALSE(konflikt);
    EXPECT_TRUE(Modre(volna, "TO_P_DEZ"));
    EXPECT_TRUE(Modre(volna, "PRO_P"));
    EXPECT_EQ(volna->GetBarva(QStringLiteral("ETAZ_PS")), BarvaInfoPozadi);
    EXPECT_TRUE(volna->GetBylEditovan());
    EXPECT_TRUE(Modre(volna->GetIDrevina(0), "ZAST"));
    EXPECT_FALSE(Modre(volna->GetIDrevina(1), "ZAST"));
    EXPECT_TRUE(Modre(volna->GetIZalesneni(0), "ZAL_P_st"));
    EXPECT_TRUE(volna->GetIZalesneni(0)->GetBylEditovan());
    EXPECT_FALSE(volna->GetIZalesneni(1)->MaModrouBarvu());
    EXPECT_FALSE(volna->GetIZalesneni(1)->GetBylEditovan());
    EXPECT_FALSE(Modre(modra, "PRO_P"));
    EXPECT_FALSE(modra->GetBylEditovan());

    // A felling area equal to the storey's area reads as derived.
    volna->smazModrouBarvu();
    volna->FTO_P = 2;
    plan.Oddeleni()->DoplnBarvy(konflikt);
    EXPECT_EQ(volna->GetBarva(QStringLiteral("TO_P_DEZ")), BarvaInfoPozadi);
}

TEST_F(StoreyCompletions, ThinningFromTableForInterventionalStoreys)
{
    lhp::ScopedRecordingUI ui;
    TStrazOdkorneni bezKury(false);
    PlanFixture plan(QStringLiteral("ODD 4; DIL b; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; POR 2; PSK 1; ETAZ 1; DR SM"));
    TPorost* intervencni = plan.Dilec()->GetIPorost(0);
    // Only stand 1 gets category 21a, so the stand-2 spruce must keep a thinning share of 0.
    intervencni->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("21a"));
    auto tb = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    const char* pole[] = {"ODD", "DIL", "PSK", "ETAZ", "DR_ZKR", "N_ProcentoTV", "N_ObjemHaTV", "DR_TV"};
    // ODD and the three numeric columns are integers. DIL, PSK, ETAZ and DR_ZKR are strings of
    // length 20.
    for (int i = 0; i < 8; ++i)
        tb->GetFieldDefs().Add(QLatin1String(pole[i]), i == 0 || i > 4 ? lhp::FieldType::Integer : lhp::FieldType::String,
                               i == 0 || i > 4 ? 0 : 20);
    tb->CreateTable();
    tb->SetIndexFieldNames(QStringLiteral("ODD;DIL;PSK;ETAZ;DR_ZKR"));
    // The first row matches stand 1's spruce. The SMX row and the DIL c row match no species in
    // the plan.
    const QVariantList radky[] = {{4, "b", "1", "1", "SM", 12, 40, 80}, {4, "b", "1", "1", "SMX", 1, 1, 1},
                                  {4, "c", "1", "1", "SM", 1, 1, 1}};
    for (const QVariantList& r : radky) {
        tb->Append();
        for (int i = 0; i < r.size(); ++i)
            tb->Fields(i).SetValue(r[i]);
        tb->Post();
    }
    plan.Oddeleni()->DoplnTVdleUlmar(tb.get());
    TEtaz* e = intervencni->GetIPorostniSkupina(0)->GetIEtaz(0);
    TDrevina* sm = e->GetIDrevina(0);
    EXPECT_EQ(sm->FN_ProcentoTV, 12);
    EXPECT_EQ(sm->GetN_ObjemHaTV(), 40);
    EXPECT_EQ(sm->GetDR_TV(), 80);
    EXPECT_EQ(e->GetIDrevina(1)->FN_ProcentoTV, 0);
    EXPECT_EQ(plan.Drevina()->FN_ProcentoTV, 0);
    // Exactly one message is expected, naming stand 1's BK species, which has no table row. The
    // unmatched table rows raise no message.
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("nenašel jsem drevinu ") + e->GetIDrevina(1)->GetCeleOznaceni()
                                       + QStringLiteral("\"4\"b\"1\"1\"SM\"")});
}

// PlHolinyDoZalesneni gives the clearing area 0.4 only to a storey without species at age 0.
// PlTezbyDoZalesneni gives the felling area 0.6 for afforestation kinds 3 and 4 and 0 for kind 2.
TEST_F(StoreyCompletions, AfforestationAreasFromClearingsAndFellings)
{
    struct Pripad {
        const char* literal;
        int32_t vek;
        const char* zalDruh;
        bool holiny;
        double zalP;
    } pripady[] = {
        {"ETAZ 1; ZAL BO", 0, "-", true, 0.4},  {"ETAZ 1; DR SM; ZAL BO", 0, "-", true, 0},
        {"ETAZ 1; ZAL BO", 5, "-", true, 0},    {"ETAZ 1; DR SM; ZAL BO", 60, "3", false, 0.6},
        {"ETAZ 1; DR SM; ZAL BO", 60, "4", false, 0.6}, {"ETAZ 1; DR SM; ZAL BO", 60, "2", false, 0},
    };
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ") + QLatin1String(p.literal));
        TEtaz* e = plan.Etaz();
        e->FVEK = p.vek;
        e->FZAL_DRUH = QLatin1String(p.zalDruh);
        e->FETAZ_PP = 0.4;
        e->FTO_P = 0.6;
        plan.Zalesneni()->FZAL_DR_P = 100;
        if (p.holiny)
            plan.Oddeleni()->PlHolinyDoZalesneni();
        else
            plan.Oddeleni()->PlTezbyDoZalesneni();
        EXPECT_DOUBLE_EQ(e->GetZAL_P(), p.zalP) << p.literal << " " << p.vek << " " << p.zalDruh;
    }
}

// The tending area is the group area 2 minus the felling area. With TO_P 0.5 it is 1.5, and PRO_P
// follows it only when PRO_POC is non-zero. A TO_P of 2 or more gives 0, and 2.5 also records one
// message.
TEST_F(StoreyCompletions, ThinningAndTendingAreasNeverNegative)
{
    struct Pripad {
        double toP;
        int32_t proPoc;
        double tvP;
        double proP;
        int32_t drTv;
        int zprav;
    } pripady[] = {
        {0.5, 1, 1.5, 1.5, 45, 0},
        {0.5, 0, 1.5, 0.9, 45, 0},
        {2.0, 1, 0, 0, 0, 0},
        {2.5, 1, 0, 0, 0, 1},
    };
    for (const Pripad& p : pripady) {
        lhp::ScopedRecordingUI ui;
        TStrazOdkorneni bezKury(false);
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK"));
        plan.Skupina()->FPlocha = 2;
        TEtaz* e = plan.Etaz();
        e->FTO_P = p.toP;
        e->FPRO_POC = p.proPoc;
        e->FPRO_P = 0.9;
        // DR_TV is recomputed from the per-hectare value times the tending area: 30 × 1.5 = 45, or
        // 0 when the area is 0.
        e->GetIDrevina(0)->SetN_ObjemHaTV(30);
        // The second species has no per-hectare value, so its preset 99 must be reset to 0.
        e->GetIDrevina(1)->SetDR_TV(99);
        plan.Oddeleni()->doplnPlochyProbirek();
        EXPECT_DOUBLE_EQ(e->FETAZ_PS, 2) << p.toP;
        EXPECT_DOUBLE_EQ(e->FTV_P, p.tvP) << p.toP;
        EXPECT_DOUBLE_EQ(e->FPRO_P, p.proP) << p.toP << " " << p.proPoc;
        EXPECT_EQ(e->GetIDrevina(0)->GetDR_TV(), p.drTv) << p.toP;
        EXPECT_EQ(e->GetIDrevina(1)->GetDR_TV(), 0) << p.toP;
        EXPECT_EQ(Zpravy(*ui).size(), p.zprav) << p.toP;
    }
}

// The area of an area element and its exchange forms, the recursive area
// sums of the composites (the twin sets of deleted children not counted),
// the land-use table and the rows by cadastral territory of a stand.
#include "model/E_LesOdd.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using AreaSums = ModelTest;

}  // namespace

TEST_F(AreaSums, AreaIsRoundedToHundredthsHalvesAwayFromZero)
{
    struct Case {
        double plocha;
        double vymera;
        bool vymeraJakoPlocha;
        double ocekavana;
    } cases[] = {
        {1.005, 2, false, 1.01},
        {1.005, 2, true, 2},
        {0.333, 0, false, 0.33},
        {0, 0.125, true, 0.13},
        {-1.005, 0, false, -1.01},
    };
    for (const Case& c : cases) {
        Owned<TBezlesi> b(new TBezlesi);
        b->FPlocha = c.plocha;
        b->FVymera = c.vymera;
        b->FPouzivatPlochuJakoVymeru = c.vymeraJakoPlocha;
        EXPECT_DOUBLE_EQ(CtiFloat(b.get(), "BZL_P"), c.ocekavana) << c.plocha;
        EXPECT_DOUBLE_EQ(CtiFloat(b.get(), "Plocha"), c.ocekavana) << c.plocha;
    }
    // The stored value is written as given.
    Owned<TPorostniSkupina> s(new TPorostniSkupina);
    PisFloat(s.get(), "Plocha", 0.336);
    EXPECT_DOUBLE_EQ(s->FPlocha, 0.336);
    EXPECT_DOUBLE_EQ(CtiFloat(s.get(), "PSK_P"), 0.34);
}

TEST_F(AreaSums, ExchangeFormsRoundHalvesToEvenAndCarryADecimalPoint)
{
    // The Czech decimal comma is in force; the forms still carry a point.
    ASSERT_EQ(lhp::GlobalFormatSettings().DecimalSeparator, QLatin1Char(','));
    struct Case {
        const char* vlastnost;
        double hodnota;
        const char* text;
    } cases[] = {
        {"PSK_P_XML", 0.125, "0.12"},
        {"PSK_P_XML", 0.135, "0.14"},
        {"PSK_P_XML", 2.005, "2.00"},  // not pre-rounded to 2.01
        {"PSK_V_XML", 3, "3.0000"},
        {"PSK_V_XML", 0.00004, ""},
        {"PSK_V_XML", 0.00005, "0.0000"},
        {"PSK_V_XML", -2, ""},
        {"PSK_P0_XML", 1.236, "1.2400"},
    };
    for (const Case& c : cases) {
        Owned<TPorostniSkupina> s(new TPorostniSkupina);
        s->FPlocha = s->FVymera = s->FPlocha0 = c.hodnota;
        EXPECT_EQ(s->GetPropertyStringByName(c.vlastnost), c.text) << c.vlastnost << " " << c.hodnota;
    }
    // The area form follows the switch; every class publishes its family.
    Owned<TOstatni> o(new TOstatni);
    o->FPlocha = 1.5;
    o->FVymera = 0.5;
    o->FPlocha0 = 0.25;
    EXPECT_EQ(o->GetPropertyStringByName("OP_P_XML"), "1.50");
    EXPECT_EQ(o->GetPropertyStringByName("OST_V_XML"), "0.5000");
    EXPECT_EQ(o->GetPropertyStringByName("OST_P0_XML"), "0.2500");
    o->FPouzivatPlochuJakoVymeru = true;
    EXPECT_EQ(o->GetPropertyStringByName("OST_P_XML"), "0.50");
    Owned<TJinyPozemek> j(new TJinyPozemek);
    j->FPlocha = 0.135;
    EXPECT_EQ(j->GetPropertyStringByName("JP_P_XML"), "0.14");
    Owned<TBezlesi> b(new TBezlesi);
    b->FVymera = 0.125;
    EXPECT_EQ(b->GetPropertyStringByName("BZL_V_XML"), "0.1200");
}

TEST_F(AreaSums, StockedAreaRoundsTheRunningSumBeforeEachAddend)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; PSK 2; PSK 3");
    TPorost* por = plan.Porost();
    for (int32_t i = 0; i < 3; ++i) {
        por->GetIPorostniSkupina(i)->FVymera = 0.333;
        por->GetIPorostniSkupina(i)->FPlocha = 0.333;
    }
    // 0.333; 0.33 + 0.333; 0.66 + 0.333, the last addend unrounded.
    EXPECT_DOUBLE_EQ(CtiFloat(por, "POR_V"), 0.993);
    // Plocha itself is already 0.33.
    EXPECT_DOUBLE_EQ(CtiFloat(por, "POR_P"), 0.99);
    // A composite above takes the stand's result as one addend.
    EXPECT_DOUBLE_EQ(plan.Oddeleni()->GetPorostniPuda_V(), 0.993);
    EXPECT_DOUBLE_EQ(plan.Lhc()->GetPorostniPuda(), 0.99);
}

TEST_F(AreaSums, SumsOfTheKindsOfLand)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; BZL 1; JP 1; OST 1; POR 2; PSK 1");
    TPorost* druhy = plan.Porost();
    druhy->GetIPorostniSkupina(0)->FPlocha = 0.5;
    TPorost* prvni = plan.Dilec()->GetIPorost(0);
    prvni->GetIPorostniSkupina(0)->FPlocha = 2;
    prvni->GetIPorostniSkupina(0)->FVymera = 2.111;
    prvni->GetIBezlesi(0)->FPlocha = 0.25;
    prvni->GetIBezlesi(0)->FVymera = 0.3;
    prvni->GetIJinyPozemek(0)->FPlocha = 0.125;  // reads 0.13
    prvni->GetIOstatni(0)->FPlocha = 4;

    TOddeleni* odd = plan.Oddeleni();
    EXPECT_DOUBLE_EQ(odd->GetPorostniPuda(), 2.5);
    EXPECT_DOUBLE_EQ(odd->GetPlochaBEZLESI(), 0.25);
    EXPECT_DOUBLE_EQ(odd->GetPlochaOSTATNI(), 4);
    EXPECT_DOUBLE_EQ(odd->GetPlochaLesnichPozemku(), 2.75);
    EXPECT_DOUBLE_EQ(CtiFloat(odd, "PlochaPUPFL"), 2.88);
    EXPECT_DOUBLE_EQ(odd->GetPlochaJinychPozemku(), 2.88 - 2.75);
    EXPECT_DOUBLE_EQ(CtiFloat(odd, "VymeraPUPFL"), 2.411);
    EXPECT_DOUBLE_EQ(prvni->GetPlochaPUPFL(), 2.38);

    // Nothing clips the other land: PUPFL below the forest land.
    prvni->GetIJinyPozemek(0)->FPlocha = 0;
    prvni->GetIOstatni(0)->FPlocha = 0;
    prvni->GetIBezlesi(0)->FPlocha = 0;
    druhy->GetIPorostniSkupina(0)->FPlocha = 0;
    EXPECT_DOUBLE_EQ(odd->GetPlochaJinychPozemku(), 0);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(AreaSums, ADeletedStandGroupNoLongerCounts)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 1");
    JakoNactene(plan.Oddeleni());
    TPorost* por = plan.Porost();
    TOddeleni* odd = plan.Oddeleni();
    por->GetIPorostniSkupina(1)->FPlocha = 3;
    por->GetIBezlesi(0)->FPlocha = 0.5;
    EXPECT_DOUBLE_EQ(CtiFloat(por, "POR_P"), 4);
    EXPECT_DOUBLE_EQ(odd->GetPlochaPUPFL(), 4.5);

    por->PresunDoSmazPorostniSkupinu(por->GetIPorostniSkupina(1));
    ASSERT_EQ(por->GetSmazanyPorostniSkupinaMN()->GetCount(), 1);
    for (TLesniSlozenyPrvek* prvek : {static_cast<TLesniSlozenyPrvek*>(por), static_cast<TLesniSlozenyPrvek*>(odd)}) {
        SCOPED_TRACE(prvek->ClassType()->ClassName().toStdString());
        EXPECT_DOUBLE_EQ(prvek->GetPorostniPuda(), 1);
        EXPECT_DOUBLE_EQ(CtiFloat(prvek, "PlochaPUPFL"), 1.5);
        EXPECT_DOUBLE_EQ(CtiFloat(prvek, "VymeraPUPFL"), 0);
        // The stores still find the deleted group.
        EXPECT_TRUE(prvek->GetPropertyBooleanByName("MaSmazanyRekurz"));
    }
    EXPECT_DOUBLE_EQ(CtiFloat(por, "POR_V"), 0);

    // The same for a non-stocked row and for a whole stand.
    por->PresunDoSmazBezlesi(por->GetIBezlesi(0));
    EXPECT_DOUBLE_EQ(odd->GetPlochaBEZLESI(), 0);
    EXPECT_DOUBLE_EQ(odd->GetPlochaPUPFL(), 1);
    plan.Dilec()->PresunDoSmazPorost(por);
    EXPECT_DOUBLE_EQ(odd->GetPorostniPuda(), 0);
    EXPECT_DOUBLE_EQ(odd->GetPlochaPUPFL(), 0);
    EXPECT_TRUE(odd->GetPropertyBooleanByName("MaSmazanyRekurz"));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(AreaSums, LandUseTableSumsTheSubtreeAndReportsAWrongCodeOnce)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; BZL 1; BZL 2; JP 1; OST 1; POR 2; BZL 1");
    TPorost* prvni = plan.Dilec()->GetIPorost(0);
    TPorost* druhy = plan.Porost();
    struct Radek {
        TLesniPlosnyNeporostniPrvek* prvek;
        const char* vyuziti;
        double plocha;
    } radky[] = {
        {prvni->GetIBezlesi(0), "SK", 0.5},
        {prvni->GetIBezlesi(1), "XY", 0.7},
        {prvni->GetIJinyPozemek(0), "DJ", 0.25},
        {prvni->GetIOstatni(0), "SK", 9},  // other areas take no part
        {druhy->GetIBezlesi(0), "SK", 1},
    };
    for (const Radek& r : radky) {
        r.prvek->FVYUZITI = QLatin1String(r.vyuziti);
        r.prvek->FPlocha = r.plocha;
    }
    TDilec* dil = plan.Dilec();
    dil->SectiPlochyDleVyuziti();
    EXPECT_EQ(dil->FPocetRadku, 17);
    QStringList kody;
    double celkem = 0;
    for (int32_t i = 1; i <= 17; ++i) {
        kody << dil->Radek(i)->FKlasifikator;
        celkem += dil->Radek(i)->FProPlocha;
    }
    EXPECT_EQ(kody.join(','), "RP,NC,SK,LS,SP,PE,OP,SS,MA,KA,DB,ZC,VP,HP,ZP,NP,DJ");
    EXPECT_DOUBLE_EQ(dil->Radek(3)->FProPlocha, 1.5);
    EXPECT_DOUBLE_EQ(dil->Radek(17)->FProPlocha, 0.25);
    EXPECT_DOUBLE_EQ(celkem, 1.75);  // XY is missing from every row
    EXPECT_EQ(ui->Messages(), QStringList{"1a1 Bezlesí: 2 je chybné využití XY"});

    // The current row's area; the message is not repeated by the rebuilds.
    dil->SetPoradiAktualnihoVyuziti(3);
    EXPECT_DOUBLE_EQ(dil->GetPlochaVyuziti(), 1.5);
    EXPECT_DOUBLE_EQ(plan.Oddeleni()->GetPlochaVyuziti(), 0);  // its current row is none
    plan.Oddeleni()->SetPoradiAktualnihoVyuziti(17);
    EXPECT_DOUBLE_EQ(plan.Oddeleni()->GetPlochaVyuziti(), 0.25);
    EXPECT_EQ(ui->Messages().size(), 1);

    // Another wrong code of the same row is reported; with the switch off
    // nothing is.
    radky[1].prvek->FVYUZITI = QStringLiteral("sk");  // case counts
    dil->SectiPlochyDleVyuziti();
    EXPECT_EQ(ui->Messages().size(), 2);
    lhp::ModelSession().HlasitChybneVyuziti = false;
    radky[1].prvek->FVYUZITI = QStringLiteral("Q");
    dil->SectiPlochyDleVyuziti();
    EXPECT_EQ(ui->Messages().size(), 2);
}

TEST_F(AreaSums, RowsByCadastralTerritoryOfAStand)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; PSK 2; PSK 3");
    TPorost* por = plan.Porost();
    const int32_t ku[] = {612345, 600001, 612345};
    const double plocha[] = {1.5, 0.25, 2};
    for (int32_t i = 0; i < 3; ++i) {
        por->GetIPorostniSkupina(i)->FKU_KOD = ku[i];
        por->GetIPorostniSkupina(i)->FPlocha = plocha[i];
    }
    EXPECT_EQ(por->GetPropertyIntByName("PocetKatastruZeSkupin"), 2);
    por->SetPropertyIntByName("PoradiAktualnihoKatastruZeSkupin", 1);
    EXPECT_EQ(por->GetCisloAktualnihoKatastruZeSkupin(), "612345");
    EXPECT_DOUBLE_EQ(por->GetPlochaAktualnihoKatastruZeSkupin(), 3.5);
    // Without a cadastral code list the name is the failure text.
    EXPECT_EQ(por->GetNazevAktualnihoKatastruZeSkupin(), "*zz1*612345");
    por->SetPoradiAktualnihoVyuziti(2);
    EXPECT_EQ(por->GetCisloAktualnihoKatastruZeSkupin(), "600001");
    EXPECT_DOUBLE_EQ(por->GetPlochaAktualnihoKatastruZeSkupin(), 0.25);

    // The table grows past its 40 rows: every code keeps its own row.
    for (int32_t i = 4; i <= 45; ++i)
        plan.Pridej(QStringLiteral("PSK %1").arg(i));
    for (int32_t i = 3; i < 45; ++i) {
        por->GetIPorostniSkupina(i)->FKU_KOD = 700000 + i;
        por->GetIPorostniSkupina(i)->FPlocha = 0.01 * i;
    }
    EXPECT_EQ(por->GetPocetKatastruZeSkupin(), 44);
    por->SetPoradiAktualnihoVyuziti(44);
    EXPECT_EQ(por->GetCisloAktualnihoKatastruZeSkupin(), "700044");
    EXPECT_DOUBLE_EQ(por->GetPlochaAktualnihoKatastruZeSkupin(), 0.44);
    // The land-use table of the same stand uses the first rows again.
    por->SectiPlochyDleVyuziti();
    EXPECT_EQ(por->FPocetRadku, 17);
    EXPECT_EQ(por->Radek(1)->FKlasifikator, "RP");
    EXPECT_TRUE(ui->Messages().isEmpty());
}

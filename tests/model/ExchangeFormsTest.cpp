// The exchange forms of the plan fields: what each reads from the stored
// values and what a written text leaves in them, the rows that read only,
// and the normalising readers and writers of coded fields.
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <functional>

using lhp::fixtures::PlanFixture;

namespace {

using ExchangeForms = ModelTest;

// The element of a built plan that a row works on.
using Vyber = std::function<TElement*(PlanFixture&)>;

TElement* Etaz(PlanFixture& p) { return p.Etaz(); }
TElement* Drevina(PlanFixture& p) { return p.Drevina(); }
TElement* Porost(PlanFixture& p) { return p.Porost(); }
TElement* Skupina(PlanFixture& p) { return p.Skupina(); }
// Each selector returns the element of its kind from the built plan, so a row can name the element
// it reads or writes without holding a pointer into a plan that does not exist yet.
TElement* Lhc(PlanFixture& p) { return p.Lhc(); }
TElement* Poskozeni(PlanFixture& p) { return p.Poskozeni(); }
TElement* Bezlesi(PlanFixture& p) { return p.Bezlesi(); }

// Every row builds a fresh plan from this text, so what one row sets never reaches the next. The
// plan holds one element of each kind the rows use, including a storey with species SM, a damage
// row of kind 12 and a non-stocked row 1.
const char* const kPlan = "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 12; BZL 1";

// One reading row: co names the row in the trace, prvek picks the element, nastav changes stored
// values before the read, vlastnost is the exchange name and cte the text the read must give.
struct Cteni {
    const char* co;
    Vyber prvek;
    std::function<void(PlanFixture&)> nastav;
    const char* vlastnost;
    const char* cte;
};

}  // namespace

TEST_F(ExchangeForms, ReadTheStoredValuesWithAPointAndEmptyForZero)
{
    // As the rows show, areas read with a point and two decimals, and codes read without blanks. A
    // site index or damage value of 0 reads empty. An empty storey with no species rows and no age
    // reads stocking 10. A stored damage extent reads in tens, so 25 reads "2", and the tens form
    // reads 4 as "1".
    const Cteni pripady[] = {
        // R2 rounds to hundredths, halves to even, before it formats.
        {"felling area 0.125", Etaz, [](PlanFixture& p) { p.Etaz()->FTO_P = 0.125; }, "TO_P_XML", "0.12"},
        {"thinning area 0.135", Etaz, [](PlanFixture& p) { p.Etaz()->FTV_P = 0.135; }, "TV_P_XML", "0.14"},
        {"cleaning area 0", Etaz, [](PlanFixture&) {}, "PRO_P_XML", "0.00"},
        {"storey area 3.5", Etaz, [](PlanFixture& p) { p.Etaz()->FETAZ_PP = 3.5; }, "ETAZ_PP_XML", "3.50"},
        {"storey area 2.125, halves away", Etaz, [](PlanFixture& p) { p.Etaz()->FETAZ_PS = 2.125; }, "ETAZ_PS_XML", "2.13"},
        {"selection felling", Etaz, [](PlanFixture& p) { p.Etaz()->FTVYB_P = 12; }, "TVYB_P_XML", "12.00"},
        {"storey code", Etaz, [](PlanFixture& p) { p.Etaz()->FETAZ = " 1 "; }, "ETAZ_XML", "1"},
        {"empty storey: stocking 10", Etaz, [](PlanFixture& p) { p.Etaz()->GetDrevinaMN()->SmazVsechnyPrvkyVMnozine(); },
         "ZAKM_XML", "10"},
        {"a storey with a species row: its stocking", Etaz, [](PlanFixture&) {}, "ZAKM_XML", "0"},
        {"an aged storey: its stocking", Etaz,
         [](PlanFixture& p) {
             // Clearing the species and giving the storey an age of 30 makes it aged, so its
             // stocking reads the stored 0 and not 10.
             p.Etaz()->GetDrevinaMN()->SmazVsechnyPrvkyVMnozine();
             p.Etaz()->FVEK = 30;
         },
         "ZAKM_XML", "0"},
        {"no afforestation", Etaz, [](PlanFixture&) {}, "ZAL_P_xml", ""},
        {"afforestation 0.5", Etaz,
         [](PlanFixture& p) {
             // Adds an afforestation row to the plan so that Zalesneni reaches it. The row before
             // this one, with no afforestation, reads an empty text.
             p.Pridej("ZAL BK");
             p.Zalesneni()->FZAL_P = 0.5;
         },
         "ZAL_P_xml", "0.50"},
        {"site index 0", Drevina, [](PlanFixture&) {}, "BON_A_XML", ""},
        {"site index 28", Drevina, [](PlanFixture& p) { p.Drevina()->FBON_A = 28; }, "BON_A_XML", "28"},
        {"relative site index 0", Drevina, [](PlanFixture&) {}, "BON_R_XML", ""},
        {"relative site index of spruce 20 at 60 years", Drevina,
         [](PlanFixture& p) {
             // The relative form is derived from the absolute index 20 together with the storey's
             // age of 60, and it reads 6 for spruce. With the absolute index left at 0, the row
             // before reads empty.
             p.Drevina()->FBON_A = 20;
             p.Etaz()->FVEK = 60;
         },
         "BON_R_XML", "6"},
        {"species code trimmed", Drevina, [](PlanFixture&) {}, "DR_ZKR", "SM"},
        {"dead standing conifers", Drevina, [](PlanFixture& p) { p.Drevina()->FPROC_SOUS = 100; }, "DR_ZKR", "SOJ"},
        {"damage kind 0", Poskozeni, [](PlanFixture& p) { p.Poskozeni()->FPOSKOZ_D = 0; }, "POSKOZ_D_xml", ""},
        {"damage kind 12", Poskozeni, [](PlanFixture&) {}, "POSKOZ_D_xml", "12"},
        {"damage extent 0", Poskozeni, [](PlanFixture&) {}, "POSKOZ_R_xml", ""},
        {"damage extent 25 in tens, halves to even", Poskozeni, [](PlanFixture& p) { p.Poskozeni()->FPOSKOZ_R = 25; },
         "POSKOZ_R_xml", "2"},
        {"damage extent 4 counts as one ten", Poskozeni, [](PlanFixture& p) { p.Poskozeni()->FPOSKOZ_R = 4; },
         "POSKOZ_R10", "1"},
        {"threat zone empty", Porost, [](PlanFixture&) {}, "PAS_OHR_XML", "D"},
        {"threat zone -", Porost, [](PlanFixture& p) { p.Porost()->FPAS_OHR = " - "; }, "PAS_OHR_XML", "D"},
        {"threat zone c", Porost, [](PlanFixture& p) { p.Porost()->FPAS_OHR = " c "; }, "PAS_OHR_XML", "C"},
        {"region without blanks", Porost, [](PlanFixture& p) { p.Porost()->FLES_OBL = "4 "; }, "LES_OBL_XML", "4"},
        {"owner", Porost,
         [](PlanFixture& p) {
             // The owner reads as the kind followed by the code padded to five digits. So kind 1
             // and code "123" read "100123", six characters in all.
             p.Porost()->FMAJ_DRUH = 1;
             p.Porost()->FMAJ_KOD = "123";
         },
         "VLASTNIK", "100123"},
        {"group code", Skupina, [](PlanFixture& p) { p.Skupina()->FPSK = "1 a"; }, "PSK_XML", "1a"},
        {"tending area up to 40", Lhc, [](PlanFixture& p) { p.Lhc()->FMVYCH_DO40 = 1.5; }, "MVYCH_DO40_XML", "1.50"},
        {"allowable cut", Lhc,
         [](PlanFixture& p) {
             // The unit's index is set as well, yet the allowable cut still reads the stored 900.
             p.Lhc()->FETAT_TO = 900;
             p.Lhc()->FLHC_IND = 5;
         },
         "ETAT_TO_XML", "900"},
        {"use of a non-stocked row", Bezlesi, [](PlanFixture& p) { p.Bezlesi()->FBZL_VYUZ = "X"; }, "BZL_VYUZ1", "X"},
    };
    // Each row traces its name, builds its own plan, applies its setting and compares the read
    // text. The expected text is decoded as UTF-8.
    for (const Cteni& c : pripady) {
        SCOPED_TRACE(c.co);
        PlanFixture plan(QString::fromLatin1(kPlan));
        c.nastav(plan);
        EXPECT_EQ(c.prvek(plan)->GetPropertyStringByName(QString::fromLatin1(c.vlastnost)),
                  QString::fromUtf8(c.cte));
    }
}

TEST_F(ExchangeForms, WrittenTextsReachTheStoredFields)
{
    // One writing row. The text is written through the exchange name vlastnost. ulozeno then turns
    // the stored field back into text, and cekano is what that text must be.
    struct Zapis {
        const char* co;
        Vyber prvek;
        const char* vlastnost;
        const char* text;
        std::function<QString(PlanFixture&)> ulozeno;
        const char* cekano;
    };
    // QString::number formats the stored value with a point and no padding. So 0.25 reads "0.25"
    // and 30 reads "30", which lets the rows compare the stored numbers as text.
    const auto cislo = [](auto v) { return QString::number(v); };
    // As the rows show, a point and a comma both read as the decimal mark, and unreadable or blank
    // text stores 0. A damage extent written in tens is stored times ten. The damage kind keeps
    // only its digits, so "k31" stores 31. "100123" splits into owner kind 1 and code "00123". " a
    // " stores plan kind "A" and any other text stores "N". A group area of 0,001 stores 1.
    const Zapis pripady[] = {
        {"felling area with a point", Etaz, "TO_P_XML", "0.25", [&](PlanFixture& p) { return cislo(p.Etaz()->FTO_P); }, "0.25"},
        {"felling area with a comma", Etaz, "TO_P_XML", "0,75", [&](PlanFixture& p) { return cislo(p.Etaz()->FTO_P); }, "0.75"},
        {"unreadable felling area", Etaz, "TO_P_XML", "x", [&](PlanFixture& p) { return cislo(p.Etaz()->FTO_P); }, "0"},
        {"storey area with blanks", Etaz, "ETAZ_PP_XML", " 3.5 ", [&](PlanFixture& p) { return cislo(p.Etaz()->FETAZ_PP); }, "3.5"},
        {"selection felling empty", Etaz, "TVYB_P_XML", "  ", [&](PlanFixture& p) { return cislo(p.Etaz()->FTVYB_P); }, "0"},
        {"stocking", Etaz, "ZAKM_XML", "7", [&](PlanFixture& p) { return cislo(p.Etaz()->FZAKM); }, "7"},
        {"damage extent 2 stores 20", Poskozeni, "POSKOZ_R_xml", "2", [&](PlanFixture& p) { return cislo(p.Poskozeni()->FPOSKOZ_R); }, "20"},
        {"damage extent in tens", Poskozeni, "POSKOZ_R10", "3", [&](PlanFixture& p) { return cislo(p.Poskozeni()->FPOSKOZ_R); }, "30"},
        {"damage kind from digits", Poskozeni, "POSKOZ_D_xml", "k31", [&](PlanFixture& p) { return cislo(p.Poskozeni()->FPOSKOZ_D); }, "31"},
        {"relative site index unconverted", Drevina, "BON_R_XML", "4", [&](PlanFixture& p) { return cislo(p.Drevina()->FBON_R); }, "4"},
        {"species area", Drevina, "PLOCHA_DREVINY_XML", " 0.4 ", [&](PlanFixture& p) { return cislo(p.Drevina()->FPLOCHA_DREVINY); }, "0.4"},
        {"threat zone as given", Porost, "PAS_OHR_XML", "c ", [&](PlanFixture& p) { return p.Porost()->FPAS_OHR; }, "c "},
        {"owner, six characters", Porost, "VLASTNIK", "100123",
         [&](PlanFixture& p) { return cislo(p.Porost()->FMAJ_DRUH) + "/" + p.Porost()->FMAJ_KOD; }, "1/00123"},
        {"unit code", Lhc, "LHC_KOD_XML", "612000", [&](PlanFixture& p) { return cislo(p.Lhc()->FLHC_KOD); }, "612000"},
        {"tending area up to 40", Lhc, "VYCH_DO40_XML", " 2,5", [&](PlanFixture& p) { return cislo(p.Lhc()->FVYCH_DO40); }, "2.5"},
        {"plan kind a", Lhc, "LHO", " a ", [&](PlanFixture& p) { return p.Lhc()->FLHO; }, "A"},
        {"plan kind other", Lhc, "LHO", "ano", [&](PlanFixture& p) { return p.Lhc()->FLHO; }, "N"},
        {"forest type", Skupina, "LT", " 3k b1", [&](PlanFixture& p) { return p.Skupina()->FLT; }, "3Kb1"},
        {"forest type, long", Skupina, "LT", "3kBX1", [&](PlanFixture& p) { return p.Skupina()->FLT; }, "3KBx1"},
        {"coded name upper-cased", Skupina, "DAN", "ab", [&](PlanFixture& p) { return p.Skupina()->FDAN; }, "AB"},
        {"group area", Skupina, "PSK_P", "2,5", [&](PlanFixture& p) { return cislo(p.Skupina()->FPlocha); }, "2.5"},
        {"group area too small", Skupina, "PSK_P", "0,001", [&](PlanFixture& p) { return cislo(p.Skupina()->FPlocha); }, "1"},
        // The second name of the use keeps nothing: the use stays.
        {"use of a non-stocked row", Bezlesi, "BZL_VYUZ1", "Y", [&](PlanFixture& p) { return p.Bezlesi()->FBZL_VYUZ; }, "X"},
    };
    for (const Zapis& z : pripady) {
        SCOPED_TRACE(z.co);
        PlanFixture plan(QString::fromLatin1(kPlan));
        // The use is set to X before every write, so the last row can show that writing the second
        // name leaves it at X.
        plan.Bezlesi()->FBZL_VYUZ = QStringLiteral("X");
        z.prvek(plan)->SetPropertyStringByName(QString::fromLatin1(z.vlastnost), QString::fromLatin1(z.text));
        EXPECT_EQ(z.ulozeno(plan), QString::fromLatin1(z.cekano));
    }
}

TEST_F(ExchangeForms, ReadOnlyRowsTakeNoWrites)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    // "5$7" written through the XML form sets the statute that the two read-only forms below read
    // as "5/7" and "5 7".
    plan.Porost()->SetPropertyStringByName("ZVL_STATUT_XML", "5$7");
    struct Pripad {
        TElement* prvek;
        const char* vlastnost;
    } pripady[] = {
        {plan.Drevina(), "HMOT_XML"},
        {plan.Porost(), "ZVL_STATUTLom"},
        {plan.Porost(), "ZVL_STATUTMezery"},
        {plan.Drevina(), "Poskozeni_Slovne_Prelamane"},
        {plan.Drevina(), "Poskozeni_Ciselne_Prelamane"},
        {plan.Drevina(), "Poskozeni_Ciselne_sMezerou"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vlastnost);
        // Each read-only form is read, written with "99" and read again. An unchanged text shows
        // the write was ignored.
        const QString pred = p.prvek->GetPropertyStringByName(p.vlastnost);
        p.prvek->SetPropertyStringByName(p.vlastnost, "99");
        EXPECT_EQ(p.prvek->GetPropertyStringByName(p.vlastnost), pred);
    }
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("ZVL_STATUTLom"), "5/7");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("ZVL_STATUTMezery"), "5 7");
}

TEST_F(ExchangeForms, SpeciesAreaIsRecomputedFromTheSharesBeforeItIsRead)
{
    // Two species rows in one storey, so the recompute can be checked on a row that was never
    // read.
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK");
    TEtaz* etaz = plan.Etaz();
    etaz->FETAZ_PP = 2;
    etaz->GetIDrevina(0)->FZAST = 75;
    etaz->GetIDrevina(1)->FZAST = 25;
    // Reading the area recomputes it from the storey area and the share: 2 × 75% = 1.50 replaces
    // the stale 9. The second species then holds 2 × 25% = 0.5 without being read, so the
    // recompute covers every species row of the storey.
    etaz->GetIDrevina(0)->FPLOCHA_DREVINY = 9;  // stale
    EXPECT_EQ(etaz->GetIDrevina(0)->GetPropertyStringByName("PLOCHA_DREVINY_XML"), "1.50");
    EXPECT_DOUBLE_EQ(etaz->GetIDrevina(1)->FPLOCHA_DREVINY, 0.5);
}

TEST_F(ExchangeForms, TheForestRegionOfAnOldStoreReadsItsFirstTwoCharacters)
{
    // In a store of kind ror99, the plain form reads only the first two characters padded with a
    // blank, giving "41 ", and the XML form trims this to "41". The default store reads the whole
    // "41a".
    PlanFixture ror("ODD 1; DIL a; POR 1", ror99);
    ror.Porost()->FLES_OBL = "41a";
    EXPECT_EQ(ror.Porost()->GetPropertyStringByName("LES_OBL"), "41 ");
    EXPECT_EQ(ror.Porost()->GetPropertyStringByName("LES_OBL_XML"), "41");
    PlanFixture dir("ODD 1; DIL a; POR 1");
    dir.Porost()->FLES_OBL = "41a";
    EXPECT_EQ(dir.Porost()->GetPropertyStringByName("LES_OBL"), "41a");
}

TEST_F(ExchangeForms, TheUnitCodeIsConvertedThroughTheProgramsTable)
{
    // The temporary folder becomes the program folder, so the code tables are read from its
    // ciselnik subfolder. The previous folder is restored at the end of the test.
    lhp::test::TempDir dir;
    const QString predtim = lhp::ProgramFolder();
    lhp::SetProgramFolder(dir.Path());
    const QString ciselnik = dir.MakeDir("ciselnik");
    // LHC_QRD.DB maps state code 612000 to the enterprise's 4711. LHC_SSL_QRD.DB maps 4711 back to
    // 612000.
    lhp::test::WriteParadoxFixture(ciselnik + "/LHC_QRD.DB",
                                   {.fields = "LHC_KOD:I, LHC_KOD_QRD:I", .keyFields = 1, .codepage = 1250, .password = {}, .rows = {{612000, 4711}}});
    lhp::test::WriteParadoxFixture(ciselnik + "/LHC_SSL_QRD.DB",
                                   {.fields = "LHC_KOD_QRD:I, LHC_KOD:I", .keyFields = 1, .codepage = 1250, .password = {}, .rows = {{4711, 612000}}});
    // proQRD picks the direction of the conversion, kod is the stored code and cte the integer the
    // read must give. hlaseni says whether one message is expected.
    struct Pripad {
        bool proQRD;
        int32_t kod;
        int32_t cte;
        bool hlaseni;
    } pripady[] = {
        {true, 612000, 4711, false},   // to the enterprise's numbering
        {false, 4711, 612000, false},  // back to the state numbering
        {true, 4711, 4711, false},     // already in the enterprise's numbering
        {false, 612000, 612000, false},
        {true, 613000, 613000, true},  // not in the table
        {false, 4712, 4712, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        // Messages are recorded for this row alone, so each row checks only what its own read
        // reported.
        lhp::ScopedRecordingUI ui;
        PlanFixture plan;
        plan.Lhc()->FExportProQRD = p.proQRD;
        plan.Lhc()->FLHC_KOD = p.kod;
        EXPECT_EQ(plan.Lhc()->GetPropertyIntByName("LHC_KOD_XML"), p.cte);
        // A code missing from the table reads as the stored code, and exactly one message names
        // LHC_QRD.DB.
        if (p.hlaseni)
            EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8(
                                          "V tabulce \"\\ciselnik\\LHC_QRD.DB\" není uveden LHC_KOD A LHC_KOD_QRD "
                                          "exportovaného LHC. V XML bude uveden LHC_KOD pro státní správu.")});
        else
            EXPECT_TRUE(ui->Messages().isEmpty());
    }
    lhp::SetProgramFolder(predtim);
}

TEST_F(ExchangeForms, TheOwnerFormRefusesAnyLengthButSix)
{
    // Kind 2 and code "00077" read "200077" before the write. The five-character write "10012"
    // leaves both unchanged and reports one message that holds the stand's full designation and
    // the refused text.
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Porost()->FMAJ_DRUH = 2;
    plan.Porost()->FMAJ_KOD = "00077";
    plan.Porost()->SetPropertyStringByName("VLASTNIK", "10012");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("VLASTNIK"), "200077");
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QString::fromUtf8("U porostu ") + plan.Porost()->GetCeleOznaceni()
                                     + QString::fromUtf8(" není vlastník \"10012\" šestimístný."));
}

// Parsing ignores case, so "NETISKNOUT" reads Ne. "podle dat" and any unknown text give
// RozhodniSeSam. Writing gives the lower-case texts.
TEST_F(ExchangeForms, PrintOptionTexts)
{
    struct Pripad {
        const char* text;
        TAnoNeRozhodniSeSam hodnota;
    } pripady[] = {
        {"Tisknout", TAnoNeRozhodniSeSam::Ano},
        {"NETISKNOUT", TAnoNeRozhodniSeSam::Ne},
        {"podle dat", TAnoNeRozhodniSeSam::RozhodniSeSam},
        {"cokoli", TAnoNeRozhodniSeSam::RozhodniSeSam},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(StringNaAnoNeRozhodniSeSam(p.text), p.hodnota) << p.text;
    EXPECT_EQ(AnoNeRozhodniSeSamNaString(TAnoNeRozhodniSeSam::Ano), "tisknout");
    EXPECT_EQ(AnoNeRozhodniSeSamNaString(TAnoNeRozhodniSeSam::Ne), "netisknout");
    EXPECT_EQ(AnoNeRozhodniSeSamNaString(TAnoNeRozhodniSeSam::RozhodniSeSam), "podle dat");
}

// Growing stock of species rows: the bark conversion of the stored volumes,
// the entry methods with their recomputations and control values, the
// mean stem volume, and the yield-table stock that the forest elements'
// whole-tree walk stores.
#include "forest_base/UObjemULT.h"
#include "forest_base/YieldTables.h"
#include "model/E_LesOdd.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <stdexcept>

using lhp::fixtures::PlanFixture;

namespace {

using GrowingStock = ModelTest;

const char* const kObjemy[] = {"ZAS_TAB_HA", "DR_ZAS_TAB", "DR_ZAS_HA", "DR_ZAS_CEL", "DR_TO", "DR_TV",
                               "N_ObjemHaTV", "TVyb", "TL8_16", "TL16_24", "TL24_36", "TL36_52",
                               "TL52_72", "TL72_plus"};

// A storey of 2 ha at stocking 8 with one spruce row: 60 per cent,
// diameter 30 cm, height 25 m.
struct Porost {
    PlanFixture plan{"ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"};
    TEtaz* et = plan.Etaz();
    TDrevina* d = plan.Drevina();
    Porost()
    {
        et->FETAZ_PS = 2;
        et->FZAKM = 8;
        et->FVEK = 80;
        d->FZAST = 60;
        d->FTLOUSTKA = 30;
        d->FVYSKA = 25;
    }
};

// A row whose every edit mark fails, to show that the routines restore the
// bark switch when a computation throws.
class TDrevinaSeSelhanim : public TDrevina {
public:
    void NastavBylEditovan() override { throw std::runtime_error("selhání"); }
};

}  // namespace

TEST_F(GrowingStock, VolumesReadAndWriteWithoutBarkWhileTheSwitchIsOn)
{
    struct Case {
        const char* drevina;
        int32_t ulozeno;
    } cases[] = {{"SM", 110}, {"BK", 115}};
    for (const Case& c : cases) {
        for (const char* objem : kObjemy) {
            SCOPED_TRACE(std::string(c.drevina) + " " + objem);
            Owned<TDrevina> d(new TDrevina);
            d->SetDR_ZKR(QLatin1String(c.drevina));
            PocitatOdkorneneZasoby = true;
            d->SetPropertyIntByName(QLatin1String(objem), 100);
            EXPECT_EQ(d->GetPropertyIntByName(QLatin1String(objem)), 100);
            PocitatOdkorneneZasoby = false;
            EXPECT_EQ(d->GetPropertyIntByName(QLatin1String(objem)), c.ulozeno);
            d->SetPropertyIntByName(QLatin1String(objem), 100);
            EXPECT_EQ(d->GetPropertyIntByName(QLatin1String(objem)), 100);
        }
    }
}

TEST_F(GrowingStock, EntryMethodFollowsTheMarksOrTheStoredNumber)
{
    struct Case {
        const char* ulozeno;
        std::vector<const char*> modre;  // empty: no marks at all
        bool znacky;
        TZpZadZas cteni;
    } cases[] = {
        {"0", {}, false, dleZast},        {"1", {}, false, dleVsHA},      {"2", {}, false, dleVsCel},
        {"3", {}, false, DleKmenu},       {"4", {}, false, DleKrZak},     {"5", {}, false, dleZastVolne},
        {"6", {}, false, dleNevim},       {"", {}, false, dleZast},       {"x", {}, false, dleZast},
        // With marks the blue fields decide, whatever ZPZADZAS holds.
        {"1", {}, true, dleNevim},
        {"1", {"ZAST"}, true, dleZast},
        {"0", {"DR_ZAS_CEL", "VYCETNI_ZAKLADNA"}, true, DleKrZak},
        {"0", {"DR_ZAS_HA", "ZAST"}, true, dleVsHA},
    };
    for (const Case& c : cases) {
        Porost p;
        p.d->FZPZADZAS = QLatin1String(c.ulozeno);
        if (c.znacky) {
            p.d->VlastnostiMNCreate();
            for (const char* pole : c.modre)
                p.d->SetBarva(QLatin1String(pole), BarvaModra);
        }
        EXPECT_EQ(p.d->GetZpZadZasT(), c.cteni) << c.ulozeno << " " << c.modre.size();
        p.plan.Porost()->FVyb_Les = QStringLiteral("A");
        EXPECT_EQ(p.d->GetZpZadZasT(), dleVyb_LesSmrkovin);
    }
    Porost p;
    p.d->SetPropertyStringByName("ZpZadZasT", "DleKmenu");
    EXPECT_EQ(p.d->FZPZADZAS, "3");
}

TEST_F(GrowingStock, BarkNeutralRoutinesRestoreTheSwitch)
{
    struct Rutina {
        const char* jmeno;
        void (*spust)(TDrevina*);
    } rutiny[] = {
        {"POCET_KMENUVypocteny", [](TDrevina* d) { d->GetPOCET_KMENUVypocteny(); }},
        {"vypoctiZasoby", [](TDrevina* d) { d->vypoctiZasoby(); }},
        {"vypoctiZasobyPonovu", [](TDrevina* d) { d->vypoctiZasobyPonovu(); }},
        {"RedukovanaPlochaDrDleZasoby", [](TDrevina* d) { d->GetRedukovanaPlochaDrDleZasoby(); }},
        {"RedukovanaPlochaDrevT0", [](TDrevina* d) { d->GetRedukovanaPlochaDrevT0(); }},
        {"vypoctiTVDleZpZadTV", [](TDrevina* d) { d->vypoctiTVDleZpZadTV(); }},
    };
    for (const Rutina& r : rutiny) {
        for (bool pred : {false, true}) {
            Porost p;
            p.d->FZPZADZAS = QStringLiteral("1");
            p.d->FDR_ZAS_HA = 300;
            PocitatOdkorneneZasoby = pred;
            r.spust(p.d);
            EXPECT_EQ(PocitatOdkorneneZasoby, pred) << r.jmeno;
        }
    }
    // A failure inside: the edit mark of the recomputed row throws, inside
    // the nested stem-count routine as well.
    for (bool pred : {false, true}) {
        Owned<TDrevinaSeSelhanim> d(new TDrevinaSeSelhanim);
        d->SetDR_ZKR(QStringLiteral("SM"));
        d->FTLOUSTKA = 30;
        d->FVYSKA = 25;
        d->FZAS_TAB_HA = -5;
        PocitatOdkorneneZasoby = pred;
        EXPECT_THROW(d->vypoctiZasoby(), std::runtime_error);
        EXPECT_EQ(PocitatOdkorneneZasoby, pred);
        EXPECT_THROW(d->vypoctiZasobyPonovu(), std::runtime_error);
        EXPECT_EQ(PocitatOdkorneneZasoby, pred);
    }
}

TEST_F(GrowingStock, TheProportionalFellingRecomputationKeepsTheSwitch)
{
    for (bool pred : {false, true}) {
        Porost p;
        p.d->FDR_ZAS_CEL = 500;
        p.d->FDR_TO = 500;
        PocitatOdkorneneZasoby = pred;
        p.et->vypoctiZasoby_A_UberTezbuProZovek();
        EXPECT_EQ(PocitatOdkorneneZasoby, pred);
        // Fully felled before, fully felled at the new stock.
        EXPECT_EQ(p.d->GetDR_TO(), p.d->GetDR_ZAS_CEL());
        EXPECT_EQ(p.d->GetDR_ZAS_CEL(), p.d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS());
    }
}

TEST_F(GrowingStock, ControlValuesByEntryMethod)
{
    lhp::ScopedRecordingUI ui;
    Porost p;
    p.d->FDR_ZAS_HA = 300;
    p.d->FDR_ZAS_CEL = 500;
    const int32_t tabHa = p.d->GetVypoctenaDR_ZAS_HAzTabulek();
    const int32_t tabCel = p.d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS();
    ASSERT_GT(tabHa, 0);
    const QString oznaceni = p.d->GetCeleOznaceni();
    const QString chybaHa = oznaceni + QStringLiteral("Chybný zp.zad.zas.-Počítám DR_ZAS_HA z tabulek.");
    const QString chybaCel = oznaceni + QStringLiteral("Chybný zp.zad.zas.-Počítám DR_ZAS_CEL z tabulek.");
    struct Case {
        const char* zpusob;
        double plocha;
        int32_t ha, cel;  // -1: the table value with the message
    } cases[] = {
        {"0", 2, tabHa, tabCel},  {" ", 2, tabHa, tabCel},
        {"1", 2, 300, 600},       {"4", 2, 300, 600},
        {"6", 2, 300, -1},        {"2", 2, 250, 500},
        {"3", 2, 250, 500},       {"5", 2, -1, -1},
        // A storey area 0 makes the division fail: the table value.
        {"2", 0, -1, 500},        {"3", 0, -1, 500},
    };
    for (const Case& c : cases) {
        p.et->FETAZ_PS = c.plocha;
        p.d->FZPZADZAS = QLatin1String(c.zpusob);
        ui->Clear();
        const int32_t ha = p.d->GetPropertyIntByName("KontrolniDR_ZAS_HADleETAZ_PS");
        const int32_t cel = p.d->GetPropertyIntByName("KontrolniDR_ZAS_CEL");
        const int32_t ocekavaneHa = c.ha == -1 ? p.d->GetVypoctenaDR_ZAS_HAzTabulek() : c.ha;
        const int32_t ocekavaneCel = c.cel == -1 ? p.d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS() : c.cel;
        EXPECT_EQ(ha, ocekavaneHa) << c.zpusob << " " << c.plocha;
        EXPECT_EQ(cel, ocekavaneCel) << c.zpusob << " " << c.plocha;
        QStringList ocekavane;
        if (c.ha == -1)
            ocekavane << chybaHa;
        if (c.cel == -1)
            ocekavane << chybaCel;
        EXPECT_EQ(ui->Messages(), ocekavane) << c.zpusob << " " << c.plocha;
    }
}

TEST_F(GrowingStock, MeanStemVolumeIsConvertedAfterRounding)
{
    lhp::test::TempDir dir;
    const QString puvodni = lhp::ProgramFolder();
    // The map is looked up with the row's code as stored, filled to three
    // characters.
    dir.Write(QStringLiteral("ObjULT/ULT_Dreviny.txt"), "SM =SM\r\n");
    dir.Write(QStringLiteral("ObjULT/HT_VV.txt"), "VV\t10\t12\t14\r\nSM\t\t600\t700\r\n");
    dir.Write(QStringLiteral("ObjULT/HT_SM.txt"), "\t10\t12\t14\r\n20\t30\t36\t42\r\n24\t43\t52\t60\r\n28\t59\t70\t82\r\n");
    lhp::SetProgramFolder(dir.Path());
    {
        lhp::ScopedRecordingUI ui;
        NactiTabulkyULT();
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('\n')).toStdString();
    }
    Porost p;
    p.d->FTLOUSTKA = 18;
    p.d->FVYSKA = 12;
    // The table gives 0.36 x (18 / 20)^2 = 0.2916, rounded to 0.29; under
    // bark 0.29 x 0.90909 = 0.2636361, not rounded again.
    EXPECT_DOUBLE_EQ(CtiFloat(p.d, "HMOT"), 0.29);
    PocitatOdkorneneZasoby = true;
    EXPECT_NEAR(CtiFloat(p.d, "HMOT"), 0.2636361, 1e-9);
    UvolniTabulkyULT();
    DrevinyULT.clear();
    lhp::SetProgramFolder(puvodni);
}

TEST_F(GrowingStock, WholeTreeWalkStoresTheTableStockOfEveryRow)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; PSK 2; ETAZ 1; DR BO");
    std::vector<TDrevina*> radky;
    int vyska = 20;
    for (TPorostniSkupina* s : {plan.Porost()->GetIPorostniSkupina(0), plan.Porost()->GetIPorostniSkupina(1)})
        for (int32_t i = 0; i < s->GetIEtaz(0)->GetDrevinaMN()->GetCount(); ++i) {
            TDrevina* d = s->GetIEtaz(0)->GetIDrevina(i);
            d->FTLOUSTKA = 28;
            d->FVYSKA = vyska++;
            radky.push_back(d);
        }
    PocitatOdkorneneZasoby = true;
    plan.Porost()->VypoctiVsechnyTabulkoveZasoby();
    EXPECT_TRUE(PocitatOdkorneneZasoby);
    for (TDrevina* d : radky) {
        if (d->FDR_ZKR == QLatin1String("SM "))
            EXPECT_GT(d->FZAS_TAB_HA, 0);
        EXPECT_EQ(d->FZAS_TAB_HA, d->GetVypoctenaTabulkovaZasoba()) << d->FDR_ZKR.toStdString();
        EXPECT_EQ(d->FZAS_TAB_HA,
                  static_cast<int32_t>(std::nearbyint(VratTabulkoveHodnoty(d->FDR_ZKR, 28, d->FVYSKA).ZT)));
    }
}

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

// A spruce stem-volume table (diameters 20, 24, 28 cm; heights 10, 12,
// 14 m; volumes in hundredths of m3) loaded for the lifetime of the object.
class TabulkaULT {
public:
    // `mapa`: the species map file.
    explicit TabulkaULT(const QByteArray& mapa = "SM =SM\r\n")
    {
        dir_.Write(QStringLiteral("ObjULT/ULT_Dreviny.txt"), mapa);
        dir_.Write(QStringLiteral("ObjULT/HT_VV.txt"), "VV\t10\t12\t14\r\nSM\t\t600\t700\r\n");
        dir_.Write(QStringLiteral("ObjULT/HT_SM.txt"),
                   "\t10\t12\t14\r\n20\t30\t36\t42\r\n24\t43\t52\t60\r\n28\t59\t70\t82\r\n");
        lhp::SetProgramFolder(dir_.Path());
        lhp::ScopedRecordingUI ui;
        NactiTabulkyULT();
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('\n')).toStdString();
    }
    ~TabulkaULT()
    {
        UvolniTabulkyULT();
        DrevinyULT.clear();
        lhp::SetProgramFolder(puvodni_);
    }

private:
    lhp::test::TempDir dir_;
    QString puvodni_ = lhp::ProgramFolder();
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
    TabulkaULT ult;
    Porost p;
    p.d->FTLOUSTKA = 18;
    p.d->FVYSKA = 12;
    // The table gives 0.36 x (18 / 20)^2 = 0.2916, rounded to 0.29; under
    // bark 0.29 x 0.90909 = 0.2636361, not rounded again.
    EXPECT_DOUBLE_EQ(CtiFloat(p.d, "HMOT"), 0.29);
    PocitatOdkorneneZasoby = true;
    EXPECT_NEAR(CtiFloat(p.d, "HMOT"), 0.2636361, 1e-9);
}

// A loaded row holds its code padded to three characters ("SM "); the
// species map finds it whether the map's name is padded or not.
TEST_F(GrowingStock, StemVolumeOfALoadedRowWhateverThePaddingOfTheMap)
{
    for (const char* mapa : {"SM=SM\r\n", "SM =SM\r\n", "sm=SM\r\n", "BK=BK\r\nSM  =SM\r\n"}) {
        SCOPED_TRACE(mapa);
        TabulkaULT ult{QByteArray(mapa)};
        Porost p;
        ASSERT_EQ(p.d->FDR_ZKR, QStringLiteral("SM "));
        p.d->FTLOUSTKA = 24;
        p.d->FVYSKA = 12;
        EXPECT_DOUBLE_EQ(CtiFloat(p.d, "HMOT"), 0.52);
        // The stock by stem count: round(0.52 x 1000) = 520.
        p.d->FZPZADZAS = QStringLiteral("3");
        p.d->FPOCET_KMENU = 1000;
        p.d->vypoctiZasoby();
        EXPECT_EQ(p.d->FDR_ZAS_CEL, 520);
    }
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
        if (d->FDR_ZKR == QLatin1String("SM ")) {
            EXPECT_GT(d->FZAS_TAB_HA, 0);
        }
        EXPECT_EQ(d->FZAS_TAB_HA, d->GetVypoctenaTabulkovaZasoba()) << d->FDR_ZKR.toStdString();
        EXPECT_EQ(d->FZAS_TAB_HA,
                  static_cast<int32_t>(std::nearbyint(VratTabulkoveHodnoty(d->FDR_ZKR, 28, d->FVYSKA).ZT)));
    }
}

// The yield tables give the spruce row (diameter 30 cm, height 25 m): table
// stock ZT = 522.7039, mean stem volume V1 = 0.7950236, basal area
// G = 46.47375 m2/ha; by the newer method c . D^d . H^e = 695.633. The
// storey: 2 ha, stocking 8, share 60 per cent. Bark switch off.
TEST_F(GrowingStock, RecomputationByEachEntryMethod)
{
    struct Case {
        const char* zpusob;
        bool poNovu;
        int32_t ha, cel, kmenu;
        double zakladna;
        int32_t tabHa, cekaHa, cekaCel, cekaKmenu;
        double cekaZakladna;
        double plocha = 2;
    } cases[] = {
        // HA = round(8/10 x 0.6 x 522.7039) = round(250.898) = 251; CEL =
        // round(250.898 x 2) = 502; stems round(502 / 0.7950236) = 631;
        // basal area round(0.8 x 46.47375 x 0.6) = round(22.31) = 22.
        {"0", false, 0, 0, 0, 0, 523, 251, 502, 631, 22},
        {"5", false, 0, 0, 0, 0, 523, 251, 502, 631, 22},
        // Newer tables: S = round(695.633) = 696; HA = round(0.48 x 696) =
        // round(334.08) = 334; CEL = round(668.16) = 668; stems
        // round(668 / 0.7950236) = 840; basal area 22 as above.
        {"0", true, 0, 0, 0, 0, 696, 334, 668, 840, 22},
        // HA 300 entered: CEL = 600; stems round(600 / 0.7950236) = 755;
        // basal area round(300 / 523 x 46.47375) = round(26.66) = 27.
        {"1", false, 300, 0, 0, 0, 523, 300, 600, 755, 27},
        // CEL 500 entered: HA = 250; stems round(628.9) = 629; basal area
        // round(250 / 523 x 46.47375) = round(22.21) = 22.
        {"2", false, 0, 500, 0, 0, 523, 250, 500, 629, 22},
        // The same in a storey of area 0: HA and the basal area stay, the
        // stems are recomputed.
        {"2", false, 300, 500, 0, 5, 523, 300, 500, 629, 5, 0},
        // Basal area 30 entered: HA = round(30 / 46.47375 x 523) =
        // round(337.61) = 338; CEL = 676; stems round(850.29) = 850.
        {"4", false, 0, 0, 0, 30, 523, 338, 676, 850, 30},
        // Unknown method: only the table stock.
        {"6", false, 10, 20, 30, 4, 523, 10, 20, 30, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zpusob) + (c.poNovu ? " new" : ""));
        Porost p;
        p.et->FETAZ_PS = c.plocha;
        p.d->FZPZADZAS = QLatin1String(c.zpusob);
        p.d->FDR_ZAS_HA = c.ha;
        p.d->FDR_ZAS_CEL = c.cel;
        p.d->FPOCET_KMENU = c.kmenu;
        p.d->FVYCETNI_ZAKLADNA = c.zakladna;
        if (c.poNovu)
            p.d->vypoctiZasobyPonovu();
        else
            p.d->vypoctiZasoby();
        EXPECT_EQ(p.d->FZAS_TAB_HA, c.tabHa);
        EXPECT_EQ(p.d->FDR_ZAS_HA, c.cekaHa);
        EXPECT_EQ(p.d->FDR_ZAS_CEL, c.cekaCel);
        EXPECT_EQ(p.d->FPOCET_KMENU, c.cekaKmenu);
        EXPECT_DOUBLE_EQ(p.d->FVYCETNI_ZAKLADNA, c.cekaZakladna);
    }
}

// By stem count the stem-volume table gives the stock: the row of
// diameter 24 cm and height 12 m has the mean stem 0.52 m3 and, by the yield
// tables, the table stock round(184.656) = 185 and the basal area 35.95934.
TEST_F(GrowingStock, RecomputationByStemCount)
{
    TabulkaULT ult;
    Porost p;
    p.d->FTLOUSTKA = 24;
    p.d->FVYSKA = 12;
    p.d->FZPZADZAS = QStringLiteral("3");
    p.d->FPOCET_KMENU = 1000;
    p.d->vypoctiZasoby();
    // CEL = round(0.52 x 1000) = 520; HA = 520 / 2 = 260; basal area
    // round(260 / 185 x 35.95934) = round(50.54) = 51.
    EXPECT_EQ(p.d->FZAS_TAB_HA, 185);
    EXPECT_EQ(p.d->FDR_ZAS_CEL, 520);
    EXPECT_EQ(p.d->FDR_ZAS_HA, 260);
    EXPECT_DOUBLE_EQ(p.d->FVYCETNI_ZAKLADNA, 51);
    EXPECT_EQ(p.d->FPOCET_KMENU, 1000);
}

TEST_F(GrowingStock, StoreyEntryKindsAndTheRowThatTakesTheShareCorrection)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* et = plan.Etaz();
    EXPECT_EQ(et->GetZpZadZasEt(), jenZast);
    EXPECT_EQ(et->drevinaVeKtereSeMuzeOpravovatZastoupeni(), nullptr);
    plan.Pridej("DR SM; DR BK; DR JD");
    TDrevina* sm = et->GetIDrevina(0);
    TDrevina* bk = et->GetIDrevina(1);
    TDrevina* jd = et->GetIDrevina(2);
    sm->FZAST = 50;
    bk->FZAST = 30;
    jd->FZAST = 20;
    sm->FZAS_TAB_HA = 400;
    bk->FZAS_TAB_HA = 350;
    jd->FZAS_TAB_HA = 9999;

    struct Case {
        const char* sm;
        const char* bk;
        const char* jd;
        TZpZadZasEt druh;
        TDrevina* oprava;
    } cases[] = {
        {"0", "5", "0", jenZast, bk},        // the largest free share first
        {"1", "0", "0", ZastIPrimo, bk},     // then the largest share by the tables
        {"1", "2", "3", JenPrimo, sm},       // then the largest share of all
        {"1", "2", "2", JenPrimo, sm},
    };
    for (const Case& c : cases) {
        sm->FZPZADZAS = QLatin1String(c.sm);
        bk->FZPZADZAS = QLatin1String(c.bk);
        jd->FZPZADZAS = QLatin1String(c.jd);
        EXPECT_EQ(et->GetZpZadZasEt(), c.druh) << c.sm << c.bk << c.jd;
        EXPECT_EQ(et->drevinaVeKtereSeMuzeOpravovatZastoupeni(), c.oprava) << c.sm << c.bk << c.jd;
    }
    EXPECT_EQ(et->GetNejmensiTabulkovaZasoba(), 350);

    // The storey's method of stock determination sets every row's method.
    struct Metoda {
        int32_t kod;
        const char* zpusob;
    } metody[] = {{1, "2"}, {2, "1"}, {6, "1"}, {3, "4"}, {4, "0"}, {5, "3"}};
    for (const Metoda& m : metody) {
        et->FM_Z_ZASOBY = m.kod;
        et->upravZpZadZasDleM_Z_ZASOBY();
        for (TDrevina* d : {sm, bk, jd})
            EXPECT_EQ(d->FZPZADZAS, QLatin1String(m.zpusob)) << m.kod;
    }
}

TEST_F(GrowingStock, StockFromDiameterClassesAndImportCompletion)
{
    Porost p;
    p.d->FTVyb = 1000;
    const int32_t tridy[] = {11, 22, 33, 44, 55, 66};
    int32_t* pole[] = {&p.d->FTL8_16, &p.d->FTL16_24, &p.d->FTL24_36, &p.d->FTL36_52, &p.d->FTL52_72,
                       &p.d->FTL72_plus};
    for (int i = 0; i < 6; ++i)
        *pole[i] = tridy[i];
    p.d->Zasoba_z_TL_ST();
    EXPECT_EQ(p.d->FDR_ZAS_CEL, 231);  // the selection felling is not part of it

    // After an import: stems round(231 / 0.7950236) = 291, basal area 22 and
    // the table stock 523 (see the worked examples above).
    lhp::ScopedRecordingUI ui;
    p.d->VypocetPoImportu_z_XML();
    EXPECT_EQ(p.d->FPOCET_KMENU, 291);
    EXPECT_DOUBLE_EQ(p.d->FVYCETNI_ZAKLADNA, 22);
    EXPECT_EQ(p.d->FZAS_TAB_HA, 523);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

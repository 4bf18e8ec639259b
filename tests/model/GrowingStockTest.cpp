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

// The loaded forest unit in the world's object model: the start-up load
// places it there under "TLesniCelek", so the cursor rules of data entry
// evaluate on its header; letting it go or closing the program takes it out
// again, so nothing in the model refers to a unit that has gone.
#include "app/Uquibglo.h"

#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/support/Scoped.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "framework/World.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/EKursor.h"

#include <gtest/gtest.h>

using lhp::fixtures::NainstalujPametoveUloziste;
using lhp::test::ScopedValue;

namespace {

// A world of the test's own, with one rule group whose only rule reads the
// unit code of the header, and a recording user interaction; the world and
// everything in it go at the end.
class LoadedUnitInObjectModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(World, nullptr);
        svet_.reset(new TWorld);
        World = svet_.get();
        auto* sada = new TPohybKurzoru;
        sada->SetName(QStringLiteral("PohybKurzoru"));
        World->GetObjectModel()->AddElement(sada);
        auto* skupina = new TPohybKurzoru;
        skupina->SetName(QStringLiteral("EDIT#LHC_KOD"));
        sada->AddElement(skupina);
        auto* pravidlo = new TPodminkaSkoku;
        pravidlo->SetName(QStringLiteral("a"));
        pravidlo->FPodminka = QStringLiteral("LHC_KOD = 42::NAPRED");
        skupina->AddElement(pravidlo);
        auto* cil = new TOkynkoTlacitko;
        cil->SetName(QStringLiteral("CIL#LHC_NAZ"));
        pravidlo->AddElement(cil);
    }
    void TearDown() override
    {
        glo_.reset();  // the unit goes before the world
        svet_.reset();
    }

    // Loads a small unit of the code given through the start-up load.
    void Nacti(int32_t kod)
    {
        glo_->LesniCelek.reset(new TLesniCelek);
        glo_->LesniCelek->SetTypDatLHP(LHP160);
        NainstalujPametoveUloziste(*glo_->LesniCelek,
                                   {{"LHC_KOD", kod}, {"LHC_NAZ", "Les"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"}},
                                   {QStringLiteral("ODD 1; DIL a; POR 1")});
        glo_->NactiLesniCelek();
    }

    QString Dalsi()
    {
        QString cil = QStringLiteral("beze zmeny");
        DalsiKontrola(QStringLiteral("EDIT#LHC_KOD"), 0, cil);
        return cil;
    }

    TElement* VModelu() { return World->GetObjectModel()->FindElementName(QStringLiteral("TLesniCelek")); }

    ScopedValue<bool> kura_{PocitatOdkorneneZasoby, false};
    ScopedValue<TTypDatLHP> fasada_{GlobTypDatLHP, GlobTypDatLHP};
    lhp::ScopedRecordingUI ui_;
    Owned<TWorld> svet_;
    std::unique_ptr<TFQuibGlo> glo_ = std::make_unique<TFQuibGlo>();
};

}  // namespace

TEST_F(LoadedUnitInObjectModel, RulesEvaluateOnTheLoadedUnit)
{
    EXPECT_EQ(Dalsi(), kBezPravidelKurzoru);  // nothing loaded yet
    Nacti(42);
    ui_->Clear();  // the load's own reports
    EXPECT_EQ(VModelu(), glo_->LesniCelek.get());
    EXPECT_EQ(Dalsi(), QStringLiteral("CIL#LHC_NAZ"));
    EXPECT_TRUE(PlatiPodminka(QStringLiteral("LHC_KOD > 40")));
    EXPECT_FALSE(PlatiPodminka(QStringLiteral("LHC_KOD > 50")));
    EXPECT_TRUE(ui_->Messages().isEmpty()) << ui_->Messages().join(QLatin1Char('|')).toStdString();
}

// Each way the loaded unit is let go or the program closes leaves the model
// without it; a unit loaded next takes its place, and only it is there.
TEST_F(LoadedUnitInObjectModel, ClosingTakesTheUnitOut)
{
    const struct {
        const char* nazev;
        void (*zavri)(std::unique_ptr<TFQuibGlo>&);
        bool celekZustava;  // the settings still hold the unit
    } pripady[] = {
        {"unit let go", [](std::unique_ptr<TFQuibGlo>& g) { g->FormCreate(); }, false},
        {"program closed", [](std::unique_ptr<TFQuibGlo>& g) { g->FormDestroy(); }, true},
        {"settings gone", [](std::unique_ptr<TFQuibGlo>& g) { g = std::make_unique<TFQuibGlo>(); }, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Nacti(42);
        ASSERT_EQ(VModelu(), glo_->LesniCelek.get());
        p.zavri(glo_);
        EXPECT_EQ(bool(glo_->LesniCelek), p.celekZustava);
        // The model is searched by name: an entry left behind by a freed
        // unit would be read here.
        EXPECT_EQ(VModelu(), nullptr);
        EXPECT_EQ(Dalsi(), kBezPravidelKurzoru);

        Nacti(7);
        EXPECT_EQ(VModelu(), glo_->LesniCelek.get());
        EXPECT_EQ(Dalsi(), QStringLiteral("beze zmeny"));  // code 7: the rule does not hold
        int32_t jednotek = 0;
        TObjectModel* model = World->GetObjectModel();
        for (int32_t i = 0; i < model->GetCount(); ++i)
            jednotek += dynamic_cast<TLesniCelek*>(model->Get(i)) != nullptr;
        EXPECT_EQ(jednotek, 1);
        glo_->FormCreate();
    }
}

// A unit that another holder keeps after a new one is loaded leaves the
// model: the rules see only the unit loaded last.
TEST_F(LoadedUnitInObjectModel, OnlyTheUnitLoadedLastIsThere)
{
    Nacti(42);
    Owned<TLesniCelek> predchozi = std::move(glo_->LesniCelek);
    Nacti(7);
    EXPECT_EQ(VModelu(), glo_->LesniCelek.get());
    EXPECT_EQ(Dalsi(), QStringLiteral("beze zmeny"));
    predchozi.reset();
    EXPECT_EQ(VModelu(), glo_->LesniCelek.get());
}

// The title page: what the painter draws on a 96-ppi recording canvas
// (Arial 10 gives cells of 6 px and rows of 13 px, margins of −0.2 inch
// round to −19 px), the office lines, the plan kind, and the print paths.
#include "reports/UQuib0.h"
#include "reports/Uquib1.h"

#include "app/Formulare.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/LesniCelekSestav.h"

#include "tests/reports/RecordedPage.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// Members initialise in declaration order. Each ScopedValue sets a global value and restores it
// when the test ends. `uklid` comes last, so it runs first on destruction, while the values are
// still set.
class Table0 : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    lhp::ScopedRecordingUI ui;
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Demo")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    ScopedValue<bool> osnova{glo.JeOsnova, false};
    // The computed-unit values are cleared, so anything the page shows for them must come from the
    // ini entries written in SetUp.
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()}, v3{glo.VypLHC_OD, QString()},
        v4{glo.VypLHC_DO, QString()};
    ScopedValue<QString> u1{glo.VypLES_URAD, QString()}, u2{glo.VypLES_URAD1, QString()},
        u3{glo.VypLES_URAD2, QString()}, o1{glo.VypLES_OBL, QString()}, o2{glo.VypLES_OBL1, QString()};
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    AtScopeExit uklid{[this] {
        ZavriVsechnyFormulare();
        lhp::SetPagePictureFactory(nullptr);
        lhp::SetPrinter(nullptr);
        lhp::Session().Reset();
        glo.LesniCelek.reset();
    }};

    // Registers the forms, points the working alias at "Tabulky" and installs the picture factory.
    // It then writes the ini, the unit's FETAT and TABULKA1.DB, the inputs the title page reads.
    void SetUp() override
    {
        InstalujRegistrFormularu();
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        lhp::SetPagePictureFactory(obrazky);
        dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
        lhp::IniFile ini(glo.AdresarPracovni + QStringLiteral("Quib.ini"));
        // These entries match KodLHC, NazevLHC and the years of the fixture. When the name no
        // longer matches, PrintPathsAndGate shows the gate failing.
        for (const auto& [klic, hodnota] :
             {std::pair{"A1_LHC_KOD", "999"}, {"A1_LHC_NAZ", "Demo"}, {"A1_LHC_OD", "2021"}, {"A1_LHC_DO", "2030"},
              {"A1_LES_URAD", "Alfa"}, {"A1_LES_OBL", "Beta"}})
            ini.WriteString(QStringLiteral("Vypoctene LHC"), QLatin1String(klic), QLatin1String(hodnota));
        // 1700 appears on the page at (234, 644).
        LesniCelekVzdy()->GetLHC()->FETAT = 1700;
        // Category "10" and the whole unit: Stat, LesniP and Plocha 2.0,
        // Zasoba 500.
        lhp::test::ParadoxFixture t{
            QStringLiteral("Kateg:A3, Stat:N, Obec:N, Prav_os:N, Fyz_os:N, LesniP:N, Plocha:N, Zasoba:N, Tez_Celk:N, "
                           "Tez_Mytni:N, Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40:N, Plo_Pror:N, Plo_Prob_N:N, "
                           "Plo_Pro_40_N:N, Plo_Sku_Pro_40N:N, Plo_Pror_N:N, Plo_Sku_Pror_N:N, Zal_hol:N, Zal_tez:N"),
            0, 1250, QString(), {}};
        // The same values appear in the category "10" row and the "Cel" row: area 2.0, stock 500.
        t.rows.push_back({QStringLiteral("10"), 2.0, 0.0, 0.0, 0.0, 2.0, 2.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        t.rows.push_back({QStringLiteral("Cel"), 2.0, 0.0, 0.0, 0.0, 2.0, 2.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        lhp::test::WriteParadoxFixture(glo.AdresarPracovni + QStringLiteral("TABULKA1.DB"), t);
    }

    // Returns the canvas of the page painted most recently.
    const lhp::RecordingCanvas& Stranka()
    {
        EXPECT_FALSE(obrazky->Pictures().empty());
        return *obrazky->Pictures().back().canvas;
    }
};

}  // namespace

// Positions derived by hand from the layout.
TEST_F(Table0, PageAtScreenResolution)
{
    ZobrazTab0();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuib0>(QStringLiteral("TFQuib0"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Demo"));
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);  // made for the paint only
    ASSERT_EQ(obrazky->Pictures().size(), 1u);
    // 816 × 1152 px at 96 ppi is a portrait page of 8.5 × 12 inches.
    EXPECT_EQ(obrazky->Pictures()[0].width, 816);
    EXPECT_EQ(obrazky->Pictures()[0].height, 1152);
    const lhp::RecordingCanvas& c = Stranka();

    const struct {
        int x, y;
        const char* text;
    } texty[] = {
        {77, 77, "Tabulka: 0"},
        {250, 115, "Demo"},
        {269, 154, "LESNÍ HOSPODÁŘSKÝ PLÁN"},
        {77, 202, "Platnost LHP:"},
        {173, 202, "2021-2030"},
        {173, 221, "Alfa"},  // blank second and third offices take no step
        {77, 237, "Lesní oblast:"},
        {173, 237, "Beta"},
        {365, 358, "      2,00"},
        {64, 644, "2,00"},  // centred on 75.5 → 76, 132.5 → 132, 189.5 → 190, 246.5 → 246
        {181, 644, "500"},
        {234, 644, "1700"},
        {371, 761, "Vyhotovil"},
    };
    for (const auto& t : texty) {
        SCOPED_TRACE(t.text);
        EXPECT_TRUE(Na(c, t.x, t.y).contains(QString::fromUtf8(t.text))) << Na(c, t.x, t.y).join('|').toStdString();
    }
    // Exactly one text is drawn at (120, 644).
    EXPECT_EQ(Na(c, 120, 644), QStringList{QStringLiteral("2,00")});
}

// Second office lines step down; the plan kind and the language change the
// heading and the validity label.
TEST_F(Table0, OfficesPlanKindAndLanguage)
{
    // A second office moves into the region's line at 237, and the region steps down 16 px to 253.
    lhp::IniFile(glo.AdresarPracovni + QStringLiteral("Quib.ini"))
        .WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LES_URAD1"), QStringLiteral("Gama"));
    ZobrazTab0();
    EXPECT_EQ(Na(Stranka(), 173, 237), QStringList{QStringLiteral("Gama")});
    EXPECT_EQ(Na(Stranka(), 173, 253), QStringList{QStringLiteral("Beta")});

    const struct {
        bool osnova, nemecky;
        const char* nadpis;
        const char* platnost;
    } pripady[] = {
        {false, false, "LESNÍ HOSPODÁŘSKÝ PLÁN", "Platnost LHP:"},
        {true, false, "LESNÍ HOSPODÁŘSKÁ OSNOVA", "Platnost LHO:"},
        {true, true, "FORSTEINRICHTUNGSPLAN", "FEP-Gültigkeit:"},
        {false, true, "FORSTEINRICHTUNGSPLAN", "FEP-Gültigkeit:"},
    };
    // The globals are set directly; the fixture's ScopedValues restore them. German texts win over
    // the plan kind.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nadpis);
        glo.JeOsnova = p.osnova;
        glo.NemeckeTexty = p.nemecky;
        ZobrazTab0();
        EXPECT_EQ(Na(Stranka(), 269, 154), QStringList{QString::fromUtf8(p.nadpis)});
        EXPECT_EQ(Na(Stranka(), 77, 202), QStringList{QString::fromUtf8(p.platnost)});
    }
}

// The print-all step paints on the page of the run; "Tisk" prints a job of
// its own in portrait; a failed gate clears the go-on flag. An open table-1
// form stays open.
TEST_F(Table0, PrintPathsAndGate)
{
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    ZobrazTab1();
    ASSERT_NE(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);
    // BeginDoc and EndDoc bracket the call, as in a print-all run, so the page is painted on the
    // printer's canvas.
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab0(pokracovat);
    tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    EXPECT_EQ(Na(tiskarna->platno_, 77, 77), QStringList{QStringLiteral("Tabulka: 0")});
    EXPECT_NE(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib0")), nullptr);

    ZobrazTab0();
    tiskarna->platno_.Clear();
    tiskarna->SetOrientation(lhp::PageOrientation::Landscape);
    // Answers the printer set-up dialog that "Tisk" opens.
    ui->QueueAnswer(lhp::Answer::Ok);  // the printer set-up
    NajdiFormular<TFQuib0>(QStringLiteral("TFQuib0"))->BBTiskClick();
    EXPECT_EQ(Na(tiskarna->platno_, 77, 77), QStringList{QStringLiteral("Tabulka: 0")});
    EXPECT_EQ(tiskarna->Orientation(), lhp::PageOrientation::Landscape);  // restored

    // The name no longer matches A1_LHC_NAZ, so the gate fails. The flag is cleared, nothing is
    // drawn, and opening the page shows the computation message.
    glo.NazevLHC = QStringLiteral("Jiný");
    ui->Clear();
    tiskarna->platno_.Clear();
    pokracovat = true;
    TiskniTab0(pokracovat);
    EXPECT_FALSE(pokracovat);
    EXPECT_TRUE(tiskarna->platno_.Items().empty());
    ZobrazTab0();
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Dosud nebyl proveden výpočet !!!")});
}

// Table 7: what the painter draws on a 96-ppi recording canvas (Courier New
// 10 gives cells of 6 px and rows of 13 px, margins 72 px), its variants and
// labels, the print-all step's turn, and the maximum-felling dialog.
#include "reports/Uquib1.h"
#include "reports/Uquibet.h"
#include "reports/Uquibtez.h"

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

#include <map>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// The category written into the Kateg field of each record, by record index; Tabulka indexes it
// with i below zaznamu, so a table can hold at most these eleven records.
const char* const kKategorieE[11] = {"Hospodarsky", "Zvl_urc.",  "Hosp+ZU",   "Ochranny", "Zony",    "Ochr+zony",
                                     "Celkem",      "OchrBezZon", "ZonyVOchr", "OchrBezNpr", "NprVOchr"};

// Plocha, PrumObm, PrumObnD, PloMyt, ZasMyt, PloMytV, ZasMytV, TVzProcEt,
// TVzProcVEt, TVUmis, TOZProc, TOUmis, NPasHa, NPasHaV.
using Zaznam = std::array<double, 14>;
// Field values in the order of the comment above and of the N fields at 273. SetUp gives it to
// record 0 ("Hospodarsky") and record 6 ("Celkem"), and a copy with PrumObm 100 to record 2
// ("Hosp+ZU"). Every other record is all zeros.
const Zaznam kZaznam = {4.0, 0, 0, 0, 0, 2.5, 800, 0, 17.5, 30, 400, 120, 0, 0.25};

// A computed unit "Demo" with its work folder and TABULKAE.DB.
class Table7 : public ::testing::Test {
protected:
    // Members are built in declaration order, so glo and dir have to come before the members that
    // use glo or call dir.MakeDir. Each ScopedValue restores its global when the fixture is
    // destroyed.
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    lhp::ScopedRecordingUI ui;
    // The trailing slash matters because SouborQuib and Tabulka append file names straight onto
    // this path.
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Demo")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    ScopedValue<bool> vyberny{glo.VybernyLes, false};
    ScopedValue<bool> odvoz{glo.OdvozTezzHS, false};
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()}, v3{glo.VypLHC_OD, QString()},
        v4{glo.VypLHC_DO, QString()};
    ScopedValue<double> sirka{ZakladniSirkaCary(), 0.0};
    // SetUp hands this factory to lhp::SetPagePictureFactory, so every painted page lands in
    // Pictures(). Stranka reads the last one.
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    // Declared last, so it is destroyed first. Forms close and the session, factory and printer
    // reset before the scoped globals are restored and the temporary folder goes away.
    AtScopeExit uklid{[this] {
        ZavriVsechnyFormulare();
        NastavZobrazeniDialoguEtatu(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::SetPrinter(nullptr);
        lhp::Session().Reset();
        glo.LesniCelek.reset();
    }};

    void SetUp() override
    {
        InstalujRegistrFormularu();
        // Points the kQuibPracovni database folder at the work folder, so the TabulkaE.DB written
        // by Tabulka is the one that gets read.
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        lhp::SetPagePictureFactory(obrazky);
        dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
        dir.Write(QStringLiteral("Tabulky/TABULKA1.DB"), QByteArray("x"));  // the table-1 gate asks for it
        // These A1_ keys match KodLHC, NazevLHC, RokOd and RokDo set above, so the gate finds the
        // unit computed. Once NazevLHC becomes "Jiný" at 467, the gate fails.
        lhp::IniFile ini(SouborQuib());
        for (const auto& [klic, hodnota] : {std::pair{"A1_LHC_KOD", "999"}, {"A1_LHC_NAZ", "Demo"},
                                            {"A1_LHC_OD", "2021"}, {"A1_LHC_DO", "2030"}})
            ini.WriteString(QStringLiteral("Vypoctene LHC"), QLatin1String(klic), QLatin1String(hodnota));
        Zaznam z2 = kZaznam;
        z2[1] = 100;
        Tabulka({{0, kZaznam}, {2, z2}, {6, kZaznam}});
    }

    // Quib.ini in the work folder. Tests write Etat_32e or Vyberny_Les here before painting, to
    // switch labels and blocks.
    QString SouborQuib() const { return glo.AdresarPracovni + QStringLiteral("Quib.ini"); }

    // TABULKAE.DB with the first `zaznamu` records; unnamed ones are 0.
    void Tabulka(const std::map<int, Zaznam>& hodnoty, int zaznamu = 11)
    {
        lhp::test::ParadoxFixture t{QStringLiteral("Kateg:A12, Plocha:N, PrumObm:N, PrumObnD:N, PloMyt:N, ZasMyt:N, "
                                                   "PloMytV:N, ZasMytV:N, TVzProcEt:N, TVzProcVEt:N, TVUmis:N, "
                                                   "TOZProc:N, TOUmis:N, NPasHa:N, NPasHaV:N"),
                                    0, 1250, QString(), {}};
        // With zaznamu below 11 the table is short. VariantsOfTheProtectionForests uses 9 records
        // to check which variants still paint.
        for (int i = 0; i < zaznamu; ++i) {
            const auto it = hodnoty.find(i);
            // An index missing from the map gets a value-initialised array, so all 14 fields are
            // 0.
            const Zaznam z = it == hodnoty.end() ? Zaznam{} : it->second;
            QVariantList r{QString::fromLatin1(kKategorieE[i])};
            for (double v : z)
                r << v;
            t.rows.push_back(r);
        }
        lhp::test::WriteParadoxFixture(glo.AdresarPracovni + QStringLiteral("TabulkaE.DB"), t);
    }

    // Each ZobrazEtat adds one picture, so this returns the page of the most recent paint.
    const lhp::RecordingCanvas& Stranka()
    {
        EXPECT_FALSE(obrazky->Pictures().empty());
        return *obrazky->Pictures().back().canvas;
    }
};

}  // namespace

// The basic variant in Czech; positions derived by hand from the layout.
TEST_F(Table7, CzechPageAtScreenResolution)
{
    // The two flags are the variants taken at 393 as rz and npr. Both false gives the basic
    // variant.
    ZobrazEtat(false, false);
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuibEt>(QStringLiteral("TFQuibEt"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Demo"));
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);  // made for the paint only
    ASSERT_EQ(obrazky->Pictures().size(), 1u);
    EXPECT_EQ(obrazky->Pictures()[0].width, 1152);
    EXPECT_EQ(obrazky->Pictures()[0].height, 816);
    const lhp::RecordingCanvas& c = Stranka();

    // Each text must be drawn exactly once, at its position, in Arial with the given weight and
    // slant.
    const struct {
        const char* text;
        int x, y;
        bool tucne, kurziva;
    } texty[] = {
        {"Tabulka: 7", 72, 72, true, false},
        {"Demo", 192, 72, true, false},
        {"Les hospodářský", 72, 228, true, true},
    };
    for (const auto& t : texty) {
        SCOPED_TRACE(t.text);
        const std::vector<Nalez> n = Najdi(c, QString::fromUtf8(t.text));
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(std::tuple(n[0].x, n[0].y), std::tuple(t.x, t.y));
        EXPECT_EQ(n[0].pismo.name, QStringLiteral("Arial"));
        EXPECT_EQ(std::tuple(n[0].pismo.bold, n[0].pismo.italic), std::tuple(t.tucne, t.kurziva));
    }
    // Rows are 13 px apart, from 72 (row 0), so "Hospodarsky" at 228 is row 12. The zero record
    // "Zvl_urc." follows at 228 + 2·13 = 254. Most columns step 60 px, which is ten 6-px cells.
    const struct {
        int x, y;
        const char* text;
    } bunky[] = {
        // "Hospodarsky" at y 228; 17.5 rounds half away from zero; 0.25 × R.
        {192, 228, "     4,00"}, {252, 228, "       30"}, {312, 228, "       18"}, {372, 228, "      120"},
        {432, 228, "      400"}, {510, 228, "       80"}, {570, 228, "     2,50"}, {630, 228, "      800"},
        // "Hosp+ZU" at y 280, its bounds at 306 and 332.
        {252, 306, "       30"}, {252, 332, "       36"}, {312, 306, "       18"}, {312, 332, "       21"},
        {432, 306, "      360"}, {432, 332, "      440"}, {510, 306, "       64"}, {510, 332, "       96"},
        // A zero row prints its zeros; the protection rows stop at column 4.
        {192, 254, "     0,00"}, {372, 410, "        0"},
        // Averages: mean rotation and the mature stock per hectare.
        {516, 488, "   100,00"}, {516, 527, "      320"},
    };
    for (const auto& b : bunky) {
        SCOPED_TRACE(testing::Message() << b.x << "," << b.y);
        EXPECT_EQ(Na(c, b.x, b.y), QStringList{QString::fromUtf8(b.text)});
    }
    // The protection row at y 410 draws nothing in column 432, because those rows stop at column
    // 4.
    EXPECT_TRUE(Na(c, 432, 410).isEmpty());
    for (const lhp::DrawnItem& i : c.Items())
        EXPECT_NE(i.kind, lhp::DrawnItem::Kind::Line);  // no rules
    // The paint leaves the records' data in UdajeEtatu. Record 6's TVUmis of 30 is the value
    // WindowOpensTheDialog expects the dialog to receive.
    EXPECT_EQ(UdajeEtatu[6].TVUmis, 30.0);
}

// The suffix of the rows whose subcategories may be derived inductively.
TEST_F(Table7, SuffixOfInductiveSubcategories)
{
    // The suffix for each combination of the two inductive subcategory flags.
    EXPECT_EQ(PriponaEtatu(false, false), QString());
    EXPECT_EQ(PriponaEtatu(true, false), QStringLiteral(", subkateg. 32e"));
    EXPECT_EQ(PriponaEtatu(false, true), QStringLiteral(", subkateg. 32g"));
    EXPECT_EQ(PriponaEtatu(true, true), QStringLiteral(", subkateg. 32e, 32g"));

    // Writing Etat_32e as "induktivni" makes the painted labels carry the 32e suffix. Row 13 is at
    // 72 + 13·13 = 241 and row 15 at 72 + 15·13 = 267.
    lhp::IniFile(SouborQuib()).WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("Etat_32e"),
                                           QStringLiteral("induktivni"));
    ZobrazEtat(false, false);
    const QString s = QString::fromUtf8(" mimo §8 odst.12, subkateg. 32e");
    EXPECT_EQ(Na(Stranka(), 72, 241), QStringList{s});  // row 13
    EXPECT_EQ(Na(Stranka(), 72, 267), QStringList{s});  // row 15
}

// The variants take other records into the protection and zones rows; a
// table too short for the variant paints nothing.
TEST_F(Table7, VariantsOfTheProtectionForests)
{
    // Plocha is set to index + 1, so a printed area tells which record fed the row. For example,
    // "4,00" is record 3 ("Ochranny"). The rz zones figure 14,00 matches no single record and
    // equals 5 + 9, the Zony and ZonyVOchr values.
    Zaznam z = {};
    std::map<int, Zaznam> m;
    for (int i = 0; i < 11; ++i) {
        z[0] = i + 1;  // Plocha tells the record
        m[i] = z;
    }
    Tabulka(m);
    const struct {
        bool rz, npr;
        // Row 26, 72 + 26·13 = 410. The zones row below is row 28, at 436, and the label at 423
        // sits on row 27.
        const char* ochranny;  // row y 410 (F 3)
        const char* zony;      // row y 436 (F 4)
        const char* radek27;   // label at row 27
    } pripady[] = {
        {false, false, "     4,00", "     5,00", nullptr},
        {true, false, "     8,00", "    14,00", " mimo §8 odst.12"},
        {false, true, "    10,00", "    16,00", " mimo NPR"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rz << p.npr);
        ZobrazEtat(p.rz, p.npr);
        const lhp::RecordingCanvas& c = Stranka();
        EXPECT_EQ(Na(c, 192, 410), QStringList{QString::fromUtf8(p.ochranny)});
        EXPECT_EQ(Na(c, 192, 436), QStringList{QString::fromUtf8(p.zony)});
        QStringList stitek = Na(c, 72, 423);
        EXPECT_EQ(stitek, p.radek27 ? QStringList{QString::fromUtf8(p.radek27)} : QStringList());
    }

    // With 9 records, OchrBezNpr and NprVOchr are gone. The npr variant then paints an empty page,
    // while the rz variant still paints.
    Tabulka(m, 9);
    ZobrazEtat(false, true);
    EXPECT_TRUE(Stranka().Items().empty());
    ZobrazEtat(true, false);
    EXPECT_FALSE(Stranka().Items().empty());
}

// German texts, and the labels of the derived felling.
TEST_F(Table7, GermanAndDerivedFellingLabels)
{
    glo.NemeckeTexty = true;
    ZobrazEtat(false, false);
    EXPECT_EQ(Najdi(Stranka(), QStringLiteral("Tabelle: 7")).size(), 1u);
    EXPECT_EQ(Na(Stranka(), 72, 228), QStringList{QStringLiteral("Wirtschaftswald")});

    glo.NemeckeTexty = false;
    // With OdvozTezzHS on, deductive and inductive headings appear, and the row labels move right
    // by two cells, from 72 to 84.
    glo.OdvozTezzHS = true;
    ZobrazEtat(false, false);
    const lhp::RecordingCanvas& c = Stranka();
    EXPECT_EQ(Na(c, 72, 202), QStringList{QString::fromUtf8("Deduktivní etát")});
    EXPECT_EQ(Na(c, 84, 228), QStringList{QString::fromUtf8("Les hospodářský")});
    EXPECT_EQ(Na(c, 72, 384), QStringList{QString::fromUtf8("Induktivní etát")});
    EXPECT_EQ(Na(c, 84, 449), QStringList{QString::fromUtf8("   a hospodářský")});
}

// The selection forest block shows only for such a unit.
TEST_F(Table7, SelectionForestBlock)
{
    ZobrazEtat(false, false);
    EXPECT_TRUE(Najdi(Stranka(), QString::fromUtf8("Výběrný les")).empty());
    // Vyberny_Les is read from Quib.ini when painting, so the next paint adds the block at row 40
    // (72 + 40·13 = 592).
    lhp::IniFile(SouborQuib()).WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("Vyberny_Les"),
                                           QStringLiteral("Ano"));
    ZobrazEtat(false, false);
    const std::vector<Nalez> n = Najdi(Stranka(), QString::fromUtf8("Výběrný les"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y), std::tuple(72, 592));
    // TABULKAE.DB written by Tabulka has no selection-forest fields, so the block prints 0,00.
    EXPECT_EQ(Na(Stranka(), 192, 592), QStringList{QStringLiteral("     0,00")});  // no such fields: 0
}

// The print-all step turns the page on portrait paper; "Tisk" prints it
// unturned on landscape paper. A failed gate clears the go-on flag.
TEST_F(Table7, PrintAllStepTurnsTheButtonDoesNot)
{
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    // The print-all step prints into an open document, so BeginDoc and EndDoc bracket it. The
    // title then lands turned (angle 900) at y 1152 − 72.
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniEtat(false, false, pokracovat);
    tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    std::vector<Nalez> n = Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 7"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y, n[0].uhel), std::tuple(72, 1152 - 72, 900));

    tiskarna->platno_.Clear();
    ZobrazEtat(false, false);
    auto* f = NajdiFormular<TFQuibEt>(QStringLiteral("TFQuibEt"));
    ASSERT_NE(f, nullptr);
    // Queued before TiskClick to answer the printer set-up that it brings up.
    ui->QueueAnswer(lhp::Answer::Ok);  // the printer set-up
    f->TiskClick();
    EXPECT_EQ(tiskarna->Orientation(), lhp::PageOrientation::Portrait);  // restored
    n = Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 7"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y, n[0].uhel), std::tuple(72, 72, 0));
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();

    // NazevLHC no longer matches A1_LHC_NAZ "Demo". The print-all step clears the flag and prints
    // nothing, and ZobrazEtat shows only the notice.
    glo.NazevLHC = QStringLiteral("Jiný");
    tiskarna->platno_.Clear();
    pokracovat = true;
    TiskniEtat(false, false, pokracovat);
    EXPECT_FALSE(pokracovat);
    EXPECT_TRUE(tiskarna->platno_.Items().empty());
    ZobrazEtat(false, false);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Dosud nebyl proveden výpočet !!!")});
}

// The maximum-felling dialog: fill, "TV umístěná", OK with good and bad
// numbers, on a store that cannot take the header back.
TEST_F(Table7, MaximumFellingDialog)
{
    // FormShow fills the edits from these LHC fields. Edit5 stays disabled because VybernyLes is
    // false at this point.
    TLHC* lhc = LesniCelekVzdy()->GetLHC();
    lhc->FETAT_TVYB = 250;
    lhc->FETAT_TO = 7;
    lhc->FMVYCH_DO40 = 1.5;

    TFQuibTez d;
    d.FormShow();
    EXPECT_FALSE(d.Edit5Enabled);
    EXPECT_EQ(d.Edit1, QStringLiteral("7"));
    EXPECT_EQ(d.Edit5, QStringLiteral("250"));
    EXPECT_EQ(d.E_MVYCH_DO40, QStringLiteral("      1.50"));
    // Button1Click puts TVUm into Edit2 as a whole number: 30.4 gives "30".
    d.TVUm = 30.4;
    d.Button1Click();
    EXPECT_EQ(d.Edit2, QStringLiteral("30"));

    // Worked case 1: lhcMax 1000 + 500 = 1500, and etat 1500 + 250 = 1750. Without a selection
    // forest, Edit5 "x" is ignored and tvyb stays 250. In case 2 Edit5 gives 100, so etat is 1600.
    // The failing cases leave every field unchanged and keep the dialog open.
    const struct {
        const char* edit1;
        const char* edit2;
        bool vyberny;
        const char* edit5;
        bool zavre;
        int etatTo, lhcMax, etat, tvyb;
        const char* hlaska;
    } pripady[] = {
        {"1000", "500", false, "x", true, 1000, 1500, 1750, 250, "Údaje nelze uložit do tohoto typu dat."},
        {" 1000 ", "500", true, "100", true, 1000, 1500, 1600, 100, "Údaje nelze uložit do tohoto typu dat."},
        {"abc", "500", false, "0", false, 7, 0, 0, 250, "Chybné číslo: ETAT_TO+ind_TO"},
        {"1", "", false, "0", false, 7, 0, 0, 250, "Chybné číslo: ETAT_TV+ind_TV"},
        {"1", "2", true, "1.5", false, 7, 0, 0, 250, "Chybné číslo: ETAT_TVYB"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.edit1);
        lhc->FLHC_MAX = 0;
        lhc->FETAT = 0;
        lhc->FETAT_TVYB = 250;
        lhc->FETAT_TO = 7;
        glo.VybernyLes = p.vyberny;
        // Clearing the messages first means each case's list holds only its own message.
        ui->Clear();
        d.Edit1 = QString::fromUtf8(p.edit1);
        d.Edit2 = QString::fromUtf8(p.edit2);
        d.Edit5 = QString::fromUtf8(p.edit5);
        EXPECT_EQ(d.OKBtnClick(), p.zavre);
        EXPECT_EQ(std::tuple(lhc->FETAT_TO, lhc->FLHC_MAX, lhc->FETAT, lhc->FETAT_TVYB),
                  std::tuple(p.etatTo, p.lhcMax, p.etat, p.tvyb));
        EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8(p.hlaska)});
    }
}

// "Výše těžeb a ukazatelé ZU" hands the placed tending felling of the last
// paint to a new dialog.
TEST_F(Table7, WindowOpensTheDialog)
{
    ZobrazEtat(false, false);
    auto* f = NajdiFormular<TFQuibEt>(QStringLiteral("TFQuibEt"));
    ASSERT_NE(f, nullptr);
    double tvum = -1;
    QString etat;
    // The hook replaces showing the dialog and records what it was handed.
    NastavZobrazeniDialoguEtatu([&](TFQuibTez& d) {
        tvum = d.TVUm;
        etat = d.E_Etat;
    });
    // This is set after the paint but before the click, and the dialog sees 1700. TVUm of 30 comes
    // from the last paint.
    LesniCelekVzdy()->GetLHC()->FETAT = 1700;
    f->ZaznEtatClick();
    EXPECT_EQ(tvum, 30.0);
    EXPECT_EQ(etat, QStringLiteral("1700"));
    // The button closes the window, so the form can no longer be found by name.
    f->BitBtn1Click();
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuibEt")), nullptr);
}

// The content of the seven sheets of the table workbooks, each written by its
// entry routine from a small hand-made input into both workbooks of a work
// folder and read back through the office layer.
#include "tests/app/RunEnvironment.h"

#include <gtest/gtest.h>

#include "export/UExcelOle.h"
#include "export/UTabExc.h"
#include "platform/NumberFormat.h"
#include "platform/office/XlsxWorkbook.h"
#include "tests/fixtures/unit/PametoveUloziste.h"

namespace {

using lhp::office::XlsxCellKind;
using lhp::office::XlsxSheet;
using lhp::office::XlsxWorkbook;
using lhp::test::ScopedValue;
using lhp::test::vypocet::Prostredi;

// A work folder with the program-wide unit (plan A on the in-memory store,
// its header with the given maximum fellings) and the computed unit's texts.
class Listy : public ::testing::Test {
protected:
    // The run environment supplies the work folder that both workbooks are written into.
    Prostredi p{nullptr};
    // The computed unit's code and name appear in cells A1 and B1 of the sheets, as 990 and
    // "Jedle".
    ScopedValue<QString> kod{QuibGlo().VypLHC_KOD, QStringLiteral("990")};
    ScopedValue<QString> nazev{QuibGlo().VypLHC_NAZ, QStringLiteral("Jedle")};

    void SetUp() override
    {
        // The header's ETAT, ETAT_TO and ETAT_TV values, 1700, 1000 and 500, reappear as the
        // maximum fellings in D27:F27 of Tabulka_1.
        lhp::fixtures::NainstalujPametoveUloziste(
            *QuibGlo().LesniCelek,
            {{"LHC_KOD", 990}, {"LHC_NAZ", "Jedle"}, {"ETAT", 1700}, {"ETAT_TO", 1000}, {"ETAT_TV", 500}},
            {lhp::test::vypocet::kPlanA});
    }
    // The sheet of the first (0) or second (1) workbook.
    std::shared_ptr<XlsxSheet> List(const char* nazev, int sesit = 0)
    {
        const QString soubor = QDir(p.PracovniSlozka())
                                   .filePath(sesit == 0 ? UTabExc::kSesitPorostni : UTabExc::kSesitSkutecna);
        // Each opened workbook is kept until the fixture ends, so a returned sheet never outlives
        // the workbook it was read from.
        knihy_.push_back(std::make_unique<XlsxWorkbook>(soubor));
        auto list = knihy_.back()->SheetByName(QString::fromUtf8(nazev));
        // Reports a missing sheet without leaving the helper; the callers then stop with
        // ASSERT_TRUE.
        EXPECT_TRUE(list) << nazev;
        return list;
    }

private:
    std::vector<std::unique_ptr<XlsxWorkbook>> knihy_;
};

// A cell's expected content: a text, or a number with its stored format
// ("" for a formula or a number without format of its own).
struct Bunka {
    const char* adresa;  // "B4"
    const char* text = nullptr;
    double cislo = 0;
    const char* format = "";
};
Bunka T(const char* a, const char* t)
{
    return {a, t};
}
Bunka N(const char* a, double v, const char* f)
{
    return {a, nullptr, v, f};
}

void Porovnej(const XlsxSheet& list, std::initializer_list<Bunka> bunky)
{
    for (const Bunka& b : bunky) {
        const QString a = QString::fromLatin1(b.adresa);
        // Takes one column letter followed by row digits, so "B4" gives column 2 and row 4; every
        // address used here lies between A and U.
        const int sloupec = a[0].unicode() - 'A' + 1;
        const int radek = a.mid(1).toInt();
        const lhp::office::XlsxCell c = list.Cell(radek, sloupec);
        SCOPED_TRACE(b.adresa);
        if (b.text) {
            EXPECT_EQ(c.kind, XlsxCellKind::Text);
            EXPECT_EQ(c.text, QString::fromUtf8(b.text));
        } else {
            // A formula passes on its computed value. The format is checked only on a stored
            // number whose expected format is not "".
            EXPECT_TRUE(c.kind == XlsxCellKind::Number || c.kind == XlsxCellKind::Formula);
            EXPECT_DOUBLE_EQ(c.number, b.cislo);
            if (c.kind == XlsxCellKind::Number && *b.format) {
                EXPECT_EQ(list.NumberFormat(radek, sloupec), QString::fromLatin1(b.format));
            }
        }
    }
}

// By default checks columns A to U, that is 1 to 21.
void Prazdne(const XlsxSheet& list, int radek, int odSloupce = 1, int doSloupce = 21)
{
    for (int s = odSloupce; s <= doSloupce; ++s)
        EXPECT_EQ(list.Cell(radek, s).kind, XlsxCellKind::Empty) << radek << ":" << s;
}

TEST_F(Listy, Table1InCzechWithSumFormulasAndTheMaximumFellings)
{
    ScopedValue<bool> nemecky(QuibGlo().NemeckeTexty, true);
    // Fills the category names in German, since the flag above is set; ExcelTab1 must switch to
    // Czech and back.
    NaplnNazvyKategorii();
    TSeznamKategorii seznam;
    // Only category "10" and the total "Cel" get values. Row 4 shows "10" and row 25 shows "Cel";
    // the other category rows stay blank or 0.
    for (const char* kod : {"10", "Cel"}) {
        TZaznam& z = *seznam.Objects(seznam.IndexOf(QLatin1String(kod)));
        z.Plocha = 2.0;
        z.Zasoba = 500;
        z.TezVych = 30;
        z.PloTV = 2.0;
    }
    UTabExc::ExcelTab1(seznam);
    EXPECT_TRUE(QuibGlo().NemeckeTexty);
    const QStringList nemecke = *QuibGlo().NazvyKategorii;
    EXPECT_NE(nemecke.value(0), QString::fromUtf8("Les hospodářský"));

    for (int sesit : {0, 1}) {
        SCOPED_TRACE(sesit);
        auto l = List("Tabulka_1", sesit);
        ASSERT_TRUE(l);
        Porovnej(*l, {N("A1", 990, ""), T("B1", "Jedle"), T("A2", "Kategorie"), T("D2", "Těžba umístěná          "),
                      T("H3", "naléh. do 40 let"), T("A4", "Les hospodářský"), N("B4", 2, "0.00"),
                      N("C4", 500, "0"), N("D4", 30, "0"), N("E4", 0, "0"), N("F4", 30, "0"), N("G4", 2, "0.00"),
                      N("H4", 0, "0.00"), N("K4", 0, "0.00"), T("A5", "Les Ochranný"), T("A6", "§7 odst.1 písm.a)"),
                      T("A9", "Celkem"), N("B9", 0, ""), T("A10", "Les zvláštního určení"),
                      T("A21", "§8 odst.2 písm.h)"), T("A22", "Celkem"), T("A25", "CELKEM"), N("B25", 2, "0.00"),
                      N("D25", 30, "0"), N("G25", 2, "0.00"), T("A27", "Maximální výše těžeb"),
                      N("D27", 1700, "0"), N("E27", 1000, "0"), N("F27", 500, "0")});
        // Rows 6 to 8 hold no values, so the subtotal formulas compute 0, as the expected B9 of 0
        // shows.
        EXPECT_EQ(l->Cell(9, 2).formula, QStringLiteral("SUM(B6:B8)"));
        EXPECT_EQ(l->Cell(9, 11).formula, QStringLiteral("SUM(K6:K8)"));
        EXPECT_EQ(l->Cell(22, 2).formula, QStringLiteral("SUM(B11:B21)"));
        EXPECT_EQ(l->FontSize(3, 8), 8);
        Prazdne(*l, 5, 2);
        Prazdne(*l, 10, 2);
        for (int r : {23, 24, 26})
            Prazdne(*l, r);
    }
}

// The spreadsheet raising midway (here: the unit's first compartment cannot
// be loaded) still leaves the printed tables' language and captions German.
TEST_F(Listy, Table1PutsTheLanguageBackWhenItFails)
{
    class Rozbite : public lhp::fixtures::PametoveUloziste {
    public:
        using PametoveUloziste::PametoveUloziste;
        // Fails on loading the unit's first compartment, which ExcelTab1 reaches after switching
        // the language.
        void NactiPrvniOddeleni(TLesniCelek&) override { throw Exception(QStringLiteral("rozbité oddělení")); }
    };
    // The empty map and list give a store with no header values and no plans.
    QuibGlo().LesniCelek->NastavUloziste(std::make_unique<Rozbite>(QVariantMap{}, QStringList{}));
    ScopedValue<bool> nemecky(QuibGlo().NemeckeTexty, true);
    NaplnNazvyKategorii();
    const QStringList nemecke = *QuibGlo().NazvyKategorii;
    TSeznamKategorii seznam;
    EXPECT_THROW(UTabExc::ExcelTab1(seznam), Exception);
    EXPECT_TRUE(QuibGlo().NemeckeTexty);
    // The names are compared with the German list taken before the call, so both the flag and the
    // names must be restored on the throw path.
    EXPECT_EQ(*QuibGlo().NazvyKategorii, nemecke);
    // Called after the failed export, before the fixture ends.
    UTabExc::FTabExc().ZavriExcel();
}

TEST_F(Listy, HarvestIndicators)
{
    TZaznEtat etat{};
    // HospL and SHosp get identical values and fill rows 4 and 6. OchL gets only an area, which
    // shows as 1 in B7.
    for (TEtKat k : {HospL, SHosp}) {
        TRecEtat& r = etat[k];
        r.EtPlocha[6] = 2.0;
        r.VychUmis = 30;
        r.VychProcVEt = 17.5;
        r.ObnUmis = 120;
        r.ObnProc = 400;
        r.PloMytV = 2.5;
        r.ZasMytV = 800;
        r.NormPasHa = 0.25;
        r.PrumerObm = 100;
        r.PrumerObnD = 20;
    }
    etat[OchL].EtPlocha[3] = 1.0;
    UTabExc::ExcelEtat(etat);
    // The first check reads workbook 1; the selection forest run below reads workbook 0.
    auto l = List("Tezebni ukazatele", 1);
    ASSERT_TRUE(l);
    // D12 and D13 take PrumerObm and PrumerObnD. D14's 320 equals ZasMytV 800 over PloMytV 2.5;
    // with PloMytV 0 below, it stays empty.
    Porovnej(*l, {N("A1", 990, ""), T("A4", "Hospodářský"), T("A6", "Hosp+ZU"), N("B6", 2, "0.00"), N("C6", 30, "0"),
                  N("D6", 17.5, "0.00"), N("E6", 120, "0"), N("F6", 400, "0.00"), N("G6", 80, "0.00"),
                  N("H6", 2.5, "0.00"), N("I6", 800, "0"), N("J6", 0.25, "0.00"), N("G5", 0, "0.00"),
                  T("A7", "Ochranný"), N("B7", 1, "0.00"), N("C7", 0, "0"), N("E7", 0, "0"), T("A10", "Celkem"),
                  T("A12", "Průměrné obmýtí"), N("D12", 100, "0.00"), N("D13", 20, "0.00"), N("D14", 320, "0.00")});
    Prazdne(*l, 7, 4, 4);
    Prazdne(*l, 7, 6, 10);
    Prazdne(*l, 11);
    Prazdne(*l, 16);
    Prazdne(*l, 17);

    // Selection forest, and no mature area: G holds 0, D14 stays empty.
    QuibGlo().VybernyLes = true;
    // Removes the mature area of the Hosp+ZU row and adds selection forest values, which fill rows
    // 16 and 17.
    etat[SHosp].PloMytV = 0;
    etat[SHosp].VybLPlocha = 3;
    etat[SHosp].VybLZasoba = 900;
    etat[SHosp].VybLTVyb = 40;
    UTabExc::ExcelEtat(etat);
    l = List("Tezebni ukazatele");
    ASSERT_TRUE(l);
    Porovnej(*l, {N("G4", 0, "0.00"), N("G6", 0, "0.00"), T("B16", "Plocha"), T("D16", "Těžba umístěná"),
                  T("A17", "Výběrný les"), N("B17", 3, "0.00"), N("C17", 900, "0"), N("D17", 40, "0")});
    EXPECT_EQ(l->Cell(14, 4).kind, XlsxCellKind::Empty);
}

TEST_F(Listy, Table2BlocksAreasByWorkbookAndStocking)
{
    TSumTab2 data{};
    // Both groups get the same values, so either workbook's sheet shows them. Age class t lands in
    // column t + 1: class 4 goes to F and class 17 to R.
    for (size_t g : {size_t(1), size_t(0)})
        for (int t : {4, 17}) {
            double* v = data[g].Tridy[t];
            v[st2ZasJehl] = 500;
            v[st2PloJehl] = 2.0;
            v[st2PloSkutJehl] = 1.8;
            v[st2PloZakm] = 18;
            v[st2PloEt] = 2;
            v[st2PloSkutZakm] = 18;
            v[st2PloSkutEt] = 2;
        }
    QuibGlo().VybernyLes = true;
    UTabExc::ExcelTab2(data);
    for (int sesit : {0, 1}) {
        SCOPED_TRACE(sesit);
        auto l = List("Tabulka_2", sesit);
        ASSERT_TRUE(l);
        const double plocha = sesit == 0 ? 2.0 : 1.8;
        const char* popis = sesit == 0 ? "Plocha porostní" : "Plocha skutečná";
        // F20 is 9, which equals PloZakm 18 over PloEt 2. The note on row 78 appears because
        // VybernyLes is set.
        Porovnej(*l, {T("A2", "Věk. stupeň"), N("B2", 1, ""), N("R2", 17, ""), T("S2", "Celkem"),
                      T("A3", "Kategorie 1"), T("A4", "Jehličnaté"), N("F5", 500, "0"), T("A8", popis),
                      N("F8", plocha, "0.00"), N("F13", 0, "0.00"), N("F15", 500, "0"), N("F18", plocha, "0.00"),
                      N("F20", 9, "0.00"), N("S20", 9, "0.00"), T("A22", "Kategorie 2"), T("A41", "Kategorie 3"),
                      T("A60", "Kategorie celkem"), N("F77", 9, "0.00"),
                      T("A78", "V tabulce nejsou zahrnuty údaje výběrného lesa")});
        // An age class without stocking data: the whole number 0 without a format.
        EXPECT_EQ(l->Cell(20, 2).kind, XlsxCellKind::Number);
        EXPECT_EQ(l->Cell(20, 2).number, 0);
        EXPECT_EQ(l->NumberFormatId(20, 2), 0);
        Prazdne(*l, 21);
    }
}

TEST_F(Listy, Table3SpeciesNormalAreasAndDetail)
{
    // No species at all: the normal area's caption on row 5.
    TUdaje prazdne;
    UTabExc::ExcelTab3(prazdne);
    auto l = List("Tabulka_3");
    ASSERT_TRUE(l);
    // With no species rows, the normal area caption moves up to row 5, and Holina follows on row
    // 7.
    Porovnej(*l, {T("B5", "Normální plocha"), T("A7", "Holina"), T("A9", "Detailní dřeviny")});

    TUdaje u;
    u.DrevinaSLHP[1] = std::make_unique<Uquibglo::TDrevina>();  // neither area nor stock: no row
    u.DrevinaSLHP[1]->Nazev = QStringLiteral("jedle");
    u.DrevinaSLHP[2] = std::make_unique<Uquibglo::TDrevina>();
    Uquibglo::TDrevina& sm = *u.DrevinaSLHP[2];
    sm.Nazev = QStringLiteral("smrk");
    sm.Plochy[4] = sm.Plochy[17] = 2.0;
    sm.PlochySkut[4] = sm.PlochySkut[17] = 1.8;
    sm.Zasoba = 500;
    sm.BonPloA = 48;
    sm.PloKBonA = 2;  // no actual-area site class: U stays empty in the second workbook
    u.NorPlo[4] = 0.5;
    u.NorPloSkut[4] = 0.4;
    u.Holina = 0.3;
    u.HolinaSkut = 0.2;
    u.DrevDet[7] = std::make_unique<Uquibglo::TDrevina>();
    u.DrevDet[7]->Nazev = QStringLiteral("smrk ztepilý");
    u.DrevDet[7]->Zasoba = 500;
    QuibGlo().VybernyLes = true;
    UTabExc::ExcelTab3(u);
    for (int sesit : {0, 1}) {
        SCOPED_TRACE(sesit);
        l = List("Tabulka_3", sesit);
        ASSERT_TRUE(l);
        // Layout: jedle has no row, smrk is on row 5, the normal area caption on 6 and its values
        // on 7, Holina on 8, then a blank row 9 before the detail species.
        Porovnej(*l, {T("A2", "Dřevina"), T("B2", "Věkové stupně"), N("B3", 1, ""), N("R3", 17, ""),
                      T("S3", "Celkem"), T("T3", "Zásoba"), T("U3", "Průměrná bonita"),
                      T("A4", "Skupiny dřevin podle SLHP"), T("A5", "smrk"),
                      N("F5", sesit == 0 ? 2.0 : 1.8, "0.00"), N("S5", sesit == 0 ? 2.0 : 1.8, "0.00"),
                      N("B5", 0, "0.00"), N("T5", 500, "0"), T("B6", "Normální plocha"),
                      N("F7", sesit == 0 ? 0.5 : 0.4, "0.00"), T("A8", "Holina"),
                      N("B8", sesit == 0 ? 0.3 : 0.2, "0.00"), T("A10", "Detailní dřeviny"),
                      T("A11", "smrk ztepilý"), N("T11", 500, "0"),
                      T("A12", "V tabulce nejsou zahrnuty údaje výběrného lesa")});
        if (sesit == 0)
            Porovnej(*l, {N("U5", 24, "0.00")});
        else
            EXPECT_EQ(l->Cell(5, 21).kind, XlsxCellKind::Empty);
        Prazdne(*l, 9);
    }
}

TEST_F(Listy, Tables4To6)
{
    TSezKatU sezKatU;
    auto z = std::make_unique<TZaznam4>();
    z->Plocha = 2.0;
    z->PlochaSkut = 1.8;
    z->ZasJehl = 500;
    z->ZasCel = 500;
    // Each key's first character gives column A and the rest gives column B: "1100" becomes 1 and
    // 100, "2 90" becomes 2 and 90. The empty record still gets a row with area 0.
    sezKatU[QStringLiteral("1100")] = std::move(z);
    sezKatU[QStringLiteral("2 90")] = std::make_unique<TZaznam4>();
    UTabExc::ExcelTab4(sezKatU);
    TSumTab5 sum;
    sum.kat[0][0][0] = 2.0;
    sum.kat[0][0][1] = 1.8;
    // Indexes 0, 1 and 4 of the first class give the porostní area, the actual area and the stock;
    // each workbook shows its own area.
    sum.kat[0][0][4] = 500;
    UTabExc::ExcelTab5(sum);
    TSeznamKatastru katastry;
    // The keys are padded to nine characters, so their string order matches the numeric order and
    // "Bez kódu" comes first.
    katastry[QStringLiteral("        0")] = std::make_unique<TZazKat>();
    katastry[QStringLiteral("        0")]->Nazev = QStringLiteral("Bez kódu");
    katastry[QStringLiteral("   123456")] = std::make_unique<TZazKat>();
    katastry[QStringLiteral("   123456")]->Kod = 123456;
    katastry[QStringLiteral("   123456")]->VyPor = 2.5;
    UTabExc::ExcelTab6(katastry);

    for (int sesit : {0, 1}) {
        SCOPED_TRACE(sesit);
        const double plocha = sesit == 0 ? 2.0 : 1.8;
        auto t4 = List("Tabulka_4", sesit);
        ASSERT_TRUE(t4);
        Porovnej(*t4, {T("B2", "Obmýtí"), T("D2", "              Zásoba              "), T("D3", "jehličnaté"),
                       N("A4", 1, ""), N("B4", 100, ""), N("C4", plocha, "0.00"), N("D4", 500, "0"),
                       N("F4", 500, "0"), N("A5", 2, ""), N("B5", 90, ""), N("C5", 0, "0.00")});
        Prazdne(*t4, 6);  // no total row
        auto t5 = List("Tabulka_5", sesit);
        ASSERT_TRUE(t5);
        Porovnej(*t5, {T("A4", "Hospodářský způsob holosečný, násečný a podrostní"), T("A5", "Hospodářský"),
                       T("B5", "Vysoký"), N("C5", plocha, "0.00"), N("D5", 0, "0"), N("F5", 500, "0"),
                       T("B6", "Nízký"), T("A17", "Celkem"), T("B20", "Celkem"), N("F20", 0, "0"),
                       T("A21", "Hospodářský způsob výběrný"), T("A22", "Hospodářský"),
                       T("A25", "Celkem"), N("C25", 0, "0.00"), N("F25", 0, "0")});
        Prazdne(*t5, 6, 1, 1);
        // Column C of row 3 is empty in the first workbook and labelled in the second.
        for (auto* t : {t4.get(), t5.get()}) {
            if (sesit == 0)
                EXPECT_EQ(t->Cell(3, 3).kind, XlsxCellKind::Empty);
            else
                EXPECT_EQ(t->Cell(3, 3).text, QString::fromUtf8("skutečná"));
        }
        // The long captions of rows 4 and 21 run over: the fit takes rows 22 to 25 only.
        EXPECT_LT(t5->ColumnWidth(1), 30);
        auto t6 = List("Tabulka_6", sesit);
        ASSERT_TRUE(t6);
        Porovnej(*t6, {T("A2", "Katastr                    "), T("B3", "Kód"), T("E3", "jiné poz."),
                       T("A4", "Bez kódu"), N("B4", 0, ""), N("C4", 0, "0.00"), N("B5", 123456, ""),
                       N("F5", 2.5, "0.00")});
        // The cadastre code is a whole number stored without a format of its own.
        EXPECT_EQ(t6->NumberFormatId(4, 2), 0);
    }
}

TEST(TableWorkbookFormat, TwoDecimalsFollowTheDecimalSeparator)
{
    // The two decimal format copies the current separator, and the scoped separator is put back
    // after each pass.
    for (const auto& [oddelovac, format] : {std::pair{',', "0,00"}, std::pair{'.', "0.00"}}) {
        lhp::ScopedDecimalSeparator s{QLatin1Char(oddelovac)};
        EXPECT_EQ(UTabExc::TFTabExc::Format2des(), QLatin1String(format));
    }
}

}  // namespace

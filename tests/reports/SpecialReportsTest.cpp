// The list reports of the report engine over small work tables: the
// ameliorating-species and felling-deviation lists, the phenotype classes
// and the tending up to 40 years; where their rows land on the previewed
// page, where their pages end, and what happens with damaged tables.
#include "reports/USestCanvas.h"

#include "app/Formulare.h"
#include "app/StavHlavnihoOkna.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// A work folder with the recording printer and page pictures.
struct Slozka {
    // Members are initialised in declaration order, so `dir` exists before `pracovni` reads its
    // path. Members are destroyed in reverse order, so `zpet` runs first and everything it touches
    // is still alive.
    TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    // The working folder becomes the temporary folder, with the trailing slash the program's paths
    // expect. The previous value comes back when the Slozka ends.
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    // Reason lines are switched on for every test. SelectionAndPages overrides this per case, and
    // the ScopedValue still restores the original afterwards.
    ScopedValue<bool> duvod{StavHlavnihoOkna().VypisovatDuvod, true};
    // Clears the program's window set and keeps the previous one, so `zpet` can put it back.
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    std::shared_ptr<lhp::RecordingPrinter> tiskarna = std::make_shared<lhp::RecordingPrinter>();
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    lhp::ScopedRecordingUI ui;
    // Cleanup in one step. It closes every form, restores the window set, detaches the recording
    // printer and picture factory, and resets the database session. The ScopedValues are restored
    // afterwards.
    AtScopeExit zpet{[this] {
        ZavriVsechnyFormulare();
        NastavOknaProgramu(predtim);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
    }};

    // Runs after all members exist. It installs the recording devices and points the
    // working-database alias at the temporary folder, so the reports read the tables that Tabulka
    // writes.
    Slozka()
    {
        InstalujRegistrFormularu();
        lhp::SetPrinter(tiskarna);
        lhp::SetPagePictureFactory(obrazky);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
    }

    // Writes a Paradox table named `jmeno` into the temporary folder. `pole` is its field list and
    // `radky` its rows, and each row must follow the field order of `pole`.
    void Tabulka(const char* jmeno, const QString& pole, std::vector<QVariantList> radky)
    {
        lhp::test::WriteParadoxFixture(dir.File(QLatin1String(jmeno)),
                                       lhp::test::ParadoxFixture{pole, 0, 1250, QString(), std::move(radky)});
    }

    // Returns the open report window, or nullptr when the report refused to open.
    TFSestCanvas* Okno() { return NajdiFormular<TFSestCanvas>(QStringLiteral("TFSestCanvas")); }
    // Gives the canvas of the page picture painted most recently. The preview has to be painted at
    // least once before this is called.
    const lhp::RecordingCanvas& Nahled() const { return *obrazky->Pictures().back().canvas; }
};

// A drawn string with its position. The defaulted `==` compares text, x and y, so a match is exact
// to the pixel.
struct Text {
    QString text;
    int x, y;
    bool operator==(const Text&) const = default;
};

// Lets gtest print a Text in failure messages, for example "x (192, 247)".
std::ostream& operator<<(std::ostream& os, const Text& t)
{
    return os << t.text.toStdString() << " (" << t.x << ", " << t.y << ")";
}

// Collects the text items of a canvas in drawing order. `stranka` below 0 takes every page; any
// other value keeps only that page index.
std::vector<Text> Texty(const lhp::RecordingCanvas& c, int stranka = -1)
{
    std::vector<Text> out;
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && (stranka < 0 || i.page == stranka))
            out.push_back({i.text, i.x, i.y});
    return out;
}

bool Obsahuje(const std::vector<Text>& texty, const Text& t)
{
    return std::find(texty.begin(), texty.end(), t) != texty.end();
}

// Finds the first text item that equals `text` exactly, or returns nullptr. The pointer refers
// into the canvas's own item list.
const lhp::DrawnItem* Kresba(const lhp::RecordingCanvas& c, const QString& text)
{
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

// The page table as "page:first drawn record".
QStringList Stranky(const TFSestCanvas& f)
{
    // Uses `recOutfirst` when it is nonzero and falls back to `recfirst` otherwise. For example,
    // page 2 in CarriedRowKeepsItsCompartment has recfirst 36 and recOutfirst 37, which gives
    // "2:37".
    QStringList out;
    for (const TRecStr& s : f.AStranky)
        out << QStringLiteral("%1:%2").arg(s.cisloStranky).arg(s.recOutfirst ? s.recOutfirst : s.recfirst);
    return out;
}

// ---- ameliorating species ----

const QString kMelDrPole = QStringLiteral(
    "OKRES:I, LHC_KOD:I, Odd:I, Dil:A1, Por:A1, Skup:A15, Etaz:A3, ETAZ_PS:N, LHC_NAZ:A80, Okr_nazev:A80, "
    "HS:A10, LT:A5, MZD:N, MZDDleHS:N, Poznamka:A100, Platnost:A12");

// Builds a row in the order of kMelDrPole. `okres` goes to OKRES, `odd` to Odd, `urad` to
// Okr_nazev, `mzd` to MZD and `dleHS` to MZDDleHS. With the defaults, MZD 30 lies below MZDDleHS
// 40.
QVariantList Etaz(int okres, int odd, const QString& urad, double mzd = 30, double dleHS = 40)
{
    return {okres, 1, odd, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1a1"), QStringLiteral("1"),
            1.2, QStringLiteral("Celek"), urad, QStringLiteral("245"), QStringLiteral("3K"), mzd, dleHS,
            QStringLiteral("x"), QStringLiteral("2021-2030")};
}

// `Odd` of the storeys drawn, page by page, when the pages are printed.
QList<QStringList> TisteneOddily(Slozka& s, TFSestCanvas& f)
{
    // Selects the full range, from the first page to the last, before printing.
    f.CBTiskOd.ItemIndex = 0;
    f.CBTiskDo.ItemIndex = int(f.CBTiskDo.Items.size()) - 1;
    // Drops whatever was recorded earlier, so only this printout is counted.
    s.tiskarna->Recorded().Clear();
    f.Tiskni();
    // A storey's `Odd`: a padded number left of the second column (1.4 in).
    const int druhySloupec = s.tiskarna->Recorded().PixelsPerInch() * 14 / 10;
    QList<QStringList> out;
    // Only 10-point texts starting with a space qualify, which are the padded numbers. Labels and
    // other columns are filtered out by the x limit and the font size.
    for (const auto& i : s.tiskarna->Recorded().Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.x < druhySloupec && i.font.size == 10
            && i.text.startsWith(QLatin1Char(' '))) {
            // Grows the list up to the item's page index, so each storey lands in the list of its
            // own page.
            while (out.size() <= i.page)
                out.push_back({});
            out[i.page] << i.text.trimmed();
        }
    // Removes the lists of indexes that received no storey, so the result has one entry per page
    // that has rows.
    out.removeAll(QStringList{});
    return out;
}

}  // namespace

TEST(AmelioratingSpecies, RowOfAStoreyOnThePreview)
{
    Slozka s;
    s.Tabulka("TBMelDr1.DB", kMelDrPole, {Etaz(3101, 1, QStringLiteral("LÚ Sever"))});
    // The argument picks the list: false is the list with shares below the required share. The
    // preview of page 1 is painted when the window opens.
    ZobrazSestavuMelDr(false);
    TFSestCanvas* f = s.Okno();
    ASSERT_NE(f, nullptr);
    const auto t = Texty(s.Nahled());
    // The storey row is drawn at y 228. Odd is padded to four places, ETAZ_PS has a decimal comma,
    // and MZDDleHS 40 comes before MZD 30. The reason line sits 19 px lower, and the office
    // appears in the header.
    for (const Text& o : {Text{"   1", 90, 228}, Text{"   1,20", 366, 228}, Text{" 40", 588, 228}, Text{" 30", 661, 228},
                          Text{QString::fromUtf8("Důvod nedodržení:"), 96, 247}, Text{"x", 192, 247},
                          Text{QString::fromUtf8("LÚ Sever"), 605, 78}})
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    const lhp::DrawnItem* d = Kresba(s.Nahled(), QString::fromUtf8("Důvod nedodržení:"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->font.size, 8);
    const lhp::DrawnItem* titul =
        Kresba(s.Nahled(), QString::fromUtf8("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    ASSERT_NE(titul, nullptr);
    EXPECT_TRUE(titul->font.bold && titul->font.underline && titul->font.size == 14);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Meliorační dřeviny s nedodrženým podílem"));
}

// A share never filled in is stored as -1: the storey is in the list of
// shares not met, and "% dle LHP" stays blank.
TEST(AmelioratingSpecies, UnfilledShareIsLeftBlank)
{
    Slozka s;
    s.Tabulka("TBMelDr1.DB", kMelDrPole, {Etaz(3101, 1, QStringLiteral("LÚ Sever"), -1, 40)});
    ZobrazSestavuMelDr(false);
    const auto t = Texty(s.Nahled());
    EXPECT_TRUE(Obsahuje(t, Text{" 40", 588, 228}));
    // Nothing is drawn to the right of x 600 on the row's line; that is where MZD would appear at
    // 661.
    for (const Text& i : t)
        EXPECT_FALSE(i.y == 228 && i.x > 600) << i;
}

// Which storeys each list takes, how many share a page, and where pages end.
TEST(AmelioratingSpecies, SelectionAndPages)
{
    const QString sever = QStringLiteral("Sever"), jih = QStringLiteral("Jih");
    std::vector<QVariantList> ctyricet;
    for (int i = 1; i <= 40; ++i)
        ctyricet.push_back(Etaz(3101, i, sever));
    // Each case gives the rows, the list chosen, the reason switch and the expected page table.
    // For 40 storeys at 19 a page, the pages start at 1, 20 and 39; at 38 a page, they start at 1
    // and 39.
    const struct {
        const char* nazev;
        std::vector<QVariantList> radky;
        bool prekrocen;
        bool duvod;
        QStringList stranky;  // page:first storey
    } pripady[] = {
        {"with the reason, 19 a page", ctyricet, false, true, {"1:1", "2:20", "3:39"}},
        {"without the reason, 38 a page", ctyricet, false, false, {"1:1", "2:39"}},
        {"two offices never share a page",
         {Etaz(3101, 1, sever), Etaz(3101, 2, sever), Etaz(3102, 3, jih)}, false, true, {"1:1", "2:3"}},
        {"two district codes of one office share it",
         {Etaz(3101, 1, sever), Etaz(3102, 2, sever)}, false, true, {"1:1"}},
        {"exceeded shares only", {Etaz(3101, 1, sever, 30, 40), Etaz(3101, 2, sever, 50, 40)}, true, true, {"1:1"}},
        {"equal shares in neither list", {Etaz(3101, 1, sever, 40, 40)}, false, true, {}},
        {"equal shares in neither list", {Etaz(3101, 1, sever, 40, 40)}, true, true, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh Slozka per case, so no table, window or setting carries over into the next case.
        Slozka s;
        s.Tabulka("TBMelDr1.DB", kMelDrPole, p.radky);
        // Set after the Slozka is built. The Slozka's ScopedValue still restores it when the case
        // ends.
        StavHlavnihoOkna().VypisovatDuvod = p.duvod;
        ZobrazSestavuMelDr(p.prekrocen);
        TFSestCanvas* f = s.Okno();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Stranky(*f), p.stranky);
    }
}

// The reason line is laid out once: switching "Vypisovat důvod" after the
// window opened changes neither the preview nor the printout.
TEST(AmelioratingSpecies, ReasonSwitchAfterOpeningKeepsThePages)
{
    Slozka s;
    std::vector<QVariantList> radky;
    for (int i = 1; i <= 40; ++i)
        radky.push_back(Etaz(3101, i, QStringLiteral("Sever")));
    s.Tabulka("TBMelDr1.DB", kMelDrPole, radky);
    ZobrazSestavuMelDr(false);
    TFSestCanvas* f = s.Okno();
    ASSERT_NE(f, nullptr);
    // The switch is changed only after the window has computed its pages.
    StavHlavnihoOkna().VypisovatDuvod = false;

    // Setting the index alone repaints nothing, so the change handler is called to paint page 2.
    f->CBStranka.ItemIndex = 1;
    f->CBStrankaChange();
    const auto t = Texty(s.Nahled());
    // Page 2 still starts with storey 20 and keeps its reason line. Storey 39 stays off the page,
    // as it would not if 38 rows fit.
    EXPECT_TRUE(Obsahuje(t, {"  20", 90, 228}));
    EXPECT_TRUE(Obsahuje(t, {QString::fromUtf8("Důvod nedodržení:"), 96, 247}));
    EXPECT_FALSE(Obsahuje(t, {"  39", 90, 951}));

    // The printout follows the same 19-a-page layout: pages of 19 rows, the second starting at 20,
    // and the last holding 39 and 40.
    const QList<QStringList> tistene = TisteneOddily(s, *f);
    ASSERT_EQ(tistene.size(), 3);
    EXPECT_EQ(tistene[0].size(), 19);
    EXPECT_EQ(tistene[1].front(), "20");
    EXPECT_EQ(tistene[2], (QStringList{"39", "40"}));
}

// ---- felling deviations ----

namespace {

const QString kDuvTOPole = QStringLiteral(
    "Paragraf:A20, Okres:I, LHC_KOD:I, Odd:I, Dil:A1, Por:A1, Skup:A12, Etaz:A4, HS:A10, DuvTO:I, PlochTO:N, "
    "Poznamka:A100, LHC_NAZ:A80, Okr_nazev:A80, VEK:I, Platnost:A12");

// Builds a row in the order of kDuvTOPole. `paragraf` goes to Paragraf, `odd` to Odd and `urad` to
// Okr_nazev, and every row has the remark "pozn".
QVariantList Odchylka(const char* paragraf, int okres, int odd, const QString& urad)
{
    return {QString::fromUtf8(paragraf), okres, 1, odd, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1a1"),
            QStringLiteral("1"), QStringLiteral("245"), 2, 0.5, QStringLiteral("pozn"), QStringLiteral("Celek"), urad, 90,
            QStringLiteral("2021-2030")};
}

}  // namespace

TEST(FellingDeviations, PagesAndTitles)
{
    const QString sever = QStringLiteral("Sever"), jih = QStringLiteral("Jih");
    std::vector<QVariantList> dvacetjedna;
    // 21 rows, one more than a page holds, so the last row opens page 2.
    for (int i = 1; i <= 21; ++i)
        dvacetjedna.push_back(Odchylka("§31 odstavec 2", 3101, i, sever));
    const struct {
        const char* nazev;
        std::vector<QVariantList> radky;
        QStringList stranky;
    } pripady[] = {
        {"20 storeys a page", dvacetjedna, {"1:1", "2:21"}},
        {"a new page per paragraph",
         {Odchylka("§31 odstavec 2", 3101, 1, sever), Odchylka("§33 odstavec 4", 3101, 2, sever)}, {"1:1", "2:2"}},
        {"a new page per office",
         {Odchylka("§31 odstavec 2", 3101, 1, sever), Odchylka("§31 odstavec 2", 3102, 2, jih)}, {"1:1", "2:2"}},
    };
    for (const auto& p : pripady) {
        // Each case runs with and without the unlocated fellings. The page table is expected to be
        // the same both ways.
        for (bool neumistene : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (neumistene ? ", unlocated too" : ""));
            Slozka s;
            s.Tabulka("TBDuvTO.DB", kDuvTOPole, p.radky);
            // Both tables get the same rows, so either variant has data to draw.
            s.Tabulka("TBDuvTO_N.DB", kDuvTOPole, p.radky);
            ZobrazSestavuDuvTO(neumistene);
            TFSestCanvas* f = s.Okno();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(Stranky(*f), p.stranky);
            const auto t = Texty(s.Nahled());
            // The heading quotes the first row's paragraph, and the "including unlocated" line
            // appears only in that variant.
            EXPECT_TRUE(Obsahuje(t, {QString::fromUtf8("podle §31 odstavec 2 lesního zákona"), 192, 124}));
            EXPECT_EQ(Obsahuje(t, {QString::fromUtf8("(včetně neumístěných těžeb)"), 288, 150}), neumistene);
            EXPECT_TRUE(Obsahuje(t, {"pozn", 96, 234}));
        }
    }
}

// Both variants need the located fellings' table; a missing table of the
// unlocated ones is a database error and leaves no window.
TEST(FellingDeviations, MissingTables)
{
    {
        Slozka s;
        // Only the unlocated table exists, so the located table is missing.
        s.Tabulka("TBDuvTO_N.DB", kDuvTOPole, {});
        ZobrazSestavuDuvTO(true);
        EXPECT_EQ(s.Okno(), nullptr);
        EXPECT_EQ((*s.ui).Messages(), QStringList{QString::fromUtf8("Dosud nebyl proveden výpočet !!!")});
    }
    {
        Slozka s;
        // Only the located table exists. Exactly one message is expected, but its text is not
        // checked here.
        s.Tabulka("TBDuvTO.DB", kDuvTOPole, {});
        ZobrazSestavuDuvTO(true);
        EXPECT_EQ(s.Okno(), nullptr);
        EXPECT_EQ((*s.ui).Messages().size(), 1);
    }
}

// ---- phenotype classes ----

namespace {

// `sLVS` false leaves out the trailing LVS field, as a table written by an older computation
// would.
QString GenKlPole(bool sLVS)
{
    return QStringLiteral("Okres:I, Majetek:A2, LesObl:A4, Drev:A3, Odd:I, Dil:A1, Por:A1, Skup:A12, Vek:I, GenKl:A1, "
                          "Plocha:N, PlDrev:N, HospSoub:A10, ZasobaDrev:I, ObnTez:I, LHC_NAZ:A80, Platnost:A12, "
                          "StareOzn:A30, LT:A5")
         + (sLVS ? QStringLiteral(", LVS:I") : QString());
}

// The LVS value is appended only together with the field, so the row length matches
// GenKlPole(sLVS).
QVariantList Fenotyp(int odd, bool sLVS = true)
{
    QVariantList r{3101, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("BK"), odd, QStringLiteral("a"),
                   QStringLiteral("1"), QString(), 45, QStringLiteral("A"), 2.0, 1.0, QStringLiteral("245"), 300, 20,
                   QStringLiteral("Celek"), QStringLiteral("2021-2030"), QString(), QStringLiteral("3K")};
    if (sLVS)
        r << 3;
    return r;
}

}  // namespace

TEST(PhenotypeClasses, RowsAndPages)
{
    Slozka s;
    std::vector<QVariantList> radky;
    for (int i = 1; i <= 25; ++i)
        radky.push_back(Fenotyp(i));
    s.Tabulka("TBGenKL.DB", GenKlPole(true), radky);
    ZobrazSestavuGenKl();
    TFSestCanvas* f = s.Okno();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Stranky(*f), (QStringList{"1:1", "2:25"}));
    EXPECT_EQ(f->orientation, lhp::PageOrientation::Landscape);
    // The width is 1152, the height of the portrait title page in Table0Test, so the page
    // dimensions are swapped.
    EXPECT_EQ(s.obrazky->Pictures().back().width, 1152);
    const auto t = Texty(s.Nahled());
    // Okres, padded Odd, Vek 45 and Plocha 2,00 on the first row's line, at y 195.
    for (const Text& o : {Text{"3101", 96, 195}, Text{"   1", 235, 195}, Text{" 45", 573, 195},
                          Text{"      2,00", 596, 195}})
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    EXPECT_EQ(Kresba(s.Nahled(), QStringLiteral("3101"))->font.size, 8);
}

TEST(PhenotypeClasses, EmptyAndOutdatedTables)
{
    {
        // An empty table: the header and no row.
        Slozka s;
        // An empty table still opens the window, with an empty page table.
        s.Tabulka("TBGenKL.DB", GenKlPole(true), {});
        ZobrazSestavuGenKl();
        ASSERT_NE(s.Okno(), nullptr);
        EXPECT_TRUE(s.Okno()->AStranky.empty());
        EXPECT_NE(Kresba(s.Nahled(), QString::fromUtf8("Fenotypově hodnotné porosty")), nullptr);
        // Neither a zero age nor a zero area is drawn, so no empty row or zero total appears.
        EXPECT_EQ(Kresba(s.Nahled(), QStringLiteral("  0")), nullptr);
        EXPECT_EQ(Kresba(s.Nahled(), QStringLiteral("      0,00")), nullptr);
    }
    {
        // Written by an older computation, without `LVS`.
        Slozka s;
        // Without LVS, the report opens no window. It shows one message of two lines joined by
        // CRLF.
        s.Tabulka("TBGenKL.DB", GenKlPole(false), {Fenotyp(1, false)});
        ZobrazSestavuGenKl();
        EXPECT_EQ(s.Okno(), nullptr);
        const QStringList zpravy = (*s.ui).Messages();
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_EQ(zpravy[0].split(QStringLiteral("\r\n")),
                  (QStringList{QString::fromUtf8("Sestava vyžaduje nové položky. "),
                               QString::fromUtf8("Je nutno znovu provést výpočet.")}));
        // After a new computation the report opens.
        s.Tabulka("TBGenKL.DB", GenKlPole(true), {Fenotyp(1)});
        // The table is rewritten with LVS in the same folder, and the same call now opens the
        // window.
        ZobrazSestavuGenKl();
        EXPECT_NE(s.Okno(), nullptr);
    }
}

// ---- tending up to 40 years ----

namespace {

const QString kVychPole = QStringLiteral(
    "LHC:A6, LHC_NAZ:A80, Platnost:A12, POddel:A3, Oddel:A3, Dilec:A1, Porost:A1, PorSk:A15, Etaz:A3, PloPor:N, "
    "Prorez:N, Probir:N, Naleh:S, PocZas:S");

// A row of compartment `odd`; the designation only where given.
QVariantList Vychova(int odd, const QString& oddel, const QString& dilec, double plocha = 2.0)
{
    // LHC, name and validity are fixed; `odd` goes to POddel as text. Porost is "1" only when
    // `dilec` is given. PloPor and Probir both get `plocha`, Prorez gets 0, and Naleh and PocZas
    // get 1.
    return {QStringLiteral("123456"), QStringLiteral("Celek"), QStringLiteral("2021-2030"), QString::number(odd), oddel,
            dilec, dilec.isEmpty() ? QString() : QStringLiteral("1"), QString(), QString(), plocha, 0.0, plocha, 1, 1};
}

}  // namespace

TEST(Tending, OneCompartmentOnThePreview)
{
    Slozka s;
    s.Tabulka("TABVYCHO.DB", kVychPole, {Vychova(1, QStringLiteral("1"), QStringLiteral("a"))});
    ZobrazSestavuVychova();
    ASSERT_NE(s.Okno(), nullptr);
    const auto t = Texty(s.Nahled());
    // The row sits at y 214, the compartment subtotal 20 px lower at 234, and the grand total at
    // 292.
    for (const Text& o : {Text{"1", 130, 214}, Text{"a", 156, 214}, Text{"1", 197, 214}, Text{"   2,00", 377, 214},
                          Text{"   2,00", 449, 214}, Text{"   0,00", 526, 214}, Text{"1", 636, 214},
                          Text{"1", 684, 214}, Text{QString::fromUtf8("Celkem za oddělení: "), 96, 234},
                          Text{"1", 228, 234}, Text{"Celkem", 96, 292}})
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    EXPECT_TRUE(Kresba(s.Nahled(), QStringLiteral("Celkem"))->font.bold);
}

// A compartment whose last row and subtotal do not fit: that row moves on
// with the subtotal of the whole compartment and the designation of the
// rows above; the next compartment follows below them; the grand total is
// the sum of the subtotals.
TEST(Tending, CarriedRowKeepsItsCompartment)
{
    Slozka s;
    // Compartment 1: 35 rows (16.5 to 67.5) and its subtotal at 69.0;
    // compartment 2: a row at 72.0 and its last row at 73.5, whose subtotal
    // would not fit; compartment 3: one row.
    std::vector<QVariantList> radky;
    // Only the first row of each compartment carries its designation; the rows after it leave it
    // blank.
    radky.push_back(Vychova(1, QStringLiteral("1"), QStringLiteral("a"), 1.0));
    for (int i = 2; i <= 35; ++i)
        radky.push_back(Vychova(1, QString(), QString(), 1.0));
    radky.push_back(Vychova(2, QStringLiteral("2"), QStringLiteral("b"), 0.5));
    radky.push_back(Vychova(2, QString(), QString(), 0.5));
    radky.push_back(Vychova(3, QStringLiteral("3"), QStringLiteral("c"), 0.5));
    s.Tabulka("TABVYCHO.DB", kVychPole, radky);
    ZobrazSestavuVychova();
    TFSestCanvas* f = s.Okno();
    ASSERT_NE(f, nullptr);
    // Page 1 draws up to record 36, the first row of compartment 2. Page 2 starts its compartment
    // from record 36 but draws from record 37.
    ASSERT_EQ(f->AStranky.size(), 2u);
    EXPECT_EQ(f->AStranky[0].recOutlast, 36);
    EXPECT_EQ(f->AStranky[1].recfirst, 36);  // the carried row's compartment
    EXPECT_EQ(f->AStranky[1].recOutfirst, 37);

    const auto prvni = Texty(s.Nahled());
    // Compartment 1's subtotal is 35 × 1.0 = 35,00 at y 897. Compartment 2's first row follows at
    // 936, and the next slot, 20 px lower, stays empty.
    EXPECT_TRUE(Obsahuje(prvni, {"  35,00", 377, 897}));
    EXPECT_TRUE(Obsahuje(prvni, {"   0,50", 377, 936}));
    EXPECT_FALSE(Obsahuje(prvni, {"   0,50", 377, 956}));

    f->CBStranka.ItemIndex = 1;
    f->CBStrankaChange();
    const std::vector<Text> druha = Texty(s.Nahled());
    // The grand total is 35,00 + 1,00 + 0,50 = 36,50.
    const std::vector<Text> ocekavane = {
        // The carried row with the designation of the row above it.
        {"2", 130, 214}, {"b", 156, 214}, {"1", 197, 214}, {"   0,50", 377, 214},
        // The subtotal of both rows of compartment 2.
        {"2", 228, 234}, {"   1,00", 377, 234},
        // Compartment 3 below, then the grand total.
        {"3", 130, 273}, {"c", 156, 273}, {"   0,50", 377, 292}, {"Celkem", 96, 351}, {"  36,50", 377, 351}};
    for (const Text& o : ocekavane)
        EXPECT_TRUE(Obsahuje(druha, o)) << o;
}

// One long compartment (2 ha a row, designation on its first row only): how
// many pages, and what the last page shows.
TEST(Tending, PagesOfOneLongCompartment)
{
    const struct {
        const char* nazev;
        int radku;
        int stranek;
        std::vector<Text> posledni;  // drawn on the last page
        std::vector<Text> nikoli;    // not drawn there
    } pripady[] = {
        {"the grand total fits under the subtotal", 36, 1,
         {{"  72,00", 377, 916}, {"Celkem", 96, 975}, {"  72,00", 377, 975}}, {}},
        {"the grand total gets a page of its own", 37, 2,
         {{"Celkem", 96, 234}, {"  74,00", 377, 234}},
         {{QString::fromUtf8("Celkem za oddělení: "), 96, 234}, {"   2,00", 377, 214}}},
        {"a page begun inside the compartment inherits its designation", 40, 2,
         {{"1", 130, 214}, {"a", 156, 214}, {"1", 197, 214}, {"  80,00", 377, 234}, {"  80,00", 377, 292}}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        // Only the first row names compartment 1 and stand a; all the others leave the designation
        // blank. The totals are 2 ha × the row count, so 36, 37 and 40 rows give 72, 74 and 80.
        std::vector<QVariantList> radky{Vychova(1, QStringLiteral("1"), QStringLiteral("a"))};
        for (int i = 2; i <= p.radku; ++i)
            radky.push_back(Vychova(1, QString(), QString()));
        s.Tabulka("TABVYCHO.DB", kVychPole, radky);
        ZobrazSestavuVychova();
        TFSestCanvas* f = s.Okno();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(int(f->AStranky.size()), p.stranek);
        // Paints the last page. For a single page this is index 0.
        f->CBStranka.ItemIndex = p.stranek - 1;
        f->CBStrankaChange();
        const auto t = Texty(s.Nahled());
        for (const Text& o : p.posledni)
            EXPECT_TRUE(Obsahuje(t, o)) << o;
        for (const Text& o : p.nikoli)
            EXPECT_FALSE(Obsahuje(t, o)) << o;
    }
}

// An empty table: the header on one page, no row, nothing printed.
TEST(Tending, EmptyTable)
{
    Slozka s;
    s.Tabulka("TABVYCHO.DB", kVychPole, {});
    ZobrazSestavuVychova();
    TFSestCanvas* f = s.Okno();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->AStranky.empty());
    EXPECT_NE(Kresba(s.Nahled(), QString::fromUtf8("Minimální plošný rozsah výchovy do 40 let")), nullptr);
    EXPECT_EQ(Kresba(s.Nahled(), QStringLiteral("Celkem")), nullptr);
    // With no pages, printing starts no printer document.
    f->Tiskni();
    EXPECT_EQ(s.tiskarna->Documents(), 0);
}

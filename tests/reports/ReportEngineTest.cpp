// The report engine with the report of table 6: pagination and group
// boundaries, the previewed page as drawn, printing a range, the page
// buttons, the print-all step, and the windows closed or opened again while
// a report lets pending messages run.
#include "reports/SluzbySestav.h"
#include "reports/USestCanvas.h"

#include "app/Formulare.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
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

// What a test lets happen inside "process pending messages".
std::function<void()>& PriZpravach()
{
    static std::function<void()> f;
    return f;
}

void InstalujHacek()
{
    static bool jednou = false;
    if (!jednou) {
        jednou = true;
        lhp::AddPendingMessageHook([] {
            if (PriZpravach()) {
                // A hook that runs once: it may open or close windows that
                // let messages run again.
                const std::function<void()> f = std::exchange(PriZpravach(), {});
                f();
            }
        });
    }
}

// A computed work folder with the recording printer and page pictures.
struct Slozka {
    TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> od{glo.VypLHC_OD, QString()}, rokDo{glo.VypLHC_DO, QString()};
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    std::shared_ptr<lhp::RecordingPrinter> tiskarna = std::make_shared<lhp::RecordingPrinter>();
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    AtScopeExit zpet{[this] {
        PriZpravach() = {};
        ZavriVsechnyFormulare();
        NastavOknaProgramu(predtim);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
    }};

    Slozka()
    {
        InstalujHacek();
        InstalujRegistrFormularu();
        lhp::SetPrinter(tiskarna);
        lhp::SetPagePictureFactory(obrazky);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
        lhp::IniFile ini(dir.File(QStringLiteral("Quib.ini")));
        const QString s = QStringLiteral("Vypoctene LHC");
        ini.WriteString(s, QStringLiteral("A6_LHC_NAZ"), QStringLiteral("Test"));
        ini.WriteString(s, QStringLiteral("A6_LHC_OD"), QStringLiteral("2021"));
        ini.WriteString(s, QStringLiteral("A6_LHC_DO"), QStringLiteral("2030"));
    }

    // Rows "KU01" ... with `Porostni_v` 1.5 and the other areas 0, written
    // in reverse order of their codes. Without `Kod` when told.
    void Tabulka6(int radku, bool sKodem = true)
    {
        lhp::test::ParadoxFixture t{sKodem ? QStringLiteral("Nazev:A20, Kod:I, Porostni:N, Bezlesi:N, Jine_poz:N, "
                                                            "Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N")
                                           : QStringLiteral("Nazev:A20, Porostni:N, Bezlesi:N, Jine_poz:N, "
                                                            "Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N"),
                                    0, 1250, QString(), {}};
        for (int i = radku; i >= 1; --i) {
            const QString nazev = QStringLiteral("KU%1").arg(i, 2, 10, QLatin1Char('0'));
            if (sKodem)
                t.rows.push_back({nazev, 600000 + i, 0.0, 0.0, 0.0, 1.5, 0.0, 0.0});
            else
                t.rows.push_back({nazev, 0.0, 0.0, 0.0, 1.5, 0.0, 0.0});
        }
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABULKA6.DB")), t);
    }

    TFSestCanvas* Okno()
    {
        return NajdiFormular<TFSestCanvas>(QStringLiteral("TFSestCanvas"));
    }
    // The last page picture made: the page previewed.
    const lhp::RecordingCanvas& Nahled() const { return *obrazky->Pictures().back().canvas; }
};

struct Text {
    QString text;
    int x, y;
    bool operator==(const Text&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Text& t)
{
    return os << t.text.toStdString() << " (" << t.x << ", " << t.y << ")";
}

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

int Pocet(const std::vector<Text>& texty, const QString& text)
{
    return int(std::count_if(texty.begin(), texty.end(), [&](const Text& t) { return t.text == text; }));
}

QStringList Stranky(const TFSestCanvas& f)
{
    QStringList out;
    for (const TRecStr& s : f.AStranky)
        out << QStringLiteral("%1:%2").arg(s.cisloStranky).arg(s.recfirst);
    return out;
}

}  // namespace

// Each entry widens to the whole groups of the rows it draws.
TEST(ReportEngine, GroupBoundariesWidenThePages)
{
    Slozka s;
    lhp::test::WriteParadoxFixture(s.dir.File(QStringLiteral("SKUP.DB")),
                                   lhp::test::ParadoxFixture{QStringLiteral("Poradi:I, Skup:I"), 0, 1250, QString(),
                                                             {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}}});
    const struct {
        const char* nazev;
        QString pole;
        std::vector<std::pair<int, int>> ocekavane;  // recfirst, reclast
    } pripady[] = {
        {"group field", QStringLiteral("Skup"), {{1, 5}, {3, 6}}},
        {"no such field", QStringLiteral("Jine"), {{0, 0}, {0, 0}}},
        {"no group field", QString(), {{0, 0}, {0, 0}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::ScopedRecordingUI ui;
        TFSestCanvas& f = VytvorFormular<TFSestCanvas>();
        f.FormCreate();
        f.OtevriDotaz({QStringLiteral("select * from SKUP.DB order by Poradi")});
        f.AStranky = {{1, 0, 1, 0, 3}, {2, 0, 4, 0, 6}};
        f.HraniceSkupin(p.pole);
        std::vector<std::pair<int, int>> hranice;
        for (const TRecStr& r : f.AStranky)
            hranice.emplace_back(r.recfirst, r.reclast);
        EXPECT_EQ(hranice, p.ocekavane);
        f.Close();
    }
}

// The previewed first page and the page table by the number of rows: the
// totals row fits under at most 36 rows, else it gets a page of its own.
TEST(ReportEngine, TableSixPreviewAndPages)
{
    const QString jedna = QStringLiteral("   1,50");
    const struct {
        const char* nazev;
        int radku;
        QStringList stranky;  // page:recfirst
        int posledniRadekY;   // the last row on page 1
        std::vector<Text> celkem;  // on page 1
    } pripady[] = {
        {"empty", 0, {}, 0, {{"Celkem", 77, 234}, {"   0,00", 352, 234}}},
        {"36 rows", 36, {"1:1"}, 916, {{"Celkem", 77, 936}, {"  54,00", 352, 936}}},
        {"37 rows", 37, {"1:1", "2:38"}, 936, {}},
        {"38 rows", 38, {"1:1", "2:39"}, 956, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        s.Tabulka6(p.radku);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        TFSestCanvas* f = s.Okno();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(f->Caption(), QStringLiteral("LHP - Tabulka 6"));
        EXPECT_EQ(f->JmenoSestavy(), QStringLiteral("SCQuib6"));
        EXPECT_EQ(Stranky(*f), p.stranky);
        EXPECT_EQ(f->CBStranka.Items.size(), p.stranky.size());
        EXPECT_EQ(f->CBTiskDo.ItemIndex, int(p.stranky.size()) - 1);
        EXPECT_EQ(QuibGlo().VypLHC_OD, QStringLiteral("2021"));
        const std::vector<Text> t = Texty(s.Nahled());
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Tabulka 6"), 77, 78}));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Test"), 77, 117}));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Platnost:"), 595, 117}));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("2021-2030"), 672, 117}));
        // Arial bold 12 for the title lines, Arial bold 10 for all after.
        for (const auto& i : s.Nahled().Items()) {
            if (i.kind != lhp::DrawnItem::Kind::Text)
                continue;
            const bool titul = i.text == QLatin1String("Tabulka 6") || i.text == QLatin1String("Test");
            EXPECT_EQ(i.font, (lhp::CanvasFont{QStringLiteral("Arial"), titul ? 12 : 10, true, false, false, false, 238}))
                << i.text.toStdString();
        }
        for (const Text& c : p.celkem)
            EXPECT_TRUE(Obsahuje(t, c)) << c;
        if (p.radku == 0) {
            EXPECT_EQ(Pocet(t, QStringLiteral("   0,00")), 6);
            continue;
        }
        EXPECT_EQ(Pocet(t, QStringLiteral("Celkem")), int(!p.celkem.empty()));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("KU01"), 77, 234}));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("600001"), 250, 234}));
        EXPECT_TRUE(Obsahuje(t, {jedna, 352, 234}));
        const QString posledni = QStringLiteral("KU%1").arg(std::min(p.radku, 38), 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(Obsahuje(t, {posledni, 77, p.posledniRadekY})) << posledni.toStdString();
        EXPECT_EQ(Pocet(t, jedna), std::min(p.radku, 38));
    }
}

// The page buttons: the neighbours of the first and last page are those
// pages again; the totals-only page paints the header and the totals only.
TEST(ReportEngine, PageButtons)
{
    Slozka s;
    s.Tabulka6(37);
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuTab6();
    TFSestCanvas& f = *s.Okno();
    const struct {
        TTlacitkoStranky tlacitko;
        int stranka;
    } kroky[] = {
        {TTlacitkoStranky::SBPrior, 1}, {TTlacitkoStranky::SBNext, 2}, {TTlacitkoStranky::SBNext, 2},
        {TTlacitkoStranky::SBFirst, 1}, {TTlacitkoStranky::SBLast, 2},
    };
    for (const auto& k : kroky) {
        const size_t obrazku = s.obrazky->Pictures().size();
        f.SBOnClick(k.tlacitko);
        ASSERT_EQ(s.obrazky->Pictures().size(), obrazku + 1);
        EXPECT_EQ(f.cisloStr, k.stranka);
        EXPECT_EQ(f.indexStr, k.stranka - 1);
        const std::vector<Text> t = Texty(s.Nahled());
        EXPECT_EQ(Pocet(t, QStringLiteral("KU01")), int(k.stranka == 1));
        if (k.stranka == 2) {
            EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Celkem"), 77, 234}));
            EXPECT_TRUE(Obsahuje(t, {QStringLiteral("  55,50"), 352, 234}));
            EXPECT_EQ(Pocet(t, QStringLiteral("   1,50")), 0);
        }
    }
    // Opening it again while it is open changes nothing.
    const size_t obrazku = s.obrazky->Pictures().size();
    ZobrazSestavuTab6();
    EXPECT_EQ(OtevreneFormulare().size(), 1u);
    EXPECT_EQ(s.obrazky->Pictures().size(), obrazku);
    EXPECT_TRUE(ui->History().empty());
}

// "Tisk": the pages of the range on the printer with the totals of the
// pagination; nothing and no job for an empty range or an empty table.
TEST(ReportEngine, PrintingARange)
{
    const struct {
        const char* nazev;
        int radku;
        int od, doStr;  // chosen items of the range lists, -1: none
        int dokumentu, stran;
    } pripady[] = {
        {"both pages", 37, 0, 1, 1, 2},
        {"second page only", 37, 1, 1, 1, 1},
        {"first after last", 37, 1, 0, 0, 0},
        {"empty table", 0, -1, -1, 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        s.Tabulka6(p.radku);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        TFSestCanvas& f = *s.Okno();
        f.CBTiskOd.ItemIndex = p.od;
        f.CBTiskDo.ItemIndex = p.doStr;
        for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
            s.tiskarna->Recorded().Clear();
            ui->QueueAnswer(lhp::Answer::Ok);
            f.BBTiskClick();
            EXPECT_EQ(s.tiskarna->Documents(), p.dokumentu * kolikrat);
            const std::vector<Text> t = Texty(s.tiskarna->Recorded());
            int stran = 0;
            for (const auto& i : s.tiskarna->Recorded().Items())
                stran = std::max(stran, i.page);
            EXPECT_EQ(stran, p.stran);
            EXPECT_EQ(Pocet(t, QStringLiteral("Tabulka 6")), p.stran);
            EXPECT_EQ(Pocet(t, QStringLiteral("  55,50")), p.doStr == 1 && p.od <= 1 ? 1 : 0);
            EXPECT_EQ(Pocet(t, QStringLiteral("KU37")), p.od == 0 && p.doStr >= 0 ? 1 : 0);
            EXPECT_FALSE(ui->PrintNoticeShown());
        }
        EXPECT_EQ(s.tiskarna->Orientation(), lhp::PageOrientation::Portrait);
    }
}

// The print-all step prints every page from a window of its own, never
// shown and closed again, also while the preview is open, which stays as
// it was; a missing table clears the go-on flag.
TEST(ReportEngine, PrintAllStep)
{
    for (const bool nahled : {false, true}) {
        SCOPED_TRACE(nahled);
        Slozka s;
        s.Tabulka6(37);
        lhp::ScopedRecordingUI ui;
        TFSestCanvas* otevreny = nullptr;
        if (nahled) {
            ZobrazSestavuTab6();
            otevreny = s.Okno();
        }
        const size_t obrazku = s.obrazky->Pictures().size();
        s.tiskarna->BeginDoc();
        bool pokracovat = true;
        TSluzbySestav().TiskniSestavuTab6(pokracovat);
        s.tiskarna->EndDoc();
        EXPECT_TRUE(pokracovat);
        const std::vector<Text> t = Texty(s.tiskarna->Recorded());
        EXPECT_EQ(Pocet(t, QStringLiteral("Tabulka 6")), 2);
        EXPECT_EQ(Pocet(t, QStringLiteral("KU37")), 1);
        EXPECT_EQ(Pocet(t, QStringLiteral("  55,50")), 1);
        EXPECT_EQ(s.tiskarna->PageNumber(), 2);
        const std::vector<TFormular*> okna = OtevreneFormulare();
        ASSERT_EQ(okna.size(), size_t(nahled));
        if (nahled) {
            EXPECT_EQ(okna[0], otevreny);
            EXPECT_EQ(otevreny->cisloStr, 1);
            EXPECT_EQ(otevreny->SoucetTab6[0], 55.5);
        }
        // Pagination only: no page was previewed.
        EXPECT_EQ(s.obrazky->Pictures().size(), obrazku + 1);
        EXPECT_TRUE(ui->History().empty());
    }
    Slozka s;
    bool pokracovat = true;
    TiskniSestavuTab6(pokracovat);
    EXPECT_FALSE(pokracovat);
    EXPECT_EQ(s.tiskarna->Recorded().Items().size(), 0u);
}

// Openers and painters let messages run: a second opening meanwhile opens
// nothing, a window closed meanwhile is freed after the method, a failing
// opener leaves no window, and the preview guard is released after an
// error.
TEST(ReportEngine, WindowsWhileMessagesRun)
{
    {
        SCOPED_TRACE("opened again from the opener's messages");
        Slozka s;
        s.Tabulka6(3);
        lhp::ScopedRecordingUI ui;
        PriZpravach() = [] { ZobrazSestavuTab6(); };
        ZobrazSestavuTab6();
        EXPECT_EQ(OtevreneFormulare().size(), 1u);
        ASSERT_NE(s.Okno(), nullptr);
        EXPECT_TRUE(s.Okno()->Visible());
    }
    {
        SCOPED_TRACE("closed by the close-all from the opener's messages");
        Slozka s;
        s.Tabulka6(3);
        lhp::ScopedRecordingUI ui;
        PriZpravach() = [] { TSluzbySestav().ZavriSestavyCanvas(); };
        ZobrazSestavuTab6();
        EXPECT_TRUE(OtevreneFormulare().empty());
        // The key is free again.
        ZobrazSestavuTab6();
        EXPECT_EQ(OtevreneFormulare().size(), 1u);
    }
    {
        SCOPED_TRACE("closed from a painter's messages");
        Slozka s;
        s.Tabulka6(40);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        TFSestCanvas& f = *s.Okno();
        int stran = 0;
        f.SestVypis = [&f, &stran](lhp::Canvas& Cv) {
            ++stran;
            PriZpravach() = [&f] { f.Close(); };
            lhp::UI().ProcessPendingMessages();
            f.VypisTab6(Cv);
        };
        f.Strankuj();
        EXPECT_EQ(stran, 1);
        EXPECT_TRUE(OtevreneFormulare().empty());
    }
    {
        SCOPED_TRACE("a missing column");
        Slozka s;
        s.Tabulka6(3, false);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        EXPECT_TRUE(OtevreneFormulare().empty());
        EXPECT_EQ(ui->Messages().size(), 1);
        EXPECT_FALSE(ExistujeSestavaCanvas(QStringLiteral("SCQuib6")));
    }
    {
        SCOPED_TRACE("no work table");
        Slozka s;
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        EXPECT_TRUE(OtevreneFormulare().empty());
        EXPECT_EQ(ui->Messages(), QStringList({QString::fromUtf8("Dosud nebyl proveden výpočet !!!")}));
    }
    {
        SCOPED_TRACE("the preview guard");
        Slozka s;
        s.Tabulka6(37);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuTab6();
        TFSestCanvas& f = *s.Okno();
        const TSestVypis vypis = f.SestVypis;
        // Another page asked for while one is painted is not painted.
        f.SestVypis = [&](lhp::Canvas& Cv) {
            EXPECT_TRUE(NahledSeKresli());
            PriZpravach() = [&f] { f.SBOnClick(TTlacitkoStranky::SBLast); };
            lhp::UI().ProcessPendingMessages();
            vypis(Cv);
        };
        size_t obrazku = s.obrazky->Pictures().size();
        f.SBOnClick(TTlacitkoStranky::SBFirst);
        EXPECT_EQ(s.obrazky->Pictures().size(), obrazku + 1);
        // A painter's error releases it.
        f.SestVypis = [](lhp::Canvas&) { throw Exception(QStringLiteral("x")); };
        EXPECT_THROW(f.ZobrazStranku(), Exception);
        EXPECT_FALSE(NahledSeKresli());
        f.SestVypis = vypis;
        obrazku = s.obrazky->Pictures().size();
        f.ZobrazStranku();
        EXPECT_EQ(s.obrazky->Pictures().size(), obrazku + 1);
    }
}

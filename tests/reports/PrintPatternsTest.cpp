// How tables reach the printer: the "Tisk" button's own job, the print-all
// step on the run's page, the page scale of the table forms, and the
// reports' service in the print-all run and before a computation.
#include "reports/CtiIni.h"
#include "reports/MeritkoFormulare.h"
#include "reports/SluzbySestav.h"
#include "reports/TiskFormulare.h"

#include "app/Formulare.h"
#include "app/HromadnyTisk.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/Exception.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// The message expected whenever the reports count as not computed: from table 7's painter clearing
// the go-on flag, and from the print-all run's title-page gate.
const QString kNevypocteno = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
// The message shown, with no dialog before it, when the recording printer is set busy before the
// job.
const QString kZaneprazdnena = QString::fromUtf8("Tiskárna je zaneprázdněna !");

// Makes a fresh recording printer the program's printer for one scope. The members are built in
// order, so the printer exists before the constructor installs it. They are destroyed in reverse
// order, so the printer is unset before its last owner goes.
struct Tiskarna {
    std::shared_ptr<lhp::RecordingPrinter> tiskarna = std::make_shared<lhp::RecordingPrinter>();
    AtScopeExit zpet{[] { lhp::SetPrinter(nullptr); }};
    Tiskarna() { lhp::SetPrinter(tiskarna); }
};

// Swaps in an empty window set for one scope and installs the form registry. At scope exit, every
// form opened in the meantime is closed before the previous window set is restored, so no test
// form survives into it.
struct Registr {
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    AtScopeExit zpet{[this] {
        ZavriVsechnyFormulare();
        NastavOknaProgramu(predtim);
    }};
    Registr() { InstalujRegistrFormularu(); }
};

// Lists the kinds of the recorded interactions in the order they happened, so a case can compare
// the whole sequence, such as printer, notice, notice closed.
QStringList Druhy(const lhp::RecordingUserInteraction& ui)
{
    QStringList out;
    for (const auto& s : ui.History())
        out << s.kind;
    return out;
}

}  // namespace

// The "Tisk" button, case by case: what is drawn, how the job ends, what
// the user sees, and the orientation afterwards.
TEST(PrintPatterns, ThePrintButton)
{
    // Each case fixes the printer state, the answer to the printer set-up dialog and the print
    // options. It then gives the expected sequence of interactions, the messages, whether the text
    // was drawn, and how many documents finished or were aborted.
    const struct {
        const char* nazev;
        bool zaneprazdnena;
        lhp::Answer nastaveni;
        TVolbyTisku volby;
        const char* chyba;      // the painter raises this
        bool smazePokracovani;  // the painter clears the go-on flag (table 7's step)
        QStringList druhy;      // what the user saw, in order
        QStringList zpravy;
        bool kresleno;
        int dokumentu, zrusenych;
    } pripady[] = {
        {"printer busy", true, lhp::Answer::Ok, {}, nullptr, false, {"message"}, {kZaneprazdnena}, false, 0, 0},
        {"set-up cancelled", false, lhp::Answer::Cancel, {}, nullptr, false, {"printer"}, {}, false, 0, 0},
        {"landscape table with messages processed", false, lhp::Answer::Ok,
         {lhp::PageOrientation::Landscape, true, false}, nullptr, false, {"printer", "notice", "notice closed"}, {},
         true, 1, 0},
        {"painter fails", false, lhp::Answer::Ok, {lhp::PageOrientation::Landscape, false, false}, "x", false,
         {"printer", "notice", "message", "notice closed"}, {"x"}, false, 0, 1},
        {"table 7, computed", false, lhp::Answer::Ok, {lhp::PageOrientation::Landscape, false, true}, nullptr, false,
         {"printer", "notice", "notice closed"}, {}, true, 1, 0},
        {"table 7, not computed", false, lhp::Answer::Ok, {lhp::PageOrientation::Landscape, false, true}, nullptr,
         true, {"printer", "notice", "notice closed", "message"}, {kNevypocteno}, false, 0, 1},
    };
    // Each case gets its own printer, recording UI and go-on flag, so no state leaks from one case
    // into the next.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tiskarna t;
        lhp::ScopedRecordingUI ui;
        // Every case starts with the go-on flag false. In the table-7 cases the job still finishes
        // unless the painter itself clears the flag, so the flag's value before the call does not
        // decide the outcome.
        ScopedValue<bool> pokracovat(PokracovatTisk, false);
        t.tiskarna->SetBusy(p.zaneprazdnena);
        ui->QueueAnswer(p.nastaveni);
        // Values captured inside the painter. Portrait is the default, so these are checked only
        // when a job was actually started.
        lhp::PageOrientation behemTisku = lhp::PageOrientation::Portrait;
        bool oznameniBehemTisku = false;
        TiskniTabulku(p.volby, [&](lhp::Canvas& c) {
            behemTisku = t.tiskarna->Orientation();
            oznameniBehemTisku = ui->PrintNoticeShown();
            // A painter exception is not let out. It is expected as a message between the notice
            // and its closing, with the document counted as aborted.
            if (p.chyba)
                throw EDatabaseError(QLatin1String(p.chyba));
            // Table 7's step: a painter that clears the flag draws nothing. The case expects the
            // job aborted and the not-computed message after the notice has closed.
            if (p.smazePokracovani) {
                PokracovatTisk = false;
                return;
            }
            c.TextOut(0, 0, QStringLiteral("Tabulka"));
        });
        EXPECT_EQ(Druhy(*ui), p.druhy);
        EXPECT_EQ(ui->Messages(), p.zpravy);
        EXPECT_EQ(t.tiskarna->Documents(), p.dokumentu);
        EXPECT_EQ(t.tiskarna->Aborted(), p.zrusenych);
        // One pending run is expected exactly when the options ask for messages to be processed,
        // and none otherwise.
        EXPECT_EQ(ui->PendingRuns(), p.volby.zpracovatZpravy ? 1 : 0);
        EXPECT_FALSE(ui->PrintNoticeShown());
        // Every case, including a busy printer, a cancelled set-up and a failing painter, must
        // leave the notice closed and the printer back in portrait.
        EXPECT_EQ(t.tiskarna->Orientation(), lhp::PageOrientation::Portrait);
        // In the busy and cancelled cases the painter never runs, so the values captured inside it
        // are not compared.
        if (p.dokumentu + p.zrusenych > 0) {
            EXPECT_EQ(behemTisku, p.volby.orientace);
            EXPECT_TRUE(oznameniBehemTisku);
        }
        const auto& items = t.tiskarna->Recorded().Items();
        ASSERT_EQ(items.size(), p.kresleno ? 1u : 0u);
        if (p.kresleno) {
            // The printing font is set before the painter runs: Courier New 10, with the same
            // further flags and charset value as every expected font here.
            EXPECT_EQ(items[0].font, (lhp::CanvasFont{QStringLiteral("Courier New"), 10, false, false, false, false, 238}));
        }
    }
}

namespace {

// The smallest form the print-all step can make or reuse. Its class name is what the checks for an
// open form look for.
class TFTabulka : public TFormular {
public:
    TFTabulka() : TFormular(QStringLiteral("TFQuibX")) {}
};

}  // namespace

// The print-all step: a failed gate clears the go-on flag and makes no
// form; otherwise the step paints through the open form, or through one
// made for it and closed afterwards, also when painting fails.
TEST(PrintPatterns, ThePrintAllStep)
{
    // The fields are the gate's result, whether the form is open beforehand, whether painting
    // throws, and the expected go-on flag. Then come whether "X" is drawn and whether the form is
    // still open after the step.
    const struct {
        const char* nazev;
        bool brana;
        bool otevreny;
        bool chyba;
        bool pokracovat;
        bool kresleno;
        bool otevrenyPotom;
    } pripady[] = {
        {"gate fails", false, false, false, false, false, false},
        {"form made for the step", true, false, false, true, true, false},
        {"open form used and left open", true, true, false, true, true, true},
        {"made form closed after an error", true, false, true, true, false, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tiskarna t;
        Registr r;
        lhp::ScopedRecordingUI ui;
        if (p.otevreny)
            VytvorFormular<TFTabulka>();
        bool pokracovat = true;
        bool formularPriKresleni = false;
        // The document is already running before the step. The final page-number check of 1 shows
        // the step starts no new page in any case.
        t.tiskarna->BeginDoc();
        const auto krok = [&] {
            KrokHromadnehoTisku<TFTabulka>(pokracovat, [&] { return p.brana; }, QStringLiteral("tfquibx"),
                                           [&](TFTabulka&, lhp::Canvas& c) {
                                               // Records whether the form exists while painting.
                                               // The expectation equals the gate result, so a
                                               // failed gate never reaches the painter.
                                               formularPriKresleni = ExistujeFormular(QStringLiteral("TFQuibX"));
                                               if (p.chyba)
                                                   throw EDatabaseError(QStringLiteral("x"));
                                               c.TextOut(0, 0, QStringLiteral("X"));
                                           });
        };
        // A painter error leaves the step as an exception rather than a message. Even so, a form
        // made for the step must be gone afterwards.
        if (p.chyba)
            EXPECT_THROW(krok(), EDatabaseError);
        else
            krok();
        // Only a failed gate clears the go-on flag; an exception during painting leaves it true.
        EXPECT_EQ(pokracovat, p.pokracovat);
        EXPECT_EQ(formularPriKresleni, p.brana);
        EXPECT_EQ(ExistujeFormular(QStringLiteral("TFQuibX")), p.otevrenyPotom);
        EXPECT_EQ(t.tiskarna->Recorded().Texts(), p.kresleno ? std::vector<QString>{"X"} : std::vector<QString>{});
        if (p.kresleno) {
            EXPECT_EQ(t.tiskarna->Recorded().Items()[0].font.charset, 238);
        }
        // No case shows the user anything, not even the failing gate or the error.
        EXPECT_TRUE(ui->History().empty());
        EXPECT_EQ(t.tiskarna->PageNumber(), 1);
    }
}

// The page scale of the table forms: character cells of the font in force
// and 0.75 in margins on either device.
TEST(PrintPatterns, PageScaleOfTheTableForms)
{
    // Worked example at 96 ppi: the 0.75 in margin is 72 px and a cell is 6 by 13 px, so Rx(10) =
    // 72 + 60 = 132 and Ry(2) = 72 + 26 = 98. At 600 ppi the margin is 450 px and a cell is 41 by
    // 83 px.
    const struct {
        int ppi;
        int okraj, sirka, vyska;
    } pripady[] = {{96, 72, 6, 13}, {600, 450, 41, 83}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ppi);
        lhp::RecordingCanvas platno(p.ppi);
        // The print font is set first, so the cell size is measured from it.
        NastavTiskovePismo(platno);
        TMeritkoFormulare m;
        m.NastavMiru(platno);
        EXPECT_EQ(m.Rx(0), p.okraj);
        EXPECT_EQ(m.Ry(0), p.okraj);
        EXPECT_EQ(m.Rx(10), p.okraj + 10 * p.sirka);
        EXPECT_EQ(m.Ry(2), p.okraj + 2 * p.vyska);
        // A 0.5 in left margin and a zero top margin: Rx(0) becomes 48 at 96 ppi and 300 at 600
        // ppi, while Ry(0) becomes 0.
        m.NastavOkraj(platno, 0.5, 0);
        EXPECT_EQ(m.Rx(0), p.ppi / 2);
        EXPECT_EQ(m.Ry(0), 0);
    }
}

namespace {

// A work folder for the loaded unit "999" "Test" 2021-2030.
struct PracovniSlozka {
    // The members are built in declaration order: the folder, then the global values with the old
    // ones saved, then the installed reports' service. They are restored in reverse order when the
    // fixture ends.
    TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    // The work folder path is given with a trailing slash.
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Test")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    // The values of the computed unit start empty, so only what the reports read from the work
    // folder can match the loaded unit.
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()},
        v3{glo.VypLHC_OD, QString()}, v4{glo.VypLHC_DO, QString()};
    ScopedValue<bool> vybernyLes{glo.VybernyLes, false};
    ScopedValue<int> radkyA3{PocetRadkuNaStranceA3, 38};
    ScopedValue<bool> pokracovat{PokracovatTisk, false};
    // Installs the reports' service for this fixture's lifetime and keeps the previous service to
    // put back.
    std::shared_ptr<TTiskoveSluzby> predtim = NastavTiskoveSluzby(std::make_shared<TSluzbySestav>());
    AtScopeExit zpet{[this] { NastavTiskoveSluzby(predtim); }};

    // Makes the loaded unit count as computed. For each of the A1_ to A6_ prefixes, the "Vypoctene
    // LHC" section gets the same code, name and years as the loaded unit. It then writes the work
    // tables the steps paint.
    void Spocti()
    {
        lhp::IniFile ini(dir.File(QStringLiteral("Quib.ini")));
        for (const char* p : {"A1_", "A2_", "A3_", "A4_", "A5_", "A6_"}) {
            const QString s = QStringLiteral("Vypoctene LHC");
            ini.WriteString(s, QLatin1String(p) + QStringLiteral("LHC_KOD"), QStringLiteral("999"));
            ini.WriteString(s, QLatin1String(p) + QStringLiteral("LHC_NAZ"), QStringLiteral("Test"));
            ini.WriteString(s, QLatin1String(p) + QStringLiteral("LHC_OD"), QStringLiteral("2021"));
            ini.WriteString(s, QLatin1String(p) + QStringLiteral("LHC_DO"), QStringLiteral("2030"));
        }
        // Only a placeholder file; the computed run replaces it with a real table 6 before
        // printing.
        dir.Write(QStringLiteral("TABULKA6.DB"), QByteArray("x"));
        // Tables 2 and 3 are painted: real work tables without rows.
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABULKA2.DB")),
                                       lhp::test::ParadoxFixture{QStringLiteral("Kateg:A1, Vek_st:A3, Zas_Jehl:N"),
                                                                 0, 1250, QString(), {}});
        for (const char* t : {"TABULKA3.DB", "TABDETA3.DB"})
            lhp::test::WriteParadoxFixture(
                dir.File(QLatin1String(t)),
                lhp::test::ParadoxFixture{QStringLiteral("CDr:S, Drevina:A30, Holina:N, Celk:N"), 0, 1250, QString(), {}});
        // Tables 4 and 5 are painted: their work tables without rows.
        for (const char* t : {"TABULKA4.DB", "TABULKA5.DB"})
            lhp::test::WriteParadoxFixture(
                dir.File(QLatin1String(t)),
                {QStringLiteral("Kategorie:A1, Obmyti:A3, Tvar_Zp:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, "
                                "Zas_Cel:N"),
                 0, 1250, QString(), {}});
        // Table 1 is painted: a real work table of zeros, and a unit
        // header from a folder without a plan.
        lhp::test::ParadoxFixture t1{QStringLiteral("Ktg:A1, Kateg:A3, Plocha:N, Zasoba:N, Tez_Celk:N, Tez_Mytni:N, "
                                                    "Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40_N:N, Plo_Pror:N, Zal_hol:N, "
                                                    "Zal_tez:N, Stat:N, Obec:N, Prav_os:N, Fyz_os:N, LesniP:N, "
                                                    "Plo_Pro_40:N, Plo_Prob_N:N, Plo_Sku_Pro_40N:N, Plo_Pror_N:N, "
                                                    "Plo_Sku_Pror_N:N"),
                                     0, 1250, QString(), {}};
        // One row of zeros for each of the 17 category keys of table 1.
        for (const char* k : {"  ", "10", "21a", "21b", "21c", "31a", "31b", "31c", "32a", "32b", "32c", "32d", "32e",
                              "32f", "32g", "32h", "Cel"})
            t1.rows.push_back({QString(), QLatin1String(k), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                               0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABULKA1.DB")), t1);
        // Table 7 is painted too: its work table of zeros.
        lhp::test::ParadoxFixture te{QStringLiteral("Kateg:A12, Plocha:N, PrumObm:N, PrumObnD:N, PloMyt:N, ZasMyt:N, "
                                                    "PloMytV:N, ZasMytV:N, TVzProcEt:N, TVzProcVEt:N, TVUmis:N, "
                                                    "TOZProc:N, TOUmis:N, NPasHa:N, NPasHaV:N"),
                                     0, 1250, QString(), {}};
        // Eleven rows of zeros for table 7, keyed "0" to "10".
        for (int i = 0; i < 11; ++i)
            te.rows.push_back({QString::number(i), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TabulkaE.DB")), te);
        // The session's work folder is set only after every table file exists.
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
        // Points the data folder at a folder holding only a README, for the unit header. The
        // previous value comes back when the optional member is destroyed.
        bezPlanu.emplace(glo.AdresarDat, dir.MakeDir(QStringLiteral("BEZPLANU")));
        dir.Write(QStringLiteral("BEZPLANU/README.TXT"), QByteArray("x"));
    }
    ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    std::optional<ScopedValue<QString>> bezPlanu;
    // Declared last, so it runs first at destruction: the session and the loaded unit are dropped
    // while the folder and the global values still hold.
    AtScopeExit bezCelku{[this] {
        lhp::Session().Reset();
        glo.LesniCelek.reset();
    }};
};

}  // namespace

// The print-all run through the reports' service: on a unit never computed
// the title page's gate stops it, the job is aborted and the notice comes
// once; after a computation every step runs (the title page and tables 1
// to 7 print their pages) and the job ends.
TEST(PrintPatterns, PrintAllRunThroughTheReportsService)
{
    // Runs once without a computation and once after one, each with a fresh work folder.
    for (const bool spocteno : {false, true}) {
        SCOPED_TRACE(spocteno);
        PracovniSlozka slozka;
        if (spocteno)
            slozka.Spocti();
        // Table 6 is printed: a real work table without rows.
        AtScopeExit bezSlozky{[] { lhp::Session().Reset(); }};
        if (spocteno) {
            lhp::test::WriteParadoxFixture(
                slozka.dir.File(QStringLiteral("TABULKA6.DB")),
                lhp::test::ParadoxFixture{QStringLiteral("Nazev:A20, Kod:I, Porostni:N, Bezlesi:N, Jine_poz:N, "
                                                         "Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N"),
                                          0, 1250, QString(), {}});
            lhp::Session().SetDatabaseFolder(kQuibPracovni, slozka.dir.Path());
        }
        Tiskarna t;
        lhp::ScopedRecordingUI ui;
        // A single OK, for the printer set-up dialog; the run asks nothing else.
        ui->QueueAnswer(lhp::Answer::Ok);
        TiskVsechSestav(false);
        // Counts page breaks. In the computed run 13 pages take 12 breaks, since the first page
        // needs none.
        int stran = 0;
        for (const auto& item : t.tiskarna->Recorded().Items())
            stran += item.kind == lhp::DrawnItem::Kind::NewPage;
        // Table 2 prints four pages and table 3 three.
        EXPECT_EQ(stran, spocteno ? 12 : 0);
        // The title page, tables 1, 2, 3, 4, 5, 6 and 7 on pages 1, 2, 3 to
        // 6, 7 to 9, 10, 11, 12 and 13.
        QStringList texty;
        for (const auto& item : t.tiskarna->Recorded().Items())
            if (item.kind == lhp::DrawnItem::Kind::Text) {
                EXPECT_TRUE(item.page >= 1 && item.page <= 13) << item.text.toStdString();
                if (item.text == QStringLiteral("Tabulka: 4")) {
                    EXPECT_EQ(item.page, 10);
                }
                if (item.text == QStringLiteral("Tabulka: 5")) {
                    EXPECT_EQ(item.page, 11);
                }
                if (item.text == QStringLiteral("Tabulka: 7")) {
                    EXPECT_EQ(item.page, 13);
                    EXPECT_EQ(item.angle, 900);  // turned on the portrait page
                }
                if (item.text == QStringLiteral("Tabulka: 0")) {
                    EXPECT_EQ(item.page, 1);
                }
                texty << item.text;
            }
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 1")), spocteno);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka 6")), spocteno);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 4")), spocteno);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 5")), spocteno);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 7")), spocteno);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 0")), spocteno);
        // Table 2's heading text is drawn once on each of its four pages.
        EXPECT_EQ(texty.count(QStringLiteral("Tabulka: 2")), spocteno ? 4 : 0);
        EXPECT_EQ(texty.contains(QStringLiteral("Tabulka: 3c")), spocteno);
        EXPECT_EQ(t.tiskarna->Documents(), spocteno ? 1 : 0);
        // Not computed: the job is aborted, and the not-computed message comes once, after the
        // notice has closed.
        EXPECT_EQ(t.tiskarna->Aborted(), spocteno ? 0 : 1);
        EXPECT_EQ(ui->Messages(), spocteno ? QStringList() : QStringList({kNevypocteno}));
        EXPECT_EQ(Druhy(*ui), spocteno ? QStringList({"printer", "notice", "notice closed"})
                                       : QStringList({"printer", "notice", "notice closed", "message"}));
        EXPECT_FALSE(ui->PrintNoticeShown());
    }
}

// Before a computation the close routines close the forms of their tables
// and every report window of the exact class; the title page and table 7
// stay.
TEST(PrintPatterns, CloseRoutines)
{
    // The registry gives the close routines a known set of open forms, and closes whatever is left
    // at the end.
    Registr r;
    lhp::ScopedRecordingUI ui;
    TSluzbySestav sluzby;
    // "TFSestCanvas" appears twice to check that every window of that class is closed, not only
    // the first. Only the title page and table 7 are expected to remain.
    const QStringList tridy = {"TFQuib0", "TFQuib1",     "TFQuib1D",  "TFQuib2",   "TFQuib2D",    "TFQuib3",
                               "TFQuib3d", "TFQuib3dDet", "TFQuib4",   "TFQuib4D",  "TFQuib5",     "TFQuib5D",
                               "TFQuib6",  "TFQuib6D",    "TFTVychod", "TFQuibEt",  "TFSestCanvas", "TFSestCanvas"};
    for (const QString& trida : tridy)
        PridejFormular(std::make_unique<TFormular>(trida));
    sluzby.ZavriSestavyCanvas();
    sluzby.ZavriTab1();
    sluzby.ZavriTab2();
    sluzby.ZavriTab3();
    sluzby.ZavriTab4();
    sluzby.ZavriTab5();
    sluzby.ZavriTab6();
    sluzby.ZavriTVychod();
    QStringList zbyle;
    for (TFormular* f : OtevreneFormulare())
        zbyle << f->ClassName();
    EXPECT_EQ(zbyle, QStringList({"TFQuib0", "TFQuibEt"}));
    EXPECT_TRUE(ui->History().empty());
}

// The main window: its start on a unit, its menu in place, and the menu's
// commands as they reach the services, the settings and "Quib.ini".
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/TempDir.h"

#include "app/ui/QuibUserInteraction.h"
#include "app/ui/UNastVyp.h"
#include "platform/AppMessages.h"
#include "storage/ui/Sp_vyhso.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::StavOkna;
using lhp::test::TempDir;
using lhp::test::ZaznamSluzeb;
using lhp::test::ZaznamVystupu;

namespace {

// Every Czech caption and message below passes through U, which reads the literal's bytes as
// UTF-8, the encoding the source literals are written in, so comparisons with the window's texts
// match.
QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The menu as paths of captions, depth first; separators as "-", hidden
// items and disabled ones marked.
void Obsah(const QList<QAction*>& akce, const QString& predpona, QStringList& vysledek)
{
    // Walks one menu level; the prefix carries the captions of the enclosing menus joined by " /
    // ", e.g. "Sestava / Rekapitulace / " for the items of that submenu.
    for (QAction* a : akce) {
        // A separator has no caption and is written as "-" after the prefix, so two separators of
        // one menu give identical lines such as "Databáze / -".
        QString radek = predpona + (a->isSeparator() ? QStringLiteral("-") : a->text());
        // The hidden marker goes before the disabled one, so an item that is both reads "...
        // [skrytá] [nepřístupná]", as the expected list has it for "Sestava / Tiskové sestavy".
        if (!a->isVisible())
            radek += QStringLiteral(" [skrytá]");
        if (!a->isEnabled())
            radek += U(" [nepřístupná]");
        // The item's own line is added before its children, which gives depth-first order: a
        // submenu's caption sits just above its items.
        vysledek << radek;
        // The recursion builds the children's prefix from the bare caption, without the markers,
        // so a child's path stays the plain caption path even under a hidden or disabled submenu.
        if (a->menu())
            Obsah(a->menu()->actions(), predpona + a->text() + QStringLiteral(" / "), vysledek);
    }
}

// Starts from the menu bar with an empty prefix, so top-level menus appear as their bare captions,
// like "Výpočet".
QStringList Obsah(const TFQuibMn& okno)
{
    QStringList vysledek;
    Obsah(okno.menuBar()->actions(), QString(), vysledek);
    return vysledek;
}

// Turns a path written as in the expected list back into captions for okno.Polozka, e.g. "Databáze
// / Odchylky těžby obnovní / Jen umístěná těžba" into three parts; captions that begin with
// spaces, like the "Holiny" items, keep the spaces after the separator's own one.
QStringList Cesta(const QString& cesta)
{
    return cesta.split(QStringLiteral(" / "));
}

}  // namespace

// Every item of the menu with its caption, in its place.
TEST(MainWindow, TheMenuInItsPlace)
{
    StavOkna stav;
    // Only constructed, never shown: the tests that check the start call show() before looking at
    // source requests.
    TFQuibMn okno;
    // The expected menu in the order Obsah writes it; "Dokumenty Word" is disabled until a Word
    // answers, and the hidden separator and "Tiskové sestavy" are both hidden and disabled.
    const QStringList ocekavane = {
        U("Výpočet"),
        U("Výpočet / Výpočet pro všechny sestavy"),
        U("Výpočet / Volitelná nastavení"),
        U("Databáze"),
        U("Databáze / 1. Základní údaje podle kategorií lesa"),
        U("Databáze / 2. Základní údaje podle kategorií a věkových stupňů"),
        U("Databáze / 3. Základní údaje podle dřevin"),
        U("Databáze / 3. Základní údaje podle dřevin / SLHP"),
        U("Databáze / 3. Základní údaje podle dřevin / Podrobné"),
        U("Databáze / 4. Základní údaje dle kategorií lesa a obmýtí"),
        U("Databáze / 5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"),
        U("Databáze / 6. Výčet zaujatých katastrálních území"),
        U("Databáze / -"),
        U("Databáze / Plochová tabulka"),
        U("Databáze / Meliorační dřeviny"),
        U("Databáze / Odchylky těžby obnovní"),
        U("Databáze / Odchylky těžby obnovní / Jen umístěná těžba"),
        U("Databáze / Odchylky těžby obnovní / Včetně neumístěné těžby"),
        U("Databáze / Zalesnění"),
        U("Databáze / Fenotypové třídy"),
        U("Databáze / Minimální rozsah výchovy do 40 let - výpis"),
        U("Databáze / -"),
        U("Databáze / Zrušit pracovní soubory"),
        U("Sestava"),
        U("Sestava / 0. Titulní list"),
        U("Sestava / 1. Základní údaje podle kategorií lesa"),
        U("Sestava / 2. Základní údaje podle kategorií a věkových stupňů"),
        U("Sestava / 3. Základní údaje podle dřevin"),
        U("Sestava / 3. Základní údaje podle dřevin / SLHP"),
        U("Sestava / 3. Základní údaje podle dřevin / Podrobné"),
        U("Sestava / 4. Základní údaje dle kategorií lesa a obmýtí"),
        U("Sestava / 5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"),
        U("Sestava / 6. Výčet zaujatých katastrálních území"),
        U("Sestava / Těžební ukazatelé"),
        U("Sestava / Těžební ukazatelé / Základní sestava"),
        U("Sestava / Těžební ukazatelé / Vyčlenit rezervace a 1.zóny z ochr. lesů"),
        U("Sestava / Těžební ukazatelé / Vyčlenit nár. přír. rezervace z ochr. lesů"),
        U("Sestava / -"),
        U("Sestava / Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů"),
        U("Sestava / Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů / Seznam dřevin SLHP"),
        U("Sestava / Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů / Podrobný seznam dřevin"),
        U("Sestava / -"),
        U("Sestava / Plochová tabulka - plochy"),
        U("Sestava / Plochová tabulka - plochy / levá strana"),
        U("Sestava / Plochová tabulka - plochy / pravá strana"),
        U("Sestava / Plochová tabulka - plochy / Sumář"),
        U("Sestava / Plochová tabulka - výměry"),
        U("Sestava / Plochová tabulka - výměry / levá strana"),
        U("Sestava / Plochová tabulka - výměry / pravá strana"),
        U("Sestava / Plochová tabulka - výměry / Sumář"),
        U("Sestava / Plochová tabulka - verze A - plochy"),
        U("Sestava / Plochová tabulka - verze A - výměry"),
        U("Sestava / - [skrytá] [nepřístupná]"),
        U("Sestava / Rekapitulace"),
        U("Sestava / Rekapitulace / Rekapitulace hospodářské knihy"),
        U("Sestava / Rekapitulace / Výchova - plochy"),
        U("Sestava / Tiskové sestavy [skrytá] [nepřístupná]"),
        U("Sestava / Meliorační dřeviny"),
        U("Sestava / Meliorační dřeviny / Podíl MZD nedodržen"),
        U("Sestava / Meliorační dřeviny / Podíl MZD překročen"),
        U("Sestava / Meliorační dřeviny / Vypisovat důvod"),
        U("Sestava / Odchylky těžby obnovní"),
        U("Sestava / Odchylky těžby obnovní / Jen umístěná těžba"),
        U("Sestava / Odchylky těžby obnovní / Včetně neumístěné těžby"),
        U("Sestava / Zalesnění"),
        U("Sestava /      Holiny"),
        U("Sestava /      Vylepšení"),
        U("Sestava /      Z těžby"),
        U("Sestava /      Podle druhu"),
        U("Sestava /      Podle druhu / 1 - Stávající holiny"),
        U("Sestava /      Podle druhu / 2 - Opakované zalesnění"),
        U("Sestava /      Podle druhu / 3 - Z plánované těžby"),
        U("Sestava /      Podle druhu / 4 - Holiny z delimitace"),
        U("Sestava /      Podle druhu / 5 - Podsadby"),
        U("Sestava /      Podle druhu / 6 - Doplnění kultur a nárostů"),
        U("Sestava /      Po dřevinách"),
        U("Sestava / Fenotypové třídy"),
        U("Sestava / Minimální rozsah výchovy do 40 let - výpis"),
        U("Sestava / -"),
        U("Sestava / Nastavení tiskárny"),
        U("Výstupy"),
        U("Výstupy / Dokumenty Word [nepřístupná]"),
        U("Výstupy / Nastavení"),
        U("Nápověda"),
        U("Nápověda / Obsah"),
        U("Nápověda / Verze"),
        U("Další aplikace"),
        U("Další aplikace / Těžební procenta"),
        U("Konec"),
    };
    // Comparing whole lists catches a moved, renamed, added or missing item in one check, and a
    // failure prints both lists.
    EXPECT_EQ(Obsah(okno), ocekavane);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("LHP - Quib"));
    // The reason switch starts checked when no "Quib.ini" says otherwise, and the work-file
    // clean-up starts off.
    EXPECT_TRUE(okno.Vypisovatdvod1->isChecked());
    EXPECT_FALSE(okno.ZPS->isChecked());
}

// Each command reaches the view, report or office routine the menu names,
// with its arguments; the area-table items follow the submenu opened last.
TEST(MainWindow, CommandsReachTheirRoutines)
{
    StavOkna stav;
    // The expected entries name the routine followed by its arguments separated by spaces, e.g.
    // "ZobrazTab3D 1" for the detailed species table.
    auto sluzby = std::make_shared<ZaznamSluzeb>();
    auto vystupy = std::make_shared<ZaznamVystupu>();
    NastavTiskoveSluzby(sluzby);
    NastavKancelarskeVystupy(vystupy);
    TFQuibMn okno;
    okno.Dokumentword1->setEnabled(true);  // as after a Word that answered
    // An empty list means the command reaches neither the services nor the office outputs, as for
    // "Databáze / Plochová tabulka" and "Nápověda / Obsah".
    const struct {
        const char* cesta;
        QStringList volani;
    } pripady[] = {
        {"Databáze / 1. Základní údaje podle kategorií lesa", {"ZobrazTab1D"}},
        {"Databáze / 2. Základní údaje podle kategorií a věkových stupňů", {"ZobrazTab2D"}},
        {"Databáze / 3. Základní údaje podle dřevin / SLHP", {"ZobrazTab3D 0"}},
        {"Databáze / 3. Základní údaje podle dřevin / Podrobné", {"ZobrazTab3D 1"}},
        {"Databáze / 4. Základní údaje dle kategorií lesa a obmýtí", {"ZobrazTab4D"}},
        {"Databáze / 5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", {"ZobrazTab5D"}},
        {"Databáze / 6. Výčet zaujatých katastrálních území", {"ZobrazTab6D"}},
        {"Databáze / Plochová tabulka", {}},
        {"Databáze / Meliorační dřeviny", {"ZobrazMelDrevD"}},
        {"Databáze / Odchylky těžby obnovní / Jen umístěná těžba", {"ZobrazDuvTez"}},
        {"Databáze / Odchylky těžby obnovní / Včetně neumístěné těžby", {"ZobrazDuvTezN"}},
        {"Databáze / Zalesnění", {"ZobrazHolina"}},
        {"Databáze / Fenotypové třídy", {"ZobrazGenKlas"}},
        {"Databáze / Minimální rozsah výchovy do 40 let - výpis", {"ZobrazTVychod"}},
        {"Sestava / 0. Titulní list", {"ZobrazTab0"}},
        {"Sestava / 1. Základní údaje podle kategorií lesa", {"ZobrazTab1"}},
        {"Sestava / 2. Základní údaje podle kategorií a věkových stupňů", {"ZobrazTab2"}},
        {"Sestava / 3. Základní údaje podle dřevin / SLHP", {"ZobrazTab3 0"}},
        {"Sestava / 3. Základní údaje podle dřevin / Podrobné", {"ZobrazTab3 1"}},
        {"Sestava / 4. Základní údaje dle kategorií lesa a obmýtí", {"ZobrazTab4"}},
        {"Sestava / 5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", {"ZobrazTab5"}},
        {"Sestava / 6. Výčet zaujatých katastrálních území", {"ZobrazSestavuTab6"}},
        {"Sestava / Těžební ukazatelé / Základní sestava", {"ZobrazEtat 0 0"}},
        {"Sestava / Těžební ukazatelé / Vyčlenit rezervace a 1.zóny z ochr. lesů", {"ZobrazEtat 1 0"}},
        {"Sestava / Těžební ukazatelé / Vyčlenit nár. přír. rezervace z ochr. lesů", {"ZobrazEtat 0 1"}},
        {"Sestava / Plochová tabulka - plochy / levá strana", {"ZobrazSestavuPloTab 1 0"}},
        {"Sestava / Plochová tabulka - plochy / pravá strana", {"ZobrazSestavuPloTab 0 0"}},
        {"Sestava / Plochová tabulka - plochy / Sumář", {"ZobrazSestavuPloTabSum 0"}},
        {"Sestava / Plochová tabulka - verze A - plochy", {"ZobrazSestavuPloTabVerzeA 0"}},
        {"Sestava / Plochová tabulka - verze A - výměry", {"ZobrazSestavuPloTabVerzeA 1"}},
        {"Sestava / Rekapitulace / Rekapitulace hospodářské knihy", {"ZobrazSestavuRekap"}},
        {"Sestava / Rekapitulace / Výchova - plochy", {"ZobrazSestavuRekVych"}},
        {"Sestava / Meliorační dřeviny / Podíl MZD nedodržen", {"ZobrazSestavuMelDr 0"}},
        {"Sestava / Meliorační dřeviny / Podíl MZD překročen", {"ZobrazSestavuMelDr 1"}},
        {"Sestava / Odchylky těžby obnovní / Jen umístěná těžba", {"ZobrazSestavuDuvTO 0"}},
        {"Sestava / Odchylky těžby obnovní / Včetně neumístěné těžby", {"ZobrazSestavuDuvTO 1"}},
        {"Sestava / Zalesnění", {"ZobrazSestavuZales 0"}},
        {"Sestava /      Holiny", {"ZobrazSestavuZales 1"}},
        {"Sestava /      Vylepšení", {"ZobrazSestavuZales 2"}},
        {"Sestava /      Z těžby", {"ZobrazSestavuZales 3"}},
        {"Sestava /      Podle druhu / 1 - Stávající holiny", {"ZobrazSestavuZales 4"}},
        {"Sestava /      Podle druhu / 4 - Holiny z delimitace", {"ZobrazSestavuZales 7"}},
        {"Sestava /      Podle druhu / 6 - Doplnění kultur a nárostů", {"ZobrazSestavuZales 9"}},
        {"Sestava /      Po dřevinách", {"ZobrazSestavuZalDre"}},
        {"Sestava / Fenotypové třídy", {"ZobrazSestavuGenKl"}},
        {"Sestava / Minimální rozsah výchovy do 40 let - výpis", {"ZobrazSestavuVychova"}},
        {"Výstupy / Dokumenty Word", {"NaplnWord"}},
        {"Výstupy / Nastavení", {"NastaveniWord"}},
        {"Nápověda / Obsah", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cesta);
        QAction* a = okno.Polozka(Cesta(U(p.cesta)));
        ASSERT_NE(a, nullptr);
        // Both records are cleared before each trigger, so only the calls of that one command are
        // compared.
        sluzby->volani.clear();
        vystupy->volani.clear();
        a->trigger();
        // Service calls come first in the joined list, so a command reaching both recorders would
        // have to list its service calls before its output calls.
        EXPECT_EQ(sluzby->volani + vystupy->volani, p.volani);
    }

    // Opening a submenu: the area kind of the area tables, and the
    // located-fellings report.
    const struct {
        // The submenu to open, the item under it to trigger afterwards, and every call expected
        // from the opening and the item together.
        const char* podmenu;
        const char* polozka;
        QStringList volani;
    } podmenu[] = {
        {"Sestava / Plochová tabulka - výměry", "levá strana", {"ZobrazSestavuPloTab 1 1"}},
        {"Sestava / Plochová tabulka - plochy", "Sumář", {"ZobrazSestavuPloTabSum 0"}},
        {"Sestava / Plochová tabulka - výměry", "pravá strana", {"ZobrazSestavuPloTab 0 1"}},
        {"Sestava / Odchylky těžby obnovní", "Včetně neumístěné těžby",
         {"ZobrazSestavuDuvTO 0", "ZobrazSestavuDuvTO 1"}},
    };
    // Run after the direct triggers above, so each case depends on the submenu opened in it: after
    // opening "výměry", "levá strana" gives "ZobrazSestavuPloTab 1 1", where the direct trigger
    // under "plochy" gave "1 0".
    for (const auto& p : podmenu) {
        SCOPED_TRACE(p.podmenu);
        QAction* m = okno.Polozka(Cesta(U(p.podmenu)));
        ASSERT_TRUE(m && m->menu());
        // Cleared before the opening, so a call made by the opening itself is recorded too:
        // opening "Odchylky těžby obnovní" gives "ZobrazSestavuDuvTO 0" and then the item adds
        // "ZobrazSestavuDuvTO 1".
        sluzby->volani.clear();
        // Emitting aboutToShow stands for the user opening the submenu without a real popup.
        emit m->menu()->aboutToShow();
        QCoreApplication::sendPostedEvents();  // what waits for the submenu to be up
        okno.Polozka(Cesta(U(p.podmenu)) << U(p.polozka))->trigger();
        // The third case opens "výměry" again after the "plochy" case, and "pravá strana" then
        // gives "0 1", so the kind follows the last opening and not the path of the item.
        EXPECT_EQ(sluzby->volani, p.volani);
    }
}

// The computation command closes the report windows and the table forms in
// order, notes whether volumes go with bark, and starts the run.
TEST(MainWindow, TheComputationClosesTheViewsFirst)
{
    // Both values of the global bark switch, since the run must see the opposite of it as its
    // with-bark option.
    for (const bool odkorneno : {true, false}) {
        SCOPED_TRACE(odkorneno);
        StavOkna stav;
        PocitatOdkorneneZasoby = odkorneno;
        auto sluzby = std::make_shared<ZaznamSluzeb>();
        NastavTiskoveSluzby(sluzby);
        // Starts as the opposite of the expected value, so the check at the end fails if the run
        // never executes.
        bool sKurou = !odkorneno;
        NastavSpustVypocet([&] {
            sluzby->volani << QStringLiteral("SpustVypocet");
            // Read inside the run, so the test sees the options as the command left them at the
            // moment it started the run.
            sKurou = VolbyVypoctu().SKurou;
        });
        TFQuibMn okno;
        okno.Polozka({U("Výpočet"), U("Výpočet pro všechny sestavy")})->trigger();
        // The exact order: the report windows first, then the seven table forms, and the run last.
        EXPECT_EQ(sluzby->volani, (QStringList{"ZavriSestavyCanvas", "ZavriTab1", "ZavriTab2", "ZavriTab3",
                                                "ZavriTab4", "ZavriTab5", "ZavriTab6", "ZavriTVychod",
                                                "SpustVypocet"}));
        EXPECT_EQ(sKurou, !odkorneno);
    }
}

// "Zrušit pracovní soubory" toggles the exit's clean-up: twice leaves it off.
TEST(MainWindow, DeletingWorkFilesTogglesWithEachChoice)
{
    StavOkna stav;
    TFQuibMn okno;
    QAction* zps = okno.Polozka({U("Databáze"), U("Zrušit pracovní soubory")});
    // Each trigger flips both the global flag the exit reads and the item's check mark; the second
    // brings both back to off.
    zps->trigger();
    EXPECT_TRUE(QuibGlo().ZrusitPracovniSoubory);
    EXPECT_TRUE(zps->isChecked());
    zps->trigger();
    EXPECT_FALSE(QuibGlo().ZrusitPracovniSoubory);
    EXPECT_FALSE(zps->isChecked());
}

// "Vypisovat důvod": read from "Quib.ini" at start (checked unless "NE"),
// written there at once on each toggle.
TEST(MainWindow, ReasonSwitchOfTheAmelioratingSpeciesReport)
{
    // Only the exact value "NE" unchecks the switch: a missing file, "ANO" and the lower-case "ne"
    // all leave it checked.
    const struct {
        const char* nazev;
        const char* quibIni;  // null: no file
        bool zaskrtnuto;
    } pripady[] = {
        {"no Quib.ini", nullptr, true},
        {"ANO", "[Sestavy]\r\nMelDrDuvod=ANO\r\n", true},
        {"NE", "[Sestavy]\r\nMelDrDuvod=NE\r\n", false},
        {"lower case", "[Sestavy]\r\nMelDrDuvod=ne\r\n", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        StavOkna stav;
        TempDir dir;
        // The folder ends with '/', since the file name below is made by plain concatenation.
        QuibGlo().AdresarPracovni = dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/');
        const QString soubor = QuibGlo().AdresarPracovni + QStringLiteral("Quib.ini");
        // Without a file the reading must fall back to checked.
        if (p.quibIni) {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.quibIni);
        }
        TFQuibMn okno;
        // Called by the test itself, as the window is never shown here.
        okno.NactiMelDrDuvod();
        EXPECT_EQ(okno.Vypisovatdvod1->isChecked(), p.zaskrtnuto);
        // The check mark and the main window's state must agree after reading.
        EXPECT_EQ(StavHlavnihoOkna().VypisovatDuvod, p.zaskrtnuto);

        QAction* duvod = okno.Polozka({U("Sestava"), U("Meliorační dřeviny"), U("Vypisovat důvod")});
        // Two toggles from the read state, first to the opposite and then back; reading the file
        // after each trigger shows the value is written at once as "ANO" or "NE", not only at
        // exit.
        for (const bool stav : {!p.zaskrtnuto, p.zaskrtnuto}) {
            duvod->trigger();
            EXPECT_EQ(duvod->isChecked(), stav);
            EXPECT_EQ(StavHlavnihoOkna().VypisovatDuvod, stav);
            EXPECT_EQ(lhp::IniFile(soubor).ReadString(QStringLiteral("Sestavy"), QStringLiteral("MelDrDuvod"),
                                                      QString()),
                      stav ? QStringLiteral("ANO") : QStringLiteral("NE"));
        }
    }
}

// The options dialog: OK copies the four copied boxes into the flags and
// the bark switch; "Návrat" puts them back; the etat boxes keep a change
// whichever button closed the dialog.
TEST(MainWindow, OptionsDialogCopiesFourBoxesOnOkOnly)
{
    const struct {
        const char* nazev;
        bool ok;
    } pripady[] = {{"Návrat", false}, {"OK", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        StavOkna stav;
        PocitatOdkorneneZasoby = true;
        TFQuibMn okno;
        TFNastVyp dialog;
        // For the scope, the options command opens the test's dialog instead of the program's own
        // one.
        ScopedValue<TFNastVyp*> formular(FNastVyp, &dialog);
        // The zero-time timer fires in the event loop that runs while the options command has the
        // dialog open; it clicks all six boxes and then closes with OK or "Návrat".
        QTimer::singleShot(0, [&] {
            for (QCheckBox* cb : {dialog.CBOdkor, dialog.CBDoRTF, dialog.CBDoExceku, dialog.CBSouse, dialog.CB32eInd,
                                  dialog.CBPtOInd})
                cb->click();
            (p.ok ? dialog.BOK : dialog.BNavrat)->click();
        });
        // Returns only after the dialog has closed, so the checks below see the dialog's final
        // effect.
        okno.Polozka({U("Výpočet"), U("Volitelná nastavení")})->trigger();

        const TVolbyVypoctu& v = VolbyVypoctu();
        // The four copied boxes start checked and the bark switch is set true above, so the clicks
        // uncheck them: OK copies false, "Návrat" puts back true, hence the expected value is the
        // opposite of the button.
        const bool zustava = !p.ok;  // the copied boxes and flags after the dialog
        EXPECT_EQ(PocitatOdkorneneZasoby, zustava);
        EXPECT_EQ(v.DoRTF, zustava);
        EXPECT_EQ(v.DoExcelu, zustava);
        EXPECT_EQ(v.VyclenitSouse, zustava);
        EXPECT_EQ(v.CBOdkor, zustava);
        EXPECT_EQ(v.CBDoRTF, zustava);
        EXPECT_EQ(v.CBDoExceku, zustava);
        EXPECT_EQ(v.CBSouse, zustava);
        EXPECT_EQ(dialog.CBOdkor->isChecked(), zustava);
        EXPECT_EQ(dialog.CBSouse->isChecked(), zustava);
        // The etat boxes start unchecked; 32e and the bird-area box were clicked and stay checked
        // under either button, while 32g, never clicked, stays off.
        EXPECT_TRUE(v.Etat().CB32eInd);
        EXPECT_FALSE(v.Etat().CB32gInd);
        EXPECT_TRUE(v.Etat().CBPtOInd);
        EXPECT_TRUE(dialog.CB32eInd->isChecked());
    }
}

// The dialog's captions and defaults.
TEST(MainWindow, OptionsDialogCaptionsAndDefaults)
{
    StavOkna stav;
    TFNastVyp dialog;
    EXPECT_EQ(dialog.windowTitle(), U("Volitelná nastavení výpočtu"));
    const struct {
        QCheckBox* cb;
        const char* text;
        bool zaskrtnuto;
    } pripady[] = {
        {dialog.CBOdkor, "Počítat s odkorněnými zásobami a těžbami", true},
        {dialog.CBDoRTF, " Výsledné sestavy ukládat do dokumentů RTF", true},
        {dialog.CBDoExceku, "Výsledné tabulky ukládat do excelovského souboru XLSX", true},
        {dialog.CB32eInd, "V subkategorii 32e počítat induktivní etát", false},
        {dialog.CB32gInd, "Při výskytu subkategorie 32g (i v překryvu) počítat induktivní etát", false},
        {dialog.CBPtOInd, "Při výskytu ptačí oblasti počítat induktivní etát", false},
        {dialog.CBSouse, "Vyčlenit souše", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(p.cb->text(), U(p.text));
        EXPECT_EQ(p.cb->isChecked(), p.zaskrtnuto);
    }
    // The ampersand marks the button's keyboard mnemonic.
    EXPECT_EQ(dialog.BNavrat->text(), U("&Návrat"));
}

// The companion programs, the hidden item's message and the unit kind.
TEST(MainWindow, CompanionProgramsMessageAndUnitKind)
{
    StavOkna stav;
    TempDir dir;
    // The program folder is a fresh temporary one, so the "QuibInfo" path expected below lies
    // inside it.
    ScopedProgramFolder program(dir.Path());
    TFQuibMn okno;
    QStringList spustene;
    // Both launchers, the window's one taking a single parameter and the global one taking an
    // argument list, are replaced by recorders writing "program|arguments" and returning 0.
    okno.SpustProgram = [&](const QString& program, const QString& parametr) -> int64_t {
        spustene << program + QLatin1Char('|') + parametr;
        return 0;
    };
    QuibGlo().SpustProgram = [&](const QString& program, const QStringList& argumenty) -> qint64 {
        spustene << program + QLatin1Char('|') + argumenty.join(QLatin1Char(' '));
        return 0;
    };
    lhp::ScopedRecordingUI ui;

    okno.Polozka({U("Nápověda"), U("Verze")})->trigger();
    okno.Polozka({U("Další aplikace"), U("Těžební procenta")})->trigger();
    // "Verze" starts "QuibInfo" from the program folder with this executable's path and "1", and
    // "Těžební procenta" starts "Kalvos" with no argument, neither showing any message.
    EXPECT_EQ(spustene, (QStringList{QDir(dir.Path()).filePath(QStringLiteral("QuibInfo")) + QLatin1Char('|') +
                                         QCoreApplication::applicationFilePath() + QStringLiteral(" 1"),
                                     QStringLiteral("Kalvos|")}));
    EXPECT_TRUE(ui->Messages().isEmpty());

    // The handler is called directly, since its menu item is hidden and disabled.
    okno.iskovsestavy1Click();
    EXPECT_EQ(ui->Messages(),
              QStringList{U("Dříve používané tiskové sestavy jsou plně nahrazeny alternativními výstupy\r\n"
                            "ve formě wordovských dokumentů *.doc a souborů *.rtf zobrazitelných v prohlížeči "
                            "WorPad.\r\n"
                            "Soubory se nacházejí v adresáři s daty ve složce \"Tabulky\". \r\n"
                            "Výstupy do souborů *.rtf se generují během výpočtu.\r\n"
                            "Výstupy do dokumentů *.doc mají samostatné ovládání (viz menu \"Výstupy\").")});

    // The printer set-up of the menu is the service's request.
    ui->Clear();
    okno.Polozka({U("Sestava"), U("Nastavení tiskárny")})->trigger();
    // The printer set-up goes through the user-interaction service as exactly one request, of kind
    // "printer".
    ASSERT_EQ(ui->History().size(), 1u);
    EXPECT_EQ(ui->History()[0].kind, QStringLiteral("printer"));
}

// The program starts on a DB98 unit chosen in the source picker: the
// header fields, the version, the unit kind, the options' flags and the
// diagnostic compartment list.
TEST(MainWindow, StartsOnTheUnitChosenAtStart)
{
    StoreDescription d;
    // "LHO" set to "A" is what makes the unit open as an outline, checked in "Osnova" below.
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", U("Žďár")}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}, {"LHO", "A"}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
    ProstrediUloziste env(d, &WriteStore);
    StavOkna stav;
    env.Ui().QueueSource(env.Env().data);
    auto vystupy = std::make_shared<ZaznamVystupu>();
    NastavKancelarskeVystupy(vystupy);
    // Set off before the start; the check that VyclenitSouse is false after it shows the start
    // takes that flag from this box.
    VolbyVypoctu().CBSouse = false;  // the options form's box before the start
    {
        // The diagnostic compartment list lies beside the program in "prumzakm", one compartment
        // per CRLF line.
        QDir(env.Env().program).mkpath(QStringLiteral("prumzakm"));
        QFile ladeni(QDir(env.Env().program).filePath(QStringLiteral("prumzakm/Quib-ladeni-seznam-odd.txt")));
        ASSERT_TRUE(ladeni.open(QIODevice::WriteOnly));
        // The first line keeps its leading spaces; the list read at start must keep them and drop
        // only the line ends.
        ladeni.write("  3\r\n12\r\n");
    }

    TFQuibMn okno;
    okno.show();

    EXPECT_EQ(env.Ui().SourceRequests().size(), 1u);
    EXPECT_EQ(env.Ui().EndRequests(), 0);
    // The fixture has no management-set object files: their messages only.
    for (const QString& zprava : env.Ui().Messages())
        EXPECT_TRUE(zprava.endsWith(U(".Kru\" neexistuje."))) << zprava.toStdString();
    EXPECT_EQ(okno.ELHCKod->text(), QStringLiteral("711"));
    EXPECT_EQ(okno.ELHCNaz->text(), U("Žďár"));
    EXPECT_EQ(okno.ELHPOD->text(), QStringLiteral("2020"));
    EXPECT_EQ(okno.ECestaData->text(), QuibGlo().AdresarDat);
    // Canonical paths are compared because the field holds the data folder as the globals store
    // it, which may differ in form from the fixture's path.
    EXPECT_EQ(QDir(okno.ECestaData->text()).canonicalPath(), QDir(env.Env().data).canonicalPath());
    EXPECT_EQ(okno.Label5->text(), QStringLiteral("Verze: ") + lhp::ProgramVersionText());
    EXPECT_EQ(StavHlavnihoOkna().Verze, lhp::ProgramVersionText());
    EXPECT_TRUE(okno.Osnova->isChecked());
    EXPECT_TRUE(QuibGlo().JeOsnova);
    // The start asks Word once; this recorder does not answer, so the Word item stays disabled.
    EXPECT_EQ(vystupy->volani, QStringList{"TestWord"});
    EXPECT_FALSE(okno.Dokumentword1->isEnabled());
    EXPECT_FALSE(VolbyVypoctu().VyclenitSouse);
    EXPECT_TRUE(VolbyVypoctu().DoExcelu);
    EXPECT_EQ(QuibGlo().LadiciSeznamOddeleni, (QStringList{"  3", "12"}));

    // "Osnova" unchecked by the user: the unit becomes a plan.
    okno.Osnova->click();
    EXPECT_FALSE(QuibGlo().JeOsnova);
    ASSERT_TRUE(QuibGlo().LesniCelek);
    EXPECT_EQ(QuibGlo().LesniCelek->GetLHC()->FLHO, QStringLiteral("N"));

    // Shown again: the start-up does not run twice.
    okno.hide();
    okno.show();
    EXPECT_EQ(env.Ui().SourceRequests().size(), 1u);
    okno.close();
}

// Nothing chosen at start: the message and the end request, and the
// remaining steps still run; a Word that answers enables its item.
TEST(MainWindow, NothingChosenAtStartRequestsTheEnd)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    StavOkna stav;
    lhp::ScopedRecordingUI ui;
    auto vystupy = std::make_shared<ZaznamVystupu>();
    // This recorder answers the Word test, which is what enables the Word item even without a
    // unit.
    vystupy->wordOdpovi = true;
    NastavKancelarskeVystupy(vystupy);

    TFQuibMn okno;
    okno.show();

    EXPECT_EQ(ui->SourceRequests().size(), 1u);
    // At least one end request, as the start may ask more than once; the remaining steps still
    // run, as the version label shows.
    EXPECT_GE(ui->EndRequests(), 1);
    ASSERT_FALSE(ui->Messages().isEmpty());
    EXPECT_EQ(ui->Messages().first(), U("Nebyla vybrána žádná databáze."));
    EXPECT_EQ(okno.Label5->text(), QStringLiteral("Verze: ") + lhp::ProgramVersionText());
    EXPECT_EQ(okno.ELHCKod->text(), QString());
    EXPECT_TRUE(okno.Dokumentword1->isEnabled());
    okno.close();
}

// A program folder without its code-list folder: the start reports the
// missing folder with the program's own message, before the unit's module
// reads any code list, and requests the end.
TEST(MainWindow, MissingCodeListFolderIsReportedBeforeTheCodeListsAreRead)
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", U("Žďár")}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
    ProstrediUloziste env(d, &WriteStore);
    // Only the code-list folder is removed; the store itself is whole.
    ASSERT_TRUE(QDir(QDir(env.Env().program).filePath(QStringLiteral("CISELNIK"))).removeRecursively());
    StavOkna stav;
    env.Ui().QueueSource(env.Env().data);
    NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());

    TFQuibMn okno;
    okno.show();

    // Exactly one message: the program's own, with its trailing spaces, and none from a code-list
    // read after it.
    EXPECT_EQ(env.Ui().Messages(), QStringList{U("Chybí adresář číselníků !  ")});
    EXPECT_GE(env.Ui().EndRequests(), 1);
    EXPECT_EQ(okno.ELHCKod->text(), QString());
    okno.close();
}

// Every start shows the source picker as "Obecné hledání" with the known
// sources hidden and the "ALIAS" button shown; leaving it ends the program.
TEST(MainWindow, StartShowsTheSourcePickerWithoutTheList)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    StavOkna stav;
    // Messages are recorded; the picker is the program's own.
    struct Sluzba : lhp::RecordingUserInteraction {
        // Records the request, then shows the program's real picker so the dialog is on screen to
        // be inspected.
        QString PickSource(const lhp::SourcePickerRequest& r) override
        {
            lhp::RecordingUserInteraction::PickSource(r);
            return QtQuibUserInteraction().PickSource(r);
        }
    };
    auto sluzba = std::make_shared<Sluzba>();
    auto pred = lhp::InstallUserInteraction(sluzba);
    NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
    QString titulek;
    // The initial values are the opposite of those expected, so the checks fail if the picker is
    // never found.
    bool seznam = true, alias = false;
    // Polls every 10 ms, up to 500 more times, for a visible picker; on finding one it notes its
    // title and the two panels' visibility and cancels it, which the start takes as nothing
    // chosen.
    std::function<void(int)> najdi = [&](int pokusu) {
        // The try count is captured by value, as the outer call returns before the timer fires;
        // the rest by reference, living until the end of the test.
        QTimer::singleShot(10, [&, pokusu] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<TS_VyhlSoub1*>(w); d && d->isVisible()) {
                    titulek = d->windowTitle();
                    seznam = d->PanelStrGrm->isVisible();
                    alias = d->ButAlias->isVisible();
                    d->CancelBtn->click();
                    return;
                }
            if (pokusu > 0)
                najdi(pokusu - 1);
        });
    };
    // Started before show(), so the timer is already queued when the picker's event loop runs.
    najdi(500);
    {
        TFQuibMn okno;
        okno.show();
        okno.close();
    }
    // The earlier interaction service is put back before the checks, whatever they find.
    lhp::InstallUserInteraction(pred);
    lhp::AppMessageQueue::Instance().Drain();
    EXPECT_EQ(titulek, QString::fromUtf8("Obecné hledání"));
    EXPECT_FALSE(seznam);
    EXPECT_TRUE(alias);
    ASSERT_FALSE(sluzba->Messages().isEmpty());
    // Cancelling the picker gives the same first message as a start with nothing chosen.
    EXPECT_EQ(sluzba->Messages().first(), QString::fromUtf8("Nebyla vybrána žádná databáze."));
}

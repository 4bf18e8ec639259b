// What a user action throws ends that action, not the program: on a damaged
// store the start-up shows the message the headless load gives, asks the
// program to end with exit code 1 and leaves the unit's data folder as it
// was, no file or folder added; a menu command that fails shows its message
// and the window goes on; a computation that cannot write its work folder
// shows why and records no computed unit.
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/FilesOwner.h"
#include "tests/support/FolderSnapshot.h"

#include "app/UVypoc.h"
#include "app/VypocetCelku.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;
using lhp::test::SnimekSlozky;
using lhp::test::StavOkna;
using lhp::test::ZaznamSluzeb;
using lhp::test::ZaznamVystupu;

namespace {

void Zkrat(const QString& soubor, qint64 delka)
{
    QFile f(soubor);
    ASSERT_TRUE(f.resize(delka)) << soubor.toStdString();
}

void Vyprazdni(const QString& slozka)
{
    for (const QString& jmeno : QDir(slozka).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(QDir(slozka).filePath(jmeno))) << jmeno.toStdString();
}

StoreDescription Popis()
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", QStringLiteral("Test")}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM")})})})})})};
    return d;
}

}  // namespace

TEST(ActionFailure, ADamagedStoreShowsTheLoadsMessageAndEnds)
{
    const struct {
        const char* nazev;
        std::function<void(const StoreEnvironment&)> poskod;
    } pripady[] = {
        {"half a table",
         [](const StoreEnvironment& e) {
             const QString etaz = QDir(e.data).filePath(QStringLiteral("ETAZ.DB"));
             Zkrat(etaz, QFileInfo(etaz).size() / 2);
         }},
        {"a zero-byte species table", [](const StoreEnvironment& e) { Zkrat(QDir(e.data).filePath("DREVINA.DB"), 0); }},
        {"a zero-byte unit table", [](const StoreEnvironment& e) { Zkrat(QDir(e.data).filePath("LHC.DB"), 0); }},
        {"no code lists", [](const StoreEnvironment& e) { Vyprazdni(QDir(e.program).filePath("CISELNIK")); }},
        {"no code-list folder",
         [](const StoreEnvironment& e) { ASSERT_TRUE(QDir(QDir(e.program).filePath("CISELNIK")).removeRecursively()); }},
        {"an empty folder", [](const StoreEnvironment& e) { Vyprazdni(e.data); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ProstrediUloziste env(Popis(), &WriteStore);
        StavOkna stav;
        NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
        p.poskod(env.Env());
        const QStringList pred = SnimekSlozky(env.Env().data);

        // The headless load: its reason, or the last message it showed.
        const TNacteniCelku nacteni = NactiCelek(env.Env().data);
        ASSERT_FALSE(nacteni.ok);
        const QString duvod = !nacteni.chyba.isEmpty() ? nacteni.chyba : env.Ui().Messages().value(
                                                                               env.Ui().Messages().size() - 1);
        ASSERT_FALSE(duvod.isEmpty());
        StavOkna::Vycisti();
        NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
        env.Ui().Clear();

        // The program's start on the same folder.
        env.Ui().QueueSource(env.Env().data);
        TFQuibMn okno;
        okno.show();
        EXPECT_TRUE(env.Ui().Messages().contains(duvod)) << duvod.toStdString() << "\n"
                                                         << env.Ui().Messages().join('\n').toStdString();
        EXPECT_TRUE(env.Ui().EndRequested());
        EXPECT_EQ(okno.KodKonce, 1);
        okno.close();
        StavOkna::Vycisti();
        EXPECT_EQ(SnimekSlozky(env.Env().data), pred);
    }
}

// A view, a report, the computation and the Word export that throw: each
// command shows the message once, and the next command still runs.
TEST(ActionFailure, AFailingMenuCommandShowsItsMessage)
{
    struct Sluzby : ZaznamSluzeb {
        void ZobrazTab1D() override { throw EDatabaseError(QStringLiteral("Tabulka TABULKA1.DB je prázdný soubor")); }
        void ZobrazSestavuDuvTO(bool) override { throw EInOutError(QStringLiteral("Soubor nelze číst")); }
    };
    struct Vystupy : ZaznamVystupu {
        void NaplnWord() override { throw std::runtime_error("word"); }
    };
    StavOkna stav;
    lhp::ScopedRecordingUI ui;
    auto sluzby = std::make_shared<Sluzby>();
    NastavTiskoveSluzby(sluzby);
    NastavKancelarskeVystupy(std::make_shared<Vystupy>());
    NastavSpustVypocet([] { throw Exception(QStringLiteral("Výpočet selhal")); });
    TFQuibMn okno;
    okno.Dokumentword1->setEnabled(true);
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    const struct {
        QStringList cesta;
        bool otevrit;  // the submenu's opening, not an item
        const char* zprava;
    } pripady[] = {
        {{u("Databáze"), u("1. Základní údaje podle kategorií lesa")}, false, "Tabulka TABULKA1.DB je prázdný soubor"},
        {{u("Sestava"), u("Odchylky těžby obnovní")}, true, "Soubor nelze číst"},
        {{u("Výpočet"), u("Výpočet pro všechny sestavy")}, false, "Výpočet selhal"},
        {{u("Výstupy"), u("Dokumenty Word")}, false, "word"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zprava);
        ui->Clear();
        sluzby->volani.clear();
        QAction* a = okno.Polozka(p.cesta);
        ASSERT_NE(a, nullptr);
        if (p.otevrit) {
            emit a->menu()->aboutToShow();
            QCoreApplication::sendPostedEvents();  // what waits for the submenu to be up
        } else
            a->trigger();
        EXPECT_EQ(ui->Messages(), QStringList{u(p.zprava)});
        EXPECT_FALSE(ui->EndRequested());
        okno.Polozka({u("Databáze"), u("2. Základní údaje podle kategorií a věkových stupňů")})->trigger();
        EXPECT_EQ(sluzby->volani.last(), QStringLiteral("ZobrazTab2D"));
    }
}

// The computation command on a unit computed before, with "Quib.ini" or a
// work table of the work folder refused: the run shows the message naming
// the file, and nothing names the unit as computed by it. A run that cannot
// remove the earlier run's keys leaves the work folder as it was; one that
// fails after removing them leaves no key naming the unit.
TEST(ActionFailure, AComputationThatCannotWriteShowsWhyAndRecordsNoUnit)
{
    ProstrediUloziste env(Popis(), &WriteStore);
    StavOkna stav;
    NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
    env.Ui().QueueSource(env.Env().data);
    TFQuibMn okno;
    okno.show();
    ASSERT_FALSE(env.Ui().EndRequested()) << env.Ui().Messages().join('|').toStdString();
    InstalujSpusteniVypoctu({});
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    QAction* vypocet = okno.Polozka({u("Výpočet"), u("Výpočet pro všechny sestavy")});
    ASSERT_NE(vypocet, nullptr);
    const QString prac = QFileInfo(QuibGlo().AdresarPracovni).absoluteFilePath();
    const QString quib = QDir(prac).filePath(QStringLiteral("Quib.ini"));
    const QString vypoctene = QStringLiteral("Vypoctene LHC");
    const struct {
        const char* odmitnuty;
        QString zprava;
        bool slozkaJakByla;  // else no key names the unit
        // "Quib.ini" can no longer be read (mode 000), the run made as the
        // files' owner rather than with the rights of root the tests have.
        bool necitelnyQuib = false;
    } pripady[] = {
        {"Quib.ini", u("Nelze zapsat do souboru ") + quib, true},
        {"TABVYCHO.DB.new", QStringLiteral("Soubor TABVYCHO.DB.new nelze zapsat: Permission denied"), false},
        {"", u("Nelze přečíst soubor ") + quib, true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.necitelnyQuib ? "Quib.ini that cannot be read" : p.odmitnuty);
        vypocet->trigger();
        ASSERT_EQ(lhp::IniFile(quib).ReadString(vypoctene, QStringLiteral("A1_LHC_KOD"), QString()),
                  QStringLiteral("711"))
            << env.Ui().Messages().join('|').toStdString();
        const QStringList pred = SnimekSlozky(prac);

        lhp::SetFileWriteHook([&p](const QString& cesta) { return QFileInfo(cesta).fileName() != p.odmitnuty; });
        const QFile::Permissions prava = QFile::permissions(quib);
        std::optional<lhp::test::AsFilesOwner> vlastnik;
        if (p.necitelnyQuib) {
            ASSERT_TRUE(QFile::setPermissions(quib, {}));
            vlastnik.emplace();
            ASSERT_TRUE(vlastnik->Active()) << "the rights of root cannot be given up here";
        }
        env.Ui().Clear();
        vypocet->trigger();
        vlastnik.reset();
        QFile::setPermissions(quib, prava);
        lhp::SetFileWriteHook(nullptr);

        EXPECT_EQ(env.Ui().Messages(), QStringList{p.zprava});
        EXPECT_FALSE(env.Ui().EndRequested());
        if (p.slozkaJakByla) {
            EXPECT_EQ(SnimekSlozky(prac), pred);
        } else {
            EXPECT_FALSE(lhp::IniFile(quib).ValueExists(vypoctene, QStringLiteral("A1_LHC_KOD")));
        }
    }
    okno.close();
}

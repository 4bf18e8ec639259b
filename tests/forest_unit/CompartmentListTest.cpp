// The unit's compartment list with its object-file cache, the sequential
// reading over the DB98, SQLite and in-memory stores, loading by number,
// the previous compartment, and the walkers across compartment borders.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;

namespace {

const QString kNeumim = QString::fromUtf8("Neumím načíst seznam oddělení.");
const QString kNeexistuje = QString::fromUtf8("Vybrané oddělení neexistuje.");

enum class Druh { DB98, SQLite, Pamet };
const char* Nazev(Druh d)
{
    return d == Druh::DB98 ? "DB98" : d == Druh::SQLite ? "SQLite" : "in memory";
}

// A compartment of one stand group with one storey of one species, as a
// store row and as a plan literal.
PlanRow Radek(int odd)
{
    return Oddeleni(odd, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")})})})})});
}
QString Literal(int odd)
{
    return QStringLiteral("ODD %1; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM").arg(odd);
}

// A unit over a store of the kind holding the compartments given, opened
// as the program opens it (the in-memory store installed into a unit).
struct Jednotka {
    std::unique_ptr<ProstrediUloziste> prostredi;
    std::unique_ptr<lhp::ScopedRecordingUI> ui;
    Owned<TLesniCelek> c;
    PametoveUloziste* pamet = nullptr;

    lhp::RecordingUserInteraction& Ui() { return prostredi ? prostredi->Ui() : **ui; }
    TLHC* Lhc() { return c->GetLHC(); }
    int Aktualni() { return Lhc()->GetOddeleni() ? Lhc()->GetOddeleni()->FODD : -1; }
};

Jednotka Otevri(Druh druh, const std::vector<int>& cisla)
{
    Jednotka j;
    j.c.reset(new TLesniCelek);
    if (druh == Druh::Pamet) {
        j.ui = std::make_unique<lhp::ScopedRecordingUI>();
        QStringList literaly;
        for (int n : cisla)
            literaly << Literal(n);
        j.pamet = NainstalujPametoveUloziste(*j.c, {{"LHC_KOD", 711}}, literaly);
        return j;
    }
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}};
    for (int n : cisla)
        d.strom.push_back(Radek(n));
    j.prostredi = std::make_unique<ProstrediUloziste>(d, druh == Druh::DB98 ? &WriteStore : &WriteSqliteStore);
    j.c->NajdiTypDatLHP(false, j.prostredi->Env().data, false, false, false);
    // The modules report their files as they open them.
    if (druh == Druh::DB98)
        j.c->GetLOvr98();
    else
        j.c->GetLOvr98VCL();
    j.prostredi->Ui().Clear();
    return j;
}

// A compartment of that number put into the plan by hand.
void Vloz(TLesniCelek& c, int odd)
{
    auto* o = new TOddeleni;
    o->SetODD(odd);
    c.GetLHC()->GetOddeleniMN()->AddElement(o);
}

constexpr Druh kVsechny[] = {Druh::DB98, Druh::SQLite, Druh::Pamet};

}  // namespace

// Keys are the numbers right-aligned in 3 characters, ordered by their
// characters: blank before digits, so numeric order below 1000, and 1000
// between 100 and 101.
TEST(CompartmentList, KeysAndOrder)
{
    struct Pripad {
        std::vector<int> cisla;
        QStringList seznam;
    };
    const Pripad pripady[] = {
        {{103, 1, 12}, {"  1", " 12", "103"}},
        {{101, 1000, 100, 3}, {"  3", "100", "1000", "101"}},
        {{}, {}},
    };
    for (Druh druh : kVsechny) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(Nazev(druh)) + " " + std::to_string(p.cisla.size()));
            Jednotka j = Otevri(druh, p.cisla);
            QStringList* seznam = j.c->GetSeznamOddeleni();
            ASSERT_NE(seznam, nullptr);
            EXPECT_EQ(*seznam, p.seznam);
            EXPECT_TRUE(j.Ui().Messages().isEmpty()) << j.Ui().Messages().join(QLatin1Char(10)).toStdString();
        }
    }
}

// The DB98 list is read under a progress window with the table's row count
// as maximum, moved every 10th row, and leaves the table where it was.
TEST(CompartmentList, Db98ListUnderAProgressWindow)
{
    std::vector<int> cisla;
    for (int n = 1; n <= 12; ++n)
        cisla.push_back(n);
    Jednotka j = Otevri(Druh::DB98, cisla);
    j.c->nactiZDir98JenJednoOddeleni();
    ASSERT_EQ(j.Aktualni(), 1);
    j.Ui().Clear();
    j.c->NilujANactiSeznamOddeleni();
    ASSERT_EQ(j.Ui().History().size(), 1u);
    EXPECT_EQ(j.Ui().History()[0].kind, QStringLiteral("progress"));
    EXPECT_EQ(j.Ui().History()[0].caption, QString::fromUtf8("Načítám  seznam oddělení z roda98"));
    EXPECT_EQ(j.Ui().Progress().maximum, 12);
    EXPECT_EQ(j.Ui().Progress().position, 10);
    EXPECT_FALSE(j.Ui().Progress().open);
    EXPECT_EQ(j.c->GetSeznamOddeleni()->size(), 12);
    // The sequential reading goes on with the second compartment.
    j.c->nactiOddeleni(true);
    EXPECT_EQ(j.Aktualni(), 2);
}

// First / next / end: three compartments load in order and the end is
// reported after the third, on every store; a further read loads nothing.
TEST(CompartmentList, SequentialReading)
{
    for (Druh druh : kVsechny) {
        SCOPED_TRACE(Nazev(druh));
        Jednotka j = Otevri(druh, {1, 2, 3});
        j.c->nactiPrvniOddeleni();
        EXPECT_EQ(j.Aktualni(), 1);
        EXPECT_EQ(j.Lhc()->FLHC_KOD, 711);  // the header came first
        EXPECT_FALSE(j.c->KonecOddeleni());
        j.c->nactiOddeleni(true);
        EXPECT_EQ(j.Aktualni(), 2);
        EXPECT_FALSE(j.c->KonecOddeleni());
        j.c->nactiOddeleni(true);
        EXPECT_EQ(j.Aktualni(), 3);
        EXPECT_TRUE(j.c->KonecOddeleni());
        j.c->nactiOddeleni(true);
        EXPECT_EQ(j.Aktualni(), 3);
        EXPECT_EQ(j.Lhc()->GetOddeleniMN()->GetCount(), 1);
        // Every set of a compartment read on has its first element current.
        ASSERT_NE(j.Lhc()->GetDrevinakdyzJe(), nullptr);
        EXPECT_TRUE(j.Ui().Messages().isEmpty());
    }
}

// For the stores read along the list, the end is reached when there is
// nothing after the current compartment in the list, and a read then loads
// nothing.
TEST(CompartmentList, EndOfTheListReading)
{
    struct Pripad {
        const char* nazev;
        int vlozit;  // compartment put into the plan by hand; 0: none
    };
    const Pripad pripady[] = {
        {"current compartment not in the list", 9},
        {"no current compartment", 0},
    };
    for (Druh druh : {Druh::SQLite, Druh::Pamet}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(Nazev(druh)) + ", " + p.nazev);
            Jednotka j = Otevri(druh, {1, 2, 3});
            j.c->NilujANactiSeznamOddeleni();
            if (p.vlozit)
                Vloz(*j.c, p.vlozit);
            EXPECT_TRUE(j.c->KonecOddeleni());
            j.c->nactiOddeleni(true);
            EXPECT_EQ(j.Aktualni(), p.vlozit ? p.vlozit : -1);
        }
    }
}

// Kinds that cannot list their compartments show the message on every read
// of the list, keep it nil and end the reading at once.
TEST(CompartmentList, KindsWithoutAList)
{
    for (TTypDatLHP typ : {ror99, NeniLHP}) {
        SCOPED_TRACE(static_cast<int>(typ));
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(typ);
        c->nactiPrvniOddeleni();
        EXPECT_EQ(ui->Messages(), QStringList{kNeumim});
        EXPECT_EQ(c->FSeznamOddeleni, std::nullopt);
        EXPECT_TRUE(c->KonecOddeleni());
        EXPECT_EQ(c->GetLHC()->GetOddeleni(), nullptr);
        EXPECT_FALSE(c->PosledniOddeleniRadejiVyhodim());
        EXPECT_EQ(c->GetSeznamOddeleni(), nullptr);
        EXPECT_EQ(ui->Messages(), (QStringList{kNeumim, kNeumim}));
    }
}

// Whether the current compartment is the last of the list.
TEST(CompartmentList, LastCompartment)
{
    struct Pripad {
        const char* nazev;
        std::vector<int> cisla;
        bool precistSeznam;
        int aktualni;  // loaded by number; 0: none
        bool posledni;
    };
    const Pripad pripady[] = {
        {"12 of 1 and 12", {1, 12}, true, 12, true},
        {"1 of 1 and 12", {1, 12}, true, 1, false},
        {"no current compartment", {1, 12}, true, 0, false},
        {"empty list", {}, true, 0, true},
        {"no list", {1, 12}, false, 12, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Jednotka j = Otevri(Druh::Pamet, p.cisla);
        if (p.precistSeznam)
            j.c->NilujANactiSeznamOddeleni();
        if (p.aktualni) {
            ASSERT_NE(j.c->OddeleniDleCisla1(p.aktualni), nullptr);
        }
        EXPECT_EQ(j.c->PosledniOddeleniRadejiVyhodim(), p.posledni);
    }
}

// Loading by number: into the plan, or owned by the caller; none for a
// number the store lacks.
TEST(CompartmentList, ByNumber)
{
    for (Druh druh : kVsechny) {
        SCOPED_TRACE(Nazev(druh));
        Jednotka j = Otevri(druh, {1, 12});
        Owned<TOddeleni> mimo = j.c->OddeleniDleCislaBezTransformace(12);
        ASSERT_NE(mimo, nullptr);
        EXPECT_EQ(mimo->FODD, 12);
        EXPECT_EQ(j.Lhc()->GetOddeleni(), nullptr);
        EXPECT_EQ(j.c->OddeleniDleCislaBezTransformace(5), nullptr);
        TOddeleni* v = j.c->OddeleniDleCisla1(12);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(j.Lhc()->GetOddeleni(), v);
        EXPECT_EQ(j.c->OddeleniDleCisla1(5), nullptr);
        EXPECT_EQ(j.Aktualni(), 12);
    }
}

// The previous compartment of the list; a list entry the store lacks is
// reported.
TEST(CompartmentList, PreviousCompartment)
{
    struct Pripad {
        const char* nazev;
        QStringList seznam;  // the cached list; empty: read from the store
        int aktualni;
        int potom;
        QStringList zpravy;
    };
    const Pripad pripady[] = {
        {"from 12 to 1", {}, 12, 1, {}},
        {"the first stays", {}, 1, 1, {}},
        {"an entry the store lacks", {"  7", " 12"}, 12, 12, {kNeexistuje}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::test::TempDir pom;
        Jednotka j = Otevri(Druh::Pamet, {1, 12});
        Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
        polozka->SetAdresarPomDat_SC(pom.Path());
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
        if (!p.seznam.isEmpty())
            j.c->UlozSeznam(p.seznam, pom.File("OddSezn.KRU"));
        ASSERT_NE(j.c->OddeleniDleCisla1(p.aktualni), nullptr);
        j.c->nactiPredchazejiciOddeleni();
        EXPECT_EQ(j.Aktualni(), p.potom);
        EXPECT_EQ(j.Ui().Messages(), p.zpravy);
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
    }
}

// The object-file cache of a catalogue unit: a list in the file is taken
// without asking the store; without the file the list is rebuilt from the
// store and saved; a damaged file is reported and rebuilt; a directly
// opened unit never writes the file.
TEST(CompartmentList, ObjectFileCache)
{
    struct Pripad {
        const char* nazev;
        bool katalog;
        std::optional<QByteArray> soubor;  // bytes of the file before; none: no file
        bool zSouboru;                       // the list came from the file
        bool zprava;
    };
    const QByteArray poskozeny = QByteArrayLiteral("KRU0\x05\x00\x00\x00xx");
    const Pripad pripady[] = {
        {"catalogue unit, file there", true, QByteArray(), true, false},
        {"catalogue unit, no file", true, std::nullopt, false, false},
        {"catalogue unit, damaged file", true, poskozeny, false, true},
        {"directly opened unit", false, std::nullopt, false, false},
    };
    const QStringList vSouboru = {"  5", " 40"};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::test::TempDir pom;
        const QString soubor = pom.File("OddSezn.KRU");
        Jednotka j = Otevri(Druh::Pamet, {1, 12});
        Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
        polozka->SetAdresarPomDat_SC(pom.Path());
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
        if (p.soubor && p.soubor->isEmpty())
            j.c->UlozSeznam(vSouboru, soubor);
        else if (p.soubor)
            pom.Write("OddSezn.KRU", *p.soubor);
        if (!p.katalog)
            j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);

        j.c->nactiPrvniOddeleni();
        EXPECT_EQ(*j.c->GetSeznamOddeleni(), p.zSouboru ? vSouboru : QStringList({"  1", " 12"}));
        EXPECT_EQ(j.pamet->Vypisu(), p.zSouboru ? 0 : 1);
        EXPECT_EQ(!j.Ui().Messages().isEmpty(), p.zprava) << j.Ui().Messages().join('\n').toStdString();
        EXPECT_EQ(j.Aktualni(), 1);
        if (p.katalog) {
            // What the file holds now.
            std::optional<QStringList> ulozeny;
            j.c->NactiSeznam1(ulozeny, soubor, true);
            ASSERT_TRUE(ulozeny.has_value());
            EXPECT_EQ(*ulozeny, p.zSouboru ? vSouboru : QStringList({"  1", " 12"}));
        } else {
            EXPECT_TRUE(QDir(pom.Path()).isEmpty());
        }
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
    }
}

// After the file is deleted, the next first read rebuilds and saves it.
TEST(CompartmentList, DeletedCacheIsRebuilt)
{
    lhp::test::TempDir pom;
    Jednotka j = Otevri(Druh::Pamet, {1, 12});
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(pom.Path());
    j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
    j.c->nactiPrvniOddeleni();
    j.c->nactiPrvniOddeleni();
    EXPECT_EQ(j.pamet->Vypisu(), 1);  // the second took the file
    ASSERT_TRUE(QFile::remove(pom.File("OddSezn.KRU")));
    j.c->nactiPrvniOddeleni();
    EXPECT_EQ(j.pamet->Vypisu(), 2);
    EXPECT_TRUE(QFile::exists(pom.File("OddSezn.KRU")));
    j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
}

// Lists of name=value entries have their names padded to width 3; entries
// without "=" and with an empty name stay as they are; the result is
// sorted by characters.
TEST(CompartmentList, NamesPaddedOnReading)
{
    lhp::test::TempDir pom;
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(pom.Path());
    c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
    const QString soubor = pom.File("OddBlMap.KRU");
    c->UlozSeznam(QStringList{"12=a", "5", "=x", "1000=b", "3=c"}, soubor);
    std::optional<QStringList> seznam;
    c->NactiSeznamJakoOdd(seznam, soubor, false);
    ASSERT_TRUE(seznam.has_value());
    EXPECT_EQ(*seznam, (QStringList{"  3=c", " 12=a", "1000=b", "5", "=x"}));
    c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
}

// Moving on by level: the level's set advances; a set at its end falls back
// to the level above; at the compartment level the next compartment is
// read, or the end reported.
TEST(CompartmentList, NextByLevel)
{
    const QStringList literaly = {
        "ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; DR BK; ETAZ 2; DR JD",
        "ODD 2; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; DR BK",
    };
    struct Pripad {
        const char* nazev;
        int odd;            // compartment made current
        int etaz, drevina;  // positions of the storey and species made current
        TUrovenPlneni uroven;
        bool konec;
        int oddPotom;
        QString drevinaPotom;  // DR_ZKR of the current species after
    };
    const Pripad pripady[] = {
        {"next species", 1, 0, 0, PoDrevinu, false, 1, "BK"},
        {"last species of a storey: next storey", 1, 0, 1, PoDrevinu, false, 1, "JD"},
        {"last species of compartment 1 of 2: compartment 2", 1, 1, 0, PoDrevinu, false, 2, "SM"},
        {"last species of the last compartment: the end", 2, 0, 1, PoDrevinu, true, 2, "BK"},
        {"last storey of the last compartment: the end", 2, 0, 1, PoEtaz, true, 2, "BK"},
        {"a level above the categories does nothing", 1, 0, 0, PoZvlSt, false, 1, "SM"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        PametoveUloziste* u = NainstalujPametoveUloziste(*c, {}, literaly);
        c->nactiPrvniOddeleni();
        if (p.odd != 1) {
            while (c->GetLHC()->GetOddeleni()->FODD != p.odd)
                c->nactiOddeleni(true);
        }
        TPorostniSkupina* psk = c->GetLHC()->GetPorostniSkupinakdyzJe();
        ASSERT_NE(psk, nullptr);
        psk->GetEtazMN()->SetAktualniPrvek(psk->GetEtazMN()->Get(p.etaz));
        TEtaz* etaz = psk->GetEtaz();
        etaz->GetDrevinaMN()->SetAktualniPrvek(etaz->GetDrevinaMN()->Get(p.drevina));
        const int nacteni = u->Nacteni();

        bool konec = !p.konec;
        c->nastavNaDalsiPodleUrovne1(p.uroven, konec);
        EXPECT_EQ(konec, p.konec);
        EXPECT_EQ(c->GetLHC()->GetOddeleni()->FODD, p.oddPotom);
        EXPECT_EQ(u->Nacteni(), nacteni + (p.oddPotom != p.odd ? 1 : 0));
        ASSERT_NE(c->GetLHC()->GetDrevinakdyzJe(), nullptr);
        EXPECT_EQ(c->GetLHC()->GetDrevinakdyzJe()->GetPropertyStringByName("DR_ZKR").trimmed(), p.drevinaPotom);
    }
}

// The header: read from the in-memory store, its saves recorded there.
TEST(CompartmentList, HeaderSaves)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    PametoveUloziste* u = NainstalujPametoveUloziste(*c, {{"LHC_KOD", 711}, {"LHC_NAZ", "Les"}}, {Literal(1)});
    c->nactiSE();
    EXPECT_EQ(c->GetLHC()->FLHC_KOD, 711);
    EXPECT_EQ(c->GetLHC()->FLHC_NAZ, QStringLiteral("Les"));
    c->GetLHC()->FTEZ_PROC = 123;
    c->ulozSe();
    ASSERT_EQ(u->UlozeneHlavicky().size(), 1u);
    EXPECT_EQ(u->UlozeneHlavicky()[0].value("TEZ_PROC"), QStringLiteral("123"));
    EXPECT_EQ(u->UlozeneHlavicky()[0].value("LHC_KOD"), QStringLiteral("711"));
    // A later read gives the saved figures.
    c->GetLHC()->FTEZ_PROC = 0;
    c->nactiSE();
    EXPECT_EQ(c->GetLHC()->FTEZ_PROC, 123);
}

// A cached list naming a compartment the store lacks: the reading passes
// over it and still ends.
TEST(CompartmentList, ReadingPassesOverAnEntryTheStoreLacks)
{
    for (Druh druh : {Druh::SQLite, Druh::Pamet}) {
        SCOPED_TRACE(Nazev(druh));
        lhp::test::TempDir pom;
        Jednotka j = Otevri(druh, {1, 12});
        Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
        polozka->SetAdresarPomDat_SC(pom.Path());
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
        j.c->UlozSeznam(QStringList{"  1", "  7", " 12", " 15"}, pom.File("OddSezn.KRU"));
        j.c->nactiPrvniOddeleni();
        QList<int> nactena{j.Aktualni()};
        for (int krok = 0; krok < 10 && !j.c->KonecOddeleni(); ++krok) {
            j.c->nactiOddeleni(true);
            nactena << j.Aktualni();
        }
        EXPECT_TRUE(j.c->KonecOddeleni());
        EXPECT_EQ(nactena, (QList<int>{1, 12, 12}));
        j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
    }
}

// The walkers by stand, sub-compartment and compartment: the cursor
// advances within its compartment, then the next compartment of the list
// is loaded; the last compartment of the list ends the walk; a compartment
// not in the list goes on with the list's first.
TEST(CompartmentList, Walkers)
{
    const QStringList literaly = {
        "ODD 1; DIL a; POR 1; POR 2; DIL b; POR 1",
        "ODD 2; DIL a; POR 1",
    };
    enum Krok { PoPorostu, PoDilci, PoOddeleni };
    struct Pripad {
        const char* nazev;
        int odd;
        int dilec, porost;  // positions made current; -1: no change
        Krok krok;
        bool vysledek;
        int oddPotom;
        QString dilecPotom, porostPotom;  // names of the current ones after
    };
    const Pripad pripady[] = {
        {"next stand", 1, 0, 0, PoPorostu, true, 1, "DIL a", "POR 2"},
        {"last stand of a sub-compartment", 1, 0, 1, PoPorostu, true, 1, "DIL b", "POR 1"},
        {"last stand of compartment 1", 1, 1, 0, PoPorostu, true, 2, "DIL a", "POR 1"},
        {"last stand of the last compartment", 2, 0, 0, PoPorostu, false, 2, "DIL a", "POR 1"},
        {"next sub-compartment", 1, 0, -1, PoDilci, true, 1, "DIL b", "POR 1"},
        {"last sub-compartment of compartment 1", 1, 1, -1, PoDilci, true, 2, "DIL a", "POR 1"},
        {"next compartment", 1, -1, -1, PoOddeleni, true, 2, "DIL a", "POR 1"},
        {"no next compartment", 2, -1, -1, PoOddeleni, false, 2, "DIL a", "POR 1"},
        {"a compartment not in the list goes on with the first", 9, -1, -1, PoOddeleni, true, 1, "DIL a", "POR 1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        NainstalujPametoveUloziste(*c, {}, literaly);
        c->NilujANactiSeznamOddeleni();
        if (p.odd == 9)
            Vloz(*c, 9);
        else
            ASSERT_NE(c->OddeleniDleCisla1(p.odd), nullptr);
        TOddeleni* odd = c->GetLHC()->GetOddeleni();
        if (p.dilec >= 0)
            odd->GetDilecMN()->SetAktualniPrvek(odd->GetDilecMN()->Get(p.dilec));
        if (p.porost >= 0)
            odd->GetDilec()->GetPorostMN()->SetAktualniPrvek(odd->GetDilec()->GetPorostMN()->Get(p.porost));

        const bool vysledek = p.krok == PoPorostu ? c->NastavDalsiPorostCel()
                              : p.krok == PoDilci ? c->NastavDalsiDilecCel()
                                                  : c->NastavDalsiOddeleniCel();
        EXPECT_EQ(vysledek, p.vysledek);
        TOddeleni* potom = c->GetLHC()->GetOddeleni();
        EXPECT_EQ(potom->FODD, p.oddPotom);
        if (p.oddPotom != 9) {
            ASSERT_NE(potom->GetDilec(), nullptr);
            EXPECT_EQ(potom->GetDilec()->GetName(), p.dilecPotom);
            ASSERT_NE(potom->GetDilec()->GetPorost(), nullptr);
            EXPECT_EQ(potom->GetDilec()->GetPorost()->GetName(), p.porostPotom);
        }
    }
}

// The first compartment gets an empty sub-compartment for the owner
// transformation only when it has none; the sub-compartments a store
// loaded stay as they are.
TEST(CompartmentList, SubCompartmentForTheTransformation)
{
    struct Pripad {
        const char* nazev;
        Druh druh;
        QString literal;  // in-memory store
        int dilcu;
    };
    const Pripad pripady[] = {
        {"compartment without sub-compartments", Druh::Pamet, "ODD 1", 1},
        {"compartment with one", Druh::Pamet, "ODD 1; DIL a; POR 1", 1},
        {"SQLite compartment with one", Druh::SQLite, QString(), 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Jednotka j = Otevri(p.druh, p.druh == Druh::Pamet ? std::vector<int>{} : std::vector<int>{1});
        if (p.druh == Druh::Pamet)
            NainstalujPametoveUloziste(*j.c, {}, {p.literal});
        j.c->nactiPrvniOddeleni();
        ASSERT_NE(j.Lhc()->GetOddeleni(), nullptr);
        EXPECT_EQ(j.Lhc()->GetOddeleni()->GetDilecMN()->GetCount(), p.dilcu);
        EXPECT_NE(j.Lhc()->GetOddeleni()->GetDilec(), nullptr);
    }
}

// The compartment walker stops where the next list entry cannot be loaded,
// instead of reporting a move that did not happen.
TEST(CompartmentList, WalkerStopsAtAnEntryTheStoreLacks)
{
    lhp::test::TempDir pom;
    Jednotka j = Otevri(Druh::Pamet, {1});
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(pom.Path());
    j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
    j.c->UlozSeznam(QStringList{"  1", "  7"}, pom.File("OddSezn.KRU"));
    j.c->nactiPrvniOddeleni();
    ASSERT_EQ(j.Aktualni(), 1);
    EXPECT_FALSE(j.c->NastavDalsiOddeleniCel());
    EXPECT_EQ(j.Aktualni(), 1);
    j.c->SetPolozkaSeznamuCelkuOdkudPochazi(nullptr);
}

// Store detection: the kind of store told by the files of a data folder,
// the folder and the keys recorded in "qmv.ini", and the source picker
// asked when no folder is given.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr98.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <optional>

using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

// Default that Klic returns when a key is absent, so a check can tell a key that was never written
// from one written with an empty value.
const QString kNic = QStringLiteral("<nic>");

// A program folder of its own (where "qmv.ini" lies), a recording service,
// and the program-wide state the detection touches put back afterwards.
class ProstrediDetekce {
public:
    // Saves the program folder, the current folder and AdresarDatUrcen before any are changed; the
    // program folder becomes a fresh subfolder, so each case starts with no "qmv.ini".
    ProstrediDetekce()
        : savedProgram_(lhp::ProgramFolder()), savedCurrent_(lhp::CurrentDir()), savedUrcen_(AdresarDatUrcen)
    {
        program_ = dir_.MakeDir(QStringLiteral("program"));
        lhp::SetProgramFolder(program_);
        // Cleared so that the check on AdresarDatUrcen in each case sees only what that case's
        // detection set.
        AdresarDatUrcen = false;
    }
    // Restores all three saved values, the current folder included, so that one case's detection
    // cannot leak into the next case or into other tests.
    ~ProstrediDetekce()
    {
        lhp::SetProgramFolder(savedProgram_);
        lhp::SetCurrentDir(savedCurrent_);
        AdresarDatUrcen = savedUrcen_;
    }
    // Copying is deleted because a copy would restore the saved program-wide state a second time
    // and share the same folder and recording service.
    ProstrediDetekce(const ProstrediDetekce&) = delete;
    ProstrediDetekce& operator=(const ProstrediDetekce&) = delete;

    const TempDir& Dir() const { return dir_; }
    lhp::RecordingUserInteraction& Ui() { return *ui_; }
    QString Qmv() const { return program_ + QStringLiteral("/qmv.ini"); }
    // Opens "qmv.ini" afresh on every call, so it reads what detection has just written; gives
    // kNic when the file or the key in section DATABASE is missing.
    QString Klic(const char* klic) const
    {
        return lhp::IniFile(Qmv()).ReadString(QStringLiteral("DATABASE"), QLatin1String(klic), kNic);
    }

private:
    // Declared first, so it is destroyed last: the folder outlives the recording service and the
    // saved paths.
    TempDir dir_;
    lhp::ScopedRecordingUI ui_;
    QString program_;
    QString savedProgram_;
    QString savedCurrent_;
    bool savedUrcen_;
};

// ---- folder contents ----

using Obsah = std::function<void(const QString& slozka)>;

// Creates or truncates a zero-byte file; a failed ASSERT_TRUE returns only from this helper, not
// from the calling test.
void Prazdny(const QString& slozka, const QString& jmeno)
{
    QFile f(slozka + QLatin1Char('/') + jmeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// LHC.DB, ETAZ.DB and OST_POZ.DB of a Paradox store.
void Paradox(const QString& slozka, bool pnPro, bool podilEt, const QString& kod = QStringLiteral("711"))
{
    // One row with ID 1 and the given code; with pnPro the LHC_PN_PRO column is added and that row
    // gets 3 in it.
    WriteParadoxFixture(slozka + QStringLiteral("/LHC.DB"),
                        {pnPro ? QStringLiteral("ID:I, LHC_KOD:A6, LHC_PN_PRO:I") : QStringLiteral("ID:I, LHC_KOD:A6"),
                         0, 1250, QString(), {pnPro ? QVariantList{1, kod, 3} : QVariantList{1, kod}}});
    // The table has no rows; podilEt alone decides whether the PODIL_ET column exists, and the
    // "old storeys" cases leave it out.
    WriteParadoxFixture(slozka + QStringLiteral("/ETAZ.DB"),
                        {podilEt ? QStringLiteral("ID:I, ETAZ:A2, PODIL_ET:S") : QStringLiteral("ID:I, ETAZ:A2"), 0,
                         1250, QString(), {}});
    WriteParadoxFixture(slozka + QStringLiteral("/OST_POZ.DB"), {QStringLiteral("ID:I, OST:S"), 0, 1250, QString(), {}});
}

// PP.FST and JP.FST (whose header names POR or not) and, when given, the
// first line of KATALOG.FST.
void Standard(const QString& slozka, bool por, std::optional<QString> katalog)
{
    // PP.FST always names POR; whether JP.FST names it is what separates IsHvozd98 (without) from
    // the other exchange kinds (with) in the cases below.
    lhp::fixtures::ExchangeFile pp;
    pp.pole = {QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")};
    lhp::fixtures::ExchangeFile jp;
    jp.pole = por ? QStringList{QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")}
                  : QStringList{QStringLiteral("ODD"), QStringLiteral("DIL")};
    // The ASSERT_TRUE inside the lambda returns only from the lambda, so the remaining files are
    // still written.
    auto zapis = [&](const QString& jmeno, const QByteArray& obsah) {
        QFile f(slozka + QLatin1Char('/') + jmeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(pp));
    zapis(QStringLiteral("JP.FST"), lhp::fixtures::ExchangeDataFile(jp));
    // The catalogue gets a second line after CRLF; by the cases, " 2000 " with its padding is
    // still told as isHvozd2000, while "1999" gives IsHvozd99a.
    if (katalog)
        zapis(QStringLiteral("KATALOG.FST"), (*katalog + QStringLiteral("\r\nDALSI\r\n")).toLatin1());
}

// The list is captured by value, so the returned content still works after the caller's list is
// gone; each name becomes an empty file.
Obsah Soubory(QStringList jmena)
{
    return [jmena](const QString& s) {
        for (const QString& j : jmena)
            Prazdny(s, j);
    };
}

// Runs the parts in the given order on the same folder.
Obsah Spolu(std::vector<Obsah> casti)
{
    return [casti](const QString& s) {
        for (const Obsah& c : casti)
            c(s);
    };
}

// %1 is filled with the full folder path without a trailing separator, and the expected text puts
// that path directly before the next word.
const QString kDveCisla = QString::fromUtf8("V adresáři %1jsou data lhc č.123 i lhc č.456. Načítám pouze lhc č.123 .");

}  // namespace

// The folder's files decide the kind, later tests overriding earlier ones;
// "DATA" only for the Paradox kinds, "DATA_OBECNE" for every kind found.
TEST(StoreDetection, KindByTheFilesOfTheFolder)
{
    // Every field has a default, so each case below names only what differs: by default nothing is
    // found, the code is 0 and no key or message is expected.
    struct Pripad {
        const char* nazev = "";
        const char* slozka = "";  // name of the data folder; "/" at the end is kept in the given text
        Obsah obsah = nullptr;
        bool mazatManager = false;
        bool stara = false;  // VMoznoNacitatData2010aStarsi
        TTypDatLHP typ = NeniLHP;
        bool paradoxData = false;  // "DATA" written
        int32_t kod = 0;           // LHC_KOD afterwards
        bool zpravaDvouCisel = false;
        bool konec = false;        // the program asked to end
        QString jmenoLite = QString();
        bool standard = false;     // AdresarStandardu is the folder
    };
    // Each case runs in its own environment, so the order of the cases does not matter.
    const Pripad pripady[] = {
        {.nazev = "DB98 with a trailing separator", .slozka = "DATA/",
         .obsah = [](const QString& s) { Paradox(s, true, true); }, .typ = dir98, .paradoxData = true, .kod = 711},
        {.nazev = "older Paradox layout, manager switched off", .slozka = "DATA",
         .obsah = [](const QString& s) { Paradox(s, false, true); }, .mazatManager = true, .typ = rid97,
         .paradoxData = true, .kod = 711},
        {.nazev = "unit code of letters and digits", .slozka = "DATA",
         .obsah = [](const QString& s) { Paradox(s, true, true, "L-42x"); }, .typ = dir98, .paradoxData = true,
         .kod = 42},
        {.nazev = "old storeys refused", .slozka = "DATA", .obsah = [](const QString& s) { Paradox(s, true, false); },
         .typ = NeniLHP, .kod = 711, .konec = true},
        {.nazev = "old storeys allowed", .slozka = "DATA", .obsah = [](const QString& s) { Paradox(s, true, false); },
         .stara = true, .typ = dir98, .paradoxData = true, .kod = 711},
        {.nazev = "old storeys refused, an SQLite file beside", .slozka = "DATA",
         .obsah = Spolu({[](const QString& s) { Paradox(s, true, false); }, Soubory({"plan.s3db"})}), .typ = DBlite,
         .kod = 711, .konec = true, .jmenoLite = "plan.s3db"},
        {.nazev = "Paradox wins over an SQLite file", .slozka = "DATA",
         .obsah = Spolu({[](const QString& s) { Paradox(s, true, true); }, Soubory({"plan.s3db"})}), .typ = dir98,
         .paradoxData = true, .kod = 711},
        {.nazev = "LHP 160, one unit", .slozka = "L160", .obsah = Soubory({"123.01V", "123.02V"}), .typ = LHP160,
         .kod = 123},
        {.nazev = "LHP 160, two units", .slozka = "L160", .obsah = Soubory({"123.01V", "123.02v", "456.01V"}),
         .typ = LHP160, .kod = 123, .zpravaDvouCisel = true},
        {.nazev = "LHP 160, letters in the number", .slozka = "L160", .obsah = Soubory({"12A.01V", "123.0XV"}),
         .typ = NeniLHP},
        {.nazev = "exchange 98", .slozka = "FST", .obsah = [](const QString& s) { Standard(s, false, "2000"); },
         .typ = IsHvozd98, .standard = true},
        {.nazev = "exchange 2000", .slozka = "FST", .obsah = [](const QString& s) { Standard(s, true, " 2000 "); },
         .typ = isHvozd2000, .standard = true},
        {.nazev = "exchange 99", .slozka = "FST", .obsah = [](const QString& s) { Standard(s, true, "1999"); },
         .typ = IsHvozd99a, .standard = true},
        {.nazev = "exchange without a catalogue", .slozka = "FST",
         .obsah = [](const QString& s) { Standard(s, true, std::nullopt); }, .typ = IsHvozd99a, .standard = true},
        {.nazev = "exchange wins over LHP 160", .slozka = "FST",
         .obsah = Spolu({Soubory({"123.01V"}), [](const QString& s) { Standard(s, false, std::nullopt); }}),
         .typ = IsHvozd98, .kod = 123, .standard = true},
        {.nazev = "Paradox wins over exchange", .slozka = "DATA",
         .obsah = Spolu({[](const QString& s) { Standard(s, true, "2000"); },
                         [](const QString& s) { Paradox(s, true, true); }}),
         .typ = dir98, .paradoxData = true, .kod = 711, .standard = true},
        {.nazev = "SQLite only", .slozka = "LITE", .obsah = Soubory({"plan.s3db", "b.s3db"}), .typ = DBlite,
         .jmenoLite = "b.s3db"},
        {.nazev = "enterprise source by the folder's name", .slozka = "x QRD-Oracle y", .obsah = Soubory({}),
         .typ = OraQRD},
        {.nazev = "nothing", .slozka = "PRAZDNA", .obsah = Soubory({"README.TXT"}), .typ = NeniLHP},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A fresh environment per case gives an absent "qmv.ini" and AdresarDatUrcen false at the
        // start.
        ProstrediDetekce p;
        // For "DATA/" the folder is made as "DATA" but handed over with the slash; every
        // expectation uses the folder without it, so the separator must be dropped during
        // detection.
        QString dana = QString::fromUtf8(c.slozka);
        QString slozka = dana;
        if (slozka.endsWith(QLatin1Char('/')))
            slozka.chop(1);
        const QString cela = p.Dir().MakeDir(slozka);
        c.obsah(cela);
        // Keeps the given text, trailing separator included, for the call below.
        const QString danaCela = p.Dir().Path() + QLatin1Char('/') + dana;

        Owned<TLesniCelek> u(new TLesniCelek);
        // Two leading spaces and one trailing space surround the path; the expectations compare
        // against the bare folder, so the given text is trimmed.
        u->NajdiTypDatLHP(false, QStringLiteral("  ") + danaCela + QStringLiteral(" "), c.mazatManager, false,
                          c.stara);

        EXPECT_EQ(u->GetTypDatLHP(), c.typ);
        // The code comes from the store: "L-42x" gives 42, and the LHP 160 file names "123.01V"
        // give 123.
        EXPECT_EQ(u->GetLHC()->FLHC_KOD, c.kod);
        // With two SQLite files, "plan.s3db" and "b.s3db", the expected name is "b.s3db".
        EXPECT_EQ(u->FjmenoLite, c.jmenoLite);
        // Set only in the exchange cases, even when a Paradox store in the same folder decides the
        // kind.
        EXPECT_EQ(u->GetAdresarStandardu(), c.standard ? cela : QString());
        const bool nalezeno = c.typ != NeniLHP;
        EXPECT_EQ(u->GetadresarObecnychDatLHP(), nalezeno ? cela : QString());
        EXPECT_EQ(p.Klic("DATA_OBECNE"), nalezeno ? cela : kNic);
        // "DATA" is written only for the Paradox kinds, as PATH= followed by the folder without
        // its trailing separator.
        EXPECT_EQ(p.Klic("DATA"), c.paradoxData ? QStringLiteral("PATH=") + cela : kNic);
        // "NE" is written only when a Paradox kind was found with the manager switched off;
        // otherwise the key stays absent.
        EXPECT_EQ(p.Klic("MANAGER"), c.paradoxData && c.mazatManager ? QStringLiteral("NE") : kNic);
        EXPECT_EQ(AdresarDatUrcen, c.paradoxData && !c.mazatManager);
        // When nothing is found, "qmv.ini" is not even created.
        if (!nalezeno) {
            EXPECT_FALSE(QFileInfo::exists(p.Qmv()));
        }

        // The list is compared as a whole: the two-numbers message comes before the
        // incompatibility message, and any further message fails the case.
        QStringList zpravy;
        if (c.zpravaDvouCisel)
            zpravy << kDveCisla.arg(cela);
        if (c.konec)
            zpravy << QString::fromUtf8("Data nejsou kompatibilní s zud2011.");
        EXPECT_EQ(p.Ui().Messages(), zpravy);
        EXPECT_EQ(p.Ui().EndRequests(), c.konec ? 1 : 0);
        // No lock file and no probe file is left in the folder.
        for (const char* zbytek : {"Pdoxusrs.lck", "Paradox.lck", "testZapi.pok"})
            EXPECT_TRUE(lhp::FindEntryNoCase(cela, QLatin1String(zbytek)).isEmpty()) << zbytek;
    }
}

// A stale lock file of an earlier program is removed from a writable folder.
TEST(StoreDetection, StaleParadoxLocksGo)
{
    ProstrediDetekce p;
    const QString data = p.Dir().MakeDir(QStringLiteral("DATA"));
    Paradox(data, true, true);
    // The lock name is written in upper case; FindEntryNoCase matches it regardless of case.
    Prazdny(data, QStringLiteral("PDOXUSRS.LCK"));
    Owned<TLesniCelek> u(new TLesniCelek);
    // PODIL_ET is present, so the kind is found without the switch for older data.
    u->NajdiTypDatLHP(false, data, false, false, false);
    EXPECT_EQ(u->GetTypDatLHP(), dir98);
    EXPECT_TRUE(lhp::FindEntryNoCase(data, QStringLiteral("PDOXUSRS.LCK")).isEmpty());
}

// No folder given: the picker is asked, starting at the folder classified
// last; its answer is classified as a given folder would be.
TEST(StoreDetection, PickerWhenNoFolderIsGiven)
{
    // No default values: every case sets all five fields in order.
    struct Pripad {
        const char* nazev;
        bool novy;           // vyrobitNovyZdroj
        bool drivejsi;       // qmv.ini names the folder classified last
        const char* odpoved;  // "%S" for the store's folder
        TTypDatLHP typ;
    };
    // A text the picker cannot place gives NeniLHP, a folder holding an SQLite file gives DBlite,
    // and "ALIAS" gives the server kind OraQPX.
    const Pripad pripady[] = {
        {"nothing chosen", false, false, "NicSeNevybralo", NeniLHP},
        {"a folder chosen", true, true, "%S", DBlite},
        {"the SQL server chosen", false, false, "ALIAS", OraQPX},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ProstrediDetekce p;
        const QString lite = p.Dir().MakeDir(QStringLiteral("LITE"));
        Prazdny(lite, QStringLiteral("plan.s3db"));
        // Writing DATA_OBECNE beforehand stands in for a folder classified earlier; the picker is
        // then expected to start in that folder.
        if (c.drivejsi)
            lhp::IniFile(p.Qmv()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE"), lite);
        const QString odpoved = QString::fromUtf8(c.odpoved).replace(QStringLiteral("%S"), lite);
        // The recording service gives this answer to the single picker request made below.
        p.Ui().QueueSource(odpoved);

        Owned<TLesniCelek> u(new TLesniCelek);
        // An empty folder text makes detection ask the picker; the first argument decides
        // showNewFolder.
        u->NajdiTypDatLHP(c.novy, QString(), false, false, false);

        ASSERT_EQ(p.Ui().SourceRequests().size(), 1u);
        const lhp::SourcePickerRequest& r = p.Ui().SourceRequests().front();
        EXPECT_EQ(r.caption, QString::fromUtf8("Obecné hledání"));
        EXPECT_EQ(r.mask, QStringLiteral("*.*"));
        EXPECT_TRUE(r.showAlias);
        EXPECT_FALSE(r.showKnownSources);
        EXPECT_EQ(r.showNewFolder, c.novy);
        // With no earlier folder the picker starts at the native form of "C:".
        EXPECT_EQ(r.startFolder, c.drivejsi ? lite : lhp::NativePath(QStringLiteral("C:")));

        EXPECT_EQ(u->GetTypDatLHP(), c.typ);
        // No case here is a Paradox store, so "DATA" is never written.
        EXPECT_EQ(p.Klic("DATA"), kNic);
        // The picker's answer is stored unchanged, "ALIAS" included, whenever a kind is found.
        EXPECT_EQ(p.Klic("DATA_OBECNE"), c.typ == NeniLHP ? kNic : odpoved);
        // "qmv.ini" stays absent only when nothing wrote it before and nothing was found.
        if (!c.drivejsi && c.typ == NeniLHP) {
            EXPECT_FALSE(QFileInfo::exists(p.Qmv()));
        }
    }
}

// A Paradox folder whose unit table cannot be opened: the failure reaches
// the caller and nothing is recorded.
TEST(StoreDetection, UnreadableParadoxTableRaises)
{
    ProstrediDetekce p;
    const QString data = p.Dir().MakeDir(QStringLiteral("DATA"));
    // The folder's only file is a zero-byte OST_POZ.DB, with no LHC.DB next to it.
    Prazdny(data, QStringLiteral("OST_POZ.DB"));
    Owned<TLesniCelek> u(new TLesniCelek);
    // The failure must leave NajdiTypDatLHP as an exception rather than be turned into NeniLHP.
    EXPECT_ANY_THROW(u->NajdiTypDatLHP(false, data, false, false, false));
    // Nothing is recorded before the failure: no "qmv.ini" and no general data folder.
    EXPECT_FALSE(QFileInfo::exists(p.Qmv()));
    EXPECT_EQ(u->GetadresarObecnychDatLHP(), QString());
}

// The headless entry in two steps on a copy of the demo unit's DB98 store
// of the build tree: the unit's line, the work tables the run created and
// the work folder, as the tool prints them; a folder without a store.
#include "app/VypocetCelku.h"
#include "app/Uquibglo.h"

#include "tests/app/UlozeneNastaveni.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/FilesOwner.h"
#include "tests/support/Scoped.h"

#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "storage/Sp_ovr.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using lhp::test::AsFilesOwner;
using lhp::test::AtScopeExit;
using lhp::test::ProstrediUloziste;
using lhp::test::ScopedValue;
using lhp::test::UlozeneNastaveni;

namespace {

// The demo's DB98 store as the build wrote it, copied under `koren`.
lhp::fixtures::StoreEnvironment KopieUkazky(const QString& koren, const lhp::fixtures::StoreDescription&)
{
    return lhp::test::KopieStoreUkazky(QStringLiteral(LHP_DEMO_DIR "/db98"), koren);
}

// Every file under a folder, by path, with its bytes and time of change;
// paths containing one of `krome` are left out.
std::map<QString, std::pair<QByteArray, QDateTime>> Snimek(const QString& slozka, const QStringList& krome)
{
    std::map<QString, std::pair<QByteArray, QDateTime>> s;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        if (std::any_of(krome.begin(), krome.end(), [&](const QString& k) { return cesta.contains(k); }))
            continue;
        QFile f(cesta);
        s[cesta] = {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), QFileInfo(cesta).lastModified()};
    }
    return s;
}

// The paths of a snapshot whose bytes or time differ from the other's, and
// those only one of them holds.
QStringList Zmeny(const std::map<QString, std::pair<QByteArray, QDateTime>>& pred,
                  const std::map<QString, std::pair<QByteArray, QDateTime>>& po)
{
    QStringList z;
    for (const auto& [cesta, obsah] : po) {
        const auto it = pred.find(cesta);
        if (it == pred.end() || it->second != obsah)
            z << cesta;
    }
    for (const auto& [cesta, obsah] : pred)
        if (!po.count(cesta))
            z << cesta;
    return z;
}

// Cuts every primary index (.PX) under the folder back to its header, as a
// damaged index or one another program laid out differently: it no longer
// matches its table, and opening the table for writing would rebuild it.
void PoskodIndexy(const QString& slozka)
{
    QDirIterator it(slozka, {QStringLiteral("*.px"), QStringLiteral("*.PX")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray hlavicka = f.read(4);
        const qint64 delka = static_cast<unsigned char>(hlavicka[2]) | (static_cast<unsigned char>(hlavicka[3]) << 8);
        if (f.size() > delka) {
            ASSERT_TRUE(f.resize(delka));
        }
    }
}

// A unit of the older plan layout: its header with the code, one
// compartment with one stand of spruce.
lhp::fixtures::Rid97Description StaryCelek(int kod, int odd)
{
    using namespace lhp::fixtures;
    Rid97Description d;
    d.lhc = {{"LHC_KOD", kod}, {"LHC_NAZ", QStringLiteral("Bor")}, {"LHP_OD", "1997"}, {"LHP_DO", "2006"}};
    d.strom = {Oddeleni(odd, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM")})})})})})};
    return d;
}

// The start-up load and the settings of the program on a unit of the older
// layout, classified as the catalogue classifies it (it has no PODIL_ET).
bool OtevriStaryCelek(const QString& slozka)
{
    TFQuibGlo& glo = QuibGlo();
    glo.FormCreate();
    glo.LesniCelek.reset(new TLesniCelek);
    glo.LesniCelek->NajdiTypDatLHP(false, slozka, false, false, true);
    glo.NactiLesniCelek();
    return !lhp::UI().EndRequested() && glo.FQuibIni();
}

// The file's bytes; empty when it cannot be read.
QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// While it lives, every write of a "qmv.ini" is refused and counted.
struct OdmitnutyQmvIni {
    int pokusy = 0;
    OdmitnutyQmvIni()
    {
        lhp::SetFileWriteHook([this](const QString& cesta) {
            if (QFileInfo(cesta).fileName() != QLatin1String("qmv.ini"))
                return true;
            ++pokusy;
            return false;
        });
    }
    ~OdmitnutyQmvIni() { lhp::SetFileWriteHook(nullptr); }
    OdmitnutyQmvIni(const OdmitnutyQmvIni&) = delete;
    OdmitnutyQmvIni& operator=(const OdmitnutyQmvIni&) = delete;
};

}  // namespace

TEST(ComputeEntry, LoadAndComputeTheDemoStore)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString data = QFileInfo(env.Env().data).absoluteFilePath();

    const TNacteniCelku n = NactiCelek(env.Env().data);
    ASSERT_TRUE(n.ok) << n.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_EQ(n.Radek(), QString::fromUtf8("990001 Ukázkový lesní celek 2021-2030 dir98 ") + data);

    const TVypocetCelku v = SpoctiCelek();
    ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    const QStringList radky = v.Radky();
    EXPECT_EQ(radky.last(), data + QStringLiteral("/Tabulky"));
    const qsizetype okresy = radky.indexOf(QRegularExpression(QStringLiteral("^TabOkresy\\.DB\\t\\d+$")));
    ASSERT_GE(okresy, 0) << radky.join('|').toStdString();
    EXPECT_TRUE(radky[okresy + 1].startsWith(QStringLiteral("TabOblasti.DB\t")));
    // The program's options are back: office outputs on.
    EXPECT_TRUE(VolbyVypoctu().CBDoRTF);
    EXPECT_TRUE(VolbyVypoctu().CBDoExceku);
}

TEST(ComputeEntry, FolderWithoutAStore)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString prazdna = env.Dir().MakeDir(QStringLiteral("prazdna"));
    const TNacteniCelku n = NactiCelek(prazdna);
    EXPECT_FALSE(n.ok);
    EXPECT_TRUE(n.chyba.isEmpty());
    EXPECT_EQ(env.Ui().Messages(), QStringList{QString::fromUtf8("Nebyla vybrána žádná databáze.")});
    EXPECT_EQ(env.Ui().EndRequests(), 1);
    EXPECT_FALSE(SpoctiCelek().ok);
}

// Computing a unit only reads its code lists, management-set tables and plan
// tables: a second computation, with every index of the program folder and
// the management-set folder damaged and both folders refusing writes,
// computes as the first did and changes no file but those of the work folder
// and the unit header.
TEST(ComputeEntry, ASecondComputationOnlyReadsWhatItDoesNotCompute)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    ASSERT_TRUE(NactiCelek(env.Env().data).ok);
    ASSERT_TRUE(SpoctiCelek().ok);

    PoskodIndexy(env.Env().program);
    PoskodIndexy(env.Env().phs);
    const QStringList krome = {QStringLiteral("/Tabulky/"), QStringLiteral("/LHC.DB"), QStringLiteral("/LHC.PX")};
    const auto pred = Snimek(env.Dir().Path(), krome);
    QStringList odmitnute;
    const QString program = QFileInfo(env.Env().program).absoluteFilePath() + QLatin1Char('/');
    const QString phs = QFileInfo(env.Env().phs).absoluteFilePath() + QLatin1Char('/');
    lhp::SetFileWriteHook([&](const QString& cesta) {
        const QString c = QFileInfo(cesta).absoluteFilePath();
        if (!c.startsWith(program) && !c.startsWith(phs))
            return true;
        odmitnute << c;
        return false;
    });
    AtScopeExit bezHaku([] { lhp::SetFileWriteHook(nullptr); });

    const TNacteniCelku n = NactiCelek(env.Env().data);
    ASSERT_TRUE(n.ok) << n.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    const TVypocetCelku v = SpoctiCelek();
    ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_TRUE(odmitnute.isEmpty()) << odmitnute.join('|').toStdString();
    EXPECT_EQ(Zmeny(pred, Snimek(env.Dir().Path(), krome)), QStringList());
}

// A run after a complete one that cannot write "Quib.ini" or a work table
// fails with the message naming the file and lists no table, whatever keys
// the complete run left: a run that cannot remove them touches no file of
// the work folder, one that fails after removing them leaves "Quib.ini"
// naming no computed unit. The next run computes again.
TEST(ComputeEntry, ARunThatCannotWriteFailsWhateverAnEarlierRunRecorded)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString prac = QFileInfo(env.Env().data).absoluteFilePath() + QStringLiteral("/Tabulky");
    const QString quib = prac + QStringLiteral("/Quib.ini");
    const QString vypoctene = QStringLiteral("Vypoctene LHC");
    const auto jmenem = [](const char* jmeno) {
        return [jmeno](const QString& cesta) {
            return QFileInfo(cesta).fileName().startsWith(QLatin1String(jmeno), Qt::CaseInsensitive);
        };
    };
    const QString nelze = QString::fromUtf8("Nelze zapsat do souboru ") + quib;
    const QString necitelny = QString::fromUtf8("Nelze přečíst soubor ") + quib;
    const auto nic = [](const QString&) { return false; };
    const struct {
        const char* nazev;
        std::function<bool(const QString&)> odmitnuty;  // a file whose writes are refused
        int propustenychQuib;                            // writes of "Quib.ini" let through first
        QString zprava;
        bool slozkaJakByla;  // else "Quib.ini" names no computed unit
        // "Quib.ini" given these rights, the run tried as the files' owner
        // (not with the rights of root the tests run with).
        std::optional<QFile::Permissions> pravaQuib = std::nullopt;
    } pripady[] = {
        {"Quib.ini", jmenem("Quib.ini"), 0, nelze, true},
        {"the whole work folder", [&](const QString& c) { return QFileInfo(c).absolutePath() == prac; }, 0, nelze,
         true},
        {"Quib.ini after the keys are removed", jmenem("Quib.ini"), 1, nelze, false},
        {"a work table", jmenem("TABVYCHO.DB.new"), 0,
         QStringLiteral("Soubor TABVYCHO.DB.new nelze zapsat: Permission denied"), false},
        {"table 1, written last", jmenem("TABULKA1.DB.new"), 0,
         QStringLiteral("Soubor TABULKA1.DB.new nelze zapsat: Permission denied"), false},
        {"Quib.ini that cannot be read (mode 000)", nic, 0, necitelny, true, QFile::Permissions()},
        {"Quib.ini that can only be written (mode 200)", nic, 0, necitelny, true, QFile::WriteOwner},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_TRUE(NactiCelek(env.Env().data).ok);
        const TVypocetCelku uplny = SpoctiCelek();
        ASSERT_TRUE(uplny.ok) << uplny.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
        ASSERT_EQ(uplny.pracovniSlozka, prac);
        ASSERT_EQ(lhp::IniFile(quib).ReadString(vypoctene, QStringLiteral("A1_LHC_KOD"), QString()),
                  QStringLiteral("990001"));
        const auto pred = Snimek(prac, {});

        int quibPropusteno = 0;
        lhp::SetFileWriteHook([&](const QString& cesta) {
            if (!p.odmitnuty(cesta))
                return true;
            if (QFileInfo(cesta).fileName().compare(QLatin1String("Quib.ini"), Qt::CaseInsensitive) == 0
                && quibPropusteno < p.propustenychQuib) {
                ++quibPropusteno;
                return true;
            }
            return false;
        });
        AtScopeExit bezHaku([] { lhp::SetFileWriteHook(nullptr); });
        env.Ui().Clear();
        const QByteArray quibPred = Obsah(quib);
        const QFile::Permissions pravaPred = QFile::permissions(quib);
        std::optional<AsFilesOwner> vlastnik;
        if (p.pravaQuib) {
            ASSERT_TRUE(QFile::setPermissions(quib, *p.pravaQuib));
            vlastnik.emplace();
            if (!vlastnik->Active()) {
                vlastnik.reset();
                QFile::setPermissions(quib, pravaPred);
                ADD_FAILURE() << "the rights of root cannot be given up here";
                continue;
            }
        }

        const TVypocetCelku v = SpoctiCelek();
        vlastnik.reset();
        if (p.pravaQuib) {
            ASSERT_TRUE(QFile::setPermissions(quib, pravaPred));
            EXPECT_TRUE(Obsah(quib) == quibPred) << "Quib.ini was replaced";
        }
        EXPECT_FALSE(v.ok);
        EXPECT_TRUE(v.tabulky.empty());
        EXPECT_TRUE(env.Ui().Messages().contains(p.zprava)) << env.Ui().Messages().join('|').toStdString();
        EXPECT_FALSE(QuibGlo().VypocetBezi);
        if (p.slozkaJakByla) {
            EXPECT_EQ(Zmeny(pred, Snimek(prac, {})), QStringList());
        } else {
            EXPECT_FALSE(lhp::IniFile(quib).ValueExists(vypoctene, QStringLiteral("A1_LHC_KOD")));
        }
    }
    lhp::SetFileWriteHook(nullptr);
    ASSERT_TRUE(NactiCelek(env.Env().data).ok);
    EXPECT_TRUE(SpoctiCelek().ok);
}

// Two units in turn under one program folder whose "qmv.ini" cannot be
// updated when the second is opened: the failure is said once, "qmv.ini"
// keeps naming the first unit, and the second unit computes from its own
// data and management-set folders without touching the first unit's files.
TEST(ComputeEntry, AUnitComputesFromItsOwnFoldersWhenQmvIniCannotBeUpdated)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString koren = env.Dir().Path();
    const QString druhy = koren + QStringLiteral("/druhy");
    QDirIterator it(koren + QStringLiteral("/data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString cil = druhy + QLatin1Char('/') + QDir(koren).relativeFilePath(soubor);
        QDir().mkpath(QFileInfo(cil).absolutePath());
        ASSERT_TRUE(QFile::copy(soubor, cil));
    }
    const QString prvniData = QFileInfo(env.Env().data).absoluteFilePath();
    const QString druhaData = druhy + QStringLiteral("/data/LHC");
    const QString qmv = QDir(env.Env().program).filePath(QStringLiteral("qmv.ini"));

    ASSERT_TRUE(NactiCelek(prvniData).ok);
    ASSERT_TRUE(SpoctiCelek().ok);
    ASSERT_EQ(lhp::IniFile(qmv).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QString()),
              QStringLiteral("PATH=") + prvniData);
    const QByteArray qmvPred = Obsah(qmv);
    const auto prvniPred = Snimek(koren + QStringLiteral("/data"), {});

    OdmitnutyQmvIni odmitnuty;
    env.Ui().Clear();

    const TNacteniCelku n = NactiCelek(druhaData);
    ASSERT_TRUE(n.ok) << n.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_GT(odmitnuty.pokusy, 0);
    EXPECT_EQ(env.Ui().Messages().filter(QStringLiteral("qmv.ini")),
              QStringList{QString::fromUtf8("Nelze zapsat do souboru ") + qmv});
    EXPECT_EQ(n.slozkaDat, druhaData);
    TLesniCelek& celek = *QuibGlo().LesniCelek;
    EXPECT_EQ(QFileInfo(celek.GetZdrojNazev()).absoluteFilePath(), druhaData);
    EXPECT_EQ(QFileInfo(celek.GetPHSNazev()).absoluteFilePath(), druhy + QStringLiteral("/data/PHS"));
    EXPECT_EQ(QFileInfo(QuibGlo().AdresarPHS).absoluteFilePath(), druhy + QStringLiteral("/data/PHS"));

    const TVypocetCelku v = SpoctiCelek();
    ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_EQ(v.pracovniSlozka, druhaData + QStringLiteral("/Tabulky"));
    EXPECT_EQ(Zmeny(prvniPred, Snimek(koren + QStringLiteral("/data"), {})), QStringList());
    EXPECT_TRUE(Obsah(qmv) == qmvPred);
}

// The same for two units of the older layout: the second unit is read and
// computed from its own data and management-set folders, and its module
// made anew on its folder opens that folder, not the one "qmv.ini" names.
TEST(ComputeEntry, OlderLayoutUnitsComputeFromTheirOwnFoldersWhenQmvIniCannotBeUpdated)
{
    ProstrediUloziste env({}, [](const QString& koren, const lhp::fixtures::StoreDescription&) {
        return lhp::fixtures::WriteRid97Store(koren, StaryCelek(305, 1));
    });
    UlozeneNastaveni nastaveni;
    const QString koren = env.Dir().Path();
    const lhp::fixtures::StoreEnvironment druhy = lhp::fixtures::WriteRid97Store(koren + QStringLiteral("/druhy"),
                                                                                 StaryCelek(306, 7));
    const QString prvniData = QFileInfo(env.Env().data).absoluteFilePath();
    const QString druhaData = QFileInfo(druhy.data).absoluteFilePath();
    const QString qmv = QDir(env.Env().program).filePath(QStringLiteral("qmv.ini"));

    ASSERT_TRUE(OtevriStaryCelek(prvniData)) << env.Ui().Messages().join('|').toStdString();
    ASSERT_EQ(QuibGlo().KodLHC, QStringLiteral("305"));
    ASSERT_EQ(lhp::IniFile(qmv).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QString()),
              QStringLiteral("PATH=") + prvniData);
    const QByteArray qmvPred = Obsah(qmv);
    const auto prvniPred = Snimek(prvniData, {});
    const auto prvniPHSPred = Snimek(env.Env().phs, {});

    OdmitnutyQmvIni odmitnuty;
    env.Ui().Clear();

    ASSERT_TRUE(OtevriStaryCelek(druhaData)) << env.Ui().Messages().join('|').toStdString();
    EXPECT_GT(odmitnuty.pokusy, 0);
    EXPECT_EQ(env.Ui().Messages().filter(QStringLiteral("qmv.ini")),
              QStringList{QString::fromUtf8("Nelze zapsat do souboru ") + qmv});
    TLesniCelek& celek = *QuibGlo().LesniCelek;
    ASSERT_EQ(celek.GetTypDatLHP(), rid97);
    ASSERT_NE(celek.GetFFOvr(), nullptr);
    EXPECT_EQ(QFileInfo(celek.GetFFOvr()->AdresarTabulek()).absoluteFilePath(), druhaData);
    EXPECT_EQ(QFileInfo(celek.GetFFOvr()->AdresarPHS()).absoluteFilePath(), QFileInfo(druhy.phs).absoluteFilePath());
    EXPECT_EQ(QuibGlo().KodLHC, QStringLiteral("306"));
    EXPECT_EQ(QFileInfo(QuibGlo().AdresarPHS).absoluteFilePath(), QFileInfo(druhy.phs).absoluteFilePath());

    const TVypocetCelku v = SpoctiCelek();
    ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_EQ(v.pracovniSlozka, druhaData + QStringLiteral("/Tabulky"));
    EXPECT_EQ(Zmeny(prvniPred, Snimek(prvniData, {})), QStringList());
    EXPECT_EQ(Zmeny(prvniPHSPred, Snimek(env.Env().phs, {})), QStringList());

    // The module made anew on the unit's folder, "qmv.ini" still refusing.
    celek.vytvor_OVR_dle_adresare(druhaData);
    ASSERT_NE(celek.GetFFOvr(), nullptr);
    EXPECT_EQ(QFileInfo(celek.GetFFOvr()->AdresarTabulek()).absoluteFilePath(), druhaData);
    EXPECT_TRUE(env.Ui().SourceRequests().empty());

    EXPECT_TRUE(Obsah(qmv) == qmvPred);
}

// Deleting the work files at exit after a computation takes each listed
// table whole: no index is left without its table, and the next computation
// writes every work table the first one wrote.
TEST(ComputeEntry, DeletingTheWorkFilesLeavesNoIndexWithoutItsTable)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    ASSERT_TRUE(NactiCelek(env.Env().data).ok);
    const TVypocetCelku prvni = SpoctiCelek();
    ASSERT_TRUE(prvni.ok) << prvni.chyba.toStdString();
    const QDir tabulky(prvni.pracovniSlozka);
    const auto bezTabulky = [&tabulky] {
        QStringList indexy;
        for (const QString& px : tabulky.entryList({QStringLiteral("*.px"), QStringLiteral("*.PX")}, QDir::Files))
            if (lhp::FindEntryNoCase(tabulky.path(), QFileInfo(px).completeBaseName() + QStringLiteral(".DB"))
                    .isEmpty())
                indexy << px;
        return indexy;
    };
    ASSERT_TRUE(bezTabulky().isEmpty());

    const bool zrusit = QuibGlo().ZrusitPracovniSoubory;
    AtScopeExit zpet([zrusit] { QuibGlo().ZrusitPracovniSoubory = zrusit; });
    QuibGlo().ZrusitPracovniSoubory = true;
    QuibGlo().FormDestroy();
    EXPECT_EQ(bezTabulky(), QStringList());
    EXPECT_TRUE(lhp::FindEntryNoCase(tabulky.path(), QStringLiteral("TBDuvTO.DB")).isEmpty());
    EXPECT_TRUE(lhp::FindEntryNoCase(tabulky.path(), QStringLiteral("Quib.ini")).isEmpty());

    ASSERT_TRUE(NactiCelek(env.Env().data).ok);
    const TVypocetCelku druhy = SpoctiCelek();
    ASSERT_TRUE(druhy.ok) << druhy.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
    EXPECT_EQ(druhy.Radky(), prvni.Radky());
    for (const auto& [soubor, radky] : druhy.tabulky)
        EXPECT_FALSE(lhp::FindEntryNoCase(tabulky.path(), soubor).isEmpty()) << soubor.toStdString();
    EXPECT_EQ(bezTabulky(), QStringList());
}

// Each writer of the computation removes its old table whole before it
// creates the table anew: when the creation then fails (the new .DB is
// refused), no index of the old table is left without its table; when a
// file of the old table cannot be removed (an old secondary index), the run
// fails naming it before the new table is written, so that no old index is
// kept beside a new table. The diagnostic folder "prumzakm" exists, so its
// two tables are written too.
TEST(ComputeEntry, AFailedCreationLeavesNoIndexOfTheOldTable)
{
    const struct {
        const char* tabulka;  // the stem of its files
        bool ladici;          // in the diagnostic folder, not in the work folder
    } pripady[] = {
        {"TABULKA2", false},   // the tables 2 to 4
        {"TABULKA1", false},   // table 1 and the etat table
        {"TBGenKl", false},    // the report tables, with a secondary index
        {"TBZalDre", false},   // deleted ahead of the table before it
        {"TABPLOCH", false},   // the area tables
        {"TabOkresy", false},  // the district list
        {"TABPLOCHA", false},  // the area report's work table
        {"TREKAP", false},     // the recapitulation
        {"PROBPROC", true},
        {"PRUMZAKM", true},
    };
    // The index files of the folder (.PX, .Xnn, .Ynn, .XGn, .YGn) whose
    // table (.DB) is not there.
    const auto bezTabulky = [](const QString& slozka) {
        static const QRegularExpression index(QStringLiteral("^(.+)\\.(PX|[XY]G?[0-9A-F]{1,2})$"),
                                              QRegularExpression::CaseInsensitiveOption);
        QStringList indexy;
        for (const QString& soubor : QDir(slozka).entryList(QDir::Files)) {
            const QRegularExpressionMatch m = index.match(soubor);
            if (m.hasMatch() && lhp::FindEntryNoCase(slozka, m.captured(1) + QStringLiteral(".DB")).isEmpty())
                indexy << soubor;
        }
        return indexy;
    };
    const struct {
        const char* nazev;
        const char* odmitnuty;  // the refused file of the table
    } kroky[] = {
        {"the new table refused", ".DB.new"},
        {"an old index that cannot be removed", ".Y02"},
    };
    for (const auto& p : pripady)
      for (const auto& k : kroky) {
        SCOPED_TRACE(std::string(p.tabulka) + ", " + k.nazev);
        ProstrediUloziste env({}, &KopieUkazky);
        UlozeneNastaveni nastaveni;
        const QString ladeni = QDir(env.Env().program).filePath(QStringLiteral("prumzakm"));
        ASSERT_TRUE(QDir().mkpath(ladeni));
        ASSERT_TRUE(NactiCelek(env.Env().data).ok);
        const QString slozka = p.ladici ? ladeni : QDir::cleanPath(QuibGlo().AdresarPracovni);
        ASSERT_TRUE(QDir().mkpath(slozka));
        const QString jmeno = QString::fromLatin1(p.tabulka);
        for (const char* pripona : {".DB", ".PX", ".X02", ".Y02"}) {
            QFile f(QDir(slozka).filePath(jmeno + QLatin1String(pripona)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("stara");
        }
        const QString odmitnuty = jmeno + QLatin1String(k.odmitnuty);
        int pokusy = 0;
        bool novaTabulka = false;
        lhp::SetFileWriteHook([&](const QString& cesta) {
            const QString soubor = QFileInfo(cesta).fileName();
            novaTabulka = novaTabulka || soubor.compare(jmeno + QStringLiteral(".DB.new"), Qt::CaseInsensitive) == 0;
            if (soubor.compare(odmitnuty, Qt::CaseInsensitive) != 0)
                return true;
            ++pokusy;
            return false;
        });
        AtScopeExit bezHaku([] { lhp::SetFileWriteHook(nullptr); });
        env.Ui().Clear();
        EXPECT_FALSE(SpoctiCelek().ok);
        EXPECT_GT(pokusy, 0) << "the table was not created";
        EXPECT_EQ(bezTabulky(slozka), QStringList());
        if (odmitnuty.endsWith(QLatin1String(".Y02"))) {
            const QString zprava = QStringLiteral("Soubor %1 nelze odstranit").arg(QDir(slozka).filePath(odmitnuty));
            EXPECT_TRUE(env.Ui().Messages().contains(zprava)) << env.Ui().Messages().join('|').toStdString();
            EXPECT_FALSE(novaTabulka) << "the new table was written beside the old index";
            for (const char* pripona : {".DB", ".PX", ".X02", ".Y02"}) {
                QFile f(QDir(slozka).filePath(jmeno + QLatin1String(pripona)));
                EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "stara") << pripona;
            }
        }
    }
}

// A management-set table of the unit that exists but cannot be read (cut
// short) stops the loading with the damaged-table message and keeps its
// files byte for byte: it is never made anew as an empty table.
TEST(ComputeEntry, ADamagedManagementSetTableIsReportedAndKept)
{
    ProstrediUloziste env({}, &KopieUkazky);
    UlozeneNastaveni nastaveni;
    const QString db = lhp::ResolveCase(env.Env().phs + QStringLiteral("/ORGUR1.DB"));
    const QString px = lhp::ResolveCase(env.Env().phs + QStringLiteral("/ORGUR1.PX"));
    const auto obsah = [](const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const QByteArray predDb = obsah(db), predPx = obsah(px);
    ASSERT_FALSE(predPx.isEmpty());

    const TNacteniCelku n = NactiCelek(env.Env().data);
    EXPECT_FALSE(n.ok);
    const QString zpravy = n.chyba + QLatin1Char('|') + env.Ui().Messages().join(QLatin1Char('|'));
    EXPECT_TRUE(zpravy.contains(QString::fromUtf8(" je poškozená: "))) << zpravy.toStdString();
    for (const auto& s : env.Ui().History())
        EXPECT_NE(s.kind, QLatin1String("table")) << s.text.toStdString();
    EXPECT_TRUE(obsah(db) == predDb);
    EXPECT_TRUE(obsah(px) == predPx);
}

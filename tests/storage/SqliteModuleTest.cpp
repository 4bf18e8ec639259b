// The SQLite data module: creation over a unit file, the management-set
// file beside it and the program's code-list file; the settings it shares
// with the DB98 module; the required soil-improving species table.
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/TempDir.h"

#include "forest_base/MzdRegulation.h"
#include "model/ModelSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/OVR98VCL.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <memory>

namespace lhp::test {

namespace {

// Every file below a folder.
QStringList Soubory(const QString& slozka)
{
    QStringList out;
    // Hidden files count as well and the walk goes into every subfolder, so a file the module
    // might leave anywhere under the folder shows up.
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // The iterator's order is not fixed, so sorting lets two listings of the same folder compare
    // equal.
    out.sort();
    return out;
}

fixtures::StoreDescription DvaOddily()
{
    using namespace fixtures;
    StoreDescription d;
    d.ciselniky = {RustovaTabulka(), LesniTypy()};
    // Compartment 2 lists "c" before "a"; the creation test expects "a", "c", which shows the
    // detail query sorts by designation instead of keeping the order the rows were written in.
    d.strom = {Oddeleni(1, {Dilec(QStringLiteral("a")), Dilec(QStringLiteral("b"))}),
               Oddeleni(2, {Dilec(QStringLiteral("c"), {Porost(QStringLiteral("1"))}), Dilec(QStringLiteral("a"))})};
    return d;
}

}  // namespace

TEST(SqliteModule, CreationOpensThePlanQueriesAndDetailsFollowTheirMaster)
{
    LiteProstredi p(DvaOddily());
    TFOVR98VCL& m = p.Vytvor();
    // Each connection reports the file it opened, the unit file first and the management-set file
    // second.
    EXPECT_EQ(p.Ui().Messages(), QStringList({QString::fromUtf8("vcl běží") + p.Env().lite,
                                              QString::fromUtf8("PHS běží") + p.Env().phsLite}));
    QStringList jmena;
    for (Dataset* q : m.PlanoveDotazy()) {
        jmena << q->Name();
        EXPECT_TRUE(q->Active()) << q->Name().toStdString();
    }
    // The list comes back in this fixed order, master queries before their details.
    EXPECT_EQ(jmena, QStringList({"FD_LHC", "FD_Odd", "FD_DL", "FD_POROST", "FD_POR_POZN", "FD_zvlSt", "FD_Prekryv",
                                  "FD_BZL", "FD_JINE", "FD_OST", "FD_SK", "FD_PS_POZN", "FD_ETAZ", "FD_DR",
                                  "FD_Zalesneni", "FD_Poskoz", "FD_ID"}));
    EXPECT_EQ(m.FDConLHP.Params(), QStringList({"DriverID=SQLite", "Database=" + p.Env().lite,
                                                "DateTimeFormat=Binary"}));
    EXPECT_EQ(m.FDConCisel.Params().size(), 2);
    // The text after the first '=' of the second parameter is the plain path, "Database=<path>"
    // giving <path>.
    EXPECT_EQ(m.FDConLHP.Params()[1].mid(m.FDConLHP.Params()[1].indexOf(QLatin1Char('=')) + 1), p.Env().lite);

    // Code lists of the description are there, ordered by their index.
    EXPECT_EQ(m.Komponenta(QStringLiteral("FD_RustTab"))->RecordCount(), 5);
    // BK comes first because the code list is read in index order, not in the order it was
    // written.
    EXPECT_EQ(Radky(*m.Komponenta(QStringLiteral("FD_RustTab")), QStringLiteral("DR_ZKR")).first(), "BK");
    EXPECT_GT(m.Komponenta(QStringLiteral("FD_LT"))->RecordCount(), 0);

    // Right after creation the master rests on compartment 1, so only its sub-compartments are
    // seen.
    EXPECT_EQ(Radky(*m.FD_DL, QStringLiteral("DIL")), QStringList({"a", "b"}));
    m.FD_Odd->Next();
    EXPECT_EQ(m.FD_Odd->FieldByName(QStringLiteral("ODD")).AsInteger(), 2);
    // Moving the master to compartment 2 refreshes the detail, and its rows arrive sorted.
    EXPECT_EQ(Radky(*m.FD_DL, QStringLiteral("DIL")), QStringList({"a", "c"}));
    // The last sub-compartment of compartment 2 is "c", the only one given a stand.
    m.FD_DL->Last();
    EXPECT_EQ(Radky(*m.FD_POROST, QStringLiteral("POR")), QStringList({"1"}));

    // Closing and opening again keeps the order and the links.
    m.zavriSouboryLHP();
    for (Dataset* q : m.PlanoveDotazy())
        EXPECT_FALSE(q->Active()) << q->Name().toStdString();
    // Reopening puts the master back on its first row, so the detail shows compartment 1's "a",
    // "b" again.
    m.OtevriSouboryLHP();
    EXPECT_EQ(Radky(*m.FD_DL, QStringLiteral("DIL")), QStringList({"a", "b"}));
}

TEST(SqliteModule, AMissingManagementSetFileFailsTheCreationAndCreatesNothing)
{
    struct Case {
        const char* jak;
        bool bezSouboru;   // PHS without an s3db file
        bool bezSlozky;    // no PHS folder at all
    } cases[] = {{"PHS without an s3db file", true, false}, {"no PHS folder", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jak);
        fixtures::StoreDescription d;
        // Without a file name the PHS folder stays empty, with no s3db file in it.
        if (c.bezSouboru)
            d.jmenoPhsLite.reset();
        LiteProstredi p(d);
        if (c.bezSlozky) {
            ASSERT_TRUE(QDir(p.Env().phs).removeRecursively());
        }
        // A listing taken before creation; comparing it afterwards shows that the failed creation
        // left no new file behind, such as an empty database.
        const QStringList pred = Soubory(p.Dir().Path());
        TFOVR98VCL m(p.Env().lite);
        EXPECT_THROW(m.FormCreate(), Exception);
        // Neither the code lists nor the plan queries may stay open after the failure.
        EXPECT_FALSE(m.Komponenta(QStringLiteral("FD_OrgUr1"))->Active());
        EXPECT_FALSE(m.FD_LHC->Active());
        EXPECT_EQ(Soubory(p.Dir().Path()), pred);
    }
}

TEST(SqliteModule, OfTwoManagementSetFilesTheFirstInNameOrderIsUsed)
{
    LiteProstredi p;
    const QString druhy = p.Env().phs + QStringLiteral("/A_kraj.S3DB");
    // The copy's name sorts before the fixture's own file, so the module has to pick the copy and
    // open its connection on it.
    ASSERT_TRUE(QFile::copy(p.Env().phsLite, druhy));
    TFOVR98VCL& m = p.Vytvor();
    EXPECT_EQ(m.SouborPHS(), druhy);
    EXPECT_EQ(m.FDConPHS.DatabasePath(), druhy);
}

TEST(SqliteModule, AMissingPlanTableOrUnitFileFailsTheCreation)
{
    fixtures::StoreDescription d;
    // The store is written without the ETAZ table, so the plan queries cannot all open.
    d.chybi = QStringList{QStringLiteral("ETAZ.DB")};
    LiteProstredi p(d);
    EXPECT_THROW(p.Vytvor(), Exception);
    // The second call names a unit file that does not exist.
    EXPECT_THROW(p.Vytvor(p.Env().data + QStringLiteral("/jiny.s3db")), Exception);
    // Opening a missing SQLite path would normally create the file; the module must fail without
    // doing so.
    EXPECT_FALSE(QFile::exists(p.Env().data + QStringLiteral("/jiny.s3db")));
}

TEST(SqliteModule, TheSpecialStatusListFollowsThisUnitsSettings)
{
    struct Case {
        bool naZacatku;                 // the switch before creation
        std::optional<QString> phsIni;  // phs.ini of the unit
        const char* tabulka;
    } cases[] = {
        {true, QStringLiteral("[ObecneParametry]\nCiselnikZvlStBezOchrPrir=NE\n"), "ZVL_STAT"},
        {false, QStringLiteral("[ObecneParametry]\nCiselnikZvlStBezOchrPrir=ANO\n"), "ZVL_STBzOchr"},
        {false, std::nullopt, "ZVL_STBzOchr"},  // the default is ANO
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabulka);
        fixtures::StoreDescription d;
        d.phsIni = c.phsIni;
        // The second argument sets the switch before creation, and each case gives it the opposite
        // of what phs.ini says, so the table can only follow the file.
        LiteProstredi p(d, c.naZacatku);
        TFOVR98VCL& m = p.Vytvor();
        // Table names are compared without regard to case.
        EXPECT_EQ(m.FD_ZVL_Stat->TableName().toUpper(), QString::fromLatin1(c.tabulka).toUpper());
        EXPECT_TRUE(m.FD_ZVL_Stat->Active());
    }
}

TEST(SqliteModule, PhsIniComesFromBesideTheDataFolderOfQmvIni)
{
    // The unit's file lies in one store; qmv.ini names the data folder of
    // another, whose phs.ini is the one read.
    fixtures::StoreDescription jiny;
    jiny.phsIni = QStringLiteral("[ObecneParametry]\nVerzeProNarodniPark=ANO\nZpusobVyplneniPovinnehoMZD=dleMervany\n");
    TempDir dir;
    const fixtures::StoreEnvironment env2 = fixtures::WriteSqliteStore(dir.Path(), jiny);
    fixtures::StoreDescription d;
    d.phsIni = QStringLiteral("[ObecneParametry]\nVerzeProNarodniPark=NE\n");
    // qmv.ini points at the second store's data folder, so the phs.ini beside that folder is the
    // one read.
    d.qmvIni = QStringLiteral("[DATABASE]\nDATA=PATH=") + env2.data + QStringLiteral("\nMANAGER=NE\n");
    LiteProstredi p(d);
    TFOVR98VCL& m = p.Vytvor();
    // Both values come from the second store's phs.ini; the unit's own file says NE.
    EXPECT_TRUE(m.VerzeProPark);
    EXPECT_EQ(m.ZpusobVyplneniPovinnehoMZD, dleMervany);
    // The management-set file is still looked up beside the unit's own file.
    EXPECT_EQ(m.SouborPHS(), p.Env().phsLite);
    // After creation the current folder is the program folder.
    EXPECT_EQ(CurrentDir(), p.Env().program);
}

TEST(SqliteModule, TheDataFolderQuestionIsTheDb98Modules)
{
    struct Case {
        const char* manager;
        bool urcen;
        bool ptaSe;
    } cases[] = {{"NE", false, false}, {"ANO", true, false}, {"ANO", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager + std::to_string(c.urcen));
        fixtures::StoreDescription d;
        d.qmvIni = QStringLiteral("[DATABASE]\nDATA=PATH=%DATA%\nMANAGER=") + QLatin1String(c.manager) + QLatin1Char('\n');
        LiteProstredi p(d);
        // The flag is program-wide and is set again for each case before creation.
        AdresarDatUrcen = c.urcen;
        // An answer is queued so that a data-folder request cannot block.
        p.Ui().QueueSource(p.Env().data);
        p.Vytvor();
        // Only MANAGER=ANO with the folder not yet determined asks, and then exactly once.
        EXPECT_EQ(p.Ui().SourceRequests().size(), c.ptaSe ? 1u : 0u);
    }
}

TEST(SqliteModule, MelDrVyhlLoadsAtMost116RowsAndNothingOfAnEarlierUnit)
{
    struct Case {
        std::optional<int> radku;
        int zprav;
        const char* lt1;
    } cases[] = {{117, 1, "1A1,"}, {116, 0, "1A1,"}, {0, 0, "PRAZDNY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radku.value_or(-1));
        fixtures::StoreDescription d;
        d.melDrVyhl = c.radku;
        LiteProstredi p(d);
        TFOVR98VCL& m = p.Vytvor();
        // The first two messages are the start-up reports of the two connections.
        const QStringList zpravy = p.Ui().Messages().mid(2);
        EXPECT_EQ(zpravy,
                  QStringList(c.zprav, QString::fromUtf8("V LiteTabulce MelDrVyhl nesmí být více než 116 řádků.")));
        // With no rows the first entry keeps the value "PRAZDNY".
        EXPECT_EQ(VVyhlLT_MZD()[0].LT, QString::fromLatin1(c.lt1));
        EXPECT_TRUE(m.FD_MelDrVyhl->Active());
    }

    fixtures::StoreDescription d5;
    d5.melDrVyhl = 5;
    // Five rows fill entries 0 to 4 of the program-wide array.
    LiteProstredi p(d5);
    p.Vytvor();
    EXPECT_EQ(VVyhlLT_MZD()[1].Dr, QStringLiteral(",BK,JD,"));
    EXPECT_FALSE(VVyhlLT_MZD()[4].LT.isEmpty());
    fixtures::StoreDescription d3;
    d3.melDrVyhl = 3;
    TempDir dir;
    const fixtures::StoreEnvironment env3 = fixtures::WriteSqliteStore(dir.Path(), d3);
    // A second module over another unit file with 3 rows loads into the same array.
    TFOVR98VCL druhy(env3.lite);
    druhy.FormCreate();
    EXPECT_EQ(VVyhlLT_MZD()[2].LT, QStringLiteral("3A3,"));
    for (int i : {3, 4}) {
        // Entries 3 and 4, filled by the earlier unit, must be cleared and not kept.
        EXPECT_TRUE(VVyhlLT_MZD()[size_t(i)].LT.isEmpty()) << i;
        EXPECT_EQ(VVyhlLT_MZD()[size_t(i)].p, 0) << i;
    }
}

}  // namespace lhp::test

namespace lhp::test {

TEST(SqliteStoreFixture, OneDescriptionGivesEqualPlanRowsInBothStores)
{
    using namespace fixtures;
    StoreDescription d;
    d.lhc = {{QStringLiteral("LHC_KOD"), 123}};
    d.strom = {Oddeleni(
        7, {Dilec(QStringLiteral("b"),
                  {Porost(QStringLiteral("2"),
                          {Skupina(QStringLiteral("2a"),
                                   {Etaz(QStringLiteral("1"),
                                         {Drevina(QStringLiteral("BK"), {Poskozeni(3, 2)}), Navrh(2, QStringLiteral("DB")),
                                          Navrh(10, QStringLiteral("BK"))})})})})})};
    TempDir dir;
    // Both stores are written from the same description, so their plan rows should match field by
    // field.
    const StoreEnvironment db98 = WriteStore(dir.File(QStringLiteral("db98")), d);
    const StoreEnvironment lite = WriteSqliteStore(dir.File(QStringLiteral("lite")), d);
    SqliteConnection spojeni;
    spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + lite.lite;

    struct Par {
        const char* soubor;
        const char* tabulka;
        const char* predek;  // an ancestor designation the SQLite row carries
        const char* hodnota;
    } pary[] = {
        {"LHC.DB", "lhc", nullptr, nullptr},       {"ODDELENI.DB", "Oddeleni", nullptr, nullptr},
        {"DILEC.DB", "dilec", "ODD", "7"},         {"POROST.DB", "porost", "DIL", "b"},
        {"PS.DB", "ps", "POR", "2"},               {"ETAZ.DB", "etaz", "PSK", "2a"},
        {"DREVINA.DB", "drevina", "ETAZ", "1"},    {"POSKOZ.DB", "poskoz", "DR_ZKR", "BK"},
        {"ID.DB", "id", nullptr, nullptr},
    };
    for (const Par& p : pary) {
        SCOPED_TRACE(p.soubor);
        auto t = NewTable(db98.data + QLatin1Char('/') + QLatin1String(p.soubor));
        t->Open();
        auto q = NewQuery(&spojeni);
        q->SetSQL(QStringLiteral("Select * from ") + QLatin1String(p.tabulka));
        q->Open();
        // Equal counts keep the paired walk in step, and a count above zero keeps it from passing
        // on an empty table.
        ASSERT_EQ(t->RecordCount(), q->RecordCount());
        ASSERT_GT(t->RecordCount(), 0);
        // The two rows are advanced together, which relies on both stores returning rows in the
        // same order.
        for (t->First(), q->First(); !t->Eof(); t->Next(), q->Next()) {
            for (int i = 0; i < t->FieldCount(); ++i) {
                const QString jmeno = t->Fields(i).FieldName();
                // The SQLite store names the storey's ZAKM_ET column ZAKM.
                const QString lite = jmeno.compare(QLatin1String("ZAKM_ET"), Qt::CaseInsensitive) == 0
                                         ? QStringLiteral("ZAKM")
                                         : jmeno;
                EXPECT_EQ(q->FieldByName(lite).AsString(), t->Fields(i).AsString()) << jmeno.toStdString();
            }
            // SQLite rows carry their parent's designation, which DB98 rows lack; for example the
            // dilec row holds ODD=7.
            if (p.predek) {
                EXPECT_EQ(q->FieldByName(QLatin1String(p.predek)).AsString(), QLatin1String(p.hodnota));
            }
        }
    }
    // Afforestation proposals are rows of their own table.
    auto zal = NewQuery(&spojeni);
    zal->SetSQL(QStringLiteral("Select * from zalesneni"));
    zal->Open();
    ASSERT_EQ(zal->RecordCount(), 1);
    EXPECT_EQ(zal->FieldByName(QStringLiteral("ZAL_DR")).AsString(), QStringLiteral("DB"));
    EXPECT_EQ(zal->FieldByName(QStringLiteral("PSK")).AsString(), QStringLiteral("2a"));
}

}  // namespace lhp::test

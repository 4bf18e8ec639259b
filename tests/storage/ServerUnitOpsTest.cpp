// Whole-unit operations of the SQL-server store over the data source "LHP"
// (an SQLite file, or the PostgreSQL server in the run with
// LHP_TEST_SQL_SERVER=postgres): copying a unit under a new code pair,
// deleting and renumbering it, the existing-pair check and positioning the
// unit list. Rows are counted through a connection of their own.
#include <gtest/gtest.h>

#include "framework/KruvoUtils.h"
#include "platform/DatasetFactory.h"
#include "platform/OdbcDatabase.h"
#include "platform/SqlLog.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"
#include "storage/UDtb_LesKopie.h"
#include "tests/support/SqlFixtures.h"

#include <QDir>

#include <memory>
#include <span>

namespace {

// The thirteen tables the fixture creates, each keyed first by LHC_KOD and LHC_KOD_ID; the tests
// count a unit's rows in every one of them, and a whole-unit delete must send one DELETE per
// table.
const QStringList kTabulky{"LHC",     "MAJETEK", "POROST",     "PREKRYV",    "POROST_SKUP", "PS_V_KU", "ETAZ",
                           "DREVINA", "SKODY",   "DREV_ZALES", "BEZLESI",    "JINE_POZ",    "PARC_PL_JP"};

// Three units: 123/1 with 250 stands and a row in every table, 130/2 with
// other land and its parcels, 200000/0 with an apostrophe in a group text.
QStringList Obchod()
{
    // Every table starts with the unit key k, and the stand tables add the location columns in s.
    // The inserts below are positional VALUES lists, so the column order here fixes what each
    // value means.
    const QString k = QStringLiteral("LHC_KOD integer, LHC_KOD_ID integer");
    const QString s = k + QStringLiteral(", ODD integer, ODD_ID integer, DIL varchar(5), POR varchar(5)");
    QStringList q;
    if (!lhp::test::OdbcFixture::LhpOnPostgres())
        q << QStringLiteral("PRAGMA journal_mode=WAL");
    q << QStringLiteral("create table LHC (%1, LHC_NAZ varchar(40), ETAT_TO integer)").arg(k)
      << QStringLiteral("create table MAJETEK (%1, MAJ_KOD integer)").arg(k)
      << QStringLiteral("create table POROST (%1, PLOCHA double precision)").arg(s)
      << QStringLiteral("create table PREKRYV (%1, KATEGORIE varchar(5))").arg(s)
      << QStringLiteral("create table POROST_SKUP (%1, PSK varchar(20), PSK_P double precision, PSK_TEXT varchar(80))")
             .arg(s)
      << QStringLiteral("create table PS_V_KU (%1, PSK varchar(20), KU_KOD integer)").arg(s)
      << QStringLiteral("create table ETAZ (%1, PSK varchar(20), ETAZ varchar(3))").arg(s)
      << QStringLiteral("create table DREVINA (%1, PSK varchar(20), ETAZ varchar(3), DR_ZKR varchar(3))").arg(s)
      << QStringLiteral("create table SKODY (%1, PSK varchar(20), ETAZ varchar(3), DR_ZKR varchar(3), POSKOZ_D integer)")
             .arg(s)
      << QStringLiteral("create table DREV_ZALES (%1, PSK varchar(20), ETAZ varchar(3), ZAL_DR varchar(3))").arg(s)
      << QStringLiteral("create table BEZLESI (%1, BZL integer, BZL_ID integer)").arg(s)
      << QStringLiteral("create table JINE_POZ (%1, JP integer, JP_ID integer, MAJ_KOD integer)").arg(s)
      << QStringLiteral("create table PARC_PL_JP (%1, JP integer, JP_ID integer, MAJ_KOD integer, PAR_CIS integer, "
                        "PAR_SKU_KN integer, PAR_POD integer, PAR_DIL integer)")
             .arg(s);
    // The doubled apostrophe stores O'Neil; the copy test expects it to be doubled again in the
    // INSERT it sends. ETAT_TO is null here so the null path of the value formatting is also
    // exercised.
    q << QStringLiteral("insert into LHC values (123, 1, 'O''Neil', null)")
      << QStringLiteral("insert into LHC values (130, 2, 'Lhota', 5)")
      << QStringLiteral("insert into LHC values (200000, 0, 'Les', 0)")
      << QStringLiteral("insert into MAJETEK values (123, 1, 314)");
    // There are 250 stands so that a table copy crosses the 100-row commit portions twice: commits
    // are logged at 100 and 200, and the last 50 rows are closed by the "všechno zkopíroval" line
    // instead.
    for (int i = 1; i <= 250; ++i)
        q << QStringLiteral("insert into POROST values (123, 1, %1, 0, 'a', '1', 2.5)").arg(i);
    // This is the shared key and location of every single row of unit 123/1: compartment 1, ODD_ID
    // 0, part 'a', stand '1'. ETAZ gets storeys 1 and 2, but only storey 1 has species (SM and
    // BK), which the species working table test relies on.
    const QString r = QStringLiteral("123, 1, 1, 0, 'a', '1'");
    q << QStringLiteral("insert into PREKRYV values (%1, '10a')").arg(r)
      << QStringLiteral("insert into POROST_SKUP values (%1, '1', 1.5, 'x')").arg(r)
      << QStringLiteral("insert into PS_V_KU values (%1, '1', 600)").arg(r)
      << QStringLiteral("insert into ETAZ values (%1, '1', '1')").arg(r)
      << QStringLiteral("insert into DREVINA values (%1, '1', '1', 'SM')").arg(r)
      << QStringLiteral("insert into DREVINA values (%1, '1', '1', 'BK')").arg(r)
      << QStringLiteral("insert into ETAZ values (%1, '1', '2')").arg(r)
      << QStringLiteral("insert into SKODY values (%1, '1', '1', 'SM', 3)").arg(r)
      << QStringLiteral("insert into DREV_ZALES values (%1, '1', '1', 'DB')").arg(r)
      << QStringLiteral("insert into BEZLESI values (%1, 1, 0)").arg(r)
      << QStringLiteral("insert into JINE_POZ values (%1, 2, 0, 314)").arg(r)
      << QStringLiteral("insert into PARC_PL_JP values (%1, 2, 0, 314, 77, 600, 0, 0)").arg(r)
      << QStringLiteral("insert into POROST values (130, 2, 1, 0, 'a', '1', null)")
      << QStringLiteral("insert into JINE_POZ values (130, 2, 1, 0, 'a', '1', 1, 0, 1)")
      << QStringLiteral("insert into PARC_PL_JP values (130, 2, 1, 0, 'a', '1', 1, 0, 1, 5, 600, 0, 0)")
      << QStringLiteral("insert into PARC_PL_JP values (130, 2, 1, 0, 'a', '1', 1, 0, 1, 6, 600, 0, 0)")
      << QStringLiteral("insert into POROST_SKUP values (200000, 0, 5, 0, 'a', '1', '2', 1, 'O''Brien')");
    // Unit 130/2 has one stand with a null area, other land JP 1, and two parcels (5 and 6) under
    // that other land.
    return q;
}

// Each test writes a fresh store from Obchod, opens the main connection LHP_ORAC and a second one,
// LHP_NOVA, for copied rows. It then routes user prompts and messages into a recorder whose beeps
// and messages the tests check.
class ServerUnitOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the driver no store can be written, so the test is skipped rather than failed.
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        // A non-empty reason means the store could not be written. That counts as a failure only
        // when the run demands the server; otherwise the test is skipped.
        const QString reason = odbc.WriteLhpStore(Obchod());
        if (!reason.isEmpty()) {
            if (lhp::test::OdbcFixture::ServerRequired())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        // The recorder replaces the installed interaction for the test, and TearDown puts the
        // previous one back.
        previous = lhp::InstallUserInteraction(ui);
        Pripoj(hlavni, "LHP_ORAC");
        Pripoj(nova, "LHP_NOVA");
        QuLHC = lhp::NewQuery(QStringLiteral("LHP_ORAC"));
        // The list is ordered by the code pair. Positioning on a missing pair relies on this order
        // to land on the next unit, or on the last one.
        QuLHC->SQL() << QStringLiteral("select * from LHC") << QStringLiteral("order by LHC_KOD , LHC_KOD_ID");
        Query1 = lhp::NewQuery(QStringLiteral("LHP_ORAC"));
        Query2 = lhp::NewQuery(QStringLiteral("LHP_ORAC"));
        // Vloz writes through LHP_NOVA, so copied rows belong to that connection's transaction,
        // not to the main one.
        Vloz = lhp::NewQuery(QStringLiteral("LHP_NOVA"));
    }
    void TearDown() override
    {
        // The statement log is shared by all tests, so it is switched off and emptied here so the
        // next test starts without this test's statements.
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
        if (previous)
            lhp::InstallUserInteraction(previous);
    }
    static void Pripoj(lhp::OdbcDatabase& db, const char* jmeno)
    {
        db.SetDatabaseName(QString::fromLatin1(jmeno));
        db.SetAliasName(QStringLiteral("LHP"));
        db.SetLoginPrompt(false);
        // NOAUTOCOMMIT means nothing a test executes becomes visible to other connections until
        // Commit. That is why each setup statement below is followed by a Commit.
        db.Params() = QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"), QStringLiteral("USER NAME=LHP"),
                                  QStringLiteral("PASSWORD=")};
        db.Open();
    }
    // Rows of the unit in a table, counted through a fresh connection.
    static int Pocet(const QString& tabulka, int kod, int id)
    {
        lhp::OdbcDatabase db;
        Pripoj(db, "LHP_POCET");
        const lhp::OdbcResult r = db.Fetch(QStringLiteral("select count(*) from %1 where LHC_KOD=%2 and LHC_KOD_ID=%3")
                                               .arg(tabulka)
                                               .arg(kod)
                                               .arg(id));
        // A count(*) query always returns exactly one row with one column.
        return r.rows.at(0).at(0).toInt();
    }
    void NaLHC(int kod, int id)
    {
        nastavQuLHC(*QuLHC, kod, id);
        // An ASSERT inside a helper returns only from the helper, so a failed positioning is
        // reported but the calling test goes on.
        ASSERT_EQ(QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), kod);
    }

    lhp::test::OdbcFixture odbc;
    std::shared_ptr<lhp::RecordingUserInteraction> ui = std::make_shared<lhp::RecordingUserInteraction>();
    std::shared_ptr<lhp::UserInteraction> previous;
    lhp::OdbcDatabase hlavni, nova;
    std::unique_ptr<lhp::Dataset> QuLHC, Query1, Query2, Vloz;
};

}  // namespace

TEST_F(ServerUnitOps, CopyCommitsInPortionsAndCopiesEveryTable)
{
    NaLHC(123, 1);
    // 130/2 is in the fixture and 124/1 is not. The copy below targets 124/1 and so passes the
    // existing-pair check.
    EXPECT_TRUE(ExistujeLHC(*Query2, QStringLiteral("130"), QStringLiteral("2")));
    EXPECT_FALSE(ExistujeLHC(*Query2, QStringLiteral("124"), QStringLiteral("1")));
    EXPECT_EQ(ZpravaLHCExistuje(QStringLiteral("Nelze zkopírovat. LHC_KOD "), QStringLiteral("124"), QStringLiteral("1")),
              QStringLiteral("Nelze zkopírovat. LHC_KOD \"124\", LHC_KOD_ID \"1\" již existuje. Zadej znovu."));

    lhp::StatementLog().SetEnabled(true);
    QStringList log;
    // This copies the unit the list stands on (123/1) as 124/1, table by table, through nova and
    // Vloz. Query2 reads the source rows, and progress lines go into log.
    ZkopirujLHC(*QuLHC, nova, *Vloz, *Query2, nullptr, &log, QStringLiteral("124"), QStringLiteral("1"));
    EXPECT_TRUE(log.contains(QStringLiteral("V tabulce POROST 100 proveden commit")));
    EXPECT_TRUE(log.contains(QStringLiteral("V tabulce POROST 200 proveden commit")));
    EXPECT_FALSE(log.contains(QStringLiteral("V tabulce POROST 250 proveden commit")));
    EXPECT_TRUE(log.contains(QStringLiteral("V tabulce SKODY jsem všechno zkopíroval.")));
    const QStringList poslane = lhp::StatementLog().Texts();
    // Sent values are formatted as text: strings are wrapped in spaces and quotes with the
    // apostrophe doubled, a null stays null, and the new code pair replaces the first two columns.
    EXPECT_TRUE(poslane.contains(QStringLiteral("INSERT into LHC VALUES (124,1, 'O''Neil' ,null)")));
    EXPECT_TRUE(poslane.contains(QStringLiteral("INSERT into POROST VALUES (124,1,1,0, 'a' , '1' ,2.5)")));
    for (const QString& t : kTabulky)
        EXPECT_EQ(Pocet(t, 124, 1), Pocet(t, 123, 1)) << t.toStdString();
    // JINE_POZ of unit 123/1 has one parcel row, and the copy carries it along, so 124/1 ends with
    // exactly one.
    EXPECT_EQ(Pocet(QStringLiteral("PARC_PL_JP"), 124, 1), 1) << "other land's parcels go with the copy";
    // Any refused row would beep, so zero beeps means every insert was taken.
    EXPECT_EQ(ui->Beeps(), 0);
}

TEST_F(ServerUnitOps, ARefusedRowIsLoggedAndTheCopyGoesOn)
{
    // MALA has only the two key columns, so any wider row sent to it is refused by the server.
    hlavni.ExecSQL(QStringLiteral("create table MALA (LHC_KOD integer, LHC_KOD_ID integer)"));
    hlavni.Commit();
    NaLHC(123, 1);
    QStringList log;
    // LHC has four columns, MALA two: the server refuses every row.
    zkopirujCeleQuery(QStringLiteral("MALA"), 2, &log, QString(), QStringLiteral("9"), QStringLiteral("9"), *QuLHC,
                      *Vloz, nullptr, nova);
    EXPECT_EQ(log.filter(QStringLiteral("Nelze provést 'INSERT into MALA VALUES (9,9,")).size(), 3);
    EXPECT_EQ(ui->Beeps(), 3);
    EXPECT_EQ(log.last(), QStringLiteral("V tabulce MALA jsem všechno zkopíroval."));

    // Mode 1 tries a refused row once more with ODD_ID -1.
    log.clear();
    // This selects the single POROST row of unit 123/1 in compartment 1.
    Query2->SQL() = QStringList{QStringLiteral("select * from POROST where LHC_KOD=123 and ODD=1")};
    // In mode 1, the typed compartment ID "4" replaces ODD_ID, the fourth value. After the refusal
    // the row is tried once more with -1; that second refusal is only logged, with no third try,
    // so the log has exactly three lines.
    zkopirujCeleQuery(QStringLiteral("MALA"), 1, &log, QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("9"),
                      *Query2, *Vloz, nullptr, nova);
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("Nelze provést 'INSERT into MALA VALUES (9,9,1,4, 'a' , '1' ,2.5)'"));
    EXPECT_EQ(log[1], QStringLiteral("Zkusím to nahrát s ODD_ID=-1"));
    EXPECT_EQ(log[2], QStringLiteral("Nelze provést 'INSERT into MALA VALUES (9,9,1,-1, 'a' , '1' ,2.5)'"));
    // Rolling back nova discards whatever the failed copy left pending, so nothing carries over
    // into the counts.
    nova.Rollback();
}

// The compartment ID typed for the copied rows goes into the statement only
// as a whole number; anything else is refused like a value the server will
// not take, and the row goes in with -1: a typed text never adds rows or
// values of its own.
TEST_F(ServerUnitOps, ATypedCompartmentIdGoesInOnlyAsAWholeNumber)
{
    // Each case pairs what the user typed as the compartment ID with the ODD_ID expected in the
    // stored row. Only a whole number, with surrounding spaces trimmed as in " 5 ", is kept. Every
    // other text falls back to -1.
    const struct {
        const char* zadano;
        int ulozeno;
    } pripady[] = {
        {"4", 4},
        {" 5 ", 5},
        {"7, 'a' , '1' ,2.5),(9,9,1,8", -1},
        {"1 or 1=1", -1},
        {"2'", -1},
    };
    // KOPIE gets POROST's columns and no rows ("where 1=0"), so every row counted later comes from
    // the cases.
    hlavni.ExecSQL(QStringLiteral("create table KOPIE as select * from POROST where 1=0"));
    hlavni.Commit();
    // Each case copies the unit's one row of compartment 1 as unit 900 + i.
    QList<QStringList> logy;
    for (int i = 0; i < int(std::size(pripady)); ++i) {
        QStringList log;
        Query2->SQL() = QStringList{QStringLiteral("select * from POROST where LHC_KOD=123 and ODD=1")};
        // Case i copies under code 900 + i with ID 1, which keeps the cases apart. For example,
        // the third case's row must be found under 902 with ODD_ID -1.
        zkopirujCeleQuery(QStringLiteral("KOPIE"), 1, &log, QString::fromUtf8(pripady[i].zadano),
                          QStringLiteral("1"), QString::number(900 + i), *Query2, *Vloz, nullptr, nova);
        // The query is closed so the next case's new SQL is read afresh rather than reusing an
        // open result.
        Query2->Close();
        logy << log;
    }
    // The copies are committed on nova so the separate counting connection can see them.
    nova.Commit();
    lhp::OdbcDatabase db;
    Pripoj(db, "LHP_POCET");
    for (int i = 0; i < int(std::size(pripady)); ++i) {
        SCOPED_TRACE(pripady[i].zadano);
        const QString radky = logy[i].join('|');
        const lhp::OdbcResult r = db.Fetch(QStringLiteral("select ODD_ID from KOPIE where LHC_KOD=%1").arg(900 + i));
        // Exactly one row per case shows a typed text never adds a row. In particular, the third
        // case, spliced into the VALUES list, would otherwise make a second one.
        ASSERT_EQ(r.rows.size(), 1u) << radky.toStdString();
        EXPECT_EQ(r.rows.at(0).at(0).toInt(), pripady[i].ulozeno) << radky.toStdString();
        // The retry message appears exactly when the stored value is -1, so a fallback never
        // happens silently.
        EXPECT_EQ(logy[i].contains(QStringLiteral("Zkusím to nahrát s ODD_ID=-1")), pripady[i].ulozeno == -1)
            << radky.toStdString();
    }
    // The total of five matches the number of cases, so no case wrote into another case's code
    // either.
    EXPECT_EQ(db.Fetch(QStringLiteral("select count(*) from KOPIE")).rows.at(0).at(0).toInt(),
              int(std::size(pripady)));
}

TEST_F(ServerUnitOps, DeleteRemovesTheUnitFromEveryTableWithParcelsBeforeOtherLand)
{
    lhp::StatementLog().SetEnabled(true);
    // The unit's rows are emptied from the other tables first; its LHC row is deleted by the next
    // call. Together they send 12 + 1 = 13 DELETE statements.
    VyprazdniTabulkyProLHC(hlavni, *Query1, nullptr, QStringLiteral("123"), 1, QStringLiteral("O'Neil"));
    SmazRadekLHC(hlavni, *Query1, nullptr, QStringLiteral("123"), QStringLiteral("1"));
    const QStringList poslane = lhp::StatementLog().Texts().filter(QStringLiteral("DELETE"));
    ASSERT_EQ(poslane.size(), 13);
    // SKODY goes first and LHC last, so no dependent rows are left behind without their unit while
    // the deletes run. Parcels must also go before the other land they belong to.
    EXPECT_EQ(poslane.first(), QStringLiteral("DELETE SKODY where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))"));
    EXPECT_EQ(poslane.last(), QStringLiteral("DELETE LHC where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))"));
    EXPECT_LT(poslane.indexOf(QStringLiteral("DELETE PARC_PL_JP where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))")),
              poslane.indexOf(QStringLiteral("DELETE JINE_POZ where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))")));
    for (const QString& t : kTabulky)
        EXPECT_EQ(Pocet(t, 123, 1), 0) << t.toStdString();
    // Only 123/1 is deleted; unit 130/2 keeps both of its parcels.
    EXPECT_EQ(Pocet(QStringLiteral("PARC_PL_JP"), 130, 2), 2) << "another unit keeps its rows";
}

TEST_F(ServerUnitOps, RenumberingMovesEveryTableOrNone)
{
    // The trigger syntax is SQLite's, so the refusal case runs only on the file store.
    if (!lhp::test::OdbcFixture::LhpOnPostgres()) {
        // A trigger refuses the update of POROST: nothing is renumbered.
        hlavni.ExecSQL(QStringLiteral("create trigger ZADNE before update on POROST begin "
                                      "select raise(abort, 'porost nelze měnit'); end"));
        hlavni.Commit();
        // The trigger makes the POROST update fail. The renumbering then returns false and reports
        // the server's message once. No table shows 125/3, and SKODY still holds its row under
        // 123/1, so the tables already changed were undone too.
        EXPECT_FALSE(PrecislujCeleLHC(hlavni, *Query1, nullptr, QStringLiteral("123"), QStringLiteral("1"),
                                      QStringLiteral("125"), QStringLiteral("3")));
        ASSERT_EQ(ui->Messages().size(), 1);
        EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("porost nelze měnit"))) << ui->Messages()[0].toStdString();
        for (const QString& t : kTabulky)
            EXPECT_EQ(Pocet(t, 125, 3), 0) << t.toStdString();
        EXPECT_EQ(Pocet(QStringLiteral("SKODY"), 123, 1), 1);
        // The trigger is dropped and committed so the second renumbering below can go through.
        hlavni.ExecSQL(QStringLiteral("drop trigger ZADNE"));
        hlavni.Commit();
    }
    // The stand count is read before the move to check that the same number arrives under 125/3.
    const int porost = Pocet(QStringLiteral("POROST"), 123, 1);
    EXPECT_TRUE(PrecislujCeleLHC(hlavni, *Query1, nullptr, QStringLiteral("123"), QStringLiteral("1"),
                                 QStringLiteral("125"), QStringLiteral("3")));
    EXPECT_EQ(Pocet(QStringLiteral("POROST"), 125, 3), porost);
    for (const QString& t : kTabulky)
        EXPECT_EQ(Pocet(t, 123, 1), 0) << t.toStdString();
    // The one parcel of unit 123/1 moves with it to 125/3.
    EXPECT_EQ(Pocet(QStringLiteral("PARC_PL_JP"), 125, 3), 1) << "parcels move with their unit";
}

TEST_F(ServerUnitOps, PositioningTheList)
{
    // Each case is the pair asked for and the pair the list should stand on afterwards. With the
    // list ordered as 123/1, 130/2, 200000/0: an existing pair is found; a missing one lands on
    // the next pair in order; anything beyond the end lands on the last unit; 0/0 lands on the
    // first.
    const struct {
        int kod, id, naKod, naId;
    } pripady[] = {
        {130, 2, 130, 2},
        {124, 0, 130, 2},       // the next unit
        {999999, 9, 200000, 0}, // beyond the last unit: the end of the list
        {0, 0, 123, 1},
    };
    for (const auto& p : pripady) {
        nastavQuLHC(*QuLHC, p.kod, p.id);
        EXPECT_EQ(QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), p.naKod) << p.kod;
        EXPECT_EQ(QuLHC->FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger(), p.naId) << p.kod;
    }
}

TEST_F(ServerUnitOps, DatesGoAsDayMonthYearLiterals)
{
    // The expected literal uses Czech month abbreviations, which the PostgreSQL server does not
    // parse, so this runs on the file store only.
    if (lhp::test::OdbcFixture::LhpOnPostgres())
        GTEST_SKIP() << "the server takes no day-month-year literal with Czech month names";
    hlavni.ExecSQL(QStringLiteral("create table PLATNOST (LHC_KOD integer, LHC_KOD_ID integer, OD date)"));
    hlavni.ExecSQL(QStringLiteral("insert into PLATNOST values (1, 1, '2021-03-05')"));
    hlavni.ExecSQL(QStringLiteral("insert into PLATNOST values (1, 1, null)"));
    hlavni.Commit();
    lhp::StatementLog().SetEnabled(true);
    QStringList log;
    // This copies unit 1/1 of PLATNOST as 2/1. The stored date must be sent as one quoted
    // day-month-year literal with a three-letter Czech month, and the null date as a plain null.
    zkopirujTabulkuLHC(QStringLiteral("PLATNOST"), QStringLiteral("2"), QStringLiteral("1"), nullptr, nova, &log,
                       *Query2, *Vloz, QStringLiteral("1"), QStringLiteral("1"));
    const QStringList poslane = lhp::StatementLog().Texts().filter(QStringLiteral("INSERT"));
    EXPECT_EQ(poslane, (QStringList{QStringLiteral("INSERT into PLATNOST VALUES (2,1,'05-BŘE-2021')"),
                                    QStringLiteral("INSERT into PLATNOST VALUES (2,1,null)")}));
    // Both rows, dated and undated, arrive under 2/1.
    EXPECT_EQ(Pocet(QStringLiteral("PLATNOST"), 2, 1), 2);
}

// The scan's lines are conditions that "OprČarka" runs: a designation with
// an apostrophe, or one holding a piece of SQL, names its own group alone,
// and so does an empty one, held as null or as the empty text (on the
// server as well: its 9001 queries take a few seconds).
TEST_F(ServerUnitOps, ApostropheScanListsTheStandGroups)
{
    // Each case is one stand group of unit 200000/0. The expected scan line uses "is null or =''"
    // for the empty text columns but plain "is null" for the integer ODD, and it doubles every
    // apostrophe of the designation.
    const struct {
        const char *odd, *dil, *por, *psk;  // nullptr: held as null
        const char* radek;                  // "" when the group's text has no apostrophe
    } pripady[] = {
        {"5", "a", "1", "2", "or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR='1') and(PSK='2') )"},
        {"5", "a", "1", "2'b", "or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR='1') and(PSK='2''b') )"},
        {"5", "a", "1", "3' or 'a'='a",
         "or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR='1') and(PSK='3'' or ''a''=''a') )"},
        {"5", "a", "1", "4", ""},
        {"5", nullptr, "1", "5",
         "or( LHC_KOD=200000 and(ODD=5) and(DIL is null or DIL='') and(POR='1') and(PSK='5') )"},
        {"5", "", "2", "5",
         "or( LHC_KOD=200000 and(ODD=5) and(DIL is null or DIL='') and(POR='2') and(PSK='5') )"},
        {"5", "a", nullptr, "6",
         "or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR is null or POR='') and(PSK='6') )"},
        {"5", "a", "3", nullptr,
         "or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR='3') and(PSK is null or PSK='') )"},
        {nullptr, "a", "1", "7",
         "or( LHC_KOD=200000 and(ODD is null) and(DIL='a') and(POR='1') and(PSK='7') )"},
    };
    // This turns a designation into an SQL literal, with apostrophes doubled, or into null for
    // nullptr, so the inserted rows hold exactly the texts of the cases.
    const auto hodnota = [](const char* v) {
        return v ? QStringLiteral("'") + QString::fromLatin1(v).replace(QLatin1Char('\''), QStringLiteral("''"))
                       + QLatin1Char('\'')
                 : QStringLiteral("null");
    };
    // The first is the fixture's group.
    for (const auto& p : std::span(pripady).subspan(1))
        hlavni.ExecSQL(QStringLiteral("insert into POROST_SKUP values (200000, 0, %1, 0, %2, %3, %4, 1, '%5')")
                           .arg(p.odd ? QString::fromLatin1(p.odd) : QStringLiteral("null"), hodnota(p.dil),
                                hodnota(p.por), hodnota(p.psk),
                                *p.radek ? QStringLiteral("d''Art") : QStringLiteral("x")));
    hlavni.Commit();
    QStringList log;
    // VybCarka appends one condition per stand group whose text holds an apostrophe. The expected
    // list is the cases' non-empty lines in the order of the cases.
    VybCarka(*Query1, nullptr, log);
    QStringList radky;
    for (const auto& p : pripady)
        if (*p.radek)
            radky << QString::fromLatin1(p.radek);
    EXPECT_EQ(log, radky);
    for (const QString& radek : log) {
        SCOPED_TRACE(radek.toStdString());
        int pocet = -1;
        // A line that is not valid SQL throws from Fetch; that is recorded as a failure and the
        // count stays -1.
        try {
            // Dropping the leading "or" leaves the bare condition. It must match exactly one
            // group: the two cases with an empty part (null and '') share the same DIL test and
            // are told apart only by POR 1 versus 2.
            pocet = hlavni.Fetch(QStringLiteral("select count(*) from POROST_SKUP where") + radek.mid(2))
                        .rows.at(0)
                        .at(0)
                        .toInt();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(pocet, 1);
    }
}

namespace {

// The unit-list window's commands with scripted answers.
class ServerUnitWindow : public ::testing::Test {
protected:
    // This runs the same store setup as ServerUnitOps, but drives the unit-list window itself. The
    // list is opened and put on 123/1 before each test.
    void SetUp() override
    {
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        const QString reason = odbc.WriteLhpStore(Obchod());
        if (!reason.isEmpty()) {
            if (lhp::test::OdbcFixture::ServerRequired())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        previous = lhp::InstallUserInteraction(ui);
        forma = std::make_unique<TFU_DTB_LES>();
        ASSERT_TRUE(forma->OtevriLHC());
        nastavQuLHC(*forma->QuLHC, 123, 1);
    }
    void TearDown() override
    {
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
        forma.reset();
        if (previous)
            lhp::InstallUserInteraction(previous);
    }
    // This builds a filled prompt answer carrying a code pair; the default-constructed answer is
    // what the copy test sends as Storno.
    static lhp::PromptAnswer Par(const char* kod, const char* id)
    {
        return {true, QString::fromLatin1(kod), QString::fromLatin1(id), false};
    }
    // This counts committed rows through its own connection, as the other fixture's Pocet does.
    static int Pocet(const QString& tabulka, int kod, int id)
    {
        lhp::OdbcDatabase db;
        db.SetDatabaseName(QStringLiteral("LHP_POCET"));
        db.SetAliasName(QStringLiteral("LHP"));
        db.Params() = QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"), QStringLiteral("USER NAME=LHP"),
                                  QStringLiteral("PASSWORD=")};
        return db.Fetch(QStringLiteral("select count(*) from %1 where LHC_KOD=%2 and LHC_KOD_ID=%3").arg(tabulka).arg(kod).arg(id))
            .rows.at(0)
            .at(0)
            .toInt();
    }

    lhp::test::OdbcFixture odbc;
    std::shared_ptr<lhp::RecordingUserInteraction> ui = std::make_shared<lhp::RecordingUserInteraction>();
    std::shared_ptr<lhp::UserInteraction> previous;
    std::unique_ptr<TFU_DTB_LES> forma;
};

}  // namespace

TEST_F(ServerUnitWindow, CopyAsksAgainForAnExistingPairAndForABadEntry)
{
    // Three answers are queued. The existing pair 130/2 is refused and asked again; "12x" is
    // rejected as a bad entry; " 124 " is taken with its spaces trimmed. That gives two messages
    // and three prompts in all.
    ui->QueuePrompt(Par("130", "2"));
    ui->QueuePrompt(Par("12x", "1"));
    ui->QueuePrompt(Par(" 124 ", "1"));
    forma->KopirujLHC();
    EXPECT_EQ(ui->Messages(), (QStringList{QStringLiteral(
                                               "Nelze zkopírovat. LHC_KOD \"130\", LHC_KOD_ID \"2\" již existuje. Zadej znovu."),
                                           QStringLiteral("Zadání není v pořádku.")}));
    ASSERT_EQ(ui->PromptRequests().size(), 3u);
    EXPECT_EQ(ui->PromptRequests()[0].edit1, QStringLiteral("123")) << "preset with the current unit";
    EXPECT_EQ(ui->PromptRequests()[0].caption, QStringLiteral("Zadej LHC"));
    // All 250 stands and the unit row arrive under 124/1.
    EXPECT_EQ(Pocet(QStringLiteral("POROST"), 124, 1), 250);
    EXPECT_EQ(Pocet(QStringLiteral("LHC"), 124, 1), 1);
    // After the copy, Query1 is back on the main connection LHP_ORAC.
    EXPECT_EQ(forma->Query1->DatabaseName(), QStringLiteral("LHP_ORAC"));
    if (lhp::test::OdbcFixture::LhpOnPostgres()) {
        // Read committed: the main connection sees the copy at once.
        EXPECT_EQ(forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), 124);
    }

    // "Storno" ends the command.
    ui->QueuePrompt(lhp::PromptAnswer{});
    forma->KopirujLHC();
    EXPECT_EQ(Pocet(QStringLiteral("LHC"), 123, 1), 1);
}

TEST_F(ServerUnitWindow, RenumberingRefusesAnExistingPairAndDeleteAsksFirst)
{
    // The existing pair is refused with the renaming message; the second answer moves all 250
    // stands to 125/3, and the list follows the unit there.
    ui->QueuePrompt(Par("130", "2"));
    ui->QueuePrompt(Par("125", "3"));
    forma->PrecislujLHC();
    EXPECT_EQ(ui->Messages(),
              QStringList{QStringLiteral("Nelze přejmenovat. LHC_KOD \"130\", LHC_KOD_ID \"2\" již existuje. Zadej znovu.")});
    EXPECT_EQ(Pocet(QStringLiteral("POROST"), 125, 3), 250);
    EXPECT_EQ(Pocet(QStringLiteral("POROST"), 123, 1), 0);
    EXPECT_EQ(forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), 125);

    // Answering No leaves the unit in place; Yes deletes its row and its stands.
    ui->QueueAnswer(lhp::Answer::No);
    forma->ZrusLHC();
    EXPECT_EQ(Pocet(QStringLiteral("LHC"), 125, 3), 1);
    ui->QueueAnswer(lhp::Answer::Yes);
    forma->ZrusLHC();
    EXPECT_EQ(Pocet(QStringLiteral("LHC"), 125, 3), 0);
    EXPECT_EQ(Pocet(QStringLiteral("POROST"), 125, 3), 0);
}

TEST_F(ServerUnitOps, RowsAfterARefusedRowAreStillCopied)
{
    // The unique LHC_NAZ together with the existing 'Lhota' row makes only the 130/2 row of LHC
    // refused.
    hlavni.ExecSQL(QStringLiteral("create table LHC_CIL (LHC_KOD integer, LHC_KOD_ID integer, LHC_NAZ varchar(40) unique, "
                                  "ETAT_TO integer)"));
    hlavni.ExecSQL(QStringLiteral("insert into LHC_CIL values (1, 1, 'Lhota', 0)"));
    hlavni.Commit();
    // Positioning on 0/0 puts the list on its first row, so the mode 2 copy walks all three units
    // in order.
    nastavQuLHC(*QuLHC, 0, 0);
    QStringList log;
    zkopirujCeleQuery(QStringLiteral("LHC_CIL"), 2, &log, QString(), QStringLiteral("9"), QStringLiteral("9"), *QuLHC,
                      *Vloz, nullptr, nova);
    // Exactly one refusal is logged, the Lhota row with its ETAT_TO of 5. The O'Neil row before it
    // and the Les row after it both arrive under 9/9.
    EXPECT_EQ(log.filter(QStringLiteral("Nelze provést")),
              QStringList{QStringLiteral("Nelze provést 'INSERT into LHC_CIL VALUES (9,9, 'Lhota' ,5)'")});
    EXPECT_EQ(Pocet(QStringLiteral("LHC_CIL"), 9, 9), 2) << "the rows before and after the refused one";
}

TEST_F(ServerUnitWindow, SelectionWindowIsOpenedThroughTheInstalledOpener)
{
    // With no opener installed, the command does nothing and returns false.
    EXPECT_FALSE(forma->LHCVybery()) << "nothing installed: nothing happens";
    std::vector<VyberyLHCZadost> zadosti;
    NastavOtevirackuVyberuLHC([&](const VyberyLHCZadost& z) {
        zadosti.push_back(z);
        return true;
    });
    EXPECT_TRUE(forma->LHCVybery());
    // The opener is global, so it is removed here to leave none installed for later tests.
    NastavOtevirackuVyberuLHC({});
    ASSERT_EQ(zadosti.size(), 1u);
    EXPECT_EQ(zadosti[0].LHC_KOD, QStringLiteral("123"));
    EXPECT_EQ(zadosti[0].LHC_KOD_ID, QStringLiteral("1"));
    // The name arrives as stored, with its apostrophe not doubled.
    EXPECT_EQ(zadosti[0].LHC_NAZ, QStringLiteral("O'Neil"));
    EXPECT_EQ(zadosti[0].alias, QStringLiteral("LHP"));
    ASSERT_EQ(zadosti[0].prihlaseni.size(), 2);
    // The request carries two login entries, the first of them the user name.
    EXPECT_TRUE(zadosti[0].prihlaseni[0].startsWith(QStringLiteral("USER NAME=")));
}

TEST_F(ServerUnitWindow, SpeciesWorkingTableHasARowPerSpeciesAndPerBareStorey)
{
    std::unique_ptr<lhp::Dataset> tb = lhp::NewTable();
    // The working table gets one row per species of a storey, plus one row for each storey with no
    // species. Here that means SM and BK under storey 1 and an empty row for storey 2.
    forma->TabulkaDrevinychRad1(*tb);
    QStringList radky;
    for (tb->First(); !tb->Eof(); tb->Next()) {
        QStringList r;
        for (int i = 0; i < tb->FieldCount(); ++i)
            r << tb->Fields(i).AsString();
        radky << r.join(QLatin1Char('|'));
    }
    tb->Close();
    // Once the table is closed, the files matching this pattern are removed from the program
    // directory so that no run leaves them behind.
    for (const QString& f : QDir(AdresarProgramu()).entryList({QStringLiteral("TBKoQPX1.*")}))
        QFile::remove(AdresarProgramu() + f);
    // Numbered in the order the store holds the rows (SM before BK), read
    // back in the key order of the working table.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("1|a|1|1|1|BK|2"), QStringLiteral("1|a|1|1|1|SM|1"),
                                  QStringLiteral("1|a|1|1|2||3")}));
    EXPECT_EQ(forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), 123) << "the list keeps its unit";
}

// What each link set shows of the store with the list on unit 130/2, and
// where the list stands afterwards: the unit-level sets keep its row, the
// full links and their removal come back on the first unit.
TEST_F(ServerUnitWindow, LinkSetsShowTheirRowsAndKeepOrResetTheListRow)
{
    // Each case names a link set, the member that sets it up, the row counts the linked tables
    // then show, and the unit the list stands on afterwards. The list is put on 130/2 before each
    // call.
    const struct {
        const char* nazev;
        void (TFU_DTB_LES::*vazby)();
        int porost, jinePoz, parcely, drevina;
        int kod;
    } pripady[] = {
        // Unit 123/1 is the list's first row: its first stand has the
        // parcel and two species rows under its first storey.
        {"full tree", &TFU_DTB_LES::NastavVazbyVTabulkach, 250, 1, 1, 2, 123},
        {"unit", &TFU_DTB_LES::NastavVazbyVTabulkachProLHC, 1, 1, 2, 0, 130},
        {"species", &TFU_DTB_LES::NastavVazbyVTabulkachProDreviny, 1, 1, 2, 0, 130},
        {"none", &TFU_DTB_LES::ZrusVazbyVTabulkach, 251, 2, 3, 2, 123},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        nastavQuLHC(*forma->QuLHC, 130, 2);
        (forma.get()->*p.vazby)();
        EXPECT_EQ(forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), p.kod);
        EXPECT_EQ(forma->TU_POROST->RecordCount(), p.porost);
        EXPECT_EQ(forma->TU_JINE_POZ->RecordCount(), p.jinePoz);
        EXPECT_EQ(forma->TU_PARC_PL_JP->RecordCount(), p.parcely);
        EXPECT_EQ(forma->TU_DREVINA->RecordCount(), p.drevina);
        // The main connection stays open through each link change.
        EXPECT_TRUE(forma->LHP_ORAC.Connected());
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// "Zobraz jen LHC" and showing the window again read the list anew: units
// added and deleted meanwhile through another connection show, and the list
// stays on its unit.
TEST_F(ServerUnitWindow, ReopeningTheListReadsItAnew)
{
    nastavQuLHC(*forma->QuLHC, 130, 2);
    {
        // The other connection commits a new unit 125/0 and deletes 200000/0. It is closed when
        // the block ends, before the list is reopened.
        lhp::OdbcDatabase jine;
        jine.SetDatabaseName(QStringLiteral("LHP_JINE"));
        jine.SetAliasName(QStringLiteral("LHP"));
        jine.Params() = QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"),
                                    QStringLiteral("USER NAME=LHP"), QStringLiteral("PASSWORD=")};
        jine.Open();
        jine.StartTransaction();
        jine.ExecSQL(QStringLiteral("insert into LHC values (125, 0, 'Nová', null)"));
        jine.ExecSQL(QStringLiteral("delete from LHC where LHC_KOD=200000"));
        jine.Commit();
    }
    ASSERT_TRUE(forma->OtevriLHC());
    QStringList kody;
    // The row number is read before the loop below moves the list. Row 3 of 123, 125, 130 is
    // 130/2.
    const int radek = forma->QuLHC->RecNo();
    for (forma->QuLHC->First(); !forma->QuLHC->Eof(); forma->QuLHC->Next())
        kody << forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsString();
    EXPECT_EQ(kody, (QStringList{"123", "125", "130"}));
    EXPECT_EQ(radek, 3) << "the list stays on 130/2";
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(ServerUnitWindow, DeleteReturnsTheListToItsRowNumber)
{
    // The cases run in turn on the same store. After 130/2 goes, the list is 123/1, 200000/0, so
    // deleting 200000/0 removes the last row and the list falls back to 123/1.
    const struct {
        int kod, id;    // the unit deleted
        int naKod;      // the list's unit afterwards
    } pripady[] = {
        {130, 2, 200000},  // the next unit takes the row
        {200000, 0, 123},  // the last row goes: the new last one
    };
    for (const auto& p : pripady) {
        nastavQuLHC(*forma->QuLHC, p.kod, p.id);
        ui->QueueAnswer(lhp::Answer::Yes);
        forma->ZrusLHC();
        EXPECT_EQ(Pocet(QStringLiteral("LHC"), p.kod, p.id), 0) << p.kod;
        EXPECT_EQ(forma->QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), p.naKod) << p.kod;
    }
}

// Emptying the store leaves the unit rows, and PS_V_KU, which it does not
// name; every other table is empty.
TEST_F(ServerUnitWindow, EmptyingTheStoreKeepsOnlyTheUnitsAndTheCadastralRows)
{
    forma->VyprazdniTabulky();
    const auto vse = [](const QString& tabulka) {
        lhp::OdbcDatabase db;
        db.SetDatabaseName(QStringLiteral("LHP_POCET"));
        db.SetAliasName(QStringLiteral("LHP"));
        db.Params() = QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"), QStringLiteral("USER NAME=LHP"),
                                  QStringLiteral("PASSWORD=")};
        return db.Fetch(QStringLiteral("select count(*) from ") + tabulka).rows.at(0).at(0).toInt();
    };
    for (const QString& t : kTabulky)
        EXPECT_EQ(vse(t), t == QLatin1String("LHC") ? 3 : t == QLatin1String("PS_V_KU") ? 1 : 0) << t.toStdString();
    // After emptying, the window reopens its tables.
    EXPECT_TRUE(forma->TU_POROST->Active()) << "the tables are open again";
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// "OprČarka" reads, one by one, the stand groups the scan listed.
TEST_F(ServerUnitWindow, StandGroupsOfTheScanAreReadBack)
{
    if (lhp::test::OdbcFixture::LhpOnPostgres())
        GTEST_SKIP() << "9001 queries: run on the file store only";
    // A group whose designation holds an apostrophe is read back too.
    forma->LHP_ORAC.ExecSQL(
        QStringLiteral("insert into POROST_SKUP values (200000, 0, 5, 0, 'a', '1', '2''b', 1, 'd''Art')"));
    forma->LHP_ORAC.Commit();
    // The scan runs before the log is enabled, so only the statements OprCarka sends are recorded.
    forma->VybCarka();
    lhp::StatementLog().Clear();
    lhp::StatementLog().SetEnabled(true);
    EXPECT_NO_THROW(forma->OprCarka());
    lhp::StatementLog().SetEnabled(false);
    // There is one select per scanned group, in scan order, each condition being the scan's line
    // with "or" replaced by "where".
    EXPECT_EQ(lhp::StatementLog().Texts(),
              (QStringList{QStringLiteral("select * from POROST_SKUP\nwhere( LHC_KOD=200000 and(ODD=5) and(DIL='a') "
                                          "and(POR='1') and(PSK='2') )"),
                           QStringLiteral("select * from POROST_SKUP\nwhere( LHC_KOD=200000 and(ODD=5) and(DIL='a') "
                                          "and(POR='1') and(PSK='2''b') )")}));
    // The log is emptied here as well, so nothing from this test remains in it.
    lhp::StatementLog().Clear();
}

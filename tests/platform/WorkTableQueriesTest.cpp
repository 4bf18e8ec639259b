// Queries over the work tables as the table views and reports run them:
// local SQL through a named database, the tables' own order when the
// statement gives none, the row number of the cursor, and live results whose
// edits reach the table file at once.
#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace lhp;
using lhp::test::ParadoxFixture;
using lhp::test::WriteParadoxFixture;

namespace {

// SetUp registers this database name for the test's scratch folder. Queries and tables opened by
// this name read the files written there.
const QString kPracovni = QStringLiteral("QuibPracovni");

class WorkTableQueries : public ::testing::Test {
protected:
    void SetUp() override { Session().SetDatabaseFolder(kPracovni, dir.Path()); }
    // Reset undoes the folder mapping, so the next test starts from a session with no registered
    // database.
    void TearDown() override { Session().Reset(); }

    std::unique_ptr<Dataset> Query(const QString& sql, bool live = false)
    {
        // The query is bound to the named database, so table names in the SQL resolve against the
        // scratch folder.
        auto q = NewQuery(kPracovni);
        q->SetSQL(sql);
        // SQL and the live flag are both set before Open, which runs the statement.
        q->SetRequestLive(live);
        q->Open();
        return q;
    }

    // The fields of every row, joined by "/".
    static QStringList Rows(Dataset& ds, const QStringList& fields)
    {
        QStringList out;
        // The walk starts with First and leaves the cursor at Eof. Each row becomes its fields
        // joined by "/", for example "3/a" for Odd and Dil. Floats print with a decimal comma, as
        // in "1,5".
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList row;
            for (const QString& f : fields)
                row << ds.FieldByName(f).AsString();
            out << row.join(QLatin1Char('/'));
        }
        return out;
    }

    lhp::test::TempDir dir;
};

void WriteTabulka1(const QString& path)
{
    WriteParadoxFixture(
        path, ParadoxFixture{QStringLiteral("Ktg:A1, Kateg:A3, Plocha:N, Zasoba:N, Tez_Celk:N, Tez_Mytni:N, "
                                            "Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40:N, Plo_Pror:N, Zal_hol:N, Zal_tez:N"),
                             0, 1250, QString(),
                             {{"1", "10", 2.0, 500.0, 30.0, 0.0, 30.0, 2.0, 0.0, 0.0, 0.0, 0.0},
                              {"2", "21a", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                              {"C", "Cel", 2.0, 500.0, 30.0, 0.0, 30.0, 2.0, 0.0, 0.0, 0.0, 0.0}}});
}

// This returns the rows "10" and "Cel" in file order. The live tests count their cursor moves
// against these two rows.
const char* const kSelectTab1D =
    "SELECT Kateg, Plocha, Zasoba, Tez_Celk, Tez_Mytni, Tez_Predmyt, Plo_Prob, Plo_Pro_40, Plo_Pror, Zal_hol, Zal_tez\n"
    "FROM TABULKA1.DB\nWHERE Plocha > 0";

}  // namespace

// The statement shapes of the reports and viewers, each on a small table.
TEST_F(WorkTableQueries, StatementShapesOfTheReportsAndViewers)
{
    // Ordered by columns that are blank in every row, then by the rest.
    WriteParadoxFixture(dir.File(QStringLiteral("TBMelDr1.DB")),
                        ParadoxFixture{QStringLiteral("OKRES:I, LHC_KOD:I, Odd:I, Dil:A1, Por:A1, Skup:A15, Etaz:A3, "
                                                      "MZD:N, MZDDleHS:N"),
                                       0, 1250, QString(),
                                       {{2, 7, 1, "a", QVariant(), QVariant(), QVariant(), 30.0, 40.0},
                                        {1, 7, 2, "b", QVariant(), QVariant(), QVariant(), 50.0, 40.0},
                                        {1, 7, 1, "b", QVariant(), QVariant(), QVariant(), 10.0, 20.0},
                                        {1, 7, 1, "a", QVariant(), QVariant(), QVariant(), 40.0, 40.0}}});
    // Written in no order of its own.
    WriteParadoxFixture(dir.File(QStringLiteral("TBHolina.DB")),
                        ParadoxFixture{QStringLiteral("Odd:I, Dil:A1, Zp_zal:I, PlochZal:N"), 0, 1250, QString(),
                                       {{3, "a", 1, 0.5}, {1, "b", 2, 0.25}, {2, "c", 4, 1.0}, {1, "a", 5, 2.0}}});
    WriteParadoxFixture(dir.File(QStringLiteral("TABULKA6.DB")),
                        ParadoxFixture{QStringLiteral("Nazev:A20, Kod:I, Porostni:N, Bezlesi:N, Jine_poz:N, "
                                                      "Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N"),
                                       0, 1250, QString(),
                                       {{"Horní Les", 600001, 10.5, 1.0, 0.25, 10.0, 1.5, 0.5},
                                        {"Dolní Les", 600002, 4.5, 2.0, 0.75, 5.0, 0.5, 0.5}}});

    // Each case lists the fields it reads and the rows it expects. For example, MZD < MZDDleHS
    // holds for 30 < 40 and 10 < 20, which ordered by okres gives "1/1/b" then "2/1/a". The sums
    // are 10.5 + 4.5 = 15, 1 + 2 = 3 and 0.25 + 0.75 = 1. The quoted '600002' still matches the
    // integer Kod.
    const struct {
        const char* name;
        QString sql;
        QStringList fields;
        QStringList rows;
    } cases[] = {
        {"share not met, ordered",
         "select * from TBMelDr1.DB\nwhere MZD<MZDDleHS\norder by okres, odd, dil, por, skup, etaz",
         {"OKRES", "Odd", "Dil"},
         {"1/1/b", "2/1/a"}},
        {"share exceeded", "select * from TBMelDr1.DB\nwhere MZD>MZDDleHS\norder by okres, odd, dil, por, skup, etaz",
         {"OKRES", "Odd", "Dil"},
         {"1/2/b"}},
        {"bare name in another letter case, written order", "select * from Tbholina", {"Odd", "Dil"},
         {"3/a", "1/b", "2/c", "1/a"}},
        {"where with in", "select * from TBHolina.DB\nwhere Zp_zal in (1,4,6)", {"Odd", "Zp_zal"}, {"3/1", "2/4"}},
        {"where with or and brackets", "select * from Tbholina where (zp_zal=1)or(zp_zal=4)", {"Odd"}, {"3", "2"}},
        {"where with and", "select * from Tbholina where zp_zal > 1 and Odd = 1", {"Dil"}, {"b", "a"}},
        {"sums under their names",
         "select \n  sum(porostni) porostni, \n  sum(bezlesi) bezlesi, \n  sum(jine_poz) jine_poz, \n"
         "  sum(porostni_v) porostni_v, \n  sum(bezlesi_v) bezlesi_v, \n  sum(jine_poz_v) jine_poz_v \nfrom TABULKA6",
         {"porostni", "bezlesi", "jine_poz", "porostni_v", "bezlesi_v", "jine_poz_v"},
         {"15/3/1/15/2/1"}},
        {"number column against a quoted number", "select * from TABULKA6.DB where Kod = '600002'", {"Nazev"},
         {"Dolní Les"}},
        {"ordered by a number column", "select * from TABULKA6.DB order by kod desc", {"Nazev"},
         {"Dolní Les", "Horní Les"}},
    };
    // Every query opens as read-only, and Rows walks it from the first row, so each case is
    // independent of the previous one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = Query(c.sql);
        EXPECT_EQ(Rows(*q, c.fields), c.rows);
    }
}

// A keyed table comes in key order even where its rows were entered in
// another, an unkeyed one as written.
TEST_F(WorkTableQueries, AnUnorderedSelectGivesTheTablesOwnOrder)
{
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("TBGenKl.DB")),
                                             ParadoxFixture{QStringLiteral("Okres:I, Drev:A3, Plocha:N"), 2});
    {
        auto t = NewTable(path);
        t->Open();
        // The rows are posted in the order 5, 1, 3, 1, yet the query returns them sorted by Okres
        // and then Drev, with BO before JD.
        for (const auto& [okres, drev] : {std::pair{5, "SM"}, {1, "JD"}, {3, "BK"}, {1, "BO"}}) {
            t->Append();
            t->FieldByName(QStringLiteral("Okres")).SetAsInteger(okres);
            t->FieldByName(QStringLiteral("Drev")).SetAsString(QLatin1String(drev));
            t->Post();
        }
        // The handle is closed inside the block, so only the query is open when it reads the
        // table.
        t->Close();
    }
    // The name differs in letter case from the file written, as the Tbholina case also relies on.
    auto q = Query(QStringLiteral("select * from TBGenKL.DB"));
    EXPECT_EQ(Rows(*q, {"Okres", "Drev"}), QStringList({"1/BO", "1/JD", "3/BK", "5/SM"}));
}

// RecNo counts from 1 in the result's order; a move past the end stays on
// the last row with Eof set.
TEST_F(WorkTableQueries, RecNoFollowsTheCursor)
{
    WriteTabulka1(dir.File(QStringLiteral("TABULKA1.DB")));
    auto q = Query(QStringLiteral("select * from TABULKA1.DB"));
    EXPECT_EQ(q->RecNo(), 1);
    q->MoveBy(1);
    EXPECT_EQ(q->RecNo(), 2);
    // MoveBy returns how many rows the cursor actually moved. From row 2 of 3, asking for 10 moves
    // it 1, and the cursor stays on row 3 with Eof set.
    EXPECT_EQ(q->MoveBy(10), 1);
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_TRUE(q->Eof());
    // The last row stays current and readable after the move past the end.
    EXPECT_EQ(q->FieldByName(QStringLiteral("Kateg")).AsString(), QStringLiteral("Cel"));

    auto prazdny = Query(QStringLiteral("select * from TABULKA1.DB where Plocha > 100"));
    // No row has Plocha above 2, so the result is empty and RecNo is −1.
    EXPECT_EQ(prazdny->RecNo(), -1);
}

// Edits, inserts and deletes through a live result are in the file when the
// call returns; a result that is not one table's own columns stays
// read-only.
TEST_F(WorkTableQueries, LiveResultsWriteIntoTheTable)
{
    const QString path = dir.File(QStringLiteral("TABULKA1.DB"));
    // A separate table handle, opened through the database name, reads every row in file order. It
    // shows what the file holds rather than what the query shows.
    const auto plochy = [&] {
        auto t = NewTable(QStringLiteral("TABULKA1"), kPracovni);
        t->Open();
        return Rows(*t, {"Kateg", "Plocha"});
    };

    struct Case {
        const char* name;
        std::function<void(Dataset&)> change;
        QStringList after;
    };
    // The query shows only "10" and "Cel". "Next" therefore reaches Cel, the file's third row. The
    // repeated edits leave 5. The appended row lands at the end of the file, and after the delete,
    // the cursor moves on to Cel.
    const Case cases[] = {
        {"edit of the second row shown",
         [](Dataset& q) {
             q.Next();
             q.Edit();
             q.FieldByName(QStringLiteral("Plocha")).SetAsFloat(3.0);
             q.Post();
         },
         {"10/2", "21a/0", "Cel/3"}},
        {"two edits of one row",
         [](Dataset& q) {
             for (double plocha : {4.0, 5.0}) {
                 q.Edit();
                 q.FieldByName(QStringLiteral("Plocha")).SetAsFloat(plocha);
                 q.Post();
             }
         },
         {"10/5", "21a/0", "Cel/2"}},
        {"insert",
         [](Dataset& q) {
             q.Append();
             q.FieldByName(QStringLiteral("Kateg")).SetAsString(QStringLiteral("31a"));
             q.FieldByName(QStringLiteral("Plocha")).SetAsFloat(1.5);
             q.Post();
         },
         {"10/2", "21a/0", "Cel/2", "31a/1,5"}},
        {"delete, then an edit of a later row",
         [](Dataset& q) {
             q.Delete();
             q.Edit();
             q.FieldByName(QStringLiteral("Zasoba")).SetAsFloat(7.0);
             q.FieldByName(QStringLiteral("Plocha")).SetAsFloat(6.0);
             q.Post();
         },
         {"21a/0", "Cel/6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is rewritten for every case, so one case's changes never reach the next.
        WriteTabulka1(path);
        auto q = Query(QString::fromLatin1(kSelectTab1D), true);
        ASSERT_TRUE(q->Can(Capability::Edit));
        c.change(*q);
        EXPECT_EQ(plochy(), c.after);  // before the query closes
    }

    WriteTabulka1(path);
    // A sum over the table is not one table's own columns, so it stays read-only even when asked
    // to be live.
    auto soucty = Query(QStringLiteral("select sum(Plocha) Plocha from TABULKA1.DB"), true);
    EXPECT_FALSE(soucty->Can(Capability::Edit));
    EXPECT_THROW(soucty->Edit(), EDatabaseError);
    // A query opened without the live flag also refuses Edit.
    auto obyc = Query(QString::fromLatin1(kSelectTab1D));
    EXPECT_THROW(obyc->Edit(), EDatabaseError);
}

// A row that another handle changed since the result was read is not
// overwritten blindly: the edit is refused.
TEST_F(WorkTableQueries, ALiveEditOfARowChangedMeanwhileIsRefused)
{
    WriteTabulka1(dir.File(QStringLiteral("TABULKA1.DB")));
    // The live result has read the "10" row's values before the other handle changes that same row
    // below.
    auto q = Query(QString::fromLatin1(kSelectTab1D), true);
    {
        auto t = NewTable(QStringLiteral("TABULKA1"), kPracovni);
        t->Open();
        t->Edit();
        // Only Zasoba changes here, yet the Post below is refused. The change is detected on the
        // row, even though a different field was edited.
        t->FieldByName(QStringLiteral("Zasoba")).SetAsFloat(1.0);
        t->Post();
        t->Close();
    }
    q->Edit();
    q->FieldByName(QStringLiteral("Plocha")).SetAsFloat(9.0);
    EXPECT_THROW(q->Post(), EDatabaseError);
    // Cancel drops the pending edit, and Plocha goes back to the 2.0 that was read.
    q->Cancel();
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("Plocha")).AsFloat(), 2.0);
}

// Database tables as framework classes: records handed out as elements,
// fields read and written as properties by key, on tables, queries and
// text files.
#include "framework/TDatabaseClass.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/OdbcDatabase.h"
#include "platform/ParadoxFile.h"
#include "platform/UserInteraction.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using lhp::test::ParadoxFixture;
using lhp::test::WriteParadoxFixture;

namespace {

class DatabaseClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh temporary folder holding a six-record code list, Cis_LT.DB, with
        // fields KOD (short integer) and NAZEV (40 characters).
        table = WriteParadoxFixture(dir.File(QStringLiteral("Cis_LT.DB")),
                                    ParadoxFixture{QStringLiteral("KOD:S, NAZEV:A40"), 1, 1250, QString(),
                                                   {{1, "jedna"}, {3, "tři"}, {7, "sedm"}, {15, "patnáct"}, {20, "dvacet"},
                                                    {22, "dvacet dva"}}});
    }
    // Sets up a class named LT entirely through published properties. Its elements are named after
    // KOD and addressed by the key fields, which are KOD unless given.
    Owned<TDatabaseClass> Class(TDSType kind, const QString& source, const QString& key = QStringLiteral("KOD"))
    {
        Owned<TDatabaseClass> c(new TDatabaseClass);
        c->SetName(QStringLiteral("LT"));
        c->SetPropertyStringByName(QStringLiteral("DataSourceType"), QString::fromLatin1(TDSTypeNames[kind]));
        c->SetPropertyStringByName(QStringLiteral("DataSourcePath"), dir.Path());
        c->SetPropertyStringByName(QStringLiteral("DataSource"), source);
        c->SetPropertyStringByName(QStringLiteral("AdressField"), key);
        c->SetPropertyStringByName(QStringLiteral("NameField"), QStringLiteral("KOD"));
        return c;
    }
    // Reads the file through a separate table, so it shows what reached the disk rather than what
    // the class holds. It gives "(none)" when the code is absent.
    QString FileName(int kod)
    {
        auto t = lhp::NewTable(table);
        t->Open();
        return t->FindKey({kod}) ? t->FieldByName(QStringLiteral("NAZEV")).AsString() : QStringLiteral("(none)");
    }
    lhp::test::TempDir dir;
    QString table;
};

TEST_F(DatabaseClassTest, ACodeListTableHandsOutElementsNamedAfterTheirCodes)
{
    // The source name is written in lower case and still opens Cis_LT.DB.
    auto c = Class(dstTable, QStringLiteral("cis_lt.db"));
    EXPECT_EQ(c->GetCount(), 6);
    EXPECT_FALSE(c->NoElements());
    // Records are counted from 0, so index 3 is code 15.
    TElement* e = c->Get(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetName(), QStringLiteral("15"));
    // The address lists the key field values, each closed by ";".
    EXPECT_EQ(e->GetPropertyStringByName(QStringLiteral("ElementAdress")), QStringLiteral("15;"));
    // Field names used as property names ignore letter case.
    EXPECT_EQ(e->GetPropertyStringByName(QStringLiteral("nazev")), QStringLiteral("patnáct"));
    EXPECT_EQ(e->GetPropertyStringByName(QStringLiteral("PropertyCount")), QStringLiteral("2"));
    auto* v = static_cast<TVirtualElement*>(e);
    EXPECT_EQ(v->GetClassName(), QStringLiteral("LT"));
    EXPECT_EQ(v->GetPropertyStringByIndex(1), QStringLiteral("patnáct"));
    EXPECT_EQ(v->GetPropertyName(1), QStringLiteral("NAZEV"));
    // 2 bytes for the short field plus 41 for the 40-character field, so RecordSize is 43 and six
    // records make 258.
    EXPECT_EQ(v->GetSize(), 2 + 41);

    EXPECT_EQ(c->GetPropertyStringByName(QStringLiteral("PropertyCount")), QStringLiteral("2"));
    EXPECT_EQ(c->GetPropertyStringByName(QStringLiteral("RecordSize")), QStringLiteral("43"));
    EXPECT_EQ(c->GetWholeSize(), 6 * 43);
    EXPECT_EQ(c->GetPropertyTypeI(0), int32_t(lhp::FieldType::SmallInt));
    EXPECT_EQ(c->GetPropertySizeI(1), 40);
    EXPECT_FALSE(c->GetPropertyRequiredI(1));
    EXPECT_EQ(c->GetPropertyIndex(QStringLiteral("nazev")), 1);
    EXPECT_EQ(c->GetPropertyIndex(QStringLiteral("NENI")), -1);
    EXPECT_TRUE(c->HasField(QStringLiteral("Nazev")));
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("15;")), QStringLiteral("patnáct"));
    // A code with no record gives an empty string.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("16;")), QString());
    EXPECT_EQ(c->GetPropertyValueI(1, QStringLiteral("x;")), QString());  // a key that does not fit the field
    // The table object is named after the class, with "_DB" added.
    EXPECT_EQ(c->MyTable->Name(), QStringLiteral("LT_DB"));

    // Registered by start-up, with its published properties after the entity's.
    EXPECT_NE(GetKruvoClass(QStringLiteral("TDatabaseClass")), nullptr);
    // Record elements are not registered as classes of their own.
    EXPECT_EQ(GetKruvoClass(QStringLiteral("TVirtualElement")), nullptr);
    QStringList names;
    const auto& props = TDatabaseClass::StaticClass()->Properties();
    // The names are taken from the end of the list, so the entity's own properties before them do
    // not matter.
    for (size_t i = props.size() - 7; i < props.size(); ++i)
        names << props[i]->Name;
    EXPECT_EQ(names, (QStringList{"DataSourcePath", "DataSourceType", "DataSource", "AdressField", "NameField",
                                  "PropertyCount", "RecordSize"}));
}

TEST_F(DatabaseClassTest, TheRecordElementIsReusedUntilSomebodyOwnsIt)
{
    // A name without an extension still finds the .DB file.
    auto c = Class(dstTable, QStringLiteral("Cis_LT"));
    Owned<TOwnerEntity> holder(new TOwnerEntity);
    // Until an element gains an owner, Get loads the next record into the same object.
    TElement* first = c->Get(0);
    TElement* again = c->Get(1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->GetName(), QStringLiteral("3"));
    holder->AddElement(again);
    // The old element is now held by holder, so Get makes a fresh object, and the held one keeps
    // code 3.
    TElement* fresh = c->Get(2);
    EXPECT_NE(fresh, again);
    EXPECT_EQ(again->GetName(), QStringLiteral("3"));
    EXPECT_EQ(fresh->GetName(), QStringLiteral("7"));
    // After Get(2), the current record lies past the one again holds.
    EXPECT_EQ(c->IndexOf(again), -1);  // the search goes on from the current record only
    // Going back to record 0 lets IndexOf reach it.
    c->Get(0);
    EXPECT_EQ(c->IndexOf(again), 2);
    EXPECT_EQ(c->FindElementName(QStringLiteral("15"))->GetName(), QStringLiteral("15"));

    // An element that outlives its class reads nothing and does not reach it.
    c.reset();
    // After the class is freed, the element gives empty answers.
    EXPECT_EQ(again->GetPropertyStringByName(QStringLiteral("NAZEV")), QString());
    EXPECT_EQ(static_cast<TVirtualElement*>(again)->GetClassName(), QString());
}

TEST_F(DatabaseClassTest, GetPositionsFromTheFirstRecordWhateverSearchedBetween)
{
    auto c = Class(dstTable, QStringLiteral("Cis_LT.DB"));
    // Get(2) and then Get(3) each count from the first record.
    EXPECT_EQ(c->Get(2)->GetName(), QStringLiteral("7"));
    EXPECT_EQ(c->Get(3)->GetName(), QStringLiteral("15"));
    c->Get(2);
    c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("22;"));  // moves the cursor to the end
    // Even after the key search moved the cursor, Get(3) still gives code 15.
    EXPECT_EQ(c->Get(3)->GetName(), QStringLiteral("15"));
    // LastIndex keeps the last position that was asked for.
    EXPECT_EQ(c->LastIndex, 3);
    // Six records make indexes 0 to 5 valid; 6 and -1 give nullptr.
    EXPECT_EQ(c->Get(6), nullptr);
    EXPECT_EQ(c->Get(-1), nullptr);

    // FindElementName searches forward from the current record.
    c->Get(4);
    EXPECT_EQ(c->FindElementName(QStringLiteral("3")), nullptr);  // lies before record 4
    TElement* found = c->FindElementName(QStringLiteral("22"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetPropertyStringByName(QStringLiteral("ElementAdress")), QStringLiteral("22;"));
    c->SetPropertyStringByName(QStringLiteral("AdressField"), QStringLiteral("KOD;"));
    c->Get(0);
    EXPECT_EQ(c->FindElementName(QStringLiteral("1")), nullptr);  // needs a key of one field, written alone
}

TEST_F(DatabaseClassTest, QueriesScanForKeysAndAreNotWritten)
{
    // An SQL class needs no source name; its statement is given as lines through SetDSSQL.
    auto c = Class(dstSQL, QString());
    // The two lines form one statement that orders the rows by KOD.
    c->SetDSSQL({QStringLiteral("select * from Cis_LT"), QStringLiteral("order by KOD")});
    EXPECT_EQ(c->GetCount(), 6);
    EXPECT_EQ(c->MyQuery->Name(), QStringLiteral("LT_SQL"));
    c->Get(4);
    // Found although the cursor stood past the record: GetPropertyValueN wraps around to the
    // start.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("3;")), QStringLiteral("tři"));  // wraps
    c->Get(4);
    // GetPropertyValueI searches only onward from record 4, so it misses code 3.
    EXPECT_EQ(c->GetPropertyValueI(1, QStringLiteral("3;")), QString());  // does not wrap
    c->Get(0);
    EXPECT_EQ(c->GetPropertyValueI(1, QStringLiteral("3;")), QStringLiteral("tři"));

    // The file's bytes are kept to show that nothing below writes to the file.
    const QByteArray before = dir.Read(QStringLiteral("Cis_LT.DB"));
    c->SetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("3;"), QStringLiteral("změna"));
    // The new value was not taken: the query still answers "tři".
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("3;")), QStringLiteral("tři"));
    // A query cannot create records, delete them or list its indexes.
    EXPECT_EQ(c->_Create(), nullptr);
    EXPECT_FALSE(c->_Destroy(c->Get(1)));
    EXPECT_EQ(c->GetDSIndexNames(), nullptr);
    EXPECT_EQ(dir.Read(QStringLiteral("Cis_LT.DB")), before);
}

TEST_F(DatabaseClassTest, TablesTakeNewValuesAndRecords)
{
    auto c = Class(dstTable, QStringLiteral("Cis_LT.DB"));
    // Each write goes to the record with that key; the file is checked only after all four writes.
    c->SetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("15;"), QStringLiteral("nové jméno"));
    c->SetPropertyValueI(1, QStringLiteral("3;"), QStringLiteral("TŘI"));
    // There is no record with code 99; the checks below cover only the existing records.
    c->SetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("99;"), QStringLiteral("nikde"));
    c->SetPropertyValueN(QStringLiteral("KOD"), QStringLiteral("1;"), QStringLiteral("x"));  // not a number: not written
    EXPECT_EQ(FileName(15), QStringLiteral("nové jméno"));
    EXPECT_EQ(FileName(3), QStringLiteral("TŘI"));
    // The rejected write to KOD left record 1 as it was.
    EXPECT_EQ(FileName(1), QStringLiteral("jedna"));

    // _Create adds an empty record with no name and no address.
    TElement* created = c->_Create();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(static_cast<TVirtualElement*>(created)->FName, QString());
    EXPECT_EQ(created->GetPropertyStringByName(QStringLiteral("ElementAdress")), QString());
    EXPECT_EQ(c->GetCount(), 7);

    TElement* seven = c->Get(3);  // the empty record sorts first
    // That shifts code 7 from index 2 to index 3.
    ASSERT_EQ(seven->GetName(), QStringLiteral("7"));
    Owned<TOwnerEntity> holder(new TOwnerEntity);
    holder->AddElement(seven);  // so that the next Get does not reuse it
    c->Get(0);
    // Deleting takes the record's element; afterwards the count is back to 6 and code 7 is gone
    // from the file.
    EXPECT_TRUE(c->_Destroy(seven));
    EXPECT_EQ(c->GetCount(), 6);
    EXPECT_EQ(FileName(7), QStringLiteral("(none)"));
    // A table gives a list of index names, empty here, where a query gave nullptr.
    std::unique_ptr<QStringList> indexes(c->GetDSIndexNames());
    ASSERT_NE(indexes, nullptr);
    EXPECT_TRUE(indexes->isEmpty());
}

TEST_F(DatabaseClassTest, AValueThatCannotReachTheFileIsToldWhenTheClassIsFreed)
{
    // Records what would be shown to the user.
    lhp::ScopedRecordingUI ui;
    auto c = Class(dstTable, QStringLiteral("Cis_LT.DB"));
    ASSERT_EQ(c->GetCount(), 6);
    // From here on, every replace of the Paradox file fails with a disk error.
    lhp::SetParadoxBeforeReplaceHook([](const QString&) { throw EInOutError(QStringLiteral("Disk je plný")); });
    c->SetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("15;"), QStringLiteral("nové jméno"));
    // Setting the value does not write the file yet, so no message comes at this point.
    EXPECT_TRUE(ui->Messages().isEmpty());
    c.reset();  // freeing raises nothing; the user is told
    // The hook is cleared before any ASSERT can return early, so later tests write normally.
    lhp::SetParadoxBeforeReplaceHook(nullptr);
    ASSERT_EQ(ui->Messages().size(), 1);
    // The message starts with the notice about the dataset's changes and ends with the disk error.
    EXPECT_TRUE(ui->Messages()[0].startsWith(QStringLiteral("Změny datové sady"))) << ui->Messages()[0].toStdString();
    EXPECT_TRUE(ui->Messages()[0].endsWith(QStringLiteral("Disk je plný")));
    // The file keeps its old name for code 15.
    EXPECT_EQ(FileName(15), QStringLiteral("patnáct"));
}

TEST_F(DatabaseClassTest, KeysOfSeveralFieldsAndTheKeyItems)
{
    // A second table, keyed on ODD and DIL, in which two records differ only in the letter case of
    // DIL.
    WriteParadoxFixture(dir.File(QStringLiteral("DIL.DB")),
                        ParadoxFixture{QStringLiteral("ODD:A2, DIL:A2, NAZ:A10"), 0, 1250, QString(),
                                       {{"1", "a", "prvni"}, {"3", "1", "treti"}, {"3", "b", "mala"}, {"3", "B", "velka"}}});
    auto c = Class(dstTable, QStringLiteral("DIL.DB"), QStringLiteral("ODD;DIL;"));
    EXPECT_EQ(c->KeyFieldCount(), 2);
    // The address holds both key values; record 1 gives "3;1;".
    EXPECT_EQ(c->Get(1)->GetPropertyStringByName(QStringLiteral("ElementAdress")), QStringLiteral("3;1;"));
    // A table without an index is scanned, and its keys compare exactly.
    c->Get(0);
    // Each search is preceded by Get(0), because the scan only goes forward from the current
    // record.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZ"), QStringLiteral("3;B;")), QStringLiteral("velka"));
    c->Get(0);
    // "b" and "B" find different records.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZ"), QStringLiteral("3;b;")), QStringLiteral("mala"));
    c->Get(3);
    // From record 3, the key "3;1;" at record 1 lies behind the scan.
    EXPECT_EQ(c->GetPropertyValueI(2, QStringLiteral("3;1;")), QString());

    struct KeyCase {
        const char* adress;
        int32_t count;
    };
    // The key count ignores a trailing ";" and is 0 for an empty key.
    for (const KeyCase& k : {KeyCase{"KOD", 1}, KeyCase{"KOD;", 1}, KeyCase{"ODD;DIL", 2}, KeyCase{"ODD;DIL;", 2}, KeyCase{"", 0}}) {
        c->FAdresField = QString::fromLatin1(k.adress);
        EXPECT_EQ(c->KeyFieldCount(), k.count) << k.adress;
    }
    struct ItemCase {
        const char* text;
        int32_t n;
        const char* item;
    };
    // NthItem counts from 1, and item 0 or an item past the end gives an empty string. "3;1;" has
    // two items; the trailing ";" adds none.
    for (const ItemCase& i : {ItemCase{"A;B;C", 2, "B"}, ItemCase{"A", 1, "A"}, ItemCase{"A;B", 3, ""}, ItemCase{"A;B", 0, ""},
                              ItemCase{"3;1;", 2, "1"}, ItemCase{"3;1;", 3, ""}})
        EXPECT_EQ(NthItem(QString::fromLatin1(i.text), i.n), QString::fromLatin1(i.item)) << i.text << i.n;
}

// Classes whose source cannot be opened are left with no records.
TEST_F(DatabaseClassTest, ClassesThatCannotOpenHaveNoRecords)
{
    lhp::ScopedRecordingUI ui;
    auto qbe = Class(dstQBE, QStringLiteral("Cis_LT.DB"));
    EXPECT_EQ(qbe->GetCount(), 0);
    EXPECT_EQ(qbe->Get(0), nullptr);
    EXPECT_EQ(qbe->GetPropertyStringByName(QStringLiteral("PropertyCount")), QStringLiteral("0"));
    EXPECT_TRUE(qbe->NoElements());
    // The QBE type fails quietly, with no beep.
    EXPECT_EQ(ui->Beeps(), 0);

    auto missing = Class(dstTable, QStringLiteral("NENI.DB"));
    EXPECT_EQ(missing->GetCount(), 0);
    EXPECT_EQ(missing->FindElementName(QStringLiteral("1")), nullptr);
    EXPECT_EQ(missing->GetPropertyName(0), QString());
    EXPECT_EQ(missing->GetPropertyIndex(QStringLiteral("KOD")), -1);
    // A missing file beeps at least once.
    EXPECT_GT(ui->Beeps(), 0);
}

TEST_F(DatabaseClassTest, DbaseTablesAreReadAsTables)
{
    // A dBase file whose POROST values may carry padding spaces, as in " 1".
    lhp::test::WriteDbfFixture(dir.File(QStringLiteral("P0110.DBF")),
                               lhp::test::DbfFixture{QStringLiteral("ODDELENI:N5, POROST:C3, SKUPINA:C20"),
                                                     {{5, " 1", "1a/1b"}, {6, "2", "2a"}}});
    auto c = Class(dstTable, QStringLiteral("p0110.dbf"), QStringLiteral("POROST"));
    EXPECT_EQ(c->GetCount(), 2);
    // The key keeps its leading space: " 1;" finds the first record.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("SKUPINA"), QStringLiteral(" 1;")), QStringLiteral("1a/1b"));
    EXPECT_EQ(c->Get(0)->GetPropertyStringByName(QStringLiteral("ElementAdress")), QStringLiteral(" 1;"));
    c->SetPropertyValueN(QStringLiteral("SKUPINA"), QStringLiteral("2;"), QStringLiteral("x"));  // only read
    // The value is still "2a".
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("SKUPINA"), QStringLiteral("2;")), QStringLiteral("2a"));
    EXPECT_EQ(c->_Create(), nullptr);
}

TEST_F(DatabaseClassTest, TextFilesReadThroughTheTextDriver)
{
    // A CSV file with a header row; the second name is quoted and holds a comma.
    dir.Write(QStringLiteral("kody.csv"), QStringLiteral("KOD,NAZEV\n1,jedna\n2,\"dva, tři\"\n").toUtf8());
    auto c = Class(dstText, QStringLiteral("kody.csv"));
    EXPECT_EQ(c->GetCount(), 2);
    // The quoted value is read whole, comma included.
    EXPECT_EQ(c->GetPropertyValueN(QStringLiteral("NAZEV"), QStringLiteral("2;")), QStringLiteral("dva, tři"));
    EXPECT_EQ(c->Get(0)->GetName(), QStringLiteral("1"));
    ASSERT_NE(c->MyDatabase, nullptr);
    // A text source is read through a database object named after the class with "_ODBC", using
    // the ODBC_Text driver on the file itself.
    EXPECT_EQ(c->MyDatabase->Name(), QStringLiteral("LT_ODBC"));
    EXPECT_EQ(c->MyDatabase->DriverName(), QStringLiteral("ODBC_Text"));
    EXPECT_EQ(c->MyDatabase->DatabaseName(), QStringLiteral("kody.csv"));
    // Like the dBase table, a text source takes no new records.
    EXPECT_EQ(c->_Create(), nullptr);
}

}  // namespace

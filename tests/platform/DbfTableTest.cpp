// dBASE tables read through shapelib: field kinds, blanks, deleted records,
// code pages, and the LHP 160 form with its D1 to D65 text fields.
#include "platform/DbfTable.h"
#include "platform/Exception.h"
#include "platform/ParadoxTable.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace lhp;
using lhp::test::DbfFixture;
using lhp::test::WriteDbfFixture;

namespace {

// The fixture writes three rows and lists row index 1 as deleted, so only the rows for 5 and 7 are
// seen. Row 7 sets only ODDELENI and POROST, so its other fields read as empty strings.
TEST(DbfTable, ReadsEveryFieldKindKeepingLeadingBlanksAndSkippingDeletedRecords)
{
    lhp::test::TempDir dir;
    WriteDbfFixture(dir.File(QStringLiteral("blk/P0110.DBF")),
                    DbfFixture{QStringLiteral("ODDELENI:N5, POROST:C3, DILEC:C2, SKUPINA:C20, PLOCHA:N8.2, DATUM:D, PLATI:L"),
                               {{5, " 1a", "A", "Žluťoučký/2", 12.25, QDate(2020, 1, 31), true},
                                {6, "2", "B", "smazaný", 1.0, QDate(2020, 2, 1), false},
                                {7, "  3", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}},
                               {1}});
    // The name is given in lower case and the folder as "BLK" while the file sits in
    // "blk/P0110.DBF", so the file is found without regard to case.
    DbfTable t(QStringLiteral("p0110.dbf"), dir.File(QStringLiteral("BLK")));
    t.Open();
    EXPECT_TRUE(t.ReadOnly());
    ASSERT_EQ(t.RecordCount(), 2);
    struct Expect {
        const char* field;
        FieldType type;
        const char* first;
        const char* second;
    };
    // "12,25" shows a decimal comma, "31.1.2020" a date without leading zeros, and the lower-case
    // "plati" shows that field lookup ignores case. The POROST values keep their leading blanks.
    const Expect fields[] = {
        {"ODDELENI", FieldType::Integer, "5", "7"},  {"POROST", FieldType::String, " 1a", "  3"},
        {"DILEC", FieldType::String, "A", ""},       {"SKUPINA", FieldType::String, "Žluťoučký/2", ""},
        {"PLOCHA", FieldType::Float, "12,25", ""},   {"DATUM", FieldType::Date, "31.1.2020", ""},
        {"plati", FieldType::Boolean, "True", ""},
    };
    for (const Expect& e : fields) {
        Field& f = t.FieldByName(QString::fromLatin1(e.field));
        EXPECT_EQ(f.DataType(), e.type) << e.field;
        // Each field's pass rewinds with First, and after two Next calls Eof shows there is no
        // third record.
        t.First();
        EXPECT_EQ(f.AsString(), QString::fromUtf8(e.first)) << e.field;
        t.Next();
        EXPECT_EQ(f.AsString(), QString::fromUtf8(e.second)) << e.field;
        t.Next();
        EXPECT_TRUE(t.Eof());
    }
    EXPECT_TRUE(t.FieldByName(QStringLiteral("PLOCHA")).IsNull());
    // Size gives the declared width of C3.
    EXPECT_EQ(t.FieldByName(QStringLiteral("POROST")).Size(), 3);

    t.SetIndexFieldNames(QStringLiteral("ODDELENI"));
    // FindKey still works on the read-only table, but each call that would change data raises
    // EDatabaseError.
    EXPECT_TRUE(t.FindKey({7}));
    EXPECT_THROW(t.Edit(), EDatabaseError);
    EXPECT_THROW(t.Append(), EDatabaseError);
    EXPECT_THROW(t.EmptyTable(), EDatabaseError);

    // A missing file fails only at Open, not when the object is built.
    DbfTable missing(dir.File(QStringLiteral("NAVRAT.DBF")));
    EXPECT_THROW(missing.Open(), EDatabaseError);
}

TEST(DbfTable, Lhp160SetsHaveTextFieldsD1ToD65)
{
    lhp::test::TempDir dir;
    QStringList names;
    QVariantList row;
    for (int i = 1; i <= 65; ++i) {
        names << QStringLiteral("D%1:C8").arg(i);
        // D8 and D16 start with blanks to check that leading blanks survive in these text fields.
        row << (i == 8 ? QStringLiteral(" 12") : (i == 16 ? QStringLiteral("  SM") : QStringLiteral("v%1").arg(i)));
    }
    WriteDbfFixture(dir.File(QStringLiteral("SADA.DBF")), DbfFixture{names.join(QLatin1Char(',')), {row}, {}, QStringLiteral("LDID/100")});
    // The one-argument constructor takes the full path, and "sada" in lower case still finds
    // SADA.DBF.
    DbfTable t(dir.File(QStringLiteral("sada.DBF")));
    t.Open();
    ASSERT_EQ(t.FieldCount(), 65);
    // Fields is indexed from zero, so index 64 is the 65th field.
    EXPECT_EQ(t.Fields(64).FieldName(), QStringLiteral("D65"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D8")).AsString().left(1), QStringLiteral(" "));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D16")).AsString(), QStringLiteral("  SM"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D65")).AsString(), QStringLiteral("v65"));
}

}  // namespace

// Sequential search over a dataset.
#include "forest_base/TKSekvenFind.h"
#include "platform/DatasetFactory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lhp;

namespace {

class SekvenFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds->GetFieldDefs().Add(QStringLiteral("KOD"), FieldType::String, 10);
        ds->GetFieldDefs().Add(QStringLiteral("CISLO"), FieldType::Float);
        ds->CreateTable();
        const std::vector<std::pair<QString, QVariant>> rows{
            {"xyz", 1.0}, {"abcd", 2.5}, {"ABC", QVariant()}, {"q", 4.0}, {"ABC", 5.0}};
        for (const auto& [kod, cislo] : rows) {
            ds->Append();
            ds->FieldByName(QStringLiteral("KOD")).SetAsString(kod);
            ds->FieldByName(QStringLiteral("CISLO")).SetValue(cislo);
            ds->Post();
        }
        ds->First();
        source.SetDataSet(ds.get());
        find.SetDataSource(&source);
        find.SetDataField(QStringLiteral("kod"));
    }
    int Row() { return ds->FieldByName(QStringLiteral("CISLO")).AsInteger(); }
    void GoTo(int rowIndex)
    {
        ds->First();
        ds->MoveBy(rowIndex);
    }

    std::unique_ptr<Dataset> ds = NewMemoryDataset();
    DataSource source;
    TKSekvenFind find;
};

TEST_F(SekvenFindTest, FindTextComparesWholeValuesWithOrWithoutCase)
{
    find.SetFindStyle(FromTop);
    GoTo(3);
    EXPECT_TRUE(find.FindText(QStringLiteral("abc"), false));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("KOD")).AsString(), QStringLiteral("ABC"));
    EXPECT_EQ(Row(), 0);  // the third row, whose number is null

    GoTo(3);
    EXPECT_FALSE(find.FindText(QStringLiteral("abc"), true));  // "abcd" never matches
    EXPECT_EQ(Row(), 1);  // back on the first row, where the walk started
    EXPECT_FALSE(ds->Eof());
}

TEST_F(SekvenFindTest, StartAndReturnFollowTheStyleAndToBack)
{
    struct Case {
        TFindStyle style;
        bool toBack;
        int start;        // row index before the call
        bool freshFirst;  // start from a fresh First (the dataset at its beginning)
        bool found;
        int after;  // CISLO of the row current afterwards
    };
    const Case cases[] = {
        {FromCurrent, false, 4, false, true, 5},   // the current row itself
        {FromNext, false, 4, false, false, 5},     // nothing after the last row: stays there
        {FromNext, false, 0, true, false, 1},      // not found from the beginning: back on the first row
        {FromNext, false, 2, false, true, 5},      // skips the current ABC
        {FromTop, true, 3, false, true, 4},        // found, back where it was
        {FromCurrent, true, 3, false, true, 4},
        {FromCurrent, false, 3, false, true, 5},
    };
    for (const Case& c : cases) {
        find.SetFindStyle(c.style);
        find.SetToBack(c.toBack);
        if (c.freshFirst)
            ds->First();
        else
            GoTo(c.start);
        const QString what = c.freshFirst ? QStringLiteral("nic") : QStringLiteral("ABC");
        EXPECT_EQ(find.FindText(what, true), c.found) << int(c.style) << c.start;
        EXPECT_EQ(Row(), c.after) << int(c.style) << c.start;
        EXPECT_FALSE(ds->ControlsDisabled());
    }
    // From a fresh First, FromNext looks at the first row.
    find.SetFindStyle(FromNext);
    find.SetToBack(false);
    ds->First();
    EXPECT_TRUE(find.FindText(QStringLiteral("xyz"), true));
    EXPECT_EQ(Row(), 1);
}

TEST_F(SekvenFindTest, FindNumberAndCount)
{
    find.SetFindStyle(FromTop);
    find.SetDataField(QStringLiteral("CISLO"));
    EXPECT_TRUE(find.FindNumber(2.5));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("KOD")).AsString(), QStringLiteral("abcd"));
    EXPECT_FALSE(find.FindNumber(std::nan("")));
    find.SetDataField(QStringLiteral("KOD"));
    EXPECT_FALSE(find.FindNumber(1.0));  // texts that are no numbers equal nothing

    GoTo(3);
    EXPECT_EQ(find.FindTextCount(QStringLiteral("ABC")), 2);
    EXPECT_EQ(find.FindTextCount(QStringLiteral("abc")), 0);
    EXPECT_EQ(Row(), 4);

    find.SetDataField(QStringLiteral("NENI"));
    EXPECT_FALSE(find.FindText(QStringLiteral("ABC"), false));
    EXPECT_EQ(find.FindTextCount(QStringLiteral("ABC")), 0);
    find.SetDataSource(nullptr);
    EXPECT_FALSE(find.FindText(QStringLiteral("ABC"), false));
}

}  // namespace

// The rows a detail shows for each row of its master, however the master is
// walked: forwards, backwards, by jumps, onto keys the detail lacks, and
// under a range of the detail's own.
#include "platform/DatasetFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using lhp::Dataset;
using lhp::FieldType;

std::unique_ptr<Dataset> KlicovaTabulka(const std::vector<std::pair<int, int>>& radky)
{
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    t->GetFieldDefs().Add(QStringLiteral("VAZBA"), FieldType::Integer);
    t->GetFieldDefs().Add(QStringLiteral("ID"), FieldType::Integer);
    t->CreateTable();
    for (const auto& [vazba, id] : radky) {
        t->Append();
        t->Fields(0).SetAsInteger(vazba);
        t->Fields(1).SetAsInteger(id);
        t->Post();
    }
    t->SetIndexFieldNames(QStringLiteral("VAZBA;ID"));
    return t;
}

// The IDs the detail shows now.
std::vector<int> Radky(Dataset& detail)
{
    std::vector<int> out;
    for (detail.First(); !detail.Eof(); detail.Next())
        out.push_back(detail.Fields(1).AsInteger());
    return out;
}

using Klic = std::pair<int, int>;

// What the detail must show for a master key: its rows of the key, within
// [od, po] (whole keys) when a range is on.
std::vector<int> Ocekavane(const std::vector<Klic>& radky, int klic, const std::optional<std::pair<Klic, Klic>>& rozsah)
{
    std::vector<int> out;
    for (const Klic& r : radky)
        if (r.first == klic && (!rozsah || (rozsah->first <= r && r <= rozsah->second)))
            out.push_back(r.second);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(MasterSlice, EveryWalkOfTheMasterShowsTheRowsOfItsKey)
{
    // Keys of the master, some missing in the detail, some repeated, below
    // and above every detail key.
    const std::vector<int> klice{-5, 1, 2, 3, 3, 4, 7, 8, 8, 9, 12, 40};
    std::vector<std::pair<int, int>> detailRadky;
    for (int k : {0, 1, 1, 3, 4, 4, 4, 4, 4, 4, 4, 7, 9, 9, 10, 11, 12, 12, 12})
        detailRadky.push_back({k, int(detailRadky.size()) + 100});
    std::vector<std::pair<int, int>> masterRadky;
    for (int k : klice)
        masterRadky.push_back({0, k});  // the master's key is its ID

    struct Pruchod {
        const char* co;
        std::vector<int> kroky;  // MoveBy distances after First
    };
    const std::vector<Pruchod> pruchody{
        {"forwards", std::vector<int>(klice.size() - 1, 1)},
        {"forwards then backwards", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"by jumps both ways", {11, -11, 6, -3, 5, -7, 1, 9, -10, 2, 2, 2, -1}},
    };
    auto master = KlicovaTabulka(masterRadky);
    auto detail = KlicovaTabulka(detailRadky);
    master->SetIndexFieldNames(QStringLiteral("ID"));
    detail->SetMasterSource(master.get());
    detail->SetMasterFields(QStringLiteral("ID"));
    // Without a range, then under ranges of the detail's own that cut
    // into the slices of a key and leave whole keys out.
    const std::vector<std::optional<std::pair<Klic, Klic>>> rozsahy{
        std::nullopt, std::pair{Klic{1, 0}, Klic{9, 112}}, std::pair{Klic{4, 106}, Klic{4, 108}},
        std::pair{Klic{12, 0}, Klic{3, 0}}};
    for (const auto& rozsah : rozsahy) {
        if (rozsah)
            detail->SetRange({rozsah->first.first, rozsah->first.second}, {rozsah->second.first, rozsah->second.second});
        for (const Pruchod& p : pruchody) {
            SCOPED_TRACE(p.co);
            SCOPED_TRACE(rozsah ? rozsah->first.first : -1);
            master->First();
            EXPECT_EQ(Radky(*detail), Ocekavane(detailRadky, klice[0], rozsah));
            for (int krok : p.kroky) {
                master->MoveBy(krok);
                const int klic = master->Fields(1).AsInteger();
                SCOPED_TRACE(klic);
                EXPECT_EQ(Radky(*detail), Ocekavane(detailRadky, klic, rozsah));
            }
        }
    }
}

// The master's value is taken as the conversion into the detail's index
// field gives it: a whole number, a number or a text of the master into a
// field of another type, a value that does not convert and a null all link
// to the detail's rows of that value (the null ones for a null). Each
// master is walked forwards and back, so that the key goes from every kind
// of value to every other.
TEST(MasterSlice, TheMastersValueIsConvertedIntoTheDetailsIndexField)
{
    const QVariant null;
    struct Pripad {
        const char* co;
        FieldType masterTyp, detailTyp;
        std::vector<QVariant> master;        // the master's values, row by row
        std::vector<QVariant> detail;        // the detail's link values; its IDs are 100, 101, ...
        std::vector<std::vector<int>> radky; // the detail's IDs per master row
    };
    const std::vector<QVariant> cisla{null, 0, 1, 2, 2, 3, 4};  // IDs 100-106
    const std::vector<Pripad> pripady{
        {"whole numbers into a whole-number field", FieldType::Integer, FieldType::Integer,
         {1, null, null, 3, 2, 2, 9, -1},
         cisla,
         {{102}, {100}, {100}, {105}, {103, 104}, {103, 104}, {}, {}}},
        {"numbers into a number field", FieldType::Float, FieldType::Float,
         {2.5, -0.0, null, 2.0, 2.0, 1e300, 3.0},
         {null, 0.0, 1.0, 2.0, 2.0, 2.5, 3.0},
         {{105}, {101}, {100}, {103, 104}, {103, 104}, {}, {106}}},
        {"whole numbers into a number field", FieldType::Integer, FieldType::Float,
         {2, null, 4, 5, 0},
         cisla,
         {{103, 104}, {100}, {106}, {}, {101}}},
        {"numbers into a whole-number field, rounded half to even, one out of range", FieldType::Float,
         FieldType::Integer,
         {2.5, 3.5, 0.4, null, 1e10, 2.0, 1.0},
         cisla,
         {{103, 104}, {106}, {101}, {100}, {100}, {103, 104}, {102}}},
        {"whole numbers into a small whole-number field, one out of range", FieldType::Integer, FieldType::SmallInt,
         {3, 40000, 1, 1, null},
         cisla,
         {{105}, {100}, {102}, {102}, {100}}},
        {"texts into a whole-number field, one not a number", FieldType::String, FieldType::Integer,
         {"2", "x", " 3 ", "4", null, "1"},
         cisla,
         {{103, 104}, {100}, {105}, {106}, {100}, {102}}},
        {"texts into a number field", FieldType::String, FieldType::Float,
         {"2", "y", "3", null},
         cisla,
         {{103, 104}, {100}, {105}, {100}}},
        {"whole numbers into a text field", FieldType::Integer, FieldType::String,
         {2, 10, null, 2, 7},
         {"02", "10", "2", null, "2", "a"},
         {{102, 104}, {101}, {103}, {102, 104}, {}}},
        {"texts into a text field", FieldType::String, FieldType::String,
         {"b", "B", null, "a", "a"},
         {"A", "a", "b", null, "b"},
         {{102, 104}, {}, {103}, {101}, {101}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        auto detail = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
        detail->GetFieldDefs().Add(QStringLiteral("VAZBA"), p.detailTyp);
        detail->GetFieldDefs().Add(QStringLiteral("ID"), FieldType::Integer);
        detail->CreateTable();
        for (const QVariant& v : p.detail) {
            detail->Append();
            detail->Fields(0).SetValue(v);
            detail->Fields(1).SetAsInteger(100 + detail->RecordCount());
            detail->Post();
        }
        detail->SetIndexFieldNames(QStringLiteral("VAZBA;ID"));
        auto master = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
        master->GetFieldDefs().Add(QStringLiteral("KOD"), p.masterTyp);
        master->CreateTable();
        for (const QVariant& v : p.master) {
            master->Append();
            master->Fields(0).SetValue(v);
            master->Post();
        }
        detail->SetMasterSource(master.get());
        detail->SetMasterFields(QStringLiteral("KOD"));
        master->First();
        for (size_t i = 0; i < p.master.size(); ++i, master->Next()) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Radky(*detail), p.radky[i]);
        }
        master->Last();
        for (size_t i = p.master.size(); i-- > 0; master->Prior()) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Radky(*detail), p.radky[i]);
        }
    }
}

// A master whose field objects are made anew (here: tables created again
// with other columns) links by the named field of its new columns, or by
// none when it has no such column.
TEST(MasterSlice, AMasterMadeAnewLinksByItsNewFields)
{
    auto detail = KlicovaTabulka({{1, 100}, {2, 101}, {2, 102}, {3, 103}});
    auto master = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    const auto vytvor = [&](const std::vector<const char*>& sloupce, const std::vector<int>& kody) {
        master->Close();
        master->GetFieldDefs().Clear();
        for (const char* s : sloupce)
            master->GetFieldDefs().Add(QLatin1String(s), FieldType::Integer);
        master->CreateTable();
        for (int k : kody) {
            master->Append();
            for (int i = 0; i < master->FieldCount(); ++i)
                master->Fields(i).SetAsInteger(master->Fields(i).FieldName() == QLatin1String("KOD") ? k : 0);
            master->Post();
        }
        master->First();
    };
    vytvor({"ID", "KOD"}, {2, 3});
    detail->SetMasterSource(master.get());
    detail->SetMasterFields(QStringLiteral("KOD"));
    EXPECT_EQ(Radky(*detail), (std::vector<int>{101, 102}));
    vytvor({"ID"}, {0});
    EXPECT_EQ(Radky(*detail), std::vector<int>{});
    vytvor({"X", "Y", "KOD"}, {1, 3});
    EXPECT_EQ(Radky(*detail), std::vector<int>{100});
    master->Next();
    EXPECT_EQ(Radky(*detail), std::vector<int>{103});
}

}  // namespace

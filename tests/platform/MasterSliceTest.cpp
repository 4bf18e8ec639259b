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

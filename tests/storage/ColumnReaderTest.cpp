// The column readers of the plan loaders: the same row gives the same
// element whatever became of the dataset and its columns between rows.
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "storage/UDtb_LesSloupce.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using lhp::db98cteni::Druh;
using lhp::db98cteni::Pole;

// The trailing true marks VYSKA as optional: the first test expects it left at 0 when the column
// is absent, while a missing GEN_KLAS makes CtiPole throw in the second test.
constexpr std::array kCtenaPole{
    Pole{"ZAST", "ZAST", Druh::Cele},
    Pole{"GEN_KLAS", "GEN_KLAS", Druh::Text},
    Pole{"Vi", "Vi", Druh::Realne6},
    Pole{"VYSKA", "VYSKA", Druh::Cele, true},
};

// One column of the single row NaplnCtenouTabulku builds: its name, type and value, where a
// default QVariant is written as the field's value unchanged (the "nulls" case).
struct CtenySloupec {
    const char* jmeno;
    lhp::FieldType typ;
    QVariant hodnota;
};

// One row of the columns given, in their order.
void NaplnCtenouTabulku(lhp::Dataset& t, const std::vector<CtenySloupec>& sloupce)
{
    // The same dataset is closed and its definitions cleared so CreateTable rebuilds that very
    // object with the new columns; the readers meet one Dataset whose layout changes between
    // cases.
    if (t.Active())
        t.Close();
    t.GetFieldDefs().Clear();
    for (const CtenySloupec& s : sloupce)
        t.GetFieldDefs().Add(QLatin1String(s.jmeno), s.typ, s.typ == lhp::FieldType::String ? 10 : 0);
    t.CreateTable();
    // Append, fill, Post, then First leaves the cursor on the one row the reader is given.
    t.Append();
    for (const CtenySloupec& s : sloupce)
        t.FieldByName(QLatin1String(s.jmeno)).SetValue(s.hodnota);
    t.Post();
    t.First();
}

using lhp::FieldType;

// Positions must be looked up again for each layout: a reader that kept ZAST at index 0 from the
// first case would read VYSKA's 30 in the second case instead of 60.
TEST(ColumnReader, ColumnsAreFoundAgainWhenTheDatasetIsMadeAnew)
{
    struct Pripad {
        const char* co;
        std::vector<CtenySloupec> sloupce;
        int zast;
        const char* gen;
        double vi;
        // The element is fresh, so a missing VYSKA leaves FVYSKA at its initial 0 without raising.
        int vyska;  // 0: the optional column missing, the value left
    };
    const std::vector<Pripad> pripady{
        {"all columns",
         {{"ZAST", FieldType::Integer, 40}, {"GEN_KLAS", FieldType::String, "A"}, {"Vi", FieldType::Float, 1.25},
          {"VYSKA", FieldType::Integer, 21}},
         40, "A", 1.25, 21},
        {"the same columns in another order",
         {{"VYSKA", FieldType::Integer, 30}, {"Vi", FieldType::Float, 2.5}, {"ZAST", FieldType::Integer, 60},
          {"GEN_KLAS", FieldType::String, "B"}},
         60, "B", 2.5, 30},
        {"the optional column gone, another in its place",
         {{"ZAST", FieldType::Integer, 70}, {"GEN_KLAS", FieldType::String, "C"}, {"Vi", FieldType::Float, 3.5},
          {"JINY", FieldType::Integer, 99}},
         70, "C", 3.5, 0},
        {"the optional column back, the others renamed case",
         {{"zast", FieldType::Integer, 80}, {"VYSKA", FieldType::Integer, 12}, {"gen_klas", FieldType::String, "D"},
          {"VI", FieldType::Float, 4.125}},
         80, "D", 4.125, 12},
    };
    // One dataset reused, as the stores reopen theirs, and each case read
    // into a fresh element after the previous one.
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    // The second round starts from the last case's lower-case layout, so a position kept from it
    // is also tested against the first case.
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(p.co);
            NaplnCtenouTabulku(*t, p.sloupce);
            // A new element per case, so no value can carry over from the case before.
            Owned<TDrevina> dr(new TDrevina);
            lhp::db98cteni::CtiPole(dr.get(), *t, kCtenaPole);
            EXPECT_EQ(dr->FZAST, p.zast);
            EXPECT_EQ(dr->FGEN_KLAS, QLatin1String(p.gen));
            EXPECT_DOUBLE_EQ(dr->FVi, p.vi);
            EXPECT_EQ(dr->FVYSKA, p.vyska);
        }
}

// CtiPole reads in kCtenaPole's order: ZAST before the missing GEN_KLAS is already 40 when it
// throws, and Vi after it stays 0.0.
TEST(ColumnReader, AMissingColumnRaisesAfterTheColumnsBeforeIt)
{
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    for (int kolo = 0; kolo < 2; ++kolo) {
        NaplnCtenouTabulku(*t, {{"ZAST", FieldType::Integer, 40}, {"Vi", FieldType::Float, 1.5}});
        Owned<TDrevina> dr(new TDrevina);
        EXPECT_ANY_THROW(lhp::db98cteni::CtiPole(dr.get(), *t, kCtenaPole));
        EXPECT_EQ(dr->FZAST, 40);
        EXPECT_EQ(dr->FVi, 0.0);
        // Then complete: read whole.
        NaplnCtenouTabulku(*t, {{"ZAST", FieldType::Integer, 41}, {"GEN_KLAS", FieldType::String, "E"},
                     {"Vi", FieldType::Float, 1.5}});
        // A new element, so the complete read is not helped by the 40 left from the failed one.
        dr.reset(new TDrevina);
        lhp::db98cteni::CtiPole(dr.get(), *t, kCtenaPole);
        EXPECT_EQ(dr->FZAST, 41);
        EXPECT_EQ(dr->FGEN_KLAS, QStringLiteral("E"));
    }
}

// A read's value as text, or the error it raises.
template <class F>
QString Cteni(F cti)
{
    // Both reads in each comparison go through here, so two failures compare equal only when their
    // exception texts match as well.
    try {
        return QVariant(cti()).toString();
    } catch (const std::exception& e) {
        return QStringLiteral("raises: ") + QString::fromUtf8(e.what());
    }
}

// Each TRadek read must give exactly what the Field's own AsInteger and AsString give, for
// reordered, renamed, retyped and null columns alike.
TEST(ColumnReader, ARowOfNamedColumnsReadsAsTheFieldsWhateverTheLayout)
{
    static constexpr std::array<const char*, 3> kSloupce{"ZAST", "GEN_KLAS", "Vi"};
    struct Pripad {
        const char* co;
        std::vector<CtenySloupec> sloupce;
    };
    const std::vector<Pripad> pripady{
        {"in the list's order", {{"ZAST", FieldType::Integer, 40}, {"GEN_KLAS", FieldType::String, "A"},
                                 {"Vi", FieldType::Float, 1.75}}},
        {"another order, other letter case, a column between",
         {{"vi", FieldType::Float, -2.5}, {"JINY", FieldType::Integer, 7}, {"gen_klas", FieldType::String, "BB"},
          {"Zast", FieldType::Integer, 60}}},
        {"other types: a number as a whole number, a whole number as a text",
         {{"ZAST", FieldType::Float, 12.6}, {"GEN_KLAS", FieldType::Integer, 305}, {"Vi", FieldType::String, "3"}}},
        {"nulls", {{"ZAST", FieldType::Integer, QVariant()}, {"GEN_KLAS", FieldType::String, QVariant()},
                   {"Vi", FieldType::Float, QVariant()}}},
    };
    // One dataset made anew for each case, twice over, as the stores reopen
    // theirs: the columns are found again each time.
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(p.co);
            NaplnCtenouTabulku(*t, p.sloupce);
            // The reader is built over the dataset and the name list; index i in Cele and Text
            // stands for kSloupce[i].
            const lhp::db98cteni::TRadek r(*t, kSloupce);
            for (std::size_t i = 0; i < kSloupce.size(); ++i) {
                const lhp::Field& f = t->FieldByName(QLatin1String(kSloupce[i]));
                EXPECT_EQ(Cteni([&] { return r.Cele(i); }), Cteni([&] { return f.AsInteger(); })) << kSloupce[i];
                EXPECT_EQ(Cteni([&] { return r.Text(i); }), Cteni([&] { return f.AsString(); })) << kSloupce[i];
            }
        }
}

// Building the reader over a layout without GEN_KLAS does not raise; only reads at index 1 do,
// while indexes 0 and 2 still read.
TEST(ColumnReader, ARowMissingANamedColumnRaisesOnlyAtThatColumn)
{
    static constexpr std::array<const char*, 3> kSloupce{"ZAST", "GEN_KLAS", "Vi"};
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    for (int kolo = 0; kolo < 2; ++kolo) {
        NaplnCtenouTabulku(*t, {{"ZAST", FieldType::Integer, 40}, {"Vi", FieldType::Float, 1.5}});
        {
            // Scoped so this reader is gone before the table is rebuilt with the column back.
            const lhp::db98cteni::TRadek r(*t, kSloupce);
            EXPECT_EQ(r.Cele(0), 40);
            EXPECT_EQ(r.Text(2), t->FieldByName(QStringLiteral("Vi")).AsString());
            EXPECT_ANY_THROW(r.Text(1));
            EXPECT_ANY_THROW(r.Cele(1));
        }
        // The column back: the same list reads whole.
        NaplnCtenouTabulku(*t, {{"ZAST", FieldType::Integer, 41}, {"GEN_KLAS", FieldType::String, "E"},
                                {"Vi", FieldType::Float, 1.5}});
        const lhp::db98cteni::TRadek r(*t, kSloupce);
        EXPECT_EQ(r.Cele(0), 41);
        EXPECT_EQ(r.Text(1), QStringLiteral("E"));
    }
}

}  // namespace

// The forest element's tree walks: sums, joins and distinct values of a
// property over the subtree, freeing a class everywhere, and the export
// switch read from the export item list found up the owner chain.
#include <gtest/gtest.h>

#include "framework/TLesniStringListElement.h"
#include "framework/ValueLists.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/ForestSamples.h"

namespace {

// A set of rows, the second of which holds a set of its own.
struct Podstrom {
    Owned<TRadekTestMN> m{new TRadekTestMN};
    TRadekTestMN* vnorena = new TRadekTestMN;
    Podstrom(std::initializer_list<double> horni, std::initializer_list<double> dolni)
    {
        int i = 0;
        for (double v : horni)
            PridejRadek(m.get(), QString::number(++i), static_cast<int32_t>(v), QString::number(v), v);
        m->Get(m->GetCount() - 1)->SetName("ODD nosic");
        static_cast<TEntity*>(m->Get(m->GetCount() - 1))->AddElement(vnorena);
        for (double v : dolni)
            PridejRadek(vnorena, QString::number(++i), static_cast<int32_t>(v), QString::number(v), v);
    }
};

}  // namespace

TEST(ForestWalks, SumOfAPropertyIsRoundedHalfToEven)
{
    struct Case {
        std::initializer_list<double> horni;
        std::initializer_list<double> dolni;
        int32_t sum;
    };
    const Case cases[] = {{{1.5}, {1}, 2}, {{0.5}, {}, 0}, {{1.5}, {1, 1}, 4}, {{2}, {0.5}, 2}};
    for (const Case& c : cases) {
        Podstrom p(c.horni, c.dolni);
        EXPECT_EQ(p.m->SumaPodleProperty("CISLO"), c.sum);
    }
    Podstrom p({1}, {2});
    static_cast<TRadekTest*>(p.vnorena->Get(0))->TEXT = "x";
    EXPECT_THROW(p.m->SumaPodleProperty("TEXT"), EConvertError);
}

TEST(ForestWalks, JoinsAndListsDistinctValues)
{
    lhp::ScopedRecordingUI ui;
    Podstrom p({5, 3}, {5, 7});
    EXPECT_EQ(p.m->SumRetezecPodleProperty("TEXT", ","), "5,3,7");
    TIntegerListElement* list = p.m->SeznamHodnotTypu("KOD");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetInteger(0), 5);
    EXPECT_EQ(list->GetInteger(2), 7);

    // On an element that is no set the list becomes its child.
    Owned<TRadekTest> r(new TRadekTest);
    r->KOD = 4;
    TIntegerListElement* own = r->SeznamHodnotTypu("KOD");
    EXPECT_EQ(r->GetCount(), 1);
    EXPECT_EQ(own->GetInteger(0), 4);
    EXPECT_EQ(ui->Messages().size(), 1);  // a set refuses it: the caller keeps it
    FreeObject(list);
}

TEST(ForestWalks, FreesAClassInTheWholeSubtree)
{
    Podstrom p({1, 2}, {3});
    p.vnorena->AddElement(new TOznacenyRadek);
    p.m->AddElement(new TOznacenyRadek);
    p.m->SmazEntityTridyRekursivne(TOznacenyRadek::StaticClass());
    EXPECT_EQ(p.m->GetCount(), 2);
    EXPECT_EQ(p.vnorena->GetCount(), 1);
}

TEST(ForestWalks, ExportSwitchReadsTheNearestExportList)
{
    Owned<TObecnyLesniPrvek> celek(new TObecnyLesniPrvek);
    auto* seznam = new TLesniStringListElement;
    seznam->SetName("SeznamExportStandard");
    auto* polozky = new TStringListElement;
    polozky->AddNameString("PSK", "ANO");
    polozky->AddNameString("TEXT", "ano");
    seznam->SetStringListElement(polozky);
    celek->AddElement(seznam);
    auto* m = new TRadekTestMN;
    celek->AddElement(m);
    TRadekTest* r = PridejRadek(m, "1");

    EXPECT_EQ(r->GetSeznamExportStandard(), seznam);
    EXPECT_TRUE(r->ExportovatDoStandardu("psk"));
    EXPECT_FALSE(r->ExportovatDoStandardu("TEXT"));
    EXPECT_FALSE(r->ExportovatDoStandardu("KOD"));

    // The last forest owner's answer stands, even when it has none.
    Owned<TRadekTestMN> druha(new TRadekTestMN);
    druha->AddElement(r);
    EXPECT_EQ(r->GetSeznamExportStandard(), nullptr);
    EXPECT_FALSE(r->ExportovatDoStandardu("PSK"));
    druha->RemoveElement(r);
}

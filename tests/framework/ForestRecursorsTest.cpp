// Forestry recursors over a small tree of stands: sums, joins, value lists,
// setting a property, counts, class removal and grouping of every entity.
#include <gtest/gtest.h>

#include "framework/ForestRecursors.h"
#include "platform/NumberFormat.h"
#include "tests/framework/SampleClasses.h"
#include "tests/framework/SampleTools.h"

namespace {

// A stand with the properties the walks read: age as text (so that a text
// that is no number can be tried), tending areas, a species code, a number.
class TTestPorost : public TOwnerEntity {
    LHP_CLASS(TTestPorost, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FVek;
    double FTvP = 0;
    double FProP = 0;
    QString FDruh;
    int32_t FKod = 0;
};

// A stand without tending areas.
class TTestHolina : public TOwnerEntity {
    LHP_CLASS(TTestHolina, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FVek;
};

}  // namespace

void TTestPorost::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("VEK", TypeInfos::String).Field<&TTestPorost::FVek>();
    p.Add("TV_P", TypeInfos::Double).Field<&TTestPorost::FTvP>();
    p.Add("PRO_P", TypeInfos::Double).Field<&TTestPorost::FProP>();
    p.Add("DRUH", TypeInfos::String).Field<&TTestPorost::FDruh>();
    p.Add("KOD", TypeInfos::Integer).Field<&TTestPorost::FKod>();
}
LHP_IMPLEMENT_CLASS(TTestPorost, TOwnerEntity, "ForestRecursorsTest", &TTestPorost::DeclareProperties)

void TTestHolina::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("VEK", TypeInfos::String).Field<&TTestHolina::FVek>();
}
LHP_IMPLEMENT_CLASS(TTestHolina, TOwnerEntity, "ForestRecursorsTest", &TTestHolina::DeclareProperties)

namespace {

TTestPorost* Porost(TEntity* owner, const char* name, const char* vek = "", double tv = 0, double pro = 0,
                    const char* druh = "", int32_t kod = 0)
{
    auto* p = new TTestPorost;
    p->SetName(name);
    p->FVek = vek;
    p->FTvP = tv;
    p->FProP = pro;
    p->FDruh = druh;
    p->FKod = kod;
    if (owner)
        owner->AddElement(p);
    return p;
}

template <class R>
Owned<R> Spust(TElement* input, void (*setup)(R&) = nullptr)
{
    Owned<R> r(new R);
    if (setup)
        setup(*r);
    r->SetInput(input);
    r->DoIt();
    return r;
}

}  // namespace

TEST(ForestRecursors, SumsTheInputAndEveryElementBelow)
{
    // root(10) with a(2,5; b(0,25)) and a plain named element without the property.
    Owned<TTestPorost> root(Porost(nullptr, "root", "", 10));
    TTestPorost* a = Porost(root.get(), "a", "", 2.5);
    Porost(a, "b", "", 0.25);
    root->AddElement(new TOwnerEntity);

    Owned<TSumaPodleProperty> r(new TSumaPodleProperty);
    r->SetPropertyStringByName("PropertaStr", "tv_p");  // property names ignore letter case
    r->SetInput(root.get());
    r->DoIt();
    EXPECT_DOUBLE_EQ(r->FSuma, 12.75);
    EXPECT_EQ(r->GetPropertyStringByName("Suma"), "12,75");
}

TEST(ForestRecursors, SumReadsTheLocaleFormatAndRaisesOnAnythingElse)
{
    struct Case {
        const char* text;
        bool raises;
        double sum;
    } cases[] = {
        {"1,5", false, 1.5},
        {" 2 ", false, 2},
        {"-3,25", false, -3.25},
        {"1.5", true, 0},  // the other separator is not tried
        {"", true, 0},
        {"abc", true, 0},
    };
    for (const Case& c : cases) {
        Owned<TTestPorost> p(Porost(nullptr, "p", c.text));
        Owned<TSumaPodleProperty> r(new TSumaPodleProperty);
        r->FPropertaStr = "VEK";
        r->SetInput(p.get());
        if (c.raises) {
            EXPECT_THROW(r->DoIt(), EConvertError) << c.text;
        } else {
            r->DoIt();
            EXPECT_DOUBLE_EQ(r->FSuma, c.sum) << c.text;
        }
    }
    lhp::ScopedDecimalSeparator dot(QLatin1Char('.'));
    Owned<TTestPorost> p(Porost(nullptr, "p", "1.5"));
    auto r = Spust<TSumaPodleProperty>(p.get(), [](TSumaPodleProperty& s) { s.FPropertaStr = "VEK"; });
    EXPECT_DOUBLE_EQ(r->FSuma, 1.5);
}

TEST(ForestRecursors, JoinsDistinctValuesWithSeparatorsOnBothSides)
{
    struct Case {
        std::vector<const char*> values;
        const char* separator;
        const char* joined;
    } cases[] = {
        {{"A", "B", "A", "C"}, ",", "A,B,C"},
        {{"AB", "B", "AB"}, ",", "AB,B"},  // B occurs inside AB but is still added
        {{"B", "AB"}, ",", "B,AB"},
        {{"SM", "BK", "SM"}, " / ", "SM / BK"},
    };
    for (const Case& c : cases) {
        Owned<TOwnerEntity> root(new TOwnerEntity);
        for (const char* v : c.values)
            Porost(root.get(), "p", "", 0, 0, v);
        Owned<TSumRetezecPodleProperty> r(new TSumRetezecPodleProperty);
        r->SetPropertyStringByName("PropertaStr", "DRUH");
        r->SetPropertyStringByName("Oddelovac", c.separator);
        r->SetInput(root.get());
        r->DoIt();
        EXPECT_EQ(r->GetPropertyStringByName("Retezec"), c.joined);
    }
}

TEST(ForestRecursors, TendingUpToFortyYears)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    Porost(root.get(), "40", "40", 1.5, 0.25);
    Porost(root.get(), "41", "41", 100, 100);
    Porost(root.get(), "mlady", " 7", 2, 0);
    auto* holina = new TTestHolina;  // an age but no areas
    holina->FVek = "3";
    root->AddElement(holina);
    auto r = Spust<TSumVychovaDo40LET>(root.get());
    EXPECT_DOUBLE_EQ(r->FSuma, 3.75);

    Porost(root.get(), "spatny", "40,5", 1, 1);
    EXPECT_THROW(Spust<TSumVychovaDo40LET>(root.get()), EConvertError);
}

TEST(ForestRecursors, ListOfDistinctValuesNamedByTheirText)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    for (int32_t kod : {5, 3, 5})
        Porost(root.get(), "p", "", 0, 0, "", kod);
    Owned<TIntegerListElement> seznam(new TIntegerListElement);
    Owned<TVytvorSeznamPodleProperty> r(new TVytvorSeznamPodleProperty);
    r->FPropertaStr = "KOD";
    r->SetOutput(seznam.get());
    r->SetInput(root.get());
    r->DoIt();
    ASSERT_EQ(seznam->GetCount(), 2);
    EXPECT_EQ(seznam->GetInteger(0), 5);
    EXPECT_EQ(seznam->GetInteger(1), 3);
    EXPECT_EQ(seznam->Get(1)->GetName(), "3");

    // Without an output list the walk gathers nothing and does not fail.
    r->SetOutput(nullptr);
    r->DoIt();
}

TEST(ForestRecursors, SetsThePropertyWhereverItExists)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    TTestPorost* a = Porost(root.get(), "a");
    TTestPorost* b = Porost(a, "b");
    auto r = Spust<TNastavHodnotuProperty>(root.get(), [](TNastavHodnotuProperty& n) {
        n.SetPropertyStringByName("PropertaStr", "TV_P");
        n.SetPropertyStringByName("HodnotaStr", "2,5");
    });
    EXPECT_DOUBLE_EQ(a->FTvP, 2.5);
    EXPECT_DOUBLE_EQ(b->FTvP, 2.5);
}

TEST(ForestRecursors, CountsElementsOfAClassAndBareOnes)
{
    // root(p1(p2) p3 h) with h a bare stand of another class.
    Owned<TOwnerEntity> root(new TOwnerEntity);
    TTestPorost* p1 = Porost(root.get(), "p1");
    Porost(p1, "p2");
    Porost(root.get(), "p3");
    root->AddElement(new TTestHolina);

    Owned<TPocetPrvku> pocet(new TPocetPrvku);
    pocet->FClass = TTestPorost::StaticClass();
    pocet->SetInput(root.get());
    pocet->DoIt();
    EXPECT_EQ(pocet->FpocetElement, 3);
    pocet->DoIt();  // the count adds up over runs
    EXPECT_EQ(pocet->GetPropertyIntByName("pocetElement"), 6);

    Owned<TPocetHolin> holiny(new TPocetHolin);
    holiny->FClass = TTestPorost::StaticClass();
    holiny->SetInput(root.get());
    holiny->DoIt();
    EXPECT_EQ(holiny->FpocetElement, 2);  // p2 and p3; p1 holds p2

    // Any descendant class counts; no class counts nothing.
    holiny->FClass = TOwnerEntity::StaticClass();
    holiny->FpocetElement = 0;
    holiny->DoIt();
    EXPECT_EQ(holiny->FpocetElement, 3);
    holiny->FClass = nullptr;
    holiny->FpocetElement = 0;
    holiny->DoIt();
    EXPECT_EQ(holiny->FpocetElement, 0);
}

TEST(ForestRecursors, CountsOwnersOfTheEntityClassAndTheirOwners)
{
    // ta(p1, tb(p2)); p3 is held by ta and by tb.
    Owned<TA> ta(new TA);
    auto* tb = new TB;
    ta->AddElement(tb);
    Porost(ta.get(), "p1");
    Porost(tb, "p2");
    TTestPorost* p3 = Porost(ta.get(), "p3");
    tb->AddElement(p3);

    Owned<TPocetPrvkuVEntite> r(new TPocetPrvkuVEntite);
    r->FClass = TTestPorost::StaticClass();
    r->FEntiClass = TA::StaticClass();
    r->SetInput(ta.get());
    r->DoIt();
    // p1: ta. p2: tb's owner ta. p3, visited below ta and below tb: ta, and
    // tb's owner ta, each time.
    EXPECT_EQ(r->FpocetElement, 1 + 1 + 2 * 2);
}

TEST(ForestRecursors, FreesChildrenOfTheClassWithoutVisitingThem)
{
    // root(A1 B(A2(A3) C) A4)
    Owned<TOwnerEntity> root(new TOwnerEntity);
    auto add = [](TEntity* owner, TOwnerEntity* e, const char* name) {
        e->SetName(name);
        owner->AddElement(e);
        return e;
    };
    add(root.get(), new TA, "A1");
    TOwnerEntity* b = add(root.get(), new TB, "B");
    TOwnerEntity* a2 = add(b, new TA, "A2");
    add(a2, new TA, "A3");
    add(b, new TC, "C");
    add(root.get(), new TA, "A4");

    Owned<TMazacTridy> r(new TMazacTridy);
    r->FClass = TA::StaticClass();
    r->SetInput(root.get());
    r->DoIt();
    ASSERT_EQ(root->GetCount(), 1);
    EXPECT_EQ(root->Get(0), b);
    ASSERT_EQ(b->GetCount(), 1);
    EXPECT_EQ(b->Get(0)->GetName(), "C");
}

TEST(ForestRecursors, GroupsEveryEntityOfTheTree)
{
    SeenMessages messages;
    // The groups become second owners of the grouped elements; the keeper
    // stays the first owner of the tree.
    Owned<TOwnerEntity> keeper(new TOwnerEntity);
    auto* root = new TOwnerEntity;
    root->SetName("root");
    keeper->AddElement(root);
    auto* sm = new TStringEntity;
    sm->SetName("a");
    sm->FValue = "SM";
    root->AddElement(sm);
    auto* bk = new TStringEntity;
    bk->SetName("b");
    bk->FValue = "BK";
    sm->AddElement(bk);

    Owned<TGroupper> g(new TGroupper);
    auto* criterion = new TPropertyList;
    criterion->SetNextName("Name");
    g->SetCriterion(criterion);
    Owned<TOwnerEntity> out(new TOwnerEntity);
    g->SetOutput(out.get());

    Owned<TRecurursivniGroupper> r(new TRecurursivniGroupper);
    r->FGroupper = g.get();
    r->SetInput(root);
    r->DoIt();
    ASSERT_EQ(out->GetCount(), 3);
    EXPECT_EQ(out->Get(0)->GetName(), "root");
    EXPECT_EQ(out->Get(1)->GetName(), "a");
    EXPECT_EQ(out->Get(2)->GetName(), "b");

    // Without a grouper the walk does nothing.
    r->FGroupper = nullptr;
    r->DoIt();
}

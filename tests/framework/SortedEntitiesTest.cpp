// Sorted entities: ordered adding, the halving search and its insert position.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/SortedEntities.h"
#include "framework/TypedValues.h"

namespace {

// Makes a named element on the heap, with no owner until it is added.
TOwnerElement* Named(const QString& name)
{
    auto* e = new TOwnerElement;
    e->SetName(name);
    return e;
}

// Lists the names in index order, so the checks see the sorted order.
QStringList Names(TEntity* e)
{
    QStringList names;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        names << e->Get(i)->GetName();
    return names;
}

}  // namespace

TEST(SortedEntity, AddsInNameOrderAndNumbersInAddingOrder)
{
    Owned<TSortedEntity> s(new TSortedEntity);
    TOwnerElement* b = Named("b");
    TOwnerElement* a = Named("a");
    TOwnerElement* c = Named("c");
    s->AddElement(b);
    s->AddElement(a);
    s->AddElement(c);
    EXPECT_EQ(Names(s.get()), QStringList({"a", "b", "c"}));
    // IDs follow the adding order, not the sorted position: b was added first and gets 0, although
    // it sits at index 1.
    EXPECT_EQ(b->GetID(), 0);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(c->GetID(), 2);
    EXPECT_TRUE(a->IsMyOwner(s.get()));

    // Lookup by name ignores case, and an empty name finds nothing.
    EXPECT_EQ(s->FindElementName("B"), b);
    EXPECT_EQ(s->FindElementName("a"), a);
    EXPECT_EQ(s->FindElementName("C"), c);
    EXPECT_EQ(s->FindElementName("d"), nullptr);
    EXPECT_EQ(s->FindElementName(""), nullptr);
}

TEST(SortedEntity, KeepsCzechOrderOverManyNames)
{
    // Czech collation: "ch" after "h", "č" after "c"; case ignored.
    Owned<TSortedEntity> s(new TSortedEntity);
    const QStringList in{"hora", "Chata", "cesta", "čáp", "Alfa", "dub", "bor", "Zima", "žito", "Eva",
                         "gama", "ibis", "jalovec", "kos", "les"};
    for (const QString& n : in)
        s->AddElement(Named(n));
    EXPECT_EQ(Names(s.get()), QStringList({"Alfa", "bor", "cesta", "čáp", "dub", "Eva", "gama", "hora",
                                           "Chata", "ibis", "jalovec", "kos", "les", "Zima", "žito"}));
    // Each name is also found by its upper-case form, so the search uses the same case-insensitive
    // order as the adding.
    for (const QString& n : in)
        EXPECT_EQ(s->FindElementName(n.toUpper())->GetName(), n) << n.toStdString();
    EXPECT_EQ(s->FindElementName("ALPHA"), nullptr);
}

TEST(SortedEntity, EqualNameGoesRightAfterTheHitAndDuplicatesFollowTheSwitch)
{
    Owned<TSortedEntity> s(new TSortedEntity);
    TOwnerElement* a = Named("a");
    TOwnerElement* b = Named("b");
    s->AddElement(a);
    s->AddElement(b);
    s->AddElement(Named("c"));
    TOwnerElement* B = Named("B");
    s->AddElement(B);
    // B equals b when case is ignored, so it goes right after that hit, at index 2 between b and
    // c.
    EXPECT_EQ(s->IndexOf(B), 2);

    // Without NoDuplicates the same element goes in twice.
    s->AddElement(a);
    EXPECT_EQ(s->GetCount(), 5);
    // The same object is now in the list twice, so it has two owner entries.
    EXPECT_EQ(a->GetOwnersCount(), 2);

    Owned<TSortedEntity> n(new TSortedEntity);
    // With NoDuplicates the same object is refused. Duplicates are judged by object, not by name,
    // as the second "x" shows.
    n->SetPropertyBooleanByName("NoDuplicates", true);
    TOwnerElement* x = Named("x");
    n->AddElement(x);
    n->AddElement(x);
    EXPECT_EQ(n->GetCount(), 1);
    EXPECT_EQ(x->GetID(), 0);
    n->AddElement(Named("x"));  // another object of the same name stays
    EXPECT_EQ(n->GetCount(), 2);
}

TEST(SortedEntity, FindElementNameFindsAlphaByAnotherCase)
{
    Owned<TSortedEntity> s(new TSortedEntity);
    s->AddElement(Named("alpha"));
    ASSERT_NE(s->FindElementName("ALPHA"), nullptr);
    EXPECT_EQ(s->FindElementName("ALPHA")->GetName(), "alpha");
}

// The insert position the search reports, for each shape of list.
TEST(SortedSearch, NearestRightIsTheInsertPosition)
{
    // found is the index of a match or -1. nearestRight is the insert position, and -1 means past
    // the end. For b,d,f,h and e, f at 2 is the first greater key, so 2. On a hit it is the next
    // index, or -1 when the hit is the last key, as for d in b,d.
    struct Case {
        QStringList keys;
        QString value;
        int32_t found;
        int32_t nearestRight;
    };
    const Case cases[] = {
        {{}, "a", -1, -1},
        {{"b"}, "c", -1, -1},
        {{"b"}, "b", 0, -1},
        {{"b"}, "a", -1, 0},
        {{"b", "d"}, "a", -1, 0},
        {{"b", "d"}, "b", 0, 1},
        {{"b", "d"}, "c", -1, 1},
        {{"b", "d"}, "d", 1, -1},
        {{"b", "d", "f", "h"}, "e", -1, 2},
        {{"b", "d", "f", "h"}, "g", -1, 3},
        {{"b", "d", "f", "h"}, "c", -1, 1},
        {{"b", "d", "f", "h"}, "D", 1, 2},
        {{"b", "d", "f", "h", "j"}, "F", 2, 3},
        {{"b", "d", "f", "h", "j"}, "i", -1, 4},
    };
    for (const Case& c : cases) {
        Owned<TCustomSortedEntity> s(new TCustomSortedEntity);
        for (const QString& k : c.keys)
            s->TEntity::AddElement(Named(k));
        // Seeding 99 shows that FindIndex writes nearestRight in every case, including -1.
        int32_t nr = 99;
        EXPECT_EQ(s->FindIndex(c.value, nr), c.found) << c.keys.join(",").toStdString() << " " << c.value.toStdString();
        EXPECT_EQ(nr, c.nearestRight) << c.keys.join(",").toStdString() << " " << c.value.toStdString();
    }
}

TEST(SortedByPropertyEntity, OrdersAndFindsByThePropertyText)
{
    Owned<TSortedByPropertyEntity> s(new TSortedByPropertyEntity);
    // Orders by the text of the Value property instead of by name; "Buk" before "dub" shows that
    // case is ignored.
    s->SetPropertyStringByName("PropertyName", "Value");
    const char* values[] = {"smrk", "Buk", "jedle", "dub"};
    for (const char* v : values) {
        auto* e = new TStringElement;
        e->FValue = v;
        e->SetName(QString("n") + v);
        e->SetID(7);
        s->AddElement(e);
    }
    QStringList keys;
    for (int32_t i = 0; i < s->GetCount(); ++i)
        keys << s->Get(i)->GetPropertyStringByName("Value");
    EXPECT_EQ(keys, QStringList({"Buk", "dub", "jedle", "smrk"}));
    // All IDs were set to 7 and stay so; this entity does not number elements as TSortedEntity
    // does.
    EXPECT_EQ(s->Get(0)->GetID(), 7);  // no renumbering
    ASSERT_NE(s->FindElementByProperty("JEDLE"), nullptr);
    EXPECT_EQ(s->FindElementByProperty("JEDLE")->GetName(), "njedle");
    EXPECT_EQ(s->FindElementByProperty("borovice"), nullptr);
    // The two-argument search of every entity is still there.
    EXPECT_EQ(s->FindElementByProperty("Value", "dub")->GetName(), "ndub");
}

TEST(SortedEntity, ClassesAreRegistered)
{
    // Each sorted class can be looked up in the class registry by its name.
    EXPECT_EQ(GetKruvoClass("TSortedEntity"), TSortedEntity::StaticClass());
    EXPECT_EQ(GetKruvoClass("TSortedByPropertyEntity"), TSortedByPropertyEntity::StaticClass());
}

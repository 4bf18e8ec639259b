// Elements: names, sizes, pass marks, owners and typed access by name.
#include <gtest/gtest.h>

#include "tests/framework/SampleClasses.h"
#include "tests/support/Scoped.h"

#include <set>

TEST(Element, FreshElementReadsItsDefaults)
{
    Owned<TElement> e(new TElement);
    // The ID of a new element reads as "-1" here, while GetWholeSize and WholeCount later
    // overwrite FID with the current PassMark.
    EXPECT_EQ(e->GetPropertyStringByName("ID"), "-1");
    EXPECT_EQ(e->GetPropertyStringByName("Name"), "TElement");
    EXPECT_EQ(e->GetPropertyStringByName("_ClassName"), "TElement");
    EXPECT_EQ(e->GetPropertyStringByName("OwnersCount"), "0");
    EXPECT_FALSE(e->StoreName());
    // A plain TElement ignores SetName, so its name stays the class name.
    e->SetName("Jiny");
    EXPECT_EQ(e->GetName(), "TElement");
    EXPECT_TRUE(e->NoOwners());
    EXPECT_TRUE(e->NoElements());
    EXPECT_EQ(e->GetSize(), static_cast<int32_t>(sizeof(TElement)));
}

TEST(Element, NamedElementSizeFollowsItsName)
{
    Owned<TNameElement> e(new TNameElement);
    const auto instance = static_cast<int32_t>(sizeof(TNameElement));
    EXPECT_EQ(e->GetName(), "TNameElement");
    // Size is sizeof plus the name's length plus one: unnamed adds 1 and "X" adds 2.
    EXPECT_EQ(e->GetSize(), instance + 1);
    EXPECT_FALSE(e->StoreName());
    e->SetPropertyStringByName("Name", "X");
    EXPECT_EQ(e->GetName(), "X");
    EXPECT_TRUE(e->StoreName());
    EXPECT_EQ(e->GetSize(), instance + 2);

    // A named entity adds nothing while unnamed.
    Owned<TNameEntity> n(new TNameEntity);
    // For TNameEntity no extra byte is counted while the name is empty, but "AB" adds 3, its two
    // characters plus one.
    EXPECT_EQ(n->GetSize(), static_cast<int32_t>(sizeof(TNameEntity)));
    n->SetName("AB");
    EXPECT_EQ(n->GetSize(), static_cast<int32_t>(sizeof(TNameEntity)) + 3);
}

TEST(Element, TypedAccessByName)
{
    Owned<TStringEntity> s(new TStringEntity);
    struct Case {
        const char* value;
        bool asBoolean;
        int32_t asInteger;
    } cases[] = {
        {"1", false, 1},      {"True", true, 0}, {"tak", true, 0}, {"", false, 0},
        {"12abc", false, 12}, {"-5", false, -5}, {"FALSE", false, 0},
    };
    // Booleans read true only for "True" and "tak", not for "1" or "FALSE". Integers take the
    // leading digits, so "12abc" gives 12 and text without digits gives 0. Property names match
    // whichever case is used.
    for (const auto& c : cases) {
        s->FValue = c.value;
        EXPECT_EQ(s->GetPropertyBooleanByName("value"), c.asBoolean) << c.value;
        EXPECT_EQ(s->GetPropertyIntByName("Value"), c.asInteger) << c.value;
        EXPECT_EQ(s->GetPropertyLongIntByName("Value"), c.asInteger) << c.value;
    }
    // An unknown property reads as 0, false or empty, and writing to it changes nothing.
    EXPECT_EQ(s->GetPropertyIntByName("Neni"), 0);
    EXPECT_FALSE(s->GetPropertyBooleanByName("Neni"));
    EXPECT_EQ(s->GetPropertyStringByName("Neni"), "");
    s->SetPropertyStringByName("Neni", "x");  // ignored
    s->SetPropertyBooleanByName("Value", true);
    // A boolean written through a property is stored in FValue as the text "TRUE".
    EXPECT_EQ(s->FValue, "TRUE");
    s->SetPropertyLongIntByName("Value", 42);
    EXPECT_EQ(s->FValue, "42");
}

TEST(Element, PassMarksDifferAndAvoidTheSpecialIds)
{
    std::set<int32_t> seen;
    // Across 5000 draws, each mark must differ from the one before and stay between -31999 and -3.
    // More than 1000 distinct values show the marks spread out.
    for (int i = 0; i < 5000; ++i) {
        const int32_t previous = PassMark;
        NewPassMark();
        EXPECT_NE(PassMark, previous);
        EXPECT_LE(PassMark, -3);
        EXPECT_GE(PassMark, -31999);
        seen.insert(PassMark);
    }
    EXPECT_GT(seen.size(), 1000u);
}

TEST(Element, WholeSizeMarksEverythingItHolds)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    auto* child = new TOwnerEntity;
    auto* leaf = new TNameElement;
    auto* shared = new TOwnerElement;
    root->AddElement(child);
    root->AddElement(shared);
    child->AddElement(leaf);
    child->AddElement(shared);
    const int32_t whole = root->GetWholeSize();
    // The shared element hangs under both root and child but is counted once, because visited
    // elements are stamped with PassMark and skipped when met again.
    EXPECT_EQ(whole, root->GetSize() + child->GetSize() + leaf->GetSize() + shared->GetSize());
    for (TElement* e : {static_cast<TElement*>(root.get()), static_cast<TElement*>(child), static_cast<TElement*>(leaf),
                        static_cast<TElement*>(shared)})
        EXPECT_EQ(e->FID, PassMark);
    const int32_t mark = PassMark;
    // ResetID draws a new mark and restamps the tree, as leaf carries the new value.
    root->ResetID();
    EXPECT_NE(PassMark, mark);
    EXPECT_EQ(leaf->FID, PassMark);
}

TEST(Element, OwnerListCountsEveryAddition)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    Owned<TOwnerElement> e(new TOwnerElement);
    e->AddOwner(a.get());
    e->AddOwner(a.get());
    // The same owner added twice makes two entries, and each RemoveOwner takes away one.
    EXPECT_EQ(e->GetOwnersCount(), 2);
    EXPECT_TRUE(e->IsMyOwner(a.get()));
    e->RemoveOwner(a.get());
    EXPECT_EQ(e->GetOwnersCount(), 1);
    e->RemoveOwner(a.get());
    EXPECT_TRUE(e->NoOwners());
    // With no owners left, index 0 yields nullptr rather than throwing.
    EXPECT_EQ(e->GetOwnerEntity(0), nullptr);
}

TEST(Element, OwnerSearches)
{
    Owned<TOwnerEntity> top(new TOwnerEntity);
    auto* mid = new TStringEntity;
    auto* leaf = new TOwnerElement;
    top->SetName("Horni");
    mid->SetName("Stredni");
    top->AddElement(mid);
    mid->AddElement(leaf);
    EXPECT_EQ(leaf->FindOwnerName("Stredni"), mid);
    EXPECT_EQ(leaf->FindOwnerName("stredni"), nullptr);  // exact comparison
    EXPECT_EQ(leaf->FindOwnerClass(TStringEntity::StaticClass()), mid);
    EXPECT_EQ(leaf->FindClassInOwners(TStringEntity::StaticClass()), mid);
    // mid is a TStringEntity yet answers the TOwnerEntity query, so the search also accepts
    // descendant classes.
    EXPECT_EQ(leaf->FindClassInOwners(TOwnerEntity::StaticClass()), mid);
    EXPECT_EQ(mid->FindClassInOwners(TA::StaticClass()), nullptr);
    EXPECT_EQ(leaf->FindClassWithOwnerInOwners(TStringEntity::StaticClass(), top.get()), mid);
    // The match must itself list the given owner, and mid does not list itself.
    EXPECT_EQ(leaf->FindClassWithOwnerInOwners(TStringEntity::StaticClass(), mid), nullptr);
    // The first element of the class on a path ends that path.
    EXPECT_EQ(leaf->FindFirstClassWithOwnerInOwners(TOwnerEntity::StaticClass(), mid), nullptr);
    EXPECT_EQ(leaf->FindFirstClassWithOwnerInOwners(TOwnerEntity::StaticClass(), top.get()), mid);
}

TEST(Element, MessagesWithoutDispatcherReleaseTheirPayload)
{
    // A default-constructed messaging value is swapped in for this scope, so no dispatcher is set.
    lhp::test::ScopedValue<TElementMessaging> none(ElementMessaging(), TElementMessaging{});
    Owned<TOwnerElement> e(new TOwnerElement);
    // The final true hands the payload to the message. With false the caller keeps it, which is
    // why kept is freed here.
    e->PostMsg(5, nullptr, new TStringEntity, true);  // the payload goes with the message
    auto* kept = new TStringEntity;
    e->SendMsg(5, nullptr, kept, false);
    kept->Free();
    e->PostTextMsg(8, "text", nullptr);
}

// Recursors: the order and levels of the depth-first walk, and the recursor
// whose decisions are made by tools.
#include <gtest/gtest.h>

#include "framework/Recursors.h"
#include "tests/framework/SampleTools.h"

namespace {

// Records "name:level" for every processed element; before, after and
// descent answers are set per test.
class TZaznamRekurzor : public TRecursor {
    LHP_CLASS(TZaznamRekurzor, TRecursor)
public:
    bool FPred = false;
    bool FPo = false;
    QStringList FLog;

    // These answers decide whether Process runs for an element before its children, after them, or
    // both.
    bool QBefore(TElement*) override { return FPred; }
    bool QAfter(TElement*) override { return FPo; }
    void Process(TElement* Element) override
    {
        // Logs the depth at the moment of processing: the Input is at level 1, its children at 2.
        FLog << Element->GetName() + ":" + QString::number(FLevel);
    }
    // Logged once at the start of each walk; WithoutInputDoesNothing expects no "start" when there
    // is no Input.
    void BeforeWalk() override { FLog << "start"; }
};

}  // namespace

LHP_IMPLEMENT_CLASS(TZaznamRekurzor, TRecursor, "RecursorsTest", nullptr)

namespace {

// Each node is an owning entity; it is added to its owner only when one is given, so the root has
// no owner.
TOwnerEntity* Node(TEntity* owner, const char* name)
{
    auto* e = new TOwnerEntity;
    e->SetName(name);
    if (owner)
        owner->AddElement(e);
    return e;
}

// root(a(a1) b) with a plain element c inside b.
TOwnerEntity* SampleTree()
{
    TOwnerEntity* root = Node(nullptr, "root");
    TOwnerEntity* a = Node(root, "a");
    Node(a, "a1");
    TOwnerEntity* b = Node(root, "b");
    // c is an element rather than an entity, so it is a leaf at level 3.
    auto* c = new TOwnerElement;
    c->SetName("c");
    b->AddElement(c);
    return root;
}

}  // namespace

TEST(Recursor, WalkOrderAndLevels)
{
    struct Case {
        bool before, after, notInside;
        const char* log;
    } cases[] = {
        {true, false, false, "start root:1 a:2 a1:3 b:2 c:3"},
        {false, true, false, "start a1:3 a:2 c:3 b:2 root:1"},
        {true, true, false, "start root:1 a:2 a1:3 a1:3 a:2 b:2 c:3 c:3 b:2 root:1"},
        {true, false, true, "start root:1"},
        {false, false, false, "start"},
    };
    // One tree serves all the cases; each case gets a new recorder so the log starts empty.
    Owned<TOwnerEntity> tree(SampleTree());
    // Before only is pre-order and after only is post-order; with both, a leaf such as a1 logs
    // twice in a row; NotInside processes only the Input; with neither answer only "start" is
    // logged.
    for (const Case& c : cases) {
        Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
        r->FPred = c.before;
        r->FPo = c.after;
        r->SetPropertyBooleanByName("NotInside", c.notInside);
        r->SetInput(tree.get());
        r->DoIt();
        EXPECT_EQ(r->FLog.join(' '), c.log);
        // After every walk the level is back at 1, and the recorder must not keep st_FOCUSED.
        EXPECT_EQ(r->FLevel, 1);
        EXPECT_FALSE(r->HasStatus(st_FOCUSED));
    }
}

TEST(Recursor, WithoutInputDoesNothing)
{
    Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
    r->FPred = true;
    // FLevel is set to 7, yet the test expects Level to read "1" after a DoIt without Input, and
    // nothing to be logged.
    r->FLevel = 7;
    r->DoIt();
    EXPECT_TRUE(r->FLog.isEmpty());
    EXPECT_EQ(r->GetPropertyStringByName("Level"), "1");
}

TEST(Recursor, SharedElementIsVisitedOncePerPath)
{
    Owned<TOwnerEntity> root(Node(nullptr, "root"));
    TOwnerEntity* a = Node(root.get(), "a");
    TOwnerEntity* b = Node(root.get(), "b");
    TOwnerEntity* shared = Node(a, "s");
    // s is owned by both a and b, so it is reached along two paths.
    b->AddElement(shared);
    Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
    r->FPred = true;
    r->SetInput(root.get());
    r->DoIt();
    // The walk does not skip elements it has already seen: s is processed once under a and once
    // under b, each time at level 3.
    EXPECT_EQ(r->FLog.join(' '), "start root:1 a:2 s:3 b:2 s:3");
}

TEST(RecursorWithTools, ToolsMakeTheDecisions)
{
    Owned<TOwnerEntity> tree(SampleTree());
    Owned<TRecursorWithTools> r(new TRecursorWithTools);
    auto* before = new TZapisovac;
    auto* after = new TZapisovac;
    // The tools are added to the recursor's own list and are then selected by handle through
    // integer properties.
    r->AddElement(before);
    r->AddElement(after);
    r->SetPropertyIntByName("BeforeTool", static_cast<int32_t>(ObjectHandle(before)));
    r->SetPropertyIntByName("AfterTool", static_cast<int32_t>(ObjectHandle(after)));
    r->SetInput(tree.get());

    // Without a descent tool every entity is entered.
    r->DoIt();
    // The before tool sees pre-order and the after tool post-order, matching the plain recursor
    // cases.
    EXPECT_EQ(before->FVidene.join(' '), "root a a1 b c");
    EXPECT_EQ(after->FVidene.join(' '), "a1 a c b root");

    // A descent tool that answers none keeps the walk at the Input.
    auto* never = new TPevnyVystup;
    r->AddElement(never);
    r->FQGoInsideTool = never;
    before->FVidene.clear();
    r->DoIt();
    // With a tool that answers none, no entity is entered and only the Input reaches the before
    // tool.
    EXPECT_EQ(before->FVidene.join(' '), "root");

    // One that answers its Input descends everywhere.
    auto* always = new TZapisovac;
    r->AddElement(always);
    r->SetPropertyIntByName("QGoInsideTool", static_cast<int32_t>(ObjectHandle(always)));
    before->FVidene.clear();
    r->DoIt();
    EXPECT_EQ(before->FVidene.join(' '), "root a a1 b c");
    // The descent tool is asked only about entities, so c, a plain element, is missing from its
    // list while leaf entity a1 is there.
    EXPECT_EQ(always->FVidene.join(' '), "root a a1 b");  // asked for entities only
}

namespace {

// Elements to group: TVzorek-like entities with a Text property are enough,
// so plain string entities with their Value do.
TStringEntity* Item(TEntity* keeper, const char* name, const char* value)
{
    // Items belong to the fixture's keeper, so they stay alive while the groupper only refers to
    // them.
    auto* e = new TStringEntity;
    e->SetName(name);
    e->FValue = value;
    keeper->AddElement(e);
    return e;
}

// A criterion naming one property whose value becomes the group key.
TPropertyList* Criterion(const char* propertyName)
{
    auto* c = new TPropertyList;
    c->SetNextName(propertyName);
    return c;
}

// Gives "name(members)" for each child of root; a child that is not an entity shows empty
// parentheses.
QString Groups(TEntity* root)
{
    QStringList parts;
    for (int32_t i = 0; i < root->GetCount(); ++i) {
        auto* g = dynamic_cast<TEntity*>(root->Get(i));
        QStringList members;
        for (int32_t j = 0; g && j < g->GetCount(); ++j)
            members << g->Get(j)->GetName();
        parts << root->Get(i)->GetName() + "(" + members.join(' ') + ")";
    }
    return parts.join(' ');
}

class GroupperTest : public ::testing::Test {
protected:
    SeenMessages messages;  // drains the queue around each test
    // Owns every Item created in a test.
    Owned<TOwnerEntity> keeper{new TOwnerEntity};
};

}  // namespace

TEST_F(GroupperTest, GroupsByTheCriterionValues)
{
    Owned<TGroupper> g(new TGroupper);
    g->SetCriterion(Criterion("Value"));
    // "SM" and "sm" are expected to share one group under the first spelling, and an empty value
    // to go to a group named "___".
    for (auto [name, value] : {std::pair{"a", "SM"}, {"b", "BK"}, {"c", "SM"}, {"d", ""}, {"e", "sm"}}) {
        g->SetInput(Item(keeper.get(), name, value));
        g->DoIt();
    }
    // No Output was set, so the groupper made one; the test takes it over with Owned.
    Owned<TEntity> out(dynamic_cast<TEntity*>(g->FOutput));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->ClassName(), "TOwnerEntity");
    EXPECT_EQ(Groups(out.get()), "SM(a c e) BK(b) ___(d)");
    EXPECT_EQ(out->Get(0)->ClassName(), "TNameEntity");  // the default owner class
    EXPECT_EQ(g->GetPropertyStringByName("OwnerClass"), "TNameEntity");
}

TEST_F(GroupperTest, LevelsAssignmentsAndEmptyGroups)
{
    Owned<TOwnerEntity> out(new TOwnerEntity);
    Owned<TGroupper> g(new TGroupper);
    auto* levels = new TOwnerEntity;
    // Two levels: each Input is grouped by Value, then inside that group by Name.
    levels->AddElement(Criterion("Value"));
    levels->AddElement(Criterion("Name"));
    g->SetCriterion(levels);
    g->SetPropertyStringByName("OwnerClass", "TStringEntity");
    g->SetPropertyStringByName("NextAssigment", "Value=Name");
    g->SetPropertyStringByName("NextAssigment", "bez rovnitka");  // ignored
    // FAssigments ends with 2 entries: the text without "=" is dropped, while "Neni=Value" is kept
    // and only skipped when applied.
    g->SetPropertyStringByName("NextAssigment", "Neni=Value");   // no such property: skipped
    g->SetOutput(out.get());
    g->SetPropertyBooleanByName("DoItEmpty", true);
    g->SetInput(Item(keeper.get(), "x", "SM"));
    g->DoIt();

    ASSERT_EQ(out->GetCount(), 1);
    auto* sm = dynamic_cast<TStringEntity*>(out->Get(0));
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->GetName(), "SM");
    ASSERT_EQ(sm->GetCount(), 1);
    auto* x = dynamic_cast<TStringEntity*>(sm->Get(0));
    EXPECT_EQ(x->GetName(), "x");
    // The group named "x" is the Name-level group, and the assignment copied its Name into its
    // Value.
    EXPECT_EQ(x->FValue, "x");      // the assignment went to the last level's group
    EXPECT_TRUE(x->NoElements());   // DoItEmpty: the Input is not added
    EXPECT_EQ(g->FAssigments->GetCount(), 2);

    // An unregistered owner class leaves none, and the default takes over.
    g->SetOwnerClass("TNeni");
    EXPECT_EQ(g->GetOwnerClass(), "");
}

TEST_F(GroupperTest, TypedCriterionFilesIntoSockets)
{
    Owned<TGroupper> g(new TGroupper);
    auto* c = new TPropsAndClass;
    c->SetNextName("Value");
    // Groups are made as TStringEntity and each gets a socket named Zasuvka of class TNameEntity,
    // which receives the Inputs.
    c->SetPropertyStringByName("OwnerClassName", "TStringEntity");
    c->SetPropertyStringByName("SocketName", "Zasuvka");
    c->SetPropertyStringByName("SocketClassName", "TNameEntity");
    g->SetCriterion(c);
    Owned<TOwnerEntity> out(new TOwnerEntity);
    // A group of the key that exists without its socket gets one.
    auto* existing = new TOwnerEntity;
    existing->SetName("BK");
    out->AddElement(existing);
    g->SetOutput(out.get());
    for (auto [name, value] : {std::pair{"a", "SM"}, {"b", "BK"}, {"c", "SM"}}) {
        g->SetInput(Item(keeper.get(), name, value));
        g->DoIt();
    }
    // BK stays first because it existed; SM is appended when first needed.
    EXPECT_EQ(Groups(out.get()), "BK(Zasuvka) SM(Zasuvka)");
    EXPECT_EQ(out->Get(1)->ClassName(), "TStringEntity");
    auto* socket = dynamic_cast<TEntity*>(dynamic_cast<TEntity*>(out->Get(1))->Get(0));
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->ClassName(), "TNameEntity");
    // The SM socket holds both a and c.
    EXPECT_EQ(socket->GetCount(), 2);
    auto* bkSocket = dynamic_cast<TEntity*>(existing->Get(0));
    ASSERT_NE(bkSocket, nullptr);
    EXPECT_EQ(bkSocket->GetCount(), 1);
    EXPECT_EQ(bkSocket->Get(0)->GetName(), "b");
}

TEST_F(GroupperTest, NothingWithoutInputOrCriterion)
{
    // With no criterion nothing is made; then with a criterion but no Input, nothing either.
    Owned<TGroupper> g(new TGroupper);
    g->SetInput(Item(keeper.get(), "a", "SM"));
    g->DoIt();
    EXPECT_EQ(g->FOutput, nullptr);
    g->SetInput(nullptr);
    g->SetCriterion(Criterion("Value"));
    g->DoIt();
    EXPECT_EQ(g->FOutput, nullptr);
    // A new criterion replaces the old one, which goes with its only owner.
    const uint32_t old = ObjectHandle(g->FCriterion);
    g->SetCriterion(Criterion("Name"));
    // Replacing the criterion frees the old one, and the groupper still lists exactly one element.
    EXPECT_EQ(ObjectFromHandle(old), nullptr);
    EXPECT_EQ(g->GetCount(), 1);
}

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

    bool QBefore(TElement*) override { return FPred; }
    bool QAfter(TElement*) override { return FPo; }
    void Process(TElement* Element) override
    {
        FLog << Element->GetName() + ":" + QString::number(FLevel);
    }
    void BeforeWalk() override { FLog << "start"; }
};

}  // namespace

LHP_IMPLEMENT_CLASS(TZaznamRekurzor, TRecursor, "RecursorsTest", nullptr)

namespace {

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
    Owned<TOwnerEntity> tree(SampleTree());
    for (const Case& c : cases) {
        Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
        r->FPred = c.before;
        r->FPo = c.after;
        r->SetPropertyBooleanByName("NotInside", c.notInside);
        r->SetInput(tree.get());
        r->DoIt();
        EXPECT_EQ(r->FLog.join(' '), c.log);
        EXPECT_EQ(r->FLevel, 1);
        EXPECT_FALSE(r->HasStatus(st_FOCUSED));
    }
}

TEST(Recursor, WithoutInputDoesNothing)
{
    Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
    r->FPred = true;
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
    b->AddElement(shared);
    Owned<TZaznamRekurzor> r(new TZaznamRekurzor);
    r->FPred = true;
    r->SetInput(root.get());
    r->DoIt();
    EXPECT_EQ(r->FLog.join(' '), "start root:1 a:2 s:3 b:2 s:3");
}

TEST(RecursorWithTools, ToolsMakeTheDecisions)
{
    RegisterSampleTools();
    Owned<TOwnerEntity> tree(SampleTree());
    Owned<TRecursorWithTools> r(new TRecursorWithTools);
    auto* before = new TZapisovac;
    auto* after = new TZapisovac;
    r->AddElement(before);
    r->AddElement(after);
    r->SetPropertyIntByName("BeforeTool", static_cast<int32_t>(ObjectHandle(before)));
    r->SetPropertyIntByName("AfterTool", static_cast<int32_t>(ObjectHandle(after)));
    r->SetInput(tree.get());

    // Without a descent tool every entity is entered.
    r->DoIt();
    EXPECT_EQ(before->FVidene.join(' '), "root a a1 b c");
    EXPECT_EQ(after->FVidene.join(' '), "a1 a c b root");

    // A descent tool that answers none keeps the walk at the Input.
    auto* never = new TPevnyVystup;
    r->AddElement(never);
    r->FQGoInsideTool = never;
    before->FVidene.clear();
    r->DoIt();
    EXPECT_EQ(before->FVidene.join(' '), "root");

    // One that answers its Input descends everywhere.
    auto* always = new TZapisovac;
    r->AddElement(always);
    r->SetPropertyIntByName("QGoInsideTool", static_cast<int32_t>(ObjectHandle(always)));
    before->FVidene.clear();
    r->DoIt();
    EXPECT_EQ(before->FVidene.join(' '), "root a a1 b c");
    EXPECT_EQ(always->FVidene.join(' '), "root a a1 b");  // asked for entities only
}

// Selectors over element trees and over listed folders: which elements each
// selector gathers, how deep it looks, and the errors of its condition.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/FileElements.h"
#include "framework/TypedValues.h"
#include "script/Syntax.h"
#include "script/T_select.h"
#include "tests/support/TempDir.h"

#include <functional>

namespace {

// A tree held by a holder entity, so that its root has an owner as the trees
// of the program do. IDs of 5 mark the elements the condition "ID=5" matches.
//
//   R
//   +- A (entity, 5)
//   |  +- A1 (5)
//   |  +- A2
//   +- B (entity)
//   |  +- B1 (entity, 5)
//   |     +- B11 (5)
//   +- C (a bare element, 5: keeps no owners)
//   +- D (a typed value, 5)
class SelectorTree : public ::testing::Test {
protected:
    // Builds element trees under a holder entity and runs the registered selectors over them by
    // class name, checking the names left in each selector's output entity. A selector is made
    // from the class registry, given a Condition (and for level searches Maxlevel and OnlyLevel),
    // pointed at its input with SetInput and run with DoIt. The output entity is made by the first
    // run and kept, so later runs add to it. SelectorFolders does the same over a
    // TDirectoryElement that lists a temporary folder, comparing paths relative to that folder.
    void SetUp() override
    {
        root = Entity("R", 0);
        holder->AddElement(root);
        TOwnerEntity* a = Entity("A", 5);
        root->AddElement(a);
        a->AddElement(Leaf("A1", 5));
        a->AddElement(Leaf("A2", 0));
        TOwnerEntity* b = Entity("B", 0);
        root->AddElement(b);
        TOwnerEntity* b1 = Entity("B1", 5);
        b->AddElement(b1);
        b1->AddElement(Leaf("B11", 5));
        bare = new TElement;
        bare->SetID(5);
        root->AddElement(bare);
        auto* d = new TStringElement;
        d->SetName("D");
        d->SetID(5);
        root->AddElement(d);
    }

    static TOwnerEntity* Entity(const char* name, int32_t id)
    {
        auto* e = new TOwnerEntity;
        e->SetName(name);
        e->SetID(id);
        return e;
    }
    static TOwnerElement* Leaf(const char* name, int32_t id)
    {
        auto* e = new TOwnerElement;
        e->SetName(name);
        e->SetID(id);
        return e;
    }

    // A null entry shows as "-", and an element that is neither a TNameElement nor a TNameEntity
    // shows as "bare", since it has no name to list.
    static QStringList Selected(TSelector* s)
    {
        QStringList names;
        auto* out = static_cast<TEntity*>(s->GetOutput());
        for (int32_t i = 0; i < out->GetCount(); ++i)
            names << (out->Get(i) == nullptr ? "-" : out->Get(i)->InheritsFrom(TNameElement::StaticClass())
                                                        || out->Get(i)->InheritsFrom(TNameEntity::StaticClass())
                                                    ? out->Get(i)->GetName()
                                                    : QString("bare"));
        return names;
    }

    // The owner root is added to, so the root has an owner as a tree of the program would.
    Owned<TOwnerEntity> holder{new TOwnerEntity};
    TOwnerEntity* root = nullptr;
    TElement* bare = nullptr;
};

TSelector* Make(const char* className)
{
    // GetKruvoClass's result is used without a check, so the name must be registered; dynamic_cast
    // yields nullptr if the class is no selector.
    return dynamic_cast<TSelector*>(GetKruvoClass(className)->Create());
}

}  // namespace

TEST_F(SelectorTree, EachSelectorGathersByItsRule)
{
    struct Case {
        const char* selector;
        int32_t maxLevel;
        bool onlyLevel;
        bool rootMatches;
        QStringList expected;
    };
    // Traced rows: with the root not matching, TFirstSelector gives A, B1 and D, not going below a
    // match, so A1 and B11 are left out; TAbsFirstSelector stops at the first match, A. Level 1 is
    // the root alone; with OnlyLevel, level 3 keeps only A1 and B1.
    const Case cases[] = {
        {"TAllSelector", 0, false, false, {"A", "A1", "B1", "B11", "D"}},
        {"TAllSelector", 0, false, true, {"R", "A", "A1", "B1", "B11", "D"}},
        {"TFirstSelector", 0, false, false, {"A", "B1", "D"}},
        {"TFirstSelector", 0, false, true, {"R"}},
        {"TAbsFirstSelector", 0, false, false, {"A"}},
        {"TAbsFirstSelector", 0, false, true, {"R"}},
        {"TLevelSelector", 1, false, true, {"R"}},
        {"TLevelSelector", 1, false, false, {}},
        {"TLevelSelector", 2, false, true, {"R", "A", "D"}},
        {"TLevelSelector", 2, true, true, {"A", "D"}},
        {"TLevelSelector", 3, false, false, {"A", "A1", "B1", "D"}},
        {"TLevelSelector", 3, true, false, {"A1", "B1"}},
    };
    for (const Case& c : cases) {
        // Setting the root's ID per row lets one tree serve both the matching and non-matching
        // root.
        root->SetID(c.rootMatches ? 5 : 0);
        Owned<TSelector> s(Make(c.selector));
        ASSERT_NE(s, nullptr) << c.selector;
        s->SetPropertyStringByName("Condition", "ID=5");
        // Only level rows set Maxlevel and OnlyLevel; the other selectors run with their defaults.
        if (c.maxLevel) {
            s->SetPropertyLongIntByName("Maxlevel", c.maxLevel);
            s->SetPropertyBooleanByName("OnlyLevel", c.onlyLevel);
        }
        s->SetInput(root);
        s->DoIt();
        EXPECT_EQ(Selected(s.get()), c.expected) << c.selector << " " << c.maxLevel << " " << c.onlyLevel << " "
                                                 << c.rootMatches;
    }
    // The selected elements went back to their own entities alone.
    EXPECT_EQ(root->GetOwnersCount(), 1);
    EXPECT_EQ(bare->GetOwnersCount(), 0);
    // The root still holds its four children A, B, C and D.
    EXPECT_EQ(root->GetCount(), 4);
}

TEST_F(SelectorTree, OutputIsMadeOnceAndARunAddsToIt)
{
    Owned<TSelector> s(Make("TAbsFirstSelector"));
    s->SetPropertyStringByName("Condition", "Name='B11'");
    s->SetInput(root);
    s->DoIt();
    TElement* out = s->GetOutput();
    ASSERT_NE(out, nullptr);
    // The output entity is named "Selected elements" and the selector is its owner.
    EXPECT_EQ(out->GetName(), "Selected elements");
    EXPECT_TRUE(out->IsMyOwner(s.get()));
    s->DoIt();  // the match mark is cleared before each walk
    EXPECT_EQ(s->GetOutput(), out);
    // The second run adds B11 again: the output is not emptied between runs.
    EXPECT_EQ(Selected(s.get()), QStringList({"B11", "B11"}));
    // A new condition replaces the earlier tree.
    s->SetPropertyStringByName("Condition", "(Name='A2') or (Name='B')");
    s->DoIt();
    // Only A2 is added, since TAbsFirstSelector stops at the first match and the walk reaches A2
    // before B; Parameters holds a single entry after the change.
    EXPECT_EQ(Selected(s.get()), QStringList({"B11", "B11", "A2"}));
    EXPECT_EQ(s->GetParameters()->GetCount(), 1);
}

TEST_F(SelectorTree, AllSelectorTakesAnOwnerlessRootThatKeepsAnOwnerList)
{
    // Without holder the root has no owner; its ID of 5 makes it match.
    holder->RemoveElement(root);
    root->SetID(5);
    {
        Owned<TSelector> s(Make("TAllSelector"));
        s->SetPropertyStringByName("Condition", "ID=5");
        s->SetInput(root);
        s->DoIt();
        EXPECT_EQ(Selected(s.get()).first(), "R");
        // The root is the caller's: take it out of the result before the
        // result goes.
        static_cast<TEntity*>(s->GetOutput())->RemoveElement(root);
    }
    // With Maxlevel 1 these three selectors leave the ownerless root out of their output.
    for (const char* name : {"TFirstSelector", "TAbsFirstSelector", "TLevelSelector"}) {
        Owned<TSelector> s(Make(name));
        s->SetPropertyStringByName("Condition", "ID=5");
        s->SetPropertyLongIntByName("Maxlevel", 1);
        s->SetInput(root);
        s->DoIt();
        EXPECT_EQ(static_cast<TEntity*>(s->GetOutput())->FindElementName("R"), nullptr) << name;
    }
    // The root left holder above, so it is freed here by hand.
    root->Free();
}

TEST_F(SelectorTree, EmptyOrMalformedConditionRaisesASyntaxError)
{
    // An empty and an all-blank condition both fail with the error at position 1.
    for (const char* text : {"", "   "}) {
        Owned<TSelector> s(Make("TAllSelector"));
        s->SetPropertyStringByName("Condition", text);
        s->SetInput(root);
        try {
            s->DoIt();
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const SyntaxExcept& e) {
            EXPECT_EQ(e.Message, "Ocekavam indentifikator");
            EXPECT_EQ(e.Pos, 1);
        }
        EXPECT_NE(s->GetOutput(), nullptr);  // made before the condition is checked
    }
    Owned<TSelector> s(Make("TFirstSelector"));
    s->SetPropertyStringByName("Condition", "ID=5");
    s->SetInput(root);
    s->DoIt();
    // The unclosed bracket throws, and the output keeps the earlier run's A, B1 and D unchanged.
    s->SetPropertyStringByName("Condition", "(Name='A'");
    EXPECT_THROW(s->DoIt(), SyntaxExcept);
    EXPECT_EQ(Selected(s.get()), QStringList({"A", "B1", "D"}));
}

namespace {

// A listed folder tree:
//   LHC.DB, PP.FST, notes.txt
//   x/LHC.DB, x/Lhc.db
//   y/PP.FST/ (a folder) with LHC.DB inside
class SelectorFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // x holds two files whose names differ only in case, and y/PP.FST is a folder with LHC.DB
        // inside.
        t.Write("LHC.DB", "1");
        t.Write("PP.FST", "2");
        t.Write("notes.txt", "3");
        t.Write("x/LHC.DB", "4");
        t.Write("x/Lhc.db", "5");
        t.Write("y/PP.FST/LHC.DB", "6");
        dir = new TDirectoryElement;
        dir->SetFileName(t.Path());
        holder->AddElement(dir);
    }

    QStringList Run(const char* className)
    {
        Owned<TSelector> s(Make(className));
        s->SetPropertyStringByName("Condition", "(Name='LHC.DB') or (Name='PP.FST')");
        s->SetInput(dir);
        s->DoIt();
        QStringList paths;
        auto* out = static_cast<TEntity*>(s->GetOutput());
        for (int32_t i = 0; i < out->GetCount(); ++i)
            paths << static_cast<TFileElement*>(out->Get(i))->GetFileName().mid(t.Path().size() + 1);
        return paths;
    }

    lhp::test::TempDir t;
    Owned<TOwnerEntity> holder{new TOwnerEntity};
    TDirectoryElement* dir = nullptr;
};

}  // namespace

TEST_F(SelectorFolders, AllSelectorFindsEveryFileOfTheNamesWithTheirExactSpelling)
{
    // x/Lhc.db is left out because matching is by exact spelling; the folder y/PP.FST matches and
    // is still searched, giving its LHC.DB too.
    EXPECT_EQ(Run("TAllSelector"), QStringList({"LHC.DB", "PP.FST", "x/LHC.DB", "y/PP.FST", "y/PP.FST/LHC.DB"}));
}

TEST_F(SelectorFolders, FirstSelectorDoesNotDescendIntoAMatchingFolder)
{
    // TFirstSelector takes the folder y/PP.FST without looking inside it; TAbsFirstSelector keeps
    // only the first match, the top-level LHC.DB.
    EXPECT_EQ(Run("TFirstSelector"), QStringList({"LHC.DB", "PP.FST", "x/LHC.DB", "y/PP.FST"}));
    EXPECT_EQ(Run("TAbsFirstSelector"), QStringList({"LHC.DB"}));
}

TEST(Selectors, AreRegistered)
{
    for (const char* name : {"TAllSelector", "TFirstSelector", "TLevelSelector", "TAbsFirstSelector"})
        EXPECT_NE(GetKruvoClass(name), nullptr) << name;
}

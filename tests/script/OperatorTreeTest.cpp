// The tree protocol: parameter table, operands, constants, outputs and type
// inference.
#include "tests/script/TestRecord.h"

#include <gtest/gtest.h>

namespace {
// Handles are taken while the object exists and checked after it may have been freed, because a
// raw pointer to a freed object cannot be tested.
bool Alive(uint32_t handle)
{
    return ObjectFromHandle(handle) != nullptr;
}
}  // namespace

TEST(OperatorTree, SettingAParameterFillsTheEntriesBelowIt)
{
    Owned<TConstOperator> op(new TConstOperator());
    int x = 0;
    // Setting index 2 on an empty table grows it to three entries and fills entries 0 to 2 with
    // the same pointer; index 3, past the end, reads as null.
    op->SetParamItem(2, &x);
    TShortList* table = op->GetParamsTable();
    ASSERT_EQ(table->FList.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->GetItem(i), &x);
    EXPECT_EQ(table->GetItem(3), nullptr);
}

TEST(OperatorTree, ConditionWithoutOperandIsFalse)
{
    // With no operand the condition is false, yet DoIt still produces a Boolean false output,
    // which CleanData then releases.
    Owned<TCondition> c(new TCondition());
    EXPECT_FALSE(c->IsTrue());
    c->DoIt();
    auto* out = static_cast<TTypeElement*>(c->GetOutput());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetTyp(), _Boolean);
    EXPECT_FALSE(out->GetAsBoolean());
    c->CleanData();
    EXPECT_EQ(c->GetOutput(), nullptr);
}

TEST(OperatorTree, ReplacingAnOperandFreesItsSubtree)
{
    Owned<TOperator> root(Parse(QStringLiteral("NOT (1 = 2)")));
    TOperator* old = root->GetFirstOperator();
    const uint32_t oldHandle = ObjectHandle(old);
    const uint32_t leafHandle = ObjectHandle(old->GetFirstOperator());
    // Replacing the NOT's operand frees the old "1 = 2" node and its first operand, whose handles
    // were taken beforehand; the root then computes NOT (1 = 1), which is false.
    root->SetFirstOperator(Parse(QStringLiteral("1 = 1")));
    EXPECT_FALSE(Alive(oldHandle));
    EXPECT_FALSE(Alive(leafHandle));
    root->DoIt();
    EXPECT_FALSE(static_cast<TTypeElement*>(root->GetOutput())->GetAsBoolean());
    root->CleanData();
}

TEST(OperatorTree, ConstantSurvivesEveryEvaluation)
{
    Owned<TConstOperator> op(new TConstOperator());
    auto* value = TIntegerElement::CreateValue(7);
    op->SetConstant(value);
    op->DoIt();
    // The output is the constant object itself, and CleanData leaves it in place, so a second DoIt
    // returns the same object.
    EXPECT_EQ(op->GetOutput(), value);
    op->CleanData();
    op->DoIt();
    EXPECT_EQ(op->GetOutput(), value);
    // Replacing the constant frees the previous one.
    const uint32_t handle = ObjectHandle(value);
    op->SetConstant(TStringElement::CreateValue(QStringLiteral("x")));
    EXPECT_FALSE(Alive(handle));
}

TEST(OperatorTree, AnOutputWithAnOwnerOutlivesCleanData)
{
    Owned<TOperator> root(Parse(QStringLiteral("1 + 2")));
    Owned<TOwnerEntity> keeper(new TOwnerEntity());
    root->DoIt();
    TElement* out = root->GetOutput();
    // Once another owner holds the output, CleanData only clears the root's reference, and the
    // value lives until that owner is freed.
    keeper->AddElement(out);
    const uint32_t handle = ObjectHandle(out);
    root->CleanData();
    EXPECT_EQ(root->GetOutput(), nullptr);
    EXPECT_TRUE(Alive(handle));
    keeper.reset();
    EXPECT_FALSE(Alive(handle));
}

TEST(OperatorTree, TypeInference)
{
    const struct {
        const char* text;
        std::initializer_list<TType> types;
    } cases[] = {
        {"1 + 'a'", {}},
        {"1 + 2", {_Integer}},
        {"1 + 2.5", {_Float}},
        {"'a' + 'b'", {_String}},
        {"x + 1", {_Integer, _Float}},
        {"x + y", {_Integer, _Float, _String}},
        {"2 * 3", {_Float, _Integer}},
        {"7 / 2", {_Float}},
        {"ROUND(x)", {_Byte, _Integer}},
        {"ROUND(2.5)", {_Integer}},
        {"ABS(x)", {_Byte, _Integer, _Float}},
        {"-x", {_Integer, _Float}},
        {"(1 = 1) = (1 = 1)", {}},
        {"'a' < 'b'", {_Boolean}},
        {"NIL = NIL", {_Boolean}},
        {"1 MOD 2", {_Integer}},
        {"1.5 MOD 2", {}},
        {"NOT x", {_Boolean}},
        {"TOSTRING(NIL)", {}},
        {"TOFLOAT('1')", {}},
        {"x", {_Boolean, _Char, _Byte, _Float, _String, _Integer, _Pointer, _Other}},
        {"NIL", {_Pointer}},
        {"'s' MATCH 'x'", {_Boolean}},
    };
    for (const auto& c : cases) {
        Owned<TOperator> root(Parse(QString::fromUtf8(c.text)));
        root->GetTypeInfo();
        // Every type from _Boolean to _Other is checked, with the loop relying on those two
        // bounding a contiguous range. A type counts as expected only if it is listed, so "2 * 3"
        // admits Float and Integer, while "7 / 2" admits only Float.
        for (int t = _Boolean; t <= _Other; ++t) {
            bool expected = false;
            for (TType e : c.types)
                expected = expected || e == t;
            EXPECT_EQ(root->GetTypeItem(static_cast<TType>(t)), expected) << c.text << " type " << t;
        }
        root->ClearTypeInfo();
        EXPECT_EQ(root->GetTypeList(), nullptr);
        // An empty list means no type fits, and TypeCheck then fails; it still answers after
        // ClearTypeInfo has dropped the list.
        EXPECT_EQ(root->TypeCheck(), c.types.size() > 0) << c.text;
    }
}

TEST(OperatorTree, ConditionTypeIsBoolean)
{
    Owned<TElement> c(CreateCondition(QStringLiteral("1 + 'a'")));
    // "1 + 'a'" fits no type as a bare expression in the table above, yet a condition built from
    // it passes its check.
    EXPECT_TRUE(static_cast<TCondition*>(c.get())->TypeCheck());
}

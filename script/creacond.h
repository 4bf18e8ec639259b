// The expression parser and the two routines through which the rest of the
// system uses conditions. The parser works on the text itself: it finds the
// operator at which the whole text splits (the loosest level, the last one
// of that level), builds it and parses both sides; a text without such an
// operator is one operand.
//
// Conditions come from files and user scripts, so the parser holds up under
// any text: it reads the parts of the text in place by their positions
// (only names, quoted texts and a class test's argument are copied out),
// chains the operators of one level in a loop (a sum of many terms costs one
// scan per level, not one per term, and no recursion), and
// refuses nesting deeper than MaxExpressionNesting with "Chyba v syntaxi"
// at the bracket, sign, NOT or function bracket that passes the limit.
// Syntax error positions are 1-based positions in the text given to
// ParseExpression.
#pragma once

#include "script/Syntax.h"
#include "script/T_Oper.h"

// How many brackets, signs, NOTs and function arguments may enclose one
// another: far above any real rule, and low enough that the parse and the
// evaluation of the deepest tree stay well within a thread's stack.
inline constexpr int32_t MaxExpressionNesting = 256;

// Parses Command into an operator tree, left in Output (none for an empty
// command); the tree's parameter table is new and shared by all its nodes.
class TExpressionCreator : public TTool {
    LHP_CLASS(TExpressionCreator, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FLine;
    TEntity* FVars = nullptr;       // not owned: script variables
    TEntity* FLocalVars = nullptr;  // not owned: local script variables, consulted first

    QString GetCommand() { return FLine; }
    void SetCommand(const QString& value) { FLine = value; }
    TEntity* GetVars() { return FVars; }
    void SetVars(TEntity* value) { FVars = value; }
    TEntity* GetLocalVars() { return FLocalVars; }
    void SetLocalVars(TEntity* value) { FLocalVars = value; }

    // The tree of a text; raises SyntaxExcept with the 1-based position.
    virtual TOperator* ParseExpression(const QString& text);
    void DoIt() override;

private:
    // The parse of positions from..to of text, read as a text of its own, at
    // `depth` levels of nesting.
    TOperator* ParseSpan(const QString& text, int32_t from, int32_t to, int32_t depth);
    TOperator* ParseOperand(const QString& text, int32_t from, int32_t to, int32_t depth);
    TOperator* ParseFunctionArgument(const QString& text, int32_t from, int32_t to, int32_t afterName,
                                     bool quoteArgument, TOperator* op, int32_t depth);
};

// Wraps the parsed tree in a TCondition named "Condition".
class TCondCreator : public TExpressionCreator {
    LHP_CLASS(TCondCreator, TExpressionCreator)
public:
    void DoIt() override;
};

// The condition tree of a text, owned by the caller; raises SyntaxExcept.
// An empty text gives a condition without operand, which never holds.
TElement* CreateCondition(const QString& text);
// Whether the condition holds for the record: true for no tree. The record
// becomes entry 0 of the tree's parameters; the tree stays for the next
// record.
bool ConditionHolds(TElement* record, TElement* tree);

// The expression parser and the two routines through which the rest of the
// system uses conditions. The parser works on the text itself: it finds the
// operator at which the whole text splits (the loosest level, the last one
// of that level), builds it and parses both sides; a text without such an
// operator is one operand.
#pragma once

#include "script/Syntax.h"
#include "script/T_Oper.h"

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
    TOperator* ParseOperand(const QString& text);
    TOperator* ParseFunctionArgument(const QString& text, int32_t afterName, bool quoteArgument,
                                     TOperator* op);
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

// The operator tree of the expression language. Every node is a technology
// whose operands are its tools; running a node (DoIt) leaves its value in
// Output as a fresh typed value element, or leaves Output empty when the
// operands have no value of a type the node accepts. The tree shares one
// parameter table; entry 0 holds the element the tree is evaluated on.
//
// Evaluation never raises for a type mismatch or a missing value; arithmetic
// faults that the operators do not test (a zero divisor of "/", a float
// overflow) and regular-expression errors pass out to the caller, after the
// values computed so far have been released.
//
// A chain of one level ("a + b + c ...") makes a tree that leans left as deep
// as the chain is long. Every two-operand operator runs its first operand
// before anything else; a long chain is therefore run from its deepest link
// up in a loop, and setting the table and freeing the tree walk it with
// stacks of their own, so no depth of chain runs down the thread's stack.
// Type inference (GetTypeInfo, TypeCheck) still recurses; nothing in the
// parser or the interpreter calls it.
#pragma once

#include "framework/TypedValues.h"
#include "framework/Tools.h"

#include <array>

class TOperator;

// Calls of operations that a class leaves abstract.
LHP_DECLARE_EXCEPTION(EAbstractError, Exception)
// An invalid MATCH pattern.
LHP_DECLARE_EXCEPTION(ERegularExpressionError, Exception)

// How the path word "WORLD" reaches the world object: the program's world
// (World.h) unless a test installs another access.
using TWorldAccess = TElement* (*)();
void SetWorldAccess(TWorldAccess access);
TElement* WorldElement();

// The parameter table of a tree: untyped references, not owned.
class TShortList : public TOwnerElement {
    LHP_CLASS(TShortList, TOwnerElement)
public:
    std::vector<void*> FList;

    // Entry index; none outside the list.
    void* GetItem(int32_t index);
    // Grows the list with aItem itself up to index, then sets entry index.
    void SetItem(int32_t index, void* aItem);
};

using TTypeList = std::array<bool, 8>;

// The abstract operator: every operation of the tree protocol.
class TOperator : public TTechnology {
    LHP_CLASS(TOperator, TTechnology)
public:
    virtual void SetFirstOperator(TOperator* aOperator);
    virtual TOperator* GetFirstOperator();
    virtual void SetSecondOperator(TOperator* aOperator);
    virtual TOperator* GetSecondOperator();
    virtual void SetFirstResult(TTypeElement* aResult);
    virtual TTypeElement* GetFirstResult();
    virtual void SetSecondResult(TTypeElement* aResult);
    virtual TTypeElement* GetSecondResult();
    virtual void SetParamsIndex(int32_t aIndex);
    virtual int32_t GetParamsIndex();
    virtual void CleanOperands();
    virtual void SetParamsTable(TShortList* aTable);
    virtual TShortList* GetParamsTable();
    virtual bool GetTypeItem(TType index);
    virtual void SetTypeItem(TType index, bool aValue);
    virtual TTypeList* GetTypeList();
    virtual void SetTypeList(TTypeList* aList);
    virtual void SetParamItem(int32_t index, void* aItem);
    virtual void* GetParamItem(int32_t index);
    virtual void EvaluateFirst();
    virtual void EvaluateSecond();
    virtual void SpreadParameters();
    virtual void CleanData();
    virtual bool TypeCheck();
    virtual void GetTypeInfo();
    virtual void ClearTypeInfo();

    // The element of the tree (entry ParamsIndex of the table) when it is an
    // element; none otherwise.
    TElement* TreeElement();
};

class TNoPtrOperator : public TOperator {
    LHP_CLASS(TNoPtrOperator, TOperator)
public:
    TTypeList* FTypeList = nullptr;  // owned; only between GetTypeInfo and ClearTypeInfo
    TShortList* FParamsTable = nullptr;
    int32_t FIndex = 0;

    void SetParamsIndex(int32_t aIndex) override { FIndex = aIndex; }
    int32_t GetParamsIndex() override { return FIndex; }
    void SetParamsTable(TShortList* aTable) override;
    TShortList* GetParamsTable() override;
    bool GetTypeItem(TType index) override;
    void SetTypeItem(TType index, bool aValue) override;
    TTypeList* GetTypeList() override { return FTypeList; }
    void SetTypeList(TTypeList* aList) override;
    void SetParamItem(int32_t index, void* aItem) override;
    void* GetParamItem(int32_t index) override;
    void CleanData() override;
    bool TypeCheck() override;
    void ClearTypeInfo() override;
    void Destroy() override;

protected:
    // Starts GetTypeInfo: a fresh all-false list and the operands' own lists.
    void BeginTypeInfo();
    // Ends GetTypeInfo: the operands' lists are released.
    void EndTypeInfo();
};

class TOnePtrOperator : public TNoPtrOperator {
    LHP_CLASS(TOnePtrOperator, TNoPtrOperator)
public:
    TOperator* FFirstOperator = nullptr;
    TTypeElement* FFirstResult = nullptr;  // not owned
    // The first operand has just been run for this operator's next
    // EvaluateFirst, which takes its Output as it stands (see T_Oper.cpp).
    bool FFirstEvaluated = false;

    void SetFirstOperator(TOperator* aOperator) override;
    TOperator* GetFirstOperator() override { return FFirstOperator; }
    void SetFirstResult(TTypeElement* aResult) override { FFirstResult = aResult; }
    TTypeElement* GetFirstResult() override { return FFirstResult; }
    void CleanOperands() override;
    // Sets the table on the whole tree below, second operands included.
    void SetParamsTable(TShortList* aTable) override;
    void EvaluateFirst() override;
    // Frees the operands from the deepest up (see T_Oper.cpp).
    void Destroy() override;
};

class TTwoPtrOperator : public TOnePtrOperator {
    LHP_CLASS(TTwoPtrOperator, TOnePtrOperator)
public:
    TOperator* FSecondOperator = nullptr;
    TTypeElement* FSecondResult = nullptr;  // not owned

    void SetSecondOperator(TOperator* aOperator) override;
    TOperator* GetSecondOperator() override { return FSecondOperator; }
    void SetSecondResult(TTypeElement* aResult) override { FSecondResult = aResult; }
    TTypeElement* GetSecondResult() override { return FSecondResult; }
    void CleanOperands() override;
    void EvaluateSecond() override;
};

// A leaf that yields its stored value element, which survives every
// evaluation.
class TConstOperator : public TNoPtrOperator {
    LHP_CLASS(TConstOperator, TNoPtrOperator)
public:
    TTypeElement* FConst = nullptr;  // an element of the operator

    TTypeElement* GetConstant() { return FConst; }
    void SetConstant(TTypeElement* aConst);
    void DoIt() override;
    void CleanData() override {}
    void GetTypeInfo() override;
};

// The root of a condition.
class TCondition : public TOnePtrOperator {
    LHP_CLASS(TCondition, TOnePtrOperator)
public:
    // True exactly when the operand yields a true Boolean.
    virtual bool IsTrue();
    void DoIt() override;
    void GetTypeInfo() override;
};

// ---- the catalogue ----

#define LHP_OPERATOR_CLASS(Class, Base)     \
    class Class : public Base {             \
        LHP_CLASS(Class, Base)              \
    public:                                 \
        void DoIt() override;               \
        void GetTypeInfo() override;        \
    };

// MATCH, CONTAINSTEXT, STARTSTEXT, ENDSTEXT.
class TSubstrOperator : public TTwoPtrOperator {
    LHP_CLASS(TSubstrOperator, TTwoPtrOperator)
public:
    enum : int32_t { fsContains = 0, fsStarts = 1, fsEnds = 2, fsMatch = 3 };
    int32_t FFindStatus = fsContains;
    int32_t GetFindStatus() { return FFindStatus; }
    void SetFindStatus(int32_t aValue) { FFindStatus = aValue; }
    void DoIt() override;
    void GetTypeInfo() override;
};

LHP_OPERATOR_CLASS(TClassIsOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TIsAncestorOperator, TOnePtrOperator)

class TPropExistsOperator : public TOnePtrOperator {
    LHP_CLASS(TPropExistsOperator, TOnePtrOperator)
public:
    bool FSimpleMode = false;
    QString FaPropName;
    TElement* FaElement = nullptr;  // not owned

    bool GetSimpleMode() { return FSimpleMode; }
    void SetSimpleMode(bool aValue) { FSimpleMode = aValue; }
    void Set_SimpleMode(bool aValue, TElement* aEl, const QString& aPropN);
    void DoIt() override;
    void GetTypeInfo() override;
};

LHP_OPERATOR_CLASS(TRoundOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TTruncOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TCosOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TSinOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TArcTanOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TExpOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TFracOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TLnOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TSqrOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TSqrtOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TOddOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TAbsValOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNotOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TAndOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TOrOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TModOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TDivOperator, TTwoPtrOperator)

// The six comparisons share their evaluation and type rule.
class TCompareOperator : public TTwoPtrOperator {
    LHP_CLASS(TCompareOperator, TTwoPtrOperator)
public:
    enum TRelation : uint8_t { rLess, rGreater, rEqual, rLessEqual, rGreaterEqual, rNotEqual };
    void DoIt() override;
    void GetTypeInfo() override;

protected:
    virtual TRelation Relation() { throw EAbstractError(QStringLiteral("Abstract Error")); }
};

#define LHP_COMPARE_CLASS(Class, Rel)                         \
    class Class : public TCompareOperator {                   \
        LHP_CLASS(Class, TCompareOperator)                    \
    protected:                                                \
        TRelation Relation() override { return Rel; }        \
    };

LHP_COMPARE_CLASS(TMensiOperator, rLess)
LHP_COMPARE_CLASS(TVetsiOperator, rGreater)
LHP_COMPARE_CLASS(TRovnoOperator, rEqual)
LHP_COMPARE_CLASS(TMensiRovnoOperator, rLessEqual)
LHP_COMPARE_CLASS(TVetsiRovnoOperator, rGreaterEqual)
LHP_COMPARE_CLASS(TRuzneOperator, rNotEqual)

LHP_OPERATOR_CLASS(TPlusOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TMinusOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TUnMinusOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TKratOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TDelenoOperator, TTwoPtrOperator)
LHP_OPERATOR_CLASS(TNaBooleanOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNaCharOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNaByteOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNaFloatOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNaStringOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TNaIntegerOperator, TOnePtrOperator)
LHP_OPERATOR_CLASS(TIsOperator, TTwoPtrOperator)

// A name or dotted path read from the element of the tree.
class TReadPropOperator : public TOnePtrOperator {
    LHP_CLASS(TReadPropOperator, TOnePtrOperator)
public:
    TReadPropOperator();

    QString FComparedName;
    TEntity* FVars = nullptr;       // not owned
    TEntity* FLocalVars = nullptr;  // not owned

    QString GetComparedName() { return FComparedName; }
    void SetComparedName(const QString& aName);
    TEntity* GetVars() { return FVars; }
    void SetVars(TEntity* aVars) { FVars = aVars; }
    TEntity* GetLocalVars() { return FLocalVars; }
    void SetLocalVars(TEntity* aVars) { FLocalVars = aVars; }

    // Walks aPath from aElement: leaves the element that holds the last
    // step's property and that property's name (none and "" when a step
    // names nothing).
    void FindElementAndProperty(const QString& aPath, TElement*& aElement, QString& aPropName);
    void DoIt() override;
    void GetTypeInfo() override;
};

#undef LHP_OPERATOR_CLASS
#undef LHP_COMPARE_CLASS

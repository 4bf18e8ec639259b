// The operator tree: parameter table, abstract operator, the bases with no,
// one and two operands, the constant leaf and the condition root.
#include "script/T_Oper.h"

#include "framework/World.h"

#include "script/OperatorSupport.h"

#include <cmath>
#include <vector>

LHP_IMPLEMENT_CLASS(TShortList, TOwnerElement, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TOperator, TTechnology, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNoPtrOperator, TOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TOnePtrOperator, TNoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TTwoPtrOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TConstOperator, TNoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TCondition, TOnePtrOperator, "T_Oper", nullptr)

namespace {
TWorldAccess g_worldAccess = nullptr;

[[noreturn]] void Abstract()
{
    throw EAbstractError(QStringLiteral("Abstract Error"));
}

TTypeElement* AsTypeElement(TElement* e)
{
    return e && e->InheritsFrom(TTypeElement::StaticClass()) ? static_cast<TTypeElement*>(e) : nullptr;
}

// A link of a chain: a two-operand operator.
TTwoPtrOperator* ChainLink(TOperator* op)
{
    return op && op->InheritsFrom(TTwoPtrOperator::StaticClass()) ? static_cast<TTwoPtrOperator*>(op) : nullptr;
}

// Chains up to this many links are run by plain recursion.
constexpr std::size_t kShortChain = 64;
}  // namespace

void SetWorldAccess(TWorldAccess access)
{
    g_worldAccess = access;
}

TElement* WorldElement()
{
    return g_worldAccess ? g_worldAccess() : World;
}

namespace script_detail {

double StoreFloat(long double result, long double a, long double b)
{
    if (std::isnan(result)) {
        if (std::isnan(a) || std::isnan(b))
            return static_cast<double>(result);  // a NaN operand goes on quietly
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    }
    const double stored = static_cast<double>(result);
    if (std::isinf(stored) && !std::isinf(a) && !std::isinf(b))
        throw EOverflow(QStringLiteral("Floating point overflow"));
    return stored;
}

int32_t LowBits(double wholeValue)
{
    if (std::isnan(wholeValue) || std::isinf(wholeValue))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    if (std::fabs(wholeValue) < 9223372036854775808.0)
        return Wrap(static_cast<int64_t>(wholeValue));
    // Beyond 2^63 a double is a multiple of 2^11: its remainder by 2^32 is exact.
    const double r = std::fmod(wholeValue, 4294967296.0);
    return Wrap(static_cast<int64_t>(r));
}

}  // namespace script_detail

// ---- TShortList ----

void* TShortList::GetItem(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(FList.size()))
        return nullptr;
    return FList[static_cast<std::size_t>(index)];
}

void TShortList::SetItem(int32_t index, void* aItem)
{
    if (index < 0)
        return;
    while (static_cast<int32_t>(FList.size()) < index + 1)
        FList.push_back(aItem);
    FList[static_cast<std::size_t>(index)] = aItem;
}

// ---- TOperator: every operation abstract ----

void TOperator::SetFirstOperator(TOperator*) { Abstract(); }
TOperator* TOperator::GetFirstOperator() { Abstract(); }
void TOperator::SetSecondOperator(TOperator*) { Abstract(); }
TOperator* TOperator::GetSecondOperator() { Abstract(); }
void TOperator::SetFirstResult(TTypeElement*) { Abstract(); }
TTypeElement* TOperator::GetFirstResult() { Abstract(); }
void TOperator::SetSecondResult(TTypeElement*) { Abstract(); }
TTypeElement* TOperator::GetSecondResult() { Abstract(); }
void TOperator::SetParamsIndex(int32_t) { Abstract(); }
int32_t TOperator::GetParamsIndex() { Abstract(); }
void TOperator::CleanOperands() { Abstract(); }
void TOperator::SetParamsTable(TShortList*) { Abstract(); }
TShortList* TOperator::GetParamsTable() { Abstract(); }
bool TOperator::GetTypeItem(TType) { Abstract(); }
void TOperator::SetTypeItem(TType, bool) { Abstract(); }
TTypeList* TOperator::GetTypeList() { Abstract(); }
void TOperator::SetTypeList(TTypeList*) { Abstract(); }
void TOperator::SetParamItem(int32_t, void*) { Abstract(); }
void* TOperator::GetParamItem(int32_t) { Abstract(); }
void TOperator::EvaluateFirst() { Abstract(); }
void TOperator::EvaluateSecond() { Abstract(); }
void TOperator::SpreadParameters() { Abstract(); }
void TOperator::CleanData() { Abstract(); }
bool TOperator::TypeCheck() { Abstract(); }
void TOperator::GetTypeInfo() { Abstract(); }
void TOperator::ClearTypeInfo() { Abstract(); }

TElement* TOperator::TreeElement()
{
    // Entry 0 holds an element wherever this system evaluates a tree; a
    // reference that is not one is treated as no element.
    auto* object = static_cast<TObject*>(GetParamItem(GetParamsIndex()));
    return object && object->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(object)
                                                                    : nullptr;
}

// ---- TNoPtrOperator ----

void TNoPtrOperator::SetParamsTable(TShortList* aTable)
{
    if (aTable == FParamsTable)
        return;
    if (FParamsTable)
        FreeElement(FParamsTable);
    FParamsTable = aTable;
    AddElement(aTable);
}

TShortList* TNoPtrOperator::GetParamsTable()
{
    if (!FParamsTable) {
        FParamsTable = new TShortList();
        AddElement(FParamsTable);
    }
    return FParamsTable;
}

bool TNoPtrOperator::GetTypeItem(TType index)
{
    return FTypeList && index <= _Other && (*FTypeList)[index];
}

void TNoPtrOperator::SetTypeItem(TType index, bool aValue)
{
    if (FTypeList && index <= _Other)
        (*FTypeList)[index] = aValue;
}

void TNoPtrOperator::SetTypeList(TTypeList* aList)
{
    if (aList != FTypeList)
        delete FTypeList;
    FTypeList = aList;
}

void TNoPtrOperator::SetParamItem(int32_t index, void* aItem)
{
    GetParamsTable()->SetItem(index, aItem);
}

void* TNoPtrOperator::GetParamItem(int32_t index)
{
    return GetParamsTable()->GetItem(index);
}

void TNoPtrOperator::CleanData()
{
    TElement* output = GetOutput();
    if (output && output->GetOwnersCount() == 0)
        output->Free();
    SetOutput(nullptr);
}

bool TNoPtrOperator::TypeCheck()
{
    GetTypeInfo();
    bool any = false;
    for (int t = _Boolean; t <= _Other; ++t)
        any = any || GetTypeItem(static_cast<TType>(t));
    ClearTypeInfo();
    return any;
}

void TNoPtrOperator::ClearTypeInfo()
{
    SetTypeList(nullptr);
}

void TNoPtrOperator::BeginTypeInfo()
{
    SetTypeList(new TTypeList{});
    if (InheritsFrom(TOnePtrOperator::StaticClass()) && GetFirstOperator())
        GetFirstOperator()->GetTypeInfo();
    if (InheritsFrom(TTwoPtrOperator::StaticClass()) && GetSecondOperator())
        GetSecondOperator()->GetTypeInfo();
}

void TNoPtrOperator::EndTypeInfo()
{
    if (InheritsFrom(TOnePtrOperator::StaticClass()) && GetFirstOperator())
        GetFirstOperator()->ClearTypeInfo();
    if (InheritsFrom(TTwoPtrOperator::StaticClass()) && GetSecondOperator())
        GetSecondOperator()->ClearTypeInfo();
}

void TNoPtrOperator::Destroy()
{
    SetTypeList(nullptr);
    // A value that the caller did not release goes with the operator.
    CleanData();
    inherited::Destroy();
}

// ---- TOnePtrOperator ----

void TOnePtrOperator::SetFirstOperator(TOperator* aOperator)
{
    if (aOperator == FFirstOperator)
        return;
    if (FFirstOperator)
        FreeTool(FFirstOperator);
    FFirstOperator = nullptr;
    if (aOperator) {
        AddTool(aOperator);
        FFirstOperator = aOperator;
    }
}

void TOnePtrOperator::CleanOperands()
{
    if (FFirstOperator)
        FFirstOperator->CleanData();
    FFirstResult = nullptr;
}

void TOnePtrOperator::SetParamsTable(TShortList* aTable)
{
    // Each operator, then its first operand's subtree, then its second's,
    // walked with a stack of its own: a long chain is no deep recursion.
    std::vector<TOperator*> pending{this};
    while (!pending.empty()) {
        TOperator* op = pending.back();
        pending.pop_back();
        if (!op->InheritsFrom(TOnePtrOperator::StaticClass())) {
            op->SetParamsTable(aTable);
            continue;
        }
        auto* node = static_cast<TOnePtrOperator*>(op);
        node->TNoPtrOperator::SetParamsTable(aTable);
        if (TTwoPtrOperator* two = ChainLink(node); two && two->FSecondOperator)
            pending.push_back(two->FSecondOperator);
        if (node->FFirstOperator)
            pending.push_back(node->FFirstOperator);
    }
}

void TOnePtrOperator::EvaluateFirst()
{
    if (FFirstEvaluated) {
        FFirstEvaluated = false;
        FFirstResult = FFirstOperator ? AsTypeElement(FFirstOperator->GetOutput()) : nullptr;
        return;
    }
    if (!FFirstOperator) {
        FFirstResult = nullptr;
        return;
    }
    // A two-operand operator runs its first operand before anything else, so
    // a chain of one level, a tree that leans left as deep as the chain is
    // long, runs from its deepest link up. A long chain is run so in a loop:
    // each link above the deepest takes the value of the link below as it
    // stands, and the links run in the order the recursion would run them.
    std::size_t length = 0;
    for (TTwoPtrOperator* link = ChainLink(FFirstOperator); link && length <= kShortChain;
         link = ChainLink(link->FFirstOperator))
        ++length;
    if (length <= kShortChain) {
        FFirstOperator->DoIt();
        FFirstResult = AsTypeElement(FFirstOperator->GetOutput());
        return;
    }
    std::vector<TTwoPtrOperator*> chain;
    for (TTwoPtrOperator* link = ChainLink(FFirstOperator); link; link = ChainLink(link->FFirstOperator))
        chain.push_back(link);
    for (std::size_t i = chain.size(); i-- > 0;) {
        TTwoPtrOperator* link = chain[i];
        link->FFirstEvaluated = i + 1 < chain.size();
        try {
            link->DoIt();
        } catch (...) {
            // The link has released the values below it.
            link->FFirstEvaluated = false;
            throw;
        }
        link->FFirstEvaluated = false;
    }
    FFirstResult = AsTypeElement(FFirstOperator->GetOutput());
}

namespace {

// The operand as an operator that still holds operands of its own and is
// held by its parent alone; none otherwise.
TOnePtrOperator* InnerOperand(TOperator* operand)
{
    if (!operand || !operand->InheritsFrom(TOnePtrOperator::StaticClass()) || operand->GetOwnersCount() != 1)
        return nullptr;
    auto* inner = static_cast<TOnePtrOperator*>(operand);
    const TTwoPtrOperator* two = ChainLink(inner);
    return inner->FFirstOperator || (two && two->FSecondOperator) ? inner : nullptr;
}

}  // namespace

void TOnePtrOperator::Destroy()
{
    // A chain of one level is a tree as deep as it has terms. Operands are
    // released from the deepest up, each once its own operands are gone, so
    // that no release recurses down the chain. The operator's own value goes
    // first, as it always does.
    SetTypeList(nullptr);
    CleanData();
    std::vector<TOnePtrOperator*> path{this};
    while (!path.empty()) {
        TOnePtrOperator* node = path.back();
        TOnePtrOperator* deeper = InnerOperand(node->FFirstOperator);
        if (TTwoPtrOperator* two = ChainLink(node); !deeper && two)
            deeper = InnerOperand(two->FSecondOperator);
        if (deeper) {
            path.push_back(deeper);
            continue;
        }
        path.pop_back();
        if (path.empty())
            break;
        TOnePtrOperator* parent = path.back();
        if (parent->FFirstOperator == node)
            parent->SetFirstOperator(nullptr);
        else
            static_cast<TTwoPtrOperator*>(parent)->SetSecondOperator(nullptr);
    }
    inherited::Destroy();
}

// ---- TTwoPtrOperator ----

void TTwoPtrOperator::SetSecondOperator(TOperator* aOperator)
{
    if (aOperator == FSecondOperator)
        return;
    if (FSecondOperator)
        FreeTool(FSecondOperator);
    FSecondOperator = nullptr;
    if (aOperator) {
        AddTool(aOperator);
        FSecondOperator = aOperator;
    }
}

void TTwoPtrOperator::CleanOperands()
{
    inherited::CleanOperands();
    if (FSecondOperator)
        FSecondOperator->CleanData();
    FSecondResult = nullptr;
}

void TTwoPtrOperator::EvaluateSecond()
{
    if (FSecondOperator && FFirstResult) {
        FSecondOperator->DoIt();
        FSecondResult = AsTypeElement(FSecondOperator->GetOutput());
    } else {
        FSecondResult = nullptr;
    }
}

// ---- TConstOperator ----

void TConstOperator::SetConstant(TTypeElement* aConst)
{
    if (aConst == FConst)
        return;
    if (FConst)
        FreeElement(FConst);
    FConst = aConst;
    AddElement(aConst);
}

void TConstOperator::DoIt()
{
    SetOutput(FConst);
}

void TConstOperator::GetTypeInfo()
{
    SetTypeList(new TTypeList{});
    if (FConst)
        SetTypeItem(FConst->GetTyp(), true);
}

// ---- TCondition ----

bool TCondition::IsTrue()
{
    // A value of an earlier DoIt stays the caller's.
    script_detail::EvaluationGuard guard(this, false);
    EvaluateFirst();
    TTypeElement* r = GetFirstResult();
    const bool result = r && r->GetTyp() == _Boolean && r->GetAsBoolean();
    CleanOperands();
    return result;
}

void TCondition::DoIt()
{
    TTool::DoIt();
    SetOutput(nullptr);
    SetOutput(TBooleanElement::CreateValue(IsTrue()));
}

void TCondition::GetTypeInfo()
{
    SetTypeList(new TTypeList{});
    SetTypeItem(_Boolean, true);
}

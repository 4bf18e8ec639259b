// Shared pieces of the operator catalogue: type tests, the checked storing of
// extended-precision results into doubles, and the guard that releases the
// values of an evaluation that an exception interrupts.
#pragma once

#include "script/T_Oper.h"

#include <exception>

namespace script_detail {

inline bool IsNumeric(TType t)
{
    return t == _Byte || t == _Float || t == _Integer;
}
inline bool IsWhole(TType t)
{
    return t == _Byte || t == _Integer;
}

// The type of a result, _Other for none.
inline TType TypeOf(TTypeElement* value)
{
    return value ? value->GetTyp() : _Other;
}

// Stores an extended-precision result as a double and raises what the
// floating-point unit raised where C++ gives infinity or NaN silently: an
// invalid operation for a NaN made from numbers, an overflow for an infinity
// made from finite values (or for a value beyond the double range).
double StoreFloat(long double result, long double a, long double b = 0);

// 32-bit wrapping arithmetic without undefined behaviour.
inline int32_t Wrap(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// The low 32 bits of a whole double value (any magnitude).
int32_t LowBits(double wholeValue);

// On an exception leaving DoIt, releases the operands' values and (unless
// told otherwise) the operator's own, so that the interrupted evaluation
// leaves nothing behind.
class EvaluationGuard {
public:
    explicit EvaluationGuard(TOperator* op, bool ownValue = true)
        : op_(op), ownValue_(ownValue), count_(std::uncaught_exceptions()) {}
    ~EvaluationGuard()
    {
        if (std::uncaught_exceptions() > count_) {
            op_->CleanOperands();
            if (ownValue_)
                op_->CleanData();
        }
    }
    EvaluationGuard(const EvaluationGuard&) = delete;
    EvaluationGuard& operator=(const EvaluationGuard&) = delete;

private:
    TOperator* op_;
    bool ownValue_;
    int count_;
};

}  // namespace script_detail

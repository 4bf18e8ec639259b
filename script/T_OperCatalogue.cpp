// The operators on values: numeric functions, logic, whole-number division,
// comparisons, arithmetic and conversions.
#include "script/T_Oper.h"

#include "script/OperatorSupport.h"

#include <cmath>
#include <limits>
#include <string_view>

using namespace script_detail;

// Evaluates the script's operators on single values: each DoIt computes an output element from its
// operands' results, and each GetTypeInfo, between BeginTypeInfo and EndTypeInfo, marks which
// result types the operator may produce given the types its operand operators may produce. Most
// DoIt bodies go through RunOne or RunTwo, which reset the output, evaluate the operands, hand
// their results to a per-operator lambda and then release the operands. AND and OR use RunLazy
// instead, so the second operand runs only when needed. A null from a lambda, or an operand
// without a value, leaves the output empty, while some float cases throw EInvalidOp or
// EZeroDivide.
LHP_IMPLEMENT_CLASS(TRoundOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TTruncOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TCosOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TSinOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TArcTanOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TExpOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TFracOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TLnOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TSqrOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TSqrtOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TOddOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TAbsValOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNotOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TAndOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TOrOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TModOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TDivOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TCompareOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TMensiOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TVetsiOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TRovnoOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TMensiRovnoOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TVetsiRovnoOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TRuzneOperator, TCompareOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TPlusOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TMinusOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TUnMinusOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TKratOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TDelenoOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaBooleanOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaCharOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaByteOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaFloatOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaStringOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TNaIntegerOperator, TOnePtrOperator, "T_Oper", nullptr)

namespace {

// The protocol of a one-operand operator: the tool step, no output, the
// operand evaluated, `make` turning its result into the output (or none),
// the operand released.
template <class Make>
void RunOne(TOnePtrOperator* op, Make make)
{
    // The guard is a local object, so it stays in place until the function returns, covering
    // CleanOperands as well.
    EvaluationGuard guard(op);
    op->TTool::DoIt();
    // Clearing the output first means that a missing operand value, or a null from make, leaves
    // the operator with no output rather than a stale one.
    op->SetOutput(nullptr);
    op->EvaluateFirst();
    // make is called only when the operand produced a value, so every lambda may use its argument
    // without a null check.
    if (TTypeElement* a = op->GetFirstResult())
        op->SetOutput(make(a));
    op->CleanOperands();
}

// The same with two operands, both evaluated first.
template <class Make>
void RunTwo(TTwoPtrOperator* op, Make make)
{
    EvaluationGuard guard(op);
    op->TTool::DoIt();
    op->SetOutput(nullptr);
    op->EvaluateFirst();
    op->EvaluateSecond();
    TTypeElement* a = op->GetFirstResult();
    TTypeElement* b = op->GetSecondResult();
    // Both operands are always evaluated, even when the first has no value; make runs only when
    // both have one.
    if (a && b)
        op->SetOutput(make(a, b));
    op->CleanOperands();
}

// A null operand may produce nothing, so every type test on it is false.
bool May(TOperator* operand, TType t)
{
    return operand && operand->GetTypeItem(t);
}
bool MayNumeric(TOperator* operand)
{
    return May(operand, _Byte) || May(operand, _Float) || May(operand, _Integer);
}
bool MayWhole(TOperator* operand)
{
    return May(operand, _Byte) || May(operand, _Integer);
}

// A float function of AsFloat: Float for a numeric operand, none otherwise.
template <class F>
TTypeElement* FloatOf(TTypeElement* a, F f)
{
    // Only Byte, Float and Integer pass; any other kind gives no output.
    if (!IsNumeric(a->GetTyp()))
        return nullptr;
    const long double x = a->GetAsFloat();
    // StoreFloat receives both the computed value and the argument it came from.
    return TFloatElement::CreateValue(StoreFloat(f(x), x));
}

void FloatFunctionTypes(TOnePtrOperator* op)
{
    if (MayNumeric(op->GetFirstOperator()))
        op->SetTypeItem(_Float, true);
}

void RoundingTypes(TOnePtrOperator* op)
{
    TOperator* a = op->GetFirstOperator();
    // A Byte operand keeps its kind, while an Integer or Float operand gives an Integer, matching
    // the cases in Whole.
    if (May(a, _Byte))
        op->SetTypeItem(_Byte, true);
    if (May(a, _Integer) || May(a, _Float))
        op->SetTypeItem(_Integer, true);
}

// ROUND and TRUNC: a Byte and an Integer unchanged; a Float made whole, the
// low 32 bits of the 64-bit whole number kept.
template <class F>
TTypeElement* Whole(TTypeElement* a, F makeWhole)
{
    switch (a->GetTyp()) {
    case _Byte:
        return TByteElement::CreateValue(a->GetAsByte());
    case _Integer:
        return TIntegerElement::CreateValue(a->GetAsInteger());
    case _Float: {
        const double w = makeWhole(a->GetAsFloat());
        // The bound is 2^63. Rejecting NaN and anything outside the int64_t range keeps the
        // following cast defined, so for example 1E19 raises EInvalidOp instead of being
        // converted.
        if (std::isnan(w) || std::fabs(w) >= 9223372036854775808.0)
            throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
        return TIntegerElement::CreateValue(Wrap(static_cast<int64_t>(w)));
    }
    default:
        return nullptr;
    }
}

}  // namespace

// Expands to the GetTypeInfo signature of the named class, so each brace block after a LHP_TYPES
// use is that class's GetTypeInfo body.
#define LHP_TYPES(Class) void Class::GetTypeInfo()

// ---- numeric functions ----

void TRoundOperator::DoIt()
{
    // nearbyint in the default rounding mode: halves to the even neighbour.
    RunOne(this, [](TTypeElement* a) { return Whole(a, [](double x) { return std::nearbyint(x); }); });
}
// For example, 2.5 becomes 2 and 3.5 becomes 4 through nearbyint, and -2.7 becomes -3.
LHP_TYPES(TRoundOperator) { BeginTypeInfo(); RoundingTypes(this); EndTypeInfo(); }

void TTruncOperator::DoIt()
{
    // Truncation drops the fraction toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    RunOne(this, [](TTypeElement* a) { return Whole(a, [](double x) { return std::trunc(x); }); });
}
LHP_TYPES(TTruncOperator) { BeginTypeInfo(); RoundingTypes(this); EndTypeInfo(); }

void TCosOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return cosl(x); }); });
}
LHP_TYPES(TCosOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TSinOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return sinl(x); }); });
}
LHP_TYPES(TSinOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TArcTanOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return atanl(x); }); });
}
LHP_TYPES(TArcTanOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TExpOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return expl(x); }); });
}
LHP_TYPES(TExpOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TFracOperator::DoIt()
{
    // The result keeps the sign of the operand: 2.75 gives 0.75 and -2.75 gives -0.75.
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return x - truncl(x); }); });
}
LHP_TYPES(TFracOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TLnOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        // Zero, negative and NaN operands give no output, because the test asks for x > 0 and NaN
        // fails it.
        if (!IsNumeric(a->GetTyp()) || !(a->GetAsFloat() > 0))
            return nullptr;
        return FloatOf(a, [](long double x) { return logl(x); });
    });
}
LHP_TYPES(TLnOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TSqrOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) { return FloatOf(a, [](long double x) { return x * x; }); });
}
LHP_TYPES(TSqrOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TSqrtOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        // Negative operands give no output; zero gives 0, and a NaN is passed on to sqrtl because
        // it is not less than 0.
        if (!IsNumeric(a->GetTyp()) || a->GetAsFloat() < 0)
            return nullptr;
        return FloatOf(a, [](long double x) { return sqrtl(x); });
    });
}
LHP_TYPES(TSqrtOperator) { BeginTypeInfo(); FloatFunctionTypes(this); EndTypeInfo(); }

void TOddOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (!IsWhole(a->GetTyp()))
            return nullptr;
        // The lowest bit decides, so negative values work as well: -3 & 1 is 1, which gives true.
        return TBooleanElement::CreateValue((a->GetAsInteger() & 1) != 0);
    });
}
LHP_TYPES(TOddOperator)
{
    BeginTypeInfo();
    // A Boolean result is marked only when the operand may be Byte or Integer, the two kinds the
    // DoIt accepts.
    if (MayWhole(GetFirstOperator()))
        SetTypeItem(_Boolean, true);
    EndTypeInfo();
}

void TAbsValOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        switch (a->GetTyp()) {
        case _Byte:
            // A Byte is returned as it is.
            return TByteElement::CreateValue(a->GetAsByte());
        case _Float:
            return TFloatElement::CreateValue(std::fabs(a->GetAsFloat()));
        case _Integer: {
            const int64_t v = a->GetAsInteger();
            return TIntegerElement::CreateValue(Wrap(v < 0 ? -v : v));  // the minimum stays itself
        }
        default:
            return nullptr;
        }
    });
}
LHP_TYPES(TAbsValOperator)
{
    BeginTypeInfo();
    for (TType t : {_Byte, _Integer, _Float})
        if (May(GetFirstOperator(), t))
            SetTypeItem(t, true);
    EndTypeInfo();
}

void TUnMinusOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (IsWhole(a->GetTyp()))
            return TIntegerElement::CreateValue(Wrap(-static_cast<int64_t>(a->GetAsInteger())));
        if (a->GetTyp() == _Float)
            return TFloatElement::CreateValue(-a->GetAsFloat());
        return nullptr;
    });
}
LHP_TYPES(TUnMinusOperator)
{
    BeginTypeInfo();
    if (MayWhole(GetFirstOperator()))
        SetTypeItem(_Integer, true);
    if (May(GetFirstOperator(), _Float))
        SetTypeItem(_Float, true);
    EndTypeInfo();
}

// ---- logic ----

void TNotOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        // Only a Boolean operand gives a value; any other kind leaves the output empty.
        if (a->GetTyp() != _Boolean)
            return nullptr;
        return TBooleanElement::CreateValue(!a->GetAsBoolean());
    });
}
LHP_TYPES(TNotOperator)
{
    BeginTypeInfo();
    if (May(GetFirstOperator(), _Boolean))
        SetTypeItem(_Boolean, true);
    EndTypeInfo();
}

namespace {

// AND (decisive false) and OR (decisive true): the second operand is
// evaluated only when the first does not decide.
void RunLazy(TTwoPtrOperator* op, bool decisive)
{
    EvaluationGuard guard(op);
    op->TTool::DoIt();
    op->SetOutput(nullptr);
    op->EvaluateFirst();
    TTypeElement* a = op->GetFirstResult();
    // A missing or non-Boolean first operand leaves the output empty and the second operand
    // unevaluated.
    if (a && a->GetTyp() == _Boolean) {
        if (a->GetAsBoolean() == decisive) {
            // For example, AND with a false first operand outputs false at once, and OR with a
            // true first operand outputs true, without running the second operand.
            op->SetOutput(TBooleanElement::CreateValue(decisive));
        } else {
            op->EvaluateSecond();
            TTypeElement* b = op->GetSecondResult();
            if (b && b->GetTyp() == _Boolean)
                op->SetOutput(TBooleanElement::CreateValue(b->GetAsBoolean()));
        }
    }
    op->CleanOperands();
}

void LogicTypes(TTwoPtrOperator* op)
{
    // Boolean is marked only when both operands may be Boolean.
    if (May(op->GetFirstOperator(), _Boolean) && May(op->GetSecondOperator(), _Boolean))
        op->SetTypeItem(_Boolean, true);
}

}  // namespace

void TAndOperator::DoIt() { RunLazy(this, false); }
LHP_TYPES(TAndOperator) { BeginTypeInfo(); LogicTypes(this); EndTypeInfo(); }
void TOrOperator::DoIt() { RunLazy(this, true); }
LHP_TYPES(TOrOperator) { BeginTypeInfo(); LogicTypes(this); EndTypeInfo(); }

// ---- MOD and DIV ----

namespace {

void WholeDivisionTypes(TTwoPtrOperator* op)
{
    if (MayWhole(op->GetFirstOperator()) && MayWhole(op->GetSecondOperator()))
        op->SetTypeItem(_Integer, true);
}

// Both operands whole and the divisor not 0: quotient toward zero and the
// remainder with the dividend's sign, wrapping (the minimum DIV -1 is the
// minimum, its MOD 0).
template <bool Remainder>
TTypeElement* WholeDivision(TTypeElement* a, TTypeElement* b)
{
    if (!IsWhole(a->GetTyp()) || !IsWhole(b->GetTyp()))
        return nullptr;
    const int64_t x = a->GetAsInteger();
    const int64_t y = b->GetAsInteger();
    // A zero divisor gives no output instead of an error, unlike the float division below.
    if (y == 0)
        return nullptr;
    // C++ division truncates, so -7 DIV 2 is -3 and -7 MOD 2 is -1, while 7 MOD -2 is 1.
    return TIntegerElement::CreateValue(Wrap(Remainder ? x % y : x / y));
}

}  // namespace

void TModOperator::DoIt() { RunTwo(this, WholeDivision<true>); }
LHP_TYPES(TModOperator) { BeginTypeInfo(); WholeDivisionTypes(this); EndTypeInfo(); }
void TDivOperator::DoIt() { RunTwo(this, WholeDivision<false>); }
LHP_TYPES(TDivOperator) { BeginTypeInfo(); WholeDivisionTypes(this); EndTypeInfo(); }

// ---- comparisons ----

void TCompareOperator::DoIt()
{
    // Relation is read once per evaluation and captured by value for the lambda below.
    const TRelation rel = Relation();
    RunTwo(this, [rel](TTypeElement* a, TTypeElement* b) -> TTypeElement* {
        const TType ta = a->GetTyp();
        const TType tb = b->GetTyp();
        // Operands of different kinds are compared only when both are numeric, for example Byte
        // against Float; a Char is never compared with a String.
        if (ta != tb && !(IsNumeric(ta) && IsNumeric(tb)))
            return nullptr;
        // The relation on c (<0, 0, >0); numeric equality is tested apart.
        auto ordered = [rel](int c) {
            switch (rel) {
            case rLess: return c < 0;
            case rGreater: return c > 0;
            case rEqual: return c == 0;
            case rLessEqual: return c <= 0;
            case rGreaterEqual: return c >= 0;
            case rNotEqual: return c != 0;
            }
            return false;
        };
        switch (ta) {
        case _Boolean:
            // Booleans have no order here: only "=" and "<>" give a value, and the four ordering
            // relations give none.
            if (rel == rEqual)
                return TBooleanElement::CreateValue(a->GetAsBoolean() == b->GetAsBoolean());
            if (rel == rNotEqual)
                return TBooleanElement::CreateValue(a->GetAsBoolean() != b->GetAsBoolean());
            return nullptr;
        case _Char: {
            // Chars are compared by the difference of their UTF-16 code units, so 'a' minus 'B' is
            // 0x61 - 0x42, which is positive.
            const int c = int(a->GetAsChar().unicode()) - int(b->GetAsChar().unicode());
            return TBooleanElement::CreateValue(ordered(c));
        }
        case _String: {
            const QString x = a->GetAsString();
            const QString y = b->GetAsString();
            const std::u16string_view vx(reinterpret_cast<const char16_t*>(x.utf16()), x.size());
            const std::u16string_view vy(reinterpret_cast<const char16_t*>(y.utf16()), y.size());
            // The comparison runs over UTF-16 code units with no case folding or locale, so "B"
            // sorts before "a" and "ab" sorts after "a".
            return TBooleanElement::CreateValue(ordered(vx.compare(vy)));
        }
        case _Pointer: {
            const int32_t x = a->GetAsInteger();
            const int32_t y = b->GetAsInteger();
            return TBooleanElement::CreateValue(ordered(x < y ? -1 : (x > y ? 1 : 0)));
        }
        case _Byte:
        case _Float:
        case _Integer: {
            // All three numeric kinds are compared as doubles, so Integer 3 and Float 3.0 are
            // ordered like equal values.
            const double x = a->GetAsFloat();
            const double y = b->GetAsFloat();
            // "=" tolerates a difference below 1E-13; "<>" is true whenever
            // the values differ at all.
            if (rel == rEqual)
                return TBooleanElement::CreateValue(std::fabs(static_cast<long double>(x) - y) < 1E-13L);
            if (rel == rNotEqual)
                return TBooleanElement::CreateValue(x != y);
            return TBooleanElement::CreateValue(ordered(x < y ? -1 : (x > y ? 1 : 0)));
        }
        default:
            return nullptr;
        }
    });
}

LHP_TYPES(TCompareOperator)
{
    BeginTypeInfo();
    TOperator* a = GetFirstOperator();
    TOperator* b = GetSecondOperator();
    // Boolean is marked when both sides may be numeric, or when both may be the same one of Char,
    // Pointer or String.
    if ((MayNumeric(a) && MayNumeric(b)) || (May(a, _Char) && May(b, _Char))
        || (May(a, _Pointer) && May(b, _Pointer)) || (May(a, _String) && May(b, _String)))
        SetTypeItem(_Boolean, true);
    EndTypeInfo();
}

// ---- arithmetic ----

namespace {

bool IsText(TType t)
{
    return t == _Char || t == _String;
}

void AdditiveTypes(TTwoPtrOperator* op, bool texts)
{
    TOperator* a = op->GetFirstOperator();
    TOperator* b = op->GetSecondOperator();
    // Integer is possible only when both sides may be whole, and Float when at least one side may
    // be Float and the other numeric.
    if (MayWhole(a) && MayWhole(b))
        op->SetTypeItem(_Integer, true);
    if ((May(a, _Float) && MayNumeric(b)) || (MayNumeric(a) && May(b, _Float)))
        op->SetTypeItem(_Float, true);
    // Only the plus operator passes texts as true, so a String result is never marked for minus.
    if (texts && (May(a, _String) || May(a, _Char)) && (May(b, _String) || May(b, _Char)))
        op->SetTypeItem(_String, true);
}

template <int Sign>
TTypeElement* Additive(TTypeElement* a, TTypeElement* b)
{
    const TType ta = a->GetTyp();
    const TType tb = b->GetTyp();
    // Two whole operands are combined in 64 bits before Wrap, so Byte 200 plus Byte 100 gives
    // Integer 300.
    if (IsWhole(ta) && IsWhole(tb))
        return TIntegerElement::CreateValue(
            Wrap(static_cast<int64_t>(a->GetAsInteger()) + Sign * static_cast<int64_t>(b->GetAsInteger())));
    if (IsNumeric(ta) && IsNumeric(tb)) {
        const long double x = a->GetAsFloat();
        const long double y = b->GetAsFloat();
        return TFloatElement::CreateValue(StoreFloat(Sign > 0 ? x + y : x - y, x, y));
    }
    // Plus on texts concatenates: a Char and a String, in either order, or two Chars, give a
    // String; minus on texts gives nothing.
    if (Sign > 0 && IsText(ta) && IsText(tb))
        return TStringElement::CreateValue(a->GetAsString() + b->GetAsString());
    return nullptr;
}

}  // namespace

void TPlusOperator::DoIt() { RunTwo(this, Additive<1>); }
LHP_TYPES(TPlusOperator) { BeginTypeInfo(); AdditiveTypes(this, true); EndTypeInfo(); }
void TMinusOperator::DoIt() { RunTwo(this, Additive<-1>); }
LHP_TYPES(TMinusOperator) { BeginTypeInfo(); AdditiveTypes(this, false); EndTypeInfo(); }

void TKratOperator::DoIt()
{
    RunTwo(this, [](TTypeElement* a, TTypeElement* b) -> TTypeElement* {
        const TType ta = a->GetTyp();
        const TType tb = b->GetTyp();
        if (!IsNumeric(ta) || !IsNumeric(tb))
            return nullptr;
        const long double x = a->GetAsFloat();
        const long double y = b->GetAsFloat();
        const long double product = x * y;
        // A Float on either side gives a Float product even when its value is whole.
        if (ta == _Float || tb == _Float)
            return TFloatElement::CreateValue(StoreFloat(product, x, y));
        // Two whole numbers: a whole product while it fits in 32 bits,
        // otherwise the floating one.
        if (fabsl(product) <= 2147483647.0L)
            return TIntegerElement::CreateValue(
                Wrap(static_cast<int64_t>(a->GetAsInteger()) * static_cast<int64_t>(b->GetAsInteger())));
        return TFloatElement::CreateValue(StoreFloat(product, x, y));
    });
}
LHP_TYPES(TKratOperator)
{
    BeginTypeInfo();
    TOperator* a = GetFirstOperator();
    TOperator* b = GetSecondOperator();
    // Both Float and Integer are marked for two possibly whole operands, since the DoIt's choice
    // between them depends on the product's size at run time.
    if (MayNumeric(a) && MayNumeric(b))
        SetTypeItem(_Float, true);
    if (MayWhole(a) && MayWhole(b))
        SetTypeItem(_Integer, true);
    EndTypeInfo();
}

void TDelenoOperator::DoIt()
{
    RunTwo(this, [](TTypeElement* a, TTypeElement* b) -> TTypeElement* {
        if (!IsNumeric(a->GetTyp()) || !IsNumeric(b->GetTyp()))
            return nullptr;
        const long double x = a->GetAsFloat();
        const long double y = b->GetAsFloat();
        // With a zero divisor, 0/0 raises EInvalidOp and any other dividend raises EZeroDivide; a
        // NaN dividend avoids both and is divided normally.
        if (y == 0 && !std::isnan(x)) {
            if (x == 0)
                throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
            throw EZeroDivide(QStringLiteral("Floating point division by zero"));
        }
        // The result is always Float, even for whole operands, so 7 / 2 gives 3.5.
        return TFloatElement::CreateValue(StoreFloat(x / y, x, y));
    });
}
LHP_TYPES(TDelenoOperator)
{
    BeginTypeInfo();
    if (MayNumeric(GetFirstOperator()) && MayNumeric(GetSecondOperator()))
        SetTypeItem(_Float, true);
    EndTypeInfo();
}

// ---- conversions ----

namespace {

bool OneOf(TType t, std::initializer_list<TType> types)
{
    for (TType u : types)
        if (t == u)
            return true;
    return false;
}

void ConversionTypes(TOnePtrOperator* op, TType result, std::initializer_list<TType> from)
{
    for (TType t : from)
        if (May(op->GetFirstOperator(), t))
            op->SetTypeItem(result, true);
}

}  // namespace

void TNaBooleanOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (!OneOf(a->GetTyp(), {_Boolean, _Byte, _Integer}))
            return nullptr;
        // Byte and Integer operands are turned into a Boolean by GetAsBoolean.
        return TBooleanElement::CreateValue(a->GetAsBoolean());
    });
}
LHP_TYPES(TNaBooleanOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _Boolean, {_Byte, _Boolean, _Integer});
    EndTypeInfo();
}

void TNaCharOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (!OneOf(a->GetTyp(), {_Char, _Byte}))
            return nullptr;
        return TCharElement::CreateValue(a->GetAsChar());
    });
}
LHP_TYPES(TNaCharOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _Char, {_Byte, _Char});
    EndTypeInfo();
}

void TNaByteOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (!OneOf(a->GetTyp(), {_Boolean, _Char, _Byte, _Integer}))
            return nullptr;
        return TByteElement::CreateValue(a->GetAsByte());
    });
}
LHP_TYPES(TNaByteOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _Byte, {_Byte, _Boolean, _Char, _Integer});
    EndTypeInfo();
}

void TNaFloatOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        // A String operand is converted here, although String is not among the source types the
        // type info below lists.
        if (!OneOf(a->GetTyp(), {_Byte, _Float, _String, _Integer}))
            return nullptr;
        return TFloatElement::CreateValue(a->GetAsFloat());
    });
}
LHP_TYPES(TNaFloatOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _Float, {_Byte, _Float, _Integer});
    EndTypeInfo();
}

void TNaStringOperator::DoIt()
{
    // Always a text: empty for no operand value, a reference or another kind.
    EvaluationGuard guard(this);
    TTool::DoIt();
    SetOutput(nullptr);
    EvaluateFirst();
    TTypeElement* a = GetFirstResult();
    // A missing operand value, or a kind outside this list, gives an empty String instead of no
    // output.
    const bool readable = a && OneOf(a->GetTyp(), {_Boolean, _Char, _Byte, _Float, _String, _Integer});
    SetOutput(TStringElement::CreateValue(readable ? a->GetAsString() : QString()));
    CleanOperands();
}
LHP_TYPES(TNaStringOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _String, {_Byte, _Float, _Char, _Integer, _Boolean, _String});
    EndTypeInfo();
}

void TNaIntegerOperator::DoIt()
{
    RunOne(this, [](TTypeElement* a) -> TTypeElement* {
        if (!OneOf(a->GetTyp(), {_Char, _Byte, _Float, _String, _Integer}))
            return nullptr;
        return TIntegerElement::CreateValue(a->GetAsInteger());
    });
}
LHP_TYPES(TNaIntegerOperator)
{
    BeginTypeInfo();
    ConversionTypes(this, _Integer, {_Byte, _Float, _Char, _Integer});
    EndTypeInfo();
}

// The operators on texts, classes and names: the text tests and MATCH, the
// class tests, IS, and the name reference that reads a published property
// (or an element's text answer) along a dotted path.
#include "script/T_Oper.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "script/OperatorSupport.h"
#include "script/Syntax.h"

#include <QRegularExpression>

using namespace script_detail;

// Evaluates the operators that test texts, classes and published properties, and the name
// reference that reads a value along a dotted path. The text tests compare two String operands by
// containment, prefix, suffix or regular expression; the class tests and IS match a class name,
// ignoring ASCII case, against the tree element or a pointed element and optionally its ancestors.
// TReadPropOperator owns a TPropExistsOperator whose operand is a TConstOperator holding the path.
// Its DoIt resolves the path to an element and a property name, switches that child into simple
// mode and evaluates it to learn whether the property is published. It then reads either the typed
// published value or the element's text answer.
LHP_IMPLEMENT_CLASS(TSubstrOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TClassIsOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TIsAncestorOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TPropExistsOperator, TOnePtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TIsOperator, TTwoPtrOperator, "T_Oper", nullptr)
LHP_IMPLEMENT_CLASS(TReadPropOperator, TOnePtrOperator, "T_Oper", nullptr)

namespace {

void BooleanOnly(TNoPtrOperator* op)
{
    op->SetTypeItem(_Boolean, true);
}

// Whether `name` (ASCII letter case ignored) is the name of aClass or, with
// `ancestors`, of a class it derives from.
bool NamesClass(const TClass* aClass, const QString& name, bool ancestors)
{
    const QString upper = AsciiUpperCase(name);
    // Without ancestors the loop ends after aClass itself; with them it follows ClassParent up to
    // the root, comparing ASCII-uppercased names.
    for (const TClass* c = aClass; c; c = ancestors ? c->ClassParent() : nullptr)
        if (AsciiUpperCase(c->ClassName()) == upper)
            return true;
    return false;
}

bool Matches(const QString& subject, const QString& pattern)
{
    // MultilineOption lets ^ and $ match at each line break in the subject.
    const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
    if (!re.isValid())
        throw ERegularExpressionError(re.errorString() + QStringLiteral(" at offset ")
                                      + QString::number(re.patternErrorOffset()));
    return re.match(subject).hasMatch();
}

}  // namespace

// ---- text tests ----

void TSubstrOperator::DoIt()
{
    EvaluationGuard guard(this);
    SetOutput(nullptr);
    EvaluateFirst();
    TTypeElement* a = GetFirstResult();
    // The second operand is evaluated only when the first produced a String; otherwise the output
    // stays empty.
    if (a && a->GetTyp() == _String) {
        EvaluateSecond();
        TTypeElement* b = GetSecondResult();
        if (b && b->GetTyp() == _String) {
            QString first = a->GetAsString();
            QString second = b->GetAsString();
            // Every mode except MATCH compares ASCII-uppercased texts, so MATCH patterns keep
            // their own case rules.
            if (FFindStatus != fsMatch) {
                first = AsciiUpperCase(first);
                second = AsciiUpperCase(second);
            }
            // The result is published as false first and then set per mode, so an unrecognised
            // find status outputs false.
            auto* result = TBooleanElement::CreateValue(false);
            SetOutput(result);
            switch (FFindStatus) {
            case fsContains:
                // An empty search text is contained in nothing, so "abc" CONTAINS "" is false,
                // while STARTS with an empty text is true.
                result->FValue = !second.isEmpty() && first.contains(second, Qt::CaseInsensitive);
                break;
            case fsStarts:
                result->FValue = first.startsWith(second, Qt::CaseInsensitive);
                break;
            case fsEnds:
                result->FValue = second.size() <= first.size() && first.endsWith(second, Qt::CaseInsensitive);
                break;
            case fsMatch:
                result->FValue = Matches(first, second);
                break;
            default:
                break;
            }
        }
    }
    CleanOperands();
}

void TSubstrOperator::GetTypeInfo()
{
    BeginTypeInfo();
    // Boolean is the only possible result, whatever the operand types.
    BooleanOnly(this);
    EndTypeInfo();
}

// ---- class tests ----

namespace {

// CLASS and ANCESTOR: a text operand and an element of the tree.
void RunClassTest(TOnePtrOperator* op, bool ancestors)
{
    EvaluationGuard guard(op);
    op->TTool::DoIt();
    op->SetOutput(nullptr);
    op->EvaluateFirst();
    TTypeElement* a = op->GetFirstResult();
    TElement* element = op->TreeElement();
    // Both a String operand and a tree element are required; if either is missing, the output
    // stays empty.
    if (a && a->GetTyp() == _String && element)
        op->SetOutput(TBooleanElement::CreateValue(NamesClass(element->ClassType(), a->GetAsString(), ancestors)));
    op->CleanOperands();
}

}  // namespace

void TClassIsOperator::DoIt() { RunClassTest(this, false); }
void TClassIsOperator::GetTypeInfo() { BeginTypeInfo(); BooleanOnly(this); EndTypeInfo(); }
void TIsAncestorOperator::DoIt() { RunClassTest(this, true); }
void TIsAncestorOperator::GetTypeInfo() { BeginTypeInfo(); BooleanOnly(this); EndTypeInfo(); }

void TPropExistsOperator::Set_SimpleMode(bool aValue, TElement* aEl, const QString& aPropN)
{
    // Simple mode is set by TReadPropOperator::DoIt and stays on afterwards, so every later DoIt
    // answers from the stored element and name.
    FSimpleMode = aValue;
    FaElement = aEl;
    FaPropName = aPropN;
}

void TPropExistsOperator::DoIt()
{
    // In simple mode the operand is not evaluated at all; a null element or an empty name gives no
    // output.
    if (FSimpleMode) {
        // The name reference's question: does aElement publish aPropName?
        SetOutput(nullptr);
        if (FaElement && !FaPropName.isEmpty())
            SetOutput(TBooleanElement::CreateValue(PropertyIndexOf(FaElement, FaPropName) >= 0));
        return;
    }
    EvaluationGuard guard(this);
    TTool::DoIt();
    SetOutput(nullptr);
    EvaluateFirst();
    TTypeElement* a = GetFirstResult();
    if (a && a->GetTyp() == _String) {
        const QString name = a->GetAsString();
        // An empty name outputs false even without a tree element, while a non-empty name needs
        // TreeElement to give an output.
        if (name.isEmpty())
            SetOutput(TBooleanElement::CreateValue(false));
        else if (TElement* element = TreeElement())
            SetOutput(TBooleanElement::CreateValue(PropertyIndexOf(element, name) >= 0));
    }
    CleanOperands();
}

void TPropExistsOperator::GetTypeInfo()
{
    BeginTypeInfo();
    BooleanOnly(this);
    EndTypeInfo();
}

// ---- IS ----

void TIsOperator::DoIt()
{
    EvaluationGuard guard(this);
    SetOutput(nullptr);
    EvaluateFirst();
    TTypeElement* a = GetFirstResult();
    // Only a Pointer operand that holds an element counts; in every other case the second operand
    // is not evaluated and the output stays empty.
    TElement* element = a && a->GetTyp() == _Pointer ? a->GetAsPointer() : nullptr;
    if (element) {
        EvaluateSecond();
        TTypeElement* b = GetSecondResult();
        if (b && b->GetTyp() == _String)
            SetOutput(TBooleanElement::CreateValue(NamesClass(element->ClassType(), b->GetAsString(), true)));
    }
    CleanOperands();
}

void TIsOperator::GetTypeInfo()
{
    BeginTypeInfo();
    BooleanOnly(this);
    EndTypeInfo();
}

// ---- name reference ----

TReadPropOperator::TReadPropOperator()
{
    // Builds the chain this → TPropExistsOperator → TConstOperator. SetComparedName fills the
    // constant, and DoIt later reconfigures the exists operator.
    auto* exists = new TPropExistsOperator();
    exists->SetFirstOperator(new TConstOperator());
    SetFirstOperator(exists);
}

void TReadPropOperator::SetComparedName(const QString& aName)
{
    FComparedName = aName;
    TOperator* exists = GetFirstOperator();
    TOperator* constant = exists ? exists->GetFirstOperator() : nullptr;
    // The constant is written only if the chain built in the constructor is still in place;
    // otherwise only FComparedName changes.
    if (constant && constant->InheritsFrom(TConstOperator::StaticClass()))
        static_cast<TConstOperator*>(constant)->SetConstant(TStringElement::CreateValue(aName));
}

namespace {

TElement* AsElement(TObject* o)
{
    return o && o->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(o) : nullptr;
}

TElement* FindVariable(TEntity* vars, const QString& name)
{
    return vars ? vars->FindElementName(name) : nullptr;
}

// The value of a published property by the kind of its type; none for the
// kinds the language has no value for.
TTypeElement* ReadByKind(TElement* element, const PropertyDescriptor* info)
{
    TPropertyValue v;
    GetPropertyValueOf(element, info, v);
    switch (info->Kind()) {
    case tkInteger:
        if (AsciiUpperCase(info->Type->TypeName()) == QLatin1String("BYTE"))
            return TByteElement::CreateValue(static_cast<uint8_t>(v.Ordinal));
        return TIntegerElement::CreateValue(v.Ordinal);
    case tkChar:
    case tkWChar:
        // Char properties are returned as a one-character String rather than a Char.
        return TStringElement::CreateValue(QString(QChar(static_cast<char16_t>(v.Ordinal))));
    case tkEnumeration:
        // BOOLEAN is the only enumeration with a value; every other enumeration type gives no
        // output.
        if (AsciiUpperCase(info->Type->TypeName()) == QLatin1String("BOOLEAN"))
            return TBooleanElement::CreateValue(v.Ordinal != 0);
        return nullptr;
    case tkFloat:
        return TFloatElement::CreateValue(static_cast<double>(v.Float));
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        return TStringElement::CreateValue(v.String);
    case tkClass:
        // An object that is not an element gives a Pointer holding null.
        return TPointerElement::CreateValue(AsElement(v.Object));
    default:
        return nullptr;
    }
}

// An element's text answer typed by its content.
TTypeElement* ReadByText(const QString& text)
{
    // An empty answer is an empty String, not a number.
    if (text.isEmpty())
        return TStringElement::CreateValue(QString());
    if (JeFloat(text)) {
        bool ok = false;
        // Text accepted by JeFloat becomes an Integer when ScanWholeNumber accepts it as well, and
        // a Float otherwise; any other text stays a String.
        const int32_t whole = ScanWholeNumber(text, ok);
        if (ok)
            return TIntegerElement::CreateValue(whole);
        return TFloatElement::CreateValue(TextNaFloat(text));
    }
    return TStringElement::CreateValue(text);
}

}  // namespace

void TReadPropOperator::FindElementAndProperty(const QString& aPath, TElement*& aElement,
                                               QString& aPropName)
{
    static const TZnaky delimiters(".\\");
    // If the walk reaches a null element before a final token, the loop ends and aPropName stays
    // empty.
    aPropName.clear();
    bool first = true;
    int from = 1;
    while (aElement) {
        QString token;
        int next = 0;
        QChar delimiter;
        DejOrezaneSlovoDoOddelovace(aPath, delimiters, from, token, next, delimiter);
        // A token with no delimiter after it is the last one in the path and names the property.
        if (delimiter.isNull()) {
            aPropName = token;
            return;
        }
        from = next;
        // A token ending in a backslash is skipped without moving, and first stays unchanged, so
        // the next token can still be WORLD or a variable.
        if (delimiter == QLatin1Char('\\'))
            continue;
        TElement* variable = nullptr;
        // WORLD and the variable names are recognised only in the first token that ends in a dot;
        // later tokens always go through a property of the current element.
        if (first && AsciiUpperCase(token) == QLatin1String("WORLD")) {
            aElement = WorldElement();
        } else if (first && ((variable = FindVariable(FLocalVars, token))
                             || (FVars && FVars->GetCount() > 0
                                 && (variable = FindVariable(FVars, token))))) {
            auto* typed = variable->InheritsFrom(TTypeElement::StaticClass())
                              ? static_cast<TTypeElement*>(variable)
                              : nullptr;
            // A typed variable holding a pointer is followed to the element it points at; any
            // other variable element is itself the next step.
            aElement = typed && typed->GetTyp() == _Pointer ? typed->GetAsPointer() : variable;
        } else {
            TElement* held = AsElement(PropertyElementOf(aElement, token));
            if (!held) {
                // A reference written as text is the decimal handle of a live
                // element; any other number (handles lie above 2^30, where
                // the plan's values never do) leads nowhere.
                const int32_t handle = TextNaInteger(aElement->GetPropertyStringByName(token));
                if (handle != 0)
                    held = IsObjectHandle(handle) ? AsElement(ObjectFromHandle(handle)) : nullptr;
                else if (aElement->InheritsFrom(TEntity::StaticClass()))
                    held = static_cast<TEntity*>(aElement)->FindElementName(token);
            }
            aElement = held;
        }
        first = false;
    }
}

void TReadPropOperator::DoIt()
{
    EvaluationGuard guard(this);
    TTool::DoIt();
    SetOutput(nullptr);
    // The walk starts at the tree element, and FindElementAndProperty replaces it with the element
    // the path leads to, which may be null.
    TElement* element = TreeElement();
    QString propName;
    FindElementAndProperty(FComparedName, element, propName);
    TOperator* exists = GetFirstOperator();
    if (exists && exists->InheritsFrom(TPropExistsOperator::StaticClass()))
        static_cast<TPropExistsOperator*>(exists)->Set_SimpleMode(true, element, propName);
    EvaluateFirst();
    if (element) {
        TTypeElement* published = GetFirstResult();
        // A published property is read by its type; otherwise, and also when the exists answer is
        // missing, the element's text answer for the name is read and typed by its content.
        if (published && published->GetTyp() == _Boolean && published->GetAsBoolean()) {
            const int32_t i = PropertyIndexOf(element, propName);
            SetOutput(ReadByKind(element, element->ClassType()->Properties()[static_cast<std::size_t>(i)]));
        } else {
            SetOutput(ReadByText(element->GetPropertyStringByName(propName)));
        }
    }
    CleanOperands();
}

void TReadPropOperator::GetTypeInfo()
{
    BeginTypeInfo();
    // Every type from _Boolean to _Other is marked, because the kind of the value read is only
    // known at run time.
    for (int t = _Boolean; t <= _Other; ++t)
        SetTypeItem(static_cast<TType>(t), true);
    EndTypeInfo();
}

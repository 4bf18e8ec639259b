// The typed value elements and their conversion matrix.
#include "framework/TypedValues.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "framework/TCtiRadekClass.h"
#include "framework/ValueLists.h"
#include "platform/NumberFormat.h"

#include <cmath>

namespace {

// Truncation toward zero to a whole number, the program's Trunc: through a
// 64-bit value; a value outside that range (or NaN) is an invalid operation.
int64_t Trunc64(double value)
{
    // The upper bound 2^63 is excluded and the lower bound -2^63 is included, so exactly the
    // doubles that fit in int64_t pass; the cast then drops the fraction toward zero, e.g. 3.9
    // gives 3 and -3.9 gives -3.
    if (std::isnan(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return static_cast<int64_t>(value);
}

// The low 32 bits of a truncated value.
int32_t TruncTo32(double value)
{
    // Going through uint64_t and uint32_t keeps only the low 32 bits of the truncated value, e.g.
    // 4294967297.0 gives 1 and 2147483648.0 gives -2147483648; NaN and out-of-range values still
    // throw EInvalidOp from Trunc64.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Trunc64(value))));
}

// Upper-cases only the ASCII letters a to z by subtracting 32 from their code; every other
// character, accented letters included, is left as it is.
QString AsciiUpper(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

// The dynamic_cast yields nullptr when the object behind the handle is not a TElement, and also
// when ObjectFromHandle gives nullptr.
TElement* ElementOfHandle(int64_t handle)
{
    return dynamic_cast<TElement*>(ObjectFromHandle(handle));
}

// Builds a new element of class T with FValue set; a null aName leaves the name untouched, so
// CreateValue variants make unnamed elements while CreateAll variants pass a name through SetName.
template <class T, class V>
T* Make(const QString* aName, V aValue)
{
    auto* e = new T;
    e->FValue = aValue;
    if (aName)
        e->SetName(*aName);
    return e;
}

// A same-class copy with the value and the stored name.
template <class T>
T* CopyOf(T* source)
{
    // Creating through ClassType() gives the copy the class the source reports, so a subclass
    // element copied by an inherited SelfCopy keeps its own class; the name is assigned to FName
    // directly rather than through SetName.
    auto* c = static_cast<T*>(source->ClassType()->Create());
    c->FValue = source->FValue;
    c->FName = source->FName;
    return c;
}

}  // namespace

// ---- TTypeElement ----

void TTypeElement::DeclareProperties(PropertyTableBuilder& p)
{
    // All of these views are NotStored because each one is computed from the element's single
    // value; Text is a second name for the AsString accessors.
    p.Add("Typ", TypeInfo_TType).Read<&TTypeElement::GetTyp>().NotStored();
    p.Add("TypeAsString", TypeInfos::String).Read<&TTypeElement::GetTypeAsString>().NotStored();
    p.Add("AsByte", TypeInfos::Byte)
        .Read<&TTypeElement::GetAsByte>()
        .Write<&TTypeElement::SetAsByte>()
        .NotStored();
    p.Add("AsInteger", TypeInfos::Integer)
        .Read<&TTypeElement::GetAsInteger>()
        .Write<&TTypeElement::SetAsInteger>()
        .NotStored();
    p.Add("AsNativeInt", TypeInfos::Integer)
        .Read<&TTypeElement::GetAsNativeInt>()
        .Write<&TTypeElement::SetAsNativeInt>()
        .NotStored();
    p.Add("AsChar", TypeInfos::Char)
        .Read<&TTypeElement::GetAsChar>()
        .Write<&TTypeElement::SetAsChar>()
        .NotStored();
    p.Add("AsString", TypeInfos::String)
        .Read<&TTypeElement::GetAsString>()
        .Write<&TTypeElement::SetAsString>()
        .NotStored();
    p.Add("AsFloat", TypeInfos::Double)
        .Read<&TTypeElement::GetAsFloat>()
        .Write<&TTypeElement::SetAsFloat>()
        .NotStored();
    p.Add("AsBoolean", TypeInfos::Boolean)
        .Read<&TTypeElement::GetAsBoolean>()
        .Write<&TTypeElement::SetAsBoolean>()
        .NotStored();
    p.Add("Text", TypeInfos::String)
        .Read<&TTypeElement::GetAsString>()
        .Write<&TTypeElement::SetAsString>()
        .NotStored();
    p.Add("UpperName", TypeInfos::String).Read<&TTypeElement::GetUpperName>().NotStored();
}

// Registers TTypeElement under TOwnerElement in the "TypedValues" group, with DeclareProperties
// supplying its property table.
LHP_IMPLEMENT_CLASS(TTypeElement, TOwnerElement, "TypedValues", &TTypeElement::DeclareProperties)

TType TTypeElement::GetTyp() { return _Other; }
QString TTypeElement::GetTypeAsString() { return QString(); }
uint8_t TTypeElement::GetAsByte() { return 0; }
void TTypeElement::SetAsByte(uint8_t) {}
int32_t TTypeElement::GetAsInteger() { return 0; }
void TTypeElement::SetAsInteger(int32_t) {}
// AsNativeInt forwards to the virtual AsInteger pair, so any subclass that overrides AsInteger
// gets AsNativeInt for free.
int32_t TTypeElement::GetAsNativeInt() { return GetAsInteger(); }
void TTypeElement::SetAsNativeInt(int32_t aValue) { SetAsInteger(aValue); }
QChar TTypeElement::GetAsChar() { return QChar(); }
void TTypeElement::SetAsChar(QChar) {}
QString TTypeElement::GetAsString() { return QString(); }
void TTypeElement::SetAsString(const QString&) {}
double TTypeElement::GetAsFloat() { return 0; }
void TTypeElement::SetAsFloat(double) {}
bool TTypeElement::GetAsBoolean() { return false; }
void TTypeElement::SetAsBoolean(bool) {}
TElement* TTypeElement::GetAsPointer() { return nullptr; }
void TTypeElement::SetAsPointer(TElement*) {}
QString TTypeElement::GetUpperName() { return AsciiUpper(GetName()); }
TTypeElement* TTypeElement::SelfCopy() { return nullptr; }

// ---- TBooleanElement ----

void TBooleanElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::Boolean)
        .Read<&TTypeElement::GetAsBoolean>()
        .Write<&TTypeElement::SetAsBoolean>();
}

LHP_IMPLEMENT_CLASS(TBooleanElement, TTypeElement, "TypedValues", &TBooleanElement::DeclareProperties)

TBooleanElement* TBooleanElement::CreateValue(bool aValue) { return Make<TBooleanElement>(nullptr, aValue); }
TBooleanElement* TBooleanElement::CreateAll(const QString& aName, bool aValue)
{
    return Make<TBooleanElement>(&aName, aValue);
}
QString TBooleanElement::GetTypeAsString() { return QStringLiteral("boolean"); }
// Writes lower-case "true"/"false", while TStringElement::SetAsBoolean writes upper case; both are
// accepted back by the case-insensitive readers.
QString TBooleanElement::GetAsString() { return FValue ? QStringLiteral("true") : QStringLiteral("false"); }

void TBooleanElement::SetAsString(const QString& aValue)
{
    // The match ignores ASCII case, so "True" and "FALSE" are accepted; any other text, the empty
    // string included, leaves FValue unchanged.
    const QString upper = AsciiUpper(aValue);
    if (upper == QLatin1String("TRUE"))
        FValue = true;
    else if (upper == QLatin1String("FALSE"))
        FValue = false;
}

TTypeElement* TBooleanElement::SelfCopy() { return CopyOf(this); }

// ---- TCharElement ----

void TCharElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::Char).Read<&TTypeElement::GetAsChar>().Write<&TTypeElement::SetAsChar>();
}

LHP_IMPLEMENT_CLASS(TCharElement, TTypeElement, "TypedValues", &TCharElement::DeclareProperties)

TCharElement* TCharElement::CreateValue(QChar aValue) { return Make<TCharElement>(nullptr, aValue); }
TCharElement* TCharElement::CreateAll(const QString& aName, QChar aValue)
{
    return Make<TCharElement>(&aName, aValue);
}
QString TCharElement::GetTypeAsString() { return QStringLiteral("char"); }
// Only the low 8 bits of the UTF-16 code are kept, e.g. U+0141 gives 0x41.
uint8_t TCharElement::GetAsByte() { return static_cast<uint8_t>(FValue.unicode() & 0xFF); }
void TCharElement::SetAsByte(uint8_t aValue) { FValue = QChar(aValue); }
int32_t TCharElement::GetAsInteger() { return FValue.unicode(); }

// Only codes 1 to 255 are stored. Zero, negatives and anything above 255 are ignored, so
// GetAsInteger can report a wider code than SetAsInteger accepts.
void TCharElement::SetAsInteger(int32_t aValue)
{
    if (aValue >= 1 && aValue <= 255)
        FValue = QChar(static_cast<char16_t>(aValue));
}

QString TCharElement::GetAsString() { return QString(FValue); }

// Only the first UTF-16 unit of the text is kept; empty text leaves the character unchanged.
void TCharElement::SetAsString(const QString& aValue)
{
    if (!aValue.isEmpty())
        FValue = aValue[0];
}

TTypeElement* TCharElement::SelfCopy() { return CopyOf(this); }

// ---- TByteElement ----

void TByteElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::Byte).Read<&TTypeElement::GetAsByte>().Write<&TTypeElement::SetAsByte>();
}

LHP_IMPLEMENT_CLASS(TByteElement, TTypeElement, "TypedValues", &TByteElement::DeclareProperties)

TByteElement* TByteElement::CreateValue(uint8_t aValue) { return Make<TByteElement>(nullptr, aValue); }
TByteElement* TByteElement::CreateAll(const QString& aName, uint8_t aValue)
{
    return Make<TByteElement>(&aName, aValue);
}
QString TByteElement::GetTypeAsString() { return QStringLiteral("byte"); }
// Keeps the low byte, e.g. 300 gives 44 and -1 gives 255.
void TByteElement::SetAsInteger(int32_t aValue) { FValue = static_cast<uint8_t>(aValue & 0xFF); }
QChar TByteElement::GetAsChar() { return QChar(FValue); }
void TByteElement::SetAsChar(QChar aValue) { FValue = static_cast<uint8_t>(aValue.unicode() & 0xFF); }
QString TByteElement::GetAsString() { return QString::number(FValue); }

// Text that ScanWholeNumber rejects leaves FValue unchanged; accepted numbers wrap to their low
// byte like SetAsInteger.
void TByteElement::SetAsString(const QString& aValue)
{
    bool ok = false;
    const int32_t v = ScanWholeNumber(aValue, ok);
    if (ok)
        FValue = static_cast<uint8_t>(v & 0xFF);
}

// Truncates, then keeps the low byte, e.g. 257.9 becomes 257 and then 1; NaN or a value beyond the
// 64-bit range throws EInvalidOp.
void TByteElement::SetAsFloat(double aValue) { FValue = static_cast<uint8_t>(TruncTo32(aValue) & 0xFF); }
TTypeElement* TByteElement::SelfCopy() { return CopyOf(this); }

// ---- TFloatElement ----

void TFloatElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::Double).Read<&TTypeElement::GetAsFloat>().Write<&TTypeElement::SetAsFloat>();
}

LHP_IMPLEMENT_CLASS(TFloatElement, TTypeElement, "TypedValues", &TFloatElement::DeclareProperties)

TFloatElement* TFloatElement::CreateValue(double aValue) { return Make<TFloatElement>(nullptr, aValue); }
TFloatElement* TFloatElement::CreateAll(const QString& aName, double aValue)
{
    return Make<TFloatElement>(&aName, aValue);
}
QString TFloatElement::GetTypeAsString() { return QStringLiteral("float"); }
int32_t TFloatElement::GetAsInteger() { return TruncTo32(FValue); }

// NaN and the infinities get fixed words before formatting, since the exponent parsing below
// relies on an 'e' in the output.
QString TFloatElement::GetAsString()
{
    if (std::isnan(FValue))
        return QStringLiteral("NAN");
    if (std::isinf(FValue))
        return FValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // 15 significant digits, correctly rounded; the exponent widened to four digits.
    const QString e = QString::number(std::fabs(FValue), 'e', 14);
    // QString::number gives text like "1.23450000000000e+03" for 1234.5. The mantissa before 'e'
    // is kept and the exponent is re-emitted with its sign and four zero-padded digits, giving "
    // 1.23450000000000E+0003". Positive values and zero, including -0.0, start with a space
    // instead of '-'.
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const int exponent = e.mid(ePos + 1).toInt();
    return QString(FValue < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + e.left(ePos) + QLatin1Char('E')
           + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QStringLiteral("%1").arg(std::abs(exponent), 4, 10, QLatin1Char('0'));
}

void TFloatElement::SetAsString(const QString& aValue) { FValue = TextNaFloat(aValue); }
TTypeElement* TFloatElement::SelfCopy() { return CopyOf(this); }

// ---- TStringElement ----

void TStringElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::String).Read<&TTypeElement::GetAsString>().Write<&TTypeElement::SetAsString>();
    p.Add("NameIsValue", TypeInfos::String)
        .Read<&TStringElement::GetNameIsValue>()
        .Write<&TStringElement::SetNameIsValue>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TStringElement, TTypeElement, "TypedValues", &TStringElement::DeclareProperties)

TStringElement* TStringElement::CreateValue(const QString& aValue)
{
    return Make<TStringElement>(nullptr, aValue);
}
TStringElement* TStringElement::CreateAll(const QString& aName, const QString& aValue)
{
    return Make<TStringElement>(&aName, aValue);
}

// The integer parameter is not used. The whole text goes through SetNameIsValue, so empty text
// yields an unnamed element with an empty value.
TStringElement* TStringElement::CreateAllFromString(const QString& aValue, int32_t)
{
    auto* e = new TStringElement;
    e->SetNameIsValue(aValue);
    return e;
}

QString TStringElement::GetTypeAsString() { return QStringLiteral("string"); }

// Text that JeFloat accepts is true when its number is nonzero, so "0.0" is false and "2" is true.
// Other text is true only for "TRUE" or "ANO" in any ASCII case, so "yes" is false.
bool TStringElement::GetAsBoolean()
{
    if (JeFloat(FValue))
        return TextNaFloat(FValue) != 0;
    const QString upper = AsciiUpper(FValue);
    return upper == QLatin1String("TRUE") || upper == QLatin1String("ANO");
}

void TStringElement::SetAsBoolean(bool aValue) { FValue = aValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

// A failed scan gives 0, so unparsable text and "0" read the same; use GetLongInt to tell them
// apart.
int32_t TStringElement::GetAsInteger()
{
    bool ok = false;
    const int32_t v = ScanWholeNumber(FValue, ok);
    return ok ? v : 0;
}

void TStringElement::SetAsInteger(int32_t aValue) { FValue = QString::number(aValue); }
double TStringElement::GetAsFloat() { return TextNaFloat(FValue); }
void TStringElement::SetAsFloat(double aValue) { FValue = FloatNaObecnyText(aValue); }
TTypeElement* TStringElement::SelfCopy() { return CopyOf(this); }

// Gives the name=value form that SetNameIsValue reads back, e.g. name "size" and value "10" give
// "size=10".
QString TStringElement::GetNameIsValue() { return GetName() + QLatin1Char('=') + FValue; }

// Empty input, or a split with an empty left part, changes nothing. When only the left part is
// filled, it becomes the value and the name stays as it was. Otherwise the left part becomes the
// name and the right part the value.
void TStringElement::SetNameIsValue(const QString& aValue)
{
    if (aValue.isEmpty())
        return;
    QString left;
    QString right;
    RozdelPodleRovnitka(aValue, left, right);
    if (left.isEmpty())
        return;
    if (right.isEmpty()) {
        FValue = left;
        return;
    }
    SetName(left);
    FValue = right;
}

// The default argument is not used: OKej reports whether ScanWholeNumber accepted the text, and
// the scanned value is returned as given.
int32_t TStringElement::GetLongInt(int32_t, bool& OKej)
{
    return ScanWholeNumber(FValue, OKej);
}

// The default is not used and OKej is always set to true, since GetAsBoolean gives a result for
// any text.
bool TStringElement::GetBoolean(bool, bool& OKej)
{
    OKej = true;
    return GetAsBoolean();
}

// The default is not used; on a failed parse OKej is false and 0 is returned.
double TStringElement::GetDouble(double, bool& OKej)
{
    double v = 0;
    OKej = lhp::TryParseFloat(FValue, v);
    return OKej ? v : 0;
}

void TStringElement::SetLongInt(int32_t aValue) { SetAsInteger(aValue); }
void TStringElement::SetDouble(double aValue) { SetAsFloat(aValue); }

// Reads numbers one by one until the scanner reports an error; the value from that failing read is
// discarded. The list is created only on the first success, so text without a leading number
// yields nullptr; otherwise the caller receives a newly allocated list.
TIntegerListElement* TStringElement::CreateIntegerList()
{
    TCtiRadekClass scanner(FValue);
    TIntegerListElement* list = nullptr;
    for (;;) {
        const int32_t v = scanner.DejLongInt();
        if (scanner.DosloKChybe())
            break;
        if (!list)
            list = new TIntegerListElement;
        list->AddInteger(v);
    }
    return list;
}

// ---- TPathElement ----

LHP_IMPLEMENT_CLASS(TPathElement, TStringElement, "TypedValues", nullptr)

TPathElement* TPathElement::CreateValue(const QString& aValue) { return Make<TPathElement>(nullptr, aValue); }
// TPathElement registers no property table of its own and inherits every conversion from
// TStringElement; only its class differs.
TPathElement* TPathElement::CreateAll(const QString& aName, const QString& aValue)
{
    return Make<TPathElement>(&aName, aValue);
}

// ---- TIntegerElement ----

void TIntegerElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Value", TypeInfos::Integer)
        .Read<&TTypeElement::GetAsInteger>()
        .Write<&TTypeElement::SetAsInteger>();
}

LHP_IMPLEMENT_CLASS(TIntegerElement, TTypeElement, "TypedValues", &TIntegerElement::DeclareProperties)

TIntegerElement* TIntegerElement::CreateValue(int32_t aValue) { return Make<TIntegerElement>(nullptr, aValue); }
TIntegerElement* TIntegerElement::CreateAll(const QString& aName, int32_t aValue)
{
    return Make<TIntegerElement>(&aName, aValue);
}
QString TIntegerElement::GetTypeAsString() { return QStringLiteral("integer"); }
QString TIntegerElement::GetAsString() { return QString::number(FValue); }

void TIntegerElement::SetAsString(const QString& aValue)
{
    bool ok = false;
    const int32_t v = ScanWholeNumber(aValue, ok);
    if (ok)
        FValue = v;
}

// Uses the same truncation as TruncTo32, so 2.7 stores 2 and NaN throws EInvalidOp.
void TIntegerElement::SetAsFloat(double aValue) { FValue = TruncTo32(aValue); }
// The integer is treated as an object handle; nullptr comes back when it names no TElement.
TElement* TIntegerElement::GetAsPointer() { return ElementOfHandle(FValue); }
// The static_cast keeps only the low 32 bits of the handle ObjectHandle returns.
void TIntegerElement::SetAsPointer(TElement* aValue) { FValue = static_cast<int32_t>(ObjectHandle(aValue)); }
TTypeElement* TIntegerElement::SelfCopy() { return CopyOf(this); }

// ---- TPointerElement ----

void TPointerElement::DeclareProperties(PropertyTableBuilder& p)
{
    // aClassName is a plain stored field. _Element is read and written through the handle
    // accessors, so persisting it goes through ObjectHandle and ObjectFromHandle rather than a raw
    // pointer.
    p.Add("aClassName", TypeInfos::String).Field<&TPointerElement::FClassName>();
    p.AddClass<TElement>("_Element")
        .Read<&TTypeElement::GetAsPointer>()
        .Write<&TTypeElement::SetAsPointer>();
}

LHP_IMPLEMENT_CLASS(TPointerElement, TTypeElement, "TypedValues", &TPointerElement::DeclareProperties)

TPointerElement* TPointerElement::CreateValue(TElement* aValue)
{
    // The element is stored as its handle through SetAsPointer, so CreateAll reuses this path and
    // adds only the name.
    auto* e = new TPointerElement;
    e->SetAsPointer(aValue);
    return e;
}

TPointerElement* TPointerElement::CreateAll(const QString& aName, TElement* aValue)
{
    TPointerElement* e = CreateValue(aValue);
    e->SetName(aName);
    return e;
}

QString TPointerElement::GetTypeAsString() { return QStringLiteral("pointer"); }
// The integer is converted to uint32_t before it is stored in FValue.
void TPointerElement::SetAsInteger(int32_t aValue) { FValue = static_cast<uint32_t>(aValue); }
// The text is the decimal form of whatever GetAsInteger gives for this element.
QString TPointerElement::GetAsString() { return QString::number(GetAsInteger()); }

void TPointerElement::SetAsString(const QString& aValue)
{
    bool ok = false;
    SetAsInteger(ScanWholeNumber(aValue, ok));  // the scanned number even when the scan fails
}

TElement* TPointerElement::GetAsPointer() { return ElementOfHandle(FValue); }
void TPointerElement::SetAsPointer(TElement* aValue) { FValue = ObjectHandle(aValue); }

// The copy gets the same handle, so both elements refer to the same target element; the target
// itself is not duplicated.
TTypeElement* TPointerElement::SelfCopy()
{
    auto* c = static_cast<TPointerElement*>(ClassType()->Create());
    c->FValue = FValue;
    c->FName = FName;
    return c;
}

// ---- start-up ----

void RegisterTypedValueClasses()
{
    // Makes each typed value class known to RegisterKruvoClass, including the list and
    // property-list classes, with the base TTypeElement first.
    RegisterKruvoClass(TTypeElement::StaticClass());
    RegisterKruvoClass(TBooleanElement::StaticClass());
    RegisterKruvoClass(TCharElement::StaticClass());
    RegisterKruvoClass(TByteElement::StaticClass());
    RegisterKruvoClass(TFloatElement::StaticClass());
    RegisterKruvoClass(TIntegerListElement::StaticClass());
    RegisterKruvoClass(TStringElement::StaticClass());
    RegisterKruvoClass(TIntegerElement::StaticClass());
    RegisterKruvoClass(TPointerElement::StaticClass());
    RegisterKruvoClass(TStringListElement::StaticClass());
    RegisterKruvoClass(TPathElement::StaticClass());
    RegisterKruvoClass(TPropertyList::StaticClass());
}

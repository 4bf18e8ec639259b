// Published properties read and written as text and as raw values, by index
// and by name, on any object with a property table.
#include "framework/E_Class.h"

#include "framework/KruvoUtils.h"
#include "platform/UserInteraction.h"

namespace {

// Every lookup goes through here, so a null object or an index outside the table gives a null
// descriptor. An unknown name's -1 from PropertyIndexOf therefore passes straight in and comes out
// as "no property".
const PropertyDescriptor* DescriptorAt(TObject* obj, int32_t i)
{
    if (!obj)
        return nullptr;
    const auto& table = obj->ClassType()->Properties();
    if (i < 0 || i >= static_cast<int32_t>(table.size()))
        return nullptr;
    return table[static_cast<std::size_t>(i)];
}

// An integer in the syntax of TextNaInteger that takes the whole text and
// fits `bits` (hexadecimal values may fill all of them).
bool WholeInteger(const QString& text, int bits, int64_t& value)
{
    bool ok = false;
    const int64_t v = ScanWholeNumberBits(text, bits, ok);
    // On failure `value` is left as the caller set it, so callers can preset 0 as their fallback.
    if (ok)
        value = v;
    return ok;
}

// Any text that is not a whole 32-bit integer gives 0. For example, "12abc" and "" both write 0 to
// an integer or class property.
int32_t WholeInteger32(const QString& text)
{
    int64_t v = 0;
    return WholeInteger(text, 32, v) ? static_cast<int32_t>(v) : 0;
}

bool IsBooleanType(const TTypeInfo* type)
{
    // Boolean is recognised by the identity of its single type-info object, not by name.
    return type == &TypeInfos::Boolean;
}

}  // namespace

int32_t PropertyCountOf(TObject* obj)
{
    // A null object counts as having no properties.
    return obj ? obj->ClassType()->PropertyCount() : 0;
}

QString PropertyNameAt(TObject* obj, int32_t i)
{
    const PropertyDescriptor* d = DescriptorAt(obj, i);
    return d ? d->Name : QString();
}

int32_t PropertyIndexOf(TObject* obj, const QString& aName)
{
    return obj ? obj->ClassType()->PropertyIndex(aName) : -1;
}

TTypeKind PropertyTypeKindAt(TObject* obj, int32_t i)
{
    const PropertyDescriptor* d = DescriptorAt(obj, i);
    return d ? d->Kind() : tkUnknown;
}

QString PropertyStringAt(TObject* obj, int32_t i)
{
    return PropertyStringByInfo(obj, DescriptorAt(obj, i));
}

void SetPropertyStringAt(TObject* obj, int32_t i, const QString& text)
{
    SetPropertyStringByInfo(obj, DescriptorAt(obj, i), text);
}

// An empty name returns empty text without a table lookup.
QString PropertyStringOf(TObject* obj, const QString& aName)
{
    if (aName.isEmpty())
        return QString();
    return PropertyStringByInfo(obj, DescriptorAt(obj, PropertyIndexOf(obj, aName)));
}

bool SetPropertyStringOf(TObject* obj, const QString& aName, const QString& text)
{
    // The result is true whenever the name resolves, even if the write was refused.
    // SetPropertyStringByInfo catches the error and shows it as a message, and a property without
    // a writer is silently skipped.
    const PropertyDescriptor* d = DescriptorAt(obj, PropertyIndexOf(obj, aName));
    if (!d)
        return false;
    SetPropertyStringByInfo(obj, d, text);
    return true;
}

TObject* PropertyElementOf(TObject* obj, const QString& aName)
{
    const PropertyDescriptor* d = DescriptorAt(obj, PropertyIndexOf(obj, aName));
    // Only class-kind properties with a reader give an element; a reader's std::exception becomes
    // null.
    if (!d || d->Kind() != tkClass || !d->GetObj)
        return nullptr;
    try {
        return d->GetObj(obj, d->Index);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool SetPropertyElementOf(TObject* obj, const QString& aName, TObject* value)
{
    const PropertyDescriptor* d = DescriptorAt(obj, PropertyIndexOf(obj, aName));
    // False for a non-class property, for one without a writer, or when the writer raises.
    if (!d || d->Kind() != tkClass || !d->SetObj)
        return false;
    try {
        d->SetObj(obj, d->Index, value);
    } catch (const std::exception&) {
        return false;  // a value of another class is not stored
    }
    return true;
}

QString PropertyStringByInfo(TObject* obj, const PropertyDescriptor* info)
{
    // A property without a reader reads as empty text. Reader errors derived from std::exception
    // never leave this function: they become empty text or an "Err ..." text, depending on the
    // kind.
    if (!obj || !info || !info->HasReader())
        return QString();
    const int32_t index = info->Index;
    switch (info->Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkWChar:
        try {
            if (!info->GetOrd)
                return QString();
            // All ordinal kinds share this single read; only the formatting below differs by kind.
            const int32_t v = info->GetOrd(obj, index);
            switch (info->Kind()) {
            case tkInteger:
                return QString::number(v);
            case tkChar:
            case tkWChar:
                // The ordinal is cut to 16 bits and shown as one character, so 65 reads as "A".
                return QString(QChar(static_cast<char16_t>(v)));
            case tkEnumeration:
                return info->Type->EnumName(v);
            default:
                // Sets are shown as an unsigned bit mask, so a mask with the top bit set, such as
                // -1, reads as "4294967295" rather than as a negative number.
                return QString::number(static_cast<uint32_t>(v));
            }
        } catch (const std::exception&) {
            return QStringLiteral("Err Ord Value");
        }
    case tkClass:
        try {
            if (!info->GetObj)
                return QString();
            return QString::number(ObjectHandle(info->GetObj(obj, index)));
        } catch (const std::exception&) {
            return QString();
        }
    case tkMethod:
        try {
            return info->GetMeth ? MethodToText(info->GetMeth(obj, index)) : QString();
        } catch (const std::exception&) {
            return QString();
        }
    case tkFloat:
        try {
            // The reader's value is narrowed to double before it is formatted.
            return info->GetFloat ? FloatNaObecnyText(static_cast<double>(info->GetFloat(obj, index)))
                                  : QString();
        } catch (const std::exception&) {
            return QStringLiteral("Err Value");
        }
    case tkString:
    case tkLString:
    case tkUString:  // wide strings have no text form here ("any other" kind)
        try {
            return info->GetStr ? info->GetStr(obj, index) : QString();
        } catch (const std::exception&) {
            return QStringLiteral("Err Value");
        }
    case tkInt64:
        try {
            return info->GetI64 ? QString::number(info->GetI64(obj, index)) : QString();
        } catch (const std::exception&) {
            return QStringLiteral("Err Value");
        }
    default:
        // Kinds not listed above, tkWString among them, read as empty text.
        return QString();
    }
}

void SetPropertyStringByInfo(TObject* obj, const PropertyDescriptor* info, const QString& text)
{
    // Nothing happens without a writer. Every std::exception raised inside the switch, including
    // the conversion errors thrown here, ends in the user message at the bottom and never reaches
    // the caller.
    if (!obj || !info || !info->HasWriter())
        return;
    const int32_t index = info->Index;
    try {
        switch (info->Kind()) {
        case tkInteger:
            if (info->SetOrd)
                info->SetOrd(obj, index, WholeInteger32(text));
            break;
        case tkClass:
            // The number is a handle; 0 and an unknown handle give none.
            if (info->SetObj)
                info->SetObj(obj, index, ObjectFromHandle(WholeInteger32(text)));
            break;
        case tkChar:
            if (info->SetOrd)
                info->SetOrd(obj, index, text.isEmpty() ? 0 : (text[0].unicode() & 0xFF));
            break;
        case tkWChar:
            if (info->SetOrd)
                info->SetOrd(obj, index, text.isEmpty() ? 0 : text[0].unicode());
            break;
        case tkEnumeration: {
            int64_t whole = 0;
            // A number is tried first, then an enumeration name. For a three-valued enumeration
            // "2" is written and "3" is refused, while a Boolean property takes "3" unchanged.
            const int32_t v = WholeInteger(text, 32, whole) ? static_cast<int32_t>(whole)
                                                            : info->Type->EnumValue(text);
            // Boolean writers take any non-zero ordinal as true; other
            // enumerations accept only their own values.
            if (!IsBooleanType(info->Type) && (v < 0 || v >= info->Type->EnumCount))
                throw EConvertError(QStringLiteral("invalid enumeration value"));
            if (info->SetOrd)
                info->SetOrd(obj, index, v);
            break;
        }
        case tkSet: {
            // Sets are written from their bit-mask form only.
            int64_t whole = 0;
            // Set names are not parsed, so anything but a whole 32-bit number is refused and
            // nothing is written.
            if (!WholeInteger(text, 32, whole))
                throw EConvertError(QStringLiteral("invalid set value"));
            if (info->SetOrd)
                info->SetOrd(obj, index, static_cast<int32_t>(whole));
            break;
        }
        case tkFloat:
            if (info->SetFloat)
                info->SetFloat(obj, index, text.isEmpty() ? 0.0L : static_cast<long double>(TextNaFloat(text)));
            break;
        case tkString:
        case tkLString:
        case tkUString:
            if (info->SetStr)
                info->SetStr(obj, index, text);
            break;
        case tkMethod:
            if (info->SetMeth)
                info->SetMeth(obj, index, TextToMethod(text));
            break;
        case tkInt64: {
            int64_t whole = 0;
            // Text that is not a whole 64-bit integer writes 0, the same as for 32-bit integers.
            if (!WholeInteger(text, 64, whole))
                whole = 0;
            if (info->SetI64)
                info->SetI64(obj, index, whole);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception&) {
        // The message carries the property name and the offending text; the property keeps its
        // earlier value.
        lhp::UI().ShowMessage(QStringLiteral("Error filling property ") + info->Name
                              + QStringLiteral(" by string ") + text);
    }
}

QString MethodToText(const TMethod& method)
{
    // Writes "Code;Data" in decimal, the form TextToMethod reads back.
    return QString::number(method.Code) + QLatin1Char(';') + QString::number(method.Data);
}

TMethod TextToMethod(const QString& text)
{
    // Without a semicolon the whole text becomes Data and Code keeps its default. "12;34" gives
    // Code 12 and Data 34, and "34" gives Data 34. At most 255 characters after the semicolon are
    // read.
    TMethod m;
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon < 0) {
        m.Data = TextNaInteger(text);
        return m;
    }
    m.Code = TextNaInteger(text.left(semicolon));
    m.Data = TextNaInteger(text.mid(semicolon + 1, 255));
    return m;
}

void GetPropertyValueOf(TObject* obj, const PropertyDescriptor* info, TPropertyValue& value)
{
    // Fills only the member of `value` that matches the property's kind and leaves the others
    // untouched. Unlike the text form, this neither checks HasReader nor catches reader errors.
    if (!obj || !info)
        return;
    const int32_t index = info->Index;
    switch (info->Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkWChar:
        if (info->GetOrd)
            value.Ordinal = info->GetOrd(obj, index);
        break;
    case tkClass:
        if (info->GetObj)
            value.Object = info->GetObj(obj, index);
        break;
    case tkFloat:
        if (info->GetFloat)
            value.Float = info->GetFloat(obj, index);
        break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        if (info->GetStr)
            value.String = info->GetStr(obj, index);
        break;
    case tkMethod:
        if (info->GetMeth)
            value.Method = info->GetMeth(obj, index);
        break;
    case tkInt64:
        if (info->GetI64)
            value.Int64 = info->GetI64(obj, index);
        break;
    default:
        break;
    }
}

void SetPropertyValueOf(TObject* obj, const PropertyDescriptor* info, const TPropertyValue& value)
{
    // The raw counterpart of GetPropertyValueOf: the matching member of `value` goes to the
    // writer, and writer errors propagate to the caller.
    if (!obj || !info)
        return;
    const int32_t index = info->Index;
    switch (info->Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkWChar:
        if (info->SetOrd)
            info->SetOrd(obj, index, value.Ordinal);
        break;
    case tkClass:
        if (info->SetObj)
            info->SetObj(obj, index, value.Object);
        break;
    case tkFloat:
        if (info->SetFloat)
            info->SetFloat(obj, index, value.Float);
        break;
    case tkString:
    case tkUString:
        if (info->SetStr)
            info->SetStr(obj, index, value.String);
        break;
    case tkMethod:
        if (info->SetMeth)
            info->SetMeth(obj, index, value.Method);
        break;
    case tkInt64:
        if (info->SetI64)
            info->SetI64(obj, index, value.Int64);
        break;
    default:
        break;
    }
}

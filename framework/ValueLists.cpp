// Integer lists, string lists as name=value dictionaries, property lists.
#include "framework/ValueLists.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Ignores case only for the ASCII letters a to z, so "Name" matches "NAME" but "é" does not match
// "É".
bool SameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

QStringList LinesOf(const QString& text)
{
    // The CRLF alternative comes first, so "\r\n" counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Empty text splits into one empty line, which this removes, giving no lines; empty lines
    // inside the text stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the break after the last line
    return lines;
}

}  // namespace

// ---- TIntegerListElement ----

void TIntegerListElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ValuesString", TypeInfos::String).Write<&TIntegerListElement::SetValuesString>().NotStored();
}

LHP_IMPLEMENT_CLASS(TIntegerListElement, TOwnerEntity, "TypedValues",
                    &TIntegerListElement::DeclareProperties)

void TIntegerListElement::AddInteger(int32_t aValue)
{
    // Each integer becomes its own TIntegerElement child.
    AddElement(TIntegerElement::CreateValue(aValue));
}

bool TIntegerListElement::ValueExists(int32_t aValue)
{
    // Any typed child counts through its integer conversion; other children are skipped.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* e = dynamic_cast<TTypeElement*>(Get(i)); e && e->GetAsInteger() == aValue)
            return true;
    return false;
}

int32_t TIntegerListElement::GetInteger(int32_t aIndex)
{
    auto* e = dynamic_cast<TTypeElement*>(Get(aIndex));
    return e ? e->GetAsInteger() : 0;
}

void TIntegerListElement::PutInteger(int32_t aIndex, int32_t aValue)
{
    if (auto* e = dynamic_cast<TTypeElement*>(Get(aIndex)))
        e->SetAsInteger(aValue);
}

// Appends without clearing: the text is cut at commas, each trimmed item that ScanWholeNumber
// accepts is added, and the others are skipped, so "1, x,3" adds 1 and 3.
void TIntegerListElement::SetValuesString(const QString& aValue)
{
    if (aValue.isEmpty())
        return;
    QString rest = aValue;
    for (;;) {
        const qsizetype p = rest.indexOf(QLatin1Char(','));
        const QString item = TrimText(p < 0 ? rest : rest.left(p));
        bool ok = false;
        const int32_t v = ScanWholeNumber(item, ok);
        if (ok)
            AddInteger(v);
        if (p < 0)
            break;
        rest = rest.mid(p + 1);
    }
}

// ---- TStringListElement ----

void TStringListElement::DeclareProperties(PropertyTableBuilder& p)
{
    using S = TStringListElement;
    // Each write of a Next… property appends one entry; these properties cannot be read.
    p.Add("NextValue", TypeInfos::String).Write<&S::SetNextValue>().NotStored();
    p.Add("NextName", TypeInfos::String).Write<&S::SetNextName>().NotStored();
    p.Add("NextNameIsValue", TypeInfos::String).Write<&S::SetNextNameIsValue>().NotStored();
    p.Add("NextStringList", TypeInfos::String).Write<&S::SetNextStringList>().NotStored();
    p.Add("NamesString", TypeInfos::String).Read<&S::GetNamesString>().Write<&S::SetNamesString>().NotStored();
    p.Add("ValuesString", TypeInfos::String).Read<&S::GetValuesString>().Write<&S::SetValuesString>().NotStored();
    p.Add("NameIsValueString", TypeInfos::String)
        .Read<&S::GetNameIsValueString>()
        .Write<&S::SetNameIsValueString>()
        .NotStored();
    p.Add("LoadFromFile", TypeInfos::String).Write<&S::SetLoadFromFile>().NotStored();
    p.Add("SaveToFile", TypeInfos::String).Write<&S::SetSaveToFile>().NotStored();
    // Simple makes SaveToFile write names only.
    p.Add("Simple", TypeInfos::Boolean).Field<&S::FSimple>();
    p.Add("Separator", TypeInfos::Char).Field<&S::FSeparator>();
}

LHP_IMPLEMENT_CLASS(TStringListElement, TOwnerEntity, "TypedValues",
                    &TStringListElement::DeclareProperties)

TStringListElement* TStringListElement::CreateFromStringList(const QStringList& aStringList)
{
    auto* list = new TStringListElement;
    list->AddStringList(aStringList);
    return list;
}

TStringElement* TStringListElement::Entry(int32_t aIndex)
{
    // Null when the child at that index is not a TStringElement; the accessors below then read as
    // empty and ignore writes.
    return dynamic_cast<TStringElement*>(Elements().Get(aIndex));
}

QString TStringListElement::GetString(int32_t aIndex)
{
    TStringElement* e = Entry(aIndex);
    return e ? e->GetAsString() : QString();
}

void TStringListElement::PutString(int32_t aIndex, const QString& aValue)
{
    if (TStringElement* e = Entry(aIndex))
        e->SetAsString(aValue);
}

QString TStringListElement::GetNameAtIndex(int32_t aIndex)
{
    TStringElement* e = Entry(aIndex);
    return e ? e->GetName() : QString();
}

void TStringListElement::PutName(int32_t aIndex, const QString& aValue)
{
    if (TStringElement* e = Entry(aIndex))
        e->SetName(aValue);
}

QString TStringListElement::GetUpperName(int32_t aIndex)
{
    TStringElement* e = Entry(aIndex);
    return e ? e->GetUpperName() : QString();
}

TStringElement* TStringListElement::GetSElems(int32_t aIndex)
{
    return Entry(aIndex);
}

void TStringListElement::PutSElems(int32_t aIndex, TStringElement* aValue)
{
    Put(aIndex, aValue);
}

TStringElement* TStringListElement::GetStringElementByName(const QString& aName)
{
    // Linear search that returns the first match, so a later entry with an equal name is never
    // found by name.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* e = dynamic_cast<TStringElement*>(Get(i)); e && SameName(e->GetName(), aName))
            return e;
    return nullptr;
}

QString TStringListElement::GetStringByName(const QString& aName)
{
    TStringElement* e = GetStringElementByName(aName);
    return e ? e->GetAsString() : QString();
}

int32_t TStringListElement::GetIntegerByName(const QString& aName)
{
    TStringElement* e = GetStringElementByName(aName);
    bool ok = false;
    // The success flag is not checked; a missing name reads as 0.
    return e ? e->GetLongInt(0, ok) : 0;
}

bool TStringListElement::GetBooleanByName(const QString& aName)
{
    TStringElement* e = GetStringElementByName(aName);
    return e ? e->GetAsBoolean() : false;
}

double TStringListElement::GetDoubleByName(const QString& aName)
{
    TStringElement* e = GetStringElementByName(aName);
    bool ok = false;
    return e ? e->GetDouble(0, ok) : 0;
}

void TStringListElement::SetStringByName(const QString& aName, const QString& aValue)
{
    TStringElement* e = GetStringElementByName(aName);
    // A missing name is appended as a new entry, so later lookups find it.
    if (!e)
        e = AddNameString(aName, QString());
    e->SetAsString(aValue);
}

void TStringListElement::SetIntegerByName(const QString& aName, int32_t aValue)
{
    SetStringByName(aName, QString::number(aValue));
}

void TStringListElement::SetDoubleByName(const QString& aName, double aValue)
{
    // The number is stored as the text FloatNaObecnyText makes of it.
    SetStringByName(aName, FloatNaObecnyText(aValue));
}

void TStringListElement::AddString(const QString& aValue)
{
    AddElement(TStringElement::CreateValue(aValue));
}

TStringElement* TStringListElement::AddNameString(const QString& aName, const QString& aValue)
{
    TStringElement* e = TStringElement::CreateAll(aName, aValue);
    AddElement(e);
    return e;
}

void TStringListElement::AddNameIsValue(const QString& aValue)
{
    SetNextNameIsValue(aValue);
}

void TStringListElement::AddStringList(const QStringList& aStringList)
{
    // Empty lines are skipped; a line with "=" gives a name and a value, and any other line gives
    // a name with an empty value.
    for (const QString& line : aStringList) {
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('=')))
            SetNextNameIsValue(line);
        else
            SetNextName(line);
    }
}

// Values only; names are dropped, and a non-string child gives an empty line.
QStringList TStringListElement::CreateStringList()
{
    QStringList lines;
    for (int32_t i = 0; i < GetCount(); ++i)
        lines << GetString(i);
    return lines;
}

void TStringListElement::ParamToNames()
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        TStringElement* e = Entry(i);
        // Values that hold "=" are split again by SetNameIsValue, which also replaces the entry's
        // name.
        if (e && e->FValue.contains(QLatin1Char('=')))
            e->SetNameIsValue(e->FValue);
    }
}

QString TStringListElement::GetPropertyStringByName(const QString& AName)
{
    const QString text = inherited::GetPropertyStringByName(AName);
    // An existing property whose text is empty falls through to the entry of that name, just like
    // an unknown name.
    if (!text.isEmpty())
        return text;
    return GetStringByName(AName);
}

void TStringListElement::SetPropertyStringByName(const QString& AName, const QString& aValue)
{
    // A published property of that name wins; otherwise the entry is set or appended.
    if (HasPropertyByName(AName))
        inherited::SetPropertyStringByName(AName, aValue);
    else
        SetStringByName(AName, aValue);
}

void TStringListElement::SetNextValue(const QString& aValue)
{
    AddString(aValue);
}

void TStringListElement::SetNextName(const QString& aValue)
{
    AddNameString(aValue, QString());
}

void TStringListElement::SetNextNameIsValue(const QString& aValue)
{
    // Text without "=" is ignored.
    if (!aValue.contains(QLatin1Char('=')))
        return;
    auto* e = new TStringElement;
    e->SetNameIsValue(aValue);
    AddElement(e);
}

void TStringListElement::SetNextStringList(const QString& aLines)
{
    AddStringList(LinesOf(aLines));
}

QChar TStringListElement::Separator()
{
    // An unset separator is the null character; the comma default is stored on first use.
    if (FSeparator.isNull())
        FSeparator = QLatin1Char(',');
    return FSeparator;
}

QStringList TStringListElement::CutItems(const QString& aText)
{
    const QChar separator = Separator();
    QStringList items;
    // Otherwise n separators give n+1 trimmed items, empty ones included: "a,,b" gives "a", "",
    // "b" and "a," gives "a", "".
    if (aText.isEmpty())
        return items;
    QString rest = aText;
    for (;;) {
        const qsizetype p = rest.indexOf(separator);
        if (p < 0) {
            items << TrimText(rest);
            return items;
        }
        items << TrimText(rest.left(p));
        rest = rest.mid(p + 1);
    }
}

QString TStringListElement::Joined(QString (*part)(TStringElement*))
{
    const QChar separator = Separator();
    QString r;
    for (int32_t i = 0; i < GetCount(); ++i) {
        // The separator also comes before a non-string entry, which adds nothing, so item
        // positions match CutItems.
        if (i > 0)
            r += separator;
        if (TStringElement* e = Entry(i))
            r += part(e);
    }
    return r;
}

QString TStringListElement::GetNamesString()
{
    return Joined([](TStringElement* e) { return e->GetName(); });
}

void TStringListElement::SetNamesString(const QString& aValue)
{
    for (const QString& item : CutItems(aValue))
        SetNextName(item);
}

QString TStringListElement::GetValuesString()
{
    return Joined([](TStringElement* e) { return e->GetAsString(); });
}

void TStringListElement::SetValuesString(const QString& aValue)
{
    const QStringList items = CutItems(aValue);
    // Overwrites values of existing entries in order and appends the rest; extra existing entries
    // keep their values, so "x,y" over three entries changes only the first two.
    for (int32_t i = 0; i < items.size(); ++i) {
        if (i < GetCount())
            PutString(i, items[i]);
        else
            SetNextValue(items[i]);
    }
}

QString TStringListElement::GetNameIsValueString()
{
    return Joined([](TStringElement* e) { return e->GetName() + QLatin1Char('=') + e->GetAsString(); });
}

void TStringListElement::SetNameIsValueString(const QString& aValue)
{
    for (const QString& item : CutItems(aValue))
        SetNextNameIsValue(item);
}

void TStringListElement::SetLoadFromFile(const QString& aFileName)
{
    // An empty name or a path that is not a file does nothing; only a file that exists and cannot
    // be opened throws.
    if (aFileName.isEmpty())
        return;
    const QString path = lhp::ResolveCase(aFileName);
    if (!QFileInfo(path).isFile())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Soubor nelze otevřít: ") + aFileName);
    // Lines are appended under the AddStringList rules.
    AddStringList(LinesOf(lhp::DecodeTextFile(f.readAll()).text));
}

void TStringListElement::SetSaveToFile(const QString& aFileName)
{
    QString text;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TStringElement* e = Entry(i);
        if (!e)
            continue;
        // One line per string entry, each ended by "\n"; the whole text is encoded as Windows-1250
        // and replaces the file's content.
        text += FSimple ? e->GetName() : e->GetName() + QLatin1Char('=') + e->GetAsString();
        text += QLatin1Char('\n');
    }
    QFile f(lhp::ResolveCase(aFileName));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(lhp::Encode(text, lhp::Codepage::Windows1250)) < 0 || !f.flush())
        throw EInOutError(QStringLiteral("Soubor nelze zapsat: ") + aFileName);
}

// ---- TPropertyList ----

void TPropertyList::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("Element").Write<&TPropertyList::SetElement>().NotStored();
    p.Add("Catenation", TypeInfos::String).Read<&TPropertyList::GetCatenation>().NotStored();
    p.Add("Delimiter", TypeInfos::String).Field<&TPropertyList::FDelimiter>();
}

LHP_IMPLEMENT_CLASS(TPropertyList, TStringListElement, "TypedValues", &TPropertyList::DeclareProperties)

void TPropertyList::SetElement(TElement* aElement)
{
    // Fills each entry's value from the element's property of the entry's name; a null element or
    // an empty list does nothing.
    if (!aElement || GetCount() == 0)
        return;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TStringElement* e = Entry(i);
        if (!e)
            continue;
        QString name = e->GetName();
        // A leading "-" reads the property without the dash and flips the sign of its text: "5"
        // becomes "-5" and "-5" becomes "5"; mid keeps at most 255 characters.
        const bool negate = name.startsWith(QLatin1Char('-'));
        if (negate)
            name = name.mid(1, 255);
        QString text = aElement->GetPropertyStringByName(name);
        if (negate)
            text = text.startsWith(QLatin1Char('-')) ? text.mid(1, 255) : QLatin1Char('-') + text;
        e->SetAsString(text);
    }
}

QString TPropertyList::GetCatenation()
{
    // Values only, joined by the Delimiter text, which may be empty or longer than one character,
    // unlike the Separator character used by Joined.
    QString r;
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (i > 0)
            r += FDelimiter;
        r += GetString(i);
    }
    return r;
}

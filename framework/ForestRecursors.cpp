// Sums, joins, value lists, counts, class removal and grouping over an
// element tree.
#include "framework/ForestRecursors.h"

#include "framework/KruvoUtils.h"
#include "platform/NumberFormat.h"

// ---- TSumaPodleProperty ----

void TSumaPodleProperty::DeclareProperties(PropertyTableBuilder& p)
{
    // Publishes the name of the property to read and the running sum under these names, so a
    // script can set PropertaStr before a walk and read Suma after it.
    p.Add("PropertaStr", TypeInfos::String).Field<&TSumaPodleProperty::FPropertaStr>();
    p.Add("Suma", TypeInfos::Double).Field<&TSumaPodleProperty::FSuma>();
}

LHP_IMPLEMENT_CLASS(TSumaPodleProperty, TRecursor, "LesniRekurzory", &TSumaPodleProperty::DeclareProperties)

double TSumaPodleProperty::CisloProperty(TElement* Element, const QString& aName)
{
    // The value is parsed from the property's text rather than read as a number; any text that
    // TryParseFloat rejects raises EConvertError out of Process instead of counting as zero.
    const QString text = Element->GetPropertyStringByName(aName);
    double value = 0;
    if (!lhp::TryParseFloat(text, value))
        throw EConvertError(QStringLiteral("'%1' není platné reálné číslo").arg(text));
    return value;
}

void TSumaPodleProperty::Process(TElement* Element)
{
    // Elements without the property are skipped. FSuma is only ever added to, so a second walk
    // adds onto the first sum unless the caller resets Suma.
    if (Element->HasPropertyByName(FPropertaStr))
        FSuma += CisloProperty(Element, FPropertaStr);
}

// ---- TSumRetezecPodleProperty ----

void TSumRetezecPodleProperty::DeclareProperties(PropertyTableBuilder& p)
{
    using S = TSumRetezecPodleProperty;
    p.Add("PropertaStr", TypeInfos::String).Field<&S::FPropertaStr>();
    p.Add("Retezec", TypeInfos::String).Field<&S::FRetezec>();
    p.Add("Oddelovac", TypeInfos::String).Field<&S::FOddelovac>();
}

LHP_IMPLEMENT_CLASS(TSumRetezecPodleProperty, TRecursor, "LesniRekurzory",
                    &TSumRetezecPodleProperty::DeclareProperties)

void TSumRetezecPodleProperty::Process(TElement* Element)
{
    if (!Element->HasPropertyByName(FPropertaStr))
        return;
    const QString value = Element->GetPropertyStringByName(FPropertaStr);
    // The first value starts the string with no leading separator. Example with Oddelovac ",":
    // Retezec "12,3" and value "2" give ",12,3," and ",2,", which is not found, so Retezec becomes
    // "12,3,2"; value "3" is found and nothing changes.
    if (FRetezec.isEmpty())
        FRetezec = value;
    // The separators on both sides keep a value that occurs inside another
    // from counting as present.
    else if (!(FOddelovac + FRetezec + FOddelovac).contains(FOddelovac + value + FOddelovac))
        FRetezec += FOddelovac + value;
}

// ---- TSumVychovaDo40LET ----

LHP_IMPLEMENT_CLASS(TSumVychovaDo40LET, TSumaPodleProperty, "LesniRekurzory", nullptr)

void TSumVychovaDo40LET::Process(TElement* Element)
{
    // The property names are built once and shared by every call.
    static const QString kVek = QStringLiteral("VEK");
    static const QString kTvP = QStringLiteral("TV_P");
    static const QString kProP = QStringLiteral("PRO_P");
    if (!Element->HasPropertyByName(kVek))
        return;
    const QString vek = Element->GetPropertyStringByName(kVek);
    bool ok = false;
    // VEK must be a whole number in the 32-bit range; any other text, trailing characters
    // included, raises EConvertError.
    const int32_t roky = ScanWholeNumber(vek, ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(vek));
    // An age of exactly 40 still counts; 41 and over contribute nothing.
    if (roky > 40)
        return;
    // The two areas are added independently, so a stand with both contributes both and a stand
    // with neither adds nothing.
    if (Element->HasPropertyByName(kTvP))
        FSuma += CisloProperty(Element, kTvP);
    if (Element->HasPropertyByName(kProP))
        FSuma += CisloProperty(Element, kProP);
}

// ---- TVytvorSeznamPodleProperty ----

void TVytvorSeznamPodleProperty::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("PropertaStr", TypeInfos::String).Field<&TVytvorSeznamPodleProperty::FPropertaStr>();
}

LHP_IMPLEMENT_CLASS(TVytvorSeznamPodleProperty, TRecursor, "LesniRekurzory",
                    &TVytvorSeznamPodleProperty::DeclareProperties)

void TVytvorSeznamPodleProperty::Process(TElement* Element)
{
    // The list is whatever the caller put into FOutput; any other kind of output makes every call
    // do nothing.
    auto* seznam = dynamic_cast<TIntegerListElement*>(FOutput);
    if (!seznam || !Element->HasPropertyByName(FPropertaStr))
        return;
    // Uniqueness is decided by the whole-number value, so the name an item keeps is the text of
    // the first element that produced that value.
    const int32_t v = Element->GetPropertyLongIntByName(FPropertaStr);
    if (seznam->ValueExists(v))
        return;
    // The new item is expected at the last index, which is where its name is set.
    seznam->AddInteger(v);
    seznam->Get(seznam->GetLastIndex())->SetName(Element->GetPropertyStringByName(FPropertaStr));
}

// ---- TNastavHodnotuProperty ----

void TNastavHodnotuProperty::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("PropertaStr", TypeInfos::String).Field<&TNastavHodnotuProperty::FPropertaStr>();
    p.Add("HodnotaStr", TypeInfos::String).Field<&TNastavHodnotuProperty::FHodnotaStr>();
}

LHP_IMPLEMENT_CLASS(TNastavHodnotuProperty, TRecursor, "LesniRekurzory",
                    &TNastavHodnotuProperty::DeclareProperties)

void TNastavHodnotuProperty::Process(TElement* Element)
{
    // Only elements that already have the property get the value; no element is given a new one.
    if (Element->HasPropertyByName(FPropertaStr))
        Element->SetPropertyStringByName(FPropertaStr, FHodnotaStr);
}

// ---- TPocetPrvku, TPocetHolin ----

void TPocetPrvku::DeclareProperties(PropertyTableBuilder& p)
{
    // Publishes the count so a script can read it after the walk.
    p.Add("pocetElement", TypeInfos::Integer).Field<&TPocetPrvku::FpocetElement>();
}

LHP_IMPLEMENT_CLASS(TPocetPrvku, TRecursor, "LesniRekurzory", &TPocetPrvku::DeclareProperties)

bool TPocetPrvku::JeTridy(TElement* Element) const
{
    // With no class set nothing is counted.
    return FClass && Element->InheritsFrom(FClass);
}

void TPocetPrvku::Process(TElement* Element)
{
    if (JeTridy(Element))
        ++FpocetElement;
}

LHP_IMPLEMENT_CLASS(TPocetHolin, TPocetPrvku, "LesniRekurzory", nullptr)

void TPocetHolin::Process(TElement* Element)
{
    // Only elements of the class that hold no elements are counted.
    if (JeTridy(Element) && Element->NoElements())
        ++FpocetElement;
}

// ---- TPocetPrvkuVEntite ----

void TPocetPrvkuVEntite::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("pocetElement", TypeInfos::Integer).Field<&TPocetPrvkuVEntite::FpocetElement>();
}

LHP_IMPLEMENT_CLASS(TPocetPrvkuVEntite, TRecursor, "LesniRekurzory", &TPocetPrvkuVEntite::DeclareProperties)

void TPocetPrvkuVEntite::Process(TElement* Element)
{
    // Both classes must be set; otherwise nothing is counted.
    if (!FClass || !FEntiClass || !Element->InheritsFrom(FClass))
        return;
    // An element with several owners is counted once per qualifying owner, so the count can exceed
    // the number of elements.
    for (int32_t i = 0; i < Element->GetOwnersCount(); ++i) {
        TEntity* owner = Element->GetOwnerEntity(i);
        if (!owner)
            continue;
        // A direct owner of FEntiClass counts once and its own owners are not looked at; otherwise
        // only one level further up is searched. Example: an element owned by A of FEntiClass and
        // by B of another class, whose owners C and D are both of FEntiClass, adds 3.
        if (owner->InheritsFrom(FEntiClass)) {
            ++FpocetElement;
            continue;
        }
        for (int32_t j = 0; j < owner->GetOwnersCount(); ++j)
            if (TEntity* o = owner->GetOwnerEntity(j); o && o->InheritsFrom(FEntiClass))
                ++FpocetElement;
    }
}

// ---- TMazacTridy ----

LHP_IMPLEMENT_CLASS(TMazacTridy, TRecursor, "LesniRekurzory", nullptr)

void TMazacTridy::Process(TElement* Element)
{
    // Only entities have children to free.
    auto* entity = dynamic_cast<TEntity*>(Element);
    if (!entity || !FClass)
        return;
    // Going from the last index down keeps the indices still to be checked valid when a child is
    // freed.
    for (int32_t i = entity->GetCount() - 1; i >= 0; --i) {
        if (i >= entity->GetCount())
            continue;  // freeing one child may take others with it
        TElement* e = entity->Get(i);
        if (e && e->InheritsFrom(FClass))
            entity->FreeElementIndex(i);
    }
}

// ---- TRecurursivniGroupper ----

LHP_IMPLEMENT_CLASS(TRecurursivniGroupper, TRecursor, "LesniRekurzory", nullptr)

void TRecurursivniGroupper::Process(TElement* Element)
{
    // Every entity reached is grouped, the root of the walk included.
    if (!FGroupper || !dynamic_cast<TEntity*>(Element))
        return;
    // The grouper keeps its Output between calls, so all entities of the walk are filed into one
    // group tree.
    FGroupper->SetInput(Element);
    FGroupper->DoIt();
}

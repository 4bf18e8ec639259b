// The class registry: entries, instance bindings, property entries, the
// sorted registry and the program-wide registration routines.
#include "framework/E_Class.h"

#include "platform/Collation.h"
#include "platform/UserInteraction.h"

namespace {

// The one registry that IsPossibleToFree refuses to free. The program-wide lookups treat null as a
// registry with no entries.
TKruvoClasses* gProgramRegistry = nullptr;  // created by the first registration, never freed

}  // namespace

// Every name comparison in the registry goes through here: entry search, property search and
// IsClassName. That keeps the sorted order and the searches in agreement.
int LocaleCompareText(const QString& a, const QString& b)
{
    return lhp::CzechCompare(a, b);
}

// ---- TKruvoClass ----

void TKruvoClass::DeclareProperties(PropertyTableBuilder& p)
{
    // Each property gets only a reader, so all four are read-only. Unit_Name is also marked not
    // stored.
    p.Add("ElementClassName", TypeInfos::String).Read<&TKruvoClass::GetElementClassName>();
    p.Add("AncestorClassName", TypeInfos::String).Read<&TKruvoClass::GetAncestorClassName>();
    p.Add("PropCount", TypeInfos::Integer).Read<&TKruvoClass::GetPropCount>();
    p.Add("Unit_Name", TypeInfos::String).Read<&TKruvoClass::GetUnit_Name>().NotStored();
}

// TKruvoInstance passes no property declaration of its own.
LHP_IMPLEMENT_CLASS(TKruvoClass, TOwnerEntity, "E_Class", &TKruvoClass::DeclareProperties)
LHP_IMPLEMENT_CLASS(TKruvoInstance, TKruvoClass, "E_Class", nullptr)

void TKruvoClass::Destroy()
{
    // Only the pointer list is cleared; the descriptors themselves are not deleted. With the count
    // at zero, HasList is false before the base teardown runs.
    FPropList.clear();
    FPropCount = 0;
    inherited::Destroy();
}

void TKruvoClass::SetElementClass(const TClass* aClass)
{
    // The reset comes first. A rebind to null, or to a class with an empty table, then leaves no
    // descriptors of the previous class.
    FPropList.clear();
    FPropCount = 0;
    FElementClass = aClass;
    // The entry's name is the class name, which is what the registry sorts and searches by. Null
    // gives an empty name.
    SetName(aClass ? aClass->ClassName() : QString());
    if (!aClass)
        return;
    const auto& table = aClass->Properties();
    // FPropCount mirrors the list size. Both stay zero for a class without published properties,
    // which makes HasList false.
    if (!table.empty()) {
        FPropList = table;
        FPropCount = static_cast<int32_t>(table.size());
    }
}

const PropertyDescriptor* TKruvoClass::Descriptor(int32_t i)
{
    // Bounds are checked against the list itself rather than FPropCount. With 4 descriptors, i = 4
    // or i = -1 throws EListError.
    if (i < 0 || i >= static_cast<int32_t>(FPropList.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return FPropList[static_cast<std::size_t>(i)];
}

bool TKruvoClass::GetPropertyStored(int32_t i)
{
    // Without a list, every index counts as stored. Otherwise only descriptors marked
    // Stored::False count as unstored at class level.
    if (!HasList())
        return true;
    return Descriptor(i)->StoredKind != PropertyDescriptor::Stored::False;
}

void TKruvoClass::ShowProperties()
{
    // Rebuilds the children: FreeAll first, then one TKruvoClassProperty per descriptor in table
    // order. SetPropInfo names each child after its property.
    FreeAll();
    for (const PropertyDescriptor* d : FPropList) {
        auto* p = new TKruvoClassProperty;
        p->SetPropInfo(d);
        AddElement(p);
    }
}

int32_t TKruvoClass::PropertyIndex(const QString& aName)
{
    // Linear search by LocaleCompareText; the first match wins. The result is -1 when the name is
    // absent or the list is empty.
    for (std::size_t i = 0; i < FPropList.size(); ++i)
        if (LocaleCompareText(aName, FPropList[i]->Name) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

QString TKruvoClass::GetPropertyName(int32_t i)
{
    return Descriptor(i)->Name;
}

TTypeKind TKruvoClass::GetPropertyTypeKind(int32_t i)
{
    return Descriptor(i)->Kind();
}

const PropertyDescriptor* TKruvoClass::GetPropInfo(int32_t i)
{
    return Descriptor(i);
}

bool TKruvoClass::GetPropertyIsReadOnly(int32_t i)
{
    // Without a list, every index reports read-only, and write-only below, instead of throwing.
    return !HasList() || !Descriptor(i)->HasWriter();
}

bool TKruvoClass::GetPropertyIsWriteOnly(int32_t i)
{
    return !HasList() || !Descriptor(i)->HasReader();
}

bool TKruvoClass::GetPropertyIsReadOrWriteOnly(int32_t i)
{
    // True when either the reader or the writer is missing. A property with only Read<> reports
    // true here and in GetPropertyIsReadOnly.
    if (!HasList())
        return true;
    const PropertyDescriptor* d = Descriptor(i);
    return !d->HasReader() || !d->HasWriter();
}

const TClass* TKruvoClass::GetPropertyClass(int32_t i)
{
    return Descriptor(i)->PropertyClass();
}

bool TKruvoClass::IsClassName(const QString& aName)
{
    return LocaleCompareText(aName, GetName()) == 0;
}

void TKruvoClass::SelfCHeck()
{
    for (const PropertyDescriptor* d : FPropList) {
        if (d->StoredKind == PropertyDescriptor::Stored::False || d->Kind() != tkClass)
            continue;
        const TClass* cls = d->PropertyClass();
        // A class-typed property whose class is null is not reported.
        if (cls && !cls->InheritsFrom(TElement::StaticClass()))
            PostTextMsg(8,
                        GetName() + QStringLiteral(" property \"") + d->Name
                            + QStringLiteral("\" is not Element"),
                        nullptr);
    }
}

QString TKruvoClass::GetElementClassName()
{
    return FElementClass ? FElementClass->ClassName() : QString();
}

QString TKruvoClass::GetAncestorClassName()
{
    // Empty both when the entry is unbound and when the bound class has no parent.
    return FElementClass && FElementClass->ClassParent() ? FElementClass->ClassParent()->ClassName()
                                                         : QString();
}

QString TKruvoClass::GetUnit_Name()
{
    return FElementClass ? FElementClass->UnitName() : QString();
}

// ---- TKruvoInstance ----

void TKruvoInstance::SetInstance(TElement* aElement)
{
    // The instance is bound first, and then the entry takes the instance's runtime class, so the
    // descriptors match the object. Null unbinds and empties the list.
    FInstance = aElement;
    SetElementClass(aElement ? aElement->ClassType() : nullptr);
}

bool TKruvoInstance::GetPropertyStored(int32_t i)
{
    // Unlike the class-level check, an unbound entry reports nothing as stored. Each descriptor
    // decides against the bound object itself.
    if (!FInstance || !HasList())
        return false;
    return Descriptor(i)->IsStoredOn(FInstance);
}

void TKruvoInstance::GetPropertyValue(int32_t i, TPropertyValue& value)
{
    // Descriptor throws for a bad index before the instance is touched.
    GetPropertyValueOf(FInstance, Descriptor(i), value);
}

void TKruvoInstance::SetPropertyValue(int32_t i, const TPropertyValue& value)
{
    SetPropertyValueOf(FInstance, Descriptor(i), value);
}

TElement* TKruvoInstance::CreateInstanceCopy()
{
    if (!FInstance)
        return nullptr;
    // Create builds from the instance's runtime class, so the copy has the same class even when
    // reached through a base pointer.
    auto* copy = dynamic_cast<TElement*>(FInstance->ClassType()->Create());
    if (!copy)
        return nullptr;
    // Owned holds the target binding for this call; what is returned is the copy, not the binding.
    Owned<TKruvoInstance> target(new TKruvoInstance);
    target->SetInstance(copy);
    // Indices line up because both bindings take their lists from the same class. Properties not
    // stored on the source instance are skipped, so their values are never pushed through writers.
    for (int32_t i = 0; i < FPropCount; ++i) {
        if (!GetPropertyStored(i))
            continue;
        TPropertyValue value;
        GetPropertyValue(i, value);
        target->SetPropertyValue(i, value);
    }
    return copy;
}

// ---- TKruvoClassProperty ----

void TKruvoClassProperty::DeclareProperties(PropertyTableBuilder& p)
{
    // TypeKind alone goes through a reader, so it follows FLostProperty; the other four are
    // published fields.
    p.Add("PropIndex", TypeInfos::Integer).Field<&TKruvoClassProperty::FIndex>();
    p.Add("TypeKind", TypeInfos::TypeKind).Read<&TKruvoClassProperty::GetTypeKind>();
    p.Add("LostTypeKind", TypeInfos::TypeKind).Field<&TKruvoClassProperty::FLostTypeKind>();
    p.Add("LostProperty", TypeInfos::Boolean).Field<&TKruvoClassProperty::FLostProperty>();
    p.Add("TypeMishmash", TypeInfos::Boolean).Field<&TKruvoClassProperty::FTypeMishmash>();
}

LHP_IMPLEMENT_CLASS(TKruvoClassProperty, TNameElement, "E_Class", &TKruvoClassProperty::DeclareProperties)

void TKruvoClassProperty::SetPropInfo(const PropertyDescriptor* aPropInfo)
{
    FPropInfo = aPropInfo;
    SetName(aPropInfo ? aPropInfo->Name : QString());
}

TTypeKind TKruvoClassProperty::GetTypeKind()
{
    // When FLostProperty is set, FLostTypeKind wins over any descriptor. Without a descriptor the
    // kind is tkUnknown.
    if (FLostProperty)
        return FLostTypeKind;
    return FPropInfo ? FPropInfo->Kind() : tkUnknown;
}

// ---- TKruvoClasses ----

void TKruvoClasses::DeclareProperties(PropertyTableBuilder& p)
{
    // ShowProperties decides whether AddClass gives each new entry its property children.
    p.Add("ShowProperties", TypeInfos::Boolean)
        .Read<&TKruvoClasses::GetShowProperties>()
        .Write<&TKruvoClasses::SetShowProperties>();
    p.Add("SortByName", TypeInfos::Boolean)
        .Read<&TKruvoClasses::GetSortByName>()
        .Write<&TKruvoClasses::SetSortByName>();
}

LHP_IMPLEMENT_CLASS(TKruvoClasses, TOwnerEntity, "E_Class", &TKruvoClasses::DeclareProperties)

TKruvoClass* TKruvoClasses::Entry(int32_t i)
{
    // Null when the item at i is not a TKruvoClass.
    return dynamic_cast<TKruvoClass*>(Get(i));
}

int32_t TKruvoClasses::IndexOfName(const QString& aName, int32_t& aInsertAt)
{
    // -1 means append. It stays -1 for an empty list, for a name sorting after the last entry, and
    // for a match on the last entry, so in each of these cases a new entry goes to the end.
    aInsertAt = -1;
    const int32_t count = GetCount();
    if (count == 0)
        return -1;
    auto compareWith = [&](int32_t i) {
        TElement* e = Get(i);
        return LocaleCompareText(aName, e ? e->GetName() : QString());
    };
    int32_t lo = 0;
    int32_t hi = count - 1;
    // The last entry is compared first, so a name sorting after it needs no search.
    int c = compareWith(hi);
    if (c > 0)
        return -1;
    if (c == 0)
        return hi;
    // A single entry whose name sorts after the searched name: insert at the front.
    if (hi <= lo) {
        aInsertAt = 0;
        return -1;
    }
    c = compareWith(lo);
    if (c < 0) {
        aInsertAt = 0;
        return -1;
    }
    // A match on the first entry puts a duplicate right after it.
    if (c == 0) {
        aInsertAt = lo + 1;
        return lo;
    }
    // The name sorts strictly between the entries at lo and hi, so hi is the insertion place once
    // they are adjacent. For entries A, C, E, G and name D: mid 1 (C) moves lo to 1, mid 2 (E)
    // moves hi to 2, and then hi - lo is 1, giving -1 with insertion place 2.
    do {
        aInsertAt = hi;
        if (hi - lo <= 1)
            return -1;
        const int32_t mid = lo + (hi - lo) / 2;
        c = compareWith(mid);
        if (c < 0) {
            hi = mid;
        } else if (c > 0) {
            lo = mid;
        } else {
            // Duplicates go after the match.
            aInsertAt = mid + 1;
            return mid;
        }
    } while (lo < hi);
    return -1;
}

void TKruvoClasses::PlaceEntry(TKruvoClass* aEntry)
{
    int32_t insertAt = -1;
    // Only the insertion place is used, so an existing entry of the same name does not stop the
    // new one; duplicates sit side by side.
    IndexOfName(aEntry->GetName(), insertAt);
    if (insertAt == -1)
        AddElement(aEntry);
    else
        InsertElement(insertAt, aEntry);
    // The last placed entry becomes the current one, as does the last one found by
    // GetKruvoClassByName.
    FActualClass = aEntry;
}

void TKruvoClasses::AddKruvoClass(TKruvoClass* aEntry)
{
    if (!aEntry)
        return;
    PlaceEntry(aEntry);
    // Here the ID is set after placement, while AddClass sets it before; either way each entry
    // takes the next value of FIndex.
    aEntry->FID = FIndex++;
}

TKruvoClass* TKruvoClasses::AddClass(const TClass* aClass)
{
    auto* entry = new TKruvoClass;
    // The class must be bound before ShowProperties, which builds children from the list. The name
    // set by the binding must also exist before PlaceEntry sorts by it.
    entry->SetElementClass(aClass);
    entry->FID = FIndex++;
    if (FShowProperties)
        entry->ShowProperties();
    PlaceEntry(entry);
    return entry;
}

bool TKruvoClasses::IsPossibleToFree()
{
    return this != gProgramRegistry && inherited::IsPossibleToFree();
}

TKruvoClass* TKruvoClasses::GetKruvoClassByName(const QString& aName)
{
    int32_t insertAt = -1;
    // Only the found index matters here; the insertion place is discarded.
    const int32_t i = IndexOfName(aName, insertAt);
    if (i < 0)
        return nullptr;
    TKruvoClass* entry = Entry(i);
    // A successful lookup also moves FActualClass to the entry found.
    if (entry)
        FActualClass = entry;
    return entry;
}

const TClass* TKruvoClasses::GetClass(const QString& aName)
{
    TKruvoClass* entry = GetKruvoClassByName(aName);
    // Null both for an unknown name and for an entry bound to no class.
    return entry ? entry->FElementClass : nullptr;
}

const TClass* TKruvoClasses::FindClass(const QString& aName)
{
    const TClass* cls = GetClass(aName);
    // Same lookup as GetClass, but a miss throws EClassNotFound with the name appended to the
    // message.
    if (!cls)
        throw EClassNotFound(QStringLiteral("Kruvo nenašel třídu ") + aName);
    return cls;
}

// ---- program-wide routines ----

TKruvoClasses* ProgramKruvoClasses()
{
    return gProgramRegistry;
}

void RegisterKruvoClass(const TClass* aClass)
{
    // The first call creates the registry with ShowProperties on, so each class registered through
    // here gets its property children.
    if (!gProgramRegistry) {
        gProgramRegistry = new TKruvoClasses;
        gProgramRegistry->FShowProperties = true;
    }
    gProgramRegistry->AddClass(aClass);
}

const TClass* GetKruvoClass(const QString& aName)
{
    // Before any registration this reports no class; it does not create the registry.
    return gProgramRegistry ? gProgramRegistry->GetClass(aName) : nullptr;
}

const TClass* FindKruvoClass(const QString& aName)
{
    // With no registry yet, the same EClassNotFound as a miss.
    if (!gProgramRegistry)
        throw EClassNotFound(QStringLiteral("Kruvo nenašel třídu ") + aName);
    return gProgramRegistry->FindClass(aName);
}

TElement* CreateElementCopy(TElement* aElement)
{
    // Owned holds the binding for this call. The result is what CreateInstanceCopy gives, which is
    // null for a null element.
    Owned<TKruvoInstance> binding(new TKruvoInstance);
    binding->SetInstance(aElement);
    return binding->CreateInstanceCopy();
}

void RegisterClassRegistryClasses()
{
    // The registry's own classes are entered like any other element class, so they can be found by
    // name.
    RegisterKruvoClass(TKruvoClass::StaticClass());
    RegisterKruvoClass(TKruvoClasses::StaticClass());
    RegisterKruvoClass(TKruvoClassProperty::StaticClass());
}

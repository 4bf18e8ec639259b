// Sorted entities: the halving search and the ordered adding.
#include "framework/SortedEntities.h"

#include "framework/E_Class.h"

namespace {

QString KeyName(TElement* e)
{
    // A null element has the empty key.
    return e ? e->GetName() : QString();
}

int CompareCustom(void* context, const QString& value, int32_t i)
{
    auto* self = static_cast<TCustomSortedEntity*>(context);
    // Goes through the virtual Compare, so a subclass's key, such as a property's text, is used in
    // the search.
    return self->Compare(value, self->Get(i));
}

int CompareName(void* context, const QString& value, int32_t i)
{
    auto* self = static_cast<TSortedEntity*>(context);
    return LocaleCompareText(value, KeyName(self->Get(i)));
}

// Appends the element, or inserts it where the search left NearestRight.
void Place(TEntity* entity, TElement* aElement, int32_t NearestRight)
{
    if (NearestRight == -1)
        entity->TEntity::AddElement(aElement);
    else
        entity->InsertElement(NearestRight, aElement);
}

}  // namespace

int32_t SortedSearch(int32_t count, const QString& value, int32_t& NearestRight,
                     int (*compare)(void* context, const QString& value, int32_t i), void* context)
{
    // Keys are checked last first, so adding in increasing order costs one comparison. The first
    // key is checked next. The halving loop keeps key[low] < value < key[high].
    NearestRight = -1;
    if (count <= 0)
        return -1;
    const int32_t last = count - 1;
    int c = compare(context, value, last);
    // A value after the last key is appended: NearestRight stays -1.
    if (c > 0)
        return -1;
    // An equal last key is a hit with NearestRight -1, so a duplicate added by key is appended
    // after it.
    if (c == 0)
        return last;
    if (count == 1) {
        NearestRight = 0;
        return -1;
    }
    c = compare(context, value, 0);
    if (c < 0) {
        NearestRight = 0;
        return -1;
    }
    if (c == 0) {
        NearestRight = 1;
        return 0;
    }
    int32_t low = 0;
    int32_t high = last;
    // Example with keys "a", "c", "e". For "d": the last key is greater and the first smaller, so
    // low=0 and high=2; middle 1 ("c") is smaller, so low=1. The loop ends, and NearestRight=2
    // inserts "d" before "e". For "c": middle 1 hits, giving return 1 and NearestRight 2.
    while (high - low >= 2) {
        NearestRight = high;
        const int32_t middle = low + (high - low) / 2;
        c = compare(context, value, middle);
        if (c == 0) {
            NearestRight = middle + 1;
            return middle;
        }
        if (c > 0)
            low = middle;
        else
            high = middle;
    }
    NearestRight = high;
    return -1;
}

// ---- TCustomSortedEntity ----

LHP_IMPLEMENT_CLASS(TCustomSortedEntity, TOwnerEntity, "SortedEntities", nullptr)

int32_t TCustomSortedEntity::FindIndex(const QString& aValue, int32_t& NearestRight)
{
    // The search compares against the entity's current children through CompareCustom.
    return SortedSearch(GetCount(), aValue, NearestRight, &CompareCustom, this);
}

int TCustomSortedEntity::Compare(const QString& aValue, TElement* aElement)
{
    // The default key is the element's name, compared with LocaleCompareText.
    return LocaleCompareText(aValue, KeyName(aElement));
}

// ---- TSortedByPropertyEntity ----

void TSortedByPropertyEntity::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("PropertyName", TypeInfos::String).Field<&TSortedByPropertyEntity::FPropertyName>();
}

LHP_IMPLEMENT_CLASS(TSortedByPropertyEntity, TCustomSortedEntity, "SortedEntities",
                    &TSortedByPropertyEntity::DeclareProperties)

int TSortedByPropertyEntity::Compare(const QString& aValue, TElement* aElement)
{
    // The key is the text of the property named by FPropertyName, read by name; a null element has
    // the empty key.
    const QString key = aElement ? aElement->GetPropertyStringByName(FPropertyName) : QString();
    return LocaleCompareText(aValue, key);
}

void TSortedByPropertyEntity::AddElement(TElement* aElement)
{
    if (!aElement)
        return;
    int32_t nearestRight = -1;
    // The found index is ignored; only the insertion point is used, so an element with an equal
    // key goes right after the match.
    FindIndex(aElement->GetPropertyStringByName(FPropertyName), nearestRight);
    Place(this, aElement, nearestRight);
}

TElement* TSortedByPropertyEntity::FindElementByProperty(const QString& aValue)
{
    int32_t nearestRight = -1;
    const int32_t i = FindIndex(aValue, nearestRight);
    // Each lookup is a binary search, and it is reliable only while the children stay in key
    // order.
    return i >= 0 ? Get(i) : nullptr;
}

// ---- TSortedEntity ----

void TSortedEntity::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("NoDuplicates", TypeInfos::Boolean).Field<&TSortedEntity::FNoDuplicates>();
}

LHP_IMPLEMENT_CLASS(TSortedEntity, TOwnerEntity, "SortedEntities", &TSortedEntity::DeclareProperties)

int32_t TSortedEntity::FindNameIndex(const QString& aName, int32_t& NearestRight)
{
    return SortedSearch(GetCount(), aName, NearestRight, &CompareName, this);
}

void TSortedEntity::AddElement(TElement* aElement)
{
    if (!aElement)
        return;
    // NoDuplicates refuses only the same element added again. A different element with an equal
    // name is still added, just after its match.
    if (FNoDuplicates && IndexOf(aElement) >= 0)
        return;
    int32_t nearestRight = -1;
    FindNameIndex(aElement->GetName(), nearestRight);
    Place(this, aElement, nearestRight);
    // The ID follows the order of adding, not the position in the list.
    aElement->SetID(FIndex);
    ++FIndex;
}

TElement* TSortedEntity::FindElementName(const QString& aName)
{
    int32_t nearestRight = -1;
    const int32_t i = FindNameIndex(aName, nearestRight);
    // Null when no child's name compares equal.
    return i >= 0 ? Get(i) : nullptr;
}

void RegisterSortedEntityClasses()
{
    // Only these two sorted classes are registered here; TCustomSortedEntity is not.
    RegisterKruvoClass(TSortedEntity::StaticClass());
    RegisterKruvoClass(TSortedByPropertyEntity::StaticClass());
}

// Entities that keep their children ordered by a text key so that lookups are
// binary searches: by the children's names (`TSortedEntity`, where the script
// interpreter keeps its variables and functions) or by the text of one
// published property of the children (`TSortedByPropertyEntity`). Keys are
// compared by the locale comparison with letter case ignored, the same as the
// class registry's.
//
// Only children added through AddElement are placed in key order; children put
// in by position (InsertElement, Put) stay where they are put, and a child
// whose key changes later is not moved: searches then become unreliable.
#pragma once

#include "framework/Elements.h"

// The search of a sorted list of `count` keys: the position of a key equal to
// `value`, or -1. `NearestRight` is where the value would be inserted (-1:
// after the last key); after a hit it is the position just after the hit
// (-1 when the hit is the last key). `compare(value, i)` answers <0, 0, >0 as
// the value sorts before, equal to or after the key at position i.
int32_t SortedSearch(int32_t count, const QString& value, int32_t& NearestRight,
                     int (*compare)(void* context, const QString& value, int32_t i), void* context);

class TCustomSortedEntity : public TOwnerEntity {
    LHP_CLASS(TCustomSortedEntity, TOwnerEntity)
public:
    virtual int32_t FindIndex(const QString& aValue, int32_t& NearestRight);
    // <0, 0, >0 as aValue sorts before, equal to or after the element's key
    // (here its name).
    virtual int Compare(const QString& aValue, TElement* aElement);
};

class TSortedByPropertyEntity : public TCustomSortedEntity {
    LHP_CLASS(TSortedByPropertyEntity, TCustomSortedEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPropertyName;

    int Compare(const QString& aValue, TElement* aElement) override;
    void AddElement(TElement* aElement) override;
    using TEntity::FindElementByProperty;
    TElement* FindElementByProperty(const QString& aValue) override;
};

class TSortedEntity : public TOwnerEntity {
    LHP_CLASS(TSortedEntity, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FIndex = 0;  // running count of the elements added
    bool FNoDuplicates = false;

    void AddElement(TElement* aElement) override;
    TElement* FindElementName(const QString& aName) override;
    // The search by name (see SortedSearch).
    int32_t FindNameIndex(const QString& aName, int32_t& NearestRight);
};

void RegisterSortedEntityClasses();

// Tree walks that the forest classes run over an element and everything
// below it: sums and joins of a property given by name, the distinct values
// of a property, setting a property everywhere, counting elements of a class,
// freeing children of a class and grouping every entity. Each of them works
// on an element before descending into its children.
#pragma once

#include "framework/Recursors.h"

// Every recursor here descends everywhere and works on an element before its
// children.
#define LHP_FOREST_WALK                                        \
    bool QGoInside(TElement*) override { return true; }        \
    bool QBefore(TElement*) override { return true; }

// Sum of a numeric property read with the locale's number format.
class TSumaPodleProperty : public TRecursor {
    LHP_CLASS(TSumaPodleProperty, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPropertaStr;
    double FSuma = 0;

    void Process(TElement* Element) override;

protected:
    // The property's text as a number; EConvertError when it is none.
    static double CisloProperty(TElement* Element, const QString& aName);
};

// The distinct texts of a property joined with a separator, in walk order.
class TSumRetezecPodleProperty : public TRecursor {
    LHP_CLASS(TSumRetezecPodleProperty, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPropertaStr;
    QString FRetezec;
    QString FOddelovac;

    void Process(TElement* Element) override;
};

// Tending areas ("TV_P" and "PRO_P") of stands aged 40 years or less ("VEK").
class TSumVychovaDo40LET : public TSumaPodleProperty {
    LHP_CLASS(TSumVychovaDo40LET, TSumaPodleProperty)
public:
    void Process(TElement* Element) override;
};

// The distinct whole-number values of a property, gathered into the
// TIntegerListElement that the caller sets as Output; each new item is named
// with the property's text. Without an output list nothing is gathered.
class TVytvorSeznamPodleProperty : public TRecursor {
    LHP_CLASS(TVytvorSeznamPodleProperty, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPropertaStr;

    void Process(TElement* Element) override;
};

// Sets a property from a text on every element that has it.
class TNastavHodnotuProperty : public TRecursor {
    LHP_CLASS(TNastavHodnotuProperty, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPropertaStr;
    QString FHodnotaStr;

    void Process(TElement* Element) override;
};

// Counts the elements of a class; the count adds up over several runs.
class TPocetPrvku : public TRecursor {
    LHP_CLASS(TPocetPrvku, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    const TClass* FClass = nullptr;
    int32_t FpocetElement = 0;

    void Process(TElement* Element) override;

protected:
    bool JeTridy(TElement* Element) const;
};

// For every element of FClass counts its owners of FEntiClass, and for an
// owner of another class the owners of that owner that are of FEntiClass.
class TPocetPrvkuVEntite : public TRecursor {
    LHP_CLASS(TPocetPrvkuVEntite, TRecursor)
public:
    LHP_FOREST_WALK
    static void DeclareProperties(PropertyTableBuilder& p);

    const TClass* FClass = nullptr;
    const TClass* FEntiClass = nullptr;
    int32_t FpocetElement = 0;

    void Process(TElement* Element) override;
};

// Counts the elements of a class that hold no elements (bare stands).
class TPocetHolin : public TPocetPrvku {
    LHP_CLASS(TPocetHolin, TPocetPrvku)
public:
    void Process(TElement* Element) override;
};

// Frees the children of FClass of every entity, from the last to the first;
// the freed children are not visited.
class TMazacTridy : public TRecursor {
    LHP_CLASS(TMazacTridy, TRecursor)
public:
    LHP_FOREST_WALK
    const TClass* FClass = nullptr;

    void Process(TElement* Element) override;
};

// Runs the grouper (not owned) with every entity as its Input.
class TRecurursivniGroupper : public TRecursor {
    LHP_CLASS(TRecurursivniGroupper, TRecursor)
public:
    LHP_FOREST_WALK
    TGroupper* FGroupper = nullptr;

    void Process(TElement* Element) override;
};

#undef LHP_FOREST_WALK

// Recursors and the grouper.
//
// A recursor is a technology that walks the tree of elements below its Input,
// depth first, and lets descendants decide at each element whether to work on
// it before its children, whether to descend and whether to work on it after
// its children. Every tree walk of the system is built on it. The recursor
// with tools hands the three decisions to configurable tools.
//
// The grouper files one element into a tree of group entities keyed by the
// texts of chosen properties, optionally inside a typed sub-entity (the
// socket), and copies chosen property values onto the group.
#pragma once

#include "framework/Tools.h"
#include "framework/ValueLists.h"

class TRecursor : public TTechnology {
    LHP_CLASS(TRecursor, TTechnology)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FNotInside = false;
    int32_t FLevel = 0;  // 1 for the Input, 2 for its elements, ...

    virtual void GoInside(TElement* E);
    virtual bool QGoInside(TElement* E);
    virtual bool QBefore(TElement* E);
    virtual bool QAfter(TElement* E);
    virtual void Process(TElement* Element);
    virtual void BeforeWalk();

    void DoIt() override;

private:
    void Visit(TElement* E);
};

// A recursor whose decisions are made by tools (referenced, not owned).
class TRecursorWithTools : public TRecursor {
    LHP_CLASS(TRecursorWithTools, TRecursor)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TTool> FBeforeTool;
    TRef<TTool> FAfterTool;
    TRef<TTool> FQGoInsideTool;

    bool QGoInside(TElement* E) override;
    bool QBefore(TElement* E) override;
    bool QAfter(TElement* E) override;
};

// Files its Input into the group tree of its Output.
class TGroupper : public TTool {
    LHP_CLASS(TGroupper, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TEntity> FCriterion;
    const TClass* FOwnerClass = nullptr;
    TStringListElement* FAssigments = nullptr;  // owned, not an element of the tool
    bool FDoItEmpty = false;

    void DoIt() override;
    void Destroy() override;

    void SetCriterion(TEntity* aCriterion);
    QString GetOwnerClass();
    void SetOwnerClass(const QString& aName);
    void SetNextAssigment(const QString& aText);

    // The group of `container` for the key that `criterion` gives for the
    // Input (or the socket inside it), created when missing.
    TEntity* Place(TEntity* container, TPropertyList* criterion);
    // Widens the bounding rectangle of `group` and of its rectangle owners
    // by the Input.
    void UpdateRects(TEntity* group);
};

// A grouping criterion that also names the class of the groups it creates
// and the sub-entity (socket) of each group that elements are filed into.
class TPropsAndClass : public TPropertyList {
    LHP_CLASS(TPropsAndClass, TPropertyList)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FOwnerClassName;
    QString FSocketName;
    QString FSocketClassName;
};

// Widens the bounding rectangle of `group` by `element` when the group is a
// rectangle entity, and tells whether it is one. The geometry library, which
// owns the rectangle entities, installs it at its start-up; without it no
// group is a rectangle entity.
using TGroupRectHook = bool (*)(TEntity* group, TElement* element);
void SetGroupRectHook(TGroupRectHook hook);

// Registers the recursor classes, in their start-up order.
void RegisterRecursorClasses();

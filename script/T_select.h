// Selectors: recursors that walk an element tree and gather in their Output
// (an owner entity named "Selected elements") the elements for which a
// condition of the expression language holds. The condition is given as text
// in `Condition`, parsed once before the walk and evaluated on each element
// visited. The four selectors differ in how deep they look and when they
// stop: all matches, the first match on each branch (no descent into a
// match), the first match of the whole walk, the matches down to a level.
//
// The selected elements keep their own owners; the Output becomes one more.
// An Output the selector creates is one of its elements, so it goes with the
// selector unless the caller has added it elsewhere too.
#pragma once

#include "framework/Recursors.h"

class TCondition;
class TCondCreator;

class TSelector : public TRecursor {
    LHP_CLASS(TSelector, TRecursor)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TCondition* FCondition = nullptr;      // one of the parameters
    TCondCreator* FCondCreator = nullptr;  // one of the tools, made on first use
    QString FCond;

    // Creates the Output when missing and parses the condition; raises
    // SyntaxExcept for an empty or malformed condition.
    void BeforeWalk() override;
    bool QBefore(TElement* E) override;

protected:
    // Whether the condition holds for the element.
    bool Holds(TElement* E);
    void Select(TElement* E);
};

class TAllSelector : public TSelector {
    LHP_CLASS(TAllSelector, TSelector)
public:
    bool QGoInside(TElement* E) override;
    void Process(TElement* Element) override;
};

class TFirstSelector : public TSelector {
    LHP_CLASS(TFirstSelector, TSelector)
public:
    bool Ffound = false;

    void BeforeWalk() override;
    bool QGoInside(TElement* E) override;
    void GoInside(TElement* E) override;
    void Process(TElement* Element) override;
};

class TAbsFirstSelector : public TSelector {
    LHP_CLASS(TAbsFirstSelector, TSelector)
public:
    bool Ffound = false;

    void BeforeWalk() override;
    bool QGoInside(TElement* E) override;
    void Process(TElement* Element) override;
};

class TLevelSelector : public TSelector {
    LHP_CLASS(TLevelSelector, TSelector)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FMaxLevel = 0;
    bool FOnlyLevel = false;

    bool QGoInside(TElement* E) override;
    bool QBefore(TElement* E) override;
    void Process(TElement* Element) override;
};

void RegisterSelectorClasses();

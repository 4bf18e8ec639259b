// Selectors: preparing the condition and the four selection rules.
#include "script/T_select.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "script/Syntax.h"
#include "script/creacond.h"

namespace {

// TAllSelector selects only elements of these classes or their descendants; the other selectors
// ask HasOwner instead.
bool KeepsOwnerList(TElement* E)
{
    return E->InheritsFrom(TOwnerElement::StaticClass()) || E->InheritsFrom(TOwnerEntity::StaticClass());
}

// An element without owners is never selected by the first, absolute-first and level selectors,
// even when the condition holds.
bool HasOwner(TElement* E)
{
    return E->GetOwnersCount() > 0;
}

}  // namespace

// ---- TSelector ----

void TSelector::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Condition", TypeInfos::String).Field<&TSelector::FCond>();
}

LHP_IMPLEMENT_CLASS(TSelector, TRecursor, "T_select", &TSelector::DeclareProperties)

void TSelector::BeforeWalk()
{
    // An Output set beforehand is kept; one made here is first added as the selector's own
    // element.
    if (!FOutput) {
        auto* output = new TOwnerEntity;
        output->SetName(QStringLiteral("Selected elements"));
        AddElement(output);
        SetOutput(output);
    }
    // A blank condition fails here at position 1, so the creator's empty-command branch is never
    // reached from a selector.
    if (TrimText(FCond).isEmpty())
        throw SyntaxExcept(QStringLiteral("Ocekavam indentifikator"), 1);
    if (!FCondCreator) {
        FCondCreator = new TCondCreator;
        FCondCreator->SetName(QStringLiteral("Condition Creator"));
        AddTool(FCondCreator);
    }
    FCondCreator->SetCommand(FCond);
    try {
        FCondCreator->DoIt();
    } catch (...) {
        // The condition begun before the parse failed goes; the earlier one stays.
        FreeObject(FCondCreator->GetOutput());
        FCondCreator->SetOutput(nullptr);
        throw;
    }
    // Clearing the creator's Output keeps the FreeObject of a later failed parse from reaching the
    // tree the selector now holds.
    auto* tree = static_cast<TCondition*>(FCondCreator->GetOutput());
    FCondCreator->SetOutput(nullptr);
    // The old condition goes only after the new one parsed; a failed parse throws above and leaves
    // FCondition as it was.
    if (FCondition)
        FreeParameter(FCondition);
    FCondition = tree;
    AddParameter(tree);
}

bool TSelector::QBefore(TElement*)
{
    return true;
}

bool TSelector::Holds(TElement* E)
{
    // Without a parsed condition nothing is selected, although ConditionHolds alone answers true
    // for a null tree.
    return FCondition && ConditionHolds(E, FCondition);
}

void TSelector::Select(TElement* E)
{
    // An Output that is not a TEntity receives nothing, without error.
    if (auto* output = dynamic_cast<TEntity*>(FOutput))
        output->AddElement(E);
}

// ---- TAllSelector ----

LHP_IMPLEMENT_CLASS(TAllSelector, TSelector, "T_select", nullptr)

bool TAllSelector::QGoInside(TElement* E)
{
    // Every entity is entered, so matches nested inside other matches are collected too.
    return dynamic_cast<TEntity*>(E) != nullptr;
}

void TAllSelector::Process(TElement* Element)
{
    if (Holds(Element) && KeepsOwnerList(Element))
        Select(Element);
}

// ---- TFirstSelector ----

LHP_IMPLEMENT_CLASS(TFirstSelector, TSelector, "T_select", nullptr)

void TFirstSelector::BeforeWalk()
{
    TSelector::BeforeWalk();
    Ffound = false;
}

bool TFirstSelector::QGoInside(TElement* E)
{
    return dynamic_cast<TEntity*>(E) != nullptr && !Ffound;
}

void TFirstSelector::GoInside(TElement* E)
{
    TSelector::GoInside(E);
    // Each new level starts without a match.
    Ffound = false;
}

void TFirstSelector::Process(TElement* Element)
{
    // Each call overwrites Ffound, so only the element processed last counts; QGoInside refuses to
    // descend while it matched.
    Ffound = Holds(Element) && HasOwner(Element);
    if (Ffound)
        Select(Element);
}

// ---- TAbsFirstSelector ----

LHP_IMPLEMENT_CLASS(TAbsFirstSelector, TSelector, "T_select", nullptr)

void TAbsFirstSelector::BeforeWalk()
{
    TSelector::BeforeWalk();
    Ffound = false;
}

bool TAbsFirstSelector::QGoInside(TElement* E)
{
    return dynamic_cast<TEntity*>(E) != nullptr && !Ffound;
}

void TAbsFirstSelector::Process(TElement* Element)
{
    // After the first selection nothing more is selected and QGoInside enters no further entity.
    if (Ffound)
        return;
    if (Holds(Element) && HasOwner(Element)) {
        Select(Element);
        Ffound = true;
    }
}

// ---- TLevelSelector ----

void TLevelSelector::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Maxlevel", TypeInfos::Integer).Field<&TLevelSelector::FMaxLevel>();
    p.Add("OnlyLevel", TypeInfos::Boolean).Field<&TLevelSelector::FOnlyLevel>();
}

LHP_IMPLEMENT_CLASS(TLevelSelector, TSelector, "T_select", &TLevelSelector::DeclareProperties)

bool TLevelSelector::QGoInside(TElement* E)
{
    // Descent stops once FLevel reaches FMaxLevel.
    return dynamic_cast<TEntity*>(E) != nullptr && FLevel < FMaxLevel;
}

bool TLevelSelector::QBefore(TElement*)
{
    // With FOnlyLevel set, only elements met while FLevel equals FMaxLevel pass; otherwise all
    // pass.
    return !FOnlyLevel || FLevel == FMaxLevel;
}

void TLevelSelector::Process(TElement* Element)
{
    if (Holds(Element) && HasOwner(Element))
        Select(Element);
}

void RegisterSelectorClasses()
{
    RegisterKruvoClass(TAllSelector::StaticClass());
    RegisterKruvoClass(TFirstSelector::StaticClass());
    RegisterKruvoClass(TLevelSelector::StaticClass());
    RegisterKruvoClass(TAbsFirstSelector::StaticClass());
}

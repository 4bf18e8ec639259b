// The depth-first walk of recursors and the recursor with tools.
#include "framework/Recursors.h"

// ---- TRecursor ----

void TRecursor::DeclareProperties(PropertyTableBuilder& p)
{
    // Publishing both fields makes them settable as text, like every other published property.
    p.Add("NotInside", TypeInfos::Boolean).Field<&TRecursor::FNotInside>();
    p.Add("Level", TypeInfos::Integer).Field<&TRecursor::FLevel>();
}

LHP_IMPLEMENT_CLASS(TRecursor, TTechnology, "Recursors", &TRecursor::DeclareProperties)

bool TRecursor::QGoInside(TElement* E)
{
    // By default the walk descends into entities only.
    return dynamic_cast<TEntity*>(E) != nullptr;
}

bool TRecursor::QBefore(TElement*)
{
    // The base recursor processes nothing; descendants override these decisions.
    return false;
}

bool TRecursor::QAfter(TElement*)
{
    return false;
}

void TRecursor::Process(TElement*) {}

void TRecursor::BeforeWalk() {}

void TRecursor::Visit(TElement* E)
{
    // The order is process before, descend, process after. An element for which both questions
    // answer true is processed twice.
    if (QBefore(E))
        Process(E);
    if (QGoInside(E))
        GoInside(E);
    if (QAfter(E))
        Process(E);
}

void TRecursor::DoIt()
{
    // The walk does not mark the recursor running.
    FLevel = 1;
    if (!FInPut)
        return;
    BeforeWalk();
    Visit(FInPut);
}

void TRecursor::GoInside(TElement* E)
{
    auto* entity = dynamic_cast<TEntity*>(E);
    // NotInside stops every descent, whatever QGoInside answered.
    if (FNotInside || !entity)
        return;
    // Children see their parent's level plus one; the decrement restores it once they are done.
    ++FLevel;
    // The count is taken once; an element reachable along two paths is
    // visited once per path.
    const int32_t n = entity->GetCount();
    for (int32_t i = 0; i < n; ++i) {
        if (i >= entity->GetCount())
            break;  // the list shrank under the work
        if (TElement* e = entity->Get(i))
            Visit(e);
    }
    --FLevel;
}

// ---- TRecursorWithTools ----

void TRecursorWithTools::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TTool>("BeforeTool").Field<&TRecursorWithTools::FBeforeTool>();
    p.AddClass<TTool>("AfterTool").Field<&TRecursorWithTools::FAfterTool>();
    p.AddClass<TTool>("QGoInsideTool").Field<&TRecursorWithTools::FQGoInsideTool>();
}

LHP_IMPLEMENT_CLASS(TRecursorWithTools, TRecursor, "Recursors", &TRecursorWithTools::DeclareProperties)

bool TRecursorWithTools::QGoInside(TElement* E)
{
    // A non-entity or a missing tool answers true, but GoInside still refuses non-entities. With a
    // tool, descent happens only when the tool leaves a non-null Output.
    if (!dynamic_cast<TEntity*>(E) || !FQGoInsideTool)
        return true;
    FQGoInsideTool->SetInput(E);
    FQGoInsideTool->DoIt();
    return FQGoInsideTool->FOutput != nullptr;
}

bool TRecursorWithTools::QBefore(TElement* E)
{
    if (FBeforeTool) {
        FBeforeTool->SetInput(E);
        FBeforeTool->DoIt();
    }
    // The tools run only for their effect; answering false means Process never runs here.
    return false;
}

bool TRecursorWithTools::QAfter(TElement* E)
{
    if (FAfterTool) {
        FAfterTool->SetInput(E);
        FAfterTool->DoIt();
    }
    return false;
}

// ---- start-up ----

void RegisterRecursorClasses()
{
    // Registered in the order the header calls their start-up order.
    RegisterKruvoClass(TRecursorWithTools::StaticClass());
    RegisterKruvoClass(TGroupper::StaticClass());
    RegisterKruvoClass(TPropsAndClass::StaticClass());
}

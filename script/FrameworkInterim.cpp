// Stand-ins for tools and technologies (see the header).
#include "script/FrameworkInterim.h"

namespace script_interim {

LHP_IMPLEMENT_CLASS(TTool, TOwnerEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTools, TEnvelopeEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTechnology, TTool, "Tools", nullptr)

// ---- TTechnology ----

TTools* TTechnology::GetTools()
{
    // The list is made on first request and added as an element of the technology, so later calls
    // return that same list.
    if (!FTools) {
        FTools = new TTools();
        AddElement(FTools);
    }
    return FTools;
}

bool TTechnology::GetNoTools()
{
    // Reads the field directly, so asking does not create the list; a list never made counts as
    // empty.
    return !FTools || FTools->GetCount() == 0;
}

TTool* TTechnology::AddTool(TTool* aTool)
{
    GetTools()->AddElement(aTool);
    return aTool;
}

void TTechnology::FreeTool(TTool* aTool)
{
    GetTools()->FreeElement(aTool);
}

}  // namespace script_interim

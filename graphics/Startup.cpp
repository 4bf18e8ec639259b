#include "graphics/Startup.h"

#include "framework/Recursors.h"
#include "graphics/G_elems.h"

namespace lhp {

namespace {

// The grouper widens the rectangle of a group that is a rectangle entity.
bool UpdateGroupRect(TEntity* group, TElement* element)
{
    auto* rectEntity = dynamic_cast<TRectEntity*>(group);
    if (!rectEntity)
        return false;
    rectEntity->UpdateRect(element);
    return true;
}

}  // namespace

void StartupGraphics()
{
    // Coordinates, rectangles and rectangle entities.
    RegisterGeometryElementClasses();
    SetGroupRectHook(&UpdateGroupRect);
}

}  // namespace lhp

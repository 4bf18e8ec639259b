#include "graphics/Startup.h"

#include "framework/Recursors.h"
#include "graphics/E_device.h"
#include "graphics/E_page.h"
#include "graphics/E_textdev.h"
#include "graphics/E_proje.h"
#include "graphics/G_elems.h"
#include "graphics/I_uni.h"
#include "graphics/TMemoryElement.h"
#include "graphics/e_Geometry.h"
#include "graphics/t_Device.h"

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
    // Geometry elements, pages and projections, time and memory elements.
    RegisterGeometryClasses();
    RegisterPageClasses();
    RegisterProjectionClasses();
    RegisterTimeAndMemoryClasses();
    // Output devices and the device tool.
    RegisterDeviceClasses();
    RegisterDeviceToolClasses();
    RegisterTextDeviceClasses();
    // Renderers, interpretation scripts, map layers and their container.
    RegisterInterpretClasses();
    SetGroupRectHook(&UpdateGroupRect);
}

}  // namespace lhp

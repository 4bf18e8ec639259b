#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "framework/World.h"
#include "graphics/Startup.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/graphics_devices/RendererFixtures.h"
#include "tests/support/FrameworkState.h"

namespace {

// The program's bitmap maker; the system register exists before the state
// probes take their baseline.
void InstallImageBitmaps()
{
    lhp::SetBitmapMaker(&lhp::ImageBitmap::Make);
    World->GetSystemRegister();
}

}  // namespace

LHP_GUI_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, lhp::StartupGraphics, InstallImageBitmaps,
                  rendertest::RegisterTestRenderers,
                  lhp::test::WatchFrameworkState)

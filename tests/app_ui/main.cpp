#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ForestBaseState.h"
#include "tests/support/FrameworkState.h"
#include "framework/Startup.h"
#include "framework/World.h"
#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "model/Startup.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"
// The program's start-ups in its order; the world exists before any window,
// with the object model that a loaded unit is placed in.
// The stores the tests write share their program folder's code lists.
LHP_GUI_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, [] { World->GetObjectModel(); }, lhp::StartupScript, lhp::StartupForestBase,
                  lhp::StartupModel, lhp::StartupRules, lhp::StartupStorage, lhp::StartupSources,
                  lhp::StartupForestUnit, lhp::test::WatchFrameworkState, lhp::test::WatchForestBaseState,
                  lhp::fixtures::ReuseCodeLists)

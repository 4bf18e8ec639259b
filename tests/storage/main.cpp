#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ForestBaseState.h"
#include "tests/support/FrameworkState.h"
#include "framework/Startup.h"
#include "framework/World.h"
#include "forest_base/Startup.h"
#include "model/Startup.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "storage/Startup.h"
// The cursor rules look into the world's object model: both exist for the
// whole run, as in the program. The stores the tests write share their
// program folder's code lists.
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupScript, lhp::StartupForestBase, lhp::StartupModel,
              lhp::StartupRules, lhp::StartupStorage, lhp::CreateWorld, [] { World->GetObjectModel(); },
              lhp::test::WatchFrameworkState, lhp::test::WatchForestBaseState,
              lhp::fixtures::ReuseCodeLists)

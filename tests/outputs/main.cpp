#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ForestBaseState.h"
#include "tests/support/FrameworkState.h"
#include "framework/Startup.h"
#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "model/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"
// The stores the tests write share their program folder's code lists.
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupForestBase, lhp::StartupModel, lhp::StartupStorage,
              lhp::StartupSources, lhp::StartupForestUnit, lhp::test::WatchFrameworkState,
              lhp::test::WatchForestBaseState,
              lhp::fixtures::ReuseCodeLists)

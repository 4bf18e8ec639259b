/*
 * Runs the storage UI tests as a GUI test program: start-ups in order from framework to storage,
 * then the world and its object model, then the state watchers.
 */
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
LHP_GUI_TEST_MAIN(lhp::StartupFramework, lhp::StartupScript, lhp::StartupForestBase, lhp::StartupModel,
                  lhp::StartupRules, lhp::StartupStorage, lhp::CreateWorld, [] { World->GetObjectModel(); },
                  lhp::test::WatchFrameworkState, lhp::test::WatchForestBaseState)

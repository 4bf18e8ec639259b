/*
 * Starts the framework, graphics, forest base, model, storage and sources modules before the
 * source tests run, with the framework and forest base state watchers passed alongside.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ForestBaseState.h"
#include "tests/support/FrameworkState.h"
#include "framework/Startup.h"
#include "forest_base/Startup.h"
#include "graphics/Startup.h"
#include "model/Startup.h"
#include "storage/Startup.h"
#include "sources/Startup.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupGraphics, lhp::StartupForestBase, lhp::StartupModel, lhp::StartupStorage,
              lhp::StartupSources, lhp::test::WatchFrameworkState, lhp::test::WatchForestBaseState)

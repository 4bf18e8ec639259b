/*
 * Builds the GUI test program's entry point from framework, world and graphics startup plus a
 * state watcher.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "graphics/Startup.h"
#include "tests/support/FrameworkState.h"
LHP_GUI_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, lhp::StartupGraphics, lhp::test::WatchFrameworkState)

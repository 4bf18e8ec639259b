/*
 * GUI test entry point, starting the framework before the forest base.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "forest_base/Startup.h"
LHP_GUI_TEST_MAIN(lhp::StartupFramework, lhp::StartupForestBase)

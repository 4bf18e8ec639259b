/*
 * Runs the UI tests as a GUI test program once the framework is started.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
LHP_GUI_TEST_MAIN(lhp::StartupFramework)

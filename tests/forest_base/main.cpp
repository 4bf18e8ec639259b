#include "tests/support/TestMain.h"
#include "forest_base/Startup.h"
#include "framework/Startup.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupForestBase)

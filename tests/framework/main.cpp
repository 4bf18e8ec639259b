#include "tests/support/TestMain.h"
#include "framework/Startup.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld)

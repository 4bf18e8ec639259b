#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "script/Startup.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, lhp::StartupScript)

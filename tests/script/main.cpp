/*
 * Entry point of the script tests: passes the framework, world and script startups, the test class
 * registration and the framework state watcher to LHP_TEST_MAIN.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "script/Startup.h"
#include "tests/support/FrameworkState.h"
#include "tests/script/ScriptFixture.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, lhp::StartupScript, RegisterScriptTestClasses,
              lhp::test::WatchFrameworkState)

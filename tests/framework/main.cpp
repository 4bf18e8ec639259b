/*
 * Runs the framework tests after start-up: the world is made, the sample classes and tools
 * registered, and the framework state watched.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "tests/framework/SampleClasses.h"
#include "tests/framework/SampleTools.h"
#include "tests/support/FrameworkState.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::CreateWorld, RegisterObjectFileTestClasses, RegisterSampleTools,
              lhp::test::WatchFrameworkState)

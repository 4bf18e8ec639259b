/*
 * Test entry point for the forest base unit tests: starts the framework and forest base, registers
 * the sample classes, then installs the state watchers.
 */
#include "tests/support/TestMain.h"
#include "forest_base/Startup.h"
#include "framework/Startup.h"
#include "tests/forest_base/ForestSamples.h"
#include "tests/support/ForestBaseState.h"
#include "tests/support/FrameworkState.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupForestBase, RegisterForestSampleClasses,
              lhp::test::WatchFrameworkState, lhp::test::WatchForestBaseState)

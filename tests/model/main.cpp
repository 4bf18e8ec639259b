/*
 * Runs the model tests once the framework, forest base and model layers start.
 */
#include "tests/support/TestMain.h"
#include "framework/Startup.h"
#include "forest_base/Startup.h"
#include "model/Startup.h"
LHP_TEST_MAIN(lhp::StartupFramework, lhp::StartupForestBase, lhp::StartupModel)

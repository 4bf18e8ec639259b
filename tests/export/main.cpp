/*
 * Pulls in the shared test-main support and expands its macro to give the export test binary its
 * entry point.
 */
#include "tests/support/TestMain.h"
LHP_TEST_MAIN()

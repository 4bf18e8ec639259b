/*
 * Gives the painting tests their entry point through the shared GUI test main macro.
 */
#include "tests/support/TestMain.h"
LHP_GUI_TEST_MAIN()

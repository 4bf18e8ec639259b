// Start-up of geometry and rendering: called once after the expression
// language's start-up by the program and the test main.
#pragma once

namespace lhp {
void StartupGraphics();
}

// Start-up of the forest element base and code lists, called once after the
// framework's start-up by the program and the test main.
#pragma once

namespace lhp {
void StartupForestBase();
}

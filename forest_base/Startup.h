// Start-up of the forest element base and the code lists, called once after
// the framework's in subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupForestBase();
}

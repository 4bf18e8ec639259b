// Start-up of the object framework: class registration and program-wide
// defaults, called once in subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupFramework();
}

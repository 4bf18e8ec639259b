// Start-up of the forest data storage, called after the plan model's in
// subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupStorage();
}

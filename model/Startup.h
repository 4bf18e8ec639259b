// Start-up of the plan model, called once after the forest base's in
// subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupModel();
}

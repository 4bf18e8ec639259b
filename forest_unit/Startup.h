// Start-up of the forest-unit context, called after the data-source
// import's in subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupForestUnit();
}

// Start-up of the data-source import, called after the storage's in
// subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupSources();
}

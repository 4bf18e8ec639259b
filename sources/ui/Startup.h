// Start-up of the data-source import's windows: the program calls it once
// its user-interaction service is the on-screen one.
#pragma once

namespace lhp {
// The unit list's "LHC výběry" opens the selection window.
void StartupSourcesUi();
}

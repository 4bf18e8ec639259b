// Start-up of the platform layer; called first by the program and the test main.
#pragma once

namespace lhp {
void StartupPlatform();
}

// Start-up of the expression language: called once after the framework's
// start-up by the program and the test main.
#pragma once

namespace lhp {
void StartupScript();
}

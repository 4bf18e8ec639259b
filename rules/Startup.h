#pragma once

namespace lhp {

// The stand rules' start-up: installs the rules the plan classes call.
void StartupRules();

}  // namespace lhp

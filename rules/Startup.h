#pragma once

namespace lhp {

// The stand rules' start-up: installs the rules the plan classes call,
// registers the query-column classes and sets the record view's switches.
// Runs after the plan model's start-up.
void StartupRules();
// The record view's part of it that sets the program-wide switches.
void NastavPrepinacePohledu();

}  // namespace lhp

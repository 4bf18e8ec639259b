// Start-up of the storage's windows: the program calls it once its
// user-interaction service is the on-screen one.
#pragma once

namespace lhp {
// The table window serves the stores' "type the rows of this table" request,
// `TFVybLHCID` the prompt "Zadej LHC", and the window "Seznam LHC" the pick of
// a unit of the SQL-server store.
void StartupStorageUi();
}

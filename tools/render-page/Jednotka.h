// The unit a table or report is drawn over: the unit of a data folder, or
// the bundled demo unit written into a folder, loaded and computed as the
// headless computation tool does.
#pragma once

#include <QString>

// Loads and computes the unit of `slozkaDat`; with none, writes the demo
// unit into `vystup` (or a temporary folder) first. Says why on standard
// error and answers false when the unit cannot be loaded or computed.
bool NactiASpoctiJednotku(QString slozkaDat, const QString& vystup);

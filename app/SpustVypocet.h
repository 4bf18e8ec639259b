// The start of the computation run, reached through a hook so that the main
// menu does not depend on the run itself: the run installs its starter, and
// until one is installed starting does nothing.
#pragma once

#include <functional>

using TSpousteniVypoctu = std::function<void()>;

// Installs the starter; returns the previous one (empty: none).
TSpousteniVypoctu NastavSpustVypocet(TSpousteniVypoctu spoustec);
// Runs the installed starter, if any.
void SpustVypocet();

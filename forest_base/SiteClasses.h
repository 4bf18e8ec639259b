// Relative site classes (1 best to 9 worst) and absolute site indexes
// (height in metres at age 100) of the tree species.
#pragma once

#include "forest_base/ModelStatus.h"

#include <QString>

// The range of absolute site indexes of a growth index 0 to 12; false (and
// both 0) for 13 and 14.
bool RozpetiBonity(int indexRustu, int& nejnizsi, int& nejvyssi);

// (top − absolute) / 2 clamped to [1, 9], not rounded; growth indexes 0 to
// 12, the others answer 0 with BezModelu.
double BonitaRelativniZAbsolutni(int indexRustu, double absolutni, StavVypoctu* stav = nullptr);
// top − 2 · relative; growth indexes 0 to 12, the others answer 0 with BezModelu.
double BonitaAbsolutniZRelativni(int indexRustu, double relativni, StavVypoctu* stav = nullptr);
// The relative class 1 to 9 from the site-class table by species, age band
// and absolute site index; 0 for an absolute site index outside 10 to 41.
int BonitaRelativniZTabulky(const QString& kodDreviny, int vek, int absolutni);

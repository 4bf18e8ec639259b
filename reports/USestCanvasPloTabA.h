// Version A of the area table ("Tabulka 8 a") over "TABPLOCHA.DB", painted
// by the report engine ("SCPloTabSirka") on landscape pages: designation,
// one forest-function category per row with its area, non-forest land,
// stand area and other land side by side, as areas or measured areas.
//
// Rules of the report:
// - A row ends a block when the next row is a compartment's sum row (its
//   "Katastr" begins with "Sou") or belongs to another compartment ("Odd";
//   past the last row counts as another). An empty ruled row closed by a
//   thick line follows every block, so a sum row stands between two.
// - A page holds rows down to row 50 and ends after the first row or
//   separator past it; nothing is carried to the next page.
// - Areas of 0.001 or less and codes of 0 or less are left blank; a sum
//   row's owner text ("oddělení") is larger and further left than a code.
#pragma once

#include "reports/USestCanvas.h"

void HlavickaPloTabVerzeA(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisPloTabVerzeA(TFSestCanvas& f, lhp::Canvas& Cv);

// The opener for the area kind.
void ZobrazSestavuPloTabVerzeA(TSpecOfArea druh);

// The summary of the area table ("Tabulka 9", "Sumář plochové tabulky")
// over "TABPLOSU.DB", painted by the report engine ("SCPloTabSum"): for
// every cadastral area and owner the stand area, non-forest land, total,
// other land and other areas by category, as areas or measured areas. The
// window lets the user choose the pages to print.
//
// Rules of the report:
// - The cadastral area of a row is its "Katastr" without surrounding
//   blanks; the rows of one area stand together and the area's line is
//   drawn under its last row only, also when the area runs over a page.
// - A page is full below row 75. When an area ends below it, the last three
//   rows read move to the next page, even one of the area before; when the
//   query ends there, those rows get a page of their own.
// - The owner's full name is read, never printed; areas of 0.001 or less
//   are left blank.
#pragma once

#include "reports/USestCanvas.h"

void HlavickaPloTabSum(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisPloTabSum(TFSestCanvas& f, lhp::Canvas& Cv);

// The opener for the area kind.
void ZobrazSestavuPloTabSum(TSpecOfArea druh);

// The area table ("Tabulka 8", "Plochová tabulka") over "TABPLOCH.DB",
// painted by the report engine: the left page ("SCPloTabLeva") with the
// cadastral area, owner, designation and the areas of the forest-function
// categories, the right page ("SCPloTabPrava") with the non-forest land,
// the stand area and the other land. Either page shows areas or measured
// areas; the window lets the user choose the pages to print.
//
// Rules of the report:
// - Rows come in the computation's order, grouped by compartment ("TOdd"):
//   a category row (on the right page an empty ruled row), the stand rows,
//   the sum row, i.e. the row whose "Katastr" begins with "Sou".
// - No row starts below row 75. A compartment's last stand row that would
//   end below it moves to the next page together with the sum row; a
//   compartment starts on a page only when its category row, its first
//   stand row and the row after it fit there.
// - The count of rows since the compartment began carries over pages while
//   the page table is built, so a continued compartment gets no second
//   category row; a drawn page reads the rows of its first compartment that
//   an earlier page showed without drawing them.
// - The window's key does not contain the area kind: an open page of one
//   kind also stands for the same page of the other kind.
// - Areas of 0.001 or less and codes of 0 or less are left blank; notes and
//   the "ostatní" code are always written.
#pragma once

#include "reports/USestCanvas.h"

void HlavickaPloTab(TFSestCanvas& f, lhp::Canvas& Cv, bool leva);
void HlavickaPloTabLeva(TFSestCanvas& f, lhp::Canvas& Cv);
void HlavickaPloTabPrava(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisPloTab(TFSestCanvas& f, lhp::Canvas& Cv, bool leva);
void VypisPloTabLeva(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisPloTabPrava(TFSestCanvas& f, lhp::Canvas& Cv);

// The opener of the left (`leva`) or the right page for the area kind.
void ZobrazSestavuPloTab(bool leva, TSpecOfArea druh);

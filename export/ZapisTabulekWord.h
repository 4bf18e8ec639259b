// The Word documents of the statutory tables 0 to 7: each writer opens its
// template, saves it under the output name and fills the template's table
// cells from the computed work tables, read through the table forms, which
// it closes again at the end.
//
// Rules the callers rely on:
// - The cell maps are data (one row per cell); they name the cells the
//   templates must have at the level "9.0". Cells no map reaches keep the
//   template's text, and so do the "> 0" cells whose value is not above 0.
// - The figures of tables 0 to 5 are those the print forms show
//   (reports/SouctyTabulek.h): the stored rows, and the totals summed from
//   them, never the total rows as stored, so a document agrees with the
//   print after an edit or a deletion in a grid viewer.
// - Table 1 places each category by its code; the whole unit (also on the
//   title page) is every record but "Cel" added up.
// - Table 2 is assembled from one page per category with stand area, joined
//   with page breaks; the page template is first saved as the temporary
//   "SablonaTab2Temp.docx" of the work folder, deleted after each page.
// - Table 3 inserts a row for every species; its total and normal-area rows
//   (code 27 and 99, in any report language) fill the template's own rows.
// - Table 5 places its rows by category and forest form, not by their
//   place in the work table.
// - Tables 4 and 6 grow by inserting above their first data row and then
//   deleting it; table 6 writes its totals first, into row 10.
// - Errors of the documents and work tables are not caught: the driver
//   ends the run with them.
#pragma once

#include "export/UWordOle.h"

// Fills the writers of the tables 0 to 7 into `zapisovace`.
void InstalujZapisovaceTabulek(TZapisovaceWord& zapisovace);

// The writers themselves.
void WTab0(TFWordOle& w);
void WTab1(TFWordOle& w);
void WTab2(TFWordOle& w, bool SkutPlo);
void WTab3(TFWordOle& w, bool SkutPlo);
void WTab4(TFWordOle& w, bool SkutPlo);
void WTab5(TFWordOle& w, bool SkutPlo);
void WTab6(TFWordOle& w);
void WEtat(TFWordOle& w, bool SkutPlo);

// The Word documents of the special reports: ameliorating and stabilising
// species whose share was not kept or was exceeded, deviations of renewal
// felling, planned afforestation in four variants, afforestation by
// species, phenotypically valuable stands and the minimum extent of tending
// up to 40 years. Each writer turns one special-report work table into one
// document of the work folder, built from its template in the program folder.
//
// Rules the callers rely on:
// - The writers read through the data sets of the RTF report object given;
//   each opens its data set at the start and closes it at the end, also on
//   an error. The program's writers use the report object of the installed
//   office outputs (`SestavyRTFProWord`).
// - Assembled documents (all but `WZaldr`) start as a blank document saved at
//   once under the output name; the template is open beside it to the end
//   as `WordSablona` and is copied in whole ("paste the template") or from a
//   row of its first table to that table's end ("append template rows").
//   `WZaldr` opens its template and saves it under the output name.
// - Texts from a column are trimmed unless written "as stored"; numbers take
//   the Czech decimal comma. A column that holds no value writes nothing
//   where the writer says so.
// - The record loops show "Záznam č.:" progress and stop when the user
//   pressed "Přeruš" (`WVychova` only at a compartment's end); the document
//   then ends with "Sestava je nedokončená." and is saved as far as it got.
// - `WGenKl` alone catches an error: a work table that cannot be opened
//   shows its message and makes no document. Every other error (a missing
//   template, column or cell) reaches the driver, which ends the export.
#pragma once

#include "export/UWordOle.h"

class TFSestRTF;

void WMeldr(TFWordOle& w, TFSestRTF& s, bool Prekroceni);
void WDuvTO(TFWordOle& w, TFSestRTF& s, bool neum);
// ZalSest: 0 all planned afforestation, 1 clearings, 2 beating-up, 3 after felling.
void WZales(TFWordOle& w, TFSestRTF& s, int ZalSest);
void WZaldr(TFWordOle& w, TFSestRTF& s);
void WGenKl(TFWordOle& w, TFSestRTF& s);
void WVychova(TFWordOle& w, TFSestRTF& s);

// The report object whose data sets the program's writers read: that of the
// installed office outputs, else one of the writers' own.
TFSestRTF& SestavyRTFProWord();
// Fills the hooks of the six writers (items 8 to 18) with the program's writers.
void ZaregistrujZvlastniSestavyWord(TZapisovaceWord& zapisovace);

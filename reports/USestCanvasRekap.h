// The recapitulation of the management book ("SCRekap" over "TREKAP.DB":
// one line per stand, compartment subtotals, a grand total) and the tending
// areas ("SCRekVych" over "TREKVYCH.DB": one page of three blocks), painted
// by the report engine.
//
// Rules of these reports:
// - The grand total `RekapCelkem` grows only while the page table is built,
//   once per record; previews and printouts of any page range show it as it
//   was built. The compartment subtotal `RekapOdd` is rebuilt on every drawn
//   page from the compartment's first record: rows that an earlier page
//   already showed are summed, not drawn.
// - A recapitulation page is full below row 50: a compartment's last line
//   that ends below it moves to the next page together with its subtotal.
//   The compartment number is printed on a compartment's first line and on
//   a page's first line.
// - The tending areas are one page: block by the tending code (100 cleaning,
//   200 thinning, 240 thinning up to 40 years, any other keeps the block
//   before), rows of code 140 are never printed, category 0 is the block's
//   "Celkem" in bold at the place of category 4.
// - Both headers store the validity years ("A6_LHC_OD", "A6_LHC_DO") into
//   the computed unit's years of the program.
#pragma once

#include "reports/USestCanvas.h"

// The painters of the two reports on the given window.
void HlavickaRekap(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisRekap(TFSestCanvas& f, lhp::Canvas& Cv);
void HlavickaRekVych(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisRekVych(TFSestCanvas& f, lhp::Canvas& Cv);

// The openers: "Dosud nebyl proveden výpočet !!!" without the work table;
// nothing when the report's window is open.
void ZobrazSestavuRekap();
void ZobrazSestavuRekVych();

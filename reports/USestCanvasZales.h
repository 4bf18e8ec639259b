// The afforestation reports on the report engine:
// - afforestation by species ("SCZalDre", "TBZalDre.DB"): one row per tree
//   species with its areas to afforest on clearings, by beating up and after
//   felling, their total and its share, then the totals of all species, of
//   conifers and of broadleaves;
// - planned afforestation ("TBHolina.DB") in ten variants that differ in the
//   kinds of afforestation they list: the stand groups with their area to
//   afforest and its kind, each followed by its species to be planted.
//
// Rules of the reports:
// - Both are sequential: a page continues from where the previous one left
//   the cursor; the totals grow only while the page table is built.
// - A stand group's row carries "Odd" and no "Drev", a species row the
//   reverse; the rows are told apart by which of the two is null. A group
//   row does not advance the line, so the group and its first species share
//   one printed line.
// - A stand group that does not fit on the rest of the page starts the next
//   page; one longer than a page runs on over the break, and the next page's
//   header then shows no unit name (a species row carries none).
// - The totals block stands only where it fits; otherwise on a page of its
//   own. An empty table gives a header without rows or totals.
#pragma once

#include "reports/USestCanvas.h"

// One variant of planned afforestation.
struct TVariantaZales {
    TDruhZal druh;
    const char* klic;
    const char* titulekOkna;  // the window caption
    const char* filtr;        // the line after the select, "" for none
    const char* nadpis;       // the report's title
};
const TVariantaZales& VariantaZales(TDruhZal druh);

void HlavickaZalDre(TFSestCanvas& f, lhp::Canvas& Cv);
void VypisZalDre(TFSestCanvas& f, lhp::Canvas& Cv);
void HlavickaZales(TFSestCanvas& f, lhp::Canvas& Cv, const QString& nadpis);
void VypisZales(TFSestCanvas& f, lhp::Canvas& Cv);

void ZobrazSestavuZalDre();
void ZobrazSestavuZales(TDruhZal druh);

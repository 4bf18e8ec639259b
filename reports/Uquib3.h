// Table 3, "Základní údaje podle dřevin": the print form with its pages 3a
// and 3b (stand area by species and age class), 3c (site class, stock and
// area by species) and, for a unit with selection forest, 3d (page 3c for
// the selection forest on a tab added at run time); the painters, the
// routines that show, print and close it, and the print-all step.
//
// Rules the callers rely on:
// - Two species lists: the SLHP species groups (TABULKA3.DB, each row with
//   its group code) and the detailed list (TABDETA3.DB, rows 0.8 of the
//   font height). The first row of either never prints as a row; it holds
//   the bare-land areas.
// - The painters clear the canvas and lay a portrait page out in character
//   cells and text rows of Courier New 10 (margins 1 inch left and 0.75
//   inch top). They rely on the count of the last counting (`NZpracDrev`,
//   `NZpracDrevVyb`): on 3c and 3d the last shown row carries only the
//   bare-land line and the one before it no site class.
// - The totals are summed from the stored rows at each paint (and at each
//   counting), so they follow an edit in the grid viewer: `Celk` of every
//   row after the first is the sum of its `VS01` to `VS17`; the totals row
//   (`CDr` 27 in the species groups, 100 in the detailed list) takes the
//   sums of the rows between the first and itself in each age class, in
//   `Zasoba`, `Plocha_vyb` and `Zasoba_vyb`. The shares (`PloProc`,
//   `ZasProc` and those of the selection forest) and the site classes are
//   printed as stored.
// - Printed, a page breaks into sheets of the rows-per-sheet setting,
//   "List " + n at the top while the unit has no selection forest; a
//   setting of 0 or less counts as 38. The screen pictures are never
//   broken: one tall picture per page.
// - `FDetail`, `NZpracDrev` and `NZpracDrevVyb` and the work table of
//   `Pracovni` describe the list last counted, by `ZobrazTab3` or by the
//   print-all step (which overwrites those of an open form), so "Tisk"
//   prints the list last counted.
// - `ZobrazTab3`, `ZobrazTab3D` and `TiskniTab3` pass the table-3 gate
//   (both work tables must exist); a failed gate shows "Dosud nebyl
//   proveden výpočet !!!" (the print-all step clears the go-on flag
//   instead).
#pragma once

#include "app/Formulare.h"
#include "reports/MeritkoFormulare.h"

#include <QStringList>

#include <memory>

namespace lhp {
class Canvas;
class Dataset;
class PagePicture;
}

class TFQuib3 : public TFormular, public TMeritkoFormulare {
public:
    TFQuib3();
    ~TFQuib3() override;

    // Page 3a (`stranka` 0) or 3b (1); `strankovat`: break into printer
    // sheets.
    void SestPlocha(lhp::Canvas& canvas, int stranka, bool strankovat);
    // Page 3c, or 3d with `vyber`.
    void SestBonita(lhp::Canvas& canvas, bool strankovat, bool vyber);
    // "Tisk": the page of the active tab as a print job of its own.
    void TiskClick();

    // Counts the shown rows of the list into `NZpracDrev` (rows after the
    // first with `Celk` > 0) and, with `sVyberem` and selection forest, into
    // `NZpracDrevVyb` (every row after the first); sets `FDetail` and the
    // work table of `Pracovni`.
    void SpocitejDreviny(bool detail, bool sVyberem);

    int NZpracDrev = 0;
    int NZpracDrevVyb = 0;
    bool FDetail = false;

    // The notebook: its page captions (the fourth added for selection
    // forest) and the active page.
    QStringList TabbedNotebook1;
    int PageIndex = 0;
    QString NadpisVyb;

    std::unique_ptr<lhp::PagePicture> Image1, Image2, Image3, ImageVyb;
    std::unique_ptr<lhp::Dataset> Pracovni;  // TABULKA3.DB or TABDETA3.DB

protected:
    void FormShow() override;

private:
    class Malir;
};

void ZobrazTab3(bool detail);
// An open window of the table painted anew, with the species list it shows.
void PrekresliTab3();
void ZobrazTab3D(bool detail);
void TiskniTab3(bool detail, bool& pokracovat);
void ZavriTab3();

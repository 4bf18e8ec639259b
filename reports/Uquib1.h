// Table 1, "Základní údaje podle kategorií lesa": the print form with its
// painter, the routines that show, print and close it, and the print-all
// step.
//
// Rules the callers rely on:
// - The painter lays the table out in character cells and text rows of
//   Courier New 10 on the canvas it is given (rows 0.9 of the font height,
//   margins 0.9 inch left and 1 inch top) and turns the whole page by
//   `RAngle` about the canvas centre: 0 on the screen and for "Tisk", a
//   quarter turn in the print-all step (landscape layout on portrait paper).
// - Every paint reads TABULKA1.DB and the unit header afresh (the header
//   reloaded from the store) and sets the program-wide base line width to
//   a tenth of a character width.
// - Each category row shows the records of the work table with its code
//   ("10", "21a" ... "32h", blanks around the code ignored; none: the row
//   is empty, several: added up). Figures of 0 or less are not drawn but
//   count in the totals. The totals are sums of the records as stored at
//   the paint: the whole unit is every record but "Cel" added up (the
//   record "  " of stands without a category included), so that a figure
//   edited, added or deleted in the grid viewer reaches it. The title page
//   and the Word documents take the same sums (reports/SouctyTabulek.h).
// - `ZobrazTab1`, `ZobrazTab1D` and `TiskniTab1` pass the table-1 gate
//   first; a failed gate shows "Dosud nebyl proveden výpočet !!!" (the
//   print-all step clears the go-on flag instead).
#pragma once

#include "app/Formulare.h"
#include "app/Mira.h"
#include "reports/MeritkoFormulare.h"

#include <memory>

namespace lhp {
class Dataset;
class PagePicture;
}

class TFQuib1 : public TFormular, public TMeritkoFormulare {
public:
    TFQuib1();
    ~TFQuib1() override;

    // Paints the whole table on the canvas.
    void SestTab1(lhp::Canvas& canvas);
    // "Tisk": the table as a print job of its own, unturned on landscape paper.
    void BTiskClick();

    // The painted page of the window; none before the first paint.
    std::unique_ptr<lhp::PagePicture> Image1;
    // TABULKA1.DB (exclusive), TabulkaE.DB (table 7), and the "Cel" row of
    // TABULKA1.DB as stored; none is open between paints.
    std::unique_ptr<lhp::Dataset> Pracovni;
    std::unique_ptr<lhp::Dataset> TabEtat;
    std::unique_ptr<lhp::Dataset> Query1;

    std::unique_ptr<TRCanvas> RCanvas;  // alive during one paint
    TRPoint RCenterIn, RCenterOut;
    double RAngle = 0;  // radians

protected:
    void FormShow() override;
};

// The menu entries and the print-all step.
void ZobrazTab1();
// An open window of the table painted anew from the work table (nothing
// when none is open or the table is not computed for the loaded unit).
void PrekresliTab1();
void ZobrazTab1D();
void TiskniTab1(bool& pokracovat);
void ZavriTab1();

// Table 2, "Základní údaje podle kategorií a věkových stupňů": the print
// form with its four page pictures (categories 1, 2, 3 and the total), its
// painter, the routines that show, print and close it, and the print-all
// step.
//
// Rules the callers rely on:
// - The painter lays a portrait page out in character cells and text rows
//   of Courier New 10 on the canvas it is given (margins 1 inch left and
//   0.75 inch top): three blocks of six age classes, 22 rows each, the last
//   ending with the total, and the bare-land row 31.
// - It clears nothing: every row of TABULKA2.DB whose `Kateg` read as a
//   number ("C", no number, reads 0) is the category is drawn into its
//   cell, zero figures included; a cell without a row stays as the canvas
//   had it. A `Vek_st` that is no number (and not "Cel", which is 18) lands
//   in the bare-land cell.
// - The totals are not printed as stored but summed from the stored rows
//   of categories 1 to 3 at each paint, so they follow an edit in the grid
//   viewer: the "Cel" class of a category from its classes 1 to 17, each
//   row of the total page from the same class of the three categories (its
//   "Cel" from their totals). The stocking (`Zakm`) of a total is the
//   average weighted by the stand area (`Plo_Por_Jehl` + `Plo_Por_List`)
//   of the rows summed, 0 without area. The computation weighs by the
//   storey area; the two agree where every storey of a class has an age
//   and species shares adding up to 100.
// - The category caption printed on a page is the caption of its notebook
//   page, German ("Wirtschaftswald" … "gesamt") when the form was made with
//   German captions.
// - `ZobrazTab2`, `ZobrazTab2D` and `TiskniTab2` pass the table-2 gate
//   first; a failed gate shows "Dosud nebyl proveden výpočet !!!" (the
//   print-all step clears the go-on flag instead). `ZobrazTab2` paints each
//   page on a blank picture, so an open form shows the rows as stored now.
#pragma once

#include "app/Formulare.h"
#include "reports/MeritkoFormulare.h"

#include <QStringList>

#include <array>
#include <memory>

namespace lhp {
class Canvas;
class Dataset;
class PagePicture;
}

class TFQuib2 : public TFormular, public TMeritkoFormulare {
public:
    TFQuib2();
    ~TFQuib2() override;

    // Paints one page: category 1, 2 or 3, or 0 for the total.
    void SestTab2(lhp::Canvas& canvas, int kategorie);
    // "Tisk": the page of the active tab as a print job of its own.
    void Button4Click();

    // The notebook: its page captions (German when the form was made with
    // German captions) and the active page.
    QStringList TabbedNotebook1;
    int PageIndex = 0;

    // The page pictures, one per notebook page.
    std::unique_ptr<lhp::PagePicture> Image1, Image2, Image3, ImageC;
    std::unique_ptr<lhp::PagePicture>& Obrazek(int stranka);

    std::unique_ptr<lhp::Dataset> Pracovni;  // TABULKA2.DB, open only while painting
    // The categories with stand area (`kateg`, ascending) and that area
    // (`plocelk`) summed over their age classes other than "Cel".
    std::unique_ptr<lhp::Dataset> QSoucty;

protected:
    void FormShow() override;
};

void ZobrazTab2();
// An open window of the table painted anew from the work table (nothing
// when none is open or the table is not computed for the loaded unit).
void PrekresliTab2();
void ZobrazTab2D();
void TiskniTab2(bool& pokracovat);
void ZavriTab2();

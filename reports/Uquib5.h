// Table 5, "Základní údaje podle hospodářských způsobů, kategorií a tvarů
// lesa": the print form with its painter, the routines that show, print
// and close it, and the print-all step.
//
// Rules the callers rely on:
// - A fixed page of two blocks on the page scale and pens of table 4:
//   the clear-felling system by category and forest form (rows 1 to 9
//   numbered, the "Celkem" rows not) and the selection system by
//   category (rows 10 to 12). The layout never grows.
// - Every paint sums TABULKA5.DB into a cleared `SumTab`: a category that
//   is no number is 1, one outside 1 to 3 (and "C") is skipped; the forms
//   "Vys", "Niz", "Str" are 1 to 3, "Cel" is skipped, any other form is the
//   selection block. The totals, category 4 and form 4, are then the sums
//   of those rows: the stored total rows ("C", "Cel") are not read, so a
//   row edited, added or deleted in the grid viewer reaches them. The form
//   totals are kept but not printed.
// - Figures of 0 or less leave their cell empty.
// - The picture is 66 text heights of "A" in the form font high and √2
//   times as wide. The gate of table 5 runs first; a failed one shows
//   "Dosud nebyl proveden výpočet !!!" (the print-all step clears the
//   go-on flag instead).
#pragma once

#include "app/Formulare.h"
#include "app/ZaznamyVypoctu.h"
#include "reports/MeritkoFormulare.h"

#include <memory>

namespace lhp {
class Canvas;
class Dataset;
class PagePicture;
}

class TFQuib5 : public TFormular, public TMeritkoFormulare {
public:
    TFQuib5();
    ~TFQuib5() override;

    // Reads the table and paints the page on the canvas.
    void SestTab5(lhp::Canvas& canvas);
    // "Tisk": the table as a print job of its own on portrait paper.
    void BitBtn1Click();

    TSumTab5 SumTab;
    std::unique_ptr<lhp::PagePicture> Image1;
    // TABULKA5.DB; open only while painting.
    std::unique_ptr<lhp::Dataset> Pracovni;

private:
    void CtiTabulku();
};

void ZobrazTab5();
// An open window of the table painted anew.
void PrekresliTab5();
void ZobrazTab5D();
void TiskniTab5(bool& pokracovat);
void ZavriTab5();

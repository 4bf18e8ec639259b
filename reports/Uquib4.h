// Table 4, "Základní údaje dle kategorií lesa a obmýtí": the print form
// with its painter, the routines that show, print and close it, and the
// print-all step.
//
// Rules the callers rely on:
// - Laid out in character cells and text rows of Courier New 10 on the
//   canvas it is given, margins 0.75 inch left and 1 inch top. On the
//   printer a row that would reach into a bottom margin as high as the top
//   one goes to a new sheet, under the title and header again, its number
//   running on; the picture is made tall enough for every row.
// - Every paint reads TABULKA4.DB afresh in its stored order; figures of 0
//   are printed. The base pen is the device's pixels per inch ÷ 125
//   (1 px on the screen, 5 px at 600 ppi), the thick pen 0.4 of a cell.
// - A row whose `Obmyti` is "Cel" (the totals) prints the sums of the
//   other rows of the paint, column by column, not its own figures, so the
//   totals follow an edit in the grid viewer. (The computation writes no
//   row for a category and rotation without stand area; such a record, if
//   it had stock, is in the stored totals only.)
// - A category label is written only where the first character of
//   `Kategorie` changes; the first previous category is empty, so a first
//   row without a category (a table of the totals row only) gets none. A
//   blank category (the totals row as the computation writes it) is the
//   empty one, labelled "  Celkem".
// - The last row (the totals) is the one after which a step forward finds
//   the end: its outer verticals take the base pen, and a thick rule runs
//   above it.
// - The picture is 52 text heights of "A" in the form font high, or two
//   a row more for a longer table, and √2 times 52 of them wide. The gate of table 4 runs first; a failed one shows
//   "Dosud nebyl proveden výpočet !!!" (the print-all step clears the
//   go-on flag instead).
#pragma once

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "reports/MeritkoFormulare.h"
#include "reports/TiskFormulare.h"

#include <functional>
#include <memory>

namespace lhp {
class Canvas;
class Dataset;
class PagePicture;
}

class TFQuib4 : public TFormular, public TMeritkoFormulare {
public:
    TFQuib4();
    ~TFQuib4() override;

    // Paints the whole table on the canvas.
    void SestTab4(lhp::Canvas& canvas);
    // The column header: rules, captions, column numbers.
    void HlavickaTab4(lhp::Canvas& canvas);
    // "Tisk": the table as a print job of its own on portrait paper.
    void TiskClick();

    // The painted page of the window; none before the first paint.
    std::unique_ptr<lhp::PagePicture> Image1;
    // TABULKA4.DB; open only while painting.
    std::unique_ptr<lhp::Dataset> Pracovni;
};

// The picture of a one-page table form: `vysek` text heights of "A" in
// Courier New 10 high and √2 times as wide (none without a picture maker);
// `vyskaVysek` makes it taller, the width staying.
void NovyObrazekTabulky(std::unique_ptr<lhp::PagePicture>& obrazek, int vysek, int vyskaVysek = 0);

// Shows a one-page table form: the gate first ("Dosud nebyl proveden
// výpočet !!!" when it fails), then the open form of the class or a new one,
// the unit's name as its caption and a new picture of `vysek` text heights
// painted by `sest`. A failed paint closes a form made for it.
template <class TForm>
void ZobrazTabulkuNaStranu(bool (*brana)(), const QString& trida, int vysek, void (TForm::*sest)(lhp::Canvas&),
                           int vyskaVysek = 0)
{
    if (!brana()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    TForm* otevreny = NajdiFormular<TForm>(trida);
    TForm& f = otevreny ? *otevreny : VytvorFormular<TForm>();
    NovyObrazekTabulky(f.Image1, vysek, vyskaVysek);
    ZobrazNamalovanyFormular(f, !otevreny, [&f, sest] {
        if (f.Image1)
            (f.*sest)(f.Image1->PictureCanvas());
    });
}

// Paints an open one-page table form anew (see `ZobrazTabulkuNaStranu`)
// without bringing it up; nothing when none is open or the gate fails.
template <class TForm>
void PrekresliTabulkuNaStranu(bool (*brana)(), const QString& trida, int vysek, void (TForm::*sest)(lhp::Canvas&))
{
    TForm* f = NajdiFormular<TForm>(trida);
    if (!f || !f->Image1 || !brana())
        return;
    PrekresliFormular(*f, [f, vysek, sest] {
        NovyObrazekTabulky(f->Image1, vysek);
        if (f->Image1)
            (f->*sest)(f->Image1->PictureCanvas());
    });
}

void ZobrazTab4();
// An open window of the table painted anew.
void PrekresliTab4();
void ZobrazTab4D();
void TiskniTab4(bool& pokracovat);
void ZavriTab4();

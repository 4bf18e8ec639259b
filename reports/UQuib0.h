// Table 0, the title page of the tables: the unit's name and validity, the
// plan kind, the forest office and region, the areas by kind of ownership,
// the summary row with the maximum felling, and the author box.
//
// Rules the callers rely on:
// - The painter lays the page out in inches and in character cells and
//   rows of Arial 10 (rows the full font height) with margins of −0.2 inch,
//   on the screen picture and on the printer alike; nothing is turned.
// - Every paint reloads the unit header from its store and reads TABULKA1.DB
//   through the table-1 form; the whole unit is what table 1 prints, every
//   record but "Cel" added up (reports/SouctyTabulek.h). The table-1 form
//   is made for the paint when it is not open and closed again after.
// - `ZobrazTab0` and `TiskniTab0` pass the table-1 gate first ("Dosud nebyl
//   proveden výpočet !!!", or the go-on flag cleared in the print-all run);
//   "Tisk" does not, the form exists only after the gate passed.
// - Only the plan-kind heading and the validity label have German forms.
#pragma once

#include "app/Formulare.h"
#include "app/Mira.h"

#include <memory>

namespace lhp {
class PagePicture;
}

class TFQuib0 : public TFormular {
public:
    TFQuib0();
    ~TFQuib0() override;

    // Paints the title page on the canvas.
    void Sest(lhp::Canvas& canvas);
    // "Tisk": the page as a print job of its own on portrait paper.
    void BBTiskClick();

    std::unique_ptr<lhp::PagePicture> Image1;
    TOMira MiraA0;
};

void ZobrazTab0();
void TiskniTab0(bool& pokracovat);

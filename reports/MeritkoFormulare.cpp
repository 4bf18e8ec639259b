/*
 * Takes column width, row height and resolution from the canvas, then applies the default table
 * margins on top of that scale.
 */
#include "reports/MeritkoFormulare.h"

void TMeritkoFormulare::NastavMiru(lhp::Canvas& canvas)
{
    Mira.NastavMiru(canvas);
    NastavOkraj(canvas, kLevyOkrajTabulky, kHorniOkrajTabulky);
}

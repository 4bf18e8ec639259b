// The page scale of a table print form: the tables are laid out in
// character cells and text rows of the font in force when the scale is set
// (Courier New 10 on the printer), with margins in inches, so one layout
// serves the page picture and every printer.
#pragma once

#include "app/Mira.h"

// The default margins of the table painters, in inches.
inline constexpr double kLevyOkrajTabulky = 0.75;
inline constexpr double kHorniOkrajTabulky = 0.75;

class TMeritkoFormulare {
public:
    TMira Mira;

    // Device x of character column x, device y of text row y (fractions
    // allowed), rounded halves to even.
    int Rx(double x) const { return Mira.Rx(x); }
    int Ry(double y) const { return Mira.Ry(y); }
    // Column width, row height and resolution from the canvas and its
    // font, no offsets, then the default margins.
    void NastavMiru(lhp::Canvas& canvas);
    // Margins in inches.
    void NastavOkraj(lhp::Canvas& canvas, double levy, double horni) { Mira.NastavOkraj(canvas, levy, horni); }
};

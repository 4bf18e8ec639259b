// The page pictures of the portrait print forms of tables 2 and 3, sized
// from the form's font (Courier New 10 bold, central European) on the
// screen's fixed 96 pixels per inch.
//
// Rules the callers rely on:
// - Every preparation gives a blank picture from the program's factory
//   (none without a factory): a page painted again never shows what the
//   table held before.
// - The picture's canvas takes the form's font.
#pragma once

#include <memory>

namespace lhp {
class PagePicture;
}

// The pixels per inch and the font height (pixels) that the sizes are
// computed from.
struct TPismoFormulare {
    int ppi = 0;
    int vyska = 0;
};
TPismoFormulare PismoFormulare();

void PripravObrazekTabulky(std::unique_ptr<lhp::PagePicture>& obrazek, int sirka, int vyska);

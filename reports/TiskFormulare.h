// The two ways a table reaches the printer: the "Tisk" button of a print
// form, which prints the table as a job of its own, and the print-all step,
// which paints it onto the page of the print-all run's job.
//
// Rules the callers rely on:
// - "Tisk": a busy printer gives "Tiskárna je zaneprázdněna !" and nothing
//   else; a cancelled printer set-up ends quietly. Otherwise the notice
//   "Posílám sestavu na tiskárnu" is shown, the printer turned to the
//   table's orientation, the job begun with Courier New 10 (character set
//   238) on the printer canvas, painted and ended. An error while painting
//   aborts the job and its message is shown. The notice closes and the
//   orientation is restored in every case.
// - With the go-on flag (table 7) `PokracovatTisk` is set before the job;
//   the job ends only when it is still set (else it is aborted), and then,
//   after the orientation is back, "Dosud nebyl proveden výpočet !!!" is
//   shown when it was cleared.
// - The print-all step: a failed gate clears the go-on flag and prints and
//   shows nothing. Otherwise the form of the class is taken when open, or
//   made for the step and closed again afterwards (also when painting
//   fails); the printer canvas gets Courier New 10, character set 238; the
//   step neither begins, ends nor turns the page.
#pragma once

#include "app/Formulare.h"
#include "platform/canvas/Canvas.h"

#include <functional>

struct TVolbyTisku {
    lhp::PageOrientation orientace = lhp::PageOrientation::Portrait;
    // Pending messages run after the notice is shown, so that it is drawn
    // (the title page and table 1).
    bool zpracovatZpravy = false;
    // The go-on flag of table 7's window.
    bool pokracovatTisk = false;
};

// The "Tisk" button: `kresli` paints the table on the printer canvas.
void TiskniTabulku(const TVolbyTisku& volby, const std::function<void(lhp::Canvas&)>& kresli);

// Shows a table's print form after `kresli` has painted its pictures: the
// unit's name as its caption, shown and refreshed. An error while painting
// is shown instead, and closes the form when it was made for this showing
// (`novy`); false then.
bool ZobrazNamalovanyFormular(TFormular& f, bool novy, const std::function<void()>& kresli);

// Paints an open print form's pictures anew with `kresli` and has its
// window draw them, without bringing it up; an error while painting is
// shown and leaves the form open.
void PrekresliFormular(TFormular& f, const std::function<void()>& kresli);

// The printer font of every table: Courier New 10, central European.
void NastavTiskovePismo(lhp::Canvas& canvas);

// The print-all step of a table whose form has class `trida`: `vytvor`
// makes the form, `kresli` paints it on the printer canvas.
void KrokHromadnehoTisku(bool& pokracovat, const std::function<bool()>& brana, const QString& trida,
                         const std::function<TFormular&()>& vytvor,
                         const std::function<void(TFormular&, lhp::Canvas&)>& kresli);

template <class T>
void KrokHromadnehoTisku(bool& pokracovat, const std::function<bool()>& brana, const QString& trida,
                         const std::function<void(T&, lhp::Canvas&)>& kresli)
{
    KrokHromadnehoTisku(
        pokracovat, brana, trida, [] () -> TFormular& { return VytvorFormular<T>(); },
        [&kresli](TFormular& f, lhp::Canvas& c) { kresli(dynamic_cast<T&>(f), c); });
}

// What the application asks of the table views and the report engine: the
// grid views, print forms and report windows of the computed tables, their
// closing before a computation, and the print routines of batch printing.
//
// Rules the callers rely on:
// - One service in force, `TiskoveSluzby()`; the program installs the real
//   one, and until it does the installed default does nothing: it opens no
//   window, shows no message and prints nothing.
// - A view accepts its work table only when "Quib.ini" of the work folder
//   names the loaded unit as computed and the table exists; otherwise it
//   shows "Dosud nebyl proveden výpočet !!!" and does nothing more. A report
//   window already open with the same report is not opened again.
// - The print routines paint one table onto the print job that the caller
//   began on the program's printer (`lhp::CurrentPrinter()`). When their
//   table was not computed for the loaded unit, those of the title page,
//   tables 1 to 5 and the harvest indicators clear `pokracovat` (the go-on
//   flag of batch printing) without a message and print nothing; that of
//   table 6 does so when "TABULKA6.DB" is missing. The batch run says
//   "Dosud nebyl proveden výpočet !!!" once, at its end.
#pragma once

#include "app/ZaznamyVypoctu.h"

#include <memory>

class TTiskoveSluzby {
public:
    virtual ~TTiskoveSluzby() = default;

    // ---- print forms and the title page ----
    virtual void ZobrazTab0() {}
    virtual void ZobrazTab1() {}
    virtual void ZobrazTab2() {}
    virtual void ZobrazTab3(bool detail) {}
    virtual void ZobrazTab4() {}
    virtual void ZobrazTab5() {}

    // ---- grid views ----
    virtual void ZobrazTab1D() {}
    virtual void ZobrazTab2D() {}
    // The detailed species list ("TABDETA3.DB") or the species groups ("TABULKA3.DB").
    virtual void ZobrazTab3D(bool detail) {}
    virtual void ZobrazTab4D() {}
    virtual void ZobrazTab5D() {}
    virtual void ZobrazTab6D() {}
    // Table 7 (harvest indicators), the protective forests split as the flags say.
    virtual void ZobrazEtat(bool vyclenitRezervace, bool vyclenitNPR) {}
    virtual void ZobrazMelDrevD() {}
    virtual void ZobrazDuvTez() {}
    virtual void ZobrazDuvTezN() {}
    virtual void ZobrazHolina() {}
    virtual void ZobrazGenKlas() {}
    virtual void ZobrazTVychod() {}

    // ---- report windows ----
    virtual void ZobrazSestavuTab6() {}
    virtual void ZobrazSestavuPloTab(bool levaStrana, TSpecOfArea druhPlochy) {}
    virtual void ZobrazSestavuPloTabSum(TSpecOfArea druhPlochy) {}
    virtual void ZobrazSestavuPloTabVerzeA(TSpecOfArea druhPlochy) {}
    virtual void ZobrazSestavuRekap() {}
    virtual void ZobrazSestavuRekVych() {}
    virtual void ZobrazSestavuMelDr(bool prekrocen) {}
    virtual void ZobrazSestavuDuvTO(bool vcetneNeumistene) {}
    virtual void ZobrazSestavuZales(TDruhZal druh) {}
    virtual void ZobrazSestavuZalDre() {}
    virtual void ZobrazSestavuGenKl() {}
    virtual void ZobrazSestavuVychova() {}

    // ---- closing before a computation ----
    // Closes every open report window (`TFSestCanvas`), the last opened first.
    virtual void ZavriSestavyCanvas() {}
    // Close the print form and grid views of one table, each only when open.
    virtual void ZavriTab1() {}
    virtual void ZavriTab2() {}
    virtual void ZavriTab3() {}
    virtual void ZavriTab4() {}
    virtual void ZavriTab5() {}
    virtual void ZavriTab6() {}
    virtual void ZavriTVychod() {}
    // Closes the grid view of table 1 (`TFQuib1D`) when it is open.
    virtual void ZavriTab1D() {}

    // ---- batch printing ----
    virtual void TiskniTab0(bool& pokracovat) {}
    virtual void TiskniTab1(bool& pokracovat) {}
    virtual void TiskniTab2(bool& pokracovat) {}
    virtual void TiskniTab3(bool detail, bool& pokracovat) {}
    virtual void TiskniTab4(bool& pokracovat) {}
    virtual void TiskniTab5(bool& pokracovat) {}
    virtual void TiskniSestavuTab6(bool& pokracovat) {}
    virtual void TiskniEtat(bool vyclenitRezervace, bool vyclenitNPR, bool& pokracovat) {}
    // The notice "Posílám sestavu na tiskárnu" (`TFHlTisk`), shown and
    // closed around a print run.
    virtual void ZobrazHlTisk() {}
    virtual void ZavriHlTisk() {}
};

// The go-on flag of a print run: batch printing sets it and passes it to
// the print routines as `pokracovat`.
extern bool PokracovatTisk;

// The service in force (never null: the do-nothing default until one is installed).
TTiskoveSluzby& TiskoveSluzby();
// Installs a service; returns the previous one. Null restores the default.
std::shared_ptr<TTiskoveSluzby> NastavTiskoveSluzby(std::shared_ptr<TTiskoveSluzby> sluzby);

// The table views and reports as the application reaches them (the menus,
// the computation command and the print-all run): the service the program
// installs in place of the do-nothing one.
//
// Rules the callers rely on:
// - Every view, report and print-all step is its table's or report's own
//   routine; the service only passes the call on.
// - The close routines close the forms of their table that are open (by
//   class name); every report window is closed by its exact class name
//   "TFSestCanvas", the last opened first.
// - The print notice is the user-interaction service's.
#pragma once

#include "app/TiskoveSluzby.h"

#include <QString>

class TSluzbySestav : public TTiskoveSluzby {
public:
    void ZobrazTab0() override;
    void ZobrazTab1() override;
    void ZobrazTab2() override;
    void ZobrazTab3(bool detail) override;
    void ZobrazTab4() override;
    void ZobrazTab5() override;

    void ZobrazTab1D() override;
    void ZobrazTab2D() override;
    void ZobrazTab3D(bool detail) override;
    void ZobrazTab4D() override;
    void ZobrazTab5D() override;
    void ZobrazTab6D() override;
    void ZobrazEtat(bool vyclenitRezervace, bool vyclenitNPR) override;
    void ZobrazMelDrevD() override;
    void ZobrazDuvTez() override;
    void ZobrazDuvTezN() override;
    void ZobrazHolina() override;
    void ZobrazGenKlas() override;
    void ZobrazTVychod() override;

    void ZobrazSestavuTab6() override;
    void ZobrazSestavuPloTab(bool levaStrana, TSpecOfArea druhPlochy) override;
    void ZobrazSestavuPloTabSum(TSpecOfArea druhPlochy) override;
    void ZobrazSestavuPloTabVerzeA(TSpecOfArea druhPlochy) override;
    void ZobrazSestavuRekap() override;
    void ZobrazSestavuRekVych() override;
    void ZobrazSestavuMelDr(bool prekrocen) override;
    void ZobrazSestavuDuvTO(bool neumistene) override;
    void ZobrazSestavuZales(TDruhZal druh) override;
    void ZobrazSestavuZalDre() override;
    void ZobrazSestavuGenKl() override;
    void ZobrazSestavuVychova() override;

    void ZavriSestavyCanvas() override;
    void ZavriTab1() override;
    void ZavriTab2() override;
    void ZavriTab3() override;
    void ZavriTab4() override;
    void ZavriTab5() override;
    void ZavriTab6() override;
    void ZavriTVychod() override;
    void ZavriTab1D() override;

    // The print-all steps run their table's gate (a failed one clears the
    // go-on flag).
    void TiskniTab0(bool& pokracovat) override;
    void TiskniTab1(bool& pokracovat) override;
    void TiskniTab2(bool& pokracovat) override;
    void TiskniTab3(bool detail, bool& pokracovat) override;
    void TiskniTab4(bool& pokracovat) override;
    void TiskniTab5(bool& pokracovat) override;
    // Table 6 has no gate: it needs "TABULKA6.DB".
    void TiskniSestavuTab6(bool& pokracovat) override;
    void TiskniEtat(bool vyclenitRezervace, bool vyclenitNPR, bool& pokracovat) override;

    void ZobrazHlTisk() override;
    void ZavriHlTisk() override;
};

// Table 7, "Údaje potřebné pro stanovení etátu celkové těžby": the painter
// (on the table-1 form's page scale), its window with "Tisk" and the
// maximum-felling dialog, and the routines that show and print it.
//
// Rules the callers rely on:
// - The painter reads "Quib.ini" and TABULKAE.DB afresh on every paint and
//   keeps the figures in `UdajeEtatu` for the rest of the run; the dialog
//   reads the placed tending felling of the whole unit from there (the last
//   paint of any variant).
// - It sets the canvas font to size 10, character set 238, but keeps the
//   face the caller left (Courier New on the printer and on new page
//   pictures), and lays the page out in its cells with margins of 0.75 inch.
// - Three variants: the protection forests as computed, without reserves
//   and first zones (`OchBezRZ`), without national nature reserves
//   (`OchBNpr`). A work table too short for the variant paints nothing.
// - Table 7 draws no lines. The print-all step turns the page a quarter
//   only when the printer is portrait; "Tisk" prints on landscape paper.
#pragma once

#include "app/Formulare.h"

#include <QString>

#include <memory>

namespace lhp {
class Canvas;
class PagePicture;
}
class TFQuib1;

// The figures of one record of TABULKAE.DB.
struct TUdajEtatu {
    double Plocha = 0, PrumObm = 0, PrumObnD = 0, PloMyt = 0, ZasMyt = 0, PloMytV = 0, ZasMytV = 0;
    double TVzProcVEt = 0, TVzProcEt = 0, TVUmis = 0, TOZProc = 0, TOUmis = 0, NPasHa = 0, NPasHaV = 0;
    double VybPlocha = 0, VybZasoba = 0, VybTvyb = 0;
};

// The records of the last paint, in the work table's order: 0 commercial,
// 1 special-purpose, 2 both, 3 protection, 4 zones, 5 protection with
// zones, 6 whole unit, 7 protection without zones, 8 zones inside
// protection, 9 protection without national nature reserves, 10 those
// reserves inside protection.
extern TUdajEtatu UdajeEtatu[11];

// The suffix of the rows whose subcategories 32e and 32g may be derived
// inductively.
QString PriponaEtatu(bool e32, bool g32);

// Paints table 7 with the table-1 form's scale and turn.
void SestEtat(TFQuib1& f, lhp::Canvas& canvas, bool OchBezRZ, bool OchBNpr);

class TFQuibEt : public TFormular {
public:
    TFQuibEt();
    ~TFQuibEt() override;

    std::unique_ptr<lhp::PagePicture> Image1;
    bool TabetOBRZ = false;
    bool TabetOBNpr = false;

    // "Tisk": the shown variant as a job of its own on landscape paper.
    void TiskClick();
    // "Výše těžeb a ukazatelé ZU": the maximum-felling dialog, modal.
    void ZaznEtatClick();
    // "&Návrat".
    void BitBtn1Click() { Close(); }
};

void ZobrazEtat(bool OchBezRZ, bool OchBNpr);
void TiskniEtat(bool OchBezRZ, bool OchBNpr, bool& pokracovat);

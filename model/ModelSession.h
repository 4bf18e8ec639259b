// The program-wide values of the plan model and the stand rules: option
// switches (most of them overwritten from "phs.ini" by the data-store
// modules), answers remembered for all further cases, the record view's
// display switches and the code classification limits.
//
// One object holds them all. `ResetModelSession` gives every value the state
// the program has after all start-up functions have run, and also puts back
// the two values of the forest base that the plan code switches: the bark
// switch and the store kind. Every test fixture of the plan model and the
// rules calls it, so that no test sees what another changed.
#pragma once

#include "forest_base/LesCiselTBiVCL.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lhp {

// A remembered answer to a question that may be answered for all cases.
enum class TPametOdpovedi : uint8_t {
    Ptat,     // not answered for all: ask
    Ano,      // yes, ask again next time
    AnoVsem,  // yes to all
    Ne,       // no, ask again next time
    NeVsem,   // no to all
};

struct ModelSessionState {
    // ---- option switches of the plan model ----

    // The bark switch: while on, species rows read and write their volumes
    // without bark. It is the forest base's `PocitatOdkorneneZasoby`; change
    // it through `TStrazOdkorneni` (forest_base/ELesObec.h).
    static bool& OdkorneneZasoby();
    // The stores keep the bark switch here while they switch it off.
    bool UlozeneOdkorneneZasoby = false;
    bool TransformovatDleMajitele = false;
    bool UpravitEtatProXML = false;
    bool ProbirkyZTabulky = false;          // "probirky_Z_Tabulky"
    bool ZasetrovatHodnotnePrimesy = false; // "ZasetrovatHodnotnePrimesy"
    // How the writer of LES_URAD treats cadastral codes ("Katastr6mist9Mist");
    // the writer normalises it in place.
    QString RezimKatastru;
    bool HlasitChybneVyuziti = true;
    bool PocitatHSdleKolvinPostaru = true;  // "PocitatHSdleKolvinPostaru"
    bool CiselnikZvlStBezOchrPrir = true;   // "CiselnikZvlStBezOchrPrir"
    // Fill categories, special statuses and nature protection from the
    // per-stand tables ("DoplnovatKtgZvlOchrZeSamostTabulek"). The plan
    // model's start-up sets it on; the record view's start-up, which runs
    // later, sets it off again, so it is off after start-up until a data
    // module reads "phs.ini".
    bool DoplnovatKtgZvlOchrZeSamostTabulek = false;
    bool OdvozTezbyZHS = false;                       // "ODVOZ_TEZzHS"
    bool VMzdNeexportovatMezeruJakoNulu = false;
    bool TriditKategoriePredHSdleKolvin = false;      // "triditKategoriePredHSdleKOLVIN"
    bool CelOddZahrn = false;                         // "CelOddZahrn"
    bool DleBrambusaATolinkaUpozadovaniSmrku = false; // "DleBrambusaATolinkaUpozadovaniSmrku"

    // ---- answers remembered by the stand rules ----

    // "Dotaz na změnu těž.plochy.": the answer and whether it holds for all.
    bool OdpovedZmenitPlochuTO = false;
    bool OdpovedZmenitPlochuTOProVsechny = false;
    // Whether a stand group of zero area is still reported.
    bool OznamovatNulovePlochySkupin = true;
    // The felling-method questions of the storey area rule, for methods
    // "4", "5" and "6".
    std::array<TPametOdpovedi, 3> OdpovediTezbaDlePlochy{TPametOdpovedi::Ptat, TPametOdpovedi::Ptat,
                                                         TPametOdpovedi::Ptat};
    // "Ano všem" to the change of the nature-protection value.
    bool OdpovedOchrPrirProVsechny = false;

    // ---- the record view ----

    int32_t ProvadetDrevinaExit = 1;
    int32_t ZobrazovatPoskozeni = 0;
    // 1: a new species row is offered the rest of the storey's shares to 100.
    int32_t NabizetZast100 = 0;
    bool NezobrazovatNMD_DTO = false;
    // The year of the bark-beetle balance the record view reads.
    int32_t RokKurovce = 0;

    // ---- code classification limits of the completions ----

    int32_t MezKodu1 = 0;
    int32_t MezKodu2 = 0;
    int32_t MezKodu3 = 0;
};

// The one state of the run.
ModelSessionState& ModelSession();

// Every value back to its state after the program's start-up; the bark
// switch off and the store kind `GlobTypDatLHP` back to `NeniLHP`.
void ResetModelSession();

}  // namespace lhp

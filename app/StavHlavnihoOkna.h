// What the main window holds that the computation and the report windows
// read: the program's version text, the area kind of the area-table
// reports, whether the ameliorating-species report prints the reason, and
// the captions of the afforestation kinds of its menu.
//
// The window sets these; code without a window (tools, tests) sets them
// directly. One object, `StavHlavnihoOkna()`, for the whole program.
#pragma once

#include "app/ZaznamyVypoctu.h"

#include <QString>

#include <array>

struct TStavHlavnihoOkna {
    QString Verze;                         // the program's version text
    TSpecOfArea SpecOfArea = soaPlocha;    // chosen by opening an area-table submenu
    bool VypisovatDuvod = true;            // menu item "Vypisovat důvod"
};

TStavHlavnihoOkna& StavHlavnihoOkna();

// The menu captions of the afforestation kinds 1 to 6 (`zal1` ... `zal6`).
inline constexpr std::array<const char*, 6> kDruhyZalesneni = {
    "1 - Stávající holiny",      "2 - Opakované zalesnění", "3 - Z plánované těžby",
    "4 - Holiny z delimitace",   "5 - Podsadby",            "6 - Doplnění kultur a nárostů",
};

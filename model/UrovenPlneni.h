// The plan levels by which a walk over the loaded plan moves its cursors
// and by which the summaries are filled.
#pragma once

#include <cstdint>

enum TUrovenPlneni : uint8_t {
    poOddeleni,
    poDilec,
    poPorost,
    poSkupinu,
    PoEtaz,
    PoNavrh,
    PoDrevinu,
    PoEvidenci,
    PoPoskoz,
    PoZalesneni,
    PoJine,
    PoOstatni,
    PoBezlesi,
    poKategorii1,
    PoZvlSt,
    PoNeplnit,
};

// The connection of a forest unit to the owner-return table: the opened
// table and the two column-rule lists read from "phs.ini" of the management
// set. The connection owns its table and its lists; the unit holds the
// connection as a child and in `PripojeniMajitele`.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <memory>

class TLesniStringListElement;

class TPripojeniMajitele : public TObecnyLesniPrvek {
    LHP_CLASS(TPripojeniMajitele, TObecnyLesniPrvek)
public:
    std::unique_ptr<lhp::Dataset> FNavraty;
    TLesniStringListElement* FPredpisPripojeniKolonekNavratu = nullptr;           // a child
    TLesniStringListElement* FPredpisPripojeniKolonekCiselnikuMajitele = nullptr;  // a child

    lhp::Dataset* GetNavraty() { return FNavraty.get(); }
    TLesniStringListElement* GetPredpisPripojeniKolonekNavratu() { return FPredpisPripojeniKolonekNavratu; }
    TLesniStringListElement* GetPredpisPripojeniKolonekCiselnikuMajitele()
    {
        return FPredpisPripojeniKolonekCiselnikuMajitele;
    }
};

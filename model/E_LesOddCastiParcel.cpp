// Completions over a whole loaded compartment that the forest-unit context
// runs on each compartment it loads.
//
// The walk goes through sub-compartments, stands and their area elements in
// set order; each set's size is read once when its walk starts.
#include "model/E_LesOdd.h"

void TOddeleni::DoplnCastParcely()
{
    // Reading the current parcel part makes the first part current, or a
    // new part when there is none; a second run finds every part in place.
    TDilecMN* dilce = GetDilecMN();
    if (!dilce)
        return;
    const int32_t pocetDilcu = dilce->GetCount();
    for (int32_t d = 0; d < pocetDilcu; ++d) {
        TPorostMN* porosty = static_cast<TDilec*>(dilce->Get(d))->GetPorostMN();
        const int32_t pocetPorostu = porosty->GetCount();
        for (int32_t p = 0; p < pocetPorostu; ++p) {
            auto* porost = static_cast<TPorost*>(porosty->Get(p));
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            const int32_t pocetSkupin = skupiny->GetCount();
            for (int32_t i = 0; i < pocetSkupin; ++i)
                static_cast<TPorostniSkupina*>(skupiny->Get(i))->GetCastParcely();
            TLesniMnozina* neporostni[] = {porost->GetBezlesiMN(), porost->GetJinyPozemekMN()};
            for (TLesniMnozina* m : neporostni) {
                const int32_t pocet = m->GetCount();
                for (int32_t i = 0; i < pocet; ++i)
                    static_cast<TLesniPlosnyNeporostniPrvek*>(m->Get(i))->GetCastParcely();
            }
        }
    }
}

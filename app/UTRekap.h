// The recapitulation of the management book, as the computation run calls
// it in its first pass: the tables are created before the first
// compartment, every stand, stand group, storey, species and afforestation
// row is handed over with its indices in the loaded compartment, each
// compartment is closed, and the tables are finished between the phases.
//
// Rules the callers rely on:
// - One object, `FTRekap()`, for the whole program.
// - Nothing is written until the recapitulation is built: every call does
//   nothing and shows nothing.
// - `Zavri` closes whatever is open; the run calls it when an error ends it.
#pragma once

#include <QString>

#include <cstdint>

class TFTRekap {
public:
    // Creates the tables; `OtevriTRekap` then opens the stand table.
    void ZalozDB();
    void OtevriTRekap();
    // The working list of stands and the tending record of the run, and the
    // unit they are for.
    void ZalozSeznamAVychovu();
    void NastavLHC(int32_t kod, const QString& nazev);
    void UvolniSeznamAVychovu();

    void ZpracujPorost(int dilec, int porost);
    void ZpracujPSK(int dilec, int porost, int skupina);
    void ZpracujEtaz(int dilec, int porost, int etaz, int skupina);
    void ZpracujDrevina(int dilec, int porost, int drevina, int etaz, int skupina);
    void ZpracujDrevZales(int dilec, int porost, int zalesneni, int etaz, int skupina);
    // End of a compartment.
    void ZpracujODD();
    // End of the first pass: the tending table written, the stand table closed.
    void KonecDB();
    // The workbook.
    void NaplnExcel();
    void Zavri();
};

TFTRekap& FTRekap();

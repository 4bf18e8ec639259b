// The recapitulation of the management book, as the computation run calls
// it in its first pass: the tables are created before the first
// compartment, every stand, stand group, storey, species and afforestation
// row is handed over with its indices in the loaded compartment, each
// compartment is closed, and the tables are finished between the phases.
//
// Rules the callers rely on:
// - One object, `FTRekap()`, for the whole program.
// - "TREKAP.DB" gets one row per stand of the compartment, zeros included,
//   written when the compartment ends (`ZpracujODD`), in the order the
//   stands were first met. A stand is known by its sub-compartment and its
//   own designation, kept apart ("1" + "12" and "11" + "2" are two
//   stands); the list starts empty for every compartment. DIL and POR are
//   cut to one character, as the columns hold.
// - "TREKVYCH.DB" gets its sixteen rows at `KonecDB`: category groups 0
//   (all), 1, 2, 3, each with cleaning, cleaning up to 40 years, thinning
//   and thinning up to 40 years. The group of a storey is the first
//   character of its stand's main category: a digit above 3 counts as 3,
//   "0" or no digit as 1, so the tending record never gets a row beyond
//   its four and row 0 is the sum of rows 1 to 3.
// - The stand list and the tending record live from `ZalozSeznamAVychovu`
//   to `UvolniSeznamAVychovu`; calls for a stand without them, or before
//   `ZpracujPorost`, add nothing.
// - The calls for a stand's groups, storeys, species and afforestation rows
//   follow its `ZpracujPorost`, and the loaded compartment stays the same
//   until `ZpracujODD`: the stand found there serves them, and so does the
//   category group of its first storey.
// - `NaplnExcel` writes the workbook "TRekap.xlsx" ("TRekap.xls" for a
//   spreadsheet program of version 11 or less) in the work folder from the
//   rows of "TREKAP.DB" and the tending record. When the spreadsheet
//   program cannot be started nothing is written and the run goes on; an
//   error while writing is shown, the workbook is closed unsaved, and the
//   run goes on with its tables intact.
// - `Zavri` closes whatever is open and frees the working data; the run
//   calls it when an error ends it.
#pragma once

#include "app/KancelarskeVystupy.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lhp {
class Dataset;
}

// One stand of the current compartment.
class TPorost;

class TZaznPorost {
public:
    QString ZDil, ZPor;
    double Plocha = 0, Zasoba = 0, TVObj = 0, TVPlo = 0, TOObj = 0, TOPLo = 0, Prorez = 0;
    double Zal1 = 0, Zal2 = 0, Zal3 = 0, Zal4 = 0, Zal5 = 0, Zal6 = 0;
};

// The tending of the whole unit by category group: row 0 all groups, rows
// 1 to 3 the groups. Of the 16 values of a row, 0-3 are the cleaning area,
// the area times the number of cleanings, the urgent area and the area
// times the urgency weight, 4-7 the same for storeys up to 40 years, 8-15
// the same for thinnings.
class TRekapVychova {
public:
    int32_t LHCKod = 0;
    QString LHCNaz;
    std::array<std::array<double, 16>, 4> ktg{};
};

class TFTRekap {
public:
    TFTRekap();
    ~TFTRekap();
    TFTRekap(const TFTRekap&) = delete;
    TFTRekap& operator=(const TFTRekap&) = delete;

    // Creates both tables anew in the work folder; `OtevriTRekap` then
    // opens the stand table.
    void ZalozDB();
    void OtevriTRekap();
    // The working list of stands and the tending record of the run, and the
    // unit they are for.
    void ZalozSeznamAVychovu();
    void NastavLHC(int32_t kod, const QString& nazev);
    void UvolniSeznamAVychovu();

    // The indices point into the compartment the forest unit has loaded.
    void ZpracujPorost(int dilec, int porost);
    void ZpracujPSK(int dilec, int porost, int skupina);
    void ZpracujEtaz(int dilec, int porost, int etaz, int skupina);
    void ZpracujDrevina(int dilec, int porost, int drevina, int etaz, int skupina);
    void ZpracujDrevZales(int dilec, int porost, int zalesneni, int etaz, int skupina);
    // End of a compartment: its stands into "TREKAP.DB", the list emptied.
    void ZpracujODD();
    // End of the first pass: the tending table written, the stand table closed.
    void KonecDB();
    // Completes the tending record (row 0 := the sum of the groups) and
    // writes "TREKVYCH.DB".
    void VypVychova();
    // The workbook, with its sheets "Rekapitulace" and "Výchova".
    void NaplnExcel();
    void ExcelRekap();
    void ExcelVychova();
    void Zavri();

    // The run's working data (between `ZalozSeznamAVychovu` and
    // `UvolniSeznamAVychovu`): the stands of the compartment under their
    // keys, in the order met, and the tending record.
    using TSeznamPorostu = std::vector<std::pair<QString, std::unique_ptr<TZaznPorost>>>;
    TSeznamPorostu* SeznamPorostu() { return seznam_.get(); }
    TRekapVychova* RekapVychova() { return vychova_.get(); }

    // The spreadsheet objects while the workbook is written.
    TExcelVariant ExApp, ExWBook, ExSheet;

private:
    TZaznPorost* Aktualni() const;

    std::unique_ptr<lhp::Dataset> TRekap;
    std::unique_ptr<TSeznamPorostu> seznam_;
    std::unique_ptr<TRekapVychova> vychova_;
    // The stand the calls are at: its index in the list (-1: none) and its
    // sub-compartment and stand designations.
    int aktualni_ = -1;
    QString dilec_, porost_;
    // The stand of the last `ZpracujPorost`, by its indices, for the calls
    // of its groups, storeys and species rows: the compartment does not
    // change until `ZpracujODD`. Its category group for the tending record
    // is worked out at its first storey (0: not yet).
    struct TPorostRekapitulace {
        int dilec = -1, porost = -1;
        TPorost* prvek = nullptr;
        int skupinaKategorie = 0;
    } porostRekapitulace_;
    TPorost* PorostNaIndexech(int dilec, int porost);
};

TFTRekap& FTRekap();

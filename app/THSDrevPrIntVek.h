// The average stocking accumulator of the computation run: for every
// management set, species code and age class, the area-weighted average
// stocking of the whole unit, collected in the first pass and answered in
// the second (the thinning percentages depend on it, not on the stocking of
// the single stand).
//
// Invariants:
// - One block of sums per management set, found by its code without regard
//   to letter case; a set that was never added answers 0 from every reader.
// - Each block holds, per species code 0-99, etat kind and age class 0-20,
//   the sums of area, actual area, area x group stocking, area x storey
//   stocking and actual area x storey stocking, and the three averages
//   derived from them. An average over a cell without area is 0.
// - The averages are computed lazily: adding a row marks them stale, the
//   next read recomputes every block first, so adding and reading may
//   interleave freely.
// - A species code or age class outside its range is never stored (it has
//   no cell) and reads 0.
// - Only the deductive half reaches the diagnostic table "PRUMZAKM.DB",
//   which is written only when the folder "prumzakm" exists in the program
//   folder.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// How the etat of a storey is derived: inductively or deductively.
enum TOdvEt { induk, deduk };

// One management set's sums.
class TDrevPrIntVek {
public:
    static constexpr int kDrevin = 100;      // species codes 0-99
    static constexpr int kOdvEt = 2;         // induk, deduk
    static constexpr int kVelicin = 8;       // quantities 0-7
    static constexpr int kVekovychStupnu = 21;  // age classes 0-20

    // Quantities: 0 area, 1 actual area, 2 area x group stocking,
    // 3 area x storey stocking, 4 actual area x storey stocking,
    // 5 average group stocking (2)/(0), 6 average actual storey stocking
    // (4)/(1), 7 average storey stocking (3)/(0).
    double APrIntVek[kDrevin][kOdvEt][kVelicin][kVekovychStupnu] = {};
};

// The list of management sets with their blocks.
class THSDrevPrIntVek {
public:
    THSDrevPrIntVek();
    ~THSDrevPrIntVek();
    THSDrevPrIntVek(const THSDrevPrIntVek&) = delete;
    THSDrevPrIntVek& operator=(const THSDrevPrIntVek&) = delete;

    // True while the averages are up to date.
    bool VypoctenPrumer = false;

    // Adds one species row of a storey: Ploch and plochSkut in hectares,
    // ZakmSkup the summed stocking of the stand group's storeys, ZakmEtaz
    // the storey's stocking (tenths).
    void ZaznamHS(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt, double Ploch, double plochSkut,
                  int ZakmSkup, int ZakmEtaz);
    // Computes the three averages of every block.
    void PrumerZakmeneni();
    // Average group stocking.
    double Zakmeneni(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt);
    // Average actual storey stocking.
    double ZakmeneniSkut(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt);
    // Average storey stocking.
    double ZakmeneniEt(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt);
    // Writes "PRUMZAKM.DB" into the folder "prumzakm" of the program folder
    // when that folder exists, an earlier table there removed whole first
    // (with its .PX and any other file of it). SezDrev holds the species
    // abbreviations by code; kodLHC is the unit's code written into every
    // row.
    void UlozDoTabulky(const QStringList& SezDrev, const QString& kodLHC);
    // Frees every block and empties the list.
    void Clear();

    int Count() const { return int(polozky_.size()); }
    const QString& Strings(int i) const { return polozky_[size_t(i)].hs; }
    TDrevPrIntVek* Objects(int i) const { return polozky_[size_t(i)].blok.get(); }
    // Position of the set, letter case ignored; -1 when absent.
    int IndexOf(const QString& HS) const;

private:
    struct Polozka {
        QString hs;
        std::unique_ptr<TDrevPrIntVek> blok;
    };
    double Prumer(int velicina, const QString& HS, int Drev, int Vekst, TOdvEt OdvEt);

    std::vector<Polozka> polozky_;
    // The set found last: the rows of a storey's species come one after
    // another with one set. No two sets differ by letter case only, so the
    // one that matches is the first that does.
    mutable size_t posledni_ = 0;
};

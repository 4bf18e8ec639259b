// Increments from the growth table: the current increment, the mean
// increment and the total production per year of a species at an age, site
// index and rotation period.
//
// The growth table is reached through TRustovaTabulka, the few operations the
// lookup needs of the code list: it is ordered on the key (representative
// species code, absolute site index, age, second age).
#pragma once

#include <QString>

#include <cstdint>

class TRustovaTabulka {
public:
    virtual ~TRustovaTabulka() = default;
    virtual bool Active() const = 0;
    virtual void Open() = 0;
    // Positions on the first row whose key is not below the given key, or on
    // the last row when every key is below it.
    virtual void FindNearest(const QString& kod, int bonita, int vek, int vek2) = 0;
    // A field of the current row as an integer (0 when null).
    virtual int32_t AsInteger(const QString& pole) const = 0;
};

struct THodnotyRustoveTabulky {
    int beznyPrirust = 0;     // current increment ("BEZNPRIR")
    int prumernyPrirust = 0;  // mean increment per year of the rotation ("Z_HR_H")
    int celkovaProdukce = 0;  // total production per year of the rotation ("CELKPROD")
};

// All three are 0 without a growth table.
THodnotyRustoveTabulky DejHodnotyRustoveTabulky(TRustovaTabulka* tabulka, const QString& kodDreviny,
                                                int vek, int bonitaAbsolutni, int obmyti,
                                                bool odkorneno);

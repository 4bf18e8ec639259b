/*
 * Reads the current increment, the mean increment and the total production per year for a species
 * from the growth table through TRustovaTabulka. It maps the species to its group's representative
 * code and rounds age and rotation down to table steps. It then fills the result from two
 * nearest-key lookups and can convert the values to stock under bark.
 */
#include "forest_base/GrowthTable.h"

#include "forest_base/BarkConversion.h"
#include "forest_base/GrowthIndex.h"
#include "platform/NumberFormat.h"

#include <algorithm>

namespace {

// The species whose rows stand for a growth-table group 0 to 4; group 4 has
// no rows of its own.
QString ReprezentativniKod(int skupina)
{
    switch (skupina) {
    case 0: return QStringLiteral("SM");
    case 1: return QStringLiteral("BO");
    case 2: return QStringLiteral("BK");
    case 3: return QStringLiteral("DB");
    default: return QStringLiteral("XXX");
    }
}

}  // namespace

THodnotyRustoveTabulky DejHodnotyRustoveTabulky(TRustovaTabulka* tabulka, const QString& kodDreviny,
                                                int vek, int bonitaAbsolutni, int obmyti,
                                                bool odkorneno)
{
    THodnotyRustoveTabulky h;
    if (!tabulka)
        return h;
    if (!tabulka->Active())
        tabulka->Open();

    const QString kod = ReprezentativniKod(SkupinaRustoveTabulky(kodDreviny));
    // Age goes down to its decade, capped at 120, and the current increment comes from the row
    // whose second age is five more: age 87 looks up (kod, site index, 80, 85).
    const int decennium = std::min(vek / 10 * 10, 120);
    const int doba = std::min(obmyti / 5 * 5, 130);

    tabulka->FindNearest(kod, bonitaAbsolutni, decennium, decennium + 5);
    h.beznyPrirust = tabulka->AsInteger(QStringLiteral("BEZNPRIR"));

    // The means are read at an age of at least 40, with the rotation as second key: age 20 and
    // rotation 112 look up (kod, site index, 40, 110).
    tabulka->FindNearest(kod, bonitaAbsolutni, std::max(decennium, 40), doba);
    // A rotation under 5 gives doba 0, which leaves both means at 0 instead of dividing by it.
    if (doba > 0) {
        h.prumernyPrirust = static_cast<int>(
            lhp::RoundHalfEven(static_cast<long double>(tabulka->AsInteger(QStringLiteral("Z_HR_H"))) / doba));
        h.celkovaProdukce = static_cast<int>(
            lhp::RoundHalfEven(static_cast<long double>(tabulka->AsInteger(QStringLiteral("CELKPROD"))) / doba));
    }

    if (odkorneno) {
        h.beznyPrirust = OdkorZasobu(h.beznyPrirust, kodDreviny);
        h.prumernyPrirust = OdkorZasobu(h.prumernyPrirust, kodDreviny);
        h.celkovaProdukce = OdkorZasobu(h.celkovaProdukce, kodDreviny);
    }
    return h;
}

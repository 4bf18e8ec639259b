// Record types of the computation run that the table views and the exports
// read as well. Each type carries the fields its writer fills; the
// accumulators of the statutory tables join here with their writers.
#pragma once

#include <QString>

#include <cstdint>

// One cadastral territory of table 6, kept in the run's sorted list under
// its code formatted right-aligned in nine characters.
class TZazKat {
public:
    QString Nazev;  // at most 20 characters
    int32_t Kod = 0;
    double PlPor = 0, PlBezl = 0, PlJinPoz = 0;  // areas of stand groups, non-stocked and other land, ha
    double VyPor = 0, VyBezl = 0, VyJinPoz = 0;  // the same as measured areas
};

// The sums of table 5. A row holds five values: storey area, actual storey
// area, conifer, broadleaf and total growing stock. `kat` is indexed by
// category group (0 to 2 for the groups 1 to 3, 3 for all) and forest form
// (0 high forest, 1 low forest, 2 coppice with standards, 3 all); `katv`
// (selection forest) and `katVybLes` by category group. All zero at the
// start of a run.
struct TSumTab5 {
    double kat[4][4][5] = {};
    double katv[4][5] = {};
    double katVybLes[4][5] = {};
};

// The kinds of the afforestation report.
enum TDruhZal { cel, hol, vyl, tez, zal1, zal2, zal3, zal4, zal5, zal6 };

// Area or measured area in the area tables.
enum TSpecOfArea { soaPlocha, soaVymera };

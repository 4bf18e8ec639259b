// Yield-table functions of the species rows: mean-tree volumes, the stock
// by height and the table growing stock from diameter and height, the basal
// area, the coppice-oak stock and the percentage of regeneration felling.
#pragma once

#include "forest_base/ModelStatus.h"

#include <QString>

// V1: the mean-tree volume shown as the row's table volume; V2: the second
// mean-tree volume, by which the stock divides into the number of trees;
// Z: the yield-table stock per hectare at the height; ZT: the table growing
// stock per hectare, Z · V1 / V2. Each value has its status; a value without
// a model or without a defined result is 0.
struct TTabulkoveHodnoty {
    double V1 = 0;
    double V2 = 0;
    double Z = 0;
    double ZT = 0;
    StavVypoctu stavV1 = StavVypoctu::Spocteno;
    StavVypoctu stavV2 = StavVypoctu::Spocteno;
    StavVypoctu stavZ = StavVypoctu::Spocteno;
    StavVypoctu stavZT = StavVypoctu::Spocteno;
};

// Diameter D in cm at breast height, height H in m; only the first three
// characters of the species code count.
TTabulkoveHodnoty VratTabulkoveHodnoty(const QString& kodDreviny, double D, double H);
// Basal area per hectare: D²/40000 · (Z / V2) · π when V1 > 0.0001, else 0.
double ZakladnaZTabulek(const QString& kodDreviny, double D, double H, StavVypoctu* stav = nullptr);
// The same value; kept apart for the callers of the new method.
double ZakladnaZTabulekPoNovu(const QString& kodDreviny, double D, double H,
                              StavVypoctu* stav = nullptr);
// Table stock by the new method, c · D^d · H^e; 0 for growth indexes without
// constants (all but spruce, pine, oak and beech).
double TabulkovaFunkcePoNovu(int indexRustu, double D, double H, StavVypoctu* stav = nullptr);

// Coppice-oak stock in m3 per hectare, interpolated in the table by age
// (clamped to 20-80) and height; 0 below 8 m, extrapolated above 22 m.
int HodnotaVymladkovehoDubu(int vek, int vyska);
// Per cent of regeneration felling by the age, the rotation period and the
// regeneration period; 0 for a regeneration period outside 10-60 years.
int ProcentoZasahuZTabulky(int vek, int obmyti, int obnovniDoba);

// Growth curves of the tree species and the site index derived from them.
// Heights in metres, ages in years, site indexes in metres at age 100.
//
// Every routine that may lack constants or meet an undefined step takes an
// optional status: with BezModelu or BezHodnoty the answer is 0 (see
// ModelStatus.h).
#pragma once

#include "forest_base/ModelStatus.h"

#include <QString>

// Height at an age by the growth function of model 1 to 4 of a growth index
// for the site index S: H(t) = A · (1 − e^(−k·t))^(1/P). Only spruce, pine,
// oak and beech have these models.
double RustovaFunkce(int vek, int model, int indexRustu, double S, StavVypoctu* stav = nullptr);
// The site index at which RustovaFunkce reaches the height at the age, by
// halving steps from 30.
double InverzniRustovaFunkce(int vek, int model, int indexRustu, double vyska,
                             StavVypoctu* stav = nullptr);

// The even absolute site index whose curve passes nearest the height at the
// age; 0 for species without a growth model and for ages below 8. The
// smallest deviation is written only when the curves were compared.
int SpoctiBonituAbsolutni(const QString& kodDreviny, int vek, int vyska, double& odchylka,
                          StavVypoctu* stav = nullptr);
// Site index reached by halving steps within the growth index's range;
// posledniRozdil is the last difference of height and curve.
double BonitaZVyskyAVeku(int indexRustu, double vyska, double vek, double& posledniRozdil,
                         StavVypoctu* stav = nullptr);
// Height of the site-index curve at the age, the index clamped to its range.
double HodnotaRustoveKrivky(int indexRustu, double bonita, double vek, StavVypoctu* stav = nullptr);
double HodnotaRustoveKrivkyDreviny(const QString& kodDreviny, double bonita, double vek,
                                   StavVypoctu* stav = nullptr);

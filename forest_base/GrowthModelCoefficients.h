// Constants of the growth and yield models: one row per growth index and
// model. A constant that has not been published is kChybi; a model is used
// only when every constant of its row is known, otherwise the routines answer
// "no model" (see ModelStatus.h). Adding published constants means replacing
// kChybi in the row; no code changes.
//
// Layout of the constants by model (the formulas are in GrowthCurves.cpp and
// YieldTables.cpp):
//  KrivkaBonity    site-index curve of an absolute site index B: A(B) from
//                  c0..c5, k(B) from c6..c11, P(B) from c12..c17, each
//                  c·B^5 + c·B^4 + c·B^3 + c·B^2 + c·B + c
//  RustovaFunkce1  A, P
//  RustovaFunkce2  a0, a1, P            (A = a1·S + a0)
//  RustovaFunkce3  a0, a1, p0, p1       (A = a1·S + a0, P = p1·S + p0)
//  RustovaFunkce4  k, p0, p1            (P = p1·S + p0)
//  ObjemV2, ObjemV1  mean-tree volumes; the constants follow the formula of
//                  the growth index:
//      0, 3        V2: c1, a1, b1                V1: c2, a2, b2
//      1           V2: c1, a1, e1, b1            V1: c2, a2, b2
//      2           V2: c1, a1, c0, b1            V1: c2, b2, a2
//      4           V2: f for 1, 1/D, 1/D², 1/D³, H, D·H, D²·H, D³·H
//                  V1: g1 for 1, 1/H, 1/H², 1/D, H/D, H²/D, then g2 for
//                      1/D², H/D², H²/D², 1/D³, H/D³, H²/D³
//      5           V2: f for 1, D, D², D³, H, D·H, D²·H, D³·H
//                  V1: g for 1, 1/D, 1/D², 1/D³, H, D·H, D²·H, D³·H
//      6           V2: c1, c2, c3                V1: c4, c0, c5, c6
//      7, 11       V2: c1, k1, a1, c0, b1        V1: c2, k2, a2, c3 (and b2 for 7)
//      8, 9        V2: c1, a1, e1, b1, f1        V1: c2, b2, t
//    Douglas fir (12) uses the volume constants of fir (3), hornbeam (10)
//    those of black locust (11); they have no rows of their own.
//  ZasobaZ         stock by height: z5, z4, z3, z2, z1, z0, the height cap
//                  and the slope above it (kBezMeze: no cap)
//  FunkcePoNovu    c, d, e of the new-method table stock c·D^d·H^e
#pragma once

#include <cstdint>
#include <limits>

namespace lhp::growthmodels {

enum class Model : uint8_t {
    KrivkaBonity,
    RustovaFunkce1,
    RustovaFunkce2,
    RustovaFunkce3,
    RustovaFunkce4,
    ObjemV2,
    ObjemV1,
    ZasobaZ,
    FunkcePoNovu,
};

inline constexpr int kMaxKonstant = 18;
inline constexpr double kChybi = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kBezMeze = std::numeric_limits<double>::infinity();
inline constexpr double X = kChybi;  // short form inside the table below

struct RadekModelu {
    int8_t indexRustu;
    Model model;
    int8_t pocet;  // constants used of c
    double c[kMaxKonstant];
};

using enum Model;

inline constexpr RadekModelu kKonstantyModelu[] = {
    // Site-index curves.
    {0, KrivkaBonity, 18,
     {-2.304044e-08, -3.298132e-05, 0.003637155, -0.1307877, 3.066846, -11.53434,
      6.613055e-10, -5.04623e-08, 5.442134e-07, 7.075253e-05, -0.004124547, 0.09686884,
      4.50891e-08, -8.505454e-06, 0.0005286943, -0.01380787, 0.1783321, -0.7748832}},
    {1, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {2, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {3, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {4, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {5, KrivkaBonity, 18,
     {-1.928343e-06, 0.0001657751, -0.003880168, -0.01169429, 2.648134, -16.19054,
      8.048343e-09, -8.539291e-07, 2.844903e-05, -7.853354e-05, -0.01367818, 0.2303669,
      -4.031396e-08, 9.4399e-07, 7.461541e-05, -0.001929691, 0.03163752, -0.2354654}},
    {6, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {7, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {8, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {9, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {10, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {11, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {12, KrivkaBonity, 18, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},

    // Growth functions (only spruce, pine, oak and beech have them).
    {0, RustovaFunkce1, 2, {46.1221, 0.670385}},
    {0, RustovaFunkce2, 3, {13.2426, 1.00607, 0.782496}},
    {0, RustovaFunkce3, 4, {4.69937, 1.16735, 0.527199, 0.00518823}},
    {0, RustovaFunkce4, 3, {0.018, 0.527199, 0.00518823}},
    {1, RustovaFunkce1, 2, {43.47, 0.751328}},
    {1, RustovaFunkce2, 3, {18.5, 1.16, 0.9}},
    {1, RustovaFunkce3, 4, {13.5814, 0.916981, 0.143628, 0.0158335}},
    {1, RustovaFunkce4, 3, {0.018, 0.143628, 0.0158335}},
    {4, RustovaFunkce1, 2, {54.4084, 0.990771}},
    {4, RustovaFunkce2, 3, {17.0, 1.6, 0.9}},
    {4, RustovaFunkce3, 4, {14.9862, 0.997249, 0.39595, 0.00467562}},
    {4, RustovaFunkce4, 3, {0.018, 0.39595, 0.00467562}},
    {5, RustovaFunkce1, 2, {71.2237, 0.677029}},
    {5, RustovaFunkce2, 3, {23.0, 1.6, 0.75}},
    {5, RustovaFunkce3, 4, {21.5162, 0.883101, 0.175762, 0.00921755}},
    {5, RustovaFunkce4, 3, {0.018, 0.175762, 0.00921755}},

    // Mean-tree volumes.
    {0, ObjemV2, 3, {4.01384e-5, 1.821816, 1.132062}},
    {0, ObjemV1, 3, {0.00928540767, -1.02037409, 0.896100664}},
    {1, ObjemV2, 4, {X, 2.0752378, 0.0124923, X}},
    {1, ObjemV1, 3, {X, X, X}},
    {2, ObjemV2, 4, {X, X, X, X}},
    {2, ObjemV1, 3, {X, X, X}},
    {3, ObjemV2, 3, {X, X, X}},
    {3, ObjemV1, 3, {X, X, X}},
    {4, ObjemV2, 8, {X, X, X, X, X, X, X, X}},
    {4, ObjemV1, 12, {X, X, X, X, X, X, X, X, X, X, X, X}},
    {5, ObjemV2, 8, {X, X, X, X, X, X, X, X}},
    {5, ObjemV1, 8, {X, X, X, X, X, X, X, X}},
    {6, ObjemV2, 3, {X, X, X}},
    {6, ObjemV1, 4, {X, X, X, X}},
    {7, ObjemV2, 5, {X, X, X, X, X}},
    {7, ObjemV1, 5, {X, X, X, X, X}},
    {8, ObjemV2, 5, {X, X, X, X, X}},
    {8, ObjemV1, 3, {X, X, 0.011}},
    {9, ObjemV2, 5, {2.3284e-05, 1.8703, 0.0068, 1.1769, 0.0346}},
    {9, ObjemV1, 3, {1.066333, 1.027266, 0.01}},
    {11, ObjemV2, 5, {X, X, X, X, X}},
    {11, ObjemV1, 4, {X, X, X, X}},

    // Stock by height.
    {0, ZasobaZ, 8, {-3.337858e-06, 0.0002611765, -0.007342272, 0.4725315, 11.43678, -9.9649, 45, 38}},
    {1, ZasobaZ, 8, {X, X, X, X, X, X, 40, 23}},
    {2, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {3, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {4, ZasobaZ, 8, {X, X, X, X, X, X, 40, 23}},
    {5, ZasobaZ, 8, {X, X, X, X, X, X, 40, 32}},
    {6, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {7, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {8, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {9, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {10, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {11, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},
    {12, ZasobaZ, 8, {X, X, X, X, X, X, kBezMeze, 0}},

    // New-method table stock.
    {0, FunkcePoNovu, 3, {5.17464693438672, 1.24365090273776, 0.208504276623029}},
    {1, FunkcePoNovu, 3, {4.19697279248371, 1.12443992970618, 0.312403500848222}},
    {4, FunkcePoNovu, 3, {2.42066724394305, 1.12038398857206, 0.467253237464997}},
    {5, FunkcePoNovu, 3, {6.11513726868364, 1.01320159560722, 0.335589662502662}},
};

}  // namespace lhp::growthmodels

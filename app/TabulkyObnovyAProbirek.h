// The constant tables of the regeneration share and the thinning
// percentage that the computation run looks up, compiled in: nothing is
// read from files.
//
// - `TabulkaPodiluObnovy`: the share in per cent of a storey's area that
//   falls into regeneration in the plan decade. Row: the storey's age decade
//   minus its rotation decade, -7 to +7 (index row + 7). Column: the decade
//   of the regeneration period, 1 to 14 (periods 1-10 years ... 131-140;
//   index column - 1).
// - `TabulkaProbirek`: thinning percentages by thinning group (index 0 to 6,
//   named in `kNazvySkupinProbirek`), stocking in tenths 6 to 10 (index
//   stocking - 6) and age 10, 20 ... 110 years (index age / 10 - 1).
// - `SkupinaDrevinPodleKodu` takes a numeric species code 0 to 99 to a
//   species class 0 to 13; `SkupinaProbirkyPodleTridy` takes a class 0 to 17
//   to a thinning group. No species code reaches class 14 ("ker"); the group
//   "sm" comes only from the site-index rule of the lookup.
//
// These are not the plan model's thinning table (forest_base/ProbirkyTabulka.h):
// that one has no rows for the groups "hol" and "ker", none for stocking 6,
// no age columns 10 and 110, and its age-20 column of the groups "smk",
// "bk" and "db" holds 0 where this one holds the thinning of young stands.
#pragma once

#include <cstdint>

inline constexpr int kPrvniRadekPodiluObnovy = -7;
inline constexpr int kPosledniRadekPodiluObnovy = 7;
inline constexpr int kPocetSloupcuPodiluObnovy = 14;

inline constexpr uint8_t TabulkaPodiluObnovy[15][14] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},                                      // -7
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 7, 7},                                      // -6
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 8, 9, 8, 8},                                      // -5
    {0, 0, 0, 0, 0, 0, 2, 6, 10, 11, 10, 10, 9, 9},                                  // -4
    {0, 0, 0, 0, 2, 8, 13, 13, 13, 12, 11, 11, 10, 10},                              // -3
    {0, 0, 4, 12, 18, 18, 17, 15, 14, 13, 13, 12, 11, 11},                           // -2
    {12, 25, 30, 29, 25, 22, 20, 18, 17, 15, 14, 13, 13, 12},                        // -1
    {86, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15, 14, 13},                        // 0
    {100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15},                      // 1
    {100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18},                    // 2
    {100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22},                  // 3
    {100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29},                // 4
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40},              // 5
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67},            // 6
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},          // 7
};

inline constexpr int kPocetSkupinProbirek = 7;
inline constexpr const char* kNazvySkupinProbirek[kPocetSkupinProbirek] = {"hol", "smk", "sm", "bo",
                                                                          "bk",  "db",  "ker"};
inline constexpr int kNejmensiZakmeneniProbirek = 6;
inline constexpr int kNejvetsiZakmeneniProbirek = 10;

inline constexpr int32_t TabulkaProbirek[7][5][11] = {
    {
        // hol
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    },
    {
        // smk
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0},
        {2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 0},
        {7, 7, 7, 4, 3, 3, 3, 3, 2, 2, 0},
        {14, 14, 14, 12, 11, 9, 8, 7, 6, 6, 0},
    },
    {
        // sm
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {10, 10, 4, 4, 4, 3, 2, 2, 2, 2, 0},
        {29, 29, 4, 4, 4, 4, 3, 3, 3, 2, 0},
        {38, 38, 16, 7, 5, 4, 4, 3, 3, 3, 0},
        {47, 47, 24, 17, 12, 10, 8, 7, 6, 6, 0},
    },
    {
        // bo
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, 4, 4, 5, 5, 4, 3, 3, 3, 2, 0},
        {6, 6, 4, 6, 6, 5, 4, 3, 3, 3, 0},
        {14, 14, 7, 7, 6, 6, 5, 4, 3, 3, 0},
        {19, 19, 15, 14, 12, 11, 10, 9, 8, 8, 0},
    },
    {
        // bk
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 2, 2, 1, 2, 2, 2, 1, 1, 1, 0},
        {10, 10, 10, 4, 2, 2, 2, 2, 1, 1, 0},
        {16, 16, 16, 13, 10, 6, 4, 2, 1, 1, 0},
        {21, 21, 21, 21, 18, 16, 13, 11, 10, 9, 0},
    },
    {
        // db
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 0},
        {8, 8, 8, 3, 4, 3, 3, 2, 2, 2, 0},
        {17, 17, 17, 9, 3, 3, 3, 2, 2, 2, 0},
        {26, 26, 26, 17, 12, 10, 8, 7, 6, 6, 0},
    },
    {
        // ker
        {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
        {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
        {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
        {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
        {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
    },
};

inline constexpr uint8_t SkupinaDrevinPodleKodu[100] = {
    0, 1,  1, 1, 1, 1, 1, 1,  1,  1,   // 0-9
    4, 4,  4, 4, 4, 4, 4, 4,  13, 0,   // 10-19
    2, 2,  2, 2, 2, 2, 2, 2,  2,  2,   // 20-29
    3, 3,  0, 1, 0, 1, 0, 0,  1,  1,   // 30-39
    5, 5,  5, 5, 5, 5, 5, 5,  5,  0,   // 40-49
    6, 11, 6, 6, 6, 6, 6, 7,  7,  7,   // 50-59
    5, 5,  5, 12, 8, 8, 8, 8, 8,  0,   // 60-69
    5, 5,  6, 0, 6, 6, 6, 6,  6,  6,   // 70-79
    6, 6,  6, 9, 9, 9, 10, 10, 10, 10, // 80-89
    10, 10, 10, 6, 6, 10, 6, 10, 6, 1, // 90-99
};

inline constexpr uint8_t SkupinaProbirkyPodleTridy[18] = {0, 1, 3, 3, 1, 5, 4, 4, 4, 4, 4, 4, 5, 1, 6, 0, 0, 0};

// Constant tables of the yield routines: the coppice-oak stock by height
// and age, and the percentage of regeneration felling by the age past the
// rotation and the regeneration period.
#pragma once

#include <cstdint>

namespace lhp::yieldtables {

// Stock in m3 per hectare; rows for the heights 8, 10, ..., 24 m, columns for
// the ages 20, 30, ..., 90 years.
inline constexpr int16_t kVymladkovyDub[9][8] = {
    {30, 42, 53, 60, 60, 60, 60, 60},  // 8 m
    {52, 63, 75, 80, 85, 86, 86, 86},  // 10 m
    {88, 91, 94, 98, 103, 105, 106, 106},  // 12 m
    {121, 122, 122, 122, 123, 124, 124, 124},  // 14 m
    {170, 165, 156, 152, 151, 151, 150, 150},  // 16 m
    {200, 196, 193, 187, 182, 180, 178, 178},  // 18 m
    {226, 226, 225, 223, 220, 216, 212, 212},  // 20 m
    {261, 261, 261, 261, 261, 259, 251, 251},  // 22 m
    {261, 261, 261, 261, 261, 259, 251, 251},  // 24 m
};

// Rows 0 to 7 by (age - rotation + 49) div 10, columns 1 to 6 by the
// regeneration period in decades.
inline constexpr uint8_t kProcentoZasahu[8][6] = {
    {0, 0, 0, 0, 0, 0},  // 0
    {0, 0, 0, 0, 2, 8},  // 1
    {0, 0, 4, 12, 18, 18},  // 2
    {12, 25, 30, 29, 25, 22},  // 3
    {86, 67, 50, 40, 33, 29},  // 4
    {100, 100, 88, 67, 50, 40},  // 5
    {100, 100, 100, 100, 88, 67},  // 6
    {100, 100, 100, 100, 100, 100},  // 7
};

}  // namespace lhp::yieldtables

// The normal-forest weight of an age and its table of regeneration per cents.
#include "forest_unit/NormalniPodilVeku.h"

#include <algorithm>
#include <cmath>

namespace {

// Per cent regenerated in one decade, by the decade's place against the
// rotation (rows 0 to 7) and the period class (columns 1 to 6).
constexpr int kProcentaObnovy[8][6] = {
    {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 2, 8},         {0, 0, 4, 12, 18, 18},
    {12, 25, 30, 29, 25, 22},    {86, 67, 50, 40, 33, 29},   {100, 100, 88, 67, 50, 40},
    {100, 100, 100, 100, 88, 67}, {100, 100, 100, 100, 100, 100},
};

}  // namespace

double NormalniPodilVeku(int32_t vek, int32_t obmyti, int32_t obnDoba)
{
    const int trida = int(std::nearbyint(double(obnDoba) / 10.0));
    double podil = 100.0;
    for (int32_t s = 1; s <= vek - 10; s += 10) {
        const int radek = std::clamp((s - obmyti + 49) / 10, 0, 7);
        const int p = (trida >= 1 && trida <= 6) ? kProcentaObnovy[radek][trida - 1] : 0;
        podil *= 1.0 - p / 100.0;
    }
    return podil;
}

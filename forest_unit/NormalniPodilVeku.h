// The weight of an age in the normal forest: the share of the area that an
// age keeps in a forest regenerated evenly over its rotation and
// regeneration period, 100 for the youngest ages and falling as the
// regeneration of older ages takes its per cent of each decade.
#pragma once

#include <cstdint>

// The weight of `vek` for `obmyti` (rotation) and `obnDoba` (regeneration
// period), all in years. 100 for an age of 10 or less; a period class
// (the period divided by 10, halves to even) outside 1 to 6 takes nothing,
// so every age keeps 100.
double NormalniPodilVeku(int32_t vek, int32_t obmyti, int32_t obnDoba);

// The four lookups of the harvest indicators: the age decade of an age, the
// year at the end of a validity text, the regeneration share of a storey
// and the thinning percentage of a species row. Pure functions over the
// constant tables of TabulkyObnovyAProbirek.h.
//
// - `VekovyStupen` is the computation's own age decade (0 for an age of 0
//   or less), which indexes its age-class arrays 0..20. The plan model's
//   storey reader (`TEtaz::GetVekovyStupen`) is a different routine.
// - `PodilObnovy` answers per cent; the caller divides by 100. A
//   regeneration period of 99 years stands for "twice the rotation less 20"
//   and is looked up with that period, capped at 140 like any other.
// - `ProbirkoveProcento` takes whole stockings only; callers working with an
//   average stocking interpolate between two stocking rows themselves. A
//   stocking outside 6..10 (after a stocking above 10 is taken as 10) gives
//   0 and leaves the group name as the caller had it. A species code outside
//   0..99 counts as a code without thinning (group "hol").
#pragma once

#include <QString>

#include <cstdint>

int32_t VekovyStupen(int32_t vek);
// The last four characters of the text without leading and trailing
// blanks; a shorter text whole.
QString RokZTextu(const QString& text);
double PodilObnovy(int32_t obmyti, int32_t obnovniDoba, int32_t vekovyStupen);
double ProbirkoveProcento(int32_t kodDreviny, int32_t vek, int32_t zakmeneni, int32_t absolutniBonita,
                          QString& skupina);

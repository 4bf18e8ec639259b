// Czech collation: the "locale comparison" of names and the order of text
// keys in the case-insensitive sort orders of tables. Backed by ICU, so
// that no code outside platform/ includes it.
//
// "á" sorts with "a", "č" after "c", "ch" after "h". `IgnoreCase` compares
// letters and accents only; `CaseLast` does the same and lets letter case
// decide only between texts that are otherwise equal.
#pragma once

#include <QString>

namespace lhp {

enum class CzechCase { Ignore, CaseLast };

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CzechCompare(QStringView a, QStringView b, CzechCase mode = CzechCase::Ignore);

}  // namespace lhp

// Growth index and growth-table group of a tree species, and the conifer
// test that the bark conversion rests on.
#pragma once

#include <QString>

// Indexes with a meaning of their own.
inline constexpr int kIndexBezModelu = 13;    // dwarf pine, yew, juniper, shrubs
inline constexpr int kIndexNeuvedeny = 14;    // a code the species table does not hold

// Growth index 0 to 14 of a species code; the code is translated first, so
// "SMI" counts as spruce and "SOU", which has no translation, as unlisted.
int IndexRustuDreviny(const QString& kodDreviny);
// Growth-table group 0 to 4 of a species code, without translation; 4 when
// the species table does not hold the code.
int SkupinaRustoveTabulky(const QString& kodDreviny);

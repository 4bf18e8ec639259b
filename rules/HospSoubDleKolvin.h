// The management set ("HS") that the regional management-set tables of the
// code-list container propose for a storey.
//
// Rules callers rely on:
// - A lookup takes the storey, a species code, whether the supporting-species
//   list is meant and, for the older method, a category key. It finds a
//   species-and-category row (its minimum share), the forest type's column
//   and the management-set row, and gives the text of that cell or of the
//   nearest filled cell to its left. A cell that is empty or longer than 10
//   characters gives "9999" with an error.
// - The weighing adds, per species row (afforestation rows when the storey
//   has no species rows), share x (1 / ((m - 0.01) x 2 / 100) - 0.5) to the
//   slot of the main lookup's text, or of "-1" when the lookup failed; m is
//   the minimum share of the latest lookup of this weighing that found a
//   species-and-category row, 0 before any (a weight factor of -5000.5). The
//   supporting lookup adds the plain share to its slot's support. Slots keep
//   the order in which their texts first appear.
// - The choice takes the heaviest slot, the first on ties; below 50 the
//   heaviest by weight and support together. With the spruce rule on (the
//   session's "DleBrambusaATolinkaUpozadovaniSmrku") fir and Douglas fir rows
//   above 59 % are looked up as spruce, afforestation rows weigh twice, ties
//   go by the class priority of the set's last digit, the class-1 and the
//   class-9 sets decide together, and a result whose digits end in 9 becomes
//   the set 8 lower with its letters.
// - Conditions of the table rows are evaluated on a record view bound to the
//   storey's management unit; a condition that does not parse raises
//   `SyntaxExcept`, which the older method turns into an empty proposal.
// - An empty proposal leaves its error in the storey's `ChybaHSDlePhs`, or
//   shows it when that field holds "ZAPIS CHYBU".
#pragma once

#include <QString>

class TEtaz;

namespace lhp {

// The proposal by the session's method: the older one while
// "PocitatHSdleKolvinPostaru" is on, else the newer one. Sorts the stand's
// categories first while "triditKategoriePredHSdleKOLVIN" is on.
QString HSdleKolvinNas(TEtaz* etaz);
// The older method: keys of the stand's categories and special statuses
// tried in turn, the first non-empty proposal wins.
QString HSdleKolvinNasStary(TEtaz* etaz);
// The storey's hook: the older method when `stara`, else `HSdleKolvinNas`.
QString NavrhHSdleKolvin(TEtaz* etaz, bool stara);

}  // namespace lhp

// The stand rules' species table and the thinning percentage they propose
// for a species row: normalisation of species codes, species index and
// species group, and the percentage from the compiled thinning table with
// the reduction or doubling for admixed species.
#pragma once

#include <QString>

#include <cstdint>

namespace lhp {

// Upper-cases the letters a to z; a two-character code gets a trailing
// blank. A code still shorter than three characters shows "Chybné zadání
// dřeviny" and is stored upper-cased all the same.
void UpravKodDreviny(QString& kod);
// The species index 1 to 82 of the normalised code; 83 for a code not in
// the table.
int32_t IndexDreviny(const QString& kod);
// The species group 0 to 13 of the normalised code; 14 for a code not in
// the table.
uint8_t DejSkupinuDreviny(const QString& kod);

// The proposed thinning percentage, 0 to 100 (99 for a species without a
// thinning class, which the admixture rule may still change): the thinning
// table read for the species' thinning class and the stocking, interpolated
// between the age decades. For an admixed species (share below 25, rest
// above 75) the admixture rule halves or thirds the percentage of some
// species while `zasetrovatPrimesi` is on, doubles that of others whatever
// it is, and caps the result at 100.
int32_t SpoctiProcentoTV(const QString& drevina, int32_t zakmeneni, int32_t vek, int32_t zastoupeni,
                         int32_t zbytek, int32_t bonitaA, QChar edafickaKategorie, bool zasetrovatPrimesi);

// The admixture rule on a percentage, by the species index: the conifers
// and a few broadleaves are divided by 3 and the oaks, elms, limes, alders
// and poplars by 2 (integer division) when `deleni`; the light broadleaves
// (black locust, birches, rowans, aspen, willows) are doubled when
// `zdvojeni`; the others stay. The result is at most 100. The caller decides
// whether the rule applies at all (a percentage above 0, a share below 25).
int32_t UpravProcentoPrimesi(int32_t procento, int32_t indexDreviny, bool deleni, bool zdvojeni);

}  // namespace lhp

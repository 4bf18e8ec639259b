// Two small lookups of the compartment operations and the stand rules: the
// new designation of a stand group in a map of old to new designations, and
// the thinning percentage of the compiled thinning table.
#pragma once

#include <QString>

#include <cstdint>

namespace lhp {
class Dataset;
}

// Walks the whole query (columns "DILEC", "POROST", "SKUPINA" for the old
// designation, "NODDELENI", "NDILEC", "NPOROST" for the new one) and answers
// true when a row's old designation equals DIL, POR and PSK, all compared
// without blanks; the results are the new designation of the last such row
// (empty texts without one). The query is left after its last row.
bool NajdiNoveOznaceniVQuery(lhp::Dataset& query, const QString& DIL, const QString& POR,
                             QString& NPOROST, QString& NDILEC, QString& NODDELENI,
                             const QString& PSK);

// The thinning percentage for the species group (1 to 5), the stocking
// density and the age column; a column above 9 counts as 9, a density below 7
// gives 0, and so does any other argument outside the table.
int32_t ProcentoProbirkyZTabulky(int32_t skupina, int32_t zakmeneni, int32_t sloupec);

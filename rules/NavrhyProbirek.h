// Thinning proposals of a storey from the thinning rows of the
// management-set tables (`ProbirkaPhsMN` of the code-list container): the
// storey part (area, urgency, count) and the species part (percentage and
// volumes of each species row), with the variants the record view offers.
//
// Rules callers rely on:
// - A thinning row applies to a species row when its species list holds the
//   row's species and its condition is blank, reads "VZDY" (letter case and
//   blanks aside) or holds on the record given. The condition reads the
//   unit's current chain: the species row is made current only in its own
//   storey, so the storey must be the unit's current one for the condition
//   to read that row.
// - Every applying thinning row writes; the last one wins.
// - A condition that does not parse raises `SyntaxExcept` (and one that
//   fails to evaluate its own error) to the caller; the species rows already
//   done keep their new values, and the storey's current species row is left
//   where the walk stopped.
// - Volumes are read and written through their accessors, so they follow the
//   bark switch. "round" is to the nearest integer, halves to even.
#pragma once

#include <cstdint>

class TElement;
class TEtaz;

namespace lhp {

// What the species part writes into each species row.
enum class TNavrhTVDreviny : uint8_t {
    // The percentage, then the total volume and the volume per hectare from
    // it; the three marked computed when the storey has marks.
    Procento,
    // Only the outlook percentage `SpocteneN_ProcentoTVVyhled`; the admixture
    // rule tests the row's own percentage.
    Vyhled,
    // The percentage only where none of the three thinning values was
    // entered by hand, the two volumes from the percentage always; no marks.
    VynechModre,
};

// The admixture steps a proposal takes; with neither the rule is skipped.
struct TPrimesiTV {
    bool deleni;    // divisions by 3 and by 2
    bool zdvojeni;  // doubling
};

// The storey part: `TV_P` := `ETAZ_PS`, `TV_NAL` "1" up to 40 years, else
// "0", `TV_POC` 1; the three marked computed when the storey has marks; the
// storey marked edited.
void NavrhniTVPlochuEtaze(TEtaz* etaz);

// The species part: each species row in set order is made current, marked
// edited and given the percentage of every applying thinning row (for the
// storey's age), with the admixture rule for a row of a share below 25 %
// and a percentage above 0. The storey's current species row is restored.
void NavrhniTVDrevinEtaze(TEtaz* etaz, TElement* zaznam, TNavrhTVDreviny druh, TPrimesiTV primesi);

// The storey's thinning proposal: both parts, the conditions evaluated on a
// new record view bound to the storey's unit, the admixture rule (all its
// steps) only while `ZasetrovatHodnotnePrimesy` is on.
void navrhniNavrhniTVpuvProEtaz(TEtaz* etaz);

}  // namespace lhp

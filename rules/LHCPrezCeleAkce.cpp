// The record view's action and check properties. Assigning an action runs
// its rule on the current record whatever value is assigned; a check gives 1
// when the field it tests is in order, else 0. Until a rule is given here an
// action changes nothing and a check finds its field in order.
#include "rules/LHCPrezCele.h"

using namespace lhp::pohled;

void TLHCPrezCele::ProvedAkci(const TPolozka& /*p*/, int32_t /*hodnota*/)
{
}

int32_t TLHCPrezCele::Zkontroluj(const TPolozka& /*p*/)
{
    return 1;
}

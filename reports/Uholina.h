// The afforestation viewer: five pages in one row, "Holina" (kinds 1 and
// 4), "Vylepšení" (kind 2), "Z těžby" (kinds 3 and 5), "Vše" (every row of
// TBHolina.DB, held for exclusive use) and "Po dřevinách" (TBZalDre.DB by
// species code); it opens on "Vše".
#pragma once

#include "reports/ProhlizecZalozek.h"

class TFHolina : public TProhlizecZalozek {
public:
    TFHolina();
    ~TFHolina() override;

    void FormCreate() override;

protected:
    void FormClose() override;
};

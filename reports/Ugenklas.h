// The phenotype-class viewer: every column of TBGenKl.DB, held for
// exclusive use while open.
#pragma once

#include "reports/ProhlizecZalozek.h"

class TFGenKlas : public TProhlizecZalozek {
public:
    TFGenKlas();
    ~TFGenKlas() override;

    void FormCreate() override;

protected:
    void FormClose() override;
};

// The viewer of the regeneration-felling deviations including felling not
// yet placed: the shared form's TBDuvTO_N.DB.
#pragma once

#include "reports/Uduvtezb.h"

class TFDuvTez_N : public TFDuvTez {
public:
    TFDuvTez_N() : TFDuvTez(QStringLiteral("TFDuvTez_N"), true) {}
};

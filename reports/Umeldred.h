// The viewer of the ameliorating and stabilising species: TBMelDr1.DB in
// one grid, where the user may type the reason why a required share is
// not met (`Poznamka`).
#pragma once

#include "reports/ProhlizecZalozek.h"

#include <memory>

class TFMelDrevD : public TProhlizecZalozek {
public:
    TFMelDrevD();
    ~TFMelDrevD() override;

    void FormCreate() override;
    static const std::vector<TSloupecDat>& Sloupce();

    std::unique_ptr<lhp::Dataset> TBVseMelDr;
    lhp::DataSource DTZVseMelDr;

protected:
    void FormClose() override;
};

// The grid viewer of table 1: the categories of TABULKA1.DB that have
// stands, their areas, stock, fellings, tending and afforestation, edited
// in place. The viewer opens its live query when shown and closes it when
// closed.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <memory>
#include <vector>

class TFQuib1D : public TFormular {
public:
    TFQuib1D();
    ~TFQuib1D() override;

    // The columns of the grid.
    static const std::vector<TSloupecDat>& Sloupce();

    // The live result over TABULKA1.DB (rows with `Plocha` > 0).
    std::unique_ptr<lhp::Dataset> Query1;
    lhp::DataSource DataSource1;

protected:
    void FormShow() override;
    void FormClose() override;
};

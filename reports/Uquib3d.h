// The grid viewers of table 3: `TFQuib3D` over the SLHP species groups
// (TABULKA3.DB) and `TFQuib3DDet` over the detailed species list
// (TABDETA3.DB), edited in place. One of each can be open at once; each
// opening closes the open viewer of its class and makes a new one. A viewer
// opens its table when shown and closes it when closed.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <memory>
#include <vector>

class TFQuib3D : public TFormular {
public:
    TFQuib3D();
    ~TFQuib3D() override;

    // The columns of the grid.
    static const std::vector<TSloupecDat>& Sloupce();

    std::unique_ptr<lhp::Dataset> Table1;
    lhp::DataSource DataSource1;
    bool DetDrev = false;  // opened on the detailed list

protected:
    explicit TFQuib3D(const QString& trida);
    void FormShow() override;
    void FormClose() override;
};

// The viewer of the detailed list: a class of its own, so that it and the
// viewer of the species groups are found and closed apart.
class TFQuib3DDet : public TFQuib3D {
public:
    TFQuib3DDet();
};

// The grid viewer of table 2: one grid per notebook page over a live query
// of TABULKA2.DB (categories "1", "2", "3" and the total "C"), edited in
// place, and one navigator that works on the grid of the page shown. The
// viewer opens its four queries when shown and closes them when closed.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TFQuib2D : public TFormular {
public:
    TFQuib2D();
    ~TFQuib2D() override;

    // The columns of every grid.
    static const std::vector<TSloupecDat>& Sloupce();

    // The page captions, never translated.
    const QStringList TabbedNotebook1;
    // The page being selected: binds the navigator to its data source.
    void TabbedNotebook1Change(int novaStranka);

    std::unique_ptr<lhp::Dataset> Query1, Query2, Query3, QueryC;
    lhp::DataSource DataSource1, DataSource2, DataSource3, DataSourceC;
    // The data source the navigator works on.
    lhp::DataSource* DBNavigator1 = &DataSource1;

    // The data source of a notebook page (0 to 3).
    lhp::DataSource& Zdroj(int stranka);

protected:
    void FormShow() override;
    void FormClose() override;
};

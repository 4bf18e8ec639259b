// The grid viewer of table 6 (the cadastral areas concerned) and the
// routines that open and close the forms of table 6.
#pragma once

#include "reports/Uquib4d.h"

class TFQuib6D : public TFQuib4D {
public:
    TFQuib6D();

    static const std::vector<TSloupecDat>& Sloupce();
    const std::vector<TSloupecDat>& SloupceMrizky() const override { return Sloupce(); }
};

void ZobrazTab6D();
// Closes the data form and the viewer of table 6 when open.
void ZavriTab6();

// The grid viewer of the minimum extent of tending up to 40 years
// (TABVYCHO.DB) and the routines that open and close it. The old
// designation (`StareOzn`) is not shown; the stand group shows as stored.
#pragma once

#include "reports/Uquib4d.h"

class TFTVychod : public TFQuib4D {
public:
    TFTVychod();

    static const std::vector<TSloupecDat>& Sloupce();
    const std::vector<TSloupecDat>& SloupceMrizky() const override { return Sloupce(); }
};

void ZobrazTVychod();
void ZavriTVychod();

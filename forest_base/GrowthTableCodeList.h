// The growth-table lookup over the code list "RustTab" (the facade's
// TB_RustTab), in whichever form the code lists are: the few operations
// DejHodnotyRustoveTabulky needs, forwarded to the code-list dataset.
#pragma once

#include "forest_base/GrowthTable.h"
#include "forest_base/TMujTFDQueryTTable.h"

class TRustovaTabulkaCiselniku : public TRustovaTabulka {
public:
    explicit TRustovaTabulkaCiselniku(TMujTFDQueryTTable tabulka) : tabulka_(tabulka) {}

    bool Active() const override;
    void Open() override;
    void FindNearest(const QString& kod, int bonita, int vek, int vek2) override;
    int32_t AsInteger(const QString& pole) const override;

private:
    TMujTFDQueryTTable tabulka_;
};

// DejHodnotyRustoveTabulky over a code list; all three 0 without one.
THodnotyRustoveTabulky DejHodnotyRustoveTabulky(TMujTFDQueryTTable tabulka, const QString& kodDreviny,
                                                int vek, int bonitaAbsolutni, int obmyti,
                                                bool odkorneno);

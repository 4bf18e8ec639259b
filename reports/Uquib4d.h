// The grid viewers of tables 4 and 5: the rows of TABULKA4.DB or
// TABULKA5.DB edited in place under the navigator. Each opens its table
// when shown and closes it when closed; the actual area (Skut_Plo) is not
// among the columns. The viewers of table 6 and of the tending list are
// built the same way on other tables.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <functional>
#include <memory>
#include <vector>

class TFQuib4D : public TFormular {
public:
    TFQuib4D();
    ~TFQuib4D() override;

    static const std::vector<TSloupecDat>& Sloupce();
    // The columns of this viewer's grid.
    virtual const std::vector<TSloupecDat>& SloupceMrizky() const { return Sloupce(); }

    std::unique_ptr<lhp::Dataset> Table1;
    lhp::DataSource DataSource1;

protected:
    explicit TFQuib4D(const QString& trida);
    void FormShow() override;
    void FormClose() override;
};

// Table 5's viewer: the same grid over TABULKA5.DB (held for exclusive
// use), the form column `Tvar_Zp` in place of the rotation.
class TFQuib5D : public TFQuib4D {
public:
    TFQuib5D();

    static const std::vector<TSloupecDat>& Sloupce();
    const std::vector<TSloupecDat>& SloupceMrizky() const override { return Sloupce(); }
};

// The grid viewer of a table after its gate; a failed gate shows
// "Dosud nebyl proveden výpočet !!!" and opens nothing. An open viewer is
// brought up with its caption set again.
void ZobrazProhlizec(bool (*brana)(), const QString& trida, const std::function<TFormular&()>& vytvor);

// The data grid as a widget: the navigator's ten buttons above a table
// view over a `TMrizkaDat`. The grid reads its dataset anew each time it is
// shown, so a viewer that opens its query when shown shows its rows.
#pragma once

#include "reports/MrizkaDat.h"

#include <QWidget>

#include <array>

class QTableView;
class QToolButton;

class TMrizkaDatQt : public QWidget {
public:
    TMrizkaDatQt(lhp::Dataset& dataset, std::vector<TSloupecDat> sloupce, QWidget* parent = nullptr);

    TMrizkaDat& Model() { return *model_; }
    QTableView& Tabulka() { return *tabulka_; }
    QToolButton& Tlacitko(TTlacitkoNavigatoru t) { return *tlacitka_[size_t(t)]; }

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void Obnov();

    TMrizkaDat* model_;
    QTableView* tabulka_;
    std::array<QToolButton*, 10> tlacitka_{};
};

// A column of a work table that a filling loop writes row after row: it is
// looked up by its name at its first use and kept for the following rows.
// A table without the column fails at that first use, as a lookup on every
// row would. Meant for one filling pass, while the table keeps its field
// objects (it is not closed and opened again in between).
#pragma once

#include "platform/Dataset.h"

#include <QLatin1String>
#include <QString>

class SloupecTabulky {
public:
    SloupecTabulky(lhp::Dataset& tab, QString jmeno) : tab_(&tab), jmeno_(std::move(jmeno)) {}
    // The name's text is made only when the column is looked up.
    SloupecTabulky(lhp::Dataset& tab, const char* jmeno) : tab_(&tab), latin_(jmeno) {}

    QString Jmeno() const { return latin_.data() ? QString(latin_) : jmeno_; }

    lhp::Field& operator()()
    {
        if (!pole_)
            pole_ = &tab_->FieldByName(Jmeno());
        return *pole_;
    }

private:
    lhp::Dataset* tab_;
    QString jmeno_;
    QLatin1String latin_;
    lhp::Field* pole_ = nullptr;
};

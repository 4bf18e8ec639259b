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
    SloupecTabulky(lhp::Dataset& tab, const char* jmeno) : SloupecTabulky(tab, QString(QLatin1String(jmeno))) {}

    const QString& Jmeno() const { return jmeno_; }

    lhp::Field& operator()()
    {
        if (!pole_)
            pole_ = &tab_->FieldByName(jmeno_);
        return *pole_;
    }

private:
    lhp::Dataset* tab_;
    QString jmeno_;
    lhp::Field* pole_ = nullptr;
};

// The data form of table 6 (never shown): TABULKA6.DB with its area
// columns in the display format "0.00" once open, and the one-row sums of
// the six area columns, for the document of table 6.
#pragma once

#include "app/Formulare.h"

#include <QHash>
#include <QString>

#include <memory>

namespace lhp {
class Dataset;
}

class TFQuib6 : public TFormular {
public:
    TFQuib6();
    ~TFQuib6() override;

    // The text of a field of `Pracovni`'s current row in its display format.
    QString Text(const QString& pole) const;

    std::unique_ptr<lhp::Dataset> Pracovni;
    std::unique_ptr<lhp::Dataset> Qcelkem;
    // Display formats of `Pracovni`'s fields, set when it opens.
    QHash<QString, QString> DisplayFormat;

private:
    void PracovniAfterOpen();
};

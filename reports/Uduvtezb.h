// The viewer of the regeneration-felling deviations, placed felling only:
// the shared form's TBDuvTO.DB, held for exclusive use while open.
#pragma once

#include "reports/ProhlizecZalozek.h"

class TFDuvTez : public TProhlizecZalozek {
public:
    TFDuvTez();
    ~TFDuvTez() override;

    void FormCreate() override;

protected:
    // The variant including felling not yet placed.
    TFDuvTez(const QString& trida, bool vcetneNeumistene);
    void FormClose() override;

private:
    bool vcetneNeumistene_;
};

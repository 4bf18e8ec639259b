/*
 * Shows TBGenKl.DB from the shared data form in one grid page with an empty column list, opening
 * the table in the work folder on creation and closing it when the viewer closes.
 */
#include "reports/Ugenklas.h"

#include "platform/Dataset.h"
#include "reports/Umeldrev.h"

TFGenKlas::TFGenKlas() : TProhlizecZalozek(QStringLiteral("TFGenKlas"), "Genetická klasifikace")
{
    Stranky.push_back({QString::fromUtf8("Databázová tabulka"), FMelDrev().DTZ_GenKl.DataSet(), {}});
}

TFGenKlas::~TFGenKlas() = default;

void TFGenKlas::FormCreate()
{
    OtevriVPracovnim(*FMelDrev().Tb_GenKL, QStringLiteral("TBGenKl.DB"), true);
}

void TFGenKlas::FormClose()
{
    // The shared form is only looked up here, since FMelDrev() would create a new one if it were
    // already gone.
    if (auto* d = NajdiFormular<TFMelDrev>(QStringLiteral("TFMelDrev")))
        d->Tb_GenKL->Close();
}

/*
 * Builds the afforestation viewer over the shared data form's datasets. The three kind-filtered
 * queries and the whole TBHolina table share one column list, and the species page has its own.
 * Creating the viewer opens the table and all four queries in the work folder, and closing it
 * closes all five if the shared form still exists.
 */
#include "reports/Uholina.h"

#include "platform/Dataset.h"
#include "reports/Umeldrev.h"

TFHolina::TFHolina() : TProhlizecZalozek(QStringLiteral("TFHolina"), "Zalesnění")
{
    TFMelDrev& d = FMelDrev();
    const std::vector<TSloupecDat>& holina = TFMelDrev::SloupceHolina();
    Stranky = {
        {QStringLiteral("Holina"), d.DTZ_Q_Holina.DataSet(), holina},
        {QString::fromUtf8("Vylepšení"), d.DTZ_Q_Vylep.DataSet(), holina},
        {QString::fromUtf8("Z těžby"), d.DTZ_Q_ZTEZB.DataSet(), holina},
        {QString::fromUtf8("Vše"), d.DTZ_Holina.DataSet(), holina},
        {QString::fromUtf8("Po dřevinách"), d.DTZ_ZalDrev.DataSet(), TFMelDrev::SloupceZalDrev()},
    };
    // Index 3 is the "Vše" page over the whole table, so the viewer opens on it rather than on the
    // first page.
    AktivniStranka = 3;
}

TFHolina::~TFHolina() = default;

void TFHolina::FormCreate()
{
    TFMelDrev& d = FMelDrev();
    OtevriVPracovnim(*d.Tb_Holina, QStringLiteral("TBHolina.DB"), true);
    OtevriDotazVPracovnim(*d.Q_holina);
    OtevriDotazVPracovnim(*d.Q_Vylep);
    OtevriDotazVPracovnim(*d.Q_ZTezb);
    OtevriDotazVPracovnim(*d.Q_ZalDrev);
}

void TFHolina::FormClose()
{
    // Looked up rather than taken through FMelDrev(), so closing never creates the shared form
    // only to close its datasets.
    if (auto* d = NajdiFormular<TFMelDrev>(QStringLiteral("TFMelDrev")))
        for (lhp::Dataset* ds : {d->Tb_Holina.get(), d->Q_holina.get(), d->Q_Vylep.get(), d->Q_ZTezb.get(),
                                 d->Q_ZalDrev.get()})
            ds->Close();
}

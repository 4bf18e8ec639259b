/*
 * Shows one deviations table in a tabbed viewer with a single "Databázová tabulka" tab, bound to a
 * data source of the shared TFMelDrev form. The flag picks the source and columns: with it, the
 * variant that includes felling not yet placed. FormCreate opens the matching table, and FormClose
 * closes it on the shared form.
 */
#include "reports/Uduvtezb.h"

#include "platform/Dataset.h"
#include "reports/Umeldrev.h"

TFDuvTez::TFDuvTez() : TFDuvTez(QStringLiteral("TFDuvTez"), false) {}

TFDuvTez::TFDuvTez(const QString& trida, bool vcetneNeumistene)
    : TProhlizecZalozek(trida, "Mimořádné těžby"), vcetneNeumistene_(vcetneNeumistene)
{
    TFMelDrev& d = FMelDrev();
    // The source and the columns are chosen by the same flag, so the tab always shows the columns
    // of the table it is bound to.
    const lhp::DataSource& zdroj = vcetneNeumistene ? d.DTZ_DuvTO_N : d.DTZ_DuvTO;
    Stranky.push_back({QString::fromUtf8("Databázová tabulka"), zdroj.DataSet(),
                       vcetneNeumistene ? TFMelDrev::SloupceDuvTO_N() : TFMelDrev::SloupceDuvTO()});
}

TFDuvTez::~TFDuvTez() = default;

void TFDuvTez::FormCreate()
{
    OtevriVPracovnim(*Stranky[0].Data, vcetneNeumistene_ ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"),
                     true);
}

void TFDuvTez::FormClose()
{
    // The shared form may be gone at the end of the program.
    if (auto* d = NajdiFormular<TFMelDrev>(QStringLiteral("TFMelDrev")))
        (vcetneNeumistene_ ? d->TBDuvTO_N : d->TB_DuvTO)->Close();
}

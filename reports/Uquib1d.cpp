/*
 * Provides the grid viewer of table 1: a live query over TABULKA1.DB, limited to rows with Plocha
 * above zero, which the grid edits through DataSource1. The query is prepared in the constructor,
 * opened when the viewer is shown and closed with it. The opener shows the viewer only after the
 * table-1 gate passes.
 */
#include "reports/Uquib1d.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "reports/CtiIni.h"
#include "reports/Uquib1.h"
#include "reports/Uquib4d.h"

TFQuib1D::TFQuib1D() : TFormular(QStringLiteral("TFQuib1D"))
{
    SetCaption(QString::fromUtf8("LHP - Základní údaje podle kategorií lesa"));
    Query1 = lhp::NewQuery(kQuibPracovni);
    Query1->SetSQL(QStringLiteral("SELECT Kateg, Plocha, Zasoba, Tez_Celk, Tez_Mytni, Tez_Predmyt, Plo_Prob, "
                                  "Plo_Pro_40, Plo_Pror, Zal_hol, Zal_tez\nFROM TABULKA1.DB\nWHERE Plocha > 0"));
    Query1->SetRequestLive(true);
    DataSource1.SetDataSet(Query1.get());
}

TFQuib1D::~TFQuib1D() = default;

const std::vector<TSloupecDat>& TFQuib1D::Sloupce()
{
    static const std::vector<TSloupecDat> sloupce = [] {
        const QString plocha = QStringLiteral("0.00");
        // The mask "0." shows stock and fellings as whole numbers, while the areas use "0.00".
        const QString cele = QStringLiteral("0.");
        std::vector<TSloupecDat> s;
        s.push_back({QStringLiteral("Kateg"), QString(), 6, QString(), true});
        s.push_back({QStringLiteral("Plocha"), QString(), 10, plocha, true});
        for (const char* jmeno : {"Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt"})
            s.push_back({QLatin1String(jmeno), QString(), 10, cele, true});
        for (const char* jmeno : {"Plo_Prob", "Plo_Pro_40", "Plo_Pror", "Zal_hol", "Zal_tez"})
            s.push_back({QLatin1String(jmeno), QString(), 10, plocha, true});
        return s;
    }();
    return sloupce;
}

void TFQuib1D::FormShow()
{
    // A viewer shown again keeps its open query, so the current row and any pending state stay as
    // they are.
    if (!Query1->Active())
        Query1->Open();
}

void TFQuib1D::FormClose()
{
    Query1->Close();
}

void ZobrazTab1D()
{
    // The gate is CtiIniTab1, and an open viewer is reused rather than made again.
    ZobrazProhlizec(CtiIniTab1, QStringLiteral("TFQuib1D"), [] () -> TFormular& { return VytvorFormular<TFQuib1D>(); });
}

/*
 * Provides the grid viewers of table 3 for the species groups and for the detailed species list.
 * Each viewer has one table bound to one data source; the table is opened when the form is shown
 * and closed when the form is closed. The detailed viewer differs only by its class name, so a
 * viewer of each kind can be open at once. `ZobrazTab3D` closes any viewer of the chosen kind,
 * makes a new one, points its table at the chosen list and shows it; if showing throws, it shows
 * the error message and closes the form again.
 */
#include "reports/Uquib3d.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/Uquib3.h"

TFQuib3D::TFQuib3D() : TFQuib3D(QStringLiteral("TFQuib3D")) {}

TFQuib3D::TFQuib3D(const QString& trida) : TFormular(trida)
{
    SetCaption(QString::fromUtf8("LHP - Základní údaje podle dřevin"));
    // Starts on the species groups; `ZobrazTab3D` renames the table to TABDETA3.DB for the
    // detailed list before the form is shown.
    Table1 = lhp::NewTable(QStringLiteral("TABULKA3.DB"), kQuibPracovni);
    DataSource1.SetDataSet(Table1.get());
}

TFQuib3D::~TFQuib3D() = default;

TFQuib3DDet::TFQuib3DDet() : TFQuib3D(QStringLiteral("TFQuib3DDet")) {}

const std::vector<TSloupecDat>& TFQuib3D::Sloupce()
{
    static const std::vector<TSloupecDat> sloupce = [] {
        const QString plocha = QStringLiteral("0.00");
        std::vector<TSloupecDat> s;
        // Every value column shows two decimals except `Zasoba`, which shows none.
        s.push_back({QStringLiteral("CDr"), QString(), 3, QString(), true});
        s.push_back({QStringLiteral("Drevina"), QString(), 20, QString(), true});
        s.push_back({QStringLiteral("Holina"), QString(), 8, plocha, true});
        for (int k = 1; k <= 17; ++k)
            s.push_back({QStringLiteral("VS%1").arg(k, 2, 10, QLatin1Char('0')), QString(), 8, plocha, true});
        for (const char* jmeno : {"Celk", "PloProc", "Bonita"})
            s.push_back({QLatin1String(jmeno), QString(), 8, plocha, true});
        s.push_back({QStringLiteral("Zasoba"), QString(), 10, QStringLiteral("0."), true});
        s.push_back({QStringLiteral("ZasProc"), QString(), 8, plocha, true});
        return s;
    }();
    return sloupce;
}

void TFQuib3D::FormShow()
{
    // An already open table is left as it is, so showing the form again keeps the cursor where it
    // was.
    if (!Table1->Active())
        Table1->Open();
}

void TFQuib3D::FormClose()
{
    Table1->Close();
}

void ZobrazTab3D(bool detail)
{
    if (!CtiIniTab3()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    const QString trida = detail ? QStringLiteral("TFQuib3DDet") : QStringLiteral("TFQuib3D");
    // Any viewer of the same kind is closed first, so each call shows a fresh form over the chosen
    // list.
    ZavriFormular(trida);
    TFQuib3D& f = detail ? VytvorFormular<TFQuib3DDet>() : VytvorFormular<TFQuib3D>();
    f.SetCaption(QuibGlo().VypLHC_NAZ);
    f.Table1->SetTableName(detail ? QStringLiteral("TABDETA3.DB") : QStringLiteral("TABULKA3.DB"));
    f.DetDrev = detail;
    try {
        f.Show();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        f.Close();
    }
}

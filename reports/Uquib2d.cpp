/*
 * Builds the grid viewer of table 2. The constructor makes four live queries over TABULKA2.DB, one
 * for each `Kateg` value ("1", "2", "3" and "C"), and binds each to its own data source. The
 * notebook captions are the Czech texts of the shared page table. Showing the form opens whichever
 * queries are closed, closing it closes all four, and selecting a page points the navigator at
 * that page's source. `ZobrazTab2D` hands the table-2 gate and a factory for this form to the
 * shared viewer routine.
 */
#include "reports/Uquib2d.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "reports/CtiIni.h"
#include "reports/Tabulka2Data.h"
#include "reports/Uquib2.h"
#include "reports/Uquib4d.h"

namespace {

const QString kTrida = QStringLiteral("TFQuib2D");

QStringList CeskeStranky()
{
    QStringList s;
    // The captions are always the Czech texts, whatever language the print form uses.
    for (const TTextTab2& t : kStrankyTab2)
        s << QString::fromUtf8(t.cesky);
    return s;
}

std::unique_ptr<lhp::Dataset> Dotaz(const char* kategorie)
{
    auto q = lhp::NewQuery(kQuibPracovni);
    // `%1` is the category text, so the total page filters on `Kateg = 'C'`, a text value and not
    // a number.
    q->SetSQL(QStringLiteral("SELECT Vek_st, Zas_Jehl, TO_Jehl, TV_Jehl, Plo_Por_Jehl, Zas_List, TO_List, TV_List, "
                             "Plo_Por_List, Plo_Tez, Zakm\nFROM TABULKA2.DB\nWHERE Kateg = '%1'")
                  .arg(QLatin1String(kategorie)));
    // A live request makes the result editable in the grid, which is how edits reach the rows that
    // the print form later sums.
    q->SetRequestLive(true);
    return q;
}

}  // namespace

TFQuib2D::TFQuib2D() : TFormular(kTrida), TabbedNotebook1(CeskeStranky())
{
    SetCaption(QString::fromUtf8("LHP -  Základní údaje podle kategorií a věkových stupňů"));
    Query1 = Dotaz("1");
    Query2 = Dotaz("2");
    Query3 = Dotaz("3");
    QueryC = Dotaz("C");
    DataSource1.SetDataSet(Query1.get());
    DataSource2.SetDataSet(Query2.get());
    DataSource3.SetDataSet(Query3.get());
    DataSourceC.SetDataSet(QueryC.get());
}

TFQuib2D::~TFQuib2D() = default;

const std::vector<TSloupecDat>& TFQuib2D::Sloupce()
{
    static const std::vector<TSloupecDat> sloupce = [] {
        std::vector<TSloupecDat> s;
        s.push_back({QStringLiteral("Vek_st"), QString(), 3, QString(), true});
        for (const char* jmeno : {"Zas_Jehl", "TO_Jehl", "TV_Jehl", "Plo_Por_Jehl", "Zas_List", "TO_List", "TV_List",
                                  "Plo_Por_List", "Plo_Tez", "Zakm"}) {
            const QString j = QLatin1String(jmeno);
            // Area columns and `Zakm` show two decimals (mask "0.00"); the stock and increment
            // columns show none ("0.").
            const bool plocha = j.startsWith(QLatin1String("Plo")) || j == QLatin1String("Zakm");
            s.push_back({j, QString(), 10, plocha ? QStringLiteral("0.00") : QStringLiteral("0."), true});
        }
        return s;
    }();
    return sloupce;
}

lhp::DataSource& TFQuib2D::Zdroj(int stranka)
{
    switch (stranka) {
    case 0: return DataSource1;
    case 1: return DataSource2;
    case 2: return DataSource3;
    default: return DataSourceC;
    }
}

void TFQuib2D::TabbedNotebook1Change(int novaStranka)
{
    // A page outside 0 to 3 leaves the navigator on its previous source, whereas `Zdroj` would
    // fall to the total page.
    if (novaStranka >= 0 && novaStranka <= 3)
        DBNavigator1 = &Zdroj(novaStranka);
}

void TFQuib2D::FormShow()
{
    for (lhp::Dataset* q : {Query1.get(), Query2.get(), Query3.get(), QueryC.get()})
        if (!q->Active())
            q->Open();
}

void TFQuib2D::FormClose()
{
    for (lhp::Dataset* q : {Query1.get(), Query2.get(), Query3.get(), QueryC.get()})
        q->Close();
}

void ZobrazTab2D()
{
    ZobrazProhlizec(CtiIniTab2, kTrida, [] () -> TFormular& { return VytvorFormular<TFQuib2D>(); });
}

/*
 * The grid viewer of table 6, built on `TFQuib4D`'s show and close handling over tabulka6.db. Its
 * columns are the name, the code and the six area columns. `ZavriTab6` closes both the data form
 * and this viewer.
 */
#include "reports/Uquib6d.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "reports/CtiIni.h"

TFQuib6D::TFQuib6D() : TFQuib4D(QStringLiteral("TFQuib6D"))
{
    SetCaption(QString::fromUtf8("Výčet zaujatých katastrálních území"));
    Table1 = lhp::NewTable(QStringLiteral("tabulka6.db"), kQuibPracovni);
    DataSource1.SetDataSet(Table1.get());
}

const std::vector<TSloupecDat>& TFQuib6D::Sloupce()
{
    // Built once, on the first call, by the lambda.
    static const std::vector<TSloupecDat> s = [] {
        std::vector<TSloupecDat> v = {{QStringLiteral("Nazev"), QString(), 20, QString(), true},
                                      {QStringLiteral("Kod"), QString(), 0, QString(), true}};
        for (const char* pole : {"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"})
            v.push_back({QLatin1String(pole), QString(), 0, QStringLiteral("0.00"), true});
        return v;
    }();
    return s;
}

void ZobrazTab6D()
{
    ZobrazProhlizec(CtiIniTab6, QStringLiteral("TFQuib6D"), [] () -> TFormular& { return VytvorFormular<TFQuib6D>(); });
}

void ZavriTab6()
{
    ZavriFormular(QStringLiteral("TFQuib6"));
    ZavriFormular(QStringLiteral("TFQuib6D"));
}

/*
 * Shows TABVYCHO.DB from the working folder in a grid. The constructor opens nothing; it makes the
 * table and binds it to the data source. The static column list gives the grid its fields, widths
 * and formats, and the two free routines open and close the viewer by its class name.
 */
#include "reports/Utvychod.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "reports/CtiIni.h"

TFTVychod::TFTVychod() : TFQuib4D(QStringLiteral("TFTVychod"))
{
    SetCaption(QString::fromUtf8("Minimální plošný rozsah výchovy do 40 let"));
    Table1 = lhp::NewTable(QStringLiteral("TABVYCHO.DB"), kQuibPracovni);
    DataSource1.SetDataSet(Table1.get());
}

const std::vector<TSloupecDat>& TFTVychod::Sloupce()
{
    // The area columns share the format "0.00".
    const QString plocha = QStringLiteral("0.00");
    // The list is built once and shared by every viewer. The last flag is false only for StareOzn.
    static const std::vector<TSloupecDat> s = {
        {QStringLiteral("POddel"), QStringLiteral("Oddel"), 3, QString(), true},
        {QStringLiteral("Dilec"), QString(), 1, QString(), true},
        {QStringLiteral("Porost"), QString(), 1, QString(), true},
        // Stored with 15 characters: shown whole.
        {QStringLiteral("PorSk"), QString(), 15, QString(), true},
        {QStringLiteral("Etaz"), QString(), 3, QString(), true},
        {QStringLiteral("PloPor"), QString(), 7, plocha, true},
        {QStringLiteral("Prorez"), QString(), 7, plocha, true},
        {QStringLiteral("Probir"), QString(), 7, plocha, true},
        {QStringLiteral("Naleh"), QString(), 1, QString(), true},
        {QStringLiteral("PocZas"), QString(), 1, QString(), true},
        {QStringLiteral("StareOzn"), QString(), 30, QString(), false},
    };
    return s;
}

void ZobrazTVychod()
{
    // The read check and the form maker are passed together; the maker builds a new TFTVychod.
    ZobrazProhlizec(CtiIniVychova, QStringLiteral("TFTVychod"), [] () -> TFormular& { return VytvorFormular<TFTVychod>(); });
}

void ZavriTVychod()
{
    ZavriFormular(QStringLiteral("TFTVychod"));
}

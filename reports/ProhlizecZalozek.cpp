/*
 * A base viewer window that keeps its design caption and adds the computed unit's name. It works
 * out the columns each page shows, falling back to every field of the page's open dataset. Two
 * helpers reopen a table or a query in the work folder.
 */
#include "reports/ProhlizecZalozek.h"

#include "app/Uquibglo.h"
#include "platform/Dataset.h"

TProhlizecZalozek::TProhlizecZalozek(const QString& trida, const char* titulek)
    : TFormular(trida), titulek_(QString::fromUtf8(titulek))
{
    SetCaption(titulek_);
}

void TProhlizecZalozek::NastavTitulek()
{
    // Always built from `titulek_`, so repeated calls replace the suffix instead of adding
    // another.
    SetCaption(titulek_ + QStringLiteral(" - ") + QuibGlo().VypLHC_NAZ);
}

std::vector<TSloupecDat> TProhlizecZalozek::SloupceStranky(const TStranka& stranka)
{
    // Listed columns win. With no dataset, or a closed one, the empty list is returned.
    if (!stranka.Sloupce.empty() || !stranka.Data || !stranka.Data->Active())
        return stranka.Sloupce;
    std::vector<TSloupecDat> vsechny;
    // Each field gets an empty title (the header then shows the field name), the default width, no
    // format, and stays visible.
    for (int i = 0; i < stranka.Data->FieldCount(); ++i)
        vsechny.push_back({stranka.Data->Fields(i).FieldName(), QString(), 0, QString(), true});
    return vsechny;
}

void OtevriVPracovnim(lhp::Dataset& tabulka, const QString& jmeno, bool vyhradne)
{
    // Closed first so the new folder, table name and exclusive setting take effect on `Open`.
    tabulka.Close();
    tabulka.SetDatabaseName(QuibGlo().AdresarPracovni);
    tabulka.SetTableName(jmeno);
    tabulka.SetExclusive(vyhradne);
    tabulka.Open();
}

void OtevriDotazVPracovnim(lhp::Dataset& dotaz)
{
    dotaz.Close();
    dotaz.SetDatabaseName(QuibGlo().AdresarPracovni);
    dotaz.Open();
}

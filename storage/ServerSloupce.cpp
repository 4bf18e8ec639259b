// The column tables and the query rebuild of the server loaders.
#include "storage/ServerSloupce.h"

#include "framework/NumberRoutines.h"
#include "storage/PodminkySQL.h"
#include "storage/UDtb_LesSloupce.h"

namespace lhp::serverCteni {

// With TextNaCislo the column is read as text and handed to TextNaCislo; any other kind reads it
// with AsInteger. A missing column raises from db98cteni::Sloupec before either read.
int CteneCele(lhp::Dataset& t, const char* sloupec, Cteni cteni)
{
    lhp::Field& f = db98cteni::Sloupec(t, sloupec);
    return cteni == Cteni::TextNaCislo ? TextNaCislo(f.AsString()) : f.AsInteger();
}

void CtiSloupce(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Sloupec> sloupce)
{
    // Columns are read in table order, so when one raises, the properties before it are already
    // set on the element.
    for (const Sloupec& s : sloupce) {
        const QString vlastnost = QString::fromLatin1(s.vlastnost);
        switch (s.cteni) {
        case Cteni::Cele:
        case Cteni::TextNaCislo:
            db98cteni::NastavCele(p, vlastnost, CteneCele(t, s.sloupec, s.cteni));
            break;
        case Cteni::Realne:
            db98cteni::NastavRealne(p, vlastnost, db98cteni::Sloupec(t, s.sloupec).AsFloat());
            break;
        case Cteni::Text:
            db98cteni::NastavText(p, vlastnost, db98cteni::Sloupec(t, s.sloupec).AsString());
            break;
        }
    }
}

void Otevri(lhp::Dataset& q, const QString& hlava, const QString& podminka, const QString& databaze)
{
    // Closing first lets the statement be replaced; an empty databaze keeps the query's current
    // database. The query is left on its first row.
    q.Close();
    if (!databaze.isEmpty())
        q.SetDatabaseName(databaze);
    q.SQL().clear();
    q.SQL() << hlava << podminka;
    q.Open();
    q.First();
}

QString Klic(const char* sloupec, const QString& oznaceni)
{
    // The leading ")and(" closes the previous key's parenthesis, so "((A" followed by two keys
    // reads "((A)and(K1)and(K2".
    return QStringLiteral(")and(") + PodminkaTextuSQL(sloupec, oznaceni);
}

QString Text(lhp::Dataset& t, const char* sloupec)
{
    return db98cteni::Sloupec(t, sloupec).AsString();
}

}  // namespace lhp::serverCteni

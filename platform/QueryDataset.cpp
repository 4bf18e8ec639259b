// The statement, client indexes and refusals every query shares.
#include "platform/QueryDataset.h"

#include "platform/Exception.h"

namespace lhp {

void QueryDataset::AddIndex(const QString& name, const QString& fields, IndexOptions options,
                            const QString& descFields)
{
    // While the query is open, each ';'-separated name, trimmed, must be a known field, or nothing
    // is added. A closed query adds the index unchecked.
    if (Active())
        for (const QString& n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (fieldDefs_.IndexOf(n.trimmed()) < 0)
                throw EDatabaseError(QStringLiteral("Pole indexu '%1' nebylo nalezeno").arg(n.trimmed()));
    AddNamedIndex(name, fields, options, descFields);
    // An open query re-sorts its fetched rows at once, so the new index takes effect immediately.
    if (Active())
        ReorderRows();
}

void QueryDataset::CreateTable()
{
    throw EDatabaseError(QStringLiteral("Dotaz '%1' nevytváří tabulky; použijte příkaz SQL").arg(Name()));
}

void QueryDataset::EmptyTable()
{
    throw EDatabaseError(QStringLiteral("Výsledek dotazu '%1' nelze měnit").arg(Name()));
}

void QueryDataset::DeleteTable()
{
    throw EDatabaseError(QStringLiteral("Dotaz '%1' nemaže tabulky; použijte příkaz SQL").arg(Name()));
}

}  // namespace lhp

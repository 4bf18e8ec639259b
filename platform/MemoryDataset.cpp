/*
 * MemoryDataset keeps its rows only in memory, so LoadRows reads nothing and only refuses to open
 * until CreateTable has run. CreateTable closes the dataset and drops its rows, named indexes and
 * primary-key count, then opens it. AddIndex checks the fields before adding the index and
 * reorders the rows by it. DeleteTable needs an inactive dataset and clears the created state.
 */
#include "platform/MemoryDataset.h"

#include "platform/Exception.h"

namespace lhp {

MemoryDataset::~MemoryDataset()
{
    CloseOnDestroy();
}

Capabilities MemoryDataset::GetCapabilities() const
{
    const Capabilities all = Capability::Edit | Capability::Index | Capability::NamedIndexes
        | Capability::PrimaryKey | Capability::CreateTable;
    return kind_ == DatasetKind::Query ? all | Capability::Query : all;
}

void MemoryDataset::LoadRows()
{
    if (!created_)
        throw EDatabaseError(QStringLiteral("Datová sada v paměti nebyla vytvořena"));
}

void MemoryDataset::CreateTable()
{
    if (Active())
        Close();
    ClearRows();
    namedIndexes_.clear();
    primaryKeyCount_ = 0;
    created_ = true;
    Open();
}

void MemoryDataset::AddIndex(const QString& name, const QString& fields, IndexOptions options,
                             const QString& descFields)
{
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& n : names)
        if (fieldDefs_.IndexOf(n.trimmed()) < 0)
            throw EDatabaseError(QStringLiteral("Pole indexu '%1' nebylo nalezeno").arg(n.trimmed()));
    if (options & ixPrimary) {
        // A primary key must be the leading fields in table order: "Id;Name" passes when Id is
        // field 0 and Name field 1, but "Name" alone fails.
        for (int i = 0; i < names.size(); ++i)
            if (fieldDefs_.IndexOf(names[i].trimmed()) != i)
                throw EDatabaseError(QStringLiteral("Primární klíč musí tvořit první pole tabulky"));
        primaryKeyCount_ = int(names.size());
    }
    AddNamedIndex(name, fields, options, descFields);
    ReorderRows();
}

void MemoryDataset::EmptyTable()
{
    CheckWritable();
    RemoveAllRows();
    SetDirty(false);
}

void MemoryDataset::DeleteTable()
{
    CheckInactive();
    ClearRows();
    created_ = false;
}

}  // namespace lhp

// The names, index orders and refusals every file table shares.
#include "platform/FileTable.h"

#include "platform/Exception.h"

namespace lhp {

FileTable::FileTable(const QString& tableName, const QString& databaseName, const QString& readOnlyMessage)
    : tableName_(tableName), databaseName_(databaseName), readOnlyMessage_(readOnlyMessage)
{
    // A non-empty read-only message makes the table read-only for good: the base flag is set here,
    // and the SetReadOnly override ignores later requests.
    if (OnlyRead())
        RowSetDataset::SetReadOnly(true);
}

void FileTable::SetTableName(const QString& name)
{
    // Names may change only while the table is closed, and both setters check this first.
    CheckInactive();
    tableName_ = name;
}

void FileTable::SetDatabaseName(const QString& name)
{
    CheckInactive();
    databaseName_ = name;
}

Capabilities FileTable::GetCapabilities() const
{
    if (OnlyRead())
        return Capability::Index | Capability::NamedIndexes;
    return Capability::Edit | Capability::Index | Capability::NamedIndexes | Capability::PrimaryKey
        | Capability::CreateTable;
}

void FileTable::SetReadOnly(bool value)
{
    if (!OnlyRead())
        RowSetDataset::SetReadOnly(value);
}

void FileTable::AddIndex(const QString& name, const QString& fields, IndexOptions options, const QString& descFields)
{
    // An index with ixPrimary is always refused through RefuseChange, whether or not the table is
    // written.
    if (options & ixPrimary)
        RefuseChange();
    AddNamedIndex(name, fields, options, descFields);
    // Only an open table has its rows reordered right away.
    if (Active())
        ReorderRows();
}

void FileTable::RefuseChange() const
{
    // A read-only table reports its own message; any other reports that it does not support the
    // change.
    throw EDatabaseError(OnlyRead() ? readOnlyMessage_
                                    : QStringLiteral("Tabulka '%1' tuto změnu nepodporuje").arg(tableName_));
}

void FileTable::CreateTable()
{
    RefuseChange();
}

void FileTable::EmptyTable()
{
    RefuseChange();
}

void FileTable::DeleteTable()
{
    RefuseChange();
}

}  // namespace lhp

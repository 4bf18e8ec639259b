// Which back end stands behind what the program holds.
#include "platform/DatasetFactory.h"

#include "platform/DbfTable.h"
#include "platform/MemoryDataset.h"
#include "platform/ParadoxTable.h"
#include "platform/SqlQuery.h"
#include "platform/SqliteDatabase.h"
#include "platform/TextTable.h"

namespace lhp {

std::unique_ptr<Dataset> NewTable(const QString& tableName, const QString& databaseName)
{
    if (IsDbaseTableName(tableName))
        return std::make_unique<DbfTable>(tableName, databaseName);
    return std::make_unique<ParadoxTable>(tableName, databaseName);
}

std::unique_ptr<Dataset> NewTextTable(const QString& fileName, const QString& folder)
{
    auto t = std::make_unique<TextTable>();
    t->SetTableName(fileName);
    t->SetDatabaseName(folder);
    return t;
}

std::unique_ptr<Dataset> NewQuery(const QString& databaseName)
{
    auto q = std::make_unique<SqlQuery>();
    q->SetDatabaseName(databaseName);
    return q;
}

std::unique_ptr<Dataset> NewQuery(SqliteConnection* connection)
{
    return std::make_unique<SqliteQuery>(connection);
}

std::unique_ptr<Dataset> NewMemoryDataset(DatasetKind kind)
{
    return std::make_unique<MemoryDataset>(kind);
}

}  // namespace lhp

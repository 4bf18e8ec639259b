#include "platform/SqlQuery.h"

#include "platform/Exception.h"
#include "platform/LocalSql.h"
#include "platform/OdbcDatabase.h"
#include "platform/DatabaseSession.h"

#include <QDir>

namespace lhp {

SqlQuery::SqlQuery()
{
    RowSetDataset::SetReadOnly(true);
}

SqlQuery::~SqlQuery()
{
    CloseOnDestroy();
}

void SqlQuery::SetDatabaseName(const QString& name)
{
    CheckInactive();
    if (name != databaseName_)
        own_.reset();
    databaseName_ = name;
}

OdbcDatabase* SqlQuery::Database()
{
    if (OdbcDatabase* db = OdbcDatabase::Find(databaseName_))
        return db;
    if (own_)
        return own_.get();
    // A data source named directly, when the name is no Paradox database
    // and no folder.
    const QString name = databaseName_.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || Session().DatabaseFolder(name) != name || QDir(name).exists() || !OdbcDataSourceExists(name))
        return nullptr;
    own_ = std::make_unique<OdbcDatabase>();
    own_->SetAliasName(name);
    return own_.get();
}

void SqlQuery::LoadRows()
{
    ClearRows();
    const QString text = SQLText();
    if (OdbcDatabase* db = Database()) {
        OdbcResult r = db->Fetch(text);
        fieldDefs_.Assign(std::move(r.fields));
        for (auto& row : r.rows)
            AddLoadedRow(std::move(row));
        return;
    }
    LocalSqlResult r = RunLocalSelect(text, databaseName_);
    fieldDefs_.Assign(std::move(r.fields));
    for (auto& row : r.rows)
        AddLoadedRow(std::move(row));
}

int SqlQuery::ExecSQL()
{
    const QString text = SQLText();
    if (OdbcDatabase* db = Database())
        rowsAffected_ = db->ExecSQL(text);
    else
        rowsAffected_ = RunLocalStatement(text, databaseName_);
    return rowsAffected_;
}

}  // namespace lhp

// A query by database name, as the program's SQL components were used: the
// statement goes to the SQL server when the database name is that of an
// ODBC database component (or of a configured ODBC data source), and runs
// as local SQL over Paradox and dBASE files otherwise, the name then
// standing for a folder or a named Paradox database.
//
// Open fetches the whole result into the row engine (read-only, as query
// results were); ExecSQL runs statements without a result.
#pragma once

#include "platform/RowSetDataset.h"

#include <memory>

namespace lhp {

class OdbcDatabase;

class SqlQuery : public RowSetDataset {
public:
    SqlQuery();
    ~SqlQuery() override;

    Capabilities GetCapabilities() const override
    {
        return Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements;
    }

    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    QString TableName() const override { return QString(); }
    void SetTableName(const QString&) override {}

    QStringList& SQL() override { return sql_; }
    int ExecSQL() override;
    int RowsAffected() const override { return rowsAffected_; }

    // The ODBC database the name stands for; none for local SQL.
    OdbcDatabase* Database();

    void SetReadOnly(bool) override {}
    void CreateTable() override;
    // A client index: a named order over the fetched rows.
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    void LoadRows() override;
    void ReleaseStore() override { ClearRows(); }

private:
    QString databaseName_;
    QStringList sql_;
    int rowsAffected_ = 0;
    std::unique_ptr<OdbcDatabase> own_;  // for a data source named directly
};

}  // namespace lhp

// A query by database name, as the program's SQL components were used: the
// statement goes to the SQL server when the database name is that of an
// ODBC database component (or of a configured ODBC data source), and runs
// as local SQL over Paradox and dBASE files otherwise, the name then
// standing for a folder or a named Paradox database.
//
// Open fetches the whole result into the row engine (read-only, as query
// results were); ExecSQL runs statements without a result.
#pragma once

#include "platform/QueryDataset.h"

#include <memory>

namespace lhp {

class OdbcDatabase;

class SqlQuery : public QueryDataset {
public:
    SqlQuery();
    ~SqlQuery() override;

    Capabilities GetCapabilities() const override
    {
        return Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements;
    }

    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    int ExecSQL() override;
    // The ODBC database the name stands for; none for local SQL.
    OdbcDatabase* Database();
    // Results stay read-only.
    void SetReadOnly(bool) override {}

protected:
    void LoadRows() override;

private:
    QString databaseName_;
    std::unique_ptr<OdbcDatabase> own_;  // for a data source named directly
};

}  // namespace lhp

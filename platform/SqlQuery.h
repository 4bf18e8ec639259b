// A query by database name, as the program's SQL components were used: the
// statement goes to the SQL server when the database name is that of an
// ODBC database component (or of a configured ODBC data source), and runs
// as local SQL over Paradox and dBASE files otherwise, the name then
// standing for a folder or a named Paradox database.
//
// Open fetches the whole result into the row engine (read-only, as query
// results were, unless a live result was asked for); ExecSQL runs
// statements without a result.
//
// A live local result (a SELECT of one Paradox table's own columns) posts
// each edit, insert and delete into that table's file before the call
// returns. A row is found in the file by its place when read and its values
// then, compared as values (1 equals 1.0); when the place no longer holds
// them, the first row that does is taken, and none raises EDatabaseError.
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
        const Capabilities c = Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements;
        return IsLive() ? c | Capability::Edit | Capability::WriteThrough : c;
    }

    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    int ExecSQL() override;
    // The ODBC database the name stands for; none for local SQL.
    OdbcDatabase* Database();
    // Results stay read-only unless live.
    void SetReadOnly(bool) override {}
    void SetRequestLive(bool live) override;
    bool RequestLive() const override { return requestLive_; }

protected:
    void LoadRows() override;
    void ReleaseStore() override;
    void WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values) override;
    void DeleteRowThrough(quint64 seq) override;

private:
    bool IsLive() const { return !baseTable_.isEmpty(); }
    // The table of a live result, positioned on the row that `seq` shows.
    std::unique_ptr<Dataset> OpenBaseRow(quint64 seq);
    // The row's values in the table as the file now holds them.
    std::vector<QVariant> BaseValues(Dataset& table) const;

    bool requestLive_ = false;
    QString baseTable_;              // path; empty: not live
    std::vector<FieldDef> baseFields_;
    std::vector<int> baseColumn_;    // per result column, the table's column
    struct BaseRow {
        qint64 position = 0;  // from 1 in the table's own order; 0: none
        std::vector<QVariant> values;
    };
    std::vector<BaseRow> baseRows_;  // by the result row's number
    QString databaseName_;
    std::unique_ptr<OdbcDatabase> own_;  // for a data source named directly
};

}  // namespace lhp

// SQLite stores (the plan, code-list and management-set files) through the
// sqlite3 C API: a connection configured by a parameter list and queries
// whose results are fetched whole into the shared row engine.
//
// A query of the form "Select * from <table>" keeps each row's rowid, so
// Post and Delete go to the file at once as UPDATE, INSERT or DELETE by
// rowid (the store has no cached updates); results of other statements are
// read-only. Order, keys, ranges and master/detail links are the row
// engine's, on the client side.
//
// Dates are read from REAL and INTEGER Julian day numbers and from ISO
// text; they are written as REAL Julian days (the date's midnight, as
// SQLite's julianday() gives it) when the connection has
// "DateTimeFormat=Binary", as ISO text ('yyyy-MM-dd') otherwise.
#pragma once

#include "platform/QueryDataset.h"
#include "platform/SqliteValues.h"

#include <limits>

namespace lhp {

class SqliteQuery;

// A connection that goes first detaches its queries: they close and are
// left without a connection, as a detail is left without its master.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // "DriverID=SQLite", "Database=<path>", "DateTimeFormat=Binary"; the
    // order is kept (callers read the path back by position).
    QStringList& Params() { return params_; }
    // The value of the parameter `name` (letter case ignored); "" when none.
    QString Param(const QString& name) const;
    // The native path of the database file.
    QString DatabasePath() const;
    SqliteDateForm DateForm() const;

    // Opens the existing file named by "Database="; a missing file is an
    // error (it is never created here). Raises EDatabaseError.
    void Open();
    void Close();
    bool Connected() const { return db_ != nullptr; }
    void SetConnected(bool value) { value ? Open() : Close(); }

    // Runs the statements of `sql` one after another; returns the rows the
    // last one changed.
    int ExecSQL(const QString& sql);
    sqlite3* Handle() const { return db_; }

private:
    friend class SqliteQuery;
    QStringList params_;
    sqlite3* db_ = nullptr;
    std::vector<SqliteQuery*> queries_;  // not owned; they remove themselves
};

class SqliteQuery : public QueryDataset {
    friend class SqliteConnection;

public:
    explicit SqliteQuery(SqliteConnection* connection = nullptr);
    ~SqliteQuery() override;

    // A plain table read ("Select * from <table>") can be edited.
    Capabilities GetCapabilities() const override;

    SqliteConnection* Connection() const { return connection_; }
    void SetConnection(SqliteConnection* connection);

    // Runs the statement text (no result set); the connection opens first
    // when it is closed. Returns the rows changed.
    int ExecSQL() override;

    // The table a "Select * from <table>" reads; empty for other statements.
    QString TableName() const override { return table_; }
    QString DatabaseName() const override { return connection_ ? connection_->DatabasePath() : QString(); }
    void SetDatabaseName(const QString&) override {}

    // Deletes every row of the table in the file.
    void EmptyTable() override;

protected:
    void LoadRows() override;
    void WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values) override;
    void DeleteRowThrough(quint64 seq) override;
    void ReleaseStore() override;

private:
    SqliteConnection& OpenConnection();
    void Attach(SqliteConnection* connection);
    // The connection is being destroyed: close without it and forget it.
    void ConnectionGone() noexcept;

    SqliteConnection* connection_;
    QString table_;
    int rowidAlias_ = -1;  // field that is the table's INTEGER PRIMARY KEY
    // The rowid of each row by its number (from rowidBase_); kNoRowid for
    // a row that has none (deleted, or of a read-only result).
    static constexpr qint64 kNoRowid = std::numeric_limits<qint64>::min();
    qint64 Rowid(quint64 seq) const;
    void SetRowid(quint64 seq, qint64 rowid);
    std::vector<qint64> rowids_;
    quint64 rowidBase_ = 0;
};

// The table of a statement of the form "Select * from <table>" (any letter
// case and spacing, an optional ";"); empty for any other statement.
QString SimpleSelectTable(const QString& sql);

}  // namespace lhp

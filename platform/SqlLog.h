// The log of SQL statements run by the SQL back ends (SQLite stores, ODBC
// data sources, local SQL over table files). Off unless switched on; tests
// switch it on to see which statements ran, and that none did.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lhp {

struct SqlLogEntry {
    QString Engine;    // "SQLite", "ODBC", "Local"
    QString Database;  // file, data source or database name
    QString Text;      // the statement as the caller gave it
};

class SqlLog {
public:
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    void Clear() { entries_.clear(); }
    const std::vector<SqlLogEntry>& Entries() const { return entries_; }
    // The texts alone, in the order they ran.
    QStringList Texts() const;
    void Add(const QString& engine, const QString& database, const QString& text);

private:
    bool enabled_ = false;
    std::vector<SqlLogEntry> entries_;
};

SqlLog& StatementLog();

}  // namespace lhp

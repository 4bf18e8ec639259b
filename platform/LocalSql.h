// Local SQL: statements over Paradox and dBASE table files, for the shapes
// the program runs (SELECT [DISTINCT] ... WHERE ... ORDER BY, count(*),
// UPDATE ... SET, DELETE, ALTER TABLE ADD / DROP [COLUMN]).
//
// A table is named by a quoted path ('C:\DATA\LHC.db') or by a bare name in
// the folder the database name stands for; ".DB" is added when the name has
// no extension. The query part runs on SQLite over a copy of the rows.
// A table the statement only reads (every table of a SELECT, the other
// tables an UPDATE or DELETE names) is opened for reading: its files are
// left as they are, an index that does not match them included.
// UPDATE and DELETE write the changed rows back, ALTER TABLE rewrites the
// table's structure; both go through the Paradox writer, which replaces the
// files whole, so a failed statement leaves the table as it was. dBASE
// tables are only read.
//
// ALTER TABLE maps CHAR(n) to Alpha(n), INTEGER to Long Integer, SMALLINT
// to Short, FLOAT to Number, DATE to Date, BOOLEAN to Logical; column names
// keep the letter case written; a statement whose clauses cannot all be
// applied (a column to add that exists, one to drop that does not) changes
// nothing.
#pragma once

#include "platform/Dataset.h"

namespace lhp {

struct LocalSqlResult {
    std::vector<FieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
    // A live result (asked for, and the statement a plain SELECT of one
    // table's own columns): the table's path, its columns, and per row of
    // the result the row of the table it shows, as its position (from 1) in
    // the table's own order and its values when read. Empty otherwise.
    QString baseTable;
    std::vector<FieldDef> baseFields;
    std::vector<qint64> basePositions;
    std::vector<std::vector<QVariant>> baseRows;
};

// True when the statement reads rows (SELECT).
bool IsSelectStatement(const QString& sql);

// Runs a SELECT; raises EDatabaseError with a Czech message on failure.
// A SELECT of one table without ORDER BY, GROUP BY or DISTINCT gives the
// rows in the table's own order (key order when keyed, written order
// otherwise). With `live` the result says which table row each row shows,
// where it can (see LocalSqlResult).
LocalSqlResult RunLocalSelect(const QString& sql, const QString& databaseName, bool live = false);

// Runs UPDATE, DELETE or ALTER TABLE; returns the rows changed (0 for
// ALTER TABLE). Raises EDatabaseError and changes nothing on failure.
int RunLocalStatement(const QString& sql, const QString& databaseName);

// The native path of a table named in a statement (quotes removed).
QString LocalTablePath(const QString& name, const QString& databaseName);

}  // namespace lhp

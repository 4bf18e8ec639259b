// The one way in to the dataset layer: a table or query made from what the
// program holds (a table's name and the database or folder it lies in, a
// file path, an SQLite connection, a database name that is an ODBC
// database component or data source), answered as a Dataset. Callers set
// what else they need (index, master, events) and open it; where the
// engines differ they ask the dataset's capability flags.
#pragma once

#include "platform/Dataset.h"

#include <memory>

namespace lhp {

class SqliteConnection;

// A table by name as the engines name it: a dBASE table when the name ends
// in ".DBF", a Paradox table otherwise. The name may be a full path; a
// relative one lies in the folder the database name stands for.
std::unique_ptr<Dataset> NewTable(const QString& tableName = QString(), const QString& databaseName = QString());

// A delimited text file read as a table (the tables of the ODBC text
// driver): the file's name (or path) in a folder.
std::unique_ptr<Dataset> NewTextTable(const QString& fileName = QString(), const QString& folder = QString());

// A query by database name: on the SQL server when the name is an ODBC
// database component's or a data source's, local SQL over the table files
// of the folder or named database otherwise.
std::unique_ptr<Dataset> NewQuery(const QString& databaseName = QString());

// A query on an SQLite store. The connection may go first: the query then
// closes and is left without one.
std::unique_ptr<Dataset> NewQuery(SqliteConnection* connection);

// An in-memory dataset that behaves as a table or as a query where the two
// differ; it is made with CreateTable.
std::unique_ptr<Dataset> NewMemoryDataset(DatasetKind kind = DatasetKind::Query);

}  // namespace lhp

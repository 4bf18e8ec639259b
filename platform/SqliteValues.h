// What the SQLite back ends share: statements that finalize themselves,
// field types from declared column types, and values moved between SQLite
// and the dataset layer (texts in UTF-8, dates in the forms stores hold).
#pragma once

#include "platform/Dataset.h"
#include "platform/RowStore.h"

#include <sqlite3.h>

namespace lhp {

// How a date is written into a column. Reading takes every form.
enum class SqliteDateForm {
    IsoText,    // 'yyyy-MM-dd'
    JulianDay,  // REAL Julian day of the date's midnight, as julianday() gives
};

class SqliteStatement {
public:
    // Prepares the first statement of `sql`; `tail` receives the offset (in
    // UTF-8 bytes) of what follows it. Raises EDatabaseError on failure.
    SqliteStatement(sqlite3* db, const QByteArray& sql, int* tail = nullptr);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    bool Empty() const { return stmt_ == nullptr; }
    // SQLITE_ROW or SQLITE_DONE; raises EDatabaseError otherwise.
    int Step();
    void Reset();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The field definition of a column declared as `declType` ("VARCHAR(20)",
// "INTEGER", "REAL", "DATE", ...); an empty declaration gives a text field.
FieldDef SqliteFieldDef(const QString& name, const QString& declType);

// The declared type that holds a field (used when rows are copied into
// SQLite).
QString SqliteDeclType(const FieldDef& def);

void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value, SqliteDateForm dateForm);

// The column's value converted to the field's type; null stays null.
QVariant ColumnValue(sqlite3_stmt* stmt, int column, FieldType type);
// The same value put into a row being loaded, straight from SQLite's typed
// value (texts as SQLite's UTF-16, no QVariant on the way). The column's
// value is looked up once; a null, which most columns of a plan's rows
// are, costs only that look.
void FetchValue(RowBuilder& row, int field, sqlite3_value* value, sqlite3_stmt* stmt, int column, FieldType type);
inline void FetchColumn(RowBuilder& row, int field, sqlite3_stmt* stmt, int column, FieldType type)
{
    sqlite3_value* value = sqlite3_column_value(stmt, column);
    if (sqlite3_value_type(value) != SQLITE_NULL)  // the builder's fields start null
        FetchValue(row, field, value, stmt, column, type);
}

// A date as SQLite may hold it: REAL Julian day, INTEGER Julian day (or
// Unix seconds outside the Julian range of years 1 to 9999), ISO text.
QDate ColumnDate(sqlite3_stmt* stmt, int column);

// An identifier in double quotes.
QString SqliteQuoted(const QString& name);

QString SqliteError(sqlite3* db);

}  // namespace lhp

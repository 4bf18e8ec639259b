// What the parts of the local SQL interpreter share: the statement's
// tokens and the tables it names (LocalSqlParse.cpp), the tables' rows and
// their working copy in SQLite (LocalSqlCopy.cpp), and the statements that
// change tables (LocalSqlChange.cpp). Not for use outside them.
#pragma once

#include "platform/LocalSql.h"
#include "platform/RowStore.h"

#include <sqlite3.h>

namespace lhp::localsql {

enum class Tok { Word, Text, Ident, Number, Punct, Space };

struct Token {
    Tok kind;
    int begin, end;  // in the statement text
    QString text;    // the word, or the literal without its quotes
};

std::vector<Token> Tokenize(const QString& s);
bool Is(const Token& t, const char* word);
// The significant tokens (no blanks).
std::vector<const Token*> Significant(const std::vector<Token>& all);
QString FirstWord(const std::vector<const Token*>& sig);

struct TableRef {
    int begin, end;  // the range of the name in the statement
    QString name;    // as written, quotes removed
};

// A table name at position k: a quoted path, or a word with an optional
// ".ext". Advances k past it.
bool ReadTableName(const std::vector<const Token*>& t, size_t& k, TableRef& ref);
// Every table the statement names, in order.
std::vector<TableRef> TableRefs(const std::vector<const Token*>& t);
// The statement with each table name replaced by its SQL name.
QString Rewrite(const QString& sql, const std::vector<Token>& all, const std::vector<TableRef>& refs,
                const std::vector<QString>& names);

struct LoadedTable {
    QString path;
    QString sqlName;  // its name in the SQLite copy
    // The statement writes the table (the target of UPDATE or DELETE): it is
    // opened for writing. A table only read is opened for reading, so its
    // files stay as they are, a damaged or foreign index included.
    bool written = false;
    std::vector<FieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
    bool dbase = false;
    TextOrder textOrder;  // how the table's key compares texts
};

void ReadTable(LoadedTable& table);

// An in-memory SQLite database holding copies of tables, with the text
// orders of the tables' keys as collations and a LIKE that ignores the case
// of every letter.
class MemoryDb {
public:
    MemoryDb();
    ~MemoryDb();
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;
    sqlite3* get() const { return db_; }
    void Exec(const QString& sql);
    // The table's rows under its SQL name; the rowid is the row's position
    // from 1.
    void Load(const LoadedTable& table);

private:
    sqlite3* db_ = nullptr;
};

struct Prepared {
    std::vector<Token> all;
    std::vector<const Token*> sig;
    std::vector<TableRef> refs;
    std::vector<LoadedTable> tables;  // one per distinct file
    std::vector<QString> refNames;    // SQL name of each ref
};

// Tokens, tables named and their rows read; the target of an UPDATE or
// DELETE (the statement's first table) is marked written.
Prepared Prepare(const QString& sql, const QString& databaseName);

int RunAlter(const std::vector<const Token*>& t, const QString& databaseName);
int RunChange(const QString& sql, const QString& databaseName);

}  // namespace lhp::localsql

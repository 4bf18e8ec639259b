// The local SQL interpreter: finds the tables a statement names, copies
// their rows into an in-memory SQLite database, runs the statement there
// and, for UPDATE and DELETE, writes the result back; ALTER TABLE is
// applied to the Paradox table's structure directly.
#include "platform/LocalSql.h"

#include "platform/DbfTable.h"
#include "platform/Exception.h"
#include "platform/ParadoxTable.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"
#include "platform/SqliteValues.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace lhp {

namespace {

// ---------------------------------------------------------------- tokens

enum class Tok { Word, Text, Ident, Number, Punct, Space };

struct Token {
    Tok kind;
    int begin, end;  // in the statement text
    QString text;    // the word, or the literal without its quotes
};

bool IdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

std::vector<Token> Tokenize(const QString& s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const int b = i;
        const QChar c = s[i];
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            out.push_back({Tok::Space, b, i, QString()});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            ++i;
            for (;;) {
                if (i >= n)
                    throw EDatabaseError(QStringLiteral("Neukončený řetězec v příkazu SQL"));
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            out.push_back({c == QLatin1Char('\'') ? Tok::Text : Tok::Ident, b, i, text});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            out.push_back({Tok::Number, b, i, s.mid(b, i - b)});
        } else if (IdentChar(c)) {
            while (i < n && IdentChar(s[i]))
                ++i;
            out.push_back({Tok::Word, b, i, s.mid(b, i - b)});
        } else {
            ++i;
            out.push_back({Tok::Punct, b, i, QString(c)});
        }
    }
    return out;
}

bool Is(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The significant tokens (no blanks).
std::vector<const Token*> Significant(const std::vector<Token>& all)
{
    std::vector<const Token*> out;
    for (const Token& t : all)
        if (t.kind != Tok::Space)
            out.push_back(&t);
    return out;
}

// ---------------------------------------------------------------- tables

struct TableRef {
    int begin, end;  // the range of the name in the statement
    QString name;    // as written, quotes removed
};

// A table name at position k: a quoted path, or a word with an optional
// ".ext". Advances k past it.
bool ReadTableName(const std::vector<const Token*>& t, size_t& k, TableRef& ref)
{
    if (k >= t.size())
        return false;
    const Token* a = t[k];
    if (a->kind == Tok::Text || a->kind == Tok::Ident) {
        ref = {a->begin, a->end, a->text};
        ++k;
        return true;
    }
    if (a->kind != Tok::Word)
        return false;
    ref = {a->begin, a->end, a->text};
    ++k;
    if (k + 1 < t.size() && t[k]->kind == Tok::Punct && t[k]->text == QLatin1String(".") && t[k + 1]->kind == Tok::Word
        && t[k]->begin == a->end && t[k + 1]->begin == t[k]->end) {
        ref.name += QLatin1Char('.') + t[k + 1]->text;
        ref.end = t[k + 1]->end;
        k += 2;
    }
    return true;
}

bool IsClauseWord(const Token& t)
{
    for (const char* w : {"WHERE", "ORDER", "GROUP", "HAVING", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "CROSS",
                          "FULL", "ON", "UNION", "SET", "LIMIT"})
        if (Is(t, w))
            return true;
    return false;
}

// Every table the statement names, in order.
std::vector<TableRef> TableRefs(const std::vector<const Token*>& t)
{
    std::vector<TableRef> refs;
    for (size_t k = 0; k < t.size(); ++k) {
        const bool from = Is(*t[k], "FROM");
        const bool single = Is(*t[k], "JOIN") || Is(*t[k], "UPDATE")
                            || (Is(*t[k], "TABLE") && k > 0 && Is(*t[k - 1], "ALTER"))
                            || (Is(*t[k], "DELETE") && k + 1 < t.size() && !Is(*t[k + 1], "FROM"));
        if (!from && !single)
            continue;
        size_t j = k + 1;
        TableRef ref;
        if (!ReadTableName(t, j, ref))
            continue;
        refs.push_back(ref);
        if (from) {
            // "from a x, b y": further tables after commas.
            for (;;) {
                if (j < t.size() && Is(*t[j], "AS"))
                    ++j;
                if (j < t.size() && t[j]->kind == Tok::Word && !IsClauseWord(*t[j]))
                    ++j;  // an alias
                if (j < t.size() && t[j]->kind == Tok::Punct && t[j]->text == QLatin1String(",")) {
                    ++j;
                    if (!ReadTableName(t, j, ref))
                        break;
                    refs.push_back(ref);
                } else {
                    break;
                }
            }
        }
        k = j - 1;
    }
    return refs;
}

struct LoadedTable {
    QString path;
    QString sqlName;  // its name in the SQLite copy
    std::vector<FieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
    bool dbase = false;
};

std::unique_ptr<RowSetDataset> TableFor(const QString& path)
{
    if (IsDbaseTableName(path))
        return std::make_unique<DbfTable>(path);
    return std::make_unique<ParadoxTable>(path);
}

void ReadTable(LoadedTable& table)
{
    table.dbase = IsDbaseTableName(table.path);
    std::unique_ptr<RowSetDataset> ds = TableFor(table.path);
    ds->Open();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const Field& f = ds->Fields(i);
        table.fields.push_back(FieldDef{f.FieldName(), f.DataType(), f.Size(), f.Required()});
    }
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::vector<QVariant> values(table.fields.size());
        for (int i = 0; i < ds->FieldCount(); ++i)
            values[size_t(i)] = ds->GetFieldValue(i);
        table.rows.push_back(std::move(values));
    }
    ds->Close();
}

// ---------------------------------------------------------------- SQLite copy

class MemoryDb {
public:
    MemoryDb()
    {
        if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw EDatabaseError(QStringLiteral("Nelze založit pracovní databázi pro SQL"));
        }
    }
    ~MemoryDb() { sqlite3_close(db_); }
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;
    sqlite3* get() const { return db_; }
    void Exec(const QString& sql)
    {
        SqliteStatement st(db_, sql.toUtf8());
        while (st.Step() == SQLITE_ROW) {
        }
    }

    // The table's rows under its SQL name; the rowid is the row's position
    // from 1.
    void Load(const LoadedTable& table)
    {
        QStringList cols, marks;
        for (const FieldDef& f : table.fields) {
            cols << SqliteQuoted(f.Name) + QLatin1Char(' ') + SqliteDeclType(f);
            marks << QStringLiteral("?");
        }
        Exec(QStringLiteral("create table %1 (%2)").arg(SqliteQuoted(table.sqlName), cols.join(QLatin1Char(','))));
        Exec(QStringLiteral("begin"));
        SqliteStatement ins(db_, QStringLiteral("insert into %1 (rowid,%2) values (?,%3)")
                                     .arg(SqliteQuoted(table.sqlName),
                                          [&] {
                                              QStringList names;
                                              for (const FieldDef& f : table.fields)
                                                  names << SqliteQuoted(f.Name);
                                              return names.join(QLatin1Char(','));
                                          }(),
                                          marks.join(QLatin1Char(',')))
                                     .toUtf8());
        qint64 rowid = 0;
        for (const auto& row : table.rows) {
            sqlite3_bind_int64(ins.get(), 1, ++rowid);
            for (size_t i = 0; i < row.size(); ++i)
                BindValue(ins.get(), int(i) + 2, row[i], SqliteDateForm::IsoText);
            ins.Step();
            ins.Reset();
        }
        Exec(QStringLiteral("commit"));
    }

private:
    sqlite3* db_ = nullptr;
};

// The statement with each table name replaced by its SQL name, and a blank
// put between a number and a word written against it ("5and"), which
// SQLite would not read as two tokens.
QString Rewrite(const QString& sql, const std::vector<Token>& all, const std::vector<TableRef>& refs,
                const std::vector<QString>& names)
{
    QString out;
    int at = 0;
    size_t r = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        const Token& t = all[k];
        if (t.begin < at)
            continue;
        if (r < refs.size() && t.begin == refs[r].begin) {
            out += SqliteQuoted(names[r]);
            at = refs[r].end;
            ++r;
            continue;
        }
        out += sql.mid(t.begin, t.end - t.begin);
        at = t.end;
        if (t.kind == Tok::Number && k + 1 < all.size() && all[k + 1].kind == Tok::Word && all[k + 1].begin == t.end)
            out += QLatin1Char(' ');
    }
    return out;
}

struct Prepared {
    std::vector<Token> all;
    std::vector<const Token*> sig;
    std::vector<TableRef> refs;
    std::vector<LoadedTable> tables;  // one per distinct file
    std::vector<QString> refNames;    // SQL name of each ref
};

QString SqlNameFor(const QString& path, const std::vector<LoadedTable>& tables)
{
    QString base = QFileInfo(path).completeBaseName();
    bool plain = !base.isEmpty() && (base[0].isLetter() || base[0] == QLatin1Char('_'));
    for (QChar c : base)
        plain = plain && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    if (!plain)
        base = QStringLiteral("T");
    QString name = base;
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const LoadedTable& t : tables)
            taken = taken || t.sqlName.compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            return name;
        name = base + QString::number(n);
    }
}

Prepared Prepare(const QString& sql, const QString& databaseName)
{
    Prepared p;
    p.all = Tokenize(sql);
    p.sig = Significant(p.all);
    p.refs = TableRefs(p.sig);
    for (const TableRef& ref : p.refs) {
        const QString path = LocalTablePath(ref.name, databaseName);
        auto it = std::find_if(p.tables.begin(), p.tables.end(), [&](const LoadedTable& t) { return t.path == path; });
        if (it == p.tables.end()) {
            LoadedTable t;
            t.path = path;
            t.sqlName = SqlNameFor(path, p.tables);
            p.tables.push_back(std::move(t));
            it = p.tables.end() - 1;
        }
        p.refNames.push_back(it->sqlName);
    }
    for (LoadedTable& t : p.tables)
        ReadTable(t);
    return p;
}

QString FirstWord(const std::vector<const Token*>& sig)
{
    return sig.empty() || sig[0]->kind != Tok::Word ? QString() : sig[0]->text.toUpper();
}

// ---------------------------------------------------------------- writing back

// A Paradox table whose rows, or structure and rows, are replaced whole
// and written at once.
class RewrittenTable : public ParadoxTable {
public:
    using ParadoxTable::ParadoxTable;

    void Replace(const std::vector<FieldDef>& defs, std::vector<std::vector<QVariant>> rows)
    {
        fieldDefs_.Assign(defs);
        ClearRows();
        for (auto& row : rows)
            AddLoadedRow(std::move(row));
        const int keys = Header().keyFields;
        if (keys > 0) {
            std::vector<int> key;
            for (int i = 0; i < keys; ++i)
                key.push_back(i);
            const auto ordered = RowsOrderedBy(key);
            for (size_t r = 1; r < ordered.size(); ++r) {
                bool same = true;
                for (int f : key)
                    same = same && CompareValues(ordered[r - 1]->values[size_t(f)], ordered[r]->values[size_t(f)]) == 0;
                if (same) {
                    Abandon();
                    throw EDatabaseError(QStringLiteral("Porušení klíče: záznam se stejným klíčem už v tabulce je"));
                }
            }
        }
        SetDirty(true);
        try {
            FlushBuffers();
        } catch (...) {
            Abandon();
            throw;
        }
    }
    void Abandon() { SetDirty(false); }
};

FieldDef ParseColumnType(const QString& name, const std::vector<const Token*>& t, size_t& k)
{
    if (k >= t.size() || t[k]->kind != Tok::Word)
        throw EDatabaseError(QStringLiteral("Chybí typ sloupce '%1'").arg(name));
    const QString type = t[k]->text.toUpper();
    ++k;
    int size = 0;
    if (k < t.size() && t[k]->text == QLatin1String("(")) {
        ++k;
        if (k < t.size() && t[k]->kind == Tok::Number)
            size = t[k++]->text.toInt();
        while (k < t.size() && t[k]->text != QLatin1String(")"))
            ++k;
        if (k < t.size())
            ++k;
    }
    FieldDef def;
    def.Name = name;
    if (type == QLatin1String("CHAR") || type == QLatin1String("VARCHAR") || type == QLatin1String("CHARACTER")) {
        def.DataType = FieldType::String;
        def.Size = size > 0 ? size : 1;
        if (def.Size > 255)
            throw EDatabaseError(QStringLiteral("Sloupec '%1' je delší než 255 znaků").arg(name));
    } else if (type == QLatin1String("INTEGER") || type == QLatin1String("INT")) {
        def.DataType = FieldType::Integer;
    } else if (type == QLatin1String("SMALLINT")) {
        def.DataType = FieldType::SmallInt;
    } else if (type == QLatin1String("FLOAT") || type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL")
               || type == QLatin1String("DOUBLE")) {
        def.DataType = FieldType::Float;
    } else if (type == QLatin1String("DATE")) {
        def.DataType = FieldType::Date;
    } else if (type == QLatin1String("BOOLEAN")) {
        def.DataType = FieldType::Boolean;
    } else if (type == QLatin1String("MONEY")) {
        def.DataType = FieldType::Currency;
    } else {
        throw EDatabaseError(QStringLiteral("Nepodporovaný typ sloupce '%1': %2").arg(name, t[k - 1]->text));
    }
    return def;
}

int RunAlter(const std::vector<const Token*>& t, const QString& databaseName)
{
    size_t k = 2;  // after ALTER TABLE
    TableRef ref;
    if (!ReadTableName(t, k, ref))
        throw EDatabaseError(QStringLiteral("Chybí název tabulky"));
    const QString path = LocalTablePath(ref.name, databaseName);
    if (IsDbaseTableName(path))
        throw EDatabaseError(QStringLiteral("Tabulky dBASE lze jen číst"));
    RewrittenTable table(path);
    table.Open();
    std::vector<FieldDef> defs = table.GetFieldDefs().Items();
    std::vector<int> source;  // for each new column its old position, -1 for an added one
    for (int i = 0; i < int(defs.size()); ++i)
        source.push_back(i);
    const int keys = table.Header().keyFields;
    const auto find = [&](const QString& name) {
        for (size_t i = 0; i < defs.size(); ++i)
            if (defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    bool any = false;
    while (k < t.size()) {
        if (t[k]->text == QLatin1String(",")) {
            ++k;
            continue;
        }
        const bool add = Is(*t[k], "ADD");
        if (!add && !Is(*t[k], "DROP"))
            throw EDatabaseError(QStringLiteral("Neočekávané slovo '%1' v příkazu ALTER TABLE").arg(t[k]->text));
        ++k;
        if (k < t.size() && Is(*t[k], "COLUMN"))
            ++k;
        if (k >= t.size() || (t[k]->kind != Tok::Word && t[k]->kind != Tok::Ident))
            throw EDatabaseError(QStringLiteral("Chybí název sloupce v příkazu ALTER TABLE"));
        const QString name = t[k++]->text;
        const int at = find(name);
        if (add) {
            if (at >= 0)
                throw EDatabaseError(QStringLiteral("Sloupec '%1' v tabulce '%2' už je").arg(name, ref.name));
            defs.push_back(ParseColumnType(name, t, k));
            source.push_back(-1);
        } else {
            if (at < 0)
                throw EDatabaseError(QStringLiteral("Sloupec '%1' v tabulce '%2' není").arg(name, ref.name));
            if (source[size_t(at)] >= 0 && source[size_t(at)] < keys)
                throw EDatabaseError(QStringLiteral("Sloupec '%1' je součástí klíče tabulky '%2'").arg(name, ref.name));
            defs.erase(defs.begin() + at);
            source.erase(source.begin() + at);
        }
        any = true;
    }
    if (!any)
        throw EDatabaseError(QStringLiteral("Příkaz ALTER TABLE nic nemění"));
    if (defs.empty())
        throw EDatabaseError(QStringLiteral("Tabulka '%1' by neměla žádný sloupec").arg(ref.name));
    std::vector<std::vector<QVariant>> rows;
    for (table.First(); !table.Eof(); table.Next()) {
        std::vector<QVariant> row(defs.size());
        for (size_t i = 0; i < defs.size(); ++i)
            if (source[i] >= 0)
                row[i] = table.GetFieldValue(source[i]);
        rows.push_back(std::move(row));
    }
    table.Replace(defs, std::move(rows));
    table.Close();
    return 0;
}

int RunChange(const QString& sql, const QString& databaseName)
{
    Prepared p = Prepare(sql, databaseName);
    if (p.tables.size() != 1)
        throw EDatabaseError(QStringLiteral("Příkaz musí měnit právě jednu tabulku"));
    LoadedTable& target = p.tables.front();
    if (target.dbase)
        throw EDatabaseError(QStringLiteral("Tabulky dBASE lze jen číst"));
    MemoryDb db;
    db.Load(target);
    SqliteStatement st(db.get(), Rewrite(sql, p.all, p.refs, p.refNames).toUtf8());
    st.Step();
    const int changed = sqlite3_changes(db.get());
    if (changed == 0)
        return 0;
    std::vector<std::vector<QVariant>> rows;
    SqliteStatement read(db.get(), QStringLiteral("select * from %1 order by rowid").arg(SqliteQuoted(target.sqlName)).toUtf8());
    while (read.Step() == SQLITE_ROW) {
        std::vector<QVariant> row(target.fields.size());
        for (size_t i = 0; i < row.size(); ++i) {
            QVariant v = ColumnValue(read.get(), int(i), target.fields[i].DataType);
            const FieldDef& f = target.fields[i];
            if (f.DataType == FieldType::String && v.isValid()) {
                QString s = v.toString();
                if (f.Size > 0 && s.size() > f.Size)
                    s.truncate(f.Size);
                v = s.isEmpty() ? QVariant() : QVariant(s);
            }
            row[i] = std::move(v);
        }
        rows.push_back(std::move(row));
    }
    RewrittenTable table(target.path);
    table.Open();
    table.Replace(target.fields, std::move(rows));
    table.Close();
    return changed;
}

}  // namespace

QString LocalTablePath(const QString& name, const QString& databaseName)
{
    return SessionTablePath(name.trimmed(), databaseName, QStringLiteral(".DB"));
}

bool IsSelectStatement(const QString& sql)
{
    try {
        const auto all = Tokenize(sql);
        const QString w = FirstWord(Significant(all));
        return w == QLatin1String("SELECT");
    } catch (const EDatabaseError&) {
        return false;
    }
}

LocalSqlResult RunLocalSelect(const QString& sql, const QString& databaseName)
{
    StatementLog().Add(QStringLiteral("Local"), databaseName, sql);
    Prepared p = Prepare(sql, databaseName);
    if (FirstWord(p.sig) != QLatin1String("SELECT"))
        throw EDatabaseError(QStringLiteral("Příkaz nevrací žádné řádky"));
    MemoryDb db;
    for (const LoadedTable& t : p.tables)
        db.Load(t);
    SqliteStatement st(db.get(), Rewrite(sql, p.all, p.refs, p.refNames).toUtf8());
    LocalSqlResult out;
    const int n = sqlite3_column_count(st.get());
    std::vector<bool> known(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        FieldDef def;
        def.Name = QString::fromUtf8(sqlite3_column_name(st.get(), i));
        for (const LoadedTable& t : p.tables) {
            for (const FieldDef& f : t.fields)
                if (!known[size_t(i)] && f.Name.compare(def.Name, Qt::CaseInsensitive) == 0) {
                    def.DataType = f.DataType;
                    def.Size = f.Size;
                    known[size_t(i)] = true;
                }
        }
        out.fields.push_back(def);
    }
    // Columns that are no table's (count(*), expressions) take their type
    // from their values.
    std::vector<int> seen(size_t(n), SQLITE_NULL);
    std::vector<std::vector<QVariant>> raw;
    while (st.Step() == SQLITE_ROW) {
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (known[size_t(i)]) {
                row[size_t(i)] = ColumnValue(st.get(), i, out.fields[size_t(i)].DataType);
                continue;
            }
            const int type = sqlite3_column_type(st.get(), i);
            switch (type) {
            case SQLITE_INTEGER: row[size_t(i)] = qlonglong(sqlite3_column_int64(st.get(), i)); break;
            case SQLITE_FLOAT: row[size_t(i)] = sqlite3_column_double(st.get(), i); break;
            case SQLITE_NULL: break;
            default: row[size_t(i)] = ColumnValue(st.get(), i, FieldType::String); break;
            }
            int& s = seen[size_t(i)];
            if (type != SQLITE_NULL && s != SQLITE_TEXT && !(s == SQLITE_FLOAT && type == SQLITE_INTEGER))
                s = type == SQLITE_BLOB ? SQLITE_TEXT : type;
        }
        raw.push_back(std::move(row));
    }
    for (int i = 0; i < n; ++i) {
        if (known[size_t(i)])
            continue;
        FieldDef& def = out.fields[size_t(i)];
        def.DataType = seen[size_t(i)] == SQLITE_INTEGER ? FieldType::Integer
                       : seen[size_t(i)] == SQLITE_FLOAT ? FieldType::Float
                                                         : FieldType::String;
        for (auto& row : raw) {
            QVariant& v = row[size_t(i)];
            if (!v.isValid())
                continue;
            if (def.DataType == FieldType::Integer) {
                const qlonglong x = v.toLongLong();
                v = x >= INT_MIN && x <= INT_MAX ? QVariant(int(x)) : QVariant(double(x));
                if (v.typeId() == QMetaType::Double)
                    def.DataType = FieldType::Float;
            } else if (def.DataType == FieldType::Float) {
                v = v.toDouble();
            } else {
                v = v.toString();
            }
        }
        if (def.DataType == FieldType::Float)
            for (auto& row : raw)
                if (row[size_t(i)].isValid())
                    row[size_t(i)] = row[size_t(i)].toDouble();
    }
    out.rows = std::move(raw);
    return out;
}

int RunLocalStatement(const QString& sql, const QString& databaseName)
{
    StatementLog().Add(QStringLiteral("Local"), databaseName, sql);
    const auto all = Tokenize(sql);
    const auto sig = Significant(all);
    const QString w = FirstWord(sig);
    if (w == QLatin1String("ALTER") && sig.size() > 1 && Is(*sig[1], "TABLE"))
        return RunAlter(sig, databaseName);
    if (w == QLatin1String("UPDATE") || w == QLatin1String("DELETE"))
        return RunChange(sql, databaseName);
    if (w == QLatin1String("SELECT"))
        throw EDatabaseError(QStringLiteral("Příkaz SELECT se otevírá, ne provádí"));
    throw EDatabaseError(QStringLiteral("Nepodporovaný příkaz SQL: %1").arg(sql.simplified().left(60)));
}

}  // namespace lhp

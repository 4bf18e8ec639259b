// The local SQL interpreter's entry points: a SELECT runs on the working
// copy of the tables it names (LocalSqlCopy.cpp), other statements go to
// LocalSqlChange.cpp.
#include "platform/LocalSqlInternal.h"

#include "platform/Exception.h"
#include "platform/ParadoxTable.h"
#include "platform/SqlLog.h"
#include "platform/SqliteValues.h"

#include <climits>

namespace lhp {

using namespace localsql;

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

namespace {

const char* const kPoziceRadku = "lhp_pozice_radku";

// The statement reads one table and leaves its order open: no ORDER BY,
// GROUP BY, DISTINCT or UNION, and one table named once.
bool OneTable(const Prepared& p)
{
    if (p.tables.size() != 1 || p.refs.size() != 1)
        return false;
    for (const Token* t : p.sig)
        if (t->kind == Tok::Word
            && (Is(*t, "ORDER") || Is(*t, "GROUP") || Is(*t, "DISTINCT") || Is(*t, "UNION") || Is(*t, "JOIN")))
            return false;
    return true;
}

// The FROM of the outer SELECT: the first at bracket depth 0.
const Token* OuterFrom(const Prepared& p)
{
    int depth = 0;
    for (const Token* t : p.sig) {
        if (t->kind == Tok::Punct && t->text == QLatin1String("("))
            ++depth;
        else if (t->kind == Tok::Punct && t->text == QLatin1String(")"))
            --depth;
        else if (depth == 0 && t->kind == Tok::Word && Is(*t, "FROM"))
            return t;
    }
    return nullptr;
}

}  // namespace

LocalSqlResult RunLocalSelect(const QString& sql, const QString& databaseName, bool live)
{
    StatementLog().Add(QStringLiteral("Local"), databaseName, sql);
    Prepared p = Prepare(sql, databaseName);
    if (FirstWord(p.sig) != QLatin1String("SELECT"))
        throw EDatabaseError(QStringLiteral("Příkaz nevrací žádné řádky"));
    MemoryDb db;
    for (const LoadedTable& t : p.tables)
        db.Load(t);
    QString text = Rewrite(sql, p.all, p.refs, p.refNames);
    const bool oneTable = OneTable(p);
    // The copy's rowid is the row's place in the table's own order, but
    // SQLite promises no order without ORDER BY: ask for it.
    if (oneTable) {
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == QLatin1Char(';')))
            text.chop(1);
        text += QStringLiteral(" order by rowid");
    }
    // A live result also reads each row's place; the FROM keeps its offset
    // in the rewritten text (table names come after it).
    const Token* from = live && oneTable ? OuterFrom(p) : nullptr;
    if (from)
        text.insert(from->begin, QStringLiteral(", rowid as %1 ").arg(QLatin1String(kPoziceRadku)));
    SqliteStatement st(db.get(), text.toUtf8());
    LocalSqlResult out;
    const int n = sqlite3_column_count(st.get()) - (from ? 1 : 0);
    std::vector<bool> known(size_t(n), false);
    // Only a column read straight from the table has a declared type.
    bool ownColumns = true;
    for (int i = 0; i < n; ++i) {
        ownColumns = ownColumns && sqlite3_column_decltype(st.get(), i) != nullptr;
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
        if (from)
            out.basePositions.push_back(sqlite3_column_int64(st.get(), n));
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
    if (from) {
        // Live only when every column is one of the table's own, once.
        const LoadedTable& t = p.tables.front();
        bool own = ownColumns;
        for (int i = 0; i < n && own; ++i) {
            int matches = 0;
            for (const FieldDef& f : t.fields)
                matches += f.Name.compare(out.fields[size_t(i)].Name, Qt::CaseInsensitive) == 0;
            for (int j = 0; j < i; ++j)
                own = own && out.fields[size_t(j)].Name.compare(out.fields[size_t(i)].Name, Qt::CaseInsensitive) != 0;
            own = own && matches == 1;
        }
        if (own && !t.dbase) {
            out.baseTable = t.path;
            out.baseFields = t.fields;
            for (qint64 pos : out.basePositions)
                out.baseRows.push_back(t.rows[size_t(pos - 1)]);
        } else {
            out.basePositions.clear();
        }
    }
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

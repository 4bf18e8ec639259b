// Local SQL statements that change a table: UPDATE and DELETE run on the
// working copy and write the table back whole; ALTER TABLE rewrites the
// Paradox table's structure.
#include "platform/LocalSqlInternal.h"

#include "platform/DbfTable.h"
#include "platform/Exception.h"
#include "platform/KeyViolation.h"
#include "platform/ParadoxTable.h"
#include "platform/SqliteValues.h"

namespace lhp::localsql {

namespace {

// A Paradox table whose rows, or structure and rows, are replaced whole
// and written at once.
class RewrittenTable : public ParadoxTable {
public:
    using ParadoxTable::ParadoxTable;

    // The first Header().keyFields columns are taken as the key. Rows are loaded in the given
    // order and checked for repeated keys. Keyed rows are then reordered, and the result is
    // written in one flush.
    void Replace(const std::vector<FieldDef>& defs, std::vector<std::vector<QVariant>> rows)
    {
        fieldDefs_.Assign(defs);
        ClearRows();
        for (const auto& row : rows)
            AddLoadedRow(row);
        const int keys = Header().keyFields;
        if (keys > 0) {
            std::vector<int> key;
            for (int i = 0; i < keys; ++i)
                key.push_back(i);
            QStringList shared;
            if (HasDuplicateKeys(key, &shared)) {
                // Clears the dirty flag before raising, with the key values the two rows share.
                Abandon();
                throw EKeyViolation(shared);
            }
            // A changed key moves its row to its place; the other rows keep theirs.
            ReorderRows(true);
        }
        SetDirty(true);
        try {
            FlushBuffers();
        } catch (...) {
            // A failed flush also clears the flag before the error goes on.
            Abandon();
            throw;
        }
    }
    void Abandon() { SetDirty(false); }
};

// Reads the type word and an optional "( ... )", then advances k past them. Only a first number
// inside the brackets is kept, so "DECIMAL(10,2)" skips ",2". CHAR without a size gets 1, and
// CHAR(300) raises.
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
        // k was already advanced, so t[k - 1] is the type token itself.
        throw EDatabaseError(QStringLiteral("Nepodporovaný typ sloupce '%1': %2").arg(name, t[k - 1]->text));
    }
    return def;
}

}  // namespace

int RunAlter(const std::vector<const Token*>& t, const QString& databaseName)
{
    // t holds the significant tokens: index 0 is ALTER and index 1 is TABLE.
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
    // Every clause is checked against defs before any row is read or written. A failing clause
    // raises while the table files are still untouched.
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
            // The key columns are the first keys positions. Added columns go to the end, and
            // columns after the key shift only among themselves, so the key stays first. A column
            // added earlier in the same statement (source -1) may be dropped again.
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
    // Old values are copied by source index, in the table's order. Added columns stay null.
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
    // Only the one table being changed is loaded, and the rewritten statement runs on that copy.
    Prepared p = Prepare(sql, databaseName);
    if (p.tables.size() != 1)
        throw EDatabaseError(QStringLiteral("Příkaz musí měnit právě jednu tabulku"));
    LoadedTable& target = p.tables.front();
    if (target.dbase)
        throw EDatabaseError(QStringLiteral("Tabulky dBASE lze jen číst"));
    MemoryDb db;
    db.Load(target);
    SqliteStatement st(db.get(), Rewrite(sql, p.all, p.refs, p.refNames).toUtf8());
    // UPDATE and DELETE return no rows, so one step runs the whole statement.
    st.Step();
    const int changed = sqlite3_changes(db.get());
    // With no changed rows, the table files are not touched.
    if (changed == 0)
        return 0;
    std::vector<std::vector<QVariant>> rows;
    // Reading back in rowid order keeps the table's own row order.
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
                // Strings are cut to the field size, and an empty string becomes null. 'abcdef' in
                // Alpha(4) becomes 'abcd', and SET name = '' stores null.
                v = s.isEmpty() ? QVariant() : QVariant(s);
            }
            row[i] = std::move(v);
        }
        rows.push_back(std::move(row));
    }
    // The table is reopened from its path and all of its rows are replaced with the copy's rows.
    RewrittenTable table(target.path);
    table.Open();
    table.Replace(target.fields, std::move(rows));
    table.Close();
    return changed;
}

}  // namespace lhp::localsql

// The tables a statement names, read into rows, and their working copy in
// an in-memory SQLite database: collations for the tables' text orders and
// a LIKE that ignores the letter case of Czech letters as of ASCII ones.
#include "platform/LocalSqlInternal.h"

#include "platform/DbfTable.h"
#include "platform/Exception.h"
#include "platform/ParadoxTable.h"
#include "platform/SqliteValues.h"

#include <QFileInfo>

namespace lhp::localsql {

namespace {

// A path that IsDbaseTableName accepts opens as a DbfTable; every other path is taken as a Paradox
// table.
std::unique_ptr<RowSetDataset> TableFor(const QString& path)
{
    if (IsDbaseTableName(path))
        return std::make_unique<DbfTable>(path);
    return std::make_unique<ParadoxTable>(path);
}

// The collation of a text order in the working copy; empty for SQLite's
// own binary order.
const char* CollationName(const TextOrder& order)
{
    // Each name returned here is one MemoryDb registers. A Bytes order of any codepage other than
    // the two named falls to LATIN1, and a CodeUnits order gets the empty name, which Load reads
    // as no COLLATE clause.
    switch (order.kind) {
    case TextOrder::Kind::Czech: return "CZECH";
    case TextOrder::Kind::Bytes:
        switch (order.codepage) {
        case Codepage::Windows1250: return "CP1250";
        case Codepage::Cp852: return "CP852";
        default: return "LATIN1";
        }
    case TextOrder::Kind::CodeUnits: break;
    }
    return "";
}

// The collation is registered with SQLITE_UTF16, so SQLite passes native-endian UTF-16 with
// lengths in bytes: 6 bytes are 3 code units. The order pointer is the static TextOrder the
// collation was registered with.
int CollateTexts(void* order, int na, const void* a, int nb, const void* b)
{
    return CompareText(QStringView(static_cast<const char16_t*>(a), na / 2),
                       QStringView(static_cast<const char16_t*>(b), nb / 2), *static_cast<const TextOrder*>(order));
}

// LIKE with "%" and "_", an optional escape character, letter case ignored
// for every letter (SQLite's own LIKE folds ASCII letters only).
bool Like(QStringView pattern, QStringView text, char16_t escape)
{
    const auto fold = [](QChar c) { return c.toCaseFolded(); };
    // Matching runs left to right and, on a mismatch, goes back to the last '%': starP is the
    // pattern position after it, and starT is the text position it has absorbed up to. For pattern
    // "a%c" and text "abc", 'a' matches, '%' sets starP 2 and starT 1, 'c' fails on 'b', p returns
    // to 2 and t to 2, then 'c' matches.
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar c = pattern[p];
            // An escape with a character after it matches that character literally, so with escape
            // '!' the pattern "!%" matches only a percent sign. An escape as the pattern's last
            // character is compared as an ordinary one.
            if (escape && c.unicode() == escape && p + 1 < pattern.size()) {
                if (fold(pattern[p + 1]) == fold(text[t])) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == QLatin1Char('%')) {
                starP = ++p;
                starT = t;
                continue;
            } else if (c == QLatin1Char('_') || fold(c) == fold(text[t])) {
                ++p;
                ++t;
                continue;
            }
        }
        // With no '%' seen yet, nothing can absorb the unmatched character. Otherwise the '%'
        // takes one more text character and matching resumes after it.
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    // Once the text is used up, the rest of the pattern matches only if it is all '%', as "ab%%"
    // does against "ab".
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const auto text = [](sqlite3_value* v) {
        const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(v));
        return QStringView(data, data ? sqlite3_value_bytes16(v) / 2 : 0);
    };
    // A null in any argument leaves the result unset, which SQLite returns as NULL, as its own
    // LIKE does.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL
        || (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL))
        return;  // null
    char16_t escape = 0;
    if (argc == 3) {
        const QStringView e = text(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0].unicode();
    }
    // like(pattern, text) is "text LIKE pattern".
    const QString pattern = text(argv[0]).toString();
    sqlite3_result_int(context, Like(pattern, text(argv[1]), escape) ? 1 : 0);
}

}  // namespace

void ReadTable(LoadedTable& table)
{
    table.dbase = IsDbaseTableName(table.path);
    std::unique_ptr<RowSetDataset> ds = TableFor(table.path);
    // Opened for writing, a Paradox table has its primary index checked and
    // rebuilt when it does not match; a table only read keeps its files.
    if (!table.written)
        ds->SetReadOnly(true);
    ds->Open();
    // Only a Paradox header carries a text order; a dBase table keeps the default TextOrder.
    if (const auto* paradox = dynamic_cast<const ParadoxTable*>(ds.get()))
        table.textOrder = ParadoxTextOrder(paradox->Header());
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

MemoryDb::MemoryDb()
{
    // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed before
    // the error is thrown.
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw EDatabaseError(QStringLiteral("Nelze založit pracovní databázi pro SQL"));
    }
    // The array is static because SQLite keeps the pointer given with each collation and calls
    // CollateTexts with it for as long as the connection lives.
    static const TextOrder orders[] = {TextOrder{TextOrder::Kind::Czech},
                                       TextOrder{TextOrder::Kind::Bytes, Codepage::Windows1250},
                                       TextOrder{TextOrder::Kind::Bytes, Codepage::Cp852},
                                       TextOrder{TextOrder::Kind::Bytes, Codepage::Latin1}};
    for (const TextOrder& order : orders)
        sqlite3_create_collation(db_, CollationName(order), SQLITE_UTF16, const_cast<TextOrder*>(&order),
                                 &CollateTexts);
    // Registering like for two and three arguments replaces SQLite's built-in LIKE on this
    // connection, the LIKE ... ESCAPE form included.
    for (int args : {2, 3})
        sqlite3_create_function(db_, "like", args, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, &LikeFunction,
                                nullptr, nullptr);
}

MemoryDb::~MemoryDb()
{
    sqlite3_close(db_);
}

void MemoryDb::Exec(const QString& sql)
{
    SqliteStatement st(db_, sql.toUtf8());
    while (st.Step() == SQLITE_ROW) {
    }
}

void MemoryDb::Load(const LoadedTable& table)
{
    QStringList cols, names, marks;
    const QString collate = QString::fromLatin1(CollationName(table.textOrder));
    for (const FieldDef& f : table.fields) {
        QString col = SqliteQuoted(f.Name) + QLatin1Char(' ') + SqliteDeclType(f);
        // Only text and memo columns take the table's collation, so comparisons and ORDER BY on
        // them follow the table's key order.
        if (!collate.isEmpty() && (f.DataType == FieldType::String || f.DataType == FieldType::Memo))
            col += QStringLiteral(" COLLATE ") + collate;
        cols << col;
        names << SqliteQuoted(f.Name);
        marks << QStringLiteral("?");
    }
    Exec(QStringLiteral("create table %1 (%2)").arg(SqliteQuoted(table.sqlName), cols.join(QLatin1Char(','))));
    Exec(QStringLiteral("begin"));
    SqliteStatement ins(db_, QStringLiteral("insert into %1 (rowid,%2) values (?,%3)")
                                 .arg(SqliteQuoted(table.sqlName), names.join(QLatin1Char(',')),
                                      marks.join(QLatin1Char(',')))
                                 .toUtf8());
    // The rowid is set explicitly, counting from 1 in row order.
    qint64 rowid = 0;
    for (const auto& row : table.rows) {
        sqlite3_bind_int64(ins.get(), 1, ++rowid);
        // Parameter 1 is the rowid, so field i binds at i + 2.
        for (size_t i = 0; i < row.size(); ++i)
            BindValue(ins.get(), int(i) + 2, row[i], SqliteDateForm::IsoText);
        ins.Step();
        ins.Reset();
    }
    Exec(QStringLiteral("commit"));
}

namespace {

QString SqlNameFor(const QString& path, const std::vector<LoadedTable>& tables)
{
    QString base = QFileInfo(path).completeBaseName();
    // A name SQLite needs no quotes for is kept: it starts with a letter or '_' and contains only
    // letters, digits and '_'. Anything else becomes "T", so "orders.db" gives "orders" and "my
    // orders.db" gives "T".
    bool plain = !base.isEmpty() && (base[0].isLetter() || base[0] == QLatin1Char('_'));
    for (QChar c : base)
        plain = plain && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    if (!plain)
        base = QStringLiteral("T");
    QString name = base;
    // A taken name gets a number from 2 on, compared without case as SQLite compares names: a
    // second "T" becomes "T2", a third "T3".
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const LoadedTable& t : tables)
            taken = taken || t.sqlName.compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            return name;
        name = base + QString::number(n);
    }
}

}  // namespace

Prepared Prepare(const QString& sql, const QString& databaseName)
{
    Prepared p;
    p.all = Tokenize(sql);
    p.sig = Significant(p.all);
    p.refs = TableRefs(p.sig);
    // UPDATE and DELETE name their target first; every other table a
    // statement names (a SELECT's, a condition's) is only read.
    const QString verb = FirstWord(p.sig);
    const bool changes = verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE");
    for (const TableRef& ref : p.refs) {
        const QString path = LocalTablePath(ref.name, databaseName);
        auto it = std::find_if(p.tables.begin(), p.tables.end(), [&](const LoadedTable& t) { return t.path == path; });
        if (it == p.tables.end()) {
            LoadedTable t;
            t.path = path;
            t.sqlName = SqlNameFor(path, p.tables);
            // Only the first distinct file of an UPDATE or DELETE is marked written.
            t.written = changes && p.tables.empty();
            p.tables.push_back(std::move(t));
            it = p.tables.end() - 1;
        }
        p.refNames.push_back(it->sqlName);
    }
    for (LoadedTable& t : p.tables)
        ReadTable(t);
    return p;
}

}  // namespace lhp::localsql

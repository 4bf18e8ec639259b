/*
 * Opens SQLite files through the sqlite3 C API, loads query results whole into the row engine and
 * posts edits back by rowid. A SqliteConnection keeps the parameter list and the handle, which
 * opens when a query or ExecSQL first needs it. It also holds the list of attached queries, which
 * each SqliteQuery joins and leaves through Attach. LoadRows decides whether the text is a plain
 * read of one real table; only then are rowids kept, in rowids_ indexed by row number from
 * rowidBase_. WriteRowThrough and DeleteRowThrough turn each post into one UPDATE, INSERT or
 * DELETE on that rowid, and every statement is first handed to StatementLog.
 */
#include "platform/SqliteDatabase.h"

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace lhp {

// ---------------------------------------------------------------- connection

SqliteConnection::~SqliteConnection()
{
    // The list is copied first because each ConnectionGone calls Attach(nullptr), which erases
    // that query from queries_ and would disturb a loop over the list itself.
    const auto queries = queries_;
    for (SqliteQuery* q : queries)
        q->ConnectionGone();
    Close();
}

QString SqliteConnection::Param(const QString& name) const
{
    // Entries without "=" are skipped and the first matching name wins; only the name is trimmed,
    // so "Database = a.db" matches and gives " a.db" with its leading space.
    for (const QString& p : params_) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}

QString SqliteConnection::DatabasePath() const
{
    const QString db = Param(QStringLiteral("Database"));
    return db.isEmpty() ? QString() : NativePath(db);
}

SqliteDateForm SqliteConnection::DateForm() const
{
    // Only the value "Binary" selects Julian days; a missing or any other value gives ISO text.
    return Param(QStringLiteral("DateTimeFormat")).trimmed().compare(QLatin1String("Binary"), Qt::CaseInsensitive) == 0
               ? SqliteDateForm::JulianDay
               : SqliteDateForm::IsoText;
}

void SqliteConnection::Open()
{
    // Open on an open connection does nothing, so every query may call it before each use.
    if (db_)
        return;
    const QString driver = Param(QStringLiteral("DriverID"));
    // An absent DriverID is taken as SQLite; a given one is compared with letter case and
    // surrounding blanks ignored.
    if (!driver.isEmpty() && driver.trimmed().compare(QLatin1String("SQLite"), Qt::CaseInsensitive) != 0)
        throw EDatabaseError(QStringLiteral("Neznámý ovladač databáze '%1'").arg(driver));
    const QString path = DatabasePath();
    if (path.isEmpty())
        throw EDatabaseError(QStringLiteral("Není zadán soubor databáze"));
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("Databáze '%1' neexistuje").arg(path));
    sqlite3* db = nullptr;
    // A connection serves one thread at a time: SQLite's own locking of
    // each call would cost more than reading the values.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const QString error = SqliteError(db);
        // sqlite3_open_v2 can hand back a handle even when it fails; the message is read from it
        // before it is closed.
        sqlite3_close(db);
        throw EDatabaseError(QStringLiteral("Databázi '%1' nelze otevřít: %2").arg(path, error));
    }
    // A statement waits up to 5000 ms on a file another connection has locked before it fails as
    // busy.
    sqlite3_busy_timeout(db, 5000);
    db_ = db;
}

void SqliteConnection::Close()
{
    if (db_) {
        // sqlite3_close_v2 lets the close wait until statements still alive are finalized instead
        // of failing.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

int SqliteConnection::ExecSQL(const QString& sql)
{
    Open();
    StatementLog().Add(QStringLiteral("SQLite"), DatabasePath(), sql);
    const QByteArray bytes = sql.toUtf8();
    int changed = 0;
    int offset = 0;
    // offset counts UTF-8 bytes, the unit SqliteStatement reports its tail in. Example: "delete
    // from a; delete from b" runs both and returns the second's count.
    while (offset < bytes.size()) {
        int tail = 0;
        SqliteStatement st(db_, bytes.mid(offset), &tail);
        // A zero tail would never move offset; taking the whole size ends the loop instead.
        offset += tail > 0 ? tail : int(bytes.size());
        if (st.Empty())
            continue;  // blanks or a comment
        // Rows a statement yields are stepped through and dropped; Step raises on an error, which
        // stops the remaining statements while those before it stay applied.
        while (st.Step() == SQLITE_ROW) {
        }
        changed = sqlite3_changes(db_);
    }
    return changed;
}

// ---------------------------------------------------------------- query

QString SimpleSelectTable(const QString& sql)
{
    // Example: `select * from "My Table";` captures the name with its quotes, and `select * from
    // [t]` captures "[t]"; a column list, a WHERE or a join does not match.
    static const QRegularExpression re(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|[A-Za-z_][A-Za-z0-9_]*)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return QString();
    QString t = m.captured(1);
    // Strips only the outer quote or bracket characters.
    if (t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('[')))
        t = t.mid(1, t.size() - 2);
    return t;
}

// connection_ starts null so Attach has no previous list to erase from.
SqliteQuery::SqliteQuery(SqliteConnection* connection) : connection_(nullptr)
{
    Attach(connection);
}

SqliteQuery::~SqliteQuery()
{
    // Detaching after the close keeps the connection's destructor from reaching a destroyed query.
    CloseOnDestroy();
    Attach(nullptr);
}

Capabilities SqliteQuery::GetCapabilities() const
{
    Capabilities c = Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements
        | Capability::WriteThrough;
    // While open the answer follows table_, which LoadRows may have cleared for a view; while
    // closed it is only a guess from the text, so "select * from" a view reports Edit until it is
    // opened.
    const bool plainTable = Active() ? !table_.isEmpty() : !SimpleSelectTable(sql_.join(QLatin1Char('\n'))).isEmpty();
    return plainTable ? c | Capability::Edit : c;
}

void SqliteQuery::SetConnection(SqliteConnection* connection)
{
    // The check comes first because an open result keeps rowids that belong to the connection it
    // was read from.
    CheckInactive();
    Attach(connection);
}

void SqliteQuery::Attach(SqliteConnection* connection)
{
    // Removing before adding means attaching to the same connection again leaves a single entry.
    if (connection_) {
        auto& list = connection_->queries_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    connection_ = connection;
    if (connection_)
        connection_->queries_.push_back(this);
}

void SqliteQuery::ConnectionGone() noexcept
{
    // Every post already reached the file; closing drops only a pending edit.
    CloseOnDestroy();
    Attach(nullptr);
}

SqliteConnection& SqliteQuery::OpenConnection()
{
    if (!connection_)
        throw EDatabaseError(QStringLiteral("Dotaz '%1' nemá připojení k databázi").arg(Name()));
    connection_->Open();  // the connection opens with its first query
    return *connection_;
}

int SqliteQuery::ExecSQL()
{
    rowsAffected_ = OpenConnection().ExecSQL(SQLText());
    return rowsAffected_;
}

void SqliteQuery::LoadRows()
{
    ClearRows();
    // The rowids and the alias are reset before the connection is opened, so a failure there
    // leaves nothing of an earlier result.
    rowids_.clear();
    rowidAlias_ = -1;
    SqliteConnection& c = OpenConnection();
    const QString text = SQLText();
    table_ = SimpleSelectTable(text);
    StatementLog().Add(QStringLiteral("SQLite"), c.DatabasePath(), text);
    // The rowid rides along as an extra first column of a plain table read;
    // a view or a table without rowids is only read.
    std::unique_ptr<SqliteStatement> prepared;
    if (!table_.isEmpty()) {
        SqliteStatement kind(c.Handle(), "select type from sqlite_master where name = ?1 collate nocase");
        const QByteArray name = table_.toUtf8();
        sqlite3_bind_text(kind.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        // Only an entry of type "table" keeps table_; a view, or a name sqlite_master does not
        // list, makes the result read-only.
        if (kind.Step() != SQLITE_ROW
            || QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(kind.get(), 0))) != QLatin1String("table"))
            table_.clear();
    }
    if (!table_.isEmpty()) {
        // Preparing "select _rowid_, *" raises EDatabaseError where the table has no rowid; the
        // query then falls back to its own text, read-only.
        try {
            prepared = std::make_unique<SqliteStatement>(
                c.Handle(), QStringLiteral("select _rowid_, * from %1").arg(SqliteQuoted(table_)).toUtf8());
        } catch (const EDatabaseError&) {
            table_.clear();
        }
    }
    if (!prepared)
        prepared = std::make_unique<SqliteStatement>(c.Handle(), text.toUtf8());
    SqliteStatement& st = *prepared;
    // Example: for table t(id, name) the statement's columns are _rowid_, id, name, so n is 3 and
    // defs get id and name from column 1 on; the rowid never becomes a field.
    const int first = table_.isEmpty() ? 0 : 1;
    const int n = sqlite3_column_count(st.get());
    std::vector<FieldDef> defs;
    for (int i = first; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(st.get(), i);
        defs.push_back(SqliteFieldDef(QString::fromUtf8(sqlite3_column_name(st.get(), i)),
                                      decl ? QString::fromUtf8(decl) : QString()));
    }
    if (!table_.isEmpty()) {
        // An INTEGER PRIMARY KEY column is the rowid itself: SQLite fills
        // it on insert, and the new row shows the value.
        SqliteStatement info(c.Handle(), QStringLiteral("pragma table_info(%1)").arg(SqliteQuoted(table_)).toUtf8());
        int pkCount = 0;
        QString pkName, pkType;
        while (info.Step() == SQLITE_ROW) {
            if (sqlite3_column_int(info.get(), 5) > 0) {
                ++pkCount;
                pkName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
                pkType = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2)));
            }
        }
        // Only a single-column key declared exactly INTEGER is the rowid; a composite key or a
        // type such as "INT" leaves rowidAlias_ at -1.
        if (pkCount == 1 && pkType.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            for (size_t i = 0; i < defs.size(); ++i)
                if (defs[i].Name.compare(pkName, Qt::CaseInsensitive) == 0)
                    rowidAlias_ = int(i);
    }
    fieldDefs_.Assign(defs);
    while (st.Step() == SQLITE_ROW) {
        RowBuilder& row = StartLoadedRow();
        for (size_t i = 0; i < defs.size(); ++i)
            FetchColumn(row, int(i), st.get(), int(i) + first, defs[i].DataType);
        // Each row's sequence number is paired with the rowid from column 0; a read-only result
        // records none, and Rowid then gives kNoRowid.
        const quint64 seq = AddLoadedRow(row);
        if (first)
            SetRowid(seq, sqlite3_column_int64(st.get(), 0));
    }
}

qint64 SqliteQuery::Rowid(quint64 seq) const
{
    // Example: with rowidBase_ 10 and three entries, seq 12 reads rowids_[2]; seq 9 or 13 gives
    // kNoRowid.
    return seq >= rowidBase_ && seq - rowidBase_ < rowids_.size() ? rowids_[size_t(seq - rowidBase_)] : kNoRowid;
}

void SqliteQuery::SetRowid(quint64 seq, qint64 rowid)
{
    // The first row stored fixes the base; a seq below it is ignored.
    if (rowids_.empty())
        rowidBase_ = seq;
    if (seq < rowidBase_)
        return;
    const size_t i = size_t(seq - rowidBase_);
    // Example: base 5 with one entry, then SetRowid(8, r) grows the vector to four entries, seqs 6
    // and 7 holding kNoRowid.
    if (i >= rowids_.size())
        rowids_.resize(i + 1, kNoRowid);
    rowids_[i] = rowid;
}

void SqliteQuery::ReleaseStore()
{
    ClearRows();
    rowids_.clear();
}

void SqliteQuery::WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values)
{
    if (table_.isEmpty())
        throw EDatabaseError(QStringLiteral("Výsledek dotazu '%1' nelze měnit").arg(Name()));
    SqliteConnection& c = OpenConnection();
    const SqliteDateForm form = c.DateForm();
    QStringList names, marks;
    // Every field is written, in fieldDefs_ order, so values must hold one entry per field in that
    // order.
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        names << SqliteQuoted(fieldDefs_[i].Name);
        marks << QStringLiteral("?");
    }
    QString sql;
    if (inserted) {
        sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(SqliteQuoted(table_), names.join(QLatin1Char(',')),
                                                                    marks.join(QLatin1Char(',')));
    } else {
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral("=?");
        // Example with fields a and b: update "t" set "a"=?,"b"=? where _rowid_=?, the values
        // bound at 1 and 2 and the rowid at 3.
        sql = QStringLiteral("update %1 set %2 where _rowid_=?").arg(SqliteQuoted(table_), sets.join(QLatin1Char(',')));
    }
    StatementLog().Add(QStringLiteral("SQLite"), c.DatabasePath(), sql);
    SqliteStatement st(c.Handle(), sql.toUtf8());
    for (size_t i = 0; i < values.size(); ++i)
        BindValue(st.get(), int(i) + 1, values[i], form);
    if (!inserted) {
        const qint64 rowid = Rowid(seq);
        if (rowid == kNoRowid)
            throw EDatabaseError(QStringLiteral("Záznam nebyl nalezen"));
        sqlite3_bind_int64(st.get(), int(values.size()) + 1, rowid);
    }
    // Step raises on a failed statement, such as a broken constraint, before any rowid is
    // recorded.
    st.Step();
    if (inserted) {
        const qint64 rowid = sqlite3_last_insert_rowid(c.Handle());
        SetRowid(seq, rowid);
        // An unset key field is bound as NULL, so SQLite picks the rowid; it is written back into
        // values, which arrive by reference for this, so the posted row shows the key.
        if (rowidAlias_ >= 0 && !values[size_t(rowidAlias_)].isValid())
            values[size_t(rowidAlias_)] = int(rowid);
    }
}

void SqliteQuery::DeleteRowThrough(quint64 seq)
{
    if (table_.isEmpty())
        throw EDatabaseError(QStringLiteral("Výsledek dotazu '%1' nelze měnit").arg(Name()));
    // The rowid is checked before the connection is opened, so a row without one fails without
    // touching the file.
    const qint64 rowid = Rowid(seq);
    if (rowid == kNoRowid)
        throw EDatabaseError(QStringLiteral("Záznam nebyl nalezen"));
    SqliteConnection& c = OpenConnection();
    const QString sql = QStringLiteral("delete from %1 where _rowid_=?").arg(SqliteQuoted(table_));
    StatementLog().Add(QStringLiteral("SQLite"), c.DatabasePath(), sql);
    SqliteStatement st(c.Handle(), sql.toUtf8());
    sqlite3_bind_int64(st.get(), 1, rowid);
    st.Step();
    // The row loses its rowid, so a second delete of it raises "not found".
    SetRowid(seq, kNoRowid);
}

void SqliteQuery::EmptyTable()
{
    CheckActive();
    CheckWritable();
    if (table_.isEmpty())
        QueryDataset::EmptyTable();  // refused: a result of another statement
    // Runs through the connection's ExecSQL, so the statement is logged; rowids and rows are then
    // dropped and the dataset marked clean to match the empty table.
    OpenConnection().ExecSQL(QStringLiteral("delete from %1").arg(SqliteQuoted(table_)));
    rowids_.clear();
    RemoveAllRows();
    SetDirty(false);
}

}  // namespace lhp

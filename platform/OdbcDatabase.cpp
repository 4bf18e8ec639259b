/*
 * Connects database components to ODBC data sources through the unixODBC C API and runs statements
 * on them. Each component adds itself to a process-wide list when built and leaves it when
 * destroyed; Find and Open search that list by database name. Open builds a connection string from
 * the alias and the parameter lines, keeps the environment and connection handles in Handles and
 * records the server family. ExecSQL and Fetch call Open first and run the statement, as rewritten
 * by OdbcStatementForServer, through a scoped OdbcStatement. Fetch turns each column into a
 * FieldDef and reads every value as text, converted by that field's type; a text-driver component
 * only sets a flag and refuses transactions and statements.
 */
#include "platform/OdbcDatabase.h"

#include "platform/Exception.h"
#include "platform/SqlLog.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace lhp {

namespace {

// Every live component in construction order, as raw pointers; the destructor takes each one out,
// so the list holds no pointer to a destroyed component.
std::vector<OdbcDatabase*>& Databases()
{
    static std::vector<OdbcDatabase*> all;
    return all;
}

// Joins the handle's diagnostic records as "state: text", separated by "; ". The loop stops at the
// first record number SQLGetDiagRec does not return successfully, so a handle with no records
// gives an empty string.
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList out;
    SQLCHAR state[8] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT len = 0;
    for (SQLSMALLINT i = 1; SQL_SUCCEEDED(SQLGetDiagRec(type, handle, i, state, &native, text, sizeof text, &len)); ++i)
        out << QString::fromUtf8(reinterpret_cast<const char*>(state)) + QStringLiteral(": ")
                   + QString::fromUtf8(reinterpret_cast<const char*>(text));
    return out.join(QStringLiteral("; "));
}

// Maps an ODBC column type to the program's field type; any type not listed, long texts included,
// is read as a string of size 0.
FieldDef OdbcFieldDef(const QString& name, SQLSMALLINT type, SQLULEN size, SQLSMALLINT decimals)
{
    FieldDef def;
    def.Name = name;
    switch (type) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
        def.DataType = FieldType::String;
        // A string size outside 1..65535 is stored as 0.
        def.Size = size > 0 && size < 65536 ? int(size) : 0;
        break;
    case SQL_SMALLINT:
    case SQL_TINYINT: def.DataType = FieldType::SmallInt; break;
    case SQL_INTEGER: def.DataType = FieldType::Integer; break;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // Only whole numbers of at most nine digits fit a 32-bit int: NUMERIC(9,0) gives Integer,
        // while NUMERIC(10,0) or NUMERIC(9,2) gives Float.
        def.DataType = decimals == 0 && size > 0 && size <= 9 ? FieldType::Integer : FieldType::Float;
        break;
    case SQL_BIGINT:  // may not fit 32 bits
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: def.DataType = FieldType::Float; break;
    case SQL_BIT: def.DataType = FieldType::Boolean; break;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP: def.DataType = FieldType::Date; break;
    default:
        def.DataType = FieldType::String;  // long texts and the rest, as text
        def.Size = 0;
        break;
    }
    return def;
}

// Converts a value fetched as text to a QVariant of the field's type. Number or date text that
// does not parse gives a null QVariant rather than an error.
QVariant OdbcValue(const QByteArray& text, FieldType type)
{
    const QString s = QString::fromUtf8(text);
    bool ok = false;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        // Integers are parsed as a double and then cut by int(), so text such as "12.0" from a
        // NUMERIC column still reads as 12.
        const double d = s.trimmed().toDouble(&ok);
        return ok ? QVariant(int(d)) : QVariant();
    }
    case FieldType::Float: {
        const double d = s.trimmed().toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    // Any text except "0" or blanks counts as true.
    case FieldType::Boolean: return s.trimmed() != QLatin1String("0") && !s.trimmed().isEmpty();
    case FieldType::Date: {
        // Only the first ten characters are read as an ISO date, so a timestamp keeps its date and
        // loses its time.
        const QDate d = QDate::fromString(s.trimmed().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default: return s;
    }
}

// A connection-string value; braces keep ";" and "=" inside it.
QString AttributeValue(const QString& v)
{
    // A value with ';', '=', a brace or blanks at either end is wrapped in braces, and each
    // closing brace inside it is doubled: "a;b}" becomes "{a;b}}}".
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('=')) || v.contains(QLatin1Char('{'))
        || v.contains(QLatin1Char('}')) || v.trimmed() != v) {
        QString e = v;
        e.replace(QLatin1String("}"), QLatin1String("}}"));
        return QLatin1Char('{') + e + QLatin1Char('}');
    }
    return v;
}

}  // namespace

// Destruction disconnects only when connected and frees the connection handle before the
// environment, the reverse of allocation order. autoCommit keeps what the parameter lines asked
// for at Open.
struct OdbcDatabase::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    bool autoCommit = false;
    OdbcDialect dialect = OdbcDialect::Other;
    ~Handles()
    {
        if (connected)
            SQLDisconnect(dbc);
        if (dbc != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

// A statement handle freed with its scope.
class OdbcStatement {
public:
    // A failed allocation throws with the connection's diagnostics, so every constructed statement
    // holds a handle for the destructor to free.
    explicit OdbcStatement(SQLHDBC dbc)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_)))
            throw EDatabaseError(QStringLiteral("Příkaz SQL nelze připravit: %1").arg(Diagnostics(SQL_HANDLE_DBC, dbc)));
    }
    ~OdbcStatement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;
    SQLHSTMT get() const { return stmt_; }
    void Execute(const QString& sql)
    {
        QByteArray bytes = sql.toUtf8();
        const SQLRETURN rc = SQLExecDirect(stmt_, reinterpret_cast<SQLCHAR*>(bytes.data()), SQLINTEGER(bytes.size()));
        // SQL_NO_DATA, which a searched UPDATE or DELETE that touches no row returns, is not
        // treated as a failure.
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
            throw EDatabaseError(QStringLiteral("Příkaz SQL selhal: %1").arg(Diagnostics(SQL_HANDLE_STMT, stmt_)));
    }

private:
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

OdbcDatabase::OdbcDatabase()
{
    Databases().push_back(this);
}

OdbcDatabase::~OdbcDatabase()
{
    auto& all = Databases();
    // The component leaves the list before it closes, so no Find or Open reaches it during its
    // destruction.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Nothing may leave a destructor: a failed close is told to the user.
    CloseForDestructor(databaseName_.isEmpty() ? aliasName_ : databaseName_, [this] { Close(); });
}

OdbcDatabase* OdbcDatabase::Find(const QString& databaseName)
{
    // A blank name finds nothing; the given name is trimmed and compared without regard to case.
    if (databaseName.trimmed().isEmpty())
        return nullptr;
    // A connected component before one that only carries the name.
    OdbcDatabase* found = nullptr;
    for (OdbcDatabase* d : Databases())
        if (d->databaseName_.compare(databaseName.trimmed(), Qt::CaseInsensitive) == 0) {
            if (d->Connected())
                return d;
            if (!found)
                found = d;
        }
    return found;
}

void OdbcDatabase::SetDatabaseName(const QString& name)
{
    // Open reads the names only when it connects, so changing them on a live connection would
    // leave them out of step with it.
    if (Connected())
        throw EDatabaseError(QStringLiteral("Název databáze nelze změnit za spojení"));
    databaseName_ = name;
}

void OdbcDatabase::SetAliasName(const QString& name)
{
    if (Connected())
        throw EDatabaseError(QStringLiteral("Alias nelze změnit za spojení"));
    aliasName_ = name;
}

void OdbcDatabase::SetDriverName(const QString& name)
{
    if (Connected())
        throw EDatabaseError(QStringLiteral("Ovladač nelze změnit za spojení"));
    driverName_ = name;
}

bool OdbcDatabase::IsTextDriver() const
{
    // Compared trimmed and without regard to case.
    return driverName_.trimmed().compare(QLatin1String("ODBC_Text"), Qt::CaseInsensitive) == 0;
}

void OdbcDatabase::CheckTextDriver(const char* what) const
{
    if (IsTextDriver())
        throw EDatabaseError(QStringLiteral("Textový ovladač neprovádí %1").arg(QString::fromLatin1(what)));
}

bool OdbcDatabase::Connected() const
{
    // The text driver's flag counts as a connection even though it has no handles.
    return textConnected_ || (h_ && h_->connected);
}

bool OdbcDatabase::AutoCommit() const
{
    // Only the first "SQLPASSTHRU MODE" line counts. Auto-commit is off only when its value
    // contains NOAUTOCOMMIT, and it is on when there is no such line: "SQLPASSTHRU MODE=SHARED
    // NOAUTOCOMMIT" gives false.
    for (const QString& p : params_) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq < 0 || p.left(eq).trimmed().compare(QLatin1String("SQLPASSTHRU MODE"), Qt::CaseInsensitive) != 0)
            continue;
        return !p.mid(eq + 1).contains(QLatin1String("NOAUTOCOMMIT"), Qt::CaseInsensitive);
    }
    return true;
}

void OdbcDatabase::Open()
{
    // Opening a connected component does nothing, so ExecSQL and Fetch can call Open every time.
    if (Connected())
        return;
    if (IsTextDriver()) {
        textConnected_ = true;
        return;
    }
    if (aliasName_.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Databáze '%1' nemá zadán alias").arg(databaseName_));
    // Another connected component with the same trimmed database name blocks this one; a blank
    // database name skips the check.
    if (!databaseName_.trimmed().isEmpty())
        for (const OdbcDatabase* d : Databases())
            if (d != this && d->Connected()
                && d->databaseName_.trimmed().compare(databaseName_.trimmed(), Qt::CaseInsensitive) == 0)
                throw EDatabaseError(QStringLiteral("Databáze '%1' je už připojena").arg(databaseName_));
    QString user, password;
    // A later line with the same key overrides an earlier one. The value after '=' is kept
    // untrimmed.
    for (const QString& p : params_) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = p.left(eq).trimmed();
        if (key.compare(QLatin1String("USER NAME"), Qt::CaseInsensitive) == 0)
            user = p.mid(eq + 1);
        else if (key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
            password = p.mid(eq + 1);
    }
    // Until the connection is complete the handles live in this local pointer: any throw frees
    // them through ~Handles, and h_ stays empty, so Connected stays false after a failure.
    auto h = std::make_unique<Handles>();
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h->env))
        || !SQL_SUCCEEDED(SQLSetEnvAttr(h->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))
        || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, h->env, &h->dbc)))
        throw EDatabaseError(QStringLiteral("Správce ODBC nelze použít"));
    // An alias "LHP", user "a" and password "x;y" give "DSN=LHP;UID=a;PWD={x;y}". An empty user or
    // password is left out.
    QString conn = QStringLiteral("DSN=") + AttributeValue(aliasName_.trimmed());
    if (!user.isEmpty())
        conn += QStringLiteral(";UID=") + AttributeValue(user);
    if (!password.isEmpty())
        conn += QStringLiteral(";PWD=") + AttributeValue(password);
    QByteArray bytes = conn.toUtf8();
    SQLSMALLINT outLen = 0;
    const SQLRETURN rc = SQLDriverConnect(h->dbc, nullptr, reinterpret_cast<SQLCHAR*>(bytes.data()), SQLSMALLINT(bytes.size()),
                                          nullptr, 0, &outLen, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        throw EDatabaseError(QStringLiteral("K databázi '%1' (alias %2) se nelze připojit: %3")
                                 .arg(databaseName_, aliasName_, Diagnostics(SQL_HANDLE_DBC, h->dbc)));
    // Set before the remaining steps, so that if switching off auto-commit throws, ~Handles still
    // disconnects.
    h->connected = true;
    h->autoCommit = AutoCommit();
    {
        SQLCHAR product[128] = {};
        SQLSMALLINT productLen = 0;
        // If the product name cannot be read, the dialect stays Other and statements are sent
        // unchanged.
        if (SQL_SUCCEEDED(SQLGetInfo(h->dbc, SQL_DBMS_NAME, product, sizeof product, &productLen)))
            h->dialect = OdbcDialectFromProduct(QString::fromUtf8(reinterpret_cast<const char*>(product)));
    }
    if (!h->autoCommit
        && !SQL_SUCCEEDED(SQLSetConnectAttr(h->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        throw EDatabaseError(QStringLiteral("Databáze '%1' nedovoluje vypnout automatické potvrzování: %2")
                                 .arg(databaseName_, Diagnostics(SQL_HANDLE_DBC, h->dbc)));
    inTransaction_ = false;
    h_ = std::move(h);
}

void OdbcDatabase::Close()
{
    textConnected_ = false;
    if (!h_)
        return;
    // h_ is emptied first, so the component reads as disconnected whatever the rollback returns;
    // the handles are freed when h goes out of scope.
    std::unique_ptr<Handles> h = std::move(h_);
    // Work is undone only where it may be pending: on a connection without auto-commit, or inside
    // a started transaction.
    if (h->connected && (!h->autoCommit || inTransaction_))
        SQLEndTran(SQL_HANDLE_DBC, h->dbc, SQL_ROLLBACK);
    inTransaction_ = false;
}

void OdbcDatabase::StartTransaction()
{
    CheckTextDriver("transakce");
    Open();
    // Transactions do not nest.
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("Transakce databáze '%1' už probíhá").arg(databaseName_));
    // An auto-committing connection has auto-commit switched off for the transaction. One that
    // already has it off is only marked.
    if (h_->autoCommit
        && !SQL_SUCCEEDED(SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        throw EDatabaseError(QStringLiteral("Transakci nelze zahájit: %1").arg(Diagnostics(SQL_HANDLE_DBC, h_->dbc)));
    inTransaction_ = true;
}

void OdbcDatabase::Commit()
{
    CheckTextDriver("transakce");
    // Commit needs no StartTransaction: on a NOAUTOCOMMIT connection it makes the pending work
    // permanent.
    if (!h_ || !h_->connected)
        throw EDatabaseError(QStringLiteral("Databáze '%1' není připojena").arg(databaseName_));
    StatementLog().Add(QStringLiteral("ODBC"), aliasName_, QStringLiteral("COMMIT"));
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_COMMIT)))
        throw EDatabaseError(QStringLiteral("Transakci nelze potvrdit: %1").arg(Diagnostics(SQL_HANDLE_DBC, h_->dbc)));
    // Auto-commit goes back on only where StartTransaction switched it off.
    if (inTransaction_ && h_->autoCommit)
        SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    inTransaction_ = false;
}

void OdbcDatabase::Rollback()
{
    CheckTextDriver("transakce");
    if (!h_ || !h_->connected)
        throw EDatabaseError(QStringLiteral("Databáze '%1' není připojena").arg(databaseName_));
    StatementLog().Add(QStringLiteral("ODBC"), aliasName_, QStringLiteral("ROLLBACK"));
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK)))
        throw EDatabaseError(QStringLiteral("Transakci nelze vrátit: %1").arg(Diagnostics(SQL_HANDLE_DBC, h_->dbc)));
    // As in Commit, auto-commit is restored only where the transaction switched it off.
    if (inTransaction_ && h_->autoCommit)
        SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    inTransaction_ = false;
}

int OdbcDatabase::ExecSQL(const QString& sql)
{
    CheckTextDriver("příkazy SQL");
    Open();
    // The log keeps the program's own text; only the driver gets the rewritten one.
    StatementLog().Add(QStringLiteral("ODBC"), aliasName_, sql);
    OdbcStatement st(h_->dbc);
    st.Execute(OdbcStatementForServer(sql, h_->dialect));
    SQLLEN count = -1;
    // A driver that cannot report a count gives -1.
    if (!SQL_SUCCEEDED(SQLRowCount(st.get(), &count)))
        count = -1;
    return int(count);
}

OdbcResult OdbcDatabase::Fetch(const QString& sql)
{
    CheckTextDriver("příkazy SQL");
    Open();
    StatementLog().Add(QStringLiteral("ODBC"), aliasName_, sql);
    OdbcStatement st(h_->dbc);
    st.Execute(OdbcStatementForServer(sql, h_->dialect));
    OdbcResult out;
    SQLSMALLINT cols = 0;
    SQLNumResultCols(st.get(), &cols);
    // Columns are described once, before any row is read; names longer than the 256-byte buffer
    // are cut.
    for (SQLSMALLINT c = 1; c <= cols; ++c) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLen = 0, type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(st.get(), c, name, sizeof name, &nameLen, &type, &size, &decimals, &nullable);
        out.fields.push_back(OdbcFieldDef(QString::fromUtf8(reinterpret_cast<const char*>(name)), type, size, decimals));
    }
    // One buffer of 4096 bytes is reused for every piece of every value.
    std::vector<char> buffer(4096);
    for (;;) {
        const SQLRETURN rc = SQLFetch(st.get());
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            throw EDatabaseError(QStringLiteral("Řádek výsledku nelze načíst: %1").arg(Diagnostics(SQL_HANDLE_STMT, st.get())));
        std::vector<QVariant> values(out.fields.size());
        for (SQLSMALLINT c = 1; c <= cols; ++c) {
            QByteArray text;
            bool isNull = false;
            for (;;) {
                SQLLEN ind = 0;
                // With a 10000-byte value, the first call reports 10000 and gives 4095 bytes, the
                // second reports 5905 and gives 4095, and the third returns SQL_SUCCESS with 1810,
                // 10000 bytes in all.
                const SQLRETURN g = SQLGetData(st.get(), c, SQL_C_CHAR, buffer.data(), SQLLEN(buffer.size()), &ind);
                if (g == SQL_NO_DATA)
                    break;
                if (!SQL_SUCCEEDED(g))
                    throw EDatabaseError(QStringLiteral("Hodnotu pole nelze načíst: %1").arg(Diagnostics(SQL_HANDLE_STMT, st.get())));
                if (ind == SQL_NULL_DATA) {
                    isNull = true;
                    break;
                }
                // A longer value comes in pieces; each piece but the last
                // fills the buffer up to its terminating zero.
                const SQLLEN room = SQLLEN(buffer.size()) - 1;
                const SQLLEN got = (ind == SQL_NO_TOTAL || ind > room) ? room : ind;
                text.append(buffer.data(), int(got));
                if (g == SQL_SUCCESS)
                    break;
            }
            // A null value leaves the default QVariant in its place.
            if (!isNull)
                values[size_t(c - 1)] = OdbcValue(text, out.fields[size_t(c - 1)].DataType);
        }
        out.rows.push_back(std::move(values));
    }
    return out;
}

OdbcDialect OdbcDialectFromProduct(const QString& dbmsName)
{
    const QString n = dbmsName.trimmed();
    // The product name is matched by its prefix, without regard to case.
    if (n.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        return OdbcDialect::SQLite;
    if (n.startsWith(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
        return OdbcDialect::PostgreSQL;
    return OdbcDialect::Other;
}

QString OdbcStatementForServer(const QString& sql, OdbcDialect dialect)
{
    if (dialect == OdbcDialect::Other)
        return sql;
    // "DELETE <table> where ...": the table name, then "where" after any
    // white space, line breaks included.
    static const QRegularExpression deleteForm(
        QStringLiteral("^(\\s*DELETE)(\\s+)(?!FROM\\b)([^\\s(]+\\s+where\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // "DELETE Tab where x=1" becomes "DELETE FROM Tab where x=1". A statement that already has
    // FROM, or whose table name contains "(", is not matched.
    const QRegularExpressionMatch d = deleteForm.match(sql);
    if (d.hasMatch())
        return d.captured(1) + QStringLiteral(" FROM") + d.captured(2) + sql.mid(d.capturedStart(3));
    if (dialect == OdbcDialect::PostgreSQL) {
        static const QRegularExpression countForm(QStringLiteral("^(\\s*Select\\s+count\\(\\*\\))(\\s+from\\b)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        // "Select count(*) from T" becomes "Select count(*) AS \"count(*)\" from T". Only
        // "count(*)" written without inner blanks is matched.
        const QRegularExpressionMatch c = countForm.match(sql);
        if (c.hasMatch())
            return c.captured(1) + QStringLiteral(" AS \"count(*)\"") + sql.mid(c.capturedStart(2));
    }
    return sql;
}

bool OdbcDataSourceExists(const QString& name)
{
    SQLHENV env = SQL_NULL_HENV;
    // If no environment can be allocated, the answer is simply false.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR dsn[SQL_MAX_DSN_LENGTH + 1] = {};
    SQLCHAR desc[256] = {};
    SQLSMALLINT dsnLen = 0, descLen = 0;
    SQLUSMALLINT dir = SQL_FETCH_FIRST;
    // Data sources are listed from the first one on, and the loop stops at the first name that
    // equals the trimmed name without regard to case.
    while (!found && SQL_SUCCEEDED(SQLDataSources(env, dir, dsn, sizeof dsn, &dsnLen, desc, sizeof desc, &descLen))) {
        found = QString::fromUtf8(reinterpret_cast<const char*>(dsn)).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
        dir = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

}  // namespace lhp

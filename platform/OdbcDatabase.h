// SQL servers reached by alias through unixODBC. An alias ("LHP", "QRD") is
// the name of an ODBC data source; a database component gives the
// connection a name of its own ("LHP_ORAC") by which queries find it. A
// name is connected once at a time: connecting a second component under a
// name in use raises EDatabaseError (the same alias under other names may
// be connected many times).
//
// The parameter lines of the connection map onto the ODBC connection:
// "USER NAME=" and "PASSWORD=" become the user and password, "SQLPASSTHRU
// MODE=SHARED NOAUTOCOMMIT" switches auto-commit off ("SHARED AUTOCOMMIT",
// the engine's default, leaves it on). With auto-commit off, work is made
// permanent only by Commit; Rollback, and closing the connection, undo it.
// StartTransaction on an auto-committing connection holds the work until
// Commit or Rollback. Result sets are
// fetched whole into a client-side dataset; field names are matched without
// regard to letter case, whatever case the server returns.
//
// Two servers stand behind the data sources here, SQLite and PostgreSQL,
// and neither takes the program's shorter statement forms. For them, and
// only in the text sent to the driver, "DELETE <table> where" gets its
// FROM, and on PostgreSQL a leading "Select count(*) from" names its column
// "count(*)", the name the program reads it by. The statement log keeps the
// program's own text; nothing else is rewritten.
//
// The text driver ("ODBC_Text") has no ODBC driver on this system: such a
// connection opens without a server and its tables are read by TextTable.
#pragma once

#include "platform/Dataset.h"

#include <memory>

namespace lhp {

struct OdbcResult {
    std::vector<FieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
};

class OdbcDatabase {
public:
    OdbcDatabase();
    ~OdbcDatabase();
    OdbcDatabase(const OdbcDatabase&) = delete;
    OdbcDatabase& operator=(const OdbcDatabase&) = delete;

    // The component's own name.
    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // The name queries use ("LHP_ORAC"); databases are found by it.
    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);
    // The data source name.
    QString AliasName() const { return aliasName_; }
    void SetAliasName(const QString& name);
    QString DriverName() const { return driverName_; }
    void SetDriverName(const QString& name);
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool value) { loginPrompt_ = value; }
    QStringList& Params() { return params_; }

    // Connects; raises EDatabaseError with the driver's message on failure.
    void Open();
    // Undoes uncommitted work and disconnects.
    void Close();
    bool Connected() const;
    void SetConnected(bool value) { value ? Open() : Close(); }
    bool AutoCommit() const;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // Runs a statement without a result set; returns the rows it changed
    // (-1 when the driver does not tell). Connects first when needed.
    int ExecSQL(const QString& sql);
    // Runs a statement and fetches its whole result set.
    OdbcResult Fetch(const QString& sql);

    // The database component of that name (the connected one when several
    // carry it), none when there is none.
    static OdbcDatabase* Find(const QString& databaseName);

private:
    struct Handles;
    void CheckTextDriver(const char* what) const;
    bool IsTextDriver() const;

    QString name_, databaseName_, aliasName_, driverName_;
    bool loginPrompt_ = true;
    QStringList params_;
    bool inTransaction_ = false;
    bool textConnected_ = false;
    std::unique_ptr<Handles> h_;
};

// The server family behind a connection, as far as the statement text cares.
enum class OdbcDialect { Other, SQLite, PostgreSQL };
// The family from the driver's database product name.
OdbcDialect OdbcDialectFromProduct(const QString& dbmsName);
// The statement as sent to a server of that family.
QString OdbcStatementForServer(const QString& sql, OdbcDialect dialect);

// True when an ODBC data source of that name is configured.
bool OdbcDataSourceExists(const QString& name);

}  // namespace lhp

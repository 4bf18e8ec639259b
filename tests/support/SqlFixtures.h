// SQL stores for tests, built from readable descriptions: SQLite files from
// their statements, dBASE tables through shapelib, and an ODBC set-up of
// its own (driver and data sources in temporary odbcinst.ini / odbc.ini,
// found through ODBCSYSINI and ODBCINI) over the SQLite ODBC driver.
//
//   WriteSqliteFile(dir.File("lhp.s3db"), {
//       "create table LHC (LHC_KOD integer, LHC_NAZ varchar(30))",
//       "insert into LHC values (1, 'Lesy')"});
//
//   WriteDbfFixture(dir.File("P0110.DBF"), {
//       .fields = "ODDELENI:N5, POROST:C3, SKUPINA:C20, PLOCHA:N8.2, DATUM:D, OK:L",
//       .rows = {{1, "1", "1a/1b", 2.5, QDate(2020, 1, 31), true}}});
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace lhp::test {

// Creates (or replaces) the SQLite file and runs the statements in it.
// Fails the current test when a statement fails.
QString WriteSqliteFile(const QString& path, const QStringList& statements);

// Rows of a query run straight through sqlite3, each row's values joined by
// "|" (null as "NULL").
QStringList ReadSqliteRows(const QString& path, const QString& query);

struct DbfFixture {
    // NAME:C<width>, NAME:N<width>[.<decimals>], NAME:D, NAME:L
    QString fields{};
    std::vector<QVariantList> rows{};  // texts are written in Windows-1250
    std::vector<int> deleted{};      // rows (from 0) marked deleted
    QString codepage = QStringLiteral("LDID/200");
};

QString WriteDbfFixture(const QString& path, const DbfFixture& table);

// An ODBC configuration of its own for the test process, made once and
// kept for the process's life (the ODBC installer library caches what it
// read): the SQLite ODBC driver as "SQLite3" and the data sources "LHP" and
// "QRD", each over an SQLite file at SourceFile(name) that the test writes;
// and, where PostgreSQL and its ODBC driver are installed, the data source
// "PG" over a PostgreSQL server of the test process's own, started on
// first use of Postgres() and stopped when the process ends; the server
// also listens on 127.0.0.1 at a port free when the process started.
//
// Each process keeps its files in a folder of its own under one root in
// the system's temporary folder, named by and holding its pid. At start the
// folders of processes that are gone are removed, after stopping a server
// that such a process left behind (killed before it could stop it itself).
class OdbcFixture {
public:
    OdbcFixture();
    // The driver library, empty when it is not installed (skip the test).
    static QString SqliteDriver();
    bool Available() const { return !SqliteDriver().isEmpty(); }
    // The database file of the data source `name` ("LHP", "QRD").
    QString SourceFile(const QString& name) const;
    // Starts the server behind "PG" once; the reason when it cannot run
    // here (skip the test), empty when it runs.
    static QString Postgres();

    // Whether this process's "LHP" reaches the server (the environment
    // variable LHP_TEST_SQL_SERVER is "postgres"; the data sources are fixed
    // for the process's life, so a second run of the program serves it).
    // "QRD" stays an SQLite file.
    static bool LhpOnPostgres();
    // Builds the store behind "LHP" from the statements: its SQLite file
    // (also reached as the data source "LHP_LITE"), and on the server a
    // template database from which the data source's database is made anew
    // (open connections to it are ended). The reason when the server cannot
    // run here, empty when the store is built.
    QString WriteLhpStore(const QStringList& statements);
    // A test that needs a missing server fails instead of skipping when the
    // environment variable CI is set.
    static bool ServerRequired() { return qEnvironmentVariableIsSet("CI"); }

    // What the first use does: removes the folders of processes that are
    // gone, stopping their servers.
    static void ReapOrphans();
    // The folder of the test process with that pid.
    static QString FixtureFolderOf(qint64 pid);
    // Whether the process runs (one that ended unreaped does not).
    static bool ProcessAlive(qint64 pid);
};

}  // namespace lhp::test

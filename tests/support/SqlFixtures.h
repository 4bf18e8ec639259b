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
// first use of Postgres() and stopped when the process ends.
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
};

}  // namespace lhp::test

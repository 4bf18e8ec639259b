/*
 * Builds test stores: SQLite files by running statements through sqlite3, dBASE tables through
 * shapelib, and a per-process ODBC set-up whose folder, made on first use by OdbcFolderPath, holds
 * odbcinst.ini, odbc.ini and the SQLite files of the data sources. Where PostgreSQL is installed,
 * Postgres() runs initdb and pg_ctl once into that folder on a port fixed at first use, and
 * WriteLhpStore rebuilds the server's lhp database from a template on each call. A failure either
 * adds a gtest failure and returns, or comes back as a reason text that the caller can skip on.
 * Exit handlers stop the server and remove the folder.
 */
#include "tests/support/SqlFixtures.h"

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <shapefil.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lhp::test {

// Removing the file first makes the statements run on an empty database rather than on what an
// earlier test left; a failed statement is reported and the later ones still run, and the path is
// returned in every case.
QString WriteSqliteFile(const QString& path, const QStringList& statements)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so that handle is closed as well;
    // closing a null handle does nothing.
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot create " << path.toStdString();
        sqlite3_close(db);
        return path;
    }
    for (const QString& s : statements) {
        char* error = nullptr;
        // sqlite3_exec runs every statement in the text in turn, so one entry may hold several
        // separated by semicolons; error is set only on failure, and freeing a null error does
        // nothing.
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << s.toStdString() << ": " << (error ? error : "?");
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return path;
}

// The read-only open makes a missing file an open failure instead of creating an empty database. A
// row (1, NULL, 'Lesy') comes back as "1|NULL|Lesy", so a stored text "NULL" and a real null look
// alike.
QStringList ReadSqliteRows(const QString& path, const QString& query)
{
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    // Only the query's first statement is compiled; on failure st stays null, and finalizing null
    // does nothing.
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << query.toStdString() << ": " << sqlite3_errmsg(db);
    } else {
        // Stepping stops at the first result other than a row, whether the end or an error.
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            // sqlite3_column_text gives numbers as their text, so a stored 2.5 reads as "2.5".
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                values << (sqlite3_column_type(st, i) == SQLITE_NULL
                               ? QStringLiteral("NULL")
                               : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            out << values.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Each comma-separated part is NAME:TYPE, where the type's first letter picks the kind and the
// rest gives width and decimals. "PLOCHA:N8.2" becomes name PLOCHA, type 'N', width 8, decimals 2,
// a double field; "POROST:C3" a text field of width 3; a part without a type is a text field of
// width 0.
QString WriteDbfFixture(const QString& path, const DbfFixture& table)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The codepage text goes to shapelib as given.
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), table.codepage.toLatin1().constData());
    if (!h) {
        ADD_FAILURE() << "cannot create " << path.toStdString();
        return path;
    }
    struct Col {
        char type;
        int width, decimals;
    };
    std::vector<Col> cols;
    // Skipping empty parts keeps a trailing comma from adding a nameless field.
    for (const QString& part : table.fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList nt = part.trimmed().split(QLatin1Char(':'));
        const QString name = nt.value(0).trimmed();
        const QString type = nt.value(1).trimmed().toUpper();
        const QStringList wd = type.mid(1).split(QLatin1Char('.'));
        // The empty check keeps type[0] from reading past an empty type; a missing width or
        // decimals part gives 0 through toInt.
        Col c{type.isEmpty() ? 'C' : char(type[0].toLatin1()), wd.value(0).toInt(), wd.value(1).toInt()};
        DBFFieldType dbfType = FTString;
        switch (c.type) {
        case 'N': dbfType = c.decimals > 0 ? FTDouble : FTInteger; break;
        // Dates are always eight characters, the yyyyMMdd form written below, and logicals one,
        // whatever width the description gave.
        case 'D': dbfType = FTDate; c.width = 8; break;
        case 'L': dbfType = FTLogical; c.width = 1; break;
        default: break;
        }
        if (DBFAddField(h, name.toLatin1().constData(), dbfType, c.width, c.decimals) < 0)
            ADD_FAILURE() << "cannot add field " << name.toStdString();
        cols.push_back(c);
    }
    // Rows are numbered from 0 in the order of table.rows, the same numbers that table.deleted
    // uses.
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const QVariantList& row = table.rows[r];
        for (size_t i = 0; i < cols.size(); ++i) {
            // A row shorter than the field list, or an invalid QVariant, gives null cells.
            const QVariant v = int(i) < row.size() ? row[int(i)] : QVariant();
            if (!v.isValid()) {
                DBFWriteNULLAttribute(h, int(r), int(i));
                continue;
            }
            switch (cols[i].type) {
            case 'N':
                if (cols[i].decimals > 0)
                    DBFWriteDoubleAttribute(h, int(r), int(i), v.toDouble());
                else
                    DBFWriteIntegerAttribute(h, int(r), int(i), v.toInt());
                break;
            case 'D': {
                // The date goes in as written text, so QDate(2020, 1, 31) is stored as "20200131".
                const QByteArray d = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
                DBFWriteAttributeDirectly(h, int(r), int(i), const_cast<char*>(d.constData()));
                break;
            }
            case 'L': DBFWriteLogicalAttribute(h, int(r), int(i), v.toBool() ? 'T' : 'F'); break;
            default: {
                // Every other column kind, text included, takes the value's text encoded in
                // Windows-1250.
                const QByteArray bytes = Encode(v.toString(), Codepage::Windows1250);
                DBFWriteStringAttribute(h, int(r), int(i), bytes.constData());
                break;
            }
            }
        }
    }
    // Deletion marks are set only after all rows are written, so each index must name a row that
    // table.rows created.
    for (int r : table.deleted)
        DBFMarkRecordDeleted(h, r, 1);
    // Closing writes the table's header and record count to the file.
    DBFClose(h);
    return path;
}

// The folders are tried in order and the first one holding the library wins; empty when none has
// it.
QString OdbcFixture::SqliteDriver()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc",
                               "/usr/lib64", "/usr/lib"}) {
        const QString path = QString::fromLatin1(folder) + QStringLiteral("/libsqlite3odbc.so");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

namespace {

// The root of every test process's folder in the system's temporary
// folder; each process's folder is named by its pid and holds it in "pid".
QString FixtureRoot()
{
    return QDir::tempPath() + QStringLiteral("/lhp-odbc-fixtures");
}

}  // namespace

// kill with signal 0 sends nothing and only checks the pid; EPERM means the process exists under
// another user, so it counts as alive.
bool OdbcFixture::ProcessAlive(qint64 pid)
{
    if (pid <= 0 || (kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    // A process that has ended but is not yet reaped is gone as well.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // When /proc gives nothing to read, the process is taken to be alive.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows ") " after the command name in parentheses; searching for the last
    // ')' keeps a name that itself holds ')' from shifting it. In "123 (postgres) Z 1 ..." the
    // letter found is "Z".
    const qsizetype end = text.lastIndexOf(')');
    return end < 0 || text.mid(end + 2, 1) != "Z";
}

// Folders of processes that are gone: the server that such a process left
// running (killed before its exit handler ran) is stopped, when the
// postmaster.pid of its folder names a live postgres process that serves
// that very folder, and the folder is removed.
void OdbcFixture::ReapOrphans()
{
    const QDir root(FixtureRoot());
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = root.filePath(name);
        QFile pidFile(folder + QStringLiteral("/pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            continue;
        // A folder whose pid file is missing, unreadable or holds no positive number is left
        // alone, as is one whose owner still runs.
        const qint64 owner = QString::fromLatin1(pidFile.readAll()).trimmed().toLongLong();
        pidFile.close();
        if (owner <= 0 || ProcessAlive(owner))
            continue;
        const QString data = folder + QStringLiteral("/pg/data");
        QFile postmaster(data + QStringLiteral("/postmaster.pid"));
        if (postmaster.open(QIODevice::ReadOnly)) {
            // The first line of postmaster.pid is the server's pid and the second its data folder.
            const QStringList lines = QString::fromLocal8Bit(postmaster.readAll()).split(QLatin1Char('\n'));
            const qint64 server = lines.value(0).trimmed().toLongLong();
            QFile comm(QStringLiteral("/proc/%1/comm").arg(server));
            const bool postgres = comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed().startsWith("postgres");
            // Comparing the canonical data folders keeps a reused pid that now belongs to an
            // unrelated postgres process from being signalled.
            if (postgres && QFileInfo(lines.value(1).trimmed()).canonicalFilePath() == QFileInfo(data).canonicalFilePath()) {
                kill(pid_t(server), SIGQUIT);  // the immediate shutdown
                // Waits at most 100 times 50 ms, about five seconds, for the server to end.
                for (int i = 0; i < 100 && ProcessAlive(server); ++i)
                    usleep(50000);
            }
        }
        // The folder is removed whether or not the server was found or stopped.
        QDir(folder).removeRecursively();
    }
}

// The same name that OdbcFolderPath gives this process's own folder.
QString OdbcFixture::FixtureFolderOf(qint64 pid)
{
    return FixtureRoot() + QLatin1Char('/') + QString::number(pid);
}

namespace {

QString& OdbcFolderPath()
{
    // Never destroyed: the exit handler registered in it reads it after the
    // statics of functions are gone (a static registered in its own
    // initialiser is destroyed before that handler runs).
    static QString& path = *new QString([] {
        // Reaping runs once per process, before its own folder exists, so this folder is never
        // among those examined.
        OdbcFixture::ReapOrphans();
        const QString folder = FixtureRoot() + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
        // Removes what a gone process with the same pid left, so the folder starts empty.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The server's user passes through the root and the folder.
        QFile::setPermissions(FixtureRoot(), QFileDevice::Permissions(0x7755));
        QFile pid(folder + QStringLiteral("/pid"));
        if (pid.open(QIODevice::WriteOnly))
            pid.write(QByteArray::number(QCoreApplication::applicationPid()));
        // Registered before the server's handler, so it runs after it.
        std::atexit([] { QDir(OdbcFolderPath()).removeRecursively(); });
        return folder;
    }());
    return path;
}

// path() goes through OdbcFolderPath on each call, so the folder is made on the first path() call,
// not when OdbcFolder() returns.
struct OdbcFolderHandle {
    QString path() const { return OdbcFolderPath(); }
};

OdbcFolderHandle OdbcFolder()
{
    return {};
}

QString PostgresBin()
{
    // Version folder names are sorted as names and tried from the last one back; a version counts
    // only when it has both initdb and pg_ctl.
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) && QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

QString PostgresDriver()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
        const QString path = QString::fromLatin1(folder) + QStringLiteral("/psqlodbcw.so");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// The folder of the server's data and socket, open to the server's user.
QString PostgresFolder()
{
    return OdbcFolder().path() + QStringLiteral("/pg");
}

// A port that nothing listens on at the time the process asks first.
int PostgresPort()
{
    // Computed once, so odbc.ini, pg_ctl and psql all see the same port. Binding to port 0 lets
    // the system choose a free one; the socket is closed again at once. Should that fail, the pid
    // picks a port from 20000 to 39999, e.g. pid 123456 gives 23456.
    static const int port = [] {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        int p = 20000 + int(QCoreApplication::applicationPid() % 20000);
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            p = ntohs(a.sin_port);
        if (fd >= 0)
            close(fd);
        return p;
    }();
    return port;
}

// The data source "LHP" reaches the server rather than its SQLite file.
bool LhpOnServer()
{
    // Only the exact value "postgres" counts.
    return qgetenv("LHP_TEST_SQL_SERVER") == "postgres";
}

// Runs a server program, as the user "postgres" when the tests run as root
// (the server refuses to run as root).
bool RunPostgresTool(const QString& tool, const QStringList& args, QString& output)
{
    // Output and errors come merged into one text so a failure reason holds the tool's messages;
    // success needs a normal exit with code 0 within 60 seconds.
    QProcess p;
    if (geteuid() == 0) {
        p.setProgram(QStringLiteral("runuser"));
        p.setArguments(QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                                   PostgresBin() + QLatin1Char('/') + tool}
                       + args);
    } else {
        p.setProgram(PostgresBin() + QLatin1Char('/') + tool);
        p.setArguments(args);
    }
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

}  // namespace

OdbcFixture::OdbcFixture()
{
    // Runs once per process; every later OdbcFixture finds the configuration already written.
    static const bool made = [] {
        // The driver loads the installer library to read a data source's
        // settings and unloads it after each connect, so that what the
        // library keeps would look leaked; held loaded here, it stays
        // reachable, and its cache of the settings stays valid because they
        // never change.
        static void* const installer = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_GLOBAL);
        (void)installer;
        const QString folder = OdbcFolder().path();
        // The ODBC library looks for odbcinst.ini in the ODBCSYSINI folder and reads the data
        // sources from the ODBCINI file.
        qputenv("ODBCSYSINI", QFile::encodeName(folder));
        qputenv("ODBCINI", QFile::encodeName(folder + QStringLiteral("/odbc.ini")));
        QFile inst(folder + QStringLiteral("/odbcinst.ini"));
        if (inst.open(QIODevice::WriteOnly))
            inst.write(QStringLiteral("[SQLite3]\nDescription=SQLite 3 ODBC driver\nDriver=%1\n\n").arg(SqliteDriver()).toUtf8());
        QFile ini(folder + QStringLiteral("/odbc.ini"));
        // "QRD" is always an SQLite file; "LHP" is one only when not on the server. With folder
        // /tmp/lhp-odbc-fixtures/4242 the LHP entry's Database is
        // /tmp/lhp-odbc-fixtures/4242/LHP.db, the path SourceFile gives.
        if (ini.open(QIODevice::WriteOnly))
            for (const char* name : {"LHP", "QRD"})
                if (!(LhpOnServer() && QLatin1String(name) == QLatin1String("LHP")))
                    ini.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2/%1.db\nTimeout=2000\n\n")
                                  .arg(QString::fromLatin1(name), folder)
                                  .toUtf8());
        // The SQL-server store's file under a name of its own, to compare a
        // load over the server with one over the file.
        if (ini.isOpen())
            ini.write(QStringLiteral("[LHP_LITE]\nDriver=SQLite3\nDatabase=%1/LHP.db\nTimeout=2000\n\n")
                          .arg(folder)
                          .toUtf8());
        // The PostgreSQL entries are written whenever the driver is found, even if the server is
        // never started.
        if (!PostgresDriver().isEmpty()) {
            if (inst.isOpen())
                inst.write(QStringLiteral("[PostgreSQL]\nDriver=%1\n\n").arg(PostgresDriver()).toUtf8());
            if (ini.isOpen())
                ini.write(QStringLiteral("[PG]\nDriver=PostgreSQL\nServername=%1\nPort=%2\nDatabase=postgres\nUsername=lhp\n\n")
                              .arg(PostgresFolder())
                              .arg(PostgresPort())
                              .toUtf8());
            // The SQL-server store over the network, as a server is reached;
            // a refused statement undoes only itself (statement-level
            // rollback), so a copy goes on after a refused row.
            if (ini.isOpen() && LhpOnServer())
                ini.write(QStringLiteral("[LHP]\nDriver=PostgreSQL\nServername=127.0.0.1\nPort=%1\nDatabase=lhp\n"
                                         "Protocol=7.4-2\n"
                                         "Username=lhp\n\n")
                              .arg(PostgresPort())
                              .toUtf8());
        }
        return true;
    }();
    (void)made;
}

QString OdbcFixture::Postgres()
{
    // The reason is worked out once; a failure is kept for the whole process and not tried again.
    static const QString reason = []() -> QString {
        // Constructing the fixture first makes sure the folder and the ODBC files exist.
        OdbcFixture config;
        if (PostgresBin().isEmpty())
            return QStringLiteral("PostgreSQL is not installed");
        if (PostgresDriver().isEmpty())
            return QStringLiteral("the PostgreSQL ODBC driver (odbc-postgresql) is not installed");
        const QString folder = PostgresFolder();
        QDir().mkpath(folder);
        // The server's user must reach its folder.
        QFile::setPermissions(OdbcFolder().path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        QString out;
        const QString data = folder + QStringLiteral("/data");
        // A cluster whose superuser is lhp, logged in without password (trust), UTF-8 with the C
        // locale, and without waiting for disk syncs.
        if (!RunPostgresTool(QStringLiteral("initdb"),
                             {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                              QStringLiteral("lhp"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                              QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                             out))
            return QStringLiteral("initdb failed: ") + out.right(300);
        // -w waits until the server accepts connections; the socket goes into the pg folder, which
        // odbc.ini's PG entry names as its server.
        if (!RunPostgresTool(QStringLiteral("pg_ctl"),
                             {QStringLiteral("-D"), data, QStringLiteral("-w"), QStringLiteral("-l"),
                              folder + QStringLiteral("/server.log"), QStringLiteral("-o"),
                              QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1 -c fsync=off").arg(folder).arg(PostgresPort()),
                              QStringLiteral("start")},
                             out))
            return QStringLiteral("the server did not start: ") + out.right(300);
        // Registered only after the server started, and after the folder's own handler, so it runs
        // first: an immediate stop, then the folder's removal.
        std::atexit([] {
            QString ignored;
            RunPostgresTool(QStringLiteral("pg_ctl"),
                            {QStringLiteral("-D"), PostgresFolder() + QStringLiteral("/data"), QStringLiteral("-m"),
                             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                            ignored);
            QDir(OdbcFolder().path()).removeRecursively();
        });
        // The user name the store's connection logs in with.
        if (!RunPostgresTool(QStringLiteral("psql"),
                             {QStringLiteral("-h"), folder, QStringLiteral("-p"), QString::number(PostgresPort()),
                              QStringLiteral("-U"), QStringLiteral("lhp"), QStringLiteral("-d"), QStringLiteral("postgres"),
                              QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                              QStringLiteral("create role \"LHP\" login superuser")},
                             out))
            return QStringLiteral("the server's roles: ") + out.right(300);
        return QString();
    }();
    return reason;
}

bool OdbcFixture::LhpOnPostgres()
{
    return LhpOnServer();
}

QString OdbcFixture::WriteLhpStore(const QStringList& statements)
{
    // The SQLite file is written in every case, so LHP_LITE holds the same store when LHP is on
    // the server.
    WriteSqliteFile(SourceFile(QStringLiteral("LHP")), statements);
    if (!LhpOnServer())
        return QString();
    const QString reason = Postgres();
    if (!reason.isEmpty())
        return reason;
    // The store is built once as a template; the data source's database is
    // made anew from it, whatever an earlier test did to it.
    const QString script = PostgresFolder() + QStringLiteral("/store.sql");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + script;
    for (const QString& st : statements)
        f.write((st + QStringLiteral(";\n")).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::Permissions(0x6666));
    // ON_ERROR_STOP makes psql end with a non-zero code at the first failing statement, so
    // RunPostgresTool reports it; -q drops the progress lines from the output.
    auto psql = [](const QString& database, const QStringList& args, QString& out) {
        return RunPostgresTool(QStringLiteral("psql"),
                               QStringList{QStringLiteral("-h"), PostgresFolder(), QStringLiteral("-p"),
                                           QString::number(PostgresPort()), QStringLiteral("-U"), QStringLiteral("lhp"),
                                           QStringLiteral("-d"), database, QStringLiteral("-q"), QStringLiteral("-v"),
                                           QStringLiteral("ON_ERROR_STOP=1")}
                                   + args,
                               out);
    };
    QString out;
    const QString postgres = QStringLiteral("postgres");
    // Both databases are dropped, ending any open connections to them, before an empty template is
    // made.
    for (const char* st : {"drop database if exists lhp with (force)", "drop database if exists lhp_vzor with (force)",
                           "create database lhp_vzor"})
        if (!psql(postgres, {QStringLiteral("-c"), QString::fromLatin1(st)}, out))
            return QStringLiteral("the server: ") + out.right(300);
    // The statements run only in the template; this psql process ends before the next starts, so
    // no connection to the template is left open when the copy below is made.
    if (!psql(QStringLiteral("lhp_vzor"), {QStringLiteral("-f"), script}, out))
        return QStringLiteral("the store's statements: ") + out.right(300);
    // Each call gives the data source a fresh lhp copied from the template, whatever an earlier
    // test changed.
    if (!psql(postgres, {QStringLiteral("-c"), QStringLiteral("create database lhp template lhp_vzor")}, out))
        return QStringLiteral("the server: ") + out.right(300);
    return QString();
}

// The same path as the Database lines of odbc.ini for "LHP", "QRD" and "LHP_LITE".
QString OdbcFixture::SourceFile(const QString& name) const
{
    return OdbcFolder().path() + QLatin1Char('/') + name + QStringLiteral(".db");
}

}  // namespace lhp::test

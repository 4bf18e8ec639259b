#include "tests/support/SqlFixtures.h"

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <shapefil.h>
#include <sqlite3.h>

#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace lhp::test {

QString WriteSqliteFile(const QString& path, const QStringList& statements)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot create " << path.toStdString();
        sqlite3_close(db);
        return path;
    }
    for (const QString& s : statements) {
        char* error = nullptr;
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << s.toStdString() << ": " << (error ? error : "?");
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return path;
}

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
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << query.toStdString() << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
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

QString WriteDbfFixture(const QString& path, const DbfFixture& table)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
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
    for (const QString& part : table.fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList nt = part.trimmed().split(QLatin1Char(':'));
        const QString name = nt.value(0).trimmed();
        const QString type = nt.value(1).trimmed().toUpper();
        const QStringList wd = type.mid(1).split(QLatin1Char('.'));
        Col c{type.isEmpty() ? 'C' : char(type[0].toLatin1()), wd.value(0).toInt(), wd.value(1).toInt()};
        DBFFieldType dbfType = FTString;
        switch (c.type) {
        case 'N': dbfType = c.decimals > 0 ? FTDouble : FTInteger; break;
        case 'D': dbfType = FTDate; c.width = 8; break;
        case 'L': dbfType = FTLogical; c.width = 1; break;
        default: break;
        }
        if (DBFAddField(h, name.toLatin1().constData(), dbfType, c.width, c.decimals) < 0)
            ADD_FAILURE() << "cannot add field " << name.toStdString();
        cols.push_back(c);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const QVariantList& row = table.rows[r];
        for (size_t i = 0; i < cols.size(); ++i) {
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
                const QByteArray d = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
                DBFWriteAttributeDirectly(h, int(r), int(i), const_cast<char*>(d.constData()));
                break;
            }
            case 'L': DBFWriteLogicalAttribute(h, int(r), int(i), v.toBool() ? 'T' : 'F'); break;
            default: {
                const QByteArray bytes = Encode(v.toString(), Codepage::Windows1250);
                DBFWriteStringAttribute(h, int(r), int(i), bytes.constData());
                break;
            }
            }
        }
    }
    for (int r : table.deleted)
        DBFMarkRecordDeleted(h, r, 1);
    DBFClose(h);
    return path;
}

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

QTemporaryDir& OdbcFolder()
{
    static QTemporaryDir dir;
    return dir;
}

QString PostgresBin()
{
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

int PostgresPort()
{
    return 20000 + int(QCoreApplication::applicationPid() % 20000);
}

// Runs a server program, as the user "postgres" when the tests run as root
// (the server refuses to run as root).
bool RunPostgresTool(const QString& tool, const QStringList& args, QString& output)
{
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
    static const bool made = [] {
        // The driver loads the installer library to read a data source's
        // settings and unloads it after each connect, so that what the
        // library keeps would look leaked; held loaded here, it stays
        // reachable, and its cache of the settings stays valid because they
        // never change.
        static void* const installer = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_GLOBAL);
        (void)installer;
        const QString folder = OdbcFolder().path();
        qputenv("ODBCSYSINI", QFile::encodeName(folder));
        qputenv("ODBCINI", QFile::encodeName(folder + QStringLiteral("/odbc.ini")));
        QFile inst(folder + QStringLiteral("/odbcinst.ini"));
        if (inst.open(QIODevice::WriteOnly))
            inst.write(QStringLiteral("[SQLite3]\nDescription=SQLite 3 ODBC driver\nDriver=%1\n\n").arg(SqliteDriver()).toUtf8());
        QFile ini(folder + QStringLiteral("/odbc.ini"));
        if (ini.open(QIODevice::WriteOnly))
            for (const char* name : {"LHP", "QRD"})
                ini.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2/%1.db\nTimeout=2000\n\n")
                              .arg(QString::fromLatin1(name), folder)
                              .toUtf8());
        if (!PostgresDriver().isEmpty()) {
            if (inst.isOpen())
                inst.write(QStringLiteral("[PostgreSQL]\nDriver=%1\n\n").arg(PostgresDriver()).toUtf8());
            if (ini.isOpen())
                ini.write(QStringLiteral("[PG]\nDriver=PostgreSQL\nServername=%1\nPort=%2\nDatabase=postgres\nUsername=lhp\n\n")
                              .arg(PostgresFolder())
                              .arg(PostgresPort())
                              .toUtf8());
        }
        return true;
    }();
    (void)made;
}

QString OdbcFixture::Postgres()
{
    static const QString reason = []() -> QString {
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
        if (!RunPostgresTool(QStringLiteral("initdb"),
                             {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                              QStringLiteral("lhp"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                              QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                             out))
            return QStringLiteral("initdb failed: ") + out.right(300);
        if (!RunPostgresTool(QStringLiteral("pg_ctl"),
                             {QStringLiteral("-D"), data, QStringLiteral("-w"), QStringLiteral("-l"),
                              folder + QStringLiteral("/server.log"), QStringLiteral("-o"),
                              QStringLiteral("-k %1 -p %2 -c listen_addresses= -c fsync=off").arg(folder).arg(PostgresPort()),
                              QStringLiteral("start")},
                             out))
            return QStringLiteral("the server did not start: ") + out.right(300);
        std::atexit([] {
            QString ignored;
            RunPostgresTool(QStringLiteral("pg_ctl"),
                            {QStringLiteral("-D"), PostgresFolder() + QStringLiteral("/data"), QStringLiteral("-m"),
                             QStringLiteral("immediate"), QStringLiteral("stop")},
                            ignored);
        });
        return QString();
    }();
    return reason;
}

QString OdbcFixture::SourceFile(const QString& name) const
{
    return OdbcFolder().path() + QLatin1Char('/') + name + QStringLiteral(".db");
}

}  // namespace lhp::test

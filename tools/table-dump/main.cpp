// table-dump: prints a table file (Paradox .DB, or dBASE .DBF) as text, one
// line per row, for checking the work tables of a computation by eye or in
// a script (see TableDump.h for the form).
//
// Usage: table-dump FILE
#include "platform/Exception.h"
#include "platform/Startup.h"
#include "tools/table-dump/TableDump.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: table-dump FILE\n");
        return 2;
    }
    lhp::StartupPlatform();
    try {
        const QByteArray text = lhp::VypisTabulky(args[0]).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } catch (const Exception& e) {
        std::fprintf(stderr, "table-dump: %s\n", e.what());
        return 1;
    }
    return 0;
}

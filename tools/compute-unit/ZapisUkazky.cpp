// Build step: writes the demo unit's DB98 store or its SQLite twin from the
// readable sources into a folder of the build tree.
//   lhp-demo-store SOURCES ROOT [--sqlite]
#include "tools/compute-unit/UkazkovyCelek.h"

#include "platform/Exception.h"
#include "platform/Startup.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    const QStringList args = aplikace.arguments();
    if (args.size() < 3 || args.size() > 4 || (args.size() == 4 && args[3] != QLatin1String("--sqlite"))) {
        std::fprintf(stderr, "použití: lhp-demo-store ZDROJE KOREN [--sqlite]\n");
        return 2;
    }
    lhp::StartupPlatform();
    try {
        lhp::demo::ZapisUkazku(args[1], args[2], args.size() == 4);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message.toUtf8().constData());
        return 1;
    }
    return 0;
}

// Writes the seeds of one target, or of every target, as files of a corpus
// folder (one subfolder per target when all are written).
//
//   fuzz_seeds <folder> [target]
#include "fuzz/FuzzSupport.h"
#include "fuzz/Seeds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [target]\n", argv[0]);
        return 2;
    }
    // Made absolute before the start-up moves the process into its work
    // folder, which is removed at the end.
    const QString root = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    lhp::fuzz::Start();
    std::vector<QString> targets = lhp::fuzz::TargetNames();
    if (argc > 2)
        targets = {QString::fromLocal8Bit(argv[2])};
    for (const QString& target : targets) {
        const QString folder = argc > 2 ? root : root + QLatin1Char('/') + target;
        QDir().mkpath(folder);
        const auto seeds = lhp::fuzz::SeedsFor(target);
        if (seeds.empty()) {
            std::fprintf(stderr, "no seeds for target %s\n", qPrintable(target));
            return 2;
        }
        for (const auto& seed : seeds) {
            QFile file(folder + QStringLiteral("/seed-") + seed.name);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(seed.bytes) != seed.bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}

// The replay driver of the test build: runs a target's entry function over
// its seeds and over every file below the folders given, one after another,
// naming each before it runs so that a failing input is known. Holds every
// target's entry function (ReplayEntries.cpp, made by the build); needs no
// fuzzing engine.
//
//   fuzz_replay <target> [folder...]
#include "fuzz/FuzzSupport.h"
#include "fuzz/Seeds.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <target> [folder...]\n", argv[0]);
        return 2;
    }
    const lhp::fuzz::Entry entry = lhp::fuzz::ReplayEntry(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
        return 2;
    }
    // The folders as given, made absolute before the start-up moves the
    // process into its work folder.
    QStringList folders;
    for (int a = 2; a < argc; ++a)
        folders << QFileInfo(QString::fromLocal8Bit(argv[a])).absoluteFilePath();
    lhp::fuzz::Start();
    int runs = 0;
    auto run = [&](const QString& name, const QByteArray& bytes) {
        std::fprintf(stderr, "replay: %s (%lld bytes)\n", qPrintable(name), static_cast<long long>(bytes.size()));
        entry(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
        ++runs;
    };
    const std::vector<lhp::fuzz::Seed> seeds = lhp::fuzz::SeedsFor(QString::fromLocal8Bit(argv[1]));
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds for target %s\n", argv[1]);
        return 2;
    }
    for (const auto& seed : seeds)
        run(QStringLiteral("seed ") + seed.name, seed.bytes);
    for (const QString& folder : folders) {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        std::sort(files.begin(), files.end());
        for (const QString& path : files) {
            if (path.endsWith(QLatin1String(".md")))
                continue;  // notes beside the inputs
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            run(path, file.readAll());
        }
    }
    std::printf("%d inputs replayed\n", runs);
    return 0;
}

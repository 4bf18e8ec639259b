// Packs a hand-written document.xml with the shared package parts into a
// .docx template: lhp-pack-template <document.xml> <template.docx>.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "platform/office/WordDocument.h"

// Reads the document body named by the first argument and packs it with PackWordTemplate into the
// .docx path named by the second; a wrong argument count exits with 2, and an unreadable body or a
// thrown Exception exits with 1.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lhp-pack-template <document.xml> <template.docx>\n");
        return 2;
    }
    // The paths come from argv in the local 8-bit encoding, and both error messages name the
    // source file first.
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    try {
        lhp::office::PackWordTemplate(file.readAll(), QString::fromLocal8Bit(argv[2]));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}

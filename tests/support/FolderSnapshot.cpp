/*
 * Walks the folder recursively with QDirIterator, hidden and system entries included, and writes
 * one line per entry relative to the root; each file is hashed with SHA-1 over all its bytes.
 */
#include "tests/support/FolderSnapshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace lhp::test {

QStringList SnimekSlozky(const QString& slozka)
{
    QStringList r;
    const QDir koren(slozka);
    QDirIterator it(slozka, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QFileInfo f(cesta);
        const QString relativni = koren.relativeFilePath(cesta);
        if (f.isDir()) {
            r << relativni + QLatin1Char('/');
            continue;
        }
        QFile soubor(cesta);
        // A file that cannot be opened still gets its line with its size, with "(unreadable)"
        // where the hash goes.
        const QByteArray otisk = soubor.open(QIODevice::ReadOnly)
                                     ? QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha1).toHex()
                                     : QByteArrayLiteral("(unreadable)");
        r << relativni + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') + QString::fromLatin1(otisk);
    }
    // Sorting makes the list independent of the order the iterator visits entries in.
    r.sort();
    return r;
}

}  // namespace lhp::test

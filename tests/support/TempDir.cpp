/*
 * Helpers over one QTemporaryDir: each resolves a relative name against the folder with File, so
 * paths stay below it, and the folder goes away when the object is destroyed. Write returns the
 * path even when the file could not be opened, and Read gives an empty array for a missing file.
 */
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp::test {

TempDir::TempDir() = default;

QString TempDir::File(const QString& relative) const
{
    return dir_.filePath(relative);
}

QString TempDir::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = File(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray TempDir::Read(const QString& relative) const
{
    QFile f(File(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TempDir::MakeDir(const QString& relative) const
{
    const QString path = File(relative);
    QDir().mkpath(path);
    return path;
}

}  // namespace lhp::test

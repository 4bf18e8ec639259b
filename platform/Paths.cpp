// Windows-form paths to native paths, and case-insensitive lookup on disk.
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace lhp {

namespace {

// The drive table, one slot per letter A to Z; an empty slot means the letter is not mapped. It is
// a function-local static, so it is built on first use.
std::array<QString, 26>& Drives()
{
    static std::array<QString, 26> drives;
    return drives;
}

QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

// Gives 0 to 25 for a letter in either case and -1 for anything else, e.g. 'c' gives 2 and '1'
// gives -1.
int DriveIndex(QChar letter)
{
    const char16_t c = QChar(letter).toUpper().unicode();
    if (c < u'A' || c > u'Z')
        return -1;
    return c - u'A';
}

}  // namespace

void SetDriveMapping(QChar letter, const QString& folder)
{
    const int i = DriveIndex(letter);
    if (i >= 0)
        Drives()[static_cast<size_t>(i)] = folder;
}

void ClearDriveMappings()
{
    for (auto& d : Drives())
        d.clear();
}

QString DriveFolder(QChar letter)
{
    const int i = DriveIndex(letter);
    // An unset letter and a non-letter both give "/", so "Q:\x" with Q unmapped becomes "/x".
    if (i < 0 || Drives()[static_cast<size_t>(i)].isEmpty())
        return QStringLiteral("/");
    return Drives()[static_cast<size_t>(i)];
}

QString ToNativeForm(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only a letter followed by a colon counts as a drive. For example, with C mapped to "/srv/c",
    // "C:\DATA\Lhc.db" becomes "C:/DATA/Lhc.db", then base "/srv/c/" and rest "DATA/Lhc.db",
    // giving "/srv/c/DATA/Lhc.db"; "\\server\share" only becomes "//server/share".
    if (p.size() >= 2 && p[1] == QLatin1Char(':') && DriveIndex(p[0]) >= 0) {
        QString base = DriveFolder(p[0]);
        QString rest = p.mid(2);
        // Leading slashes of the rest are dropped so that base and rest join with exactly one
        // separator.
        while (rest.startsWith(QLatin1Char('/')))
            rest.remove(0, 1);
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        p = base + rest;
    }
    return p;
}

QString FindEntryNoCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    // The name as written is tried first, so an exact match wins and needs no folder listing.
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    QDir d(dir);
    // Hidden and system entries are listed too. When several entries differ only by case, the
    // first one in the listing is returned.
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return QString();
}

QString ResolveCase(const QString& path)
{
    // A path that already exists is returned unchanged, without a walk.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    // An absolute path splits with an empty first part, which is kept, so the join restores the
    // leading "/".
    const QStringList parts = path.split(QLatin1Char('/'));
    QStringList out;
    bool searching = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString piece = part;
        // Empty parts from doubled slashes, ".", ".." and everything after the first miss are
        // copied as written.
        if (searching && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            // The folder resolved so far; for the first part it is "/" or ".".
            QString folder = out.join(QLatin1Char('/'));
            if (folder.isEmpty())
                folder = absolute ? QStringLiteral("/") : QStringLiteral(".");
            const QString match = FindEntryNoCase(folder, part);
            if (match.isEmpty())
                searching = false;  // the rest does not exist: keep it as written
            else
                piece = match;
        }
        out << piece;
    }
    return out.join(QLatin1Char('/'));
}

QString NativePath(const QString& path)
{
    return ResolveCase(ToNativeForm(path));
}

bool IsAbsolutePath(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// The override comes first, then Qt's application folder while an application object exists, then
// the folder of the /proc/self/exe link, then the process's current folder.
QString ProgramFolder()
{
    if (!ProgramFolderOverride().isEmpty())
        return ProgramFolderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return exe.canonicalFilePath().isEmpty() ? QDir::currentPath()
                                             : QFileInfo(exe.canonicalFilePath()).absolutePath();
}

namespace {
QString& CurrentDirValue()
{
    // Captured once, at the first call; later changes of the process's folder do not move it.
    static QString folder = QDir::currentPath();
    return folder;
}
}  // namespace

QString CurrentDir()
{
    return CurrentDirValue();
}

void SetCurrentDir(const QString& folder)
{
    CurrentDirValue() = folder;
}

void SetProgramFolder(const QString& folder)
{
    QString f = folder;
    // Trailing slashes are removed, but a lone "/" is kept because of size() > 1.
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    ProgramFolderOverride() = f;
}

bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Opening the folder itself and syncing that descriptor flushes its entries. The result is
    // false when either the open or the fsync fails, and the descriptor is closed in both cases.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

namespace {

std::function<bool(const QString&)>& FileWriteHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

}  // namespace

void SetFileWriteHook(std::function<bool(const QString& path)> hook)
{
    FileWriteHook() = std::move(hook);
}

bool FileWriteAllowed(const QString& path)
{
    // When no hook is set, every write is allowed.
    return !FileWriteHook() || FileWriteHook()(path);
}

}  // namespace lhp

// File-system elements: the directory entry, path pieces, the folder listing
// with its fingerprint, drives and the computer, the file-named models.
#include "framework/FileElements.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Upper-cases only the ASCII letters a to z, shifting each code down by 32. Every other character,
// accented letters included, stays as it is, so the path comparisons that use this ignore ASCII
// case only.
QString AsciiUpper(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

// A name that stays inside its folder: no separator of either form, not
// "." or "..", not empty.
bool IsPlainFileName(const QString& name)
{
    // A NUL character is refused as well, since the encoded name handed to the system would end
    // there.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Renames `from` to `to` unless `to` exists, in one step where the file
// system can (renameat2 with RENAME_NOREPLACE); elsewhere by a hard link,
// which also fails on an existing target, and removing the old name.
bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    // With RENAME_NOREPLACE this first try replaces nothing; it fails when the target is already
    // there.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only EINVAL and ENOSYS, the answers of a kernel or file system without that flag, lead to
    // the link fallback. Any other failure, an existing target among them, ends here with false.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(src.constData(), dst.constData()) != 0)
        return false;
    // If the old name cannot be removed, the new link is removed again so the file keeps just its
    // old name, and the rename counts as failed.
    if (::unlink(src.constData()) != 0) {
        ::unlink(dst.constData());
        return false;
    }
    return true;
}

// A path as it exists on disk, letter case aside.
QString OnDisk(const QString& path)
{
    // An empty path is returned as it is, without resolving.
    return path.isEmpty() ? path : lhp::ResolveCase(path);
}

// One line of the mount table: the mount point and the file-system type, taken from the second and
// third space-separated fields.
struct MountEntry {
    QString point;
    QString type;
};

QList<MountEntry> ReadMounts()
{
    QList<MountEntry> mounts;
    // When the table cannot be opened the list is empty, and callers then find no mount at all.
    QFile f(QStringLiteral("/proc/self/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return mounts;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Lines with fewer than three fields, such as the empty piece after the last newline, are
        // skipped.
        if (fields.size() < 3)
            continue;
        QString point = QString::fromLocal8Bit(fields[1]);
        // The table writes a space inside a mount point as the escape \040, which is turned back
        // into a space here.
        point.replace(QStringLiteral("\\040"), QStringLiteral(" "));
        mounts.append({point, QString::fromLatin1(fields[2])});
    }
    return mounts;
}

bool IsVirtualFileSystem(const QString& type)
{
    // Types of kernel and pseudo file systems, whose mount points a listing skips.
    static const QSet<QString> types{
        QStringLiteral("proc"),     QStringLiteral("sysfs"),      QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),   QStringLiteral("cgroup"),     QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"),  QStringLiteral("tracefs"),
        QStringLiteral("mqueue"),   QStringLiteral("pstore"),     QStringLiteral("bpf"),
        QStringLiteral("autofs"),   QStringLiteral("hugetlbfs"),  QStringLiteral("configfs"),
        QStringLiteral("fusectl"),  QStringLiteral("binfmt_misc"), QStringLiteral("nsfs"),
        QStringLiteral("efivarfs"), QStringLiteral("rpc_pipefs"), QStringLiteral("selinuxfs")};
    return types.contains(type);
}

// The folders a listing does not descend into, gathered once per listing of
// a whole tree: the mount points of virtual file systems.
class ListingScope {
public:
    // Listings nest: a folder's List makes a subfolder whose SetFileName lists it in turn, each
    // with its own scope. Only the outermost scope (depth 0) reads the mount table again, so a
    // whole tree is walked with one reading.
    ListingScope()
    {
        if (depth_++ == 0) {
            skip_.clear();
            for (const MountEntry& m : ReadMounts())
                if (IsVirtualFileSystem(m.type))
                    skip_.insert(m.point);
        }
    }
    // Leaving keeps skip_ as it is; the next outermost scope clears and refills it.
    ~ListingScope() { --depth_; }
    ListingScope(const ListingScope&) = delete;
    ListingScope& operator=(const ListingScope&) = delete;

    // Whether the listing may descend into the folder.
    static bool MayDescend(const QFileInfo& folder)
    {
        // Symbolic links to folders are never followed, so a link back up the tree cannot make the
        // listing loop.
        if (folder.isSymLink())
            return false;
        QString path = folder.absoluteFilePath();
        // Trailing slashes are dropped, but never the root's single "/", so "/proc/" matches
        // "/proc".
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // The run-time state of the system: sockets, pipes and mounts of
        // its own that no walk from "/" should enter.
        static const QStringList system{QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                        QStringLiteral("/run")};
        return !system.contains(path) && !skip_.contains(path);
    }

private:
    // depth_ counts the scopes open now; skip_ holds the mount points read by the outermost one.
    static inline int depth_ = 0;
    static inline QSet<QString> skip_;
};

// Takes the name already upper-cased. ExtractFileExt keeps the dot and gives only the last
// extension, so "A.TFE.BAK" is counted.
bool ExcludedFromFingerprint(const QString& upperName)
{
    if (upperName == QLatin1String("MIND.MIX"))
        return true;
    const QString ext = ExtractFileExt(upperName);
    return ext == QLatin1String(".TFE") || ext == QLatin1String(".JGE");
}

// Day zero of the day-count date value, as in Delphi's TDateTime: 1899-12-30 at midnight is 0.0.
const QDate kDateZero(1899, 12, 30);

}  // namespace

// ---- directory entries, times and path pieces ----

bool ReadSearchRec(const QString& path, TSearchRec& rec)
{
    const QFileInfo fi(path);
    // A dangling symbolic link does not exist as QFileInfo sees it but is still reported; being
    // neither folder nor file, it gets faSysFile.
    if (!fi.exists() && !fi.isSymLink())
        return false;
    TSearchRec r;
    r.Name = fi.fileName();
    QDateTime t = fi.lastModified();
    // Milliseconds are cut off, leaving whole seconds, the same precision SetFileTime writes.
    if (t.isValid())
        t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    r.Time = t;
    if (fi.isDir())
        r.Attr |= faDirectory;
    else if (fi.isFile())
        r.Size = fi.size();
    else
        r.Attr |= faSysFile;
    // Names starting with a dot are the hidden ones here.
    if (r.Name.startsWith(QLatin1Char('.')))
        r.Attr |= faHidden;
    // Read-only means the owner lacks write permission; a dangling link never gets the bit.
    if (fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner))
        r.Attr |= faReadOnly;
    // rec is written only on success; on false it keeps its old contents.
    rec = r;
    return true;
}

double DateTimeToValue(const QDateTime& time)
{
    if (!time.isValid())
        return 0;
    // Whole days since kDateZero plus the elapsed part of the day. For example, 1900-01-01 12:00
    // gives 2 + 0.5 = 2.5.
    return static_cast<double>(kDateZero.daysTo(time.date()))
           + time.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime ValueToDateTime(double value)
{
    // Values beyond three million days, infinities and NaN give day zero at midnight instead of a
    // date out of range.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return QDateTime(kDateZero, QTime(0, 0));
    // The fraction is taken as a distance into the day, whatever the sign. So -1.25 gives day -1
    // and a quarter day, 1899-12-29 06:00, while 1.5 gives 1899-12-31 12:00.
    double days = std::trunc(value);
    int64_t msecs = std::llround(std::fabs(value - days) * 86400000.0);
    // Rounding can reach a full day: 0.9999999999 rounds to 86400000 ms, which becomes the next
    // day at midnight, one day further from zero for negative values.
    if (msecs >= 86400000) {
        msecs -= 86400000;
        days += value < 0 ? -1 : 1;
    }
    return QDateTime(kDateZero.addDays(static_cast<qint64>(days)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

QString ExtractFilePath(const QString& path)
{
    // Keeps everything up to and including the last slash: "/a/b.txt" gives "/a/". A name without
    // a slash gives the empty string, since lastIndexOf returns -1.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileName(const QString& path)
{
    // The part after the last slash, or the whole text when there is no slash.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: "/a.b/c" has no extension, and "x.tar.gz" gives
    // ".gz". The dot is kept in the result.
    return dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot) : QString();
}

QString ChangeFileExt(const QString& path, const QString& ext)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Without an extension the new one is appended: ("/a/b", ".txt") gives "/a/b.txt", and
    // ("/a/b.pas", ".bak") gives "/a/b.bak".
    const int stem = dot > path.lastIndexOf(QLatin1Char('/')) ? dot : static_cast<int>(path.size());
    return path.left(stem) + ext;
}

// ---- TFileElement ----

void TFileElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Only FileName is stored. Every other property is worked out from the path or from the search
    // record FSearchRec, and writes to them act on the disk or on that record.
    p.Add("Exists", TypeInfos::Boolean).Read<&TFileElement::GetExists>().NotStored();
    p.Add("UpperName", TypeInfos::String).Read<&TFileElement::GetUpperName>().NotStored();
    p.Add("UpperExt", TypeInfos::String).Read<&TFileElement::GetUpperExt>().NotStored();
    p.Add("FileName", TypeInfos::String)
        .Read<&TFileElement::GetFileName>()
        .Write<&TFileElement::SetFileName>();
    p.Add("FilePath", TypeInfos::String).Read<&TFileElement::GetFilePath>().NotStored();
    p.Add("FileExt", TypeInfos::String)
        .Read<&TFileElement::GetFileExt>()
        .Write<&TFileElement::SetFileExt>()
        .NotStored();
    p.Add("FileSize", TypeInfos::Integer).Read<&TFileElement::GetFileSize>().NotStored();
    p.Add("FileTime", TypeInfos::TDateTime)
        .Read<&TFileElement::GetFileTime>()
        .Write<&TFileElement::SetFileTime>()
        .NotStored();
    p.Add("FileTimeString", TypeInfos::String)
        .Read<&TFileElement::GetFileTimeString>()
        .Write<&TFileElement::SetFileTimeString>()
        .NotStored();
    p.Add("FileCheckSum", TypeInfos::Double).Read<&TFileElement::GetFileCheckSum>().NotStored();
    p.Add("Attributes", TypeInfos::Byte)
        .Read<&TFileElement::GetAttributes>()
        .Write<&TFileElement::SetAttributes>()
        .NotStored();
    p.Add("AttrReadOnly", TypeInfos::Boolean)
        .Read<&TFileElement::GetAttrReadOnly>()
        .Write<&TFileElement::SetAttrReadOnly>()
        .NotStored();
    p.Add("AttrHidden", TypeInfos::Boolean)
        .Read<&TFileElement::GetAttrHidden>()
        .Write<&TFileElement::SetAttrHidden>()
        .NotStored();
    p.Add("AttrSysFile", TypeInfos::Boolean)
        .Read<&TFileElement::GetAttrSysFile>()
        .Write<&TFileElement::SetAttrSysFile>()
        .NotStored();
    p.Add("AttrVolumeID", TypeInfos::Boolean).Read<&TFileElement::GetAttrVolumeID>().NotStored();
    p.Add("AttrDirectory", TypeInfos::Boolean).Read<&TFileElement::GetAttrDirectory>().NotStored();
    p.Add("AttrArchive", TypeInfos::Boolean)
        .Read<&TFileElement::GetAttrArchive>()
        .Write<&TFileElement::SetAttrArchive>()
        .NotStored();
    // Write-only: writing true reads the entry from disk into FSearchRec again.
    p.Add("ReadInfo", TypeInfos::Boolean).Write<&TFileElement::SetReadInfo>().NotStored();
}

LHP_IMPLEMENT_CLASS(TFileElement, TOwnerEntity, "FileElements", &TFileElement::DeclareProperties)

QString TFileElement::GetName()
{
    // The element's name is the last piece of its path.
    return ExtractFileName(FFileName);
}

void TFileElement::SetName(const QString& value)
{
    if (value == GetName())
        return;
    // A new name renames the file within its folder; a name that leads
    // elsewhere (a path, "..") would move it out, so it is refused.
    if (!IsPlainFileName(value)) {
        lhp::UI().ShowMessage(QStringLiteral("Soubor nelze přejmenovat na '%1': jméno nesmí obsahovat cestu").arg(value),
                              lhp::MessageKind::Error);
        return;
    }
    QString folder = ExtractFilePath(FFileName);
    const QString target = DoplnLomitko(folder) + value;
    // Moving never replaces an existing entry, not even one whose name
    // differs only in letter case (the data's home system would refuse it).
    const QFileInfo existing(target);
    // Any entry already at the target, a dangling link included, stops the rename without a
    // message.
    if (existing.exists() || existing.isSymLink())
        return;
    // A target that differs only in letter case is refused unless the entry found is the element's
    // own file. So "a.txt" may still become "A.TXT".
    const QString sameNoCase = lhp::FindEntryNoCase(folder, value);
    if (!sameNoCase.isEmpty() && sameNoCase != GetName())
        return;
    // The check above leaves a moment in which another program may create
    // the target; the rename itself refuses to replace it.
    if (!RenameNoReplace(OnDisk(FFileName), target))
        return;
    // The element follows the file only after the rename succeeded; on any refusal its name and
    // path stay as they were.
    FSearchRec.Name = value;
    FFileName = target;
}

bool TFileElement::GetExists()
{
    const QFileInfo fi(OnDisk(FFileName));
    // A folder at the path does not count; TDirectoryElement answers the other way.
    return fi.exists() && !fi.isDir();
}

void TFileElement::SetFileName(const QString& value)
{
    // Only the path is stored; nothing is read from disk until ReadInfo is written.
    FFileName = value;
}

QString TFileElement::GetUpperName()
{
    return GetName().toUpper();
}

QString TFileElement::GetUpperExt()
{
    return GetFileExt().toUpper();
}

QString TFileElement::GetFilePath()
{
    QString folder = ExtractFilePath(FFileName);
    return DoplnLomitko(folder);
}

QString TFileElement::GetFileExt()
{
    // The extension without its dot: "b.pas" gives "pas", and a path without an extension gives an
    // empty string.
    return ExtractFileExt(FFileName).mid(1);
}

void TFileElement::SetFileExt(const QString& value)
{
    // The extension may come with or without its dot; "txt" and ".txt" give the same path.
    FFileName = ChangeFileExt(FFileName, value.startsWith(QLatin1Char('.')) ? value : QLatin1Char('.') + value);
}

int32_t TFileElement::GetFileSize()
{
    // Files of 2 GiB and more show the largest size the property holds
    // rather than a wrapped, negative one.
    return static_cast<int32_t>(std::min<int64_t>(FSearchRec.Size, INT32_MAX));
}

double TFileElement::GetFileTime()
{
    return DateTimeToValue(FSearchRec.Time);
}

void TFileElement::SetFileTime(double value)
{
    QDateTime t = ValueToDateTime(value);
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));  // whole seconds on disk
    // The record takes the new time even when the file itself cannot be touched.
    FSearchRec.Time = t;
    QFile f(OnDisk(FFileName));
    // Folders are skipped, and ExistingOnly keeps the open from creating a missing file; the time
    // is then set through the open file.
    if (QFileInfo(f).isDir() || !f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    f.setFileTime(t, QFileDevice::FileModificationTime);
}

QString TFileElement::GetFileTimeString()
{
    // The program's date-time text: the date alone at midnight.
    const lhp::FormatSettings& fs = lhp::GlobalFormatSettings();
    // The value comes back through GetFileTime, so the time holds whole seconds.
    const QDateTime t = ValueToDateTime(GetFileTime());
    if (t.time() == QTime(0, 0))
        return t.date().toString(fs.ShortDateFormat);
    return t.toString(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat);
}

void TFileElement::SetFileTimeString(const QString& value)
{
    const lhp::FormatSettings& fs = lhp::GlobalFormatSettings();
    const QString text = value.trimmed();
    const QString date = fs.ShortDateFormat;
    // Formats are tried in turn (with seconds, with minutes, the date alone), and the first that
    // parses wins.
    for (const QString& format : {date + QStringLiteral(" H:mm:ss"), date + QStringLiteral(" H:mm"), date}) {
        const QDateTime t = QDateTime::fromString(text, format);
        if (t.isValid()) {
            SetFileTime(DateTimeToValue(t));
            return;
        }
    }
    // A time alone gives a value under 1, that is a time on day zero, 1899-12-30. Text that no
    // format parses changes nothing.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(text, QLatin1String(format));
        if (t.isValid()) {
            SetFileTime(t.msecsSinceStartOfDay() / 86400000.0);
            return;
        }
    }
}

double TFileElement::GetFileCheckSum()
{
    const QDateTime t = ValueToDateTime(GetFileTime());
    const QDate d = t.date();
    const QTime h = t.time();
    // The size plus the date and time fields as plain numbers. For example, 100 bytes at
    // 2020-05-06 07:08:09 give 100+2020+5+6+7+8+9 = 2155. Different entries can give the same sum.
    return static_cast<double>(FSearchRec.Size) + d.year() + d.month() + d.day() + h.hour() + h.minute()
           + h.second();
}

void TFileElement::SetAttributes(uint8_t value)
{
    // Every bit is kept in the record, whatever reaches the disk.
    FSearchRec.Attr = value;
    // Only the read-only bit has a counterpart on disk: the write permissions.
    const QString path = OnDisk(FFileName);
    const QFileInfo fi(path);
    // Missing entries and symbolic links keep their permissions, so a link's target is not changed
    // through the link.
    if (!fi.exists() || fi.isSymLink())
        return;
    const QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFileDevice::Permissions perms = fi.permissions();
    // Setting read-only takes write permission from everyone. Clearing it gives write back to the
    // owner only, leaving group and others as they were.
    if (value & faReadOnly)
        perms &= ~writeBits;
    else
        perms |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    // Permissions are written only when they change.
    if (perms != fi.permissions())
        QFile::setPermissions(path, perms);
}

void TFileElement::SetAttrBit(uint8_t bit, bool value)
{
    // Goes through SetAttributes, so a change of the read-only bit reaches the disk, while other
    // bits reach only the record.
    SetAttributes(value ? (FSearchRec.Attr | bit) : (FSearchRec.Attr & ~bit));
}

void TFileElement::SetReadInfo(bool value)
{
    // Writing false does nothing, and a failed read keeps the old record.
    if (!value)
        return;
    TSearchRec rec;
    if (ReadSearchRec(OnDisk(FFileName), rec))
        FSearchRec = rec;
}

// ---- TTextFileElement, TPascalUnitElement ----

LHP_IMPLEMENT_CLASS(TTextFileElement, TFileElement, "FileElements", nullptr)

void TPascalUnitElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Description and Version are stored, the other three are not; reads come from the unit file's
    // INI section through ReadKey.
    p.Add("Description", TypeInfos::String)
        .Read<&TPascalUnitElement::GetDescription>()
        .Write<&TPascalUnitElement::SetNothing>();
    p.Add("Version", TypeInfos::String)
        .Read<&TPascalUnitElement::GetVersion>()
        .Write<&TPascalUnitElement::SetNothing>();
    p.Add("Admin", TypeInfos::String)
        .Read<&TPascalUnitElement::GetAdmin>()
        .Write<&TPascalUnitElement::SetNothing>()
        .NotStored();
    p.Add("TechTopic", TypeInfos::String)
        .Read<&TPascalUnitElement::GetTechTopic>()
        .Write<&TPascalUnitElement::SetNothing>()
        .NotStored();
    p.Add("Topic", TypeInfos::String)
        .Read<&TPascalUnitElement::GetTopic>()
        .Write<&TPascalUnitElement::SetNothing>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TPascalUnitElement, TFileElement, "FileElements", &TPascalUnitElement::DeclareProperties)

QString TPascalUnitElement::ReadKey(const QString& key)
{
    const QString path = OnDisk(FFileName);
    // A missing path, or one that is not a plain file, gives an empty string, as does a missing
    // key.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    // Every key is read from the "Unit_Description" section of the file.
    return lhp::IniFile(path).ReadString(QStringLiteral("Unit_Description"), key, QString());
}

// ---- TDirectoryElement ----

void TDirectoryElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Both are stored fields: DirOnly chooses folders-only listings, and CheckSum holds the tree's
    // fingerprint that List adds up.
    p.Add("DirOnly", TypeInfos::Boolean).Field<&TDirectoryElement::FDirOnly>();
    p.Add("CheckSum", TypeInfos::Double).Field<&TDirectoryElement::FCheckSum>();
}

LHP_IMPLEMENT_CLASS(TDirectoryElement, TFileElement, "FileElements", &TDirectoryElement::DeclareProperties)

bool TDirectoryElement::GetExists()
{
    // An empty path never exists, and a plain file at the path does not count.
    return !FFileName.isEmpty() && QFileInfo(OnDisk(FFileName)).isDir();
}

bool TDirectoryElement::MayList()
{
    // Any owner that is a folder element stops this element from listing itself. Drives count as
    // folder elements here, since they inherit from TDirectoryElement.
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (owner && owner->InheritsFrom(TDirectoryElement::StaticClass()))
            return false;
    }
    return true;
}

// Only a folder element outside any folder element lists (a subfolder is
// listed while it is made, before it joins its parent), and only when the
// path changes, ASCII letter case aside: then the earlier children go and the
// folder is searched again.
void TDirectoryElement::SetFileName(const QString& value)
{
    if (!MayList())
        return;
    // "/Data" and "/DATA" count as the same path here, so nothing is listed again.
    if (AsciiUpper(value) == AsciiUpper(FFileName))
        return;
    FFileName = value;
    // The earlier children go and the fingerprint restarts at 0, since List only adds onto it.
    FreeAll();
    FCheckSum = 0;
    List();
}

// Lists the folder: one folder element per subfolder (listed in turn), one
// file element per file unless DirOnly, "*.PAS" files as unit elements. The
// fingerprint sums, over the tree, each entry's upper-cased name's character
// codes and its size and time fields, leaving out "MIND.MIX", "*.TFE" and
// "*.JGE", which change without the tree's data changing.
void TDirectoryElement::List()
{
    // Only the outermost scope of a tree reads the mount table; nested listings reuse what it
    // read.
    ListingScope scope;
    QString folder = FFileName;
    DoplnLomitko(folder);
    // OnDisk finds the folder whatever letter case the stored path has. A missing folder leaves
    // the element without children and its fingerprint at 0.
    const QDir dir(OnDisk(folder));
    if (!dir.exists())
        return;
    // Hidden and system entries are included, "." and ".." are not.
    QDir::Filters filters = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    filters |= FDirOnly ? QDir::Dirs : QDir::AllEntries;
    // Names in the order the data's home file system gives them: by name,
    // letter case aside.
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : entries) {
        TSearchRec rec;
        if (!ReadSearchRec(fi.filePath(), rec) || (rec.Attr & faVolumeID))
            continue;
        const QString path = folder + fi.fileName();
        const bool isFolder = fi.isDir();
        TFileElement* e = nullptr;
        if (isFolder) {
            // A folder counts with size 0, so only its name, its time and its children's
            // fingerprint enter the sum.
            rec.Attr |= faDirectory;
            rec.Size = 0;
            auto* d = new TDirectoryElement;
            d->FDirOnly = FDirOnly;
            d->FSearchRec = rec;
            // A child that may be entered is listed at once through its SetFileName, while it
            // still has no owner. Links and system mounts get only their path, with no children
            // and fingerprint 0.
            if (ListingScope::MayDescend(fi))
                d->SetFileName(path);
            else
                d->FFileName = path;
            // The subtree's fingerprint is added into this folder's.
            FCheckSum += d->FCheckSum;
            e = d;
        } else {
            if (FDirOnly)
                continue;
            e = new TFileElement;
            e->FSearchRec = rec;
            // On a plain file element SetFileName only stores the path.
            e->SetFileName(path);
        }
        const QString upperName = fi.fileName().toUpper();
        // The fingerprint is taken from the plain element, with the record read above, before any
        // unit replacement.
        if (!ExcludedFromFingerprint(upperName))
            FCheckSum += SoucetKoduZnaku(upperName) + e->GetFileCheckSum();
        // Unit sources (extension "PAS" in upper case) become unit elements;
        // a folder so named stays a folder with its listing.
        if (!isFolder && e->GetFileExt() == QLatin1String("PAS")) {
            // The unit element is given only the path, and the plain element is freed.
            auto* unit = new TPascalUnitElement;
            unit->SetFileName(path);
            e->Free();
            e = unit;
        }
        // The child joins only after its own listing is done, which is why MayList let it list.
        AddElement(e);
    }
}

// ---- drives ----

TDriveType DriveTypeOfRoot(const QString& rootName)
{
    QString folder = rootName;
    // A single ASCII letter names a drive and is turned into a folder by DriveFolder; any other
    // root is used as a path.
    if (rootName.size() == 1 && rootName.at(0).isLetter() && rootName.at(0).unicode() < 128)
        folder = lhp::DriveFolder(rootName.at(0));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return TDriveType::DontExists;
    // The canonical path resolves links, so the covering mount is the one holding the folder's
    // real location.
    const QString path = QFileInfo(folder).canonicalFilePath();
    const MountEntry* best = nullptr;
    const QList<MountEntry> mounts = ReadMounts();
    for (const MountEntry& m : mounts) {
        // A mount covers the path when it is "/", the path itself, or a parent ending at a slash.
        // So "/mnt/a" does not cover "/mnt/ab".
        const bool under = m.point == QLatin1String("/") || path == m.point
                           || path.startsWith(m.point + QLatin1Char('/'));
        // The longest covering point wins. With ">=" a later entry for the same point wins, the
        // one mounted on top.
        if (under && (!best || m.point.size() >= best->point.size()))
            best = &m;
    }
    // No covering mount is found, for example when the mount table cannot be read.
    if (!best)
        return TDriveType::Unknown;
    static const QSet<QString> network{
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("smbfs"),      QStringLiteral("fuse.sshfs"),
        QStringLiteral("9p"),    QStringLiteral("afs"),        QStringLiteral("ceph"),
        QStringLiteral("fuse.glusterfs"), QStringLiteral("davfs"), QStringLiteral("fuse.davfs2")};
    if (network.contains(best->type))
        return TDriveType::Network;
    if (best->type == QLatin1String("iso9660") || best->type == QLatin1String("udf"))
        return TDriveType::CDROM;
    if (best->type == QLatin1String("tmpfs") || best->type == QLatin1String("ramfs"))
        return TDriveType::RAM;
    // Mounts under /media or /run/media are taken as removable.
    if (best->point.startsWith(QLatin1String("/media/")) || best->point.startsWith(QLatin1String("/run/media/")))
        return TDriveType::Removable;
    return TDriveType::HardDisk;
}

QString DriveTypeText(const QString& rootName, TDriveType type)
{
    switch (type) {
    case TDriveType::Unknown:
        return QStringLiteral("UnKnown");
    case TDriveType::DontExists:
        return QStringLiteral("not found ");
    case TDriveType::Removable: {
        const QString r = rootName.toUpper();
        // Removable drives named A or B are shown as floppies.
        return r == QLatin1String("A") || r == QLatin1String("B") ? QStringLiteral("Floppy disk")
                                                                  : QStringLiteral("Removable disk");
    }
    case TDriveType::HardDisk:
        return QStringLiteral("HD");
    case TDriveType::Network:
        return QStringLiteral("REMOTE disk");
    case TDriveType::CDROM:
        return QStringLiteral("CDROM");
    case TDriveType::RAM:
        return QStringLiteral("RAM Disk");
    }
    return QString();
}

void TLogicalDriveElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Active", TypeInfos::Boolean)
        .Read<&TLogicalDriveElement::GetActive>()
        .Write<&TLogicalDriveElement::SetActive>()
        .NotStored();
    // The root name is the one stored setting; the type is worked out from it on each read.
    p.Add("RootName", TypeInfos::String).Field<&TLogicalDriveElement::FRootName>();
    p.Add("DriveType", TypeInfo_TDriveType).Read<&TLogicalDriveElement::GetDriveType>().NotStored();
    p.Add("DriveTypeString", TypeInfos::String)
        .Read<&TLogicalDriveElement::GetDriveTypeString>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TLogicalDriveElement, TDirectoryElement, "FileElements",
                    &TLogicalDriveElement::DeclareProperties)

QString TLogicalDriveElement::GetName()
{
    // Drives use the plain entity name rather than the file element's, so setting it never renames
    // anything on disk.
    return TNameEntity::GetName();
}

void TLogicalDriveElement::SetName(const QString& value)
{
    TNameEntity::SetName(value);
}

QString TLogicalDriveElement::RootPath()
{
    if (FRootName.isEmpty())
        return QString();
    QString root = FRootName;
    // A single ASCII letter becomes its drive root "X:\" in native form; any other root is used as
    // given.
    if (FRootName.size() == 1 && FRootName.at(0).isLetter() && FRootName.at(0).unicode() < 128)
        root = lhp::ToNativeForm(FRootName + QStringLiteral(":\\"));
    return DoplnLomitko(root);
}

void TLogicalDriveElement::SetActive(bool value)
{
    if (value == FActive)
        return;
    FActive = value;
    // Switching off frees the children but keeps the path stored.
    if (!value) {
        FreeAll();
        return;
    }
    const QString root = RootPath();
    if (root.isEmpty())
        return;
    // A drive switched off and on again lists again although its path has
    // not changed.
    if (AsciiUpper(root) == AsciiUpper(FFileName))
        FFileName.clear();
    // This lists only while no owner is a folder element; under the computer element a drive has
    // no such owner.
    SetFileName(root);
}

TDriveType TLogicalDriveElement::GetDriveType()
{
    // Worked out from the mount table on every read.
    return DriveTypeOfRoot(FRootName);
}

QString TLogicalDriveElement::GetDriveTypeString()
{
    return DriveTypeText(FRootName, GetDriveType());
}

// ---- TLocalComputerElement ----

LHP_IMPLEMENT_CLASS(TLocalComputerElement, TOwnerEntity, "FileElements", nullptr)

TLocalComputerElement::TLocalComputerElement()
{
    // One drive element per root that LogicalDrives gives, named by its root and type text. Each
    // starts inactive, so nothing is listed until Active is set.
    for (const QString& root : lhp::LogicalDrives()) {
        auto* drive = new TLogicalDriveElement;
        drive->FRootName = root;
        drive->SetName(root + QLatin1Char(' ') + drive->GetDriveTypeString());
        AddElement(drive);
    }
}

// ---- TFileModel, TFilePathModel ----

void TFileModel::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String).Read<&TFileModel::GetFileName>().Write<&TFileModel::SetFileName>();
    p.Add("Path", TypeInfos::String).Read<&TFileModel::GetPath>().Write<&TFileModel::SetPath>();
}

LHP_IMPLEMENT_CLASS(TFileModel, TOwnerEntity, "FileElements", &TFileModel::DeclareProperties)

QString TFileModel::GetPath()
{
    // The folder part of the file name, trailing slash included.
    return ExtractFilePath(GetFileName());
}

void TFileModel::SetPath(const QString& value)
{
    QString folder = value;
    // Keeps the file's own name and places it in the new folder.
    SetFileName(DoplnLomitko(folder) + ExtractFileName(GetFileName()));
}

void TFilePathModel::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Path1", TypeInfos::String).Field<&TFilePathModel::FPath1>();
}

LHP_IMPLEMENT_CLASS(TFilePathModel, TFileModel, "FileElements", &TFilePathModel::DeclareProperties)

// ---- TFileBasedEntity ----

void TFileBasedEntity::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String)
        .Read<&TFileBasedEntity::GetFileName>()
        .Write<&TFileBasedEntity::SetFileName>();
    p.Add("Error", TypeInfos::Integer).Field<&TFileBasedEntity::FError>();
}

LHP_IMPLEMENT_CLASS(TFileBasedEntity, TOwnerEntity, "FileElements", &TFileBasedEntity::DeclareProperties)

void TFileBasedEntity::SetFileName(const QString& value)
{
    FFileName = value;
    // FError is reset first. It then becomes 11 for an empty name, 12 when no plain file is there,
    // and 13 when LoadFromFile throws a std::exception; other exceptions pass through.
    FError = 0;
    if (!value.isEmpty() && QFileInfo(OnDisk(value)).isFile()) {
        try {
            LoadFromFile(value);
        } catch (const std::exception&) {
            FError = 13;
        }
    } else {
        FError = value.isEmpty() ? 11 : 12;
    }
}

// ---- TPascalUnits ----

void TPascalUnits::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TOwnerEntity>("Admins").Read<&TPascalUnits::GetAdmins>().NotStored();
    p.AddClass<TOwnerEntity>("TechTopics").Read<&TPascalUnits::GetTechTopics>().NotStored();
    p.AddClass<TOwnerEntity>("Topics").Read<&TPascalUnits::GetTopics>().NotStored();
    p.AddClass<TOwnerEntity>("Units").Read<&TPascalUnits::GetUnits>().NotStored();
    p.AddClass<TElement>("NextUnit").Write<&TPascalUnits::SetNextUnit>().NotStored();
}

LHP_IMPLEMENT_CLASS(TPascalUnits, TOwnerEntity, "FileElements", &TPascalUnits::DeclareProperties)

TOwnerEntity* TPascalUnits::Sub(const QString& name)
{
    // Gives nullptr when the created entity is not an owner entity.
    return dynamic_cast<TOwnerEntity*>(CreateSubEntity(TOwnerEntity::StaticClass(), name));
}

void RegisterFileElementClasses()
{
    // Ten classes are registered here, TTextFileElement among them.
    RegisterKruvoClass(TFileElement::StaticClass());
    RegisterKruvoClass(TDirectoryElement::StaticClass());
    RegisterKruvoClass(TLogicalDriveElement::StaticClass());
    RegisterKruvoClass(TLocalComputerElement::StaticClass());
    RegisterKruvoClass(TTextFileElement::StaticClass());
    RegisterKruvoClass(TFileModel::StaticClass());
    RegisterKruvoClass(TFilePathModel::StaticClass());
    RegisterKruvoClass(TFileBasedEntity::StaticClass());
    RegisterKruvoClass(TPascalUnitElement::StaticClass());
    RegisterKruvoClass(TPascalUnits::StaticClass());
}

// Host name, clock, memory status, version text, processes, mount points.
#include "platform/SystemInfo.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <QTime>

#include <algorithm>
#include <climits>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#ifndef LHP_VERSION_TEXT
#define LHP_VERSION_TEXT "0.0.0"
#endif

namespace lhp {

QString ComputerName()
{
    // The buffer is zero-filled and gethostname gets one byte less than its size, so the name
    // stays null-terminated even when it is cut short.
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) == 0 && buf[0])
        return QString::fromLocal8Bit(buf);
    // Qt's host name is used when the call fails or yields an empty name.
    return QSysInfo::machineHostName();
}

namespace {

class OwnClock : public SystemClock {
public:
    uint32_t TickCount() override
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Seconds and nanoseconds combine into milliseconds in 64 bits before the cast keeps the
        // low 32 bits; for example, 5 s and 250000000 ns give 5250.
        const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(ms);  // a 32-bit count: wraps after about 49.7 days
    }
    uint32_t TimeOfDayMs() override
    {
        const int ms = QTime::currentTime().msecsSinceStartOfDay();
        // A negative result, which Qt gives for an invalid time, reads as 0.
        return ms < 0 ? 0u : static_cast<uint32_t>(ms);
    }
};

std::shared_ptr<SystemClock>& InstalledClock()
{
    // An empty pointer here means Clock falls back to its own OwnClock.
    static std::shared_ptr<SystemClock> clock;
    return clock;
}

MemoryStatusProvider& InstalledProvider()
{
    static MemoryStatusProvider provider;
    return provider;
}

// The 47-bit user address space of x86-64 Linux: what "no limit" means.
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 47;

// The value of a "Name:   1234 kB" line, in bytes; -1 when the line is missing.
int64_t ProcValue(const QString& text, QLatin1String name)
{
    // A line matches only when the exact name is followed by a colon, so "MemTotal" does not match
    // "MemTotalX:". The first matching line decides, and a malformed value there gives -1 without
    // searching further.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.startsWith(name) || line.size() <= name.size() || line[name.size()] != u':')
            continue;
        const QList<QStringView> parts = line.mid(name.size() + 1).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return -1;
        bool ok = false;
        const qulonglong value = parts[0].toULongLong(&ok);
        if (!ok)
            return -1;
        const bool kilobytes = parts.size() > 1 && parts[1].compare(u"kB", Qt::CaseInsensitive) == 0;
        // A kB value is multiplied by 1024, and values above 2^53 jump to 2^63 instead, which the
        // min below caps at INT64_MAX. For example, "MemTotal:  16384 kB" gives 16777216. Without
        // a kB unit the number is taken as bytes.
        const uint64_t bytes = kilobytes ? (value > (uint64_t{1} << 53) ? uint64_t{1} << 63 : value * 1024u) : value;
        return static_cast<int64_t>(std::min<uint64_t>(bytes, static_cast<uint64_t>(INT64_MAX)));
    }
    return -1;
}

uint64_t NotBelowZero(int64_t v)
{
    return v < 0 ? 0u : static_cast<uint64_t>(v);
}

QString ReadProcFile(const char* path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // A file that cannot be opened gives an empty text, for which every ProcValue lookup answers
    // -1.
    return QString::fromLatin1(f.readAll());
}

MemoryStatus SystemMemoryStatus()
{
    rlimit limit{};
    uint64_t addressSpace = 0;
    // Only a finite soft limit counts. An unlimited one or a failing call leaves 0, which
    // MemoryStatusFromProc reads as the full user address space.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        addressSpace = static_cast<uint64_t>(limit.rlim_cur);
    return MemoryStatusFromProc(ReadProcFile("/proc/meminfo"), ReadProcFile("/proc/self/status"), addressSpace);
}

uint32_t Saturated(uint64_t v)
{
    return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

}  // namespace

std::shared_ptr<SystemClock> InstallSystemClock(std::shared_ptr<SystemClock> clock)
{
    // The old clock is moved out before the new one is stored, so the caller gets it back to
    // reinstall later. Installing null makes Clock fall back to OwnClock.
    std::shared_ptr<SystemClock> previous = std::move(InstalledClock());
    InstalledClock() = std::move(clock);
    return previous;
}

SystemClock& Clock()
{
    // OwnClock is built on the first call, so Clock always has an object to return.
    static OwnClock own;
    SystemClock* installed = InstalledClock().get();
    return installed ? *installed : own;
}

uint32_t TickCount()
{
    return Clock().TickCount();
}

uint32_t TimeOfDayMs()
{
    return Clock().TimeOfDayMs();
}

MemoryStatusProvider InstallMemoryStatusProvider(MemoryStatusProvider provider)
{
    MemoryStatusProvider previous = std::move(InstalledProvider());
    InstalledProvider() = std::move(provider);
    return previous;
}

bool MemoryStatusProviderInstalled()
{
    return static_cast<bool>(InstalledProvider());
}

MemoryStatus GetMemoryStatus()
{
    const MemoryStatusProvider& provider = InstalledProvider();
    // An empty provider means the figures are read from /proc and the resource limit.
    return provider ? provider() : SystemMemoryStatus();
}

MemoryStatus32 GetMemoryStatus32()
{
    const MemoryStatus m = GetMemoryStatus();
    MemoryStatus32 r;
    r.MemoryLoad = static_cast<uint32_t>(std::clamp(m.MemoryLoad, 0, 100));
    r.TotalPhys = Saturated(m.TotalPhys);
    r.AvailPhys = Saturated(m.AvailPhys);
    r.TotalPageFile = Saturated(m.TotalPageFile);
    r.AvailPageFile = Saturated(m.AvailPageFile);
    r.TotalVirtual = Saturated(m.TotalVirtual);
    r.AvailVirtual = Saturated(m.AvailVirtual);
    return r;
}

MemoryStatus MemoryStatusFromProc(const QString& meminfo, const QString& selfStatus, uint64_t addressSpaceLimit)
{
    MemoryStatus m;
    m.TotalPhys = NotBelowZero(ProcValue(meminfo, QLatin1String("MemTotal")));
    int64_t avail = ProcValue(meminfo, QLatin1String("MemAvailable"));
    if (avail < 0)
        avail = ProcValue(meminfo, QLatin1String("MemFree"));
    // AvailPhys is capped at TotalPhys so the load cannot drop below 0. For example, MemTotal 8000
    // kB and MemAvailable 2000 kB give a load of 100 - 25 = 75. The int cast truncates, so 66.67
    // becomes 66.
    m.AvailPhys = std::min(NotBelowZero(avail), m.TotalPhys);
    // With no MemTotal the load stays 0 and no division takes place.
    if (m.TotalPhys > 0)
        m.MemoryLoad = static_cast<int>(100 - (100.0L * static_cast<long double>(m.AvailPhys)) / m.TotalPhys);
    const int64_t commitLimit = ProcValue(meminfo, QLatin1String("CommitLimit"));
    const int64_t committed = ProcValue(meminfo, QLatin1String("Committed_AS"));
    m.TotalPageFile = NotBelowZero(commitLimit);
    // A missing Committed_AS counts the whole commit limit as available. A commitment above the
    // limit gives a negative difference, which becomes 0.
    m.AvailPageFile = committed < 0 ? m.TotalPageFile : NotBelowZero(commitLimit - committed);
    m.TotalVirtual = addressSpaceLimit == 0 ? kUserAddressSpace : addressSpaceLimit;
    const uint64_t used = NotBelowZero(ProcValue(selfStatus, QLatin1String("VmSize")));
    // A VmSize at or above the total leaves no virtual space available instead of wrapping around.
    m.AvailVirtual = used >= m.TotalVirtual ? 0u : m.TotalVirtual - used;
    return m;
}

QString ProgramVersionText()
{
    return QStringLiteral(LHP_VERSION_TEXT);
}

qint64 StartProgram(const QString& program, const QStringList& arguments)
{
    qint64 pid = 0;
    // A failed start is reported as pid 0, and the process is not waited for.
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    return pid;
}

QStringList LogicalDrives()
{
    // "/" is always first, even when the mounts file cannot be read.
    QStringList drives{QStringLiteral("/")};
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return drives;
    static const QStringList virtualFs{
        QStringLiteral("proc"), QStringLiteral("sysfs"), QStringLiteral("devtmpfs"), QStringLiteral("devpts"),
        QStringLiteral("tmpfs"), QStringLiteral("cgroup"), QStringLiteral("cgroup2"), QStringLiteral("securityfs"),
        QStringLiteral("debugfs"), QStringLiteral("tracefs"), QStringLiteral("mqueue"), QStringLiteral("pstore"),
        QStringLiteral("bpf"), QStringLiteral("autofs"), QStringLiteral("hugetlbfs"), QStringLiteral("configfs"),
        QStringLiteral("fusectl"), QStringLiteral("binfmt_misc"), QStringLiteral("overlay"), QStringLiteral("nsfs")};
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 3)
            continue;
        // Fields are separated by single spaces, and a space inside a mount point appears as \040;
        // only that escape is turned back into a space.
        const QString point = QString::fromLocal8Bit(f[1]).replace(QStringLiteral("\\040"), QStringLiteral(" "));
        const QString type = QString::fromLatin1(f[2]);
        // Pseudo file system types and mounts under the system trees are skipped, and "/" is
        // skipped because it is already listed.
        if (virtualFs.contains(type) || point == QLatin1String("/") || point.startsWith(QLatin1String("/proc"))
            || point.startsWith(QLatin1String("/sys")) || point.startsWith(QLatin1String("/dev"))
            || point.startsWith(QLatin1String("/run")))
            continue;
        // A point mounted more than once is listed once.
        if (!drives.contains(point))
            drives << point;
    }
    return drives;
}

QString SystemConfigFolder()
{
    return QStringLiteral("/etc");
}

}  // namespace lhp

// Host name, tick count, memory status, version text, processes, mount points.
#include "platform/SystemInfo.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <sys/sysinfo.h>
#include <time.h>
#include <unistd.h>

#ifndef LHP_VERSION_TEXT
#define LHP_VERSION_TEXT "0.0.0"
#endif

namespace lhp {

QString ComputerName()
{
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) == 0 && buf[0])
        return QString::fromLocal8Bit(buf);
    return QSysInfo::machineHostName();
}

uint32_t TickCount()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);  // a 32-bit count: wraps after about 49.7 days
}

MemoryStatus GetMemoryStatus()
{
    MemoryStatus m;
    struct sysinfo si {};
    if (sysinfo(&si) == 0) {
        m.TotalPhys = static_cast<uint64_t>(si.totalram) * si.mem_unit;
        m.AvailPhys = static_cast<uint64_t>(si.freeram + si.bufferram) * si.mem_unit;
        m.TotalVirtual = m.TotalPhys + static_cast<uint64_t>(si.totalswap) * si.mem_unit;
        m.AvailVirtual = m.AvailPhys + static_cast<uint64_t>(si.freeswap) * si.mem_unit;
        if (m.TotalPhys > 0)
            m.MemoryLoad = static_cast<int>(100 - (m.AvailPhys * 100) / m.TotalPhys);
    }
    return m;
}

QString ProgramVersionText()
{
    return QStringLiteral(LHP_VERSION_TEXT);
}

qint64 StartProgram(const QString& program, const QStringList& arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    return pid;
}

QStringList LogicalDrives()
{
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
        const QString point = QString::fromLocal8Bit(f[1]).replace(QStringLiteral("\\040"), QStringLiteral(" "));
        const QString type = QString::fromLatin1(f[2]);
        if (virtualFs.contains(type) || point == QLatin1String("/") || point.startsWith(QLatin1String("/proc"))
            || point.startsWith(QLatin1String("/sys")) || point.startsWith(QLatin1String("/dev"))
            || point.startsWith(QLatin1String("/run")))
            continue;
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

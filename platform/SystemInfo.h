// System services the program asks of the operating system.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace lhp {

// The computer's name (host name), as it identifies the writer of shared files.
QString ComputerName();

// The clock behind the tick count and the time of day. The system's clock is
// in force unless a test installs another.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    // Milliseconds since an arbitrary start, in 32 bits, wrapping after ~49.7 days.
    virtual uint32_t TickCount() = 0;
    // Milliseconds since the last local midnight, 0 .. 86399999.
    virtual uint32_t TimeOfDayMs() = 0;
};
// Installs a clock; returns the previous one. Null restores the system's clock.
std::shared_ptr<SystemClock> InstallSystemClock(std::shared_ptr<SystemClock> clock);
// The clock in force (never null).
SystemClock& Clock();

uint32_t TickCount();
uint32_t TimeOfDayMs();

// The memory status as the provider finds it, in bytes. The "page file" is
// the memory the system may commit; the virtual space is the process's
// address-space limit and what of it the process does not use yet.
struct MemoryStatus {
    int MemoryLoad = 0;  // per cent of physical memory in use
    uint64_t TotalPhys = 0;
    uint64_t AvailPhys = 0;
    uint64_t TotalPageFile = 0;
    uint64_t AvailPageFile = 0;
    uint64_t TotalVirtual = 0;
    uint64_t AvailVirtual = 0;
};
// Where the memory status comes from; the system's provider is in force
// unless a test installs another.
using MemoryStatusProvider = std::function<MemoryStatus()>;
// Installs a provider; returns the previous one. An empty one restores the
// system's provider.
MemoryStatusProvider InstallMemoryStatusProvider(MemoryStatusProvider provider);
bool MemoryStatusProviderInstalled();
MemoryStatus GetMemoryStatus();

// The memory status as 32-bit values: every value above 0xFFFFFFFF reads
// 0xFFFFFFFF, the load is clamped to 0..100.
struct MemoryStatus32 {
    uint32_t MemoryLoad = 0;
    uint32_t TotalPhys = 0;
    uint32_t AvailPhys = 0;
    uint32_t TotalPageFile = 0;
    uint32_t AvailPageFile = 0;
    uint32_t TotalVirtual = 0;
    uint32_t AvailVirtual = 0;
};
MemoryStatus32 GetMemoryStatus32();

// The system's provider's readings from the texts of /proc/meminfo and of
// /proc/self/status and the address-space limit (bytes; 0 = no limit, which
// counts as the 47-bit user address space).
MemoryStatus MemoryStatusFromProc(const QString& meminfo, const QString& selfStatus, uint64_t addressSpaceLimit);

// The program's version text, set at build time.
QString ProgramVersionText();

// Starts a program; the command line is the program and its arguments.
// Returns the process id, 0 when it could not be started.
qint64 StartProgram(const QString& program, const QStringList& arguments);

// Mount points that hold ordinary files, "/" first (the counterpart of logical drives).
QStringList LogicalDrives();

// The system's configuration folder ("/etc"): the counterpart of the Windows folder.
QString SystemConfigFolder();

}  // namespace lhp

// System services the program asks of the operating system.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lhp {

// The computer's name (host name), as it identifies the writer of shared files.
QString ComputerName();

// Milliseconds since an arbitrary start, in 32 bits, wrapping after ~49.7 days.
uint32_t TickCount();

struct MemoryStatus {
    int MemoryLoad = 0;              // per cent in use
    uint64_t TotalPhys = 0;
    uint64_t AvailPhys = 0;
    uint64_t TotalVirtual = 0;
    uint64_t AvailVirtual = 0;
};
MemoryStatus GetMemoryStatus();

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

// The clock and the memory status: installing and restoring them, reading
// the system's files, and the 32-bit status with its saturated values.
#include <gtest/gtest.h>

#include "platform/SystemInfo.h"
#include "tests/support/FakeSystem.h"

namespace {

// KiB and GiB turn the kB figures of the fake files into bytes and give the address-space limit.
const uint64_t KiB = 1024;
const uint64_t GiB = uint64_t{1} << 30;

// kMeminfo has the layout of Linux's /proc/meminfo, in kB.
const char* const kMeminfo =
    "MemTotal:       16000000 kB\n"
    "MemFree:         1000000 kB\n"
    "MemAvailable:    4000000 kB\n"
    "Buffers:          200000 kB\n"
    "CommitLimit:    20000000 kB\n"
    "Committed_AS:   12000000 kB\n";

}  // namespace

TEST(SystemInfo, TheInstalledClockAnswersUntilItGoes)
{
    {
        lhp::test::ScopedFakeClock clock;
        // The tick starts 16 below the 32-bit wrap; advancing by 20 gives 0xFFFFFFF0 + 20 = 2^32 +
        // 4, which reads as 4.
        clock->tick = 0xFFFFFFF0u;
        // The time of day starts 10 ms before midnight; 86399990 + 20 = 86400010 wraps at 86400000
        // to 10.
        clock->timeOfDayMs = 86399990;
        clock->Advance(20);
        EXPECT_EQ(lhp::TickCount(), 4u);  // 32 bits, wrapping
        EXPECT_EQ(lhp::TimeOfDayMs(), 10u);
    }
    // The system's clock again: a monotonic count and a time within the day.
    const uint32_t first = lhp::TickCount();
    // The difference is taken in unsigned 32 bits, so it stays right even if the tick wraps
    // between the two reads.
    EXPECT_LE(static_cast<uint32_t>(lhp::TickCount() - first), 1000u);
    EXPECT_LT(lhp::TimeOfDayMs(), 86400000u);
}

TEST(SystemInfo, MemoryStatusFromTheSystemsFiles)
{
    const struct {
        const char* what;
        QString meminfo;
        QString selfStatus;
        uint64_t addressLimit;
        lhp::MemoryStatus expected;
    } cases[] = {
        {"whole", kMeminfo, "Name:\tx\nVmPeak:  900 kB\nVmSize:   800000 kB\n", 0,
         {75, 16000000 * KiB, 4000000 * KiB, 20000000 * KiB, 8000000 * KiB, uint64_t{1} << 47,
          (uint64_t{1} << 47) - 800000 * KiB}},
        {"address-space limit", kMeminfo, "VmSize: 800000 kB\n", GiB,
         {75, 16000000 * KiB, 4000000 * KiB, 20000000 * KiB, 8000000 * KiB, GiB, GiB - 800000 * KiB}},
        {"over the limit", kMeminfo, "VmSize: 2000000 kB\n", GiB,
         {75, 16000000 * KiB, 4000000 * KiB, 20000000 * KiB, 8000000 * KiB, GiB, 0}},
        {"over-committed", "MemTotal: 1000 kB\nMemFree: 250 kB\nCommitLimit: 100 kB\nCommitted_AS: 300 kB\n", "",
         0, {75, 1000 * KiB, 250 * KiB, 100 * KiB, 0, uint64_t{1} << 47, uint64_t{1} << 47}},
        {"unreadable", "", "", 0, {0, 0, 0, 0, 0, uint64_t{1} << 47, uint64_t{1} << 47}},
    };
    for (const auto& c : cases) {
        const lhp::MemoryStatus m = lhp::MemoryStatusFromProc(c.meminfo, c.selfStatus, c.addressLimit);
        EXPECT_EQ(m.MemoryLoad, c.expected.MemoryLoad) << c.what;
        EXPECT_EQ(m.TotalPhys, c.expected.TotalPhys) << c.what;
        EXPECT_EQ(m.AvailPhys, c.expected.AvailPhys) << c.what;
        EXPECT_EQ(m.TotalPageFile, c.expected.TotalPageFile) << c.what;
        EXPECT_EQ(m.AvailPageFile, c.expected.AvailPageFile) << c.what;
        EXPECT_EQ(m.TotalVirtual, c.expected.TotalVirtual) << c.what;
        EXPECT_EQ(m.AvailVirtual, c.expected.AvailVirtual) << c.what;
    }

    // This machine's status holds together.
    const lhp::MemoryStatus own = lhp::GetMemoryStatus();
    EXPECT_GT(own.TotalPhys, 0u);
    EXPECT_LE(own.AvailPhys, own.TotalPhys);
    EXPECT_LE(own.AvailVirtual, own.TotalVirtual);
}

TEST(SystemInfo, TheStatusIn32BitsSaturates)
{
    lhp::MemoryStatus status;
    status.MemoryLoad = 130;
    status.TotalPhys = 8 * GiB;
    status.AvailPhys = 0xFFFFFFFFu;
    status.TotalPageFile = uint64_t{0x100000000};
    status.AvailPageFile = 5;
    status.TotalVirtual = ~uint64_t{0};
    status.AvailVirtual = 2 * GiB;
    // ScopedMemoryStatus installs a provider that answers with this status until the end of the
    // scope.
    lhp::test::ScopedMemoryStatus provider(status);
    EXPECT_TRUE(lhp::MemoryStatusProviderInstalled());
    const lhp::MemoryStatus32 m = lhp::GetMemoryStatus32();
    // The load of 130 is clamped to 100 and any size of 2^32 or more becomes 0xFFFFFFFF; 2 GiB is
    // 0x80000000 and fits unchanged.
    EXPECT_EQ((std::vector<uint32_t>{m.MemoryLoad, m.TotalPhys, m.AvailPhys, m.TotalPageFile, m.AvailPageFile,
                                     m.TotalVirtual, m.AvailVirtual}),
              (std::vector<uint32_t>{100, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 5, 0xFFFFFFFFu, 0x80000000u}));
}

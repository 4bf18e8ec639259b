// A clock and a memory status that tests set by hand, installed for the
// lifetime of a guard and then replaced by what was in force before.
#pragma once

#include "platform/SystemInfo.h"

#include <memory>

namespace lhp::test {

class FakeClock : public SystemClock {
public:
    uint32_t TickCount() override { return tick; }
    uint32_t TimeOfDayMs() override { return timeOfDayMs; }
    // Both move on by `ms` (the time of day within the day).
    void Advance(uint32_t ms)
    {
        tick += ms;
        timeOfDayMs = (timeOfDayMs + ms) % 86400000u;
    }

    uint32_t tick = 0;
    uint32_t timeOfDayMs = 0;
};

class ScopedFakeClock {
public:
    ScopedFakeClock() : clock_(std::make_shared<FakeClock>()), previous_(InstallSystemClock(clock_)) {}
    ~ScopedFakeClock() { InstallSystemClock(previous_); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
    FakeClock* operator->() { return clock_.get(); }

private:
    std::shared_ptr<FakeClock> clock_;
    std::shared_ptr<SystemClock> previous_;
};

class ScopedMemoryStatus {
public:
    explicit ScopedMemoryStatus(const MemoryStatus& status)
        : previous_(InstallMemoryStatusProvider([status] { return status; }))
    {
    }
    ~ScopedMemoryStatus() { InstallMemoryStatusProvider(previous_); }
    ScopedMemoryStatus(const ScopedMemoryStatus&) = delete;
    ScopedMemoryStatus& operator=(const ScopedMemoryStatus&) = delete;

private:
    MemoryStatusProvider previous_;
};

}  // namespace lhp::test

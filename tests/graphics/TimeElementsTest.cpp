// Tick, time and memory elements over a clock and a memory status set by hand.
#include <gtest/gtest.h>

#include "graphics/TMemoryElement.h"
#include "graphics/TTickElement.h"
#include "graphics/TTimeElement.h"
#include "tests/support/FakeSystem.h"

namespace {

using lhp::test::ScopedFakeClock;
using lhp::test::ScopedMemoryStatus;

}  // namespace

TEST(TickElement, AlarmsAtMostOncePerInterval)
{
    // Milliseconds after the reset and the alarm expected then.
    struct Read {
        uint32_t after;
        bool alarm;
    };
    const struct {
        uint32_t resetAt;
        std::vector<Read> reads;
    } starts[] = {
        {1000, {{150, false}, {200, false}, {250, true}, {400, false}, {450, false}, {451, true}}},
        // 300 ms before the tick count wraps: the read at +350 sees the tick count 50.
        {0xFFFFFFFFu - 299, {{150, false}, {350, true}, {549, false}, {551, true}}},
    };
    for (const auto& start : starts) {
        // A fresh fake clock for each start keeps one run's tick count from reaching the next.
        ScopedFakeClock clock;
        clock->tick = start.resetAt;
        Owned<TTickElement> tick(new TTickElement);
        tick->SetPropertyStringByName("Interval", "200");
        tick->Reset();
        for (const Read& r : start.reads) {
            clock->tick = start.resetAt + r.after;
            EXPECT_EQ(tick->GetPropertyBooleanByName("Alarm"), r.alarm) << start.resetAt << " +" << r.after;
        }
    }
}

TEST(TickElement, APausedElementNeverAlarms)
{
    ScopedFakeClock clock;
    Owned<TTickElement> tick(new TTickElement);
    tick->SetInterval(200);
    tick->Reset();
    tick->SetPropertyBooleanByName("Pause", true);
    // Even 100000 ms after the reset, a paused element reports no alarm.
    for (const uint32_t after : {250u, 1000u, 100000u}) {
        clock->tick = after;
        EXPECT_FALSE(tick->GetAlarm()) << after;
    }
    tick->Reset();  // a reset ends the pause and counts from now
    EXPECT_FALSE(tick->GetPause());
    EXPECT_FALSE(tick->GetAlarm());
    // 201 ms after the reset is just past the 200 ms interval.
    clock->tick += 201;
    EXPECT_TRUE(tick->GetAlarm());
}

TEST(TimeElement, IntervalTexts)
{
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"0:0:1.500", "0:0:1.500"},
        {"25:0:0", "0:0:0.0"},
        {"5:30", "0:5:30.0"},
        {"45", "0:0:45.0"},
        {"1:2:3.4", "1:2:3.4"},
        {"1.5", "0:0:1.5"},  // the part after "." counts whole milliseconds
        {"9:1:2:3", "1:2:3.0"},  // only the last three numbers count
        {" 0 : 1 : 2 ", "0:1:2.0"},
        {"23:59:59.999", "23:59:59.999"},
        {"0:60:0", "0:0:0.0"},
        {"0:0:1.1000", "0:0:0.0"},
        {"-1", "0:0:0.0"},
        {"abc", "0:0:0.0"},
        {"1:x:3", "1:0:0.0"},  // the reading stops at the part that is no number
        {"", "0:0:0.0"},
    };
    Owned<TTimeElement> timer(new TTimeElement);
    for (const auto& c : cases) {
        timer->SetPropertyStringByName("Interval", c.written);
        EXPECT_EQ(timer->GetPropertyStringByName("Interval"), c.read) << c.written;
    }
    // The value is a fraction of a day: 5 / 1440 of a day is 5 minutes.
    EXPECT_EQ(TimeValueText(5.0 / (24 * 60)), "0:5:0.0");
}

TEST(TimeElement, AlarmsAndTheirCount)
{
    const struct {
        const char* interval;
        bool multi;
        uint32_t gap;  // milliseconds between the start and the check
        bool alarm;
        int32_t count;
    } cases[] = {
        {"0:0:1", false, 900, false, 0},
        {"0:0:1", false, 3400, true, 0},
        {"0:0:1", true, 3400, true, 2},
        {"0:0:1", true, 1200, true, 0},
        {"0:0:1", true, 2600, true, 2},
        {"0", true, 10, true, 0},  // a zero interval counts nothing
        {"0", false, 10, true, 0},
    };
    for (const auto& c : cases) {
        ScopedFakeClock clock;
        // 8 × 3600000 ms puts the fake time of day at 8:00.
        clock->timeOfDayMs = 8 * 3600000;
        Owned<TTimeElement> timer(new TTimeElement);
        timer->SetInterval(c.interval);
        timer->SetPropertyBooleanByName("MultiAlarm", c.multi);
        // Writing true to Start starts the timing from the fake clock's present time.
        timer->SetPropertyBooleanByName("Start", true);
        clock->Advance(c.gap);
        EXPECT_EQ(timer->GetPropertyBooleanByName("Alarm"), c.alarm) << c.interval << " " << c.multi << " " << c.gap;
        EXPECT_EQ(timer->GetPropertyIntByName("AlarmCount"), c.count) << c.interval << " " << c.multi << " " << c.gap;
    }
}

TEST(TimeElement, EachCheckStartsTheNextInterval)
{
    ScopedFakeClock clock;
    clock->timeOfDayMs = 1000;
    Owned<TTimeElement> timer(new TTimeElement);
    timer->SetInterval("0:0:1");
    timer->SetMultiAlarm(true);
    timer->Reset();
    // 3400 ms after the reset is past the 1 s interval, so the check alarms.
    clock->Advance(3400);
    EXPECT_TRUE(timer->GetAlarm());
    clock->Advance(900);
    // 900 ms after that alarming check is still inside the new interval.
    EXPECT_FALSE(timer->GetAlarm());
    clock->Advance(1900);
    EXPECT_TRUE(timer->GetAlarm());
    EXPECT_EQ(timer->GetAlarmCount(), 3);
    timer->SetPropertyBooleanByName("Start", false);  // false does nothing
    EXPECT_EQ(timer->GetAlarmCount(), 3);

    // The elapsed time freezes at Stop.
    timer->SetStart(true);
    // A new start sets the alarm count back to 0.
    EXPECT_EQ(timer->GetAlarmCount(), 0);
    clock->Advance(65250);
    timer->SetPropertyBooleanByName("Stop", true);
    clock->Advance(5000);
    // The 65250 ms before Stop read as 0:1:5.250. The 5000 ms after Stop do not count.
    EXPECT_EQ(timer->GetPropertyStringByName("TimeStr"), "0:1:5.250");
}

TEST(MemoryElement, ReadsTheStatusIn32Bits)
{
    const uint64_t GiB = uint64_t{1} << 30;
    lhp::MemoryStatus status;
    status.MemoryLoad = 42;
    status.TotalPhys = 16 * GiB;
    status.AvailPhys = 3 * GiB;
    status.TotalPageFile = 20 * GiB;
    status.AvailPageFile = 2 * GiB + 5;
    status.TotalVirtual = 3 * GiB;
    status.AvailVirtual = GiB;
    ScopedMemoryStatus provider(status);

    Owned<TMemoryElement> memory(new TMemoryElement);
    EXPECT_EQ(memory->GetName(), "Memory status");
    const struct {
        const char* property;
        // Each case pairs a property's name with its getter, so one value is checked through both
        // paths.
        uint32_t (TMemoryElement::*read)();
        uint32_t value;
    } cases[] = {
        {"MemoryLoad", &TMemoryElement::GetMemoryLoad, 42},
        {"TotalPhys", &TMemoryElement::GetTotalPhys, 4294967295u},
        {"AvailPhys", &TMemoryElement::GetAvailPhys, 3221225472u},
        {"TotalPageFile", &TMemoryElement::GetTotalPageFile, 4294967295u},
        {"AvailPageFile", &TMemoryElement::GetAvailPageFile, 2147483653u},
        {"TotalVirtual", &TMemoryElement::GetTotalVirtual, 3221225472u},
        {"AvailVirtual", &TMemoryElement::GetAvailVirtual, 1073741824u},
        {"AvailMemory", &TMemoryElement::GetAvailMemory, 1073741824u},
        {"AlocatedMemory", &TMemoryElement::GetAlocatedMemory, 2147483648u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((memory.get()->*c.read)(), c.value) << c.property;
        // The text form is that of any 32-bit integer property: signed.
        EXPECT_EQ(memory->GetPropertyStringByName(c.property), QString::number(static_cast<int32_t>(c.value)))
            << c.property;
    }

    // A snapshot until Refresh.
    status.AvailVirtual = 2 * GiB;
    ScopedMemoryStatus later(status);
    // The element keeps the status it read earlier, even though a new one is now provided.
    EXPECT_EQ(memory->GetAvailVirtual(), GiB);
    memory->Refresh();
    // After Refresh, allocated memory is 3 GiB - 2 GiB = 1 GiB.
    EXPECT_EQ(memory->GetAlocatedMemory(), GiB);
}

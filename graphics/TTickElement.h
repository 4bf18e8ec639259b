// A millisecond alarm over the system tick count, which long framework runs
// poll to let the window live: the alarm comes at most once per interval.
// The tick count is 32 bits and wraps (after about 49.7 days); the alarm is
// due when the unsigned difference between now and the last alarm exceeds
// the interval, so it keeps coming across the wrap.
#pragma once

#include "framework/Elements.h"

class TTickElement : public TOwnerElement {
    LHP_CLASS(TTickElement, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    uint32_t FInterval = 0;   // milliseconds
    uint32_t FLastTime = 0;   // tick count of the last alarm or reset
    uint32_t FStartTime = 0;  // tick count of the last reset
    bool FPause = false;

    // Starts counting from now and ends a pause.
    void Reset();
    bool GetAlarm();
    uint32_t GetInterval() { return FInterval; }
    void SetInterval(uint32_t value) { FInterval = value; }
    bool GetPause() { return FPause; }
    void SetPause(bool value) { FPause = value; }
};

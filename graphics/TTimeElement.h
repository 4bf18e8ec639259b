// An interval timer over the time of day, usable from scripts: the interval
// is written as text ("h:m:s.ms", "m:s", "s"), the alarm comes when more than
// the interval has passed since the previous check, and in multi-alarm mode
// the intervals passed between checks are counted.
//
// Invariants:
// - Times are fractions of a day (the platform's date-time values); texts
//   split them rounded to whole milliseconds and write hours ":" minutes ":"
//   seconds "." milliseconds without leading zeros (five minutes: 0:5:0.0).
// - The part after "." of an interval text is a whole number of
//   milliseconds ("1.5" is one second and five milliseconds); an unreadable
//   or out-of-range text gives a zero interval.
// - Multi-alarm with a zero interval counts nothing: the alarm comes as
//   without multi-alarm and the count stays.
#pragma once

#include "framework/Elements.h"

class TTimeElement : public TOwnerElement {
    LHP_CLASS(TTimeElement, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FStartTime = 0;
    double FLastTime = 0;
    double FInterval = 0;
    int32_t FAlarmCount = 0;
    bool FMultiAlarm = false;

    // Starts from now with no alarms counted.
    void Reset();

    double GetStartTime() { return FStartTime; }
    void SetStartTime(double value) { FStartTime = value; }
    double GetLastTime() { return FLastTime; }
    void SetLastTime(double value) { FLastTime = value; }
    QString GetInterval();
    void SetInterval(const QString& value);
    bool GetAlarm();
    int32_t GetAlarmCount() { return FAlarmCount; }
    bool GetMultiAlarm() { return FMultiAlarm; }
    void SetMultiAlarm(bool value) { FMultiAlarm = value; }
    void SetStart(bool value);
    void SetStop(bool value);
    QString GetTimeStr();
};

// The time of day now, as a fraction of a day.
double CurrentTimeOfDay();
// A time value as "h:m:s.ms".
QString TimeValueText(double value);

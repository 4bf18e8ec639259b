// The interval timer and its interval texts.
#include "graphics/TTimeElement.h"

#include "framework/KruvoUtils.h"
#include "platform/SystemInfo.h"

#include <cmath>

namespace {

// Every time in this unit is a fraction of a day, so this converts between that and milliseconds.
constexpr double kMsPerDay = 86400000.0;

}  // namespace

double CurrentTimeOfDay()
{
    return lhp::TimeOfDayMs() / kMsPerDay;
}

QString TimeValueText(double value)
{
    // Rounds the magnitude to whole milliseconds and wraps at a day, so 1.25 days reads "6:0:0.0";
    // NaN or infinity prints as 0:0:0.0.
    const double whole = std::nearbyint(std::fabs(value) * kMsPerDay);
    const int64_t ms = std::isfinite(whole) ? static_cast<int64_t>(std::fmod(whole, kMsPerDay)) : 0;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000)
        .arg(ms / 60000 % 60)
        .arg(ms / 1000 % 60)
        .arg(ms % 1000);
}

void TTimeElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Interval", TypeInfos::String).Read<&TTimeElement::GetInterval>().Write<&TTimeElement::SetInterval>();
    p.Add("Alarm", TypeInfos::Boolean).Read<&TTimeElement::GetAlarm>().NotStored();
    p.Add("AlarmCount", TypeInfos::Integer).Read<&TTimeElement::GetAlarmCount>().NotStored();
    p.Add("MultiAlarm", TypeInfos::Boolean)
        .Read<&TTimeElement::GetMultiAlarm>()
        .Write<&TTimeElement::SetMultiAlarm>();
    p.Add("Start", TypeInfos::Boolean).Write<&TTimeElement::SetStart>().NotStored();
    p.Add("Stop", TypeInfos::Boolean).Write<&TTimeElement::SetStop>().NotStored();
    p.Add("TimeStr", TypeInfos::String).Read<&TTimeElement::GetTimeStr>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTimeElement, TOwnerElement, "TTimeElement", &TTimeElement::DeclareProperties)

void TTimeElement::Reset()
{
    // Last time equals start time, so the first alarm check measures from the start and the time
    // text reads zero.
    FStartTime = CurrentTimeOfDay();
    FLastTime = FStartTime;
    FAlarmCount = 0;
}

QString TTimeElement::GetInterval()
{
    return TimeValueText(FInterval);
}

void TTimeElement::SetInterval(const QString& value)
{
    QString h = QStringLiteral("0"), m = h, s = h, ms = h;
    QString text = value;
    // Each pass moves the field left of a colon into ms and shifts the earlier fields one step
    // toward h. For "1:2:3.4", s ends as 1 and ms as 2, which become hours and minutes below. With
    // no colon, both stay 0.
    while (text.contains(QLatin1Char(':'))) {
        QString left, rest;
        RozdelPodleZnaku(text, QLatin1Char(':'), left, rest);
        h = m;
        m = s;
        s = ms;
        ms = left;
        text = rest;
    }
    h = s;
    m = ms;
    QString seconds, milliseconds;
    if (RozdelPodleZnaku(text.trimmed(), QLatin1Char('.'), seconds, milliseconds)) {
        s = seconds;
        ms = milliseconds;
    } else {
        s = seconds;
        ms = QStringLiteral("0");
    }
    // In order; a part that is no number stops the reading, the rest count 0.
    int64_t parts[4] = {0, 0, 0, 0};
    const QString texts[4] = {h, m, s, ms};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qlonglong v = texts[i].toLongLong(&ok);
        if (!ok)
            break;
        parts[i] = v;
    }
    // Any field out of range zeroes the whole interval, e.g. "24:0:0" or "0:60:0".
    const bool inRange = parts[0] >= 0 && parts[0] < 24 && parts[1] >= 0 && parts[1] < 60 && parts[2] >= 0
                         && parts[2] < 60 && parts[3] >= 0 && parts[3] < 1000;
    FInterval = inRange ? (parts[0] * 3600000 + parts[1] * 60000 + parts[2] * 1000 + parts[3]) / kMsPerDay : 0;
}

bool TTimeElement::GetAlarm()
{
    // Every call moves FLastTime to now, so e runs from the previous check. When the day rolls
    // over between checks, e is negative and no alarm comes.
    const double t = CurrentTimeOfDay();
    const double e = t - FLastTime;
    FLastTime = t;
    if (FInterval >= e)
        return false;
    if (!FMultiAlarm || FInterval == 0)
        return true;
    // The elapsed intervals are rounded and capped at the int32 maximum. With an interval of one
    // minute and 3.4 minutes passed, n is 3 and the count grows by 2 after the decrement.
    const double quotient = std::nearbyint(e / FInterval);
    const int64_t n = quotient > 2147483647.0 ? 2147483647 : static_cast<int64_t>(quotient);
    if (FAlarmCount < 2147483647 - n)
        FAlarmCount += static_cast<int32_t>(n);
    FAlarmCount -= 1;
    return true;
}

void TTimeElement::SetStart(bool value)
{
    if (value)
        Reset();
}

void TTimeElement::SetStop(bool value)
{
    if (value)
        FLastTime = CurrentTimeOfDay();
}

QString TTimeElement::GetTimeStr()
{
    // Since GetAlarm also moves FLastTime, this reads the span from the start to the latest stop
    // or alarm check.
    return TimeValueText(FLastTime - FStartTime);
}

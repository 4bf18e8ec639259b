// The tick alarm.
#include "graphics/TTickElement.h"

#include "platform/SystemInfo.h"

void TTickElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Interval", TypeInfos::Cardinal).Read<&TTickElement::GetInterval>().Write<&TTickElement::SetInterval>();
    p.Add("Alarm", TypeInfos::Boolean).Read<&TTickElement::GetAlarm>().NotStored();
    p.Add("Pause", TypeInfos::Boolean).Read<&TTickElement::GetPause>().Write<&TTickElement::SetPause>();
}

LHP_IMPLEMENT_CLASS(TTickElement, TOwnerElement, "TTickElement", &TTickElement::DeclareProperties)

void TTickElement::Reset()
{
    // Both times are set to now, so the first alarm comes only after a full interval.
    FStartTime = FLastTime = lhp::TickCount();
    FPause = false;
}

bool TTickElement::GetAlarm()
{
    if (FPause)
        return false;
    const uint32_t t = lhp::TickCount();
    // The unsigned difference survives the wrap: a last alarm at 4294967000 and now 200 give 496,
    // which passes an interval of 100.
    if (static_cast<uint32_t>(t - FLastTime) <= FInterval)
        return false;
    // Only an alarm moves the mark, so later polls wait out a new interval.
    FLastTime = t;
    return true;
}

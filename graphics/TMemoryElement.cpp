// The memory status element, and the registration of the time and memory
// elements (the tick element is created directly by its user).
#include "graphics/TMemoryElement.h"

#include "framework/E_Class.h"
#include "graphics/TTimeElement.h"

TMemoryElement::TMemoryElement()
{
    // Refreshing here gives the properties values from creation onwards.
    SetName(QStringLiteral("Memory status"));
    Refresh();
}

// Every property is read-only and not stored: each is read from the snapshot, so the values change
// only when Refresh runs and are not saved with the element.
void TMemoryElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Derived as TotalVirtual minus AvailVirtual, for example 2,000,000,000 - 1,500,000,000 =
    // 500,000,000.
    p.Add("AlocatedMemory", TypeInfos::Cardinal).Read<&TMemoryElement::GetAlocatedMemory>().NotStored();
    p.Add("AvailMemory", TypeInfos::Cardinal).Read<&TMemoryElement::GetAvailMemory>().NotStored();
    p.Add("MemoryLoad", TypeInfos::Cardinal).Read<&TMemoryElement::GetMemoryLoad>().NotStored();
    p.Add("TotalPhys", TypeInfos::Cardinal).Read<&TMemoryElement::GetTotalPhys>().NotStored();
    p.Add("AvailPhys", TypeInfos::Cardinal).Read<&TMemoryElement::GetAvailPhys>().NotStored();
    p.Add("TotalPageFile", TypeInfos::Cardinal).Read<&TMemoryElement::GetTotalPageFile>().NotStored();
    p.Add("AvailPageFile", TypeInfos::Cardinal).Read<&TMemoryElement::GetAvailPageFile>().NotStored();
    p.Add("TotalVirtual", TypeInfos::Cardinal).Read<&TMemoryElement::GetTotalVirtual>().NotStored();
    p.Add("AvailVirtual", TypeInfos::Cardinal).Read<&TMemoryElement::GetAvailVirtual>().NotStored();
}

LHP_IMPLEMENT_CLASS(TMemoryElement, TOwnerElement, "TMemoryElement", &TMemoryElement::DeclareProperties)

void TMemoryElement::Refresh()
{
    // The whole snapshot is replaced at once, so all getters agree until the next call.
    FMS = lhp::GetMemoryStatus32();
}

void RegisterTimeAndMemoryClasses()
{
    RegisterKruvoClass(TTimeElement::StaticClass());
    RegisterKruvoClass(TMemoryElement::StaticClass());
}

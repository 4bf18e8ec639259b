// The process's memory status as published properties: a snapshot taken at
// creation and by Refresh. Every value is 32 bits; larger ones read
// 4294967295.
#pragma once

#include "framework/Elements.h"
#include "platform/SystemInfo.h"

class TMemoryElement : public TOwnerElement {
    LHP_CLASS(TMemoryElement, TOwnerElement)
public:
    // Named "Memory status" and refreshed.
    TMemoryElement();
    static void DeclareProperties(PropertyTableBuilder& p);

    lhp::MemoryStatus32 FMS;

    void Refresh();

    uint32_t GetAlocatedMemory() { return FMS.TotalVirtual - FMS.AvailVirtual; }
    uint32_t GetAvailMemory() { return FMS.AvailVirtual; }
    uint32_t GetMemoryLoad() { return FMS.MemoryLoad; }
    uint32_t GetTotalPhys() { return FMS.TotalPhys; }
    uint32_t GetAvailPhys() { return FMS.AvailPhys; }
    uint32_t GetTotalPageFile() { return FMS.TotalPageFile; }
    uint32_t GetAvailPageFile() { return FMS.AvailPageFile; }
    uint32_t GetTotalVirtual() { return FMS.TotalVirtual; }
    uint32_t GetAvailVirtual() { return FMS.AvailVirtual; }
};

// Registers the time and memory elements, in their start-up order.
void RegisterTimeAndMemoryClasses();

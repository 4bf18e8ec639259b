// The device tool: the base of technologies that work on an output device.
// It holds the device among its own elements and publishes the scale of the
// device's page projection; a tool without a device reads scale 0 and
// ignores a scale written.
#pragma once

#include "framework/Tools.h"
#include "graphics/E_device.h"

class TDeviceTool : public TTechnology {
    LHP_CLASS(TDeviceTool, TTechnology)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TDevice> FDevice;

    TDevice* GetDevice() { return FDevice; }
    // The earlier device leaves the tool's elements without being freed.
    void SetDevice(TDevice* value);
    double GetScale();
    void SetScale(double value);

    // Mouse and key events a user-interface layer hands to the tool; a
    // descendant supplies them.
    virtual void PostMouseEvent(int32_t Msg, TElement* Receiver, int32_t Button, int32_t Shift, int32_t X,
                                int32_t Y, bool Active);
    virtual void PostKeyEvent(int32_t Msg, TElement* Receiver, uint16_t Key, int32_t Shift);
};

// Registers the device tool.
void RegisterDeviceToolClasses();

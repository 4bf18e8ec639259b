// The device tool.
#include "graphics/t_Device.h"

#include "framework/E_Class.h"

void TDeviceTool::DeclareProperties(PropertyTableBuilder& p)
{
    // Scale is not stored with the tool. Reading and writing it go through GetScale and SetScale,
    // so it always reflects the current device's projection.
    p.Add("Scale", TypeInfos::Double).Read<&TDeviceTool::GetScale>().Write<&TDeviceTool::SetScale>().NotStored();
}

LHP_IMPLEMENT_CLASS(TDeviceTool, TTechnology, "t_Device", &TDeviceTool::DeclareProperties)

void TDeviceTool::SetDevice(TDevice* value)
{
    // The previous device leaves the element list before the field changes; passing null only
    // detaches it.
    if (TDevice* old = FDevice)
        RemoveElement(old);
    FDevice = value;
    if (value)
        AddElement(value);
}

double TDeviceTool::GetScale()
{
    TDevice* device = FDevice;
    TPageProjection* projection = device ? device->GetProjection() : nullptr;
    return projection ? projection->FScale : 0;
}

void TDeviceTool::SetScale(double value)
{
    TDevice* device = FDevice;
    if (TPageProjection* projection = device ? device->GetProjection() : nullptr)
        projection->SetScale(value);
}

void TDeviceTool::PostMouseEvent(int32_t, TElement*, int32_t, int32_t, int32_t, int32_t, bool)
{
    // Both event entry points throw EAbstractError here, so a descendant must override them before
    // events are posted.
    throw EAbstractError(QStringLiteral("Abstract Error"));
}

void TDeviceTool::PostKeyEvent(int32_t, TElement*, uint16_t, int32_t)
{
    throw EAbstractError(QStringLiteral("Abstract Error"));
}

void RegisterDeviceToolClasses()
{
    RegisterKruvoClass(TDeviceTool::StaticClass());
}

// The page and its older stream form.
#include "graphics/E_page.h"

#include "framework/E_Class.h"
#include "framework/ValueStream.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

void T_Page::DeclareProperties(PropertyTableBuilder& p)
{
    // These four values are read-only and not stored: width and height come from the rectangle,
    // and the resolutions from FResolution.
    p.Add("Width", TypeInfos::Integer).Read<&T_Page::GetWidth>().NotStored();
    p.Add("Height", TypeInfos::Integer).Read<&T_Page::GetHeight>().NotStored();
    p.Add("HRes", TypeInfos::Double).Read<&T_Page::GetHRes>().NotStored();
    p.Add("VRes", TypeInfos::Double).Read<&T_Page::GetVRes>().NotStored();
}

LHP_IMPLEMENT_CLASS(T_Page, TOwnerElement, "E_page", &T_Page::DeclareProperties)

void T_Page::Assign(TElement* Source)
{
    // Both a null Source and any non-page element fail the cast and raise EConvertError. FHandler
    // is left as it was.
    auto* source = dynamic_cast<T_Page*>(Source);
    if (!source)
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                                .arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
    FColor = source->FColor;
    FClipRegion = source->FClipRegion;
    FClipping = source->FClipping;
    FCenterToClipRegion = source->FCenterToClipRegion;
    FRect = source->FRect;
    FResolution = source->FResolution;
}

void T_Page::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    FRect = {left, top, right, bottom};
}

void T_Page::SetRectPoints(const TPagePoint& a, const TPagePoint& b)
{
    FRect = {a.X, a.Y, b.X, b.Y};
}

void T_Page::SetResolution(double h, double v)
{
    FResolution = {h, v};
}

namespace {

// The value is byte-swapped to little-endian and then copied through memcpy, so offsets need no
// alignment and the block's layout does not depend on the host.
template <class T>
void Put(char* block, int offset, T value)
{
    const T le = qToLittleEndian(value);
    std::memcpy(block + offset, &le, sizeof le);
}

template <class T>
T Take(const char* block, int offset)
{
    T value;
    std::memcpy(&value, block + offset, sizeof value);
    return qFromLittleEndian(value);
}

// The double's bit pattern goes through a uint64_t so that the little-endian swap works on an
// integer type.
void PutDouble(char* block, int offset, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put<uint64_t>(block, offset, bits);
}

double TakeDouble(const char* block, int offset)
{
    const uint64_t bits = Take<uint64_t>(block, offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutRect(char* block, int offset, const TRect& r)
{
    Put<int32_t>(block, offset, r.Left);
    Put<int32_t>(block, offset + 4, r.Top);
    Put<int32_t>(block, offset + 8, r.Right);
    Put<int32_t>(block, offset + 12, r.Bottom);
}

TRect TakeRect(const char* block, int offset)
{
    return {Take<int32_t>(block, offset), Take<int32_t>(block, offset + 4), Take<int32_t>(block, offset + 8),
            Take<int32_t>(block, offset + 12)};
}

}  // namespace

void T_Page::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // Reads the 56-byte block after the inherited part: handler at 0 (bytes 2 and 3 unused),
    // colour at 4, resolutions at 8 and 16, rectangle at 24 and clip region at 40 (40 + 16 = 56).
    // FClipping and FCenterToClipRegion are not read.
    const QByteArray raw = aReader.ReadRaw(kPageBlockSize);
    const char* block = raw.constData();
    FHandler = Take<uint16_t>(block, 0);
    FColor = Take<int32_t>(block, 4);
    FResolution = {TakeDouble(block, 8), TakeDouble(block, 16)};
    FRect = TakeRect(block, 24);
    FClipRegion = TakeRect(block, 40);
}

void T_Page::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    // Zero-initialised so that the unused bytes 2 and 3 are written as zeros.
    char block[kPageBlockSize] = {};
    Put<uint16_t>(block, 0, FHandler);
    Put<int32_t>(block, 4, FColor);
    PutDouble(block, 8, FResolution.X);
    PutDouble(block, 16, FResolution.Y);
    PutRect(block, 24, FRect);
    PutRect(block, 40, FClipRegion);
    aWriter.WriteRaw(block, kPageBlockSize);
}

void RegisterPageClasses()
{
    // Registers only T_Page.
    RegisterKruvoClass(T_Page::StaticClass());
}

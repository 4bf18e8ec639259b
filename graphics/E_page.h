// The page: the drawing surface of a device in device pixels, with its
// rectangle, resolution, clip region and colour.
//
// Invariants:
// - Page coordinates are 32-bit pixels, y growing downwards; the resolution
//   is in pixels per metre of paper (X horizontal, Y vertical).
// - The older stream form holds one 56-byte little-endian block after the
//   name (handler, reserved, colour, the two resolutions, rectangle, clip
//   region); the clipping flags are not part of it and load as off.
#pragma once

#include "graphics/G_elems.h"
#include "graphics/PlaneGeometry.h"

// A pixel of a page.
struct TPagePoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPagePoint&) const = default;
};

class T_Page : public TOwnerElement {
    LHP_CLASS(T_Page, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    uint16_t FHandler = 0;  // kept with the page's stream form only
    int32_t FColor = 0;
    TDoubleCoord FResolution;
    TRect FRect;
    TRect FClipRegion;
    bool FClipping = false;
    bool FCenterToClipRegion = false;

    // Colour, clip region, both flags, rectangle and resolution of another
    // page (not the handler); EConvertError for any other element.
    virtual void Assign(TElement* Source);

    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;

    void SetColor(int32_t value) { FColor = value; }
    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Left and Top from the pixel a, Right and Bottom from the pixel b.
    void SetRectPoints(const TPagePoint& a, const TPagePoint& b);
    void SetClipRegion(const TRect& r) { FClipRegion = r; }
    void SetResolution(double h, double v);
    int32_t GetWidth() { return FRect.Right - FRect.Left; }
    int32_t GetHeight() { return FRect.Bottom - FRect.Top; }
    double GetHRes() { return FResolution.X; }
    double GetVRes() { return FResolution.Y; }
};

// The size of the page's block in the older stream form.
inline constexpr int kPageBlockSize = 56;

// Registers the page class.
void RegisterPageClasses();

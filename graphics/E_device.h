// Output devices: the surfaces that renderers draw model geometry on, and the
// tiled bitmap devices that cut a large page into bitmaps of bounded memory.
//
// Invariants:
// - A device owns one page and one page projection. Drawing takes model
//   coordinates (Y upwards), maps them to page pixels (Y downwards) and clips
//   them in pixels against the page's clip region before anything reaches the
//   canvas, so huge model coordinates never reach it. `MoveTo`, `LineTo`,
//   `Polygon` and the areas with holes turn points by the projection's angle
//   first; the other operations map points without turning them.
// - Rectangles and fills leave out the right and bottom edge; `FrameRect`
//   frames with the brush; `TextOut` places the text cell's top-left corner
//   and leaves the brush clear; `Clear` sets a solid brush of the page colour.
// - `ox`, `oy` hold the pen position in page pixels between `MoveTo` and
//   `LineTo`; a segment wholly outside the clip region moves them but draws
//   nothing.
// - A ring of more than 312,500 points, or of fewer distinct page points than
//   the shape needs (2 for a polyline, 3 for a polygon), is not drawn and not
//   reported.
// - Colours are 0xRRGGBB, as on the canvas.
// - Tile devices make their bitmaps through the installed bitmap maker
//   (`CurrentBitmapMaker`, a test may inject one), 24 bits a pixel. The
//   memory budget is 20,000,000 bytes unless "RASTER" "MEMORY_TILE" says
//   otherwise; it never lies between 1 and 1,999,999 (see `TileMemoryBudget`).
//   Halving n gives n div 2 + n mod 2; no sizing loop runs below one pixel, and
//   a bitmap that cannot be made even at one pixel ends the tiling (message 8)
//   with nothing to draw.
#pragma once

#include "graphics/ClipArea.h"
#include "graphics/E_proje.h"
#include "platform/canvas/Canvas.h"

#include <QPoint>

#include <vector>


class TDevice : public TOwnerEntity {
    LHP_CLASS(TDevice, TOwnerEntity)
public:
    TDevice();
    static void DeclareProperties(PropertyTableBuilder& p);

    uint8_t FANWCS = 0;
    TRef<T_Page> FPage;
    TRef<TPageProjection> FProjection;
    bool FVisible = false;

    T_Page* GetPage() { return FPage; }
    TPageProjection* GetProjection() { return FProjection; }
    double GetRealWidth();
    double GetRealHeight();

    // The drawing tools; none on the plain device.
    virtual lhp::CanvasBrush* GetBrush() { return nullptr; }
    virtual lhp::CanvasFont* GetFont() { return nullptr; }
    virtual lhp::CanvasPen* GetPen() { return nullptr; }
    virtual uint32_t GetPixel(double X, double Y);
    virtual lhp::Canvas* GetHandle() { return nullptr; }
    virtual void SetBrush(const lhp::CanvasBrush&) {}
    virtual void SetFont(const lhp::CanvasFont&) {}
    virtual void SetPen(const lhp::CanvasPen&) {}
    // The pen's width in pixels from a model length, at least 1.
    virtual void SetPenWidth(double aWidth);
    virtual void SetPixel(double, double, uint32_t) {}
    virtual void SetVisible(bool) {}
    virtual void SetCaption(const QString&) {}
    virtual uint32_t GetTextColor() { return 0; }
    virtual void SetTextColor(uint32_t) {}
    virtual void Clear() {}
    virtual void TransparencyBegin(int32_t) {}
    virtual void TransparencyEnd() {}
    virtual void FillRect(const TDoubleRect&) {}
    virtual void FrameRect(const TDoubleRect&) {}
    virtual void WriteText(const QString&) {}
    virtual void WriteLnText(const QString&) {}
    virtual void SetTextOrientation(double) {}
    virtual void LineTo(double, double) {}
    virtual void MoveTo(double, double) {}
    virtual void LineToDevice(int32_t, int32_t) {}
    virtual void MoveToDevice(int32_t, int32_t) {}
    // The point list of an area with holes: every kept ring's points, outer
    // ring first, and the point count of each ring.
    virtual void PrepareForPolyPolygon(TElement* Entita, std::vector<TBodL>& PCoords,
                                       std::vector<int32_t>& PLengths, int32_t& CrdSize, int32_t& LNumber);
    virtual void Polyline(TElement*) {}
    virtual void Polygon(TElement*) {}
    virtual void PolyPolygon(TElement*) {}
    virtual void Rectangle(double, double, double, double) {}
    virtual void TextOut(double, double, const QString&) {}
    virtual void TextOutDevice(int32_t, int32_t, const QString&) {}
    virtual int32_t TextHeight(const QString&) { return 0; }
    virtual int32_t TextWidth(const QString&) { return 0; }
    virtual double TextModelHeight(const QString&) { return 0; }
    virtual double TextModelWidth(const QString&) { return 0; }
    virtual void Draw(double, double, lhp::CanvasBitmap*) {}
    virtual void StretchDraw(double, double, double, double, int32_t, int32_t, int32_t, int32_t,
                             lhp::CanvasBitmap*) {}
    virtual void DrawDevice(int32_t, int32_t, lhp::CanvasBitmap*) {}
    virtual void StretchDrawDevice(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                   lhp::CanvasBitmap*) {}
    virtual void Reset() {}
    virtual void Close() {}
    virtual void Adjust() {}
    virtual void SetupPage(TElement*) {}

    // The model point turned by the projection's angle about its rotation
    // centre, and back.
    void TransformIn(double& X, double& Y);
    void TransformOut(double& X, double& Y);
    // Runs "ADJUST", "CLEAR", "CLOSE" or "RESET" (any case); a failure is
    // shown with the device's name and swallowed.
    void SetAction(const QString& aAction);

    bool GetVisible() { return FVisible; }

    void Destroy() override;
};

// The page points of one ring, clipped to a pixel rectangle.
class TBorderBuffer : public TRectangle {
    LHP_CLASS(TBorderBuffer, TRectangle)
public:
    TPageProjection* FProjection = nullptr;  // not owned
    TRectEntity* FRectEntity = nullptr;      // not owned
    int32_t FPointNo = 0;
    TRect FClipRect;
    int32_t FMinPointNo = 0;
    std::vector<TBodL> FBuffer;  // empty: no buffer
    int32_t FBufferSize = 0;

    static constexpr int32_t kMaxBufferBytes = 2500000;

    void SetProjection(TPageProjection* value) { FProjection = value; }
    // Fills the buffer with the ring's page points (see the header comment).
    void SetRectEntity(TRectEntity* value);
    void SetClipRect(const TRect& value) { FClipRect = value; }
    void ClipIt();
    bool HasBuffer() const { return !FBuffer.empty(); }
};

// A new rectangle entity of the coordinates of `Entita` turned by the
// device's projection; the caller owns it.
TRectEntity* CreateRotatedEntity(TElement* Entita, TDevice* Device);

class TCanvasDevice : public TDevice {
    LHP_CLASS(TCanvasDevice, TDevice)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FNoPageSetup = false;
    double FOrientation = 0;
    lhp::Canvas* FCanvas = nullptr;  // not owned
    int32_t ox = 0;
    int32_t oy = 0;

    lhp::CanvasBrush* GetBrush() override;
    lhp::CanvasFont* GetFont() override;
    lhp::CanvasPen* GetPen() override;
    uint32_t GetPixel(double X, double Y) override;
    lhp::Canvas* GetHandle() override { return FCanvas; }
    void SetBrush(const lhp::CanvasBrush& value) override;
    void SetFont(const lhp::CanvasFont& value) override;
    void SetPen(const lhp::CanvasPen& value) override;
    void SetPixel(double X, double Y, uint32_t Value) override;
    uint32_t GetTextColor() override;
    void SetTextColor(uint32_t value) override;
    void Clear() override;
    void FillRect(const TDoubleRect& Rect) override;
    void FrameRect(const TDoubleRect& Rect) override;
    void SetTextOrientation(double aOrientation) override;
    void LineTo(double X, double Y) override;
    void MoveTo(double X, double Y) override;
    void LineToDevice(int32_t X, int32_t Y) override;
    void MoveToDevice(int32_t X, int32_t Y) override;
    void PrepareForPolyPolygon(TElement* Entita, std::vector<TBodL>& PCoords,
                               std::vector<int32_t>& PLengths, int32_t& CrdSize, int32_t& LNumber) override;
    void Polyline(TElement* Entita) override;
    void Polygon(TElement* Entita) override;
    void PolyPolygon(TElement* Entita) override;
    void Rectangle(double X1, double Y1, double X2, double Y2) override;
    void TextOut(double X, double Y, const QString& Text) override;
    void TextOutDevice(int32_t X, int32_t Y, const QString& Text) override;
    int32_t TextHeight(const QString& Text) override;
    int32_t TextWidth(const QString& Text) override;
    double TextModelHeight(const QString& Text) override;
    double TextModelWidth(const QString& Text) override;
    void Draw(double X, double Y, lhp::CanvasBitmap* Graphic) override;
    void StretchDraw(double X, double Y, double Width, double Height, int32_t srcX, int32_t srcY,
                     int32_t srcWidth, int32_t srcHeight, lhp::CanvasBitmap* Graphic) override;
    void DrawDevice(int32_t X, int32_t Y, lhp::CanvasBitmap* Graphic) override;
    void StretchDrawDevice(int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t srcX, int32_t srcY,
                           int32_t srcWidth, int32_t srcHeight, lhp::CanvasBitmap* Graphic) override;
    void Reset() override;
    void SetupPage(TElement* Sender) override;

    virtual void SetCanvas(lhp::Canvas* value);
    lhp::Canvas* GetCanvas() { return FCanvas; }

    // The page points of an entity's coordinates, each clamped to
    // -32000 … 32000, consecutive equal points dropped.
    void FillBuffer(TElement* Entita, std::vector<TBodL>& Buffer, int32_t& BufferSize, int32_t& PointNo);

protected:
    // A border buffer of the ring clipped to the page's clip region; null
    // when nothing of it is left to draw.
    std::unique_ptr<TBorderBuffer, FreeDeleter> ClippedRing(TRectEntity* ring, int32_t minPointNo, bool rotate);
};

class TBitmapDevice : public TCanvasDevice {
    LHP_CLASS(TBitmapDevice, TCanvasDevice)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    lhp::CanvasBitmap* FBitmap = nullptr;
    bool FKillBitmap = false;

    lhp::CanvasBitmap* GetBitmap() { return FBitmap; }
    // Frees the previous bitmap when the device owns it, stores the new one
    // and draws on its canvas (setting the page up unless `NoPageSetup`).
    void SetBitmap(lhp::CanvasBitmap* value);
    void Destroy() override;
};

// Budget rule of the tile devices: "RASTER" "MEMORY_TILE" (when not 0) or
// 20,000,000, lowered to the free memory; below 2,000,000 it becomes
// 2,000,000, or 0 (no splitting) with message 8 when the page file is short.
uint64_t TileMemoryBudget(TElement* poster);
// n div 2 + n mod 2.
inline int32_t HalveUp(int32_t n) { return n / 2 + n % 2; }

// Cuts the target page into full-width strips.
class TTileDevice : public TBitmapDevice {
    LHP_CLASS(TTileDevice, TBitmapDevice)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TDevice> FDevice;  // not owned
    bool FLastTile = false;
    int32_t FTilesCount = 0;
    int32_t FTile = 0;
    int32_t FDeviceY = 0;
    int32_t FDeviceX = 0;

    TDevice* GetDevice() { return FDevice; }
    virtual void SetDevice(TDevice* value);
    virtual void ReFreshDevice();
    virtual void NextTile();

    void Reset() override;
    void Close() override;

    // The budget of this tiling (`TileMemoryBudget`); tests give their own.
    virtual uint64_t MemoryBudget();
    // The strip height b (from the page height) and the strip count for a
    // page W pixels wide: halved while W · 3 · b exceeds a budget other than
    // 0, down to one row.
    static void StripSizing(int32_t W, uint64_t budget, int32_t& b, int64_t& count);

    static constexpr const char* kTileCountText = "TILE... Počet dlaždic ";
    static constexpr const char* kNoBitmapText = "TILE... Bitmapu dlaždice nelze vytvořit ani o jednom bodu";
    static constexpr const char* kMemoryText =
        "TILE... Zoufale kritický stav paměti ... uvolněte místo na swapovacím disku!";

protected:
    // The tiling cannot go on: message 8, no bitmap, the last tile reached.
    void GiveUp();
    // Model Y of the centre of `h` rows from target row `top`.
    double TargetCentreY(int32_t top, int32_t h);
};

struct TileRecord {
    int32_t TileX = 0;
    int32_t TileY = 0;
    int32_t DeviceX = 0;
    int32_t DeviceY = 0;
    double X = 0;
    double Y = 0;
};

// Cuts the target page, or a framed part of it, into a grid of tiles, each
// with a copy bitmap for layers drawn with a transparency.
class TTransparentTileDevice : public TTileDevice {
    LHP_CLASS(TTransparentTileDevice, TTileDevice)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    std::unique_ptr<lhp::CanvasBitmap> FBitmapT;
    bool FTransparencyMode = false;
    int32_t FTransparency = 0;
    std::vector<TileRecord> Tiles;
    int32_t FTileY = 0;
    int32_t FTileX = 0;
    TDoubleRect FFrame;
    bool FByFrame = false;
    int32_t FStartY = 0;
    int32_t FStartX = 0;

    void SetDevice(TDevice* value) override;
    void ReFreshDevice() override;
    void NextTile() override;
    void Close() override;
    void TransparencyBegin(int32_t Value) override;
    void TransparencyEnd() override;
    void Destroy() override;

    lhp::CanvasBitmap* GetBitmapT() { return FBitmapT.get(); }
    void SetBitmapT(std::unique_ptr<lhp::CanvasBitmap> value) { FBitmapT = std::move(value); }
    void SetFrameELement(TElement* Value);
};

// Registers the device classes, in their start-up order.
void RegisterDeviceClasses();

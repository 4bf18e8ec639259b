// The plane primitives of geometry: the value records of points and
// rectangles, the coordinate elements, the min/max rectangle element and the
// rectangle entity (an owner entity with a bounding rectangle and a reference
// point), with the drawing rectangle, the placed text, the selection holder
// and the path information rectangle built on it.
//
// Invariants:
// - Coordinates are model units in double precision, Y growing upwards: Min
//   is the lower left corner, Max the upper right.
// - A rectangle is empty (not valid) from creation or `Reset` until a point or
//   bound is set: Min = (1e30, 1e30), Max = (-1e30, -1e30), so that the first
//   `UpdateByXY` makes it that point. Valid means MinX <= MaxX, MinY <= MaxY
//   and every bound below 1e30 in magnitude.
// - A rectangle entity keeps its reference point relative to its rectangle
//   (0 = left/bottom, 1 = right/top). Its `Width` and `Height` read 0.00001
//   for an extent of exactly 0, and the absolute reference point is computed
//   with those values; that is also what object files hold. Reading `MinX`,
//   `MinY`, `Width`, `Height`, `AbsRefX`, `AbsRefY` back in that order (the
//   stored properties' order) rebuilds the rectangle and its reference point.
// - Writing the relative reference point (`RelRefX`, `HorizAllign`,
//   `RefPosition`, ...) keeps the absolute reference point where it is and
//   moves the rectangle around it; writing `AbsRefX`/`AbsRefY` moves the
//   reference point and leaves the rectangle; writing `X`/`Y` moves both.
// - The rectangle and the reference point of an entity, and the corners of a
//   rectangle, are owned by it and made again on first use when missing.
// - Pen, brush and font styles are kept as their identifiers' ordinals
//   (`psSolid`, `bsClear`, `fsBold`, ...); colours as Windows colour values
//   (0x00BBGGRR), as object files hold them.
#pragma once

#include "framework/Elements.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>

// A point of the plane.
struct TDoubleCoord {
    double X = 0;
    double Y = 0;
    bool operator==(const TDoubleCoord&) const = default;
};

// A rectangle as four bounds; its corners are also addressable as Min and Max.
struct TDoubleRect {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    TDoubleCoord Min() const { return {MinX, MinY}; }
    TDoubleCoord Max() const { return {MaxX, MaxY}; }
    bool operator==(const TDoubleRect&) const = default;
};

// 0 = none; 1..9 = the nine anchor points (see TRectEntity::GetRefPosition).
using TRefPosition = uint8_t;

// One point. In itself it holds no position: its getters give -1 and its
// setters do nothing; the 2D and 3D coordinates hold the values.
class TCoordinate : public TElement {
    LHP_CLASS(TCoordinate, TElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    uint8_t FCS = 0;  // a code carried with the point

    virtual double GetX();
    virtual double GetY();
    virtual double GetZ();
    virtual void SetX(double value);
    virtual void SetY(double value);
    virtual void SetZ(double value);
    // A new coordinate of the same class with X, Y, Z and CS copied.
    virtual TCoordinate* CreateDuplicate();
    // The point as a rectangle of no extent.
    virtual TDoubleRect GetRegion();

    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    // The element's envelope with X, Y and Z set through the setters.
    TElement* CreateEnvelope() override;
};

class T2DCoordinate : public TCoordinate {
    LHP_CLASS(T2DCoordinate, TCoordinate)
public:
    double FX = 0;
    double FY = 0;

    double GetX() override { return FX; }
    double GetY() override { return FY; }
    void SetX(double value) override { FX = value; }
    void SetY(double value) override { FY = value; }
    // X and Y travel as 16 raw bytes (two little-endian IEEE doubles).
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
};

class T3DCoordinate : public T2DCoordinate {
    LHP_CLASS(T3DCoordinate, T2DCoordinate)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FZ = 0;

    double GetZ() override { return FZ; }
    void SetZ(double value) override { FZ = value; }
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
};

// The min/max rectangle element.
class TRectangle : public TElement {
    LHP_CLASS(TRectangle, TElement)
public:
    TRectangle();
    static void DeclareProperties(PropertyTableBuilder& p);
    // A rectangle with the bounds of `r`, set one by one through the setters.
    static TRectangle* CreateDoubleRect(const TDoubleRect& r);

    Owned<TCoordinate> FMin;  // lower left
    Owned<TCoordinate> FMax;  // upper right

    // The corners, made as (0, 0) when missing.
    TCoordinate* GetMin();
    TCoordinate* GetMax();

    // Copies the four bounds of another rectangle; EConvertError for any
    // other element.
    virtual void Assign(TElement* Source);
    virtual TRectangle* CreateDuplicate();

    int32_t GetSize() override;
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    TElement* CreateEnvelope() override;  // the duplicate
    void Destroy() override;

    double GetMinX() { return GetMin()->GetX(); }
    double GetMinY() { return GetMin()->GetY(); }
    double GetMaxX() { return GetMax()->GetX(); }
    double GetMaxY() { return GetMax()->GetY(); }
    void SetMinX(double value) { GetMin()->SetX(value); }
    void SetMinY(double value) { GetMin()->SetY(value); }
    void SetMaxX(double value) { GetMax()->SetX(value); }
    void SetMaxY(double value) { GetMax()->SetY(value); }
    double GetWidth() { return GetMaxX() - GetMinX(); }
    double GetHeight() { return GetMaxY() - GetMinY(); }
    // MaxX := MinX + value (MinX stays); likewise the height moves MaxY.
    void SetWidth(double value) { SetMaxX(GetMinX() + value); }
    void SetHeight(double value) { SetMaxY(GetMinY() + value); }
    // The bounds as they are.
    TDoubleRect GetDoubleRect();

    void Reset();
    bool IsValid();
    void UpdateByXY(double x, double y);
    void UpdateByDoubleRect(const TDoubleRect& r);
    void UpdateByCoordinate(TCoordinate* aCoordinate);
    // Only a valid rectangle widens this one.
    void UpdateByRectangle(TRectangle* aRectangle);
    // Exchanges reversed bounds (nothing while a corner is missing).
    void Sort();
    // The larger of width and height.
    double Dimension();
    void Move(double dx, double dy);
    // Width and height grow by dx and dy (never below 0), around the old
    // centre: the move is by the unclamped -dx/2, -dy/2.
    void Grow(double dx, double dy);
    // Grow by half of what k times the extent adds; a failure of the
    // arithmetic leaves the rectangle as far as it got.
    void GrowbyKoef(double k);
    // Whether the rectangles share a point (touching edges count).
    bool IsOverlap(TRectangle* aRectangle);
    // The bounds widened by 10 model units on every side: the redraw area
    // around an element.
    TDoubleRect AsDoubleRect();
};

// An entity with a bounding rectangle and a reference point.
class TRectEntity : public TOwnerEntity {
    LHP_CLASS(TRectEntity, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    Owned<TRectangle> FRect;           // made on first use
    int32_t FIndex = 0;                // a free number kept for the owner
    Owned<TCoordinate> FRefPosition;   // relative reference point, made on first use

    virtual void SetMinX(double value);
    virtual void SetMinY(double value);
    virtual void SetRefPosition(TRefPosition value);
    virtual TRectangle* GetRect();
    // Frees the current rectangle and takes `aRect`.
    virtual void SetRect(TRectangle* aRect);
    virtual TCoordinate* GetRefCoordinate();
    // Takes `aCoordinate` as the relative reference point; the rectangle
    // does not move.
    virtual void SetRefCoordinate(TCoordinate* aCoordinate);
    virtual bool IsOverRegionEx(double minX, double minY, double maxX, double maxY);
    // Whether the point lies in the rectangle; the tolerance is not used here.
    virtual bool IsHit(TCoordinate* aCoordinate, double tolerance);
    virtual bool IsHitByXY(double tolerance, double x, double y);
    // Widens the rectangle by every element in index order.
    virtual void Update();
    virtual void ResetAndUpdate();
    // Copies Index and a duplicate of the source's rectangle; EConvertError
    // for any element that is not a rectangle entity.
    virtual void Assign(TElement* Source);

    int32_t GetSize() override;
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    TElement* CreateEnvelope() override;
    void Destroy() override;

    int32_t GetIndex() { return FIndex; }
    void SetIndex(int32_t value) { FIndex = value; }
    double GetMinX() { return GetRect()->GetMinX(); }
    double GetMinY() { return GetRect()->GetMinY(); }
    double GetMaxX() { return GetRect()->GetMaxX(); }
    double GetMaxY() { return GetRect()->GetMaxY(); }
    void SetMaxX(double value) { GetRect()->SetMaxX(value); }
    void SetMaxY(double value) { GetRect()->SetMaxY(value); }
    bool GetIsValid() { return GetRect()->IsValid(); }
    // The extent, 0.00001 when it is exactly 0.
    double GetWidth();
    double GetHeight();
    // The reference point keeps its absolute place.
    void SetWidth(double value);
    void SetHeight(double value);
    // The larger raw extent.
    double GetMaxLength();
    double GetCenterX();
    double GetCenterY();
    // The absolute reference point; writing moves the rectangle.
    double GetX();
    double GetY();
    void SetX(double value);
    void SetY(double value);
    double GetRelRefX() { return GetRefCoordinate()->GetX(); }
    double GetRelRefY() { return GetRefCoordinate()->GetY(); }
    void SetRelRefX(double value);
    void SetRelRefY(double value);
    void SetRelRefCoords(double ax, double ay);
    double GetDeltaRefX();
    double GetDeltaRefY();
    void SetDeltaRefX(double value);
    void SetDeltaRefY(double value);
    // Read as X and Y; writing moves the reference point only.
    double GetAbsRefX() { return GetX(); }
    double GetAbsRefY() { return GetY(); }
    void SetAbsRefX(double value);
    void SetAbsRefY(double value);
    QString GetHorizAllign();
    QString GetVertAllign();
    void SetHorizAllign(const QString& value);
    void SetVertAllign(const QString& value);
    TRefPosition GetRefPosition();
    void SetDeltaX(double value) { Move(value, 0); }
    void SetDeltaY(double value) { Move(0, value); }
    // True: Update; false: the rectangle becomes empty.
    void SetUpdateNoReset(bool value);
    void SetUpdateByElement(TElement* aElement) { UpdateRect(aElement); }

    void SetByDoubleRect(const TDoubleRect& r);
    // A coordinate or a rectangle entity widens the rectangle; anything else
    // is ignored.
    void UpdateRect(TElement* aElement);
    void AddAndUpdateRect(TElement* aElement);
    bool IsInsideRegion(double minX, double minY, double maxX, double maxY);
    bool RegionIsInside(double minX, double minY, double maxX, double maxY);
    bool IsOverRegion(double minX, double minY, double maxX, double maxY);
    bool PointIsInside(double x, double y);
    // The common part; all four values 0 unless it has a positive extent in
    // both directions.
    TDoubleRect InterSectByRect(TRectangle* aRectangle);
    // Moves the rectangle; the relative reference point stays.
    void Move(double dx, double dy);
};

// Pen styles and brush styles, in their identifiers' order.
enum TPenStyle : uint8_t {
    psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate
};
enum TBrushStyle : uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};
// Font styles; a set of them is a bit mask (bit n = style n).
enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A Windows colour value (0x00BBGGRR) and the canvas's 0xRRGGBB.
int32_t ColorFromRgb(uint32_t rgb);
uint32_t RgbFromColor(int32_t color);

// A rectangle with drawing attributes.
class TDrawRectangle : public TRectEntity {
    LHP_CLASS(TDrawRectangle, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FPenWidth = 0;
    int32_t FPenColor = 0;
    TPenStyle FPenStyle = psSolid;
    int32_t FBrushColor = 0;
    TBrushStyle FBrushStyle = bsSolid;

    // Colour and style of a canvas pen and brush.
    void SetPen(const lhp::CanvasPen& aPen);
    void SetBrush(const lhp::CanvasBrush& aBrush);

    TElement* CreateEnvelope() override;
};

// A text placed by its rectangle.
class TText : public TRectEntity {
    LHP_CLASS(TText, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FText;
    double FOrientation = 0;
    int32_t FColor = 0;
    QString FFontName;
    uint8_t FFontStyle = 0;  // set of TFontStyle
    uint8_t FCharSet = 0;

    // Name, colour, style and character set of a canvas font. The canvas
    // draws text in black, so the colour taken is black.
    void SetFont(const lhp::CanvasFont& aFont);

    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    TElement* CreateEnvelope() override;
    // Re-applies its own height (the reference point keeps its place).
    void Update() override;
};

// Holds one selected rectangle entity (not owned).
class TSelectedElement : public TRectEntity {
    LHP_CLASS(TSelectedElement, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TRectEntity> Sel;

    // The selected element's name; empty when there is none or reading it fails.
    QString GetSelectName();
};

// A rectangle with a file path, its time, a check sum and five flags, which
// are stored and read back only.
class TPathRectInfoElement : public TRectEntity {
    LHP_CLASS(TPathRectInfoElement, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FL = false;
    bool FA = false;
    bool FP = false;
    bool FT = false;
    bool FR = false;
    double FaTime = 0;  // date-time value (days since 30.12.1899)
    QString FPath;
    double FCheckSum = 0;

    // `aTime` as the program's date-time text: "d.M.yyyy H:mm:ss", the date
    // alone when hours, minutes and seconds are all 0.
    QString GetaTimeString();
    // The rectangle becomes empty and the flags are cleared.
    void Reset();
};

// A date-time value (days since 30.12.1899) as the program's text:
// "d.M.yyyy H:mm:ss", the date alone when hours, minutes and seconds are all 0.
QString DateTimeValueText(double value);

// Registers the classes of this unit, in their start-up order.
void RegisterGeometryElementClasses();

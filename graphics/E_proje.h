// Projections: the mapping of model coordinates (X to the right, Y upwards,
// double precision) onto the pixels of a page (x to the right, y downwards,
// 32-bit integers) and back, for a model centre, a map scale and a page.
//
// Invariants:
// - One pixel covers Scale / resolution model units: MultX and MultY are the
//   model units per pixel, UniMult the larger of the two; model X =
//   px·MultX + AddX and model Y = AddY − py·MultY.
// - The page centre is (Right − Left) div 2, (Bottom − Top) div 2 counted
//   from pixel 0, not from the page's Left and Top; with clipping and
//   centring on the clip region both on, it is the clip region's middle.
// - A page projection without a page keeps the values it is given and does
//   not recompute its factors; the rotation angle and centre are carried for
//   the devices, which apply them before projecting.
// - Model to page never fails: a zero factor or a failed division gives 0
//   (or the pixel (0, 0)); quotients beyond the 32-bit range clamp to
//   2147483647 or -2147483648.
// - The older stream form holds the centre, scale, virtual scale, MultX,
//   MultY, UniMult and AddX (64 bytes) and then the page's index; loading
//   recomputes the factors through the page, so AddY, the angle and the
//   rotation centre are not kept.
#pragma once

#include "graphics/E_page.h"

// Calling an operation that a class leaves to its descendants.
LHP_DECLARE_EXCEPTION(EAbstractError, Exception)

class TProjection : public TOwnerElement {
    LHP_CLASS(TProjection, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FAngle = 0;
    double FRotateCenter_X = 0;
    double FRotateCenter_Y = 0;
    TDoubleCoord FCenterPoint;
    double FScale = 0;
    double FVirtualScale = 0;
    double MultX = 0;
    double MultY = 0;
    double UniMult = 0;
    double AddX = 0;
    double AddY = 0;

    // Left to the page projection (EAbstractError here).
    virtual TDoubleRect GetModelView();
    virtual TDoubleRect GetCLipModelView();
    virtual void SetCenterPoint(const TDoubleCoord& value);
    virtual void SetCenter_X(double value);
    virtual void SetCenter_Y(double value);
    virtual void SetScale(double value);
    virtual void SetModelView(const TDoubleRect& value);
    virtual void SetCLipModelView(const TDoubleRect& value);

    // Centre, scale, virtual scale and the factors of another projection
    // (not the angle and rotation centre); EConvertError for any other element.
    virtual void Assign(TElement* Source);

    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;

    // 5000 while none is set (and then kept).
    double GetVirtualScale();
    bool GetIsOK();
    // The rotation centre follows the model centre while it is (0, 0).
    void SetAngle(double value);
    double GetCenter_X() { return FCenterPoint.X; }
    double GetCenter_Y() { return FCenterPoint.Y; }
    double GetModelMinX() { return GetModelView().MinX; }
    double GetModelMinY() { return GetModelView().MinY; }
    double GetModelMaxX() { return GetModelView().MaxX; }
    double GetModelMaxY() { return GetModelView().MaxY; }
};

inline constexpr int kProjectionBlockSize = 64;

class TPageProjection : public TProjection {
    LHP_CLASS(TPageProjection, TProjection)
public:
    TRef<T_Page> FPage;  // not owned

    T_Page* GetPage() { return FPage; }
    // Centre, scale and page; the factors follow from the page (see the header comment).
    void ChangeProjection(const TDoubleCoord& centre, double scale, T_Page* page);
    // A projection onto paper units: scale 1, model (0, 0) at the pixel (0, 2·cy).
    void ChangeProjectionSimple(T_Page* page);
    void ChangeProjectionByRect(const TDoubleRect& modelRect, T_Page* page);
    void ChangeProjectionByRectangle(TRectangle* rectangle, T_Page* page);
    void SetPage(T_Page* page);

    TDoubleRect GetModelView() override;
    TDoubleRect GetCLipModelView() override;
    void SetCenterPoint(const TDoubleCoord& value) override;
    void SetCenter_X(double value) override;
    void SetCenter_Y(double value) override;
    void SetScale(double value) override;
    // Fits the model rectangle to the page; a failure leaves the projection as it was.
    void SetModelView(const TDoubleRect& value) override;
    // The page's clip region becomes the pixels of the model rectangle.
    void SetCLipModelView(const TDoubleRect& value) override;

    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;

    // Page to model.
    double GetModelX(int32_t px) { return px * MultX + AddX; }
    double GetModelY(int32_t py) { return AddY - py * MultY; }
    TDoubleCoord GetModelPoint(int32_t px, int32_t py) { return {GetModelX(px), GetModelY(py)}; }
    // A new coordinate that the caller owns.
    T2DCoordinate* GetModelPointElement(int32_t px, int32_t py);
    TDoubleRect GetModelRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // Model to page.
    int32_t GetPageX(double mx);
    int32_t GetPageY(double my);
    TPagePoint GetPagePoint(double mx, double my);
    TRect GetPageRect(double minX, double minY, double maxX, double maxY);
    int32_t GetPageLength(double l) { return GetPageLengthVert1(l); }
    int32_t GetPageLengthVert1(double l);
    int32_t GetPageLengthHoriz1(double l);
    double GetModelLength(double n) { return n * UniMult; }
    double GetModelLengthHoriz(double n) { return n * MultX; }
    double GetModelLengthVert(double n) { return n * MultY; }
    double GetModelArea(double w, double h) { return w * MultX * h * MultY; }
};

// Registers the projection classes, in their start-up order.
void RegisterProjectionClasses();

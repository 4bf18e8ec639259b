// The vector geometry elements: points, texts, polylines, lines made of
// several polylines, areas with holes, areas bounded by polylines, several
// areas as one, and typed collections of geometries. Every class is a
// rectangle entity: its elements are its parts, its rectangle their bounding
// box, its reference point the label position.
//
// Invariants:
// - A polygon's parts are coordinate elements in order; the multi-line and
//   the line-bounded area hold member polylines instead, each with an origin
//   bit (set: the member runs from its beginning) kept in a text used as a
//   bit string, bit i = bit (i mod 8) of character i div 8. The bits follow
//   the members through AddPolyLine, insertion on division and
//   RemoveElement; a plain AddElement or InsertElement leaves them alone.
// - Parts may be shared between geometries (a polyline bordering two areas):
//   the entity owner rules decide who frees them.
// - An area owns its holes entity alone, as a field, not as a list place:
//   it frees it with itself and when another one is written in its place.
//   Handing an area's holes entity to another area moves it (the first area
//   then has none). The holes entity's identifier is -2 after an identifier
//   reset, so the object-file writer nests it under the `Holes` property.
// - `IsDone` lives in the identifier (false exactly when it is -1), which
//   saves and counting passes overwrite.
// - A geometry that holds itself, directly or through its parts, is walked
//   once: a walk of one kind (length, area, hit, coordinate, ...) coming back
//   to it finds nothing there.
// - Signed areas follow the trapezoid rule: a ring running counter-clockwise
//   (Y up) has a negative area. A failure to read a coordinate midway shows
//   "GetCalculatedArea Error" and gives the sum reached so far.
#pragma once

#include "graphics/G_elems.h"

#include <functional>

class TKruvoMessage;
class TAreaElement;

// The message by which a polyline that was divided hands its new part to the
// lines holding it.
inline constexpr int32_t tm_DivideGeometry = 64;

class TGeometry : public TRectEntity {
    LHP_CLASS(TGeometry, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FAngle = 0;       // label angle in radians
    int32_t FGIndex = 0;
    double FTimeStamp = 0;   // date-time value (days since 30.12.1899)
    QString FUUID;
    QString FUID;

    virtual void on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool& Handled);
    // Itself when hit, else none.
    virtual TGeometry* GetSimpleGeometryByXY(double tolerance, double x, double y);

    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
    bool IsHit(TCoordinate* aCoordinate, double tolerance) override;
    // The reference point lies nearer than |tolerance|.
    bool IsHitByXY(double tolerance, double x, double y) override;

    // No part of this geometry that is a geometry is also held by `bigger`.
    bool IsIsolatedFrom(TEntity* bigger);
    // A new GUID in its standard text form, upper case with braces.
    void CreateUUID();

    QString GetTimeStampString();
    void SetNewUUID(bool value);
    bool GetIsDone() { return FID != -1; }
    void SetIsDone(bool value) { FID = value ? 0 : -1; }
    double GetAngle() { return FAngle; }
    void SetAngle(double value) { FAngle = value; }

protected:
    // Guards a walk over the parts against a geometry that holds itself,
    // directly or through its parts (scripts and object files can make such
    // loops): a walk that comes back to a geometry already being walked
    // finds nothing there.
    enum TWalkKind : uint32_t {
        wkHit = 1, wkSimple = 2, wkArea = 4, wkFixedArea = 8, wkFixedIndex = 16, wkSameFAI = 32,
        wkCoordsCount = 64, wkCoord = 128, wkLength = 256, wkInside = 512, wkHoles = 1024,
    };
    class TWalk {
    public:
        TWalk(TGeometry* g, TWalkKind kind) : g_(g), kind_(kind), entered_(!(g->FWalking & kind))
        {
            g_->FWalking |= kind;
        }
        ~TWalk()
        {
            if (entered_)
                g_->FWalking &= ~kind_;
        }
        TWalk(const TWalk&) = delete;
        TWalk& operator=(const TWalk&) = delete;
        explicit operator bool() const { return entered_; }

    private:
        TGeometry* g_;
        uint32_t kind_;
        bool entered_;
    };

private:
    uint32_t FWalking = 0;  // the kinds of walks under way over this geometry
};

// A collection of geometries of one kind; a divided geometry's new part
// joins it.
class TGeometryString : public TGeometry {
    LHP_CLASS(TGeometryString, TGeometry)
public:
    void on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool& Handled) override;
};

class TPolyLineString : public TGeometryString {
    LHP_CLASS(TPolyLineString, TGeometryString)
};
class TPointString : public TGeometryString {
    LHP_CLASS(TPointString, TGeometryString)
};
class TTextString : public TGeometryString {
    LHP_CLASS(TTextString, TGeometryString)
};
class TAreaString : public TGeometryString {
    LHP_CLASS(TAreaString, TGeometryString)
};

// A point: its rectangle is always the point itself.
class TPointElement : public TGeometry {
    LHP_CLASS(TPointElement, TGeometry)
public:
    void SetMinX(double value) override;
    void SetMinY(double value) override;
};

class TTextElement : public TGeometry {
    LHP_CLASS(TTextElement, TGeometry)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FText;
    // The point lies in the rectangle; the tolerance is not used.
    bool IsHitByXY(double tolerance, double x, double y) override;
};

// A chain of coordinates.
class TPolyElement : public TGeometry {
    LHP_CLASS(TPolyElement, TGeometry)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    virtual int32_t GetCoordsCount();
    // Coordinate i, none out of range or when it is no 2D coordinate.
    virtual T2DCoordinate* GetCoord(int32_t i);
    // The sum of the distances between consecutive coordinates (no closing edge).
    virtual double GetLength();
    // The signed trapezoid area.
    virtual double GetArea();
    // Appends the line's own coordinate elements (shared), forwards or backwards.
    virtual void AddPolyLine(TPolyElement* line, bool fromBegin);

    // The reference point's X and Y stay reachable beside the coordinates'.
    using TGeometry::GetX;
    using TGeometry::GetY;
    using TGeometry::SetX;
    using TGeometry::SetY;
    double GetX(int32_t i);
    double GetY(int32_t i);
    void SetX(int32_t i, double value);
    void SetY(int32_t i, double value);
    void AddXY(double x, double y);
    void InsertXY(int32_t i, double x, double y);
    T2DCoordinate* GetOrientedCoordElement(int32_t i, bool fromBegin);
    void GetOrientedCoord(int32_t i, bool fromBegin, double& x, double& y);
    double GetLastLength();
    double GetSubAreaValue(bool fromBegin);
    void RecalculateRect();
    void GivePointPropsForLength(double& x, double& y, double& angle, double position);
    void GiveLabelProps(double& x, double& y, double& angle);
    void CalculateLabelProps();
    void SetRecalculateLabelProps(bool) { CalculateLabelProps(); }

protected:
    // The trapezoid sum over `count` coordinates read through `coord`, with
    // or without the closing term (see the header comment for failures).
    static double TrapezoidArea(int32_t count, const std::function<TCoordinate*(int32_t)>& coord);
};

// An open line.
class TPolyLineElement : public TPolyElement {
    LHP_CLASS(TPolyLineElement, TPolyElement)
public:
    bool IsOverRegionEx(double minX, double minY, double maxX, double maxY) override;
    bool IsHitByXY(double tolerance, double x, double y) override;
    // The trapezoid area in the chosen orientation, closing edge included.
    double GetAreaFromBegin(bool fromBegin);
};

// The origin bits of member polylines, shared by the multi-line and the
// line-bounded area.
namespace lhp::origins {
bool Get(const QString& bits, int32_t i);
void Set(QString& bits, int32_t i, bool value);
QString ToHex(const QString& bits);
QString FromHex(const QString& hex);
}  // namespace lhp::origins

// A line made of member polylines, each taken forwards or backwards;
// consecutive members share their joining vertex.
class TMultiPolyLineElement : public TPolyLineElement {
    LHP_CLASS(TMultiPolyLineElement, TPolyLineElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FLinesOrigines;

    bool GetOrigin(int32_t i) { return lhp::origins::Get(FLinesOrigines, i); }
    void SetOrigin(int32_t i, bool value) { lhp::origins::Set(FLinesOrigines, i, value); }
    void InsertPolyLine(int32_t i, TPolyLineElement* line, bool fromBegin);
    bool HasLine(TPolyLineElement* line, bool fromBegin);
    QString GetLinesOriginesHex() { return lhp::origins::ToHex(FLinesOrigines); }
    void SetLinesOriginesHex(const QString& value) { FLinesOrigines = lhp::origins::FromHex(value); }

    void RemoveElement(TElement* aElement) override;
    bool IsHitByXY(double tolerance, double x, double y) override;
    void on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool& Handled) override;
    TGeometry* GetSimpleGeometryByXY(double tolerance, double x, double y) override;
    int32_t GetCoordsCount() override;
    T2DCoordinate* GetCoord(int32_t i) override;
    double GetLength() override;
    void AddPolyLine(TPolyElement* line, bool fromBegin) override;
};

// The holes of an area (its elements are areas).
class THolesEntity : public TRectEntity {
    LHP_CLASS(THolesEntity, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TRef<TAreaElement> FOwnerArea;  // not owned
    TAreaElement* GetOwnerArea() { return FOwnerArea; }
};

// A closed ring of coordinates, optionally with holes.
class TAreaElement : public TPolyElement {
    LHP_CLASS(TAreaElement, TPolyElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FSavedArea = 0;      // the last computed WholeArea
    TRef<TElement> FHoles;      // owned (see the header comment); a reference so a loader's discard cannot leave it dangling
    bool FIsHole = false;
    uint8_t FFixedAreaIndex = 0;
    double FFixedArea = 0;

    virtual double GetFixedArea() { return FFixedArea; }
    virtual uint8_t GetFixedAreaIndex() { return FFixedAreaIndex; }
    virtual bool GetSameFAI() { return true; }
    // Reverses the ring.
    virtual void SetSwapBorder(bool value);
    virtual bool XYIsInsideNoHoles(double x, double y);

    void ResetIDs() override;
    bool IsHitByXY(double tolerance, double x, double y) override;
    double GetArea() override;
    void Destroy() override;

    TElement* GetHoles() { return FHoles; }
    // The holes entity when it is an entity.
    TEntity* HolesEntity();
    void SetHoles(TElement* aHoles);
    void AddHole(TAreaElement* aHole);
    void SetNextHole(TAreaElement* aHole) { AddHole(aHole); }
    TAreaElement* GetHoleOwnerArea();
    double GetRealWholeArea();
    double GetRealArea();
    double GetWholeArea();
    double GetSavedArea() { return FSavedArea; }
    TAreaElement* GetHoleByXY(double x, double y);
    bool XYIsInside(double x, double y);
    void SetFixedArea(double value) { FFixedArea = value; }
    void SetFixedAreaIndex(uint8_t value) { FFixedAreaIndex = value; }
    bool GetIsHole() { return FIsHole; }
    void SetIsHole(bool value) { FIsHole = value; }

private:
    // Frees a holes entity that no list holds.
    static void ReleaseHoles(TElement* aHoles);
};

// Several areas as one (its elements are areas).
class TMultiAreaElement : public TAreaElement {
    LHP_CLASS(TMultiAreaElement, TAreaElement)
public:
    bool IsHitByXY(double tolerance, double x, double y) override;
    TGeometry* GetSimpleGeometryByXY(double tolerance, double x, double y) override;
    double GetArea() override;
    double GetFixedArea() override;
    uint8_t GetFixedAreaIndex() override;
    bool GetSameFAI() override;
    void SetSwapBorder(bool value) override;
    TElement* GetAreaElement(int32_t i) { return Get(i); }
};

// An area whose border is made of member polylines, each forwards or
// backwards, with the same origin bits as the multi-line.
class TPolyLineAreaElement : public TAreaElement {
    LHP_CLASS(TPolyLineAreaElement, TAreaElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FLinesOrigines;

    bool GetOrigin(int32_t i) { return lhp::origins::Get(FLinesOrigines, i); }
    void SetOrigin(int32_t i, bool value) { lhp::origins::Set(FLinesOrigines, i, value); }
    void InsertPolyLine(int32_t i, TPolyLineElement* line, bool fromBegin);
    bool HasLine(TPolyLineElement* line, bool fromBegin);
    QString GetLinesOriginesHex() { return lhp::origins::ToHex(FLinesOrigines); }
    void SetLinesOriginesHex(const QString& value) { FLinesOrigines = lhp::origins::FromHex(value); }
    // A plain area of duplicates of the border's coordinates (the caller owns it).
    TAreaElement* CreateAreaElementNoHole();
    // The same with the fixed area and the holes that are line-bounded areas.
    TAreaElement* CreateAreaElement();

    void RemoveElement(TElement* aElement) override;
    bool IsHitByXY(double tolerance, double x, double y) override;
    void on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool& Handled) override;
    int32_t GetCoordsCount() override;
    T2DCoordinate* GetCoord(int32_t i) override;
    void AddPolyLine(TPolyElement* line, bool fromBegin) override;
    void SetSwapBorder(bool value) override;
    bool XYIsInsideNoHoles(double x, double y) override;
};

// Registers the classes of this unit, in their start-up order.
void RegisterGeometryClasses();

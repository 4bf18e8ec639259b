// Geometry elements: identity, areas with holes, lengths and label places,
// members with origin bits, division messages, swapping borders, holes
// handed between areas and areas with holes in object files.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "framework/ValueCoding.h"
#include "graphics/PlaneGeometry.h"
#include "graphics/e_Geometry.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

#include <numbers>

namespace {

using lhp::test::TempDir;

// Plain coordinate pair used to build geometries and to compare vertex lists; operator== below
// compares exactly, with no tolerance.
struct XY {
    double x, y;
};

// Adds the points in the given order and calls ResetAndUpdate only after the last one, so every
// test sees the element as it is after that call; the caller owns the result.
template <class T>
Owned<T> Make(std::initializer_list<XY> points)
{
    Owned<T> g(new T);
    for (const XY& p : points)
        g->AddXY(p.x, p.y);
    g->ResetAndUpdate();
    return g;
}

// Gives up ownership at once, for calls such as AddHole, AddPolyLine or AddElement that take the
// element into an owner.
template <class T>
T* MakeRaw(std::initializer_list<XY> points)
{
    return Make<T>(points).release();
}

// Reads the vertices through GetCoordsCount, GetX and GetY, so for a chained element it returns
// the chained list rather than each member's own points.
std::vector<XY> Coords(TPolyElement* g)
{
    std::vector<XY> out;
    for (int32_t i = 0; i < g->GetCoordsCount(); ++i)
        out.push_back({g->GetX(i), g->GetY(i)});
    return out;
}

// Exact comparison is enough here because every coordinate the tests use (0.25, 1.5, -2.25 and so
// on) is exactly representable as a double.
bool operator==(const XY& a, const XY& b)
{
    return a.x == b.x && a.y == b.y;
}

// Google Test calls this to print an XY in a failure message instead of dumping its bytes.
void PrintTo(const XY& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// The unit square, counter-clockwise, with an optional square hole of area 0.25.
Owned<TAreaElement> UnitSquare(bool withHole)
{
    // The outer ring runs counter-clockwise; the hole is 0.5 by 0.5, so the holed square's net
    // area is 1 - 0.25 = 0.75.
    auto area = Make<TAreaElement>({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    if (withHole)
        area->AddHole(MakeRaw<TAreaElement>({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}));
    return area;
}

}  // namespace

// Reading IsDone is true for every identifier except -1, including 0, 7, -2 and PassMark; writing
// true stores 0 and writing false stores -1.
TEST(GeometryElements, IsDoneLivesInTheIdentifier)
{
    Owned<TPointElement> point(new TPointElement);
    for (const int32_t id : {-1, 0, 7, -2, PassMark}) {
        point->FID = id;
        EXPECT_EQ(point->GetPropertyBooleanByName("IsDone"), id != -1) << id;
    }
    point->SetPropertyBooleanByName("IsDone", true);
    EXPECT_EQ(point->FID, 0);
    point->SetPropertyBooleanByName("IsDone", false);
    EXPECT_EQ(point->FID, -1);
}

// The UUID must be upper-case hex in braces laid out 8-4-4-4-12; writing false keeps the current
// one and writing true again draws a new one.
TEST(GeometryElements, IdentityProperties)
{
    Owned<TGeometry> g(new TGeometry);
    g->SetPropertyBooleanByName("NewUUID", true);
    const QString uuid = g->GetPropertyStringByName("UUID");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(uuid)
                    .hasMatch())
        << qPrintable(uuid);
    g->SetPropertyBooleanByName("NewUUID", false);
    EXPECT_EQ(g->FUUID, uuid);
    g->SetPropertyBooleanByName("NewUUID", true);
    EXPECT_NE(g->FUUID, uuid);

    // A fractional half day shows as 12:00:00, while a whole day number prints the date with no
    // time at all.
    const struct {
        double stamp;
        const char* text;
    } stamps[] = {{44260.5, "5.3.2021 12:00:00"}, {44260, "5.3.2021"}};
    for (const auto& c : stamps) {
        g->FTimeStamp = c.stamp;
        EXPECT_EQ(g->GetPropertyStringByName("TimeStampString"), c.text);
    }
}

// The counter-clockwise square has a signed real area of -1, while the whole, saved and net areas
// all report the magnitude 1.
TEST(GeometryElements, AreasOfTheUnitSquare)
{
    auto plain = UnitSquare(false);
    EXPECT_EQ(plain->GetRealWholeArea(), -1);
    EXPECT_EQ(plain->GetWholeArea(), 1);
    EXPECT_EQ(plain->GetSavedArea(), 1);
    EXPECT_EQ(plain->GetArea(), 1);
    // The same ring as a plain polygon keeps the sign.
    auto ring = Make<TPolyLineElement>({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The same ring as a polyline keeps the sign in GetArea, while GetAreaFromBegin(false) and
    // GetSubAreaValue(false) give 1.
    EXPECT_EQ(ring->GetArea(), -1);
    EXPECT_EQ(ring->GetAreaFromBegin(false), 1);
    EXPECT_EQ(ring->GetSubAreaValue(true), -1);
    EXPECT_EQ(ring->GetSubAreaValue(false), 1);
    // The sub-area has no closing term.
    auto triangle = Make<TPolyLineElement>({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(triangle->GetArea(), -0.5);
    // Unlike the closed square ring, where GetSubAreaValue(true) gives -1, the open triangle gives
    // 0 here, although GetArea is -0.5.
    EXPECT_EQ(triangle->GetSubAreaValue(true), 0);

    auto holed = UnitSquare(true);
    EXPECT_DOUBLE_EQ(holed->GetArea(), 0.75);
    // -1.25 is the outer ring's -1 plus the equally oriented hole's -0.25; GetArea instead takes
    // the hole away, giving 1 - 0.25.
    EXPECT_DOUBLE_EQ(holed->GetRealArea(), -1.25);
    // WholeArea ignores holes, so the holed square still reads "1".
    EXPECT_EQ(holed->GetPropertyStringByName("WholeArea"), "1");
}

TEST(GeometryElements, AnElementOfTheWrongClassInARingGivesThePartialArea)
{
    // Records messages instead of showing them, so the test can count what the area calculation
    // reports.
    lhp::ScopedRecordingUI ui;
    auto area = Make<TAreaElement>({{0, 1}, {1, 2}});
    area->AddElement(TRectangle::CreateDoubleRect({0, 0, 1, 1}));
    area->AddXY(0, 2);
    // Only the edge from (0,1) to (1,2) is summed before the rectangle stops the walk: the
    // trapezoid (1 - 0) * (1 + 2) / 2 gives 1.5, and one error message is recorded.
    EXPECT_EQ(area->GetRealWholeArea(), 1.5);  // the first edge only
    EXPECT_EQ(ui->Messages(), QStringList{"GetCalculatedArea Error"});

    // No first coordinate: no area and nothing shown.
    Owned<TAreaElement> empty(new TAreaElement);
    empty->AddElement(TRectangle::CreateDoubleRect({0, 0, 1, 1}));
    // With no coordinate before the rectangle the result is 0, and the message count stays at one,
    // so nothing new was shown.
    EXPECT_EQ(empty->GetRealWholeArea(), 0);
    EXPECT_EQ(ui->Messages().size(), 1);
}

// Points on the outer border and inside the hole count as outside, while a point on the hole's
// border counts as inside; IsHitByXY with a small tolerance agrees case by case.
TEST(GeometryElements, PointsInsideAnAreaWithAHole)
{
    auto area = UnitSquare(true);
    const struct {
        XY point;
        bool inside;
    } cases[] = {
        {{0.1, 0.1}, true},   {{0.5, 0.9}, true},    {{0.5, 0}, false},  // on the border
        {{0, 0.5}, false},    {{0.5, 0.5}, false},                       // inside the hole
        {{0.25, 0.5}, true},                                             // on the hole's border
        {{2, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(area->XYIsInside(c.point.x, c.point.y), c.inside) << c.point.x << " " << c.point.y;
        EXPECT_EQ(area->IsHitByXY(0.01, c.point.x, c.point.y), c.inside) << c.point.x << " " << c.point.y;
    }
    EXPECT_NE(area->GetHoleByXY(0.5, 0.5), nullptr);
    // XYIsInsideNoHoles ignores holes, so the hole's centre counts as inside here, and GetHoleByXY
    // finds the hole that contains it.
    EXPECT_TRUE(area->XYIsInsideNoHoles(0.5, 0.5));
    // The tolerance square must lie within the area's rectangle.
    EXPECT_FALSE(area->IsHitByXY(0.2, 0.1, 0.1));

    // A hole links back to its owner and reports GetIsHole, while the outer area has no owner.
    auto* hole = dynamic_cast<TAreaElement*>(area->HolesEntity()->Get(0));
    ASSERT_TRUE(hole);
    EXPECT_TRUE(hole->GetIsHole());
    EXPECT_EQ(hole->GetHoleOwnerArea(), area.get());
    EXPECT_EQ(area->GetHoleOwnerArea(), nullptr);
}

TEST(GeometryElements, LengthsAndLabelPlaces)
{
    auto line = Make<TPolyLineElement>({{0, 0}, {3, 4}, {3, 10}});
    // The length is 5 for the (3,4) diagonal plus 6 for the vertical segment, and GetLastLength is
    // that last segment's 6.
    EXPECT_EQ(line->GetLength(), 11);
    EXPECT_EQ(line->GetLastLength(), 6);

    // On the first segment the expected angle is that segment's direction turned a quarter turn.
    const double firstAngle = DirectionAngle(3, 4) + std::numbers::pi / 2;
    const struct {
        double position;
        XY point;
        double angle;
    } cases[] = {
        {5.5, {3, 4.5}, std::numbers::pi},  // the label place: half the length
        {0, {0, 0}, firstAngle},
        {2.5, {1.5, 2}, firstAngle},
        {11, {3, 10}, 0},
        {20, {3, 10}, 0},
    };
    for (const auto& c : cases) {
        double x, y, angle;
        line->GivePointPropsForLength(x, y, angle, c.position);
        EXPECT_DOUBLE_EQ(x, c.point.x) << c.position;
        EXPECT_DOUBLE_EQ(y, c.point.y) << c.position;
        EXPECT_DOUBLE_EQ(angle, c.angle) << c.position;
    }

    // Writing RecalculateLabelProps moves the reference point, not the rectangle.
    line->SetPropertyBooleanByName("RecalculateLabelProps", true);
    EXPECT_DOUBLE_EQ(line->GetX(), 3);
    EXPECT_DOUBLE_EQ(line->GetY(), 4.5);
    EXPECT_DOUBLE_EQ(line->FAngle, std::numbers::pi);
    EXPECT_EQ(line->GetRect()->GetDoubleRect(), (TDoubleRect{0, 0, 3, 10}));

    Owned<TPolyLineElement> single(new TPolyLineElement);
    single->AddXY(2, 3);
    // A single vertex has no last segment, so its length is 0; GiveLabelProps overwrites the 1s
    // with the vertex and angle 0.
    EXPECT_EQ(single->GetLastLength(), 0);
    double x = 1, y = 1, angle = 1;
    single->GiveLabelProps(x, y, angle);
    EXPECT_EQ((std::vector<double>{x, y, angle}), (std::vector<double>{2, 3, 0}));
}

TEST(GeometryElements, HitsOfPointsTextsAndLines)
{
    Owned<TPointElement> point(new TPointElement);
    // Setting only the minimum leaves a zero-size rectangle at (2,3).
    point->SetMinX(2);
    point->SetMinY(3);
    EXPECT_EQ(point->GetRect()->GetDoubleRect(), (TDoubleRect{2, 3, 2, 3}));

    auto line = Make<TPolyLineElement>({{0, 0}, {10, 0}, {10, 10}});
    const struct {
        XY at;
        double tolerance;
        bool line, point;
    } cases[] = {
        {{2, 3}, 0.5, false, true},
        {{2, 3.6}, 0.5, false, false},
        {{2, 3.6}, -1, false, true},  // the point takes |tolerance|
        {{5, 0.4}, 0.5, true, false},  // near a segment
        {{10.3, 10.3}, 0.5, true, false},  // near a vertex beyond the segment's end
        {{11, 5}, 0.5, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(line->IsHitByXY(c.tolerance, c.at.x, c.at.y), c.line) << c.at.x << " " << c.at.y;
        EXPECT_EQ(point->IsHitByXY(c.tolerance, c.at.x, c.at.y), c.point) << c.at.x << " " << c.at.y;
    }
    // GetSimpleGeometryByXY returns the line itself on a hit and null otherwise.
    EXPECT_EQ(line->GetSimpleGeometryByXY(0.5, 5, 0.4), line.get());
    EXPECT_EQ(line->GetSimpleGeometryByXY(0.5, 5, 5), nullptr);
    EXPECT_TRUE(line->IsOverRegionEx(4, -1, 6, 1));
    // The box 2..8 by 2..8 contains neither y = 0 nor x = 10, so it misses both segment boxes,
    // 0..10 by 0..0 and 10..10 by 0..10.
    EXPECT_FALSE(line->IsOverRegionEx(2, 2, 8, 8));  // inside the box, crossing no segment's box

    Owned<TTextElement> text(new TTextElement);
    text->SetByDoubleRect({0, 0, 4, 1});
    // The corner (4,1) counts with zero tolerance, yet (5,1) misses even with tolerance 100, so
    // the text's hit uses its rectangle alone.
    EXPECT_TRUE(text->IsHitByXY(0, 4, 1));
    EXPECT_FALSE(text->IsHitByXY(100, 5, 1));
}

TEST(GeometryElements, AMultiLineChainsItsMembers)
{
    Owned<TMultiPolyLineElement> multi(new TMultiPolyLineElement);
    auto* a = MakeRaw<TPolyLineElement>({{0, 0}, {1, 0}, {2, 0}});
    auto* b = MakeRaw<TPolyLineElement>({{9, 9}, {8, 8}, {7, 7}, {2, 0}});
    // The bit passed with each member sets its origin bit: a is added with true and b with false.
    multi->AddPolyLine(a, true);
    multi->AddPolyLine(b, false);
    // The chained list holds five vertices, and GetCoord past the last one returns null; the
    // rectangle still covers b's (9,9), and the length is the sum of the members' lengths.
    EXPECT_EQ(multi->GetCoordsCount(), 5);
    EXPECT_EQ(Coords(multi.get()), (std::vector<XY>{{0, 0}, {1, 0}, {2, 0}, {7, 7}, {8, 8}}));
    EXPECT_EQ(multi->GetCoord(5), nullptr);
    EXPECT_DOUBLE_EQ(multi->GetLength(), a->GetLength() + b->GetLength());
    EXPECT_EQ(multi->GetRect()->GetDoubleRect(), (TDoubleRect{0, 0, 9, 9}));
    // HasLine matches a member only together with the origin bit it was added with.
    EXPECT_TRUE(multi->HasLine(b, false));
    EXPECT_FALSE(multi->HasLine(b, true));
    EXPECT_EQ(multi->GetSimpleGeometryByXY(0.1, 8, 8), b);
    EXPECT_TRUE(multi->IsHitByXY(0.1, 1, 0));
}

TEST(GeometryElements, OriginBitsAsHexadecimalText)
{
    Owned<TMultiPolyLineElement> multi(new TMultiPolyLineElement);
    // Nine members, the first eight with bit true: they pack into bytes lowest bit first, two hex
    // digits per byte, giving "FF" then "00" for the ninth.
    for (int i = 0; i < 9; ++i)
        multi->AddPolyLine(MakeRaw<TPolyLineElement>({{0, 0}, {1, double(i)}}), i < 8);
    EXPECT_EQ(multi->GetPropertyStringByName("LinesOriginesHex"), "FF00");

    // 0x0A is binary 00001010, so bits 1 and 3 become true; index 8 lies past the written byte and
    // reads false, as does -1.
    multi->SetPropertyStringByName("LinesOriginesHex", "0A");
    std::vector<bool> bits;
    for (int i = 0; i < 9; ++i)
        bits.push_back(multi->GetOrigin(i));
    EXPECT_EQ(bits, (std::vector<bool>{false, true, false, true, false, false, false, false, false}));
    EXPECT_FALSE(multi->GetOrigin(-1));

    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"0a", "0A"}, {"A?", "0A"}, {"?A", "00"}, {"0A1", "0A"}, {"", ""}, {"fF01", "FF01"},
    };
    for (const auto& c : cases) {
        multi->SetLinesOriginesHex(c.written);
        EXPECT_EQ(multi->GetLinesOriginesHex(), c.read) << c.written;
    }
}

// Both owner classes must shift their origin bits when a member is removed or inserted.
TEST(GeometryElements, OriginBitsFollowRemovedAndInsertedMembers)
{
    for (const bool area : {false, true}) {
        Owned<TPolyElement> owner(area ? static_cast<TPolyElement*>(new TPolyLineAreaElement)
                                       : new TMultiPolyLineElement);
        std::vector<TPolyLineElement*> lines;
        for (const bool bit : {true, false, true}) {
            lines.push_back(MakeRaw<TPolyLineElement>({{0, 0}, {1, 1}}));
            owner->AddPolyLine(lines.back(), bit);
        }
        auto bitsOf = [&](TPolyElement* g) {
            std::vector<bool> bits;
            for (int32_t i = 0; i < g->GetCount(); ++i)
                bits.push_back(area ? static_cast<TPolyLineAreaElement*>(g)->GetOrigin(i)
                                    : static_cast<TMultiPolyLineElement*>(g)->GetOrigin(i));
            return bits;
        };
        TPolyLineElement* first = lines[0];
        // Removing the first member shifts the bits {true,false,true} down to {false,true}; the
        // test then frees the removed member itself.
        owner->RemoveElement(first);
        EXPECT_EQ(bitsOf(owner.get()), (std::vector<bool>{false, true})) << area;
        first->Free();

        auto* inserted = MakeRaw<TPolyLineElement>({{5, 5}, {6, 6}});
        if (area)
            static_cast<TPolyLineAreaElement*>(owner.get())->InsertPolyLine(0, inserted, true);
        else
            static_cast<TMultiPolyLineElement*>(owner.get())->InsertPolyLine(0, inserted, true);
        // Inserting at index 0 with bit true shifts the bits back up to {true,false,true}.
        EXPECT_EQ(bitsOf(owner.get()), (std::vector<bool>{true, false, true})) << area;
    }
}

TEST(GeometryElements, ADividedMemberTakesItsNewPartBesideIt)
{
    // The new part goes right before a sender with bit true (index 1) and right after one with bit
    // false (index 2); its bit copies the sender's at angle 0 and is inverted at angle 1.5.
    const struct {
        bool senderBit;
        double senderAngle;
        int32_t newIndex;
        bool newBit;
    } cases[] = {
        {true, 0, 1, true},
        {false, 0, 2, false},
        {true, 1.5, 1, false},
        {false, 1.5, 2, true},
    };
    for (const auto& c : cases) {
        Owned<TMultiPolyLineElement> multi(new TMultiPolyLineElement);
        auto* first = MakeRaw<TPolyLineElement>({{0, 0}, {1, 0}});
        auto* sender = MakeRaw<TPolyLineElement>({{1, 0}, {2, 0}});
        sender->FAngle = c.senderAngle;
        multi->AddPolyLine(first, true);
        multi->AddPolyLine(sender, c.senderBit);
        auto* part = MakeRaw<TPolyLineElement>({{1.5, 0}, {2, 0}});

        // The message names the code, the sender, the owner and the new part; the test frees the
        // message after the owner has handled it.
        TKruvoMessage* message = TKruvoMessage::CreateAll(tm_DivideGeometry, sender, multi.get(), part, false);
        bool handled = true;
        multi->HandleMessage(message, handled);
        message->Free();

        ASSERT_EQ(multi->GetCount(), 3);
        EXPECT_EQ(multi->Get(c.newIndex), part) << c.senderBit << c.senderAngle;
        EXPECT_EQ(multi->GetOrigin(c.newIndex), c.newBit) << c.senderBit << c.senderAngle;
        // The sender keeps its own origin bit after the part is placed.
        EXPECT_TRUE(multi->HasLine(sender, c.senderBit));
    }

    // A collection takes the new part as it is; other codes pass by.
    Owned<TPolyLineString> collection(new TPolyLineString);
    auto* part = MakeRaw<TPolyLineElement>({{0, 0}, {1, 1}});
    // The code after tm_DivideGeometry is ignored, while tm_DivideGeometry appends the part once,
    // so the count ends at one.
    for (const int32_t code : {tm_DivideGeometry + 1, tm_DivideGeometry}) {
        TKruvoMessage* message = TKruvoMessage::CreateAll(code, part, collection.get(), part, false);
        bool handled = false;
        collection->HandleMessage(message, handled);
        message->Free();
    }
    EXPECT_EQ(collection->GetCount(), 1);
}

TEST(GeometryElements, SwappingBorders)
{
    auto area = Make<TAreaElement>({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    std::vector<TElement*> before(area->Elements().Items());
    // SwapBorder reverses the ring's member order, which turns the signed real area from -1 into
    // 1.
    area->SetPropertyBooleanByName("SwapBorder", true);
    EXPECT_EQ(area->Elements().Items(), std::vector<TElement*>(before.rbegin(), before.rend()));
    EXPECT_EQ(area->GetRealWholeArea(), 1);

    Owned<TMultiAreaElement> multi(new TMultiAreaElement);
    multi->AddElement(UnitSquare(false).release());
    multi->AddElement(UnitSquare(true).release());
    before = multi->Elements().Items();
    // A multi-area keeps its members' order; its area is 1 + 0.75 = 1.75.
    multi->SetSwapBorder(true);
    EXPECT_EQ(multi->Elements().Items(), before);
    EXPECT_DOUBLE_EQ(multi->GetArea(), 1.75);

    Owned<TPolyLineAreaElement> bounded(new TPolyLineAreaElement);
    auto* l1 = MakeRaw<TPolyLineElement>({{0, 0}, {4, 0}, {4, 4}});
    auto* l2 = MakeRaw<TPolyLineElement>({{0, 0}, {0, 4}, {4, 4}});
    bounded->AddPolyLine(l1, true);
    bounded->AddPolyLine(l2, false);
    // The lines swap places and each bit inverts: l2, formerly false, now comes first with bit 1,
    // hence "01".
    bounded->SetSwapBorder(true);
    ASSERT_EQ(bounded->GetCount(), 2);
    EXPECT_EQ(bounded->Get(0), l2);
    EXPECT_EQ(bounded->Get(1), l1);
    EXPECT_EQ(bounded->GetLinesOriginesHex(), "01");
}

TEST(GeometryElements, ALineBoundedAreaAsAPlainArea)
{
    Owned<TPolyLineAreaElement> bounded(new TPolyLineAreaElement);
    bounded->AddPolyLine(MakeRaw<TPolyLineElement>({{0, 0}, {4, 0}, {4, 4}}), true);
    bounded->AddPolyLine(MakeRaw<TPolyLineElement>({{0, 0}, {0, 4}, {4, 4}}), false);
    auto* hole = new TPolyLineAreaElement;
    hole->AddPolyLine(MakeRaw<TPolyLineElement>({{1, 1}, {2, 1}, {2, 2}}), true);
    hole->AddPolyLine(MakeRaw<TPolyLineElement>({{1, 1}, {1, 2}, {2, 2}}), false);
    bounded->AddHole(hole);
    bounded->FFixedArea = 12.5;
    bounded->FFixedAreaIndex = 3;

    // l1 runs forward and l2 is walked backwards from (4,4), so the chain is the square, with no
    // closing vertex repeated.
    EXPECT_EQ(Coords(bounded.get()), (std::vector<XY>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_EQ(bounded->GetRealWholeArea(), -16);
    // -16 is the counter-clockwise 4 by 4 square; GetArea takes away the 1 by 1 hole, giving 15.
    EXPECT_EQ(bounded->GetArea(), 15);

    // The plain copy repeats the first vertex to close the ring and carries over the fixed area
    // and its index, the hole and the rectangle.
    Owned<TAreaElement> plain(bounded->CreateAreaElement());
    EXPECT_EQ(Coords(plain.get()), (std::vector<XY>{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}));
    EXPECT_EQ(plain->FFixedArea, 12.5);
    EXPECT_EQ(plain->FFixedAreaIndex, 3);
    ASSERT_NE(plain->HolesEntity(), nullptr);
    EXPECT_EQ(plain->HolesEntity()->GetCount(), 1);
    EXPECT_EQ(plain->GetRect()->GetDoubleRect(), bounded->GetRect()->GetDoubleRect());

    EXPECT_TRUE(bounded->XYIsInside(3, 3));
    // (1.5,1.5) lies in the hole, so it is not inside.
    EXPECT_FALSE(bounded->XYIsInside(1.5, 1.5));
    EXPECT_TRUE(bounded->IsHitByXY(0.1, 3, 3));
}

TEST(GeometryElements, MultiAreaSums)
{
    Owned<TMultiAreaElement> multi(new TMultiAreaElement);
    // An empty multi-area reports fixed area index 0.
    EXPECT_EQ(multi->GetFixedAreaIndex(), 0);
    for (const uint8_t index : {2, 2, 5}) {
        auto square = UnitSquare(false);
        square->FFixedArea = 1.5;
        square->FFixedAreaIndex = index;
        multi->AddAndUpdateRect(square.release());
        if (multi->GetCount() == 2) {
            // While both members have index 2, GetSameFAI is true; the third member's 5 makes it
            // false.
            EXPECT_TRUE(multi->GetSameFAI());
        }
    }
    // 3 * 1.5 = 4.5, and the index comes from the first member, 2.
    EXPECT_EQ(multi->GetFixedArea(), 4.5);
    EXPECT_EQ(multi->GetFixedAreaIndex(), 2);
    EXPECT_FALSE(multi->GetSameFAI());
    EXPECT_EQ(multi->GetArea(), 3);
    EXPECT_EQ(multi->GetSimpleGeometryByXY(0.1, 0.5, 0.5), multi->Get(0));
    EXPECT_TRUE(multi->IsHitByXY(0.1, 0.5, 0.5));
    // (0.5,1) lies on a square's border, which is not a hit.
    EXPECT_FALSE(multi->IsHitByXY(0.1, 0.5, 1));
}

TEST(GeometryElements, HolesHandedBetweenAreas)
{
    // Replacing the holes entity frees the one held before; the sanitizers
    // see a leak or a double free.
    auto a = UnitSquare(true);
    // The test expects this reference to read null once the entity it names has been freed.
    TRef<TElement> first = a->GetHoles();
    auto* replacement = new THolesEntity;
    a->SetHoles(replacement);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(replacement->GetOwnerArea(), a.get());

    // Writing the one held changes nothing.
    a->SetHoles(replacement);
    EXPECT_EQ(a->GetHoles(), replacement);

    // Handing it to another area, as a script's «b.Holes = a.Holes» does,
    // moves it.
    auto b = UnitSquare(true);
    TRef<TElement> bFirst = b->GetHoles();
    // Through the property interface the entity moves: a loses it, b's old holes are freed, the
    // owner link now points at b, and a's area goes back to a full 1.
    ASSERT_TRUE(SetPropertyElementOf(b.get(), QStringLiteral("Holes"), PropertyElementOf(a.get(), QStringLiteral("Holes"))));
    EXPECT_EQ(a->GetHoles(), nullptr);
    EXPECT_EQ(b->GetHoles(), replacement);
    EXPECT_EQ(replacement->GetOwnerArea(), b.get());
    EXPECT_EQ(bFirst.get(), nullptr);
    EXPECT_EQ(a->GetArea(), 1);

    // Nil frees it; a holes entity that a list also holds stays with the list.
    Owned<TOwnerEntity> list(new TOwnerEntity);
    auto* listed = new THolesEntity;
    list->AddElement(listed);
    b->SetHoles(listed);
    EXPECT_EQ(listed->GetOwnerArea(), b.get());
    // The list still holds the entity after nil is set, and its owner link is cleared.
    b->SetHoles(nullptr);
    EXPECT_EQ(list->Get(0), listed);
    EXPECT_EQ(listed->GetOwnerArea(), nullptr);
}

TEST(GeometryElements, AnAreaWithHolesInAnObjectFile)
{
    TempDir dir;
    Owned<TAreaString> root(new TAreaString);
    auto area = Make<TAreaElement>({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    area->AddHole(MakeRaw<TAreaElement>({{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    // The second hole is a triangle, which checks that a hole need not match the outer ring's
    // vertex count.
    area->AddHole(MakeRaw<TAreaElement>({{5, 5}, {8, 5}, {8, 8}}));
    area->FFixedArea = 95.5;
    area->FFixedAreaIndex = 4;
    area->FUID = QStringLiteral("P-1");
    TAreaElement* saved = area.get();
    root->AddAndUpdateRect(area.release());
    auto* bounded = new TPolyLineAreaElement;
    bounded->AddPolyLine(MakeRaw<TPolyLineElement>({{0, 0}, {4, 0}, {4, 4}}), true);
    bounded->AddPolyLine(MakeRaw<TPolyLineElement>({{0, 0}, {0, 4}, {4, 4}}), false);
    root->AddElement(bounded);

    {
        Owned<TSave> saver(TSave::CreateAll(dir.File("plochy.kru")));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    // After saving, the test expects the holes entity's identifier to be -2 and the area to count
    // as done.
    EXPECT_EQ(saved->GetHoles()->FID, -2);
    EXPECT_TRUE(saved->GetIsDone());  // the save numbered it

    Owned<TLoad> loader(TLoad::CreateAll(dir.File("plochy.kru")));
    loader->DoIt();
    // The loaded root belongs to the test; it is read from FOutput.
    Owned<TElement> loaded(loader->FOutput);
    auto* copyRoot = dynamic_cast<TAreaString*>(loaded.get());
    ASSERT_TRUE(copyRoot);
    ASSERT_EQ(copyRoot->GetCount(), 2);
    auto* copy = dynamic_cast<TAreaElement*>(copyRoot->Get(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Coords(copy), Coords(saved));
    EXPECT_EQ(copy->FFixedArea, 95.5);
    EXPECT_EQ(copy->FFixedAreaIndex, 4);
    EXPECT_EQ(copy->FUID, "P-1");
    TEntity* holes = copy->HolesEntity();
    ASSERT_NE(holes, nullptr);
    EXPECT_TRUE(dynamic_cast<THolesEntity*>(holes));
    ASSERT_EQ(holes->GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        auto* hole = dynamic_cast<TAreaElement*>(holes->Get(i));
        ASSERT_TRUE(hole);
        // Each loaded hole matches the saved one vertex for vertex and links back to the loaded
        // area, not to the original.
        EXPECT_EQ(Coords(hole), Coords(static_cast<TAreaElement*>(saved->HolesEntity()->Get(i))));
        EXPECT_TRUE(hole->GetIsHole());
        EXPECT_EQ(hole->GetHoleOwnerArea(), copy);
    }
    EXPECT_DOUBLE_EQ(copy->GetArea(), saved->GetArea());

    auto* boundedCopy = dynamic_cast<TPolyLineAreaElement*>(copyRoot->Get(1));
    ASSERT_TRUE(boundedCopy);
    // The line-bounded area keeps its origin bits "01" through the file.
    EXPECT_EQ(boundedCopy->GetLinesOriginesHex(), "01");
    EXPECT_EQ(Coords(boundedCopy), Coords(bounded));
}

TEST(GeometryElements, EveryClassIsRegisteredButTheBaseCollection)
{
    for (const char* name :
         {"TGeometry", "TPointElement", "TTextElement", "TPolyElement", "TPolyLineElement", "TMultiPolyLineElement",
          "TAreaElement", "TMultiAreaElement", "TPolyLineAreaElement", "THolesEntity", "TPointString", "TTextString",
          "TPolyLineString", "TAreaString", "T_Page", "TProjection", "TPageProjection", "TTimeElement",
          "TMemoryElement"})
        EXPECT_NE(GetKruvoClass(name), nullptr) << name;
    // The base collection class and TTickElement must stay unregistered.
    EXPECT_EQ(GetKruvoClass("TGeometryString"), nullptr);
    EXPECT_EQ(GetKruvoClass("TTickElement"), nullptr);
}

TEST(GeometryElements, ADamagedFileWithAnAreaWithHolesIsDiscardedCleanly)
{
    // The reader lets go of what it read when the file breaks off: the holes
    // entity goes with its area and is not freed a second time.
    TempDir dir;
    Owned<TOwnerEntity> root(new TOwnerEntity);
    auto* area = MakeRaw<TAreaElement>({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    area->AddHole(MakeRaw<TAreaElement>({{1, 1}, {2, 1}, {2, 2}}));
    root->AddElement(area);
    root->AddElement(MakeRaw<TPolyLineElement>({{0, 0}, {1, 1}}));
    {
        Owned<TSave> saver(TSave::CreateAll(dir.File("cela.kru")));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    const QByteArray whole = dir.Read("cela.kru");
    // Cutting off either 2 or 40 bytes must throw EReadError and leave FOutput null, with no
    // element freed twice.
    for (const qsizetype keep : {whole.size() - 2, whole.size() - 40}) {
        Owned<TLoad> loader(TLoad::CreateAll(dir.Write("kus.kru", whole.left(keep))));
        EXPECT_THROW(loader->DoIt(), EReadError) << keep;
        EXPECT_EQ(loader->FOutput, nullptr);
    }
}

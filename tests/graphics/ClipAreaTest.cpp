// The area clipper: which edges it clips against, where the crossings lie,
// the closing point, empty results and running out of room.
#include <gtest/gtest.h>

#include "graphics/ClipArea.h"

namespace {

using Points = std::vector<TBodL>;

struct Result {
    bool maloMista = false;
    bool hasBuffer = false;
    int32_t size = 0;
    Points points;
};

// Clips a ring handed over in a buffer of exactly its size.
Result Clip(const TRect& rect, const Points& ring)
{
    const auto n = static_cast<int32_t>(ring.size());
    TOrezavacPloch clipper(rect, n, 8 * n, std::make_unique<TPoleBodu>(ring));
    clipper.Orezavej();
    std::unique_ptr<TPoleBodu> copy;
    Result r;
    int32_t count = -1;
    clipper.DejKopiiPoleVelikostAPocet(copy, r.size, count);
    r.maloMista = clipper.MaloMista;
    r.hasBuffer = copy != nullptr;
    if (copy) {
        EXPECT_EQ(static_cast<size_t>(count), copy->size());
        r.points = *copy;
    } else {
        EXPECT_EQ(count, 0);
    }
    return r;
}

// A zigzag across the left edge x = 0: inside and outside points alternate.
Points Zigzag(int n)
{
    Points ring;
    for (int i = 0; i < n; ++i)
        ring.push_back({i % 2 == 0 ? 10 : -10, 10 * (i + 1)});
    return ring;
}

}  // namespace

TEST(ClipArea, ClipsAgainstTheEdgesThatPointsLieBeyond)
{
    struct Case {
        const char* name;
        TRect rect;
        Points ring;
        Points expected;
    } cases[] = {
        {"wholly inside: unchanged, no closing point", {0, 0, 100, 100},
         {{10, 10}, {20, 10}, {20, 20}}, {{10, 10}, {20, 10}, {20, 20}}},
        {"square over the lower left corner", {0, 0, 100, 100},
         {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}},
        {"triangle over the bottom edge: crossings one pixel below it", {0, 0, 100, 50},
         {{10, 10}, {30, 80}, {50, 10}}, {{10, 10}, {21, 51}, {39, 51}, {50, 10}, {10, 10}}},
        {"triangle over the right edge: crossings on it", {0, 0, 40, 100},
         {{10, 10}, {60, 20}, {10, 30}}, {{10, 10}, {40, 16}, {40, 24}, {10, 30}, {10, 10}}},
        {"wholly outside one edge", {0, 0, 100, 100}, {{-30, 10}, {-20, 10}, {-20, 20}}, {}},
        // Pixels clamped to the 32-bit limits lie further apart than a 32-bit
        // difference holds; a wrapped difference would put the crossing of
        // the left edge at (0, -2147483648).
        {"ring between the 32-bit limits", {0, 0, 100, 100},
         {{-2147483647, 0}, {2147483647, 10}, {0, 100}}, {{0, 100}, {0, 5}, {100, 5}, {100, 100}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Clip(c.rect, c.ring);
        EXPECT_FALSE(r.maloMista);
        EXPECT_EQ(r.points, c.expected);
        EXPECT_EQ(r.hasBuffer, !c.expected.empty());
    }
}

TEST(ClipArea, ResultSizesCountBytes)
{
    // Unclipped: the buffer as handed over; clipped: the room of the last
    // pass's output, twice its input.
    EXPECT_EQ(Clip({0, 0, 100, 100}, {{1, 1}, {2, 1}, {2, 2}}).size, 24);
    EXPECT_EQ(Clip({0, 0, 100, 100}, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}).size, 80);
}

TEST(ClipArea, AlternatingPointsFitThePassBuffer)
{
    // A pass over n alternating points writes 3n/2 points and the closing
    // one, within its room of 2n.
    for (int n : {6, 1000}) {
        const Result r = Clip({0, 0, 100, 100000}, Zigzag(n));
        EXPECT_FALSE(r.maloMista) << n;
        EXPECT_EQ(r.points.size(), static_cast<size_t>(3 * n / 2 + 1)) << n;
        EXPECT_EQ(r.points.front(), r.points.back()) << n;
    }
}

TEST(ClipArea, OutOfRoomGivesNoResult)
{
    // Without a buffer.
    TOrezavacPloch none({0, 0, 100, 100}, 3, 24, nullptr);
    EXPECT_TRUE(none.MaloMista);
    none.Orezavej();
    std::unique_ptr<TPoleBodu> copy;
    int32_t size = -1, count = -1;
    none.DejKopiiPoleVelikostAPocet(copy, size, count);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(count, 0);

    // A full buffer: the point that does not fit, and everything after it,
    // is refused.
    TOrezavacPloch full({0, 0, 100, 100}, 3, 24,
                        std::make_unique<TPoleBodu>(Points{{-1, 1}, {5, 1}, {5, 5}}));
    full.PridejBodInt(7, 7);
    EXPECT_TRUE(full.MaloMista);
    full.Orezavej();
    TPoleBodu dummy;
    const TPoleBodu* own = &dummy;
    full.DejPoleVelikostAPocet(own, size, count);
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(ClipArea, TheCopyBelongsToTheCaller)
{
    std::unique_ptr<TPoleBodu> copy;
    int32_t size = 0, count = 0;
    {
        TOrezavacPloch clipper({0, 0, 100, 100}, 4, 32,
                               std::make_unique<TPoleBodu>(Points{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
        clipper.Orezavej();
        const TPoleBodu* own = nullptr;
        clipper.DejPoleVelikostAPocet(own, size, count);
        ASSERT_NE(own, nullptr);
        clipper.DejKopiiPoleVelikostAPocet(copy, size, count);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy.get(), own);
    }
    EXPECT_EQ(count, 5);
    EXPECT_EQ(copy->front(), (TBodL{10, 0}));
}

TEST(ClipArea, OnlyThePointsTheBufferHoldsAreRead)
{
    // A count beyond the buffer reads the points there are.
    TOrezavacPloch clipper({0, 0, 100, 100}, 50, 400, std::make_unique<TPoleBodu>(Points{{1, 1}, {2, 1}, {2, 2}}));
    clipper.Orezavej();
    const TPoleBodu* own = nullptr;
    int32_t size = 0, count = 0;
    clipper.DejPoleVelikostAPocet(own, size, count);
    EXPECT_EQ(count, 3);
}

// The area clipper.
#include "graphics/ClipArea.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Turns byte sizes into point capacities: 800 bytes hold 100 points.
constexpr int32_t kPointSize = 8;  // bytes of one point

// (edge − a)·(d − c) / (b − a) + c in extended precision, with the pixel
// differences taken in 64 bits: two clamped pixels can lie further apart
// than a 32-bit integer holds.
int32_t CrossingAt(int32_t edge, int32_t a, int32_t b, int32_t c, int32_t d)
{
    // For example, edge 0 crossed from (−10, 0) to (10, 20) gives 10 · 20 / 20 + 0 = 10. Callers
    // pass one endpoint inside and one outside, so b differs from a and the divisor is never zero.
    const long double v = static_cast<long double>(int64_t{edge} - a)
                              * static_cast<long double>(int64_t{d} - c)
                              / static_cast<long double>(int64_t{b} - a)
                          + c;
    return ClampRound(static_cast<double>(v));
}

}  // namespace

// Takes ownership of the buffer. A null buffer leaves the clipper out of room, and every later
// step returns nothing.
TOrezavacPloch::TOrezavacPloch(const TRect& rect, int32_t count, int32_t size, std::unique_ptr<TPoleBodu> buffer)
    : MinX(rect.Left), MinY(rect.Top), MaxX(rect.Right), MaxY(rect.Bottom)
{
    if (!buffer) {
        MaloMista = true;
        VelikostPole2 = 0;
        return;
    }
    // Only the points the buffer holds are read.
    if (count < 0)
        count = 0;
    // The count is clamped to the range 0 to buffer size, and the vector is truncated to match, so
    // Pocet2 equals its length.
    if (static_cast<size_t>(count) > buffer->size())
        count = static_cast<int32_t>(buffer->size());
    buffer->resize(static_cast<size_t>(count));
    // Records each edge that some point lies beyond. Orezavej runs only the passes for those
    // edges.
    for (const TBodL& b : *buffer) {
        PodMinX = PodMinX || b.X < MinX;
        PodMinY = PodMinY || b.Y < MinY;
        NadMaxX = NadMaxX || b.X > MaxX;
        NadMaxY = NadMaxY || b.Y > MaxY;
    }
    Pole2 = std::move(buffer);
    Pocet2 = count;
    VelikostPole2 = size;
    MaxPocetBodu = size / kPointSize;
}

TOrezavacPloch::~TOrezavacPloch()
{
    ZrusBuffry();
}

void TOrezavacPloch::ZrusBuffry()
{
    Pole1.reset();
    Pole2.reset();
}

void TOrezavacPloch::PridejBodInt(int32_t x, int32_t y)
{
    // Once MaloMista is set it stays set. A point past the capacity is dropped, and the flag marks
    // the whole result as unusable.
    if (MaloMista || !Pole2 || Pocet2 >= MaxPocetBodu) {
        MaloMista = true;
        return;
    }
    Pole2->push_back({x, y});
    ++Pocet2;
}

void TOrezavacPloch::PrepisBodInt(int32_t x, int32_t y)
{
    if (Pocet2 > MaxPocetBodu) {
        MaloMista = true;
        return;
    }
    if (Pole2 && !Pole2->empty())
        Pole2->back() = {x, y};
}

void TOrezavacPloch::DejPrvniBod(int32_t& x, int32_t& y)
{
    BodPtr1 = 0;
    DejDalsiBod(x, y);
}

void TOrezavacPloch::DejDalsiBod(int32_t& x, int32_t& y)
{
    // Out of range, or with no input buffer, the point reads as (0, 0).
    if (!Pole1 || BodPtr1 < 0 || BodPtr1 >= Pocet1 || static_cast<size_t>(BodPtr1) >= Pole1->size()) {
        x = 0;
        y = 0;
        return;
    }
    const TBodL& b = (*Pole1)[static_cast<size_t>(BodPtr1)];
    x = b.X;
    y = b.Y;
    ++BodPtr1;
}

void TOrezavacPloch::DejPosledniBod(int32_t& x, int32_t& y)
{
    BodPtr1 = Pocet1 - 1;
    if (!Pole1 || BodPtr1 < 0 || static_cast<size_t>(BodPtr1) >= Pole1->size()) {
        x = 0;
        y = 0;
        return;
    }
    const TBodL& b = (*Pole1)[static_cast<size_t>(BodPtr1)];
    x = b.X;
    y = b.Y;
}

void TOrezavacPloch::PrehodPole()
{
    if (MaloMista)
        return;
    // The output of the last pass becomes the input. The new output gets room for twice its
    // points, because Orez adds at most a crossing and the point itself for each input point.
    Pole1 = std::move(Pole2);
    Pocet1 = Pocet2;
    VelikostPole1 = VelikostPole2;
    BodPtr1 = 0;
    Pocet2 = 0;
    // An empty result frees both buffers. Orezavej then skips every remaining pass, since Pocet1
    // is 0.
    if (Pocet1 == 0) {
        Pole1.reset();
        VelikostPole1 = 0;
        VelikostPole2 = 0;
        MaxPocetBodu = 0;
        return;
    }
    try {
        const int64_t points = 2 * int64_t{Pocet1};
        // The byte size must fit in 32 bits. For 200,000,000 points, 400,000,000 · 8 exceeds 2³¹ −
        // 1, and this is handled as a failed allocation.
        if (points * kPointSize > std::numeric_limits<int32_t>::max())
            throw std::bad_alloc();
        auto buffer = std::make_unique<TPoleBodu>();
        buffer->reserve(static_cast<size_t>(points));
        Pole2 = std::move(buffer);
        VelikostPole2 = static_cast<int32_t>(points * kPointSize);
        MaxPocetBodu = static_cast<int32_t>(points);
    } catch (const std::bad_alloc&) {
        MaloMista = true;
    } catch (const std::length_error&) {
        MaloMista = true;
    }
}

void TOrezavacPloch::SrovnejPocatekAKonec()
{
    // Closes the polygon by repeating its first point when the last point differs. Two points or
    // fewer are left as they are.
    if (!Pole2 || Pocet2 <= 2)
        return;
    const TBodL first = Pole2->front();
    if (!(first == Pole2->back()))
        PridejBodInt(first.X, first.Y);
}

template <class Inside, class Crossing>
void TOrezavacPloch::Orez(Inside inside, Crossing crossing)
{
    if (!Pole1 || Pocet1 <= 0)
        return;
    TBodL prev, cur;
    DejPosledniBod(prev.X, prev.Y);
    DejPrvniBod(cur.X, cur.Y);
    for (int32_t i = 0; i < Pocet1; ++i) {
        const bool prevInside = inside(prev);
        if (inside(cur)) {
            if (!prevInside) {
                const TBodL b = crossing(prev, cur);
                PridejBodInt(b.X, b.Y);
            }
            PridejBodInt(cur.X, cur.Y);
        } else if (prevInside) {
            const TBodL b = crossing(prev, cur);
            PridejBodInt(b.X, b.Y);
        }
        prev = cur;
        // The cursor advances only while a point remains, so it never reads past Pocet1.
        if (i + 1 < Pocet1)
            DejDalsiBod(cur.X, cur.Y);
    }
}

void TOrezavacPloch::OrezMinX()
{
    Orez([this](const TBodL& b) { return b.X >= MinX; },
         [this](const TBodL& p, const TBodL& c) { return TBodL{MinX, CrossingAt(MinX, p.X, c.X, p.Y, c.Y)}; });
}

void TOrezavacPloch::OrezMinY()
{
    Orez([this](const TBodL& b) { return b.Y >= MinY; },
         [this](const TBodL& p, const TBodL& c) { return TBodL{CrossingAt(MinY, p.Y, c.Y, p.X, c.X), MinY}; });
}

void TOrezavacPloch::OrezMaxX()
{
    Orez([this](const TBodL& b) { return b.X <= MaxX; },
         [this](const TBodL& p, const TBodL& c) { return TBodL{MaxX, CrossingAt(MaxX, p.X, c.X, p.Y, c.Y)}; });
}

void TOrezavacPloch::OrezMaxY()
{
    // The crossing is placed one pixel below the bottom edge.
    Orez([this](const TBodL& b) { return b.Y <= MaxY; },
         [this](const TBodL& p, const TBodL& c) {
             // The +1 is skipped at the largest int32_t, where it would overflow.
             const int32_t below = MaxY == std::numeric_limits<int32_t>::max() ? MaxY : MaxY + 1;
             return TBodL{CrossingAt(MaxY, p.Y, c.Y, p.X, c.X), below};
         });
}

void TOrezavacPloch::Orezavej()
{
    // Moves the constructor's buffer into Pole1 and prepares an empty output buffer.
    if (!MaloMista)
        PrehodPole();
    struct Pass {
        bool TOrezavacPloch::*flag;
        void (TOrezavacPloch::*clip)();
    };
    static constexpr Pass kPasses[] = {{&TOrezavacPloch::PodMinX, &TOrezavacPloch::OrezMinX},
                                       {&TOrezavacPloch::PodMinY, &TOrezavacPloch::OrezMinY},
                                       {&TOrezavacPloch::NadMaxX, &TOrezavacPloch::OrezMaxX},
                                       {&TOrezavacPloch::NadMaxY, &TOrezavacPloch::OrezMaxY}};
    // The passes run in the order MinX, MinY, MaxX, MaxY. Each reads Pole1, writes Pole2 and swaps
    // them, so the next pass clips the result of the last.
    for (const Pass& pass : kPasses) {
        if (MaloMista || !(this->*pass.flag) || Pocet1 <= 0 || !Pole1)
            continue;
        (this->*pass.clip)();
        SrovnejPocatekAKonec();
        PrehodPole();
    }
    // The clipped polygon is left in Pole1. Both getters read from there.
    Pole2.reset();
    Pocet2 = 0;
}

void TOrezavacPloch::DejKopiiPoleVelikostAPocet(std::unique_ptr<TPoleBodu>& buffer, int32_t& size,
                                               int32_t& count)
{
    buffer.reset();
    size = 0;
    count = 0;
    if (MaloMista || !Pole1)
        return;
    try {
        // Copies only the first Pocet1 points.
        buffer = std::make_unique<TPoleBodu>(Pole1->begin(), Pole1->begin() + Pocet1);
    } catch (const std::bad_alloc&) {
        MaloMista = true;
        return;
    }
    size = VelikostPole1;
    count = Pocet1;
}

void TOrezavacPloch::DejPoleVelikostAPocet(const TPoleBodu*& buffer, int32_t& size, int32_t& count)
{
    if (MaloMista) {
        buffer = nullptr;
        size = 0;
        count = 0;
        return;
    }
    // Not owning: the pointer stays valid only while the clipper keeps Pole1, which a later
    // Orezavej replaces.
    buffer = Pole1.get();
    size = VelikostPole1;
    count = Pole1 ? Pocet1 : 0;
}

// The area clipper: cuts a polygon of page pixels to an integer rectangle, one
// rectangle edge at a time, so that a device can fill an area that reaches
// beyond its clip region.
//
// Invariants:
// - The clipper owns every buffer it holds: the one it is created with and
//   those of its passes. A result copy belongs to the caller.
// - A pass reads `Pole1` (`Pocet1` points) and writes `Pole2`, which has room
//   for `MaxPocetBodu` points: twice the pass's input, which no pass can
//   fill (n points give at most 3n/2 and the closing point).
// - Sizes are counted in bytes, 8 per point, as the callers count them.
// - Once out of room (`MaloMista`: a full buffer, no buffer to start with, a
//   failed allocation) no pass runs, nothing is appended, and the result is
//   empty.
// - Crossings are computed in extended precision from 64-bit differences of
//   the pixels and rounded to the nearest pixel (`ClampRound`); the crossing
//   with the bottom edge lies one pixel below it, the other three on their
//   edge.
#pragma once

#include "graphics/PlaneGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

// A point of page pixels.
struct TBodL {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TBodL&) const = default;
};

// A buffer of points; its size() is the number of points it holds.
using TPoleBodu = std::vector<TBodL>;

// Compass directions.
enum TSmer : uint8_t {
    SmNekamMimo, SmS, SmJ, SmV, SmZ, SmSV, SmSZ, SmJV, SmJZ,
    SmSVV, SmSSV, SmSZZ, SmSSZ, SmJVV, SmJJV, SmJZZ, SmJJZ
};

class TOrezavacPloch {
public:
    // rect = (Left, Top, Right, Bottom). The clipper takes over `buffer`: its
    // first `count` points are the polygon, and `size` bytes its room. No
    // buffer leaves the clipper out of room from the start.
    TOrezavacPloch(const TRect& rect, int32_t count, int32_t size, std::unique_ptr<TPoleBodu> buffer);
    ~TOrezavacPloch();
    TOrezavacPloch(const TOrezavacPloch&) = delete;
    TOrezavacPloch& operator=(const TOrezavacPloch&) = delete;

    // Clips against the edges beyond which some input point lay.
    void Orezavej();
    // A copy of the result for the caller; none, 0, 0 when out of room or
    // when the result is empty.
    void DejKopiiPoleVelikostAPocet(std::unique_ptr<TPoleBodu>& buffer, int32_t& size, int32_t& count);
    // The clipper's own result (still owned by it); none and 0 when out of room.
    void DejPoleVelikostAPocet(const TPoleBodu*& buffer, int32_t& size, int32_t& count);
    // Frees both buffers.
    void ZrusBuffry();

    // Point output to `Pole2`.
    void PridejBodInt(int32_t x, int32_t y);
    // Replaces the last point of `Pole2`; nothing when it holds none.
    void PrepisBodInt(int32_t x, int32_t y);
    // Point input from `Pole1`: the first point (the cursor then on the
    // second), the point under the cursor (then advanced), the last point
    // (the cursor stays there). Beyond the points each gives (0, 0).
    void DejPrvniBod(int32_t& x, int32_t& y);
    void DejDalsiBod(int32_t& x, int32_t& y);
    void DejPosledniBod(int32_t& x, int32_t& y);

    // The input of a pass becomes the last output; a new output buffer with
    // room for twice as many points.
    void PrehodPole();
    // Closes the output ring when it holds more than 2 points.
    void SrovnejPocatekAKonec();
    // One pass against one edge.
    void OrezMinX();
    void OrezMinY();
    void OrezMaxX();
    void OrezMaxY();

    // Some input point lies left of MinX, above MinY, right of MaxX, below MaxY.
    bool PodMinX = false;
    bool PodMinY = false;
    bool NadMaxX = false;
    bool NadMaxY = false;
    int32_t MinX = 0;
    int32_t MinY = 0;
    int32_t MaxX = 0;
    int32_t MaxY = 0;
    bool PrvniPole = false;
    std::unique_ptr<TPoleBodu> Pole1;  // input of the current pass
    std::unique_ptr<TPoleBodu> Pole2;  // output of the current pass
    int32_t BodPtr1 = 0;               // read cursor into Pole1
    int32_t Pocet1 = 0;
    int32_t Pocet2 = 0;
    int32_t VelikostPole1 = 0;
    int32_t VelikostPole2 = 0;
    int32_t MaxPocetBodu = 0;
    int32_t PocetVynechanychBodu = 0;
    bool MaloMista = false;
    int32_t PredX = -9999;
    int32_t PredY = -9999;
    int32_t PredPredX = -9998;
    int32_t PredPredY = -9998;
    TSmer PredSmer = SmNekamMimo;

private:
    // The common walk of a pass; `inside` tells a point on the kept side,
    // `crossing` gives the crossing of an edge from prev to cur.
    template <class Inside, class Crossing>
    void Orez(Inside inside, Crossing crossing);
};

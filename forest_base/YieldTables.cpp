// The yield formulas. Each growth index has one formula set for V2, V1 and
// the stock polynomial Z; their constants come from GrowthModelCoefficients.h.
// V2 and V1 are computed from the given height, Z from the height capped
// where the set has a cap (above it the stock grows linearly).
#include "forest_base/YieldTables.h"

#include "forest_base/GrowthIndex.h"
#include "forest_base/YieldTableData.h"
#include "platform/NumberFormat.h"

#include <algorithm>

using namespace lhp::growthmodels;

namespace {

constexpr double kPi = 3.1415926;

struct Vysledek {
    double hodnota = 0;
    StavVypoctu stav = StavVypoctu::Spocteno;
};

// The same Vypocet runs every operation of a formula. If it reports BezHodnoty afterwards, the
// result becomes 0 with that status, so a failed step never passes on a partial value.
Vysledek Hotovo(const Vypocet& v, double x)
{
    if (v.BezHodnoty())
        return {0, StavVypoctu::BezHodnoty};
    return {x, StavVypoctu::Spocteno};
}

constexpr Vysledek kBezModelu{0, StavVypoctu::BezModelu};

// The growth index whose volume constants a set uses.
int IndexObjemu(int g)
{
    // Index 12 reads the constants and formula of set 3, and 10 reads those of set 11. SpoctiZ
    // still uses the growth index itself.
    return g == 12 ? 3 : g == 10 ? 11 : g;
}

Vysledek SpoctiV2(int g, double D, double H)
{
    const RadekModelu* r = KonstantyModelu(IndexObjemu(g), Model::ObjemV2);
    if (!r)
        return kBezModelu;
    const double* c = r->c;
    Vypocet v;
    double V2 = 0;
    switch (IndexObjemu(g)) {
    case 0:
    case 3:
        V2 = c[0] * v.Mocnina(D + 1, c[1]) * v.Mocnina(H, c[2]);
        break;
    case 1:
        V2 = c[0] * v.Mocnina(D + 1, c[1] - c[2] * v.Log10(D + 1)) * v.Mocnina(H, c[3]);
        break;
    case 2:
        V2 = v.Mocnina(H, c[3]) * (c[0] * v.Mocnina(D, c[1]) + c[2]);
        break;
    case 4: {
        const double f = c[0] + c[1] / D + c[2] / v.Mocnina(D, 2) + c[3] / v.Mocnina(D, 3) + c[4] * H +
                         c[5] * D * H + c[6] * v.Mocnina(D, 2) * H + c[7] * v.Mocnina(D, 3) * H;
        V2 = kPi * v.Mocnina(D, 2) * H / 40000 * f;
        break;
    }
    case 5: {
        const double f = c[0] + c[1] * D + c[2] * v.Mocnina(D, 2) + c[3] * v.Mocnina(D, 3) + c[4] * H +
                         c[5] * D * H + c[6] * v.Mocnina(D, 2) * H + c[7] * v.Mocnina(D, 3) * H;
        V2 = kPi * v.Mocnina(D, 2) * H / 40000 * f;
        break;
    }
    case 6: {
        const double x = D + 0.8;
        V2 = c[0] * v.Mocnina(x, 2) * v.Mocnina(H, 2) + c[1] * v.Mocnina(x, 2) * H -
             c[2] * v.Mocnina(x, 3) * H;
        // The negated test also catches NaN, so every non-positive or undefined result becomes the
        // small positive floor.
        if (!(V2 > 0))  // the trees are counted by dividing by V2
            V2 = 0.00001;
        break;
    }
    case 7:
        V2 = v.Mocnina(H, c[4]) * (c[0] * v.Exp(c[1] * v.Mocnina(D + 8, c[2])) + c[3]);
        break;
    case 8:
    case 9:
        V2 = c[0] * v.Mocnina(D + 1, c[1] - c[2] * v.Ln(D + 1)) * v.Mocnina(H, c[3] + c[4] * v.Ln(H));
        break;
    default:  // 11, and 10 with its diameter scaled before
        V2 = v.Mocnina(H, c[4]) * (c[0] * v.Exp(c[1] * v.Mocnina(D + 12, c[2])) + c[3]);
        break;
    }
    return Hotovo(v, v.Konecne(V2));
}

Vysledek SpoctiV1(int g, double D, double H, const Vysledek& V2)
{
    const int gi = IndexObjemu(g);
    const RadekModelu* r = KonstantyModelu(gi, Model::ObjemV1);
    if (!r)
        return kBezModelu;
    // When a set builds V1 from V2 and V2 failed, V1 takes V2's status with 0, without evaluating
    // its own formula.
    const bool zV2 = gi <= 3 || gi == 8 || gi == 9;  // the sets that subtract from V2
    if (zV2 && V2.stav != StavVypoctu::Spocteno)
        return {0, V2.stav};
    const double* c = r->c;
    Vypocet v;
    double V1 = 0;
    switch (gi) {
    case 0:
    case 1:
    case 3:
        V1 = V2.hodnota - c[0] * v.Mocnina(D + 1, c[1]) * v.Mocnina(H, c[2]);
        break;
    case 2:
        V1 = V2.hodnota - c[0] * v.Mocnina(H, c[1]) * v.Mocnina(D + 1, c[2]);
        break;
    case 4: {
        const double g1 = c[0] + c[1] / H + c[2] / v.Mocnina(H, 2) + c[3] / D + c[4] * H / D +
                          c[5] * v.Mocnina(H, 2) / D;
        const double D2 = v.Mocnina(D, 2), D3 = v.Mocnina(D, 3), H2 = v.Mocnina(H, 2);
        const double g2 = c[6] / D2 + c[7] * H / D2 + c[8] * H2 / D2 + c[9] / D3 + c[10] * H / D3 +
                          c[11] * H2 / D3;
        V1 = kPi * D2 * H / 40000 * (g1 + g2);
        break;
    }
    case 5: {
        const double f = c[0] + c[1] / D + c[2] / v.Mocnina(D, 2) + c[3] / v.Mocnina(D, 3) + c[4] * H +
                         c[5] * D * H + c[6] * v.Mocnina(D, 2) * H + c[7] * v.Mocnina(D, 3) * H;
        V1 = kPi * v.Mocnina(D, 2) * H / 40000 * f;
        break;
    }
    case 6: {
        const double d = D - 1, h = H - 2;
        V1 = c[0] * v.Mocnina(d, 2) * h + c[1] - c[2] * v.Mocnina(d, 2) * v.Mocnina(h, 2) -
             c[3] * v.Mocnina(d, 3) * h;
        break;
    }
    case 7:
        V1 = v.Mocnina(H - 4.5, c[4]) * (c[0] * v.Exp(c[1] * v.Mocnina(D + 5.5, c[2])) + c[3]);
        break;
    case 8:
    case 9:
        // Below the offset c[2] the power would have a negative base, so V1 is 0 instead.
        V1 = V2.hodnota >= c[2] ? c[0] * v.Mocnina(V2.hodnota - c[2], c[1]) : 0;
        break;
    default:  // 11, and 10 with its diameter scaled before
        V1 = (H - 3) * (c[0] * v.Exp(c[1] * v.Mocnina(D + 6, c[2])) + c[3]);
        break;
    }
    return Hotovo(v, v.Konecne(V1));
}

Vysledek SpoctiZ(int g, double H)
{
    const RadekModelu* r = KonstantyModelu(g, Model::ZasobaZ);
    if (!r)
        return kBezModelu;
    const double* c = r->c;
    const double strop = c[6];
    // Example with a cap of 30 and H of 34: the polynomial is evaluated at 30, then c[7] · 4 is
    // added.
    const double h = std::min(H, strop);
    Vypocet v;
    double Z = c[0] * v.Mocnina(h, 5) + c[1] * v.Mocnina(h, 4) + c[2] * v.Mocnina(h, 3) +
               c[3] * v.Mocnina(h, 2) + c[4] * h + c[5];
    if (H > strop)
        Z += c[7] * (H - strop);
    return Hotovo(v, v.Konecne(Z));
}

// BezModelu outranks BezHodnoty, which outranks Spocteno, so a combined status is the worst of its
// parts.
StavVypoctu HorsiStav(StavVypoctu a, StavVypoctu b)
{
    if (a == StavVypoctu::BezModelu || b == StavVypoctu::BezModelu)
        return StavVypoctu::BezModelu;
    if (a == StavVypoctu::BezHodnoty || b == StavVypoctu::BezHodnoty)
        return StavVypoctu::BezHodnoty;
    return StavVypoctu::Spocteno;
}

}  // namespace

TTabulkoveHodnoty VratTabulkoveHodnoty(const QString& kodDreviny, double D, double H)
{
    TTabulkoveHodnoty t;
    // The formulas run when D ≥ 6 and H ≥ 6, or when D ≥ 10 and H ≥ 4. Example: D 8, H 5 returns
    // zeros with Spocteno statuses, while D 12, H 5 goes on.
    if ((D < 6 || H < 6) && (D < 10 || H < 4))
        return t;  // too small for the tables: all 0

    const int g = IndexRustuDreviny(kodDreviny.left(3));
    if (g == kIndexBezModelu || g == kIndexNeuvedeny) {
        t.stavV1 = t.stavV2 = t.stavZ = t.stavZT = StavVypoctu::BezModelu;
        return t;
    }
    // Both values round half to even, so H 4.5 counts as 4. Such a stem of index 7 is computed as
    // D 10, H 5.
    if (g == 7 && lhp::RoundHalfEven(H) <= 4 && lhp::RoundHalfEven(D) >= 12) {
        H = 5;
        D = 10;
    }
    const double Dobjemu = g == 10 ? 4 * D / 3 : D;  // hornbeam reads the locust set at 4/3 of D

    const Vysledek V2 = SpoctiV2(g, Dobjemu, H);
    const Vysledek V1 = SpoctiV1(g, Dobjemu, H, V2);
    const Vysledek Z = SpoctiZ(g, H);
    // ZT needs all three values. It takes the worst status and is computed only when all three
    // succeeded; Podil may still flag no value.
    Vysledek ZT{0, HorsiStav(HorsiStav(V1.stav, V2.stav), Z.stav)};
    if (ZT.stav == StavVypoctu::Spocteno) {
        Vypocet v;
        ZT = Hotovo(v, v.Podil(Z.hodnota * V1.hodnota, V2.hodnota));
    }

    t.V2 = V2.hodnota;
    t.stavV2 = V2.stav;
    // Only the stored V1 is clipped at 0; ZT above used the unclipped value.
    t.V1 = std::max(V1.hodnota, 0.0);
    t.stavV1 = V1.stav;
    t.Z = Z.hodnota;
    t.stavZ = Z.stav;
    // A negative ZT becomes 0, and for growth index 0 so does any ZT below 5.
    t.ZT = ZT.hodnota < 0 || (g == 0 && ZT.hodnota < 5) ? 0 : ZT.hodnota;
    t.stavZT = ZT.stav;
    return t;
}

double ZakladnaZTabulek(const QString& kodDreviny, double D, double H, StavVypoctu* stav)
{
    const TTabulkoveHodnoty t = VratTabulkoveHodnoty(kodDreviny, D, H);
    StavVypoctu s = HorsiStav(HorsiStav(t.stavV1, t.stavV2), t.stavZ);
    double G = 0;
    // When the statuses succeed but V1 is 0.0001 or less, the result is 0 with status Spocteno.
    if (s == StavVypoctu::Spocteno && t.V1 > 0.0001) {
        Vypocet v;
        G = D * D / 40000 * v.Podil(t.Z, t.V2) * 3.14159;
        if (v.BezHodnoty()) {
            s = StavVypoctu::BezHodnoty;
            G = 0;
        }
    }
    if (stav)
        *stav = s;
    return G;
}

double ZakladnaZTabulekPoNovu(const QString& kodDreviny, double D, double H, StavVypoctu* stav)
{
    // The new-method stock (TabulkovaFunkcePoNovu) does not enter the basal area.
    return ZakladnaZTabulek(kodDreviny, D, H, stav);
}

double TabulkovaFunkcePoNovu(int indexRustu, double D, double H, StavVypoctu* stav)
{
    const RadekModelu* r = KonstantyModelu(indexRustu, Model::FunkcePoNovu);
    StavVypoctu s = StavVypoctu::BezModelu;
    double x = 0;
    if (r) {
        Vypocet v;
        x = v.Konecne(r->c[0] * v.Mocnina(D, r->c[1]) * v.Mocnina(H, r->c[2]));
        // A failed step gives 0 with BezHodnoty; a missing constant row gives 0 with BezModelu.
        s = v.BezHodnoty() ? StavVypoctu::BezHodnoty : StavVypoctu::Spocteno;
        if (v.BezHodnoty())
            x = 0;
    }
    if (stav)
        *stav = s;
    return x;
}

namespace {

// Rounding is half to even: 2.5 gives 2 and 3.5 gives 4.
int Zaokrouhli(long double x)
{
    return static_cast<int>(lhp::RoundHalfEven(x));
}

// The coppice-oak table at an age of 20 to 80 and a height of 8 to 22 m.
int VymladkovyDub(int vek, int vyska)
{
    const auto& V = lhp::yieldtables::kVymladkovyDub;
    // The column is the age's decade, x the years into it, and the row is the 2 m height step.
    // Example: age 45, height 13 gives 94 + 2 = 96 at 12 m and 122 at 14 m. The odd metre then
    // adds round(26 / 2) = 13, giving 109.
    const int c = (vek - 20) / 10;
    const int x = vek % 10;
    const int r = (vyska - 8) / 2;
    const int dolni = V[r][c] + Zaokrouhli((V[r][c + 1] - V[r][c]) / 10.0L * x);
    const int horni = V[r + 1][c] + Zaokrouhli(x * (V[r + 1][c + 1] - V[r + 1][c]) / 10.0L);
    return dolni + Zaokrouhli((horni - dolni) / 2.0L * (vyska % 2));
}

}  // namespace

int HodnotaVymladkovehoDubu(int vek, int vyska)
{
    // Age is clamped so the column and column + 1 stay inside the table; height is not clamped
    // above.
    vek = std::clamp(vek, 20, 80);
    if (vyska < 8)
        return 0;
    if (vyska <= 22)
        return VymladkovyDub(vek, vyska);
    // Above 22 m each further metre adds half the 20 to 22 m step. At 24 m the whole step is
    // added.
    const int t20 = VymladkovyDub(vek, 20);
    const int t22 = VymladkovyDub(vek, 22);
    return t22 + Zaokrouhli((t22 - t20) / 2.0L * (vyska - 22));
}

int ProcentoZasahuZTabulky(int vek, int obmyti, int obnovniDoba)
{
    // The regeneration period is rounded to decades half to even: 35 gives 4 and 25 gives 2.
    // Columns 1 to 6 are stored from index 0.
    const long long sloupec = lhp::RoundHalfEven(obnovniDoba / 10.0L);
    if (sloupec < 1 || sloupec > 6)
        return 0;
    // Example: age equal to the rotation gives row 49 / 10 = 4. Any age 50 or more years under the
    // rotation falls to row 0.
    const int radek = std::clamp((vek - obmyti + 49) / 10, 0, 7);
    return lhp::yieldtables::kProcentoZasahu[radek][sloupec - 1];
}

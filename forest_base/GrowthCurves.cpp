// Growth functions and the site-index curves. A site-index curve of growth
// index g and site index B has the asymptote A(B), rate k(B) and shape P(B)
// (fifth-degree polynomials of B) and is scaled to pass through B at age 100.
#include "forest_base/GrowthCurves.h"

#include "forest_base/GrowthIndex.h"
#include "forest_base/SiteClassTables.h"

#include <algorithm>
#include <cmath>

using namespace lhp::growthmodels;
using lhp::siteclasstables::kRozpetiBonit;

namespace {

void Nastav(StavVypoctu* stav, StavVypoctu hodnota)
{
    if (stav)
        *stav = hodnota;
}

// 0 with the status, for the routines' "no model" and "no value" answers.
double Nula(StavVypoctu* stav, StavVypoctu hodnota)
{
    Nastav(stav, hodnota);
    return 0;
}

bool MaRozpeti(int g)
{
    // Only indexes 0 to 12 have a site-index range, so 13 (no model) and 14 (unlisted) are
    // refused.
    return g >= 0 && g <= 12;
}

double Polynom5(Vypocet& v, const double* c, double x)
{
    // Evaluates c0·x^5 + c1·x^4 + c2·x^3 + c3·x^2 + c4·x + c5, taking the six constants from c.
    return c[0] * v.Mocnina(x, 5) + c[1] * v.Mocnina(x, 4) + c[2] * v.Mocnina(x, 3) +
           c[3] * v.Mocnina(x, 2) + c[4] * x + c[5];
}

// A, k and P of the site-index curve of B, with the height at age 100.
struct Krivka {
    double A = 0, k = 0, P = 0, H100 = 0;
};

Krivka SpoctiKrivku(Vypocet& v, const RadekModelu& r, double B)
{
    Krivka k;
    k.A = Polynom5(v, r.c, B);
    k.k = Polynom5(v, r.c + 6, B);
    k.P = Polynom5(v, r.c + 12, B);
    // The height the unscaled curve reaches at age 100. VyskaNaKrivce divides by it.
    k.H100 = k.A * v.Mocnina(1 - v.Exp(-100 * k.k), v.Podil(1, k.P));
    return k;
}

double VyskaNaKrivce(Vypocet& v, const Krivka& k, double B, double vek)
{
    const double tvar = v.Mocnina(1 - v.Exp(-k.k * vek), v.Podil(1, k.P));
    // At age 100, tvar equals H100/A, so the scaled curve gives exactly B there.
    return v.Podil(B * k.A, k.H100) * tvar;
}

}  // namespace

double RustovaFunkce(int vek, int model, int indexRustu, double S, StavVypoctu* stav)
{
    // Models 1 to 4 map to RustovaFunkce1 to RustovaFunkce4 by offset from the first.
    if (model < 1 || model > 4)
        return Nula(stav, StavVypoctu::BezModelu);
    const auto druh = static_cast<Model>(static_cast<int>(Model::RustovaFunkce1) + model - 1);
    const RadekModelu* r = KonstantyModelu(indexRustu, druh);
    if (!r)
        return Nula(stav, StavVypoctu::BezModelu);
    // Age 0 gives height 0 as a computed answer, before any constant is used.
    if (vek == 0)
        return Nula(stav, StavVypoctu::Spocteno);

    Vypocet v;
    double A = 0, P = 0, k = 0;
    switch (model) {
    case 1:
        A = r->c[0];
        P = r->c[1];
        break;
    case 2:
        A = r->c[1] * S + r->c[0];
        P = r->c[2];
        break;
    case 3:
        A = r->c[1] * S + r->c[0];
        P = r->c[3] * S + r->c[2];
        break;
    default:
        k = r->c[0];
        P = r->c[2] * S + r->c[1];
        // Model 4 has a fixed rate, so A is chosen to make the height at age 100 equal to S.
        A = v.Podil(S, v.Mocnina(1 - v.Exp(-100 * k), v.Podil(1, P)));
        break;
    }
    if (model != 4)  // the rate that makes the curve pass through S at age 100
        k = -v.Ln(1 - v.Mocnina(v.Podil(S, A), P)) / 100;
    const double H = v.Konecne(A * v.Mocnina(1 - v.Exp(-k * vek), v.Podil(1, P)));
    // Set when any step of v was undefined. The answer is then 0 with BezHodnoty.
    if (v.BezHodnoty())
        return Nula(stav, StavVypoctu::BezHodnoty);
    Nastav(stav, StavVypoctu::Spocteno);
    return H;
}

double InverzniRustovaFunkce(int vek, int model, int indexRustu, double vyska, StavVypoctu* stav)
{
    // Moves S toward the height by halving steps: 12, 6, 3 and so on. At most 14 steps are taken,
    // summing to under 24, so the result stays between 6 and 54. The search stops within 0.001 m
    // or once the step drops to 0.001.
    double S = 30;
    double krok = 12;
    for (;;) {
        StavVypoctu s = StavVypoctu::Spocteno;
        const double H = RustovaFunkce(vek, model, indexRustu, S, &s);
        // Any failure of the forward function ends the search with its status and 0.
        if (s != StavVypoctu::Spocteno)
            return Nula(stav, s);
        const double rozdil = vyska - H;
        if (std::fabs(rozdil) <= 0.001 || krok <= 0.001)
            break;
        S += rozdil >= 0 ? krok : -krok;
        krok /= 2;
    }
    Nastav(stav, StavVypoctu::Spocteno);
    return S;
}

int SpoctiBonituAbsolutni(const QString& kodDreviny, int vek, int vyska, double& odchylka,
                          StavVypoctu* stav)
{
    const int g = IndexRustuDreviny(kodDreviny);
    // Species without a growth model and codes the table does not hold both answer "no model".
    if (g == kIndexBezModelu || g == kIndexNeuvedeny)
        return static_cast<int>(Nula(stav, StavVypoctu::BezModelu));
    const RadekModelu* r = KonstantyModelu(g, Model::KrivkaBonity);
    if (!r)
        return static_cast<int>(Nula(stav, StavVypoctu::BezModelu));
    // For ages under 8, odchylka is left untouched and 0 counts as computed.
    if (vek < 8)
        return static_cast<int>(Nula(stav, StavVypoctu::Spocteno));

    double nejmensi = 1e20;
    int bonita = 0;
    Vypocet v;
    // Tries each even site index 2·j between the halved range bounds and keeps the nearest curve.
    for (int j = kRozpetiBonit[g].nejnizsi / 2; j <= kRozpetiBonit[g].nejvyssi / 2; ++j) {
        const double B = 2 * j;
        const double H = VyskaNaKrivce(v, SpoctiKrivku(v, *r, B), B, vek);
        if (v.BezHodnoty())
            return static_cast<int>(Nula(stav, StavVypoctu::BezHodnoty));
        if (std::fabs(H - vyska) < nejmensi) {  // ties keep the lower index
            nejmensi = std::fabs(H - vyska);
            bonita = 2 * j;
        }
    }
    odchylka = nejmensi;
    Nastav(stav, StavVypoctu::Spocteno);
    return bonita;
}

double BonitaZVyskyAVeku(int indexRustu, double vyska, double vek, double& posledniRozdil,
                         StavVypoctu* stav)
{
    if (!MaRozpeti(indexRustu))
        return Nula(stav, StavVypoctu::BezModelu);
    const RadekModelu* r = KonstantyModelu(indexRustu, Model::KrivkaBonity);
    if (!r)
        return Nula(stav, StavVypoctu::BezModelu);

    const double nejnizsi = kRozpetiBonit[indexRustu].nejnizsi;
    const double nejvyssi = kRozpetiBonit[indexRustu].nejvyssi;
    double rozdil = 1e20;
    // Starts mid-range with half the range as the step and makes 12 halvings. B is clamped to the
    // range after each move.
    double B = (nejnizsi + nejvyssi) / 2;
    double krok = (nejvyssi - nejnizsi) / 2;
    double H = 0;
    Vypocet v;
    for (int i = 0; i < 12; ++i) {
        H = VyskaNaKrivce(v, SpoctiKrivku(v, *r, B), B, vek);
        rozdil = vyska - H;
        B += rozdil > 0 ? krok : -krok;
        B = std::clamp(B, nejnizsi, nejvyssi);
        krok /= 2;
    }
    // If the last compared height is within 0.1 m, B is taken as it stands. Otherwise B is scaled
    // by the ratio of height to curve height.
    const double bonita = std::fabs(vyska - H) <= 0.1 ? B : v.Podil(vyska * B, H);
    if (v.BezHodnoty())
        return Nula(stav, StavVypoctu::BezHodnoty);
    posledniRozdil = rozdil;
    Nastav(stav, StavVypoctu::Spocteno);
    return bonita;
}

double HodnotaRustoveKrivky(int indexRustu, double bonita, double vek, StavVypoctu* stav)
{
    if (!MaRozpeti(indexRustu))
        return Nula(stav, StavVypoctu::BezModelu);
    const RadekModelu* r = KonstantyModelu(indexRustu, Model::KrivkaBonity);
    if (!r)
        return Nula(stav, StavVypoctu::BezModelu);

    const double B = std::clamp(bonita, double(kRozpetiBonit[indexRustu].nejnizsi),
                                double(kRozpetiBonit[indexRustu].nejvyssi));
    Vypocet v;
    const Krivka k = SpoctiKrivku(v, *r, B);
    double H = 0;
    // The curve is evaluated only when H100 is clearly non-zero. Otherwise H stays 0 and, without
    // an undefined step, is reported as computed.
    if (!v.BezHodnoty() && std::fabs(k.H100) >= 1e-20)
        H = VyskaNaKrivce(v, k, B, vek);
    if (v.BezHodnoty())
        return Nula(stav, StavVypoctu::BezHodnoty);
    Nastav(stav, StavVypoctu::Spocteno);
    return H;
}

double HodnotaRustoveKrivkyDreviny(const QString& kodDreviny, double bonita, double vek,
                                   StavVypoctu* stav)
{
    // An unlisted code maps to index 14, which fails the range check and answers BezModelu.
    return HodnotaRustoveKrivky(IndexRustuDreviny(kodDreviny), bonita, vek, stav);
}

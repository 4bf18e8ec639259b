// Ageing of a whole compartment: the species rows grow along the growth
// curves of their species by the given number of years, their table stock
// and stocks are recomputed from the new height and diameter, and the
// storeys grow older.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/GrowthCurves.h"
#include "forest_base/GrowthIndex.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <cmath>

namespace {

// The group of the dynamic growth function for a growth index; -1 for the
// species that are not grown (dwarf pine and the like, unknown codes).
int SkupinaRustoveFunkce(int indexRustu)
{
    switch (indexRustu) {
    case 0:
    case 3:
        return 0;
    case 1:
    case 2:
    case 4:
        return 1;
    default:
        return indexRustu >= 5 && indexRustu <= 12 ? 5 : -1;
    }
}

enum class Pasmo { Krivka, Dynamicke, Staticke };

// No constants for the species: the row keeps its values.
struct BezRustovehoModelu {};

// The growth routines answer 0 where the original arithmetic failed; that
// failure is raised as the row's error.
double Over(double hodnota, StavVypoctu stav)
{
    if (stav == StavVypoctu::BezModelu)
        throw BezRustovehoModelu{};
    if (stav == StavVypoctu::BezHodnoty || !std::isfinite(hodnota))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return hodnota;
}

int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// Steps 1 to 8 for one row; A is the storey's age before the run.
void PostarsiDrevinu(TDrevina* d, TEtaz* e, TPorostniSkupina* s, int32_t A, int32_t N, bool sStatickym)
{
    const int i = IndexRustuDreviny(d->FDR_ZKR.left(255));
    const int k = SkupinaRustoveFunkce(i);
    if (k < 0)
        return;

    const Pasmo pasmo = A <= 25 ? Pasmo::Krivka : (!sStatickym || A <= 79 ? Pasmo::Dynamicke : Pasmo::Staticke);
    // Each routine answers its status beside the value.
    auto spocti = [](auto&& rutina) {
        StavVypoctu stav = StavVypoctu::Spocteno;
        const double hodnota = rutina(&stav);
        return Over(hodnota, stav);
    };
    double H = 0;
    switch (pasmo) {
    case Pasmo::Krivka:
        H = spocti([&](StavVypoctu* st) { return HodnotaRustoveKrivky(i, d->FBON_A, A + N, st); });
        break;
    case Pasmo::Dynamicke: {
        const double p = spocti([&](StavVypoctu* st) { return InverzniRustovaFunkce(A, 1, k, d->FVYSKA, st); });
        H = spocti([&](StavVypoctu* st) { return RustovaFunkce(A + N, 1, k, p, st); });
        break;
    }
    case Pasmo::Staticke: {
        double rozdil = 0;
        const double b =
            spocti([&](StavVypoctu* st) { return BonitaZVyskyAVeku(i, d->FVYSKA, A, rozdil, st); });
        H = spocti([&](StavVypoctu* st) { return HodnotaRustoveKrivky(i, b, A + N, st); });
        break;
    }
    }

    // The diameter grows with the height; a row of height 0 keeps its
    // diameter, one without a diameter takes the height's.
    long double D = d->FTLOUSTKA;
    if (d->FVYSKA > 0)
        D = static_cast<long double>(d->FTLOUSTKA) * H / d->FVYSKA;
    if (d->FTLOUSTKA == 0)
        D = static_cast<long double>(H) + 0.5L;
    d->FVYSKA = Zaokrouhli(H);
    d->FTLOUSTKA = Zaokrouhli(D);
    if (sStatickym && d->FTLOUSTKA < 7)
        d->FTLOUSTKA = 0;

    d->SetZAS_TAB_HA(d->GetVypoctenaTabulkovaZasoba());
    const long double naHa = static_cast<long double>(d->GetZAS_TAB_HA()) * d->FZAST / 100 * e->FZAKM / 10;
    d->SetDR_ZAS_HA(Zaokrouhli(naHa));
    d->SetDR_ZAS_CEL(Zaokrouhli(naHa * s->GetPlocha()));
}

void BarvyBile(TObecnyLesniPrvek* e)
{
    if (TVlastnostiMN* znacky = e->VlastnostiMN())
        znacky->dejVsechyBarvyBile();
}

void Postarsi(TOddeleni* odd, int32_t N, bool sStatickym, bool menitOznSkupin)
{
    ProKazdyPorost(odd, [&](TPorost* p) {
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
                const int32_t A = e->FVEK;
                ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) {
                    try {
                        PostarsiDrevinu(d, e, s, A, N, sStatickym);
                    } catch (const BezRustovehoModelu&) {
                    } catch (const Exception&) {
                        lhp::UI().ShowMessage(QStringLiteral("  Chyba : ") + d->GetCeleOznaceni());
                    }
                    BarvyBile(d);
                });
                e->FVEK = e->FVEK + N;
                if (menitOznSkupin)
                    e->SetETAZ(e->GetEtazPodleVeku());
                BarvyBile(e);
            });
            // Stored as it is: the group keeps its name in the set.
            if (menitOznSkupin)
                s->FPSK = s->GetPSKzEtazi3();
            BarvyBile(s);
        });
        BarvyBile(p);
    });
}

}  // namespace

void TOddeleni::PostarsiDyn(int32_t OKolikPostarsitVEK)
{
    Postarsi(this, OKolikPostarsitVEK, false, false);
}

void TOddeleni::PostarsiDynStat(int32_t OKolikPostarsitVEK, bool menitOznSkupin)
{
    Postarsi(this, OKolikPostarsitVEK, true, menitOznSkupin);
}

// Whole-compartment recomputations: rows ordered by share, tending and
// thinning areas of layered groups, storey areas, shares and partial areas,
// stocks per hectare and in total, site indexes, thinnings and fellings
// brought into line with the stocks and the group's area, stocks from the
// yield tables and the control values, and the check of stocks entered with
// bark.
//
// Volumes are read and written through their properties, so the bark switch
// applies. The four operations that set the stock forms (and shares) of
// storeys not covering their whole group pass a storey of area 0 in a group
// that has an area: its stock per hectare cannot be had, so neither form is
// made from the other and both stay as they were.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/BarkConversion.h"
#include "framework/NumberRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

bool JeModre(TObecnyLesniPrvek* e, const char* pole)
{
    return JeModraBarva(e->GetBarva(QLatin1String(pole)));
}

double PlochaSkupiny(TEtaz* e)
{
    TPorostniSkupina* s = e->OwnerPorostniSkupina();
    return s ? s->GetPlocha() : 0;
}

// The storey does not cover its whole group (areas compared at three
// decimals).
bool CastSkupiny(TEtaz* e, double plocha)
{
    return !ShodaNaDesetinna(3, e->FETAZ_PS, plocha);
}

// Storeys of partial area whose stock can be taken per hectare of the
// storey.
template <class F>
void ProEtazeCastiSkupiny(TOddeleni* odd, F&& f)
{
    ProKazdouEtaz(odd, [&](TEtaz* e) {
        const double plocha = PlochaSkupiny(e);
        if (CastSkupiny(e, plocha) && e->FETAZ_PS != 0)
            f(e, plocha);
    });
}

void ProDreviny(TEtaz* e, auto&& f)
{
    ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), f);
}

// Both the per-hectare and the total stock from the partial storey area.
void ZasobaHaZCelkove(TEtaz* e)
{
    ProDreviny(e, [&](TDrevina* d) { d->SetDR_ZAS_HA(Zaokrouhli(d->GetDR_ZAS_CEL() / static_cast<long double>(e->FETAZ_PS))); });
}

void CelkovaZasobaZHa(TEtaz* e)
{
    ProDreviny(e, [&](TDrevina* d) { d->SetDR_ZAS_CEL(Zaokrouhli(d->GetDR_ZAS_HA() * static_cast<long double>(e->FETAZ_PS))); });
}

int32_t PodilEtaze(TEtaz* e, double plocha)
{
    return Zaokrouhli(e->FETAZ_PS / static_cast<long double>(plocha) * 100);
}

// The area when it is near the group's: above 0.001 ha, off by more than
// 0.001 ha, and less than 0.031 ha above or 0.011 ha below it.
bool BlizkoPlochy(double hodnota, double plocha)
{
    const double rozdil = hodnota - plocha;
    return hodnota > 0.001 && std::fabs(rozdil) > 0.001
           && ((rozdil > 0 && rozdil < 0.031) || (rozdil < 0 && -rozdil < 0.011));
}

// A stock against its control value: within 5 to 30 per cent above it.
bool NadKontrolni(int32_t hodnota, int32_t kontrolni)
{
    if (kontrolni <= 0)
        return false;
    const double pomer = static_cast<double>(hodnota) / kontrolni;
    return pomer > 1.05 && pomer < 1.3;
}

// The five counters of one stock field in the bark check.
struct TPocitadlaKury {
    int32_t& chybneNahoru;
    int32_t& chybneDolu;
    int32_t& odkor;
    int32_t& prikor;
    int32_t& spravne;

    void Pripocti(int32_t v, int32_t kontrolni, const QString& drevina)
    {
        if (v == kontrolni)
            spravne += v;
        else if (v < kontrolni)
            (std::abs(OdkorZasobu(kontrolni, drevina) - v) <= 1 ? odkor : chybneDolu) += v;
        else
            (std::abs(PrikorZasobu(kontrolni, drevina) - v) <= 1 ? prikor : chybneNahoru) += v;
    }
};

// Management sets of the stands thinned for the pollution zone.
constexpr const char* kHSProPradlu[] = {"451", "431", "471", "453"};

}  // namespace

// ---- ordering ----

void TOddeleni::SrovnejDrevinyPodleZastoupeni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const double tezba = e->FTO_P;
        e->SrovnejDrevinyPodleZastoupeni();
        if (!ShodaNaDesetinna(2, e->FTO_P, tezba))
            lhp::UI().ShowMessage(e->GetCeleOznaceni() + QStringLiteral(" fakt se to mění"));
        e->SrovnejDrevinyZalesneniPodleZastoupeni();
    });
}

void TOddeleni::SrovnejZalesneniPodleZastoupeni()
{
    ProKazdouEtaz(this, [](TEtaz* e) { e->SrovnejZalesneniPodleZastoupeni(); });
}

// ---- storey areas and shares ----

void TOddeleni::PlVychEtaz()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        if (s->GetEtazMN()->GetCount() <= 1)
            return;
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [](TEtaz* e) {
            if (e->FEtVedle == QLatin1String("A"))
                return;
            const double plocha = e->FZAKM / 10.0 * e->FETAZ_PS;
            if (ShodaNaDesetinna(5, e->FPRO_P, e->FETAZ_PS))
                e->FPRO_P = plocha;
            if (ShodaNaDesetinna(5, e->FTV_P, e->FETAZ_PS))
                e->FTV_P = plocha;
        });
    });
}

void TOddeleni::prepoctiETAZ_PPzPSK_PdleQRD()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) { s->ETAZ_PPzPSK_PdleQRD(); });
}

void TOddeleni::prepoctiDR_ZAS_HA()
{
    ProEtazeCastiSkupiny(this, [](TEtaz* e, double) { ZasobaHaZCelkove(e); });
}

void TOddeleni::prepoctiDR_ZAS_CEL()
{
    ProEtazeCastiSkupiny(this, [](TEtaz* e, double) { CelkovaZasobaZHa(e); });
}

void TOddeleni::prepoctiPodil_EtAEtaz_PS()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const double plocha = PlochaSkupiny(e);
        if (!CastSkupiny(e, plocha))
            return;
        if (!JeModre(e, "PODIL_ET"))
            e->FPODIL_ET = PodilEtaze(e, plocha);
        else if (!JeModre(e, "ETAZ_PS"))
            e->FETAZ_PS = Zaokrouhli(plocha * static_cast<long double>(e->FPODIL_ET)) / 100.0;
    });
}

void TOddeleni::UJednoEtPSKDejPodil100aPlochuEtRovnouPSK_P()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        if (s->GetEtazMN()->GetCount() != 1)
            return;
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
            e->FPODIL_ET = 100;
            e->FETAZ_PS = s->GetPlocha();
        });
    });
}

void TOddeleni::prepoctiPodil_ET_parcPl_ZakmNaPS_ET()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        const double plocha = s->GetPlocha();
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
            if (!CastSkupiny(e, plocha) || e->FETAZ_PS == 0)
                return;
            e->FPODIL_ET = PodilEtaze(e, plocha);
            e->FZAKM = Zaokrouhli(plocha * static_cast<long double>(e->FZAKM) / e->FETAZ_PS);
            ZasobaHaZCelkove(e);
            if (e->GetEtaz_ZAS_CELK() == 0 && e->FZAKM > 10)
                e->FZAKM = 10;
        });
        s->ETAZ_PPzPSK_PdleQRD();
    });
}

void TOddeleni::prepoctiPodil_ET_parcPl_ZAS_CEL_NaPS_ET()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        const double plocha = s->GetPlocha();
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
            if (!CastSkupiny(e, plocha) || e->FETAZ_PS == 0)
                return;
            e->FPODIL_ET = PodilEtaze(e, plocha);
            CelkovaZasobaZHa(e);
        });
        s->ETAZ_PPzPSK_PdleQRD();
    });
}

void TOddeleni::NastavPlochyNa1Ha()
{
    NastavBarvynaMenitVse();
    NastavZdaMenitPodleBarev();
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        s->FVymera = 1.0;
        s->FPlocha0 = 1.0;
        s->SetPSK_KVAL_Vypocet(1);
    });
}

// ---- site index, thinnings, fellings ----

void TOddeleni::OpravBonity()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->FVEK <= 35)
            return;
        ProDreviny(e, [](TDrevina* d) {
            const int32_t bonita = d->GetBON_AVypoctena();
            if (bonita == d->FBON_A)
                return;
            d->SetBON_A(bonita);
            if (JeModre(d, "BON_A"))
                d->SetBarva(QStringLiteral("BON_A"), BarvaZluta);
        });
    });
}

void TOddeleni::OpravProbirky100()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const bool castSkupiny = !ShodaNaDesetinna(3, e->FTV_P, PlochaSkupiny(e));
        ProDreviny(e, [&](TDrevina* d) {
            if (castSkupiny && JeModre(d, "N_ProcentoTV"))
                d->SetDR_TV(Zaokrouhli(d->GetDR_ZAS_CEL() * static_cast<long double>(d->FN_ProcentoTV) / 100));
        });
    });
    ProKazdouDrevinu(this, [](TDrevina* d) {
        if (d->FN_ProcentoTV != 100)
            return;
        d->SetN_ObjemHaTV(d->GetDR_ZAS_HA());
        d->SetDR_TV(d->GetDR_ZAS_CEL());
    });
}

void TOddeleni::OpravTezbyCele()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const double plocha = PlochaSkupiny(e);
        if (BlizkoPlochy(e->FTV_P, plocha))
            e->FTV_P = plocha;
        if (BlizkoPlochy(e->FTO_P, plocha)) {
            e->FTO_P = plocha;
            ProDreviny(e, [](TDrevina* d) { d->SetDR_TO(d->GetDR_ZAS_CEL()); });
        }
    });
}

void TOddeleni::OpravTezbyDrBile()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        ProDreviny(e, [&](TDrevina* d) {
            if (JeModre(d, "DR_TO"))
                return;
            const int32_t tezba = Zaokrouhli(d->GetDR_ZAS_HA() * static_cast<long double>(e->FTO_P));
            if (std::abs(tezba - d->GetDR_TO()) <= 1)
                return;
            d->SetDR_TO(tezba);
            if (d->GetDR_ZAS_CEL() < d->GetDR_TO())
                d->SetDR_TO(d->GetDR_ZAS_CEL());
        });
    });
}

// ---- stocks ----

void TOddeleni::ZasobyZeZastAZakm()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->FM_Z_ZASOBY != 4)
            return;
        const double plocha = PlochaSkupiny(e);
        ProDreviny(e, [&](TDrevina* d) {
            if (!JeModre(d, "ZAS_TAB_HA"))
                d->SetZAS_TAB_HA(d->GetVypoctenaTabulkovaZasoba());
            const long double naHa = static_cast<long double>(d->GetZAS_TAB_HA()) * d->FZAST / 100 * e->FZAKM / 10;
            d->SetDR_ZAS_HA(Zaokrouhli(naHa));
            d->SetDR_ZAS_CEL(Zaokrouhli(naHa * plocha));
        });
    });
}

void TOddeleni::DopTVvsude()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->GetEtaz_TV() > 0)
            e->navrhniProbirku1();
    });
}

void TOddeleni::DoplnPocitaneZakmeneniIntVsude()
{
    ProKazdouEtaz(this, [](TEtaz* e) { e->FZAKM = e->GetPocitaneZakmeneniInt(); });
}

void TOddeleni::OpravTVDreviny()
{
    ProKazdouDrevinu(this, [](TDrevina* d) { d->vypoctiTVDleZpZadTV(); });
}

void TOddeleni::DoplnNoveTabulky()
{
    ProKazdouDrevinu(this, [](TDrevina* d) { d->vypoctiZasobyPonovu(); });
}

void TOddeleni::SrovnejDR_ZAS_HAaN_ObjemHaTVDreviny()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        d->SetDR_ZAS_HA(d->GetKontrolniDR_ZAS_HADleETAZ_PS());
        d->SetN_ObjemHaTV(d->GetKontrolniN_ObjemHaTV());
        d->SetDR_ZAS_CEL(d->GetKontrolniDR_ZAS_CEL());
    });
}

// ---- bark ----

void TOddeleni::OpravOdkorneni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // A row whose stock per hectare and total stock both qualify counts
        // its share twice.
        int32_t podil = 0;
        ProDreviny(e, [&](TDrevina* d) {
            if (NadKontrolni(d->GetDR_ZAS_HA(), d->GetKontrolniDR_ZAS_HADleETAZ_PS()))
                podil += d->FZAST;
            if (NadKontrolni(d->GetDR_ZAS_CEL(), d->GetKontrolniDR_ZAS_CEL()))
                podil += d->FZAST;
        });
        if (podil <= 80)
            return;
        ProDreviny(e, [](TDrevina* d) {
            const int32_t naHa = d->GetKontrolniDR_ZAS_HADleETAZ_PS();
            const int32_t celkem = d->GetKontrolniDR_ZAS_CEL();
            d->SetDR_ZAS_HA(naHa);
            d->SetDR_ZAS_CEL(celkem);
        });
    });
}

void TOddeleni::Odkorneni(int32_t& chybneZAS_HAnahoru, int32_t& chybneZAS_HAdolu, int32_t& odkorZAS_HA,
                          int32_t& prikorZAS_HA, int32_t& spravneZAS_HA, int32_t& chybneZAS_CELnahoru,
                          int32_t& chybneZAS_CELdolu, int32_t& odkorZAS_CEL, int32_t& prikorZAS_CEL,
                          int32_t& spravneZAS_CEL)
{
    TPocitadlaKury naHa{chybneZAS_HAnahoru, chybneZAS_HAdolu, odkorZAS_HA, prikorZAS_HA, spravneZAS_HA};
    TPocitadlaKury celkem{chybneZAS_CELnahoru, chybneZAS_CELdolu, odkorZAS_CEL, prikorZAS_CEL, spravneZAS_CEL};
    for (int32_t* c : {&chybneZAS_HAnahoru, &chybneZAS_HAdolu, &odkorZAS_HA, &prikorZAS_HA, &spravneZAS_HA,
                       &chybneZAS_CELnahoru, &chybneZAS_CELdolu, &odkorZAS_CEL, &prikorZAS_CEL, &spravneZAS_CEL})
        *c = 0;
    ProKazdouDrevinu(this, [&](TDrevina* d) {
        naHa.Pripocti(d->GetDR_ZAS_HA(), d->GetKontrolniDR_ZAS_HADleETAZ_PS(), d->FDR_ZKR);
        celkem.Pripocti(d->GetDR_ZAS_CEL(), d->GetKontrolniDR_ZAS_CEL(), d->FDR_ZKR);
    });
}

// ---- stocking of the pollution-zone management sets ----

void TOddeleni::SnizZakmProPradlu1()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->FVEK <= 80 || std::none_of(std::begin(kHSProPradlu), std::end(kHSProPradlu),
                                           [&](const char* hs) { return e->FHS == QLatin1String(hs); }))
            return;
        e->FZAKM -= 1;
        ProDreviny(e, [&](TDrevina* d) {
            d->SetDR_ZAS_HA(d->GetVypoctenaDR_ZAS_HAzTabulek());
            d->SetDR_ZAS_CEL(d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS());
            d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
            d->FVYCETNI_ZAKLADNA =
                Zaokrouhli(e->FZAKM / 10.0L * d->GetVYCETNI_ZAKLADNATabul() * d->FZAST / 100);
        });
    });
}

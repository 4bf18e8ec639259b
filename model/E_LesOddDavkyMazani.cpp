// Whole-compartment deletions and clean-ups: empty thinning marks, thinning
// and felling volumes that do not apply, record links, intervention texts,
// old fellings with harvest removal "D", superfluous MZD values,
// placeholder groups and storeys, empty afforestation rows, elements that
// hold only other areas, non-stocked and other rows (deleted or merged),
// stock and thinning reductions, and zeros in designations.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "framework/ForestCodes.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"

#include <cmath>

namespace {

int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// A stand is protected when its joined special statuses hold "55" or "56"
// anywhere, so a status 155 counts as well.
bool ChranenyPorost(TPorost* p)
{
    const QString statuty = p->GetZvlStMn()->GetZvlStVcetnePrekryvu();
    return statuty.contains(QLatin1String("55")) || statuty.contains(QLatin1String("56"));
}

// The storeys of every stand that `porost` accepts, with the stand.
template <class P, class F>
void ProEtazePorostu(TOddeleni* odd, P&& porost, F&& f)
{
    ProKazdyPorost(odd, [&](TPorost* p) {
        if (!porost(p))
            return;
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            ProKazdyPrvek<TEtaz>(s->GetEtazMN(), f);
        });
    });
}

// Deletes the thinning volumes of the storeys with harvest removal "D" in
// the stands and storeys accepted.
template <class P, class E>
void SmazKubikyProbirek(TOddeleni* odd, P&& porost, E&& etaz)
{
    ProEtazePorostu(odd, porost, [&](TEtaz* e) {
        if (e->GetODVOZ_TEZ() == QLatin1String("D") && etaz(e))
            e->SmazKubikyVProbirce();
    });
}

bool Kazdy(TPorost*) { return true; }
bool Nechraneny(TPorost* p) { return !ChranenyPorost(p); }

// The stand's non-stocked rows, other-land rows and other areas, in this
// order, each walk deleting what `znicit` asks.
template <class F>
void ZnicNeporostni(TPorost* p, F&& znicit)
{
    ProKazdyNeboZnic<TLesniPlosnyNeporostniPrvek>(p->GetBezlesiMN(), znicit);
    ProKazdyNeboZnic<TLesniPlosnyNeporostniPrvek>(p->GetJinyPozemekMN(), znicit);
    ProKazdyNeboZnic<TLesniPlosnyNeporostniPrvek>(p->GetOstatniMN(), znicit);
}

// Merges the rows of one kind that share number and cadastral area into the
// first of them. For row i the last matching later row is taken, added and
// destroyed, and the search repeats for row i; i moves on when none is left.
template <class T>
void SectiRadky(TLesniMnozina* mn, int32_t T::*cislo)
{
    int32_t i = 0;
    while (i < mn->GetCount() - 1) {
        auto* radek = dynamic_cast<T*>(mn->Get(i));
        T* shodny = nullptr;
        for (int32_t j = i + 1; radek && j < mn->GetCount(); ++j)
            if (auto* r = dynamic_cast<T*>(mn->Get(j)); r && r->*cislo == radek->*cislo && r->FKU_KOD == radek->FKU_KOD)
                shodny = r;
        if (!shodny) {
            ++i;
            continue;
        }
        // The stored areas add as stored: adding the rounded readings (the
        // official area when the area is taken from it) would lose the
        // unrounded area of both rows.
        radek->FPlocha = radek->FPlocha + shodny->FPlocha;
        radek->FPlocha0 = radek->FPlocha0 + shodny->FPlocha0;
        radek->FVymera = radek->FVymera + shodny->FVymera;
        mn->FreeElement(shodny);
    }
}

// Stock factors of the pollution zones by species, in extended precision
// as the products were rounded ("BK" 5 m3 in zone 2C gives 2).
struct TUbytekZasoby {
    const char* drevina;
    long double zona2AB;
    long double zona2C;
};
constexpr TUbytekZasoby kUbytkyZasob[] = {
    {"SM", 0.6L, 0.8L},
    {"JD", 0.1L, 0.1L},
    {"BO", 0.4L, 0.4L},
    {"BK", 0.2L, 0.3L},
};

void UberZasoby(TOddeleni* odd, long double TUbytekZasoby::*faktor)
{
    ProKazdouDrevinu(odd, [&](TDrevina* d) {
        const QString kod = OdstranMezery(d->FDR_ZKR);
        for (const TUbytekZasoby& u : kUbytkyZasob) {
            if (kod != QLatin1String(u.drevina))
                continue;
            const long double f = u.*faktor;
            d->SetDR_ZAS_HA(Zaokrouhli(d->GetDR_ZAS_HA() * f));
            d->SetDR_ZAS_CEL(Zaokrouhli(d->GetDR_ZAS_CEL() * f));
        }
    });
}

}  // namespace

// ---- thinning and felling volumes, texts ----

void TOddeleni::SmazPrazdneTV()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->FTV_NAL == QLatin1String("1") && e->FTV_POC == 1 && e->FTV_P < 0.001 && e->GetEtaz_TV() == 0) {
            e->FTV_NAL.clear();
            e->FTV_POC = 0;
        }
    });
}

void TOddeleni::SmazKubikyVProbirkachVcetnePtObl()
{
    SmazKubikyProbirek(this, Kazdy, [](TEtaz*) { return true; });
}

void TOddeleni::SmazKubikyVProbirkachMimoPtObl()
{
    SmazKubikyProbirek(this, Nechraneny, [](TEtaz*) { return true; });
}

void TOddeleni::SmazKubikyVProbirkachMimoZvlST7azaroven56()
{
    auto bez7a56 = [](TPorost* p) {
        TZvlStMN* statuty = p->GetZvlStMn();
        return !(statuty->HodnotaPropertyExistuje(QStringLiteral("ZVL_STATUT"), QStringLiteral("7"))
                 && statuty->HodnotaPropertyExistuje(QStringLiteral("ZVL_STATUT"), QStringLiteral("56")));
    };
    SmazKubikyProbirek(this, bez7a56, [](TEtaz*) { return true; });
}

void TOddeleni::SmazKubProbKdyzProcTO()
{
    SmazKubikyProbirek(this, Nechraneny, [](TEtaz* e) { return e->GetPROC_HS() > 0; });
}

void TOddeleni::SmazKubikyVProbirkachNad40()
{
    SmazKubikyProbirek(this, Nechraneny, [](TEtaz* e) { return e->FVEK > 40; });
}

void TOddeleni::SmazKubikyVTezbeObnovni()
{
    ProKazdouEtaz(this, [](TEtaz* e) { e->SmazKubikyVTezbe(); });
}

void TOddeleni::SmazID_TOaID_TV()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        d->FId_TV = 0;
        d->FId_TO = 0;
    });
}

void TOddeleni::SmazTO_NALiTV_NALKdeNeniPlocha()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->FTO_P < 0.001 && e->GetEtaz_TO() == 0) {
            e->FTO_NAL.clear();
            e->FTO_DUVOD.clear();
        }
        if (e->FTV_P < 0.001 && e->GetEtaz_TV() == 0)
            e->FTV_NAL.clear();
    });
}

void TOddeleni::Smaz0TO_NALi()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (e->GetTO_NAL() == QLatin1String("0"))
            e->FTO_NAL.clear();
    });
}

void TOddeleni::SmazTezbyDedukNad80()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const QString duvod = e->GetTO_DUVOD();
        if (e->FVEK < 80 || e->GetODVOZ_TEZ() != QLatin1String("D"))
            return;
        if (!duvod.isEmpty() && duvod != QLatin1String("0") && duvod != QLatin1String("5")
            && duvod != QLatin1String("6"))
            return;
        if (e->FTO_P > 0.005)
            e->ZrusZalesneni();
        e->ZrusTezbu();
    });
}

void TOddeleni::SmazMZD()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (!e->GetMusiBytMZD())
            e->SetMZDs(QString());
    });
}

// ---- placeholder and empty elements ----

void TOddeleni::SmazXXXvv()
{
    ProKazdyPorost(this, [](TPorost* p) {
        ProKazdyNeboZnic<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [](TPorostniSkupina* s) {
            const QString psk = s->FPSK.toUpper();
            return psk == QLatin1String("XXX") || OdstranMezery(psk) == QLatin1String("VV");
        });
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [](TPorostniSkupina* s) {
            ProKazdyNeboZnic<TEtaz>(s->GetEtazMN(), [](TEtaz* e) {
                const QString etaz = e->FETAZ.toUpper();
                return etaz == QLatin1String("XXX") || etaz == QLatin1String("XX");
            });
        });
    });
}

void TOddeleni::SmazEtazeKdeNejsouKubikyTezby()
{
    ProKazdyPorost(this, [](TPorost* p) {
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [](TPorostniSkupina* s) {
            ProKazdyNeboZnic<TEtaz>(s->GetEtazMN(),
                                    [](TEtaz* e) { return e->GetEtaz_TV() == 0 && e->GetEtaz_TO() == 0; });
        });
        ProKazdyNeboZnic<TPorostniSkupina>(p->GetPorostniSkupinaMN(),
                                           [](TPorostniSkupina* s) { return s->GetEtazMN()->GetCount() == 0; });
    });
}

void TOddeleni::smazprazdneZalesneni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        ProKazdyNeboZnic<TZalesneni>(e->GetZalesneniMN(),
                                     [](TZalesneni* z) { return OdstranMezery(z->FZAL_DR).isEmpty(); });
    });
}

void TOddeleni::smazDilceaPorostzKdeJsouJenOstatni()
{
    // A stand goes with its other areas; a sub-compartment left without
    // stands (or that had none) goes after its stands' walk.
    ProKazdyNeboZnic<TDilec>(GetDilecMN(), [](TDilec* d) {
        ProKazdyNeboZnic<TPorost>(d->GetPorostMN(), [](TPorost* p) {
            return p->GetPorostniSkupinaMN()->GetCount() == 0 && p->GetBezlesiMN()->GetCount() == 0
                   && p->GetJinyPozemekMN()->GetCount() == 0;
        });
        return d->GetPorostMN()->GetCount() == 0;
    });
}

// ---- non-stocked, other-land and other rows ----

void TOddeleni::SmazSedaBezlesiJPaOst()
{
    ProKazdyPorost(this, [](TPorost* p) {
        ZnicNeporostni(p, [](TLesniPlosnyNeporostniPrvek* e) { return e->FVymera > 0.001 && e->GetMAJ_DRUH() != 0; });
    });
}

void TOddeleni::SmazBezlesiJPaOst()
{
    ProKazdyPorost(this, [](TPorost* p) { ZnicNeporostni(p, [](TLesniPlosnyNeporostniPrvek*) { return true; }); });
}

void TOddeleni::SectiBezlesiaJP()
{
    ProKazdyPorost(this, [](TPorost* p) {
        SectiRadky<TBezlesi>(p->GetBezlesiMN(), &TBezlesi::FBZL);
        SectiRadky<TJinyPozemek>(p->GetJinyPozemekMN(), &TJinyPozemek::FJP);
        SectiRadky<TOstatni>(p->GetOstatniMN(), &TOstatni::FOP);
    });
}

int32_t TOddeleni::pocetBeslesiaJP()
{
    int32_t pocet = 0;
    ProKazdyPorost(this, [&](TPorost* p) {
        pocet += p->GetBezlesiMN()->GetCount() + p->GetJinyPozemekMN()->GetCount();
    });
    return pocet;
}

// ---- reductions ----

void TOddeleni::UberZasobyvZone2AB()
{
    UberZasoby(this, &TUbytekZasoby::zona2AB);
}

void TOddeleni::UberZasobyvZone2C()
{
    UberZasoby(this, &TUbytekZasoby::zona2C);
}

void TOddeleni::UberProbirky()
{
    const long double f = 0.8L;
    ProKazdouDrevinu(this, [&](TDrevina* d) {
        d->SetDR_TV(Zaokrouhli(d->GetDR_TV() * f));
        d->SetN_ObjemHaTV(Zaokrouhli(d->GetN_ObjemHaTV() * f));
        d->FN_ProcentoTV = Zaokrouhli(d->FN_ProcentoTV * f);
    });
}

// ---- zeros in designations ----

void TOddeleni::UberNulyVPSK()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        QString psk = s->FPSK;
        if (psk.startsWith(QLatin1Char('0')))
            psk[0] = QLatin1Char(' ');
        s->SetPSK(NormalizujKodPSK(psk));
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [](TEtaz* e) { e->SetETAZ(DejCastPSKBezNuly(e->FETAZ)); });
    });
}

void TOddeleni::Uber0vOznPSK()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [](TEtaz* e) { e->SetETAZ(DejCastPSKBezNuly(e->FETAZ)); });
        s->SetPSK(s->GetPSKzEtazi3());
    });
}

// Storey areas, shares and stocking: what follows a change of a stand
// group's area (the storeys' areas and shares, their measure areas and the
// felling volumes that hang on the felling area), the change flags that
// decide which values follow, the species shares from the reduced areas,
// the stock of a storey after its area changed, the stocking of a group, the
// area from the quality code and the text forms of areas.
//
// A value marked blue was entered by hand and stays; the rules ask before
// they overwrite one, and the answers given "for all" live in the model
// session for the whole run. "round" is to the nearest integer with halves
// to even, computed in extended precision; areas go to 0.01 ha as
// round(x * 100) / 100. A division that the rules do not guard raises
// `Exception` instead of giving an infinite value or NaN.
#include "model/E_LesOdd.h"
#include "model/E_LesOddPrvky.h"

#include "framework/Dotaz.h"
#include "framework/ForestRecursors.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// Rounds to the nearest integer with halves to even. A value that is infinite or NaN after
// conversion to double raises `Exception` instead of reaching the integer cast, so an unguarded
// division by a zero area ends up here as an exception.
int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// round(x * 100) / 100
double NaSetiny(long double x)
{
    // Goes through `Zaokrouhli`, so a non-finite area throws instead of being stored. For example
    // 0.7 gives 70, so 0.70.
    return static_cast<double>(Zaokrouhli(x * 100) / 100.0L);
}

// Blue is the colour of a value entered by hand. The rules below read the colour straight from the
// element, not from the stored change flags.
bool JeModre(TObecnyLesniPrvek* e, const char* pole)
{
    return JeModraBarva(e->GetBarva(QLatin1String(pole)));
}

// Whether the field's current colour allows the rules to overwrite it. This is a separate test
// from `JeModre`, and both are used.
bool LzePrepsat(TObecnyLesniPrvek* e, const char* pole)
{
    return LzePrepsatDleBarvy(e->GetBarva(QLatin1String(pole)));
}

std::vector<TEtaz*> Etaze(TPorostniSkupina* s) { return PrvkySady<TEtaz>(s->GetEtazMN()); }

std::vector<TDrevina*> Dreviny(TEtaz* e) { return PrvkySady<TDrevina>(e->GetDrevinaMN()); }

// A storey without an owning stand group counts as having area 0, so divisions by this value then
// throw in `Zaokrouhli`.
double PlochaSkupiny(TEtaz* e)
{
    TPorostniSkupina* s = e->OwnerPorostniSkupina();
    return s ? s->GetPlocha() : 0;
}

double PlochaZalesneni(TEtaz* e)
{
    return e->GetZalesneniMN()->GetPlochaZalesneni();
}

// Every stand group of the compartment, in set order.
template <class F>
void ProKazdouSkupinu(TOddeleni* odd, F f)
{
    // Without a set of parcels nothing is visited. Rows of the wrong type are skipped at every
    // level.
    TDilecMN* dilce = odd->GetDilecMN();
    if (!dilce)
        return;
    for (int32_t i = 0; i < dilce->GetCount(); ++i) {
        auto* dilec = dynamic_cast<TDilec*>(dilce->Get(i));
        if (!dilec)
            continue;
        TPorostMN* porosty = dilec->GetPorostMN();
        for (int32_t j = 0; j < porosty->GetCount(); ++j) {
            auto* porost = dynamic_cast<TPorost*>(porosty->Get(j));
            if (!porost)
                continue;
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (int32_t k = 0; k < skupiny->GetCount(); ++k)
                if (auto* s = dynamic_cast<TPorostniSkupina*>(skupiny->Get(k)))
                    f(s);
        }
    }
}

// The five fields whose colour decides the storey's change flags.
constexpr const char* kPoleMenit[] = {"ETAZ_PS", "PRO_P", "TV_P_DEZ", "TO_P_DEZ", "ZAL_P_DEZ"};

// The question form with "Ano všem" and "Ne všem" when `vsem`.
lhp::QuestionAnswer Zeptej(const QString& titulek, const QString& radek1, const QString& radek2, bool vsem)
{
    // When `vsem` is false only a plain yes or no comes back. Callers store `odpoved` and, where
    // offered, `vsem` in the model session.
    lhp::QuestionRequest q;
    q.caption = titulek;
    q.line1 = radek1;
    q.line2 = radek2;
    q.showYesToAll = vsem;
    q.showNoToAll = vsem;
    return DotazF1(q);
}

}  // namespace

// ---- areas of area elements ----

void TLesniPlosnyPrvek::PlochaZKvality(int32_t kval)
{
    // The area shown before the change is kept in `FStaraPlocha`, so the rules that follow can
    // scale from the old area to the new one. Codes 0 and 1 take the measured area `FVymera`; any
    // other code takes `FPlocha0`. While `FPouzivatPlochuJakoVymeru` is set, `GetPlocha` keeps
    // returning `FVymera` whatever lands in `FPlocha`.
    FStaraPlocha = GetPlocha();
    FKVAL_P = kval;
    FPlocha = ZaokrouhliNaRad(-2, kval == 0 || kval == 1 ? FVymera : FPlocha0);
}

// Shows `GetPlocha`, so it follows the measured-area switch, unlike `GetV_st`.
QString TLesniPlosnyPrvek::GetP_st()
{
    return FloatNaText(6, 2, GetPlocha());
}

QString TLesniPlosnyPrvek::GetV_st()
{
    return FloatNaText(6, 2, FVymera);
}

// Spaces are removed before parsing, so "1 234,56" and "1234,56" give the same number.
void TLesniPlosnyPrvek::SetP_XML(const QString& v)
{
    FPlocha = TextNaFloat(OdstranMezery(v));
}

void TLesniPlosnyPrvek::SetP0_XML(const QString& v)
{
    FPlocha0 = TextNaFloat(OdstranMezery(v));
}

void TLesniPlosnyPrvek::SetV_XML(const QString& v)
{
    FVymera = TextNaFloat(OdstranMezery(v));
}

QString TZalesneni::GetZAL_P_st()
{
    return FloatNaText(6, 2, FZAL_P);
}

void TZalesneni::SetZAL_P_st(const QString& v)
{
    FZAL_P = TextNaFloat(OdstranMezery(v));
}

void TLesniSlozenyPrvek::SetPouzivatPlochuJakoVymeruUVsech(bool v)
{
    // The value is passed as the text "true" or "false" under the property name and applied by
    // `DoIt` with this element as the input.
    Owned<TNastavHodnotuProperty> nastav(new TNastavHodnotuProperty);
    nastav->FPropertaStr = QStringLiteral("PouzivatPlochuJakoVymeru");
    nastav->FHodnotaStr = v ? QStringLiteral("true") : QStringLiteral("false");
    nastav->SetInput(this);
    nastav->DoIt();
}

// ---- the stand group's area and its storeys ----

void TPorostniSkupina::SetPSK_P_DEZ(double v)
{
    // A value not above 0.001 is ignored, and so is NaN, because the test is negated.
    if (!(v > 0.001))
        return;
    // The old area must be taken before `SetPSK_P`, and the flags set from the colours before
    // `upravPodlePSK_P`, because `PlochyEtazizPSK_P` scales by the new area over `FStaraPlocha`
    // and reads the change flags.
    FStaraPlocha = GetPlocha();
    SetPSK_P(v);
    NastavZdaMenitPodleBarev();
    upravPodlePSK_P();
}

namespace {

void KvalitaSkupiny(TPorostniSkupina* s, int32_t kval, void (TPorostniSkupina::*uprava)())
{
    // `PlochaZKvality` records the old area in `FStaraPlocha`. The change flags are used as they
    // were last set.
    const double puvodni = s->GetPlocha();
    s->PlochaZKvality(kval);
    const double nova = s->GetPlocha();
    // An unusable new area restores the previous one, and nothing else is recomputed.
    if (std::isnan(nova) || nova < 0.001)
        s->SetPSK_P(puvodni);
    else
        (s->*uprava)();
}

}  // namespace

void TPorostniSkupina::SetPSK_KVAL_Vypocet(int32_t v)
{
    KvalitaSkupiny(this, v, &TPorostniSkupina::upravPodlePSK_P);
}

void TPorostniSkupina::SetPSK_KVAL_BezVypoctu(int32_t v)
{
    KvalitaSkupiny(this, v, &TPorostniSkupina::upravPodlePSK_PBezZasob);
}

void TPorostniSkupina::NastavZdaMenitPodleBarev()
{
    // Each flag is true when its field is not blue, so a hand-entered value stays through the area
    // change.
    for (TEtaz* e : Etaze(this)) {
        e->FETAZ_PSMenit = !JeModre(e, "ETAZ_PS");
        e->FPRO_PMenit = !JeModre(e, "PRO_P");
        e->FTV_PMenit = !JeModre(e, "TV_P_DEZ");
        e->FTO_PMenit = !JeModre(e, "TO_P_DEZ");
        e->FPlochaZalesneniMenit = !JeModre(e, "ZAL_P_DEZ");
    }
}

void TPorostniSkupina::NastavBarvynaMenitVse()
{
    // All five colour fields of every storey are set to white.
    for (TEtaz* e : Etaze(this))
        for (const char* pole : kPoleMenit)
            e->SetBarva(QLatin1String(pole), BarvaBila);
}

void TPorostniSkupina::PlochyEtazizPSK_P()
{
    lhp::ModelSessionState& pamet = lhp::ModelSession();
    const double P = GetPlocha();
    const double S = FStaraPlocha;
    // With no old area there is nothing to scale from, so nothing changes. The user only decides
    // whether later groups with a zero area get the same notice, and since no "for all" buttons
    // are offered, that answer is kept in the session.
    if (S < 0.001) {
        if (pamet.OznamovatNulovePlochySkupin)
            pamet.OznamovatNulovePlochySkupin =
                Zeptej(QStringLiteral("Oznámení nulové plochy."),
                       QStringLiteral("U skupiny ") + GetCeleOznaceni() +
                           QStringLiteral(" je plocha skupiny rovna 0. Pravděpodobně chyba v P0110."),
                       QStringLiteral("Má se tento fakt oznamovat i u dalších porostních skupin ?"), false)
                    .odpoved;
        return;
    }
    const std::vector<TEtaz*> etaze = Etaze(this);
    for (TEtaz* e : etaze) {
        // The storey's area from its share, or its share from a hand-entered
        // area.
        if (etaze.size() > 1) {
            // A blue storey area stays, and its share is derived from it. For example 0.80 ha of a
            // 2.00 ha group gives a share of 40. A blue share is overwritten here, so it is
            // recoloured yellow.
            if (JeModre(e, "ETAZ_PS")) {
                if (JeModre(e, "PODIL_ET"))
                    e->SetBarva(QStringLiteral("PODIL_ET"), BarvaZluta);
                e->FPODIL_ET = Zaokrouhli(e->FETAZ_PS / static_cast<long double>(P) * 100);
            } else {
                // The storey area is taken from its share: a share of 40 in a 2.50 ha group gives
                // round(100) / 100, so 1.00 ha. A single storey takes the whole group area unless
                // that area is blue.
                e->FETAZ_PS = static_cast<double>(Zaokrouhli(static_cast<long double>(P) * e->FPODIL_ET) / 100.0L);
            }
        } else if (!JeModre(e, "ETAZ_PS")) {
            e->FETAZ_PS = P;
        }

        // These areas keep their proportion to the group area. For example 0.75 ha on an old 1.50
        // ha group that is now 2.00 ha gives 1.00 ha.
        if (e->FPRO_PMenit)
            e->FPRO_P = NaSetiny(P * (e->FPRO_P / static_cast<long double>(S)));
        if (e->FTV_PMenit)
            e->FTV_P = NaSetiny(P * (e->FTV_P / static_cast<long double>(S)));

        const std::vector<TDrevina*> dreviny = Dreviny(e);
        // A hand-entered felling volume forces its species' `FZpZadTO` to "2" before the test
        // below, so only species that are not blue can still carry "3".
        for (TDrevina* d : dreviny)
            if (JeModre(d, "DR_TO"))
                d->FZpZadTO = QStringLiteral("2");

        bool zadanaPlochou = false;
        for (TDrevina* d : dreviny)
            zadanaPlochou = zadanaPlochou || d->FZpZadTO.trimmed() == QLatin1String("3");
        // The question is asked until it is answered "for all". After that the stored answer
        // decides for every storey in the run.
        if (JeModre(e, "TO_P_DEZ") && zadanaPlochou) {
            if (!pamet.OdpovedZmenitPlochuTOProVsechny) {
                const lhp::QuestionAnswer a = Zeptej(
                    QStringLiteral("Dotaz na změnu těž.plochy."),
                    QStringLiteral("V etáži ") + e->GetCeleOznaceni() +
                        QStringLiteral(" je plocha TO modrá, ale zpZadTO je 3."),
                    QStringLiteral("Má se plocha to změnit?"), true);
                pamet.OdpovedZmenitPlochuTO = a.odpoved;
                pamet.OdpovedZmenitPlochuTOProVsechny = a.vsem;
            }
            // A yes lets the felling area follow the group area. A no pins every species' felling
            // volume as blue and keeps the felling area fixed.
            if (pamet.OdpovedZmenitPlochuTO) {
                e->SetBarva(QStringLiteral("TO_P_DEZ"), BarvaZluta);
                for (TDrevina* d : dreviny)
                    d->FZpZadTO = QStringLiteral("3");
                e->FTO_PMenit = true;
            } else {
                for (TDrevina* d : dreviny) {
                    d->FZpZadTO = QStringLiteral("2");
                    d->SetBarva(QStringLiteral("DR_TO"), BarvaModra);
                }
                e->FTO_PMenit = false;
            }
        }

        // The old felling area is read before `SetTO_P_DEZ` overwrites `FTO_P`. The later
        // afforestation test still needs it.
        const double T = e->FTO_P;
        if (e->FTO_PMenit) {
            // Only a missing share is filled, from the old felling area over the old group area.
            // For example T 0.50 and S 1.00 give a share of 0.5; with P = 1.20 the new felling
            // area is 0.60.
            if (e->FPodil_TO_P < 0.0001)
                e->FPodil_TO_P = static_cast<double>(T / static_cast<long double>(S));
            e->SetTO_P_DEZ(NaSetiny(P * static_cast<long double>(e->FPodil_TO_P)));
        }

        // `Z` is read after `SetTO_P_DEZ`, which may already have scaled the afforestation.
        // Afforestation equal to the old felling area is scaled by the new felling area over the
        // old one. Afforestation equal to the old group area becomes the new group area. Any other
        // value is passed back unchanged.
        if (e->FPlochaZalesneniMenit) {
            double Z = PlochaZalesneni(e);
            if (ShodaNaDesetinna(4, Z, T) && Z > 0.004) {
                if (T > 0.004)
                    Z = NaSetiny(Z / static_cast<long double>(T) * e->FTO_P);
            } else if (ShodaNaDesetinna(4, Z, S)) {
                Z = P;
            }
            e->SetZAL_P_DEZ(Z);
        }

        // Unlike the other areas, the TBH area is tested by its colour directly, not by a change
        // flag.
        if (!JeModre(e, "TBH_P_DEZ"))
            e->FTBH_P = NaSetiny(P * (e->FTBH_P / static_cast<long double>(S)));
    }
}

void TPorostniSkupina::ETAZ_PSzPSK_P()
{
    const double P = GetPlocha();
    for (TEtaz* e : Etaze(this)) {
        // When both the area and the share are blue, the storey is left as it is after the
        // message. With a zero group area the blue-area branch divides by zero, and `Zaokrouhli`
        // throws.
        const bool plochaModra = JeModre(e, "ETAZ_PS");
        if (plochaModra && JeModre(e, "PODIL_ET"))
            lhp::UI().ShowMessage(QStringLiteral("U etáže ") + e->GetCeleOznaceni() +
                                  QStringLiteral(" je modrá jak ETAZ_PS tak PODIL_ET. Nebude nic měměno."));
        else if (plochaModra)
            e->FPODIL_ET = Zaokrouhli(e->FETAZ_PS / static_cast<long double>(P) * 100);
        else
            e->FETAZ_PS = static_cast<double>(Zaokrouhli(static_cast<long double>(e->FPODIL_ET) * P) / 100.0L);
    }
}

void TPorostniSkupina::ETAZ_PPzPSK_PdleQRD()
{
    const double P = GetPlocha();
    const std::vector<TEtaz*> etaze = Etaze(this);
    // Storeys for which `GetJeHolina` holds, or whose `FEtVedle` is "A", keep their area as the
    // reduced area. Their total `S1` is taken off the group area before the rest is shared out.
    auto mimo = [](TEtaz* e) { return e->GetJeHolina() || e->FEtVedle == QLatin1String("A"); };
    long double S1 = 0;
    long double W = 0;
    // The other storeys share P - S1 in proportion to stocking times area. For example, with P =
    // 1.00, stocking 10 on 0.60 ha and 5 on 0.40 ha give W = 8, so 0.75 and 0.25. If W is below
    // 0.001, each storey keeps its area.
    for (TEtaz* e : etaze) {
        if (mimo(e))
            S1 += e->FETAZ_PS;
        else
            W += static_cast<long double>(e->FZAKM) * e->FETAZ_PS;
    }
    for (TEtaz* e : etaze) {
        if (!mimo(e) && W >= 0.001)
            e->FETAZ_PP = NaSetiny(e->FETAZ_PS * (P - S1) * e->FZAKM / W);
        else
            e->FETAZ_PP = e->FETAZ_PS;
    }
    // The rounding remainder of all storeys, the set-aside ones included, goes to the first storey
    // with the largest reduced area, so the reduced areas add up to P exactly.
    TEtaz* nejvetsi = nullptr;
    long double soucet = 0;
    for (TEtaz* e : etaze) {
        soucet += e->FETAZ_PP;
        if (!nejvetsi || e->FETAZ_PP > nejvetsi->FETAZ_PP)
            nejvetsi = e;
    }
    if (nejvetsi)
        nejvetsi->FETAZ_PP = static_cast<double>(nejvetsi->FETAZ_PP + (P - soucet));
    SetBylEditovan(true);
}

void TPorostniSkupina::upravPodlePSK_P()
{
    // The stock of each storey is recomputed from its new area before the reduced areas are taken,
    // because `ETAZ_PPzPSK_PdleQRD` weights by `FZAKM`, which that step may change.
    PlochyEtazizPSK_P();
    for (TEtaz* e : Etaze(this))
        e->upravZasobyZakmZastDleetaz_PS();
    ETAZ_PPzPSK_PdleQRD();
}

void TPorostniSkupina::upravPodlePSK_PBezZasob()
{
    // Keeps the stock and stocking values as they are, so the reduced areas use the current
    // `FZAKM`.
    PlochyEtazizPSK_P();
    ETAZ_PPzPSK_PdleQRD();
}

int32_t TPorostniSkupina::GetCelZakmZEtazi()
{
    // A plain sum of the storeys' stocking, rounded with halves to even.
    long double s = 0;
    for (TEtaz* e : Etaze(this))
        s += e->FZAKM;
    return Zaokrouhli(s);
}

namespace {

int32_t ZakmeneniSkupiny(TPorostniSkupina* s, int32_t (*zakmeneni)(TEtaz*))
{
    const double P = s->GetPlocha();
    long double soucet = 0;
    // This is the area-weighted mean of the stocking. For example, 10 on 0.60 ha and 6 on 0.40 ha
    // of a 1.00 ha group give 8.4, so 8. With no storeys the result is 0. With storeys but a zero
    // area it throws.
    for (TEtaz* e : Etaze(s))
        soucet += static_cast<long double>(zakmeneni(e)) * e->FETAZ_PS / P;
    if (!std::isfinite(static_cast<double>(soucet)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    // The whole number comes from `ZaokrouhliNaRad`, so a half follows its rounding, not the
    // halves-to-even rule of `Zaokrouhli`.
    return Zaokrouhli(ZaokrouhliNaRad(0, static_cast<double>(soucet)));
}

}  // namespace

int32_t TPorostniSkupina::GetZakm_PSK()
{
    return ZakmeneniSkupiny(this, [](TEtaz* e) { return e->FZAKM; });
}

int32_t TPorostniSkupina::GetZakm_PSK_XML()
{
    return ZakmeneniSkupiny(this, [](TEtaz* e) { return e->GetZAKM_XML(); });
}

// ---- the whole compartment ----

void TOddeleni::nastavZdaMenitPlochy()
{
    // Unlike `NastavZdaMenitPodleBarev`, the flags here come from the values. An area equal to the
    // group area at two decimals (four for afforestation) follows the group area. The felling flag
    // depends only on the first species' `FZpZadTO`.
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        const double P = s->GetPlocha();
        for (TEtaz* e : Etaze(s)) {
            e->FETAZ_PSMenit = ShodaNaDesetinna(2, e->FETAZ_PS, P);
            e->FPRO_PMenit = ShodaNaDesetinna(2, e->FPRO_P, P);
            e->FTV_PMenit = ShodaNaDesetinna(2, e->FTV_P, P);
            const std::vector<TDrevina*> dreviny = Dreviny(e);
            const QString zp = dreviny.empty() ? QString() : dreviny.front()->FZpZadTO.trimmed();
            e->FTO_PMenit = zp == QLatin1String("1") || zp == QLatin1String("3");
            e->FPlochaZalesneniMenit = ShodaNaDesetinna(4, PlochaZalesneni(e), P);
        }
    });
}

void TOddeleni::NastavBarvynaMenitVse()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) { s->NastavBarvynaMenitVse(); });
}

void TOddeleni::NastavZdaMenitPodleBarev()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) { s->NastavZdaMenitPodleBarev(); });
}

void TOddeleni::doplnPodil_TO_P()
{
    // Fills the felling-area share that `PlochyEtazizPSK_P` uses later. A group with an area of
    // 0.0001 or less gives a share of 0 rather than a division.
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        const double P = s->GetPlocha();
        for (TEtaz* e : Etaze(s))
            e->FPodil_TO_P = P <= 0.0001 ? 0 : static_cast<double>(e->FTO_P / static_cast<long double>(P));
    });
}

// ---- felling area and felling volumes of a storey ----

void TEtaz::SetTO_P_DEZ(double x)
{
    const double T = FTO_P;
    // The same value changes nothing, and the species volumes are not recomputed.
    if (x == T)
        return;
    const double P = PlochaSkupiny(this);
    // The afforestation keeps its ratio to the felling area. For example, Z 0.20 on T 0.40 with a
    // new felling area of 0.60 gives 0.30. Without an old felling area it becomes x. Afforestation
    // of 0.004 or less is passed back unchanged.
    if (FZAL_DRUH == QLatin1String("3") && LzePrepsat(this, "ZAL_P_DEZ")) {
        double Z = PlochaZalesneni(this);
        if (Z > 0.004)
            Z = T > 0.004 ? NaSetiny(x * (Z / static_cast<long double>(T))) : x;
        SetZAL_P_DEZ(Z);
    }
    for (TDrevina* d : Dreviny(this)) {
        if (!LzePrepsat(d, "DR_TO"))
            continue;
        // The TBH part of the volume: stock per hectare times the TBH area times `FProcentoTBH`
        // percent.
        const long double tbh = static_cast<long double>(d->GetDR_ZAS_HA()) * FTBH_P * FProcentoTBH / 100;
        int32_t v;
        // Without an old felling area only the TBH part is taken. A felling area equal to the
        // group area takes the whole stock. Otherwise the volume is the area times the stock per
        // hectare, plus TBH.
        if (T <= 0.001)
            v = Zaokrouhli(tbh);
        else if (ShodaNaDesetinna(3, x, P))
            v = d->GetDR_ZAS_CEL();
        else
            v = Zaokrouhli(static_cast<long double>(x) * d->GetDR_ZAS_HA() + tbh);
        // The whole stock caps the volume unless the felling area exceeds the group area by 0.01
        // or more.
        if (v > d->GetDR_ZAS_CEL() && x < P + 0.01)
            v = d->GetDR_ZAS_CEL();
        d->SetDR_TO(v);
        d->SetBylEditovan(true);
    }
    // `FTO_P` is written last, because `T` must stay the old felling area for every species above.
    FTO_P = x;
}

void TEtaz::SetTO_P_ZAL(double x)
{
    TZalesneniMN* zalesneni = GetZalesneniMN();
    // The afforestation follows only while its total equals the old felling area at three
    // decimals. `SetPlochaZalesneni` then spreads x over the rows by their shares.
    if (ShodaNaDesetinna(3, zalesneni->GetPlochaZalesneni(), FTO_P))
        zalesneni->SetPlochaZalesneni(x);
    FTO_P = x;
}

void TEtaz::DoplnDR_TOPoTBH()
{
    for (TDrevina* d : Dreviny(this)) {
        if (LzePrepsat(d, "DR_TO"))
            d->SetDR_TO(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_HA()) * FTO_P +
                                   static_cast<long double>(d->GetDR_ZAS_HA()) * FTBH_P * FProcentoTBH / 100));
        // Every species is marked edited, including those whose volume was not overwritable.
        d->SetBylEditovan(true);
    }
}

void TEtaz::DR_TOPodlePlochy()
{
    TStrazOdkorneni bezKury(false);
    lhp::ModelSessionState& pamet = lhp::ModelSession();
    using lhp::TPametOdpovedi;
    // For each felling method in this list the user is asked once per storey. An answer "for all"
    // is stored per method in the session and stops further questions.
    constexpr const char* kZpusoby[] = {"4", "5", "6"};
    const QString zpusob = GetTO_ZPUSOB();
    for (size_t i = 0; i < std::size(kZpusoby); ++i) {
        TPametOdpovedi& p = pamet.OdpovediTezbaDlePlochy[i];
        if (zpusob != QLatin1String(kZpusoby[i]) || p == TPametOdpovedi::AnoVsem || p == TPametOdpovedi::NeVsem)
            continue;
        const lhp::QuestionAnswer a =
            Zeptej(QStringLiteral("Dotaz na výpočet kubíků těžby ."), QStringLiteral("Etaž :") + GetCeleOznaceni(),
                   QStringLiteral("Mají se vypočítat kubíky těžby je-li způsob těžby %1?").arg(QLatin1String(kZpusoby[i])),
                   true);
        p = a.odpoved ? (a.vsem ? TPametOdpovedi::AnoVsem : TPametOdpovedi::Ano)
                      : (a.vsem ? TPametOdpovedi::NeVsem : TPametOdpovedi::Ne);
    }
    // A no for the storey's method leaves the volumes as they are. Methods not in the list are not
    // asked and always go on.
    for (size_t i = 0; i < std::size(kZpusoby); ++i) {
        const TPametOdpovedi p = pamet.OdpovediTezbaDlePlochy[i];
        if (zpusob == QLatin1String(kZpusoby[i]) && (p == TPametOdpovedi::Ne || p == TPametOdpovedi::NeVsem))
            return;
    }
    const std::vector<TDrevina*> dreviny = Dreviny(this);
    // A felling area equal to the group area at two decimals takes the whole stock for each
    // species not entered by hand. `dopoctiTO` below may then recompute those volumes
    // proportionally.
    if (ShodaNaDesetinna(2, FTO_P, PlochaSkupiny(this)))
        for (TDrevina* d : dreviny)
            if (!JeModre(d, "DR_TO"))
                d->SetDR_TO(d->GetDR_ZAS_CEL());
    if (FTO_P > 0.004)
        for (TDrevina* d : dreviny)
            d->dopoctiTO();
}

void TDrevina::dopoctiTO()
{
    TStrazOdkorneni bezKury(false);
    const QString zp = FZpZadTO.trimmed();
    // Species with `FZpZadTO` "3" or "1" are recomputed even when their colour forbids
    // overwriting; the blue test below still protects a hand-entered volume.
    if (zp != QLatin1String("3") && zp != QLatin1String("1") && !LzePrepsat(this, "DR_TO"))
        return;
    TEtaz* e = OwnerEtaz();
    if (!e)
        return;
    // The volume is the whole stock times felling area over group area. For example, 300 m³ on a
    // 2.00 ha group with 0.50 ha felled gives 75. A zero group area throws in `Zaokrouhli`.
    const int32_t v =
        Zaokrouhli(static_cast<long double>(GetDR_ZAS_CEL()) / PlochaSkupiny(e) * static_cast<long double>(e->FTO_P));
    if (v != GetDR_TO() && !JeModre(this, "DR_TO")) {
        SetDR_TO(v);
        SetBylEditovan(true);
    }
}

bool TDrevina::MaNejvyssiZastZEtaze()
{
    TEtaz* e = OwnerEtaz();
    if (!e)
        return true;
    // Entries with the same species code are ignored. A tie with another species gives false, and
    // a species outside any storey counts as the highest.
    for (TDrevina* d : Dreviny(e))
        if (d != this && d->FDR_ZKR.trimmed() != FDR_ZKR.trimmed() && d->FZAST >= FZAST)
            return false;
    return true;
}

// ---- species shares ----

void TEtaz::VypoctiZastoupeni()
{
    const std::vector<TDrevina*> dreviny = Dreviny(this);
    // Nothing is recomputed when there are no species, or when the only one has no code.
    if (dreviny.empty() || (dreviny.size() == 1 && dreviny.front()->FDR_ZKR.trimmed().isEmpty()))
        return;
    const double R = GetRedukovanaPlochaEtDleZasoby();
    for (TDrevina* d : dreviny) {
        // `FVolny` keeps the old share so that it can be restored on a no, and so that changed
        // species can be found at the end.
        d->FVolny = d->FZAST;
        // The share is the species' reduced area over the storey's. For example 0.37 of 1.00 gives
        // 37. If the storey's reduced area is 0.00001 or less, every share stays as it was.
        if (!JeModre(d, "ZAST") && R > 0.00001)
            d->FZAST = Zaokrouhli(d->GetRedukovanaPlochaDrDleZasoby() / static_cast<long double>(R) * 100);
    }
    // A sum other than 100 is corrected in a single species, chosen by
    // `drevinaVeKtereSeMuzeOpravovatZastoupeni`.
    const int32_t soucet = GetZastoupeniDrevin();
    if (soucet != 100) {
        TDrevina* D = drevinaVeKtereSeMuzeOpravovatZastoupeni();
        const bool modra = JeModre(D, "ZAST");
        const bool daleko = std::abs(soucet - 100) > 50;
        const bool zaporne = D->FZAST + 100 - soucet < 0;
        // The user is asked only when the correction overwrites a hand-entered share, is more than
        // 50 away, or would leave the share negative. When several of these apply, the last text
        // assigned is the one shown.
        if (modra || daleko || zaporne) {
            const QString kod = D->FDR_ZKR.trimmed();
            QString vysvetleni;
            if (modra)
                vysvetleni = QStringLiteral("U dřeviny ") + kod +
                             QStringLiteral(" se bude měnit zastoupení, přestože byla zadána ručně.");
            if (daleko)
                vysvetleni = QStringLiteral("Součet zastoupení jednotlivých dřevin je roven ") +
                             QString::number(soucet) + QStringLiteral(", a měl by být 100");
            if (zaporne)
                vysvetleni = QStringLiteral("Po přepočtu bude zastoupení dřeviny ") + kod + QStringLiteral(" záporné.");
            if (!Zeptej(QStringLiteral("Dotaz na změnu zastoupení."), vysvetleni,
                        QStringLiteral("Má se zastoupení přesto změnit?"), false)
                     .odpoved) {
                for (TDrevina* d : dreviny)
                    d->FZAST = d->FVolny;
                return;
            }
        }
        // A blue share that is overwritten turns yellow, so it is no longer treated as entered by
        // hand.
        D->FZAST += 100 - soucet;
        D->SetBylEditovan(true);
        if (modra)
            D->SetBarva(QStringLiteral("ZAST"), BarvaZluta);
    }
    // Species whose share changed are marked edited, and hand-entered ones among them turn yellow.
    for (TDrevina* d : dreviny) {
        if (d->FZAST == d->FVolny)
            continue;
        d->SetBylEditovan(true);
        if (JeModre(d, "ZAST"))
            d->SetBarva(QStringLiteral("ZAST"), BarvaZluta);
    }
}

// ---- stock after a change of the storey's area ----

void TEtaz::upravZasobyZakmZastDleetaz_PS()
{
    TStrazOdkorneni bezKury(false);
    // A storey below 0.001 ha is skipped. That also guards the divisions by `plocha` below.
    if (FETAZ_PS < 0.001)
        return;
    TZpZadZasEt druh = GetZpZadZasEt();
    // Unless `FM_Z_ZASOBY` is 4, a storey given both by shares and directly first has its species'
    // input modes adjusted, and is then handled as given directly.
    if (druh == ZastIPrimo && FM_Z_ZASOBY != 4) {
        upravZpZadZasDleM_Z_ZASOBY();
        druh = JenPrimo;
    }
    TPorostniSkupina* skupina = OwnerPorostniSkupina();
    TPorost* porost = skupina ? skupina->OwnerPorost() : nullptr;
    // In a stand whose `FVyb_Les` is "A", the stock per hectare is first re-derived from the whole
    // stock. A std::exception from that step is swallowed, and the species goes on with its
    // current stock.
    const bool vyberny = porost && porost->FVyb_Les == QLatin1String("A");
    const long double plocha = FETAZ_PS;

    // The basal area keeps its ratio to the table value. If the table stock per hectare is 0 or
    // less, the basal area becomes 0.
    auto zakladnaPomerem = [](TDrevina* d) {
        const int32_t tab = d->GetZAS_TAB_HA();
        d->FVYCETNI_ZAKLADNA =
            tab > 0 ? Zaokrouhli(d->GetDR_ZAS_HA() / static_cast<long double>(tab) * d->GetVYCETNI_ZAKLADNATabul()) : 0;
    };
    // Stock and stem count come from the tables. The basal area is the table value times
    // stocking/10 times share/100. For example, 30 with stocking 8 and a share of 50 gives 12.
    auto podleZastoupeni = [this](TDrevina* d) {
        d->SetDR_ZAS_HA(d->GetVypoctenaDR_ZAS_HAzTabulek());
        d->SetDR_ZAS_CEL(d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS());
        d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
        d->FVYCETNI_ZAKLADNA = Zaokrouhli(d->GetVYCETNI_ZAKLADNATabul() * (FZAKM / 10.0L) * (d->FZAST / 100.0L));
    };

    const std::vector<TDrevina*> dreviny = Dreviny(this);
    for (TDrevina* d : dreviny) {
        d->SetBylEditovan(true);
        if (vyberny) {
            try {
                d->SetDR_ZAS_HA(plocha > 0.00001 ? Zaokrouhli(d->GetDR_ZAS_CEL() / plocha) : d->GetDR_ZAS_CEL());
            } catch (const std::exception&) {
            }
        }
        // The species' input mode decides which value is kept and which is derived from the storey
        // area. A species in `dleVyb_LesSmrkovin` mode is left as it is.
        switch (d->GetZpZadZasT()) {
        case dleZast:
        case dleZastVolne:
            podleZastoupeni(d);
            break;
        case dleVsHA:
        case dleNevim:
            d->SetDR_ZAS_CEL(Zaokrouhli(d->GetDR_ZAS_HA() * plocha));
            d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
            zakladnaPomerem(d);
            break;
        case dleVsCel:
            d->SetDR_ZAS_HA(Zaokrouhli(d->GetDR_ZAS_CEL() / plocha));
            d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
            zakladnaPomerem(d);
            break;
        case DleKmenu:
            d->SetDR_ZAS_CEL(Zaokrouhli(static_cast<long double>(d->GetHMOT()) * d->FPOCET_KMENU));
            d->SetDR_ZAS_HA(Zaokrouhli(d->GetDR_ZAS_CEL() / plocha));
            zakladnaPomerem(d);
            break;
        // The stock per hectare scales the table stock by the ratio of the basal area to the table
        // basal area. A table basal area of 0 or less gives 0.
        case DleKrZak: {
            const double tabul = d->GetVYCETNI_ZAKLADNATabul();
            d->SetDR_ZAS_HA(tabul > 0 ? Zaokrouhli(d->GetZAS_TAB_HA() * (d->FVYCETNI_ZAKLADNA / static_cast<long double>(tabul)))
                                      : 0);
            d->SetDR_ZAS_CEL(Zaokrouhli(d->GetDR_ZAS_HA() * plocha));
            d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
            break;
        }
        case dleVyb_LesSmrkovin:
            break;
        }
    }

    // Given directly, the stocking and shares follow from the species' reduced areas. For example,
    // a reduced area of 0.90 on 1.00 ha gives stocking 9. Below 0.003 nothing is changed.
    if (druh == JenPrimo) {
        long double R = 0;
        for (TDrevina* d : dreviny)
            R += d->GetRedukovanaPlochaDrDleZasoby();
        if (R >= 0.003) {
            FZAKM = Zaokrouhli(R / plocha * 10);
            for (TDrevina* d : dreviny)
                d->FZAST = Zaokrouhli(d->GetRedukovanaPlochaDrDleZasoby() / R * 100);
            // The rounding remainder goes to the species that `MaxPrvek` returns for "ZAST", so
            // the shares add up to 100.
            if (auto* d = dynamic_cast<TDrevina*>(GetDrevinaMN()->MaxPrvek(QStringLiteral("ZAST"))))
                d->FZAST += 100 - GetZastoupeniDrevin();
        }
    } else if (druh == ZastIPrimo) {
        long double R = 0;
        for (TDrevina* d : dreviny)
            R += d->GetRedukovanaPlochaDrDleZasoby();
        // Species given by share keep their shares; only the others are recomputed. Each of them
        // gets a message when the total reduced area is 0.001 or less.
        for (TDrevina* d : dreviny) {
            const TZpZadZas z = d->GetZpZadZasT();
            if (z == dleZast || z == dleZastVolne)
                continue;
            if (R > 0.001)
                d->FZAST = Zaokrouhli(d->GetRedukovanaPlochaDrDleZasoby() / R * 100);
            else
                lhp::UI().ShowMessage(QStringLiteral("V etáži ") + d->GetCeleOznaceni() +
                                      QStringLiteral(" je zpusob zjištění zasob různý od 0, ale SumaZasoby =0"));
        }
        const int32_t soucet = GetZastoupeniDrevin();
        if (soucet != 100) {
            // The corrected species' stock is recomputed from the tables to match its new share.
            if (TDrevina* d = drevinaVeKtereSeMuzeOpravovatZastoupeni()) {
                d->FZAST += 100 - soucet;
                podleZastoupeni(d);
            }
        }
    }

    // The felling volumes are recomputed from the new stock last. `DR_TOPodlePlochy` may ask the
    // user first.
    DR_TVPodlePlochy();
    DR_TOPodlePlochy();
}

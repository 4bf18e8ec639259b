// The record view's proposal and recomputation actions: thinning, tending,
// regeneration felling and afforestation proposals of the current storey,
// the share of soil-improving species, the management set and the values
// that hang on it, and the recomputations of stock, shares, stocking and
// dependent species values after one of them was entered.
//
// The storey is reached in created mode unless a rule says otherwise; the
// thinning rows' and the special management-set rows' conditions are
// evaluated on this view, so they read the record the unit's chain selects.
// "round" is to the nearest integer with halves to even; volumes go through
// their accessors and so follow the bark switch.
#include "rules/LHCPrezCeleAkce.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "framework/NumberRoutines.h"
#include "framework/SystemRoutines.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "rules/NavrhyProbirek.h"
#include "script/creacond.h"

#include <initializer_list>

using namespace lhp::pohled;
using lhp::TNavrhTVDreviny;

namespace {

constexpr double kNejmensiPlocha = 0.001;  // ha: an area below it counts as none

// Worked cases: 2.5 gives 2, 3.5 gives 4, 24.6 gives 25. The result is then narrowed to int32_t.
int32_t Zaokrouhli(long double x)
{
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// Only elements that have a property set get colour marks. The proposal actions test this before
// calling Oznac.
bool MaZnacky(TObecnyLesniPrvek* prvek)
{
    return prvek->VlastnostiMN() != nullptr;
}

// Sets the same colour on every named field of the element.
void Oznac(TObecnyLesniPrvek* prvek, std::initializer_list<const char*> pole, TBarvaPole barva)
{
    for (const char* p : pole)
        prvek->SetBarva(QLatin1String(p), barva);
}

// Returns row i of the set as T, or null when the row is of another type. Callers skip null rows.
template <class T>
T* Radek(TLesniMnozina* mn, int32_t i)
{
    return dynamic_cast<T*>(mn->Get(i));
}

TCiselKruvo* Kruvo(TLHC* lhc)
{
    return lhc->GetciselKruvo();
}

// Worked cases: with the session switch on, both flags are true. With it off and zdvojeniVzdy
// true, the result is {false, true}. With both off, both flags are false.
lhp::TPrimesiTV PrimesiSPrepinacem(bool zdvojeniVzdy)
{
    const bool zasetrovat = lhp::ModelSession().ZasetrovatHodnotnePrimesy;
    return {zasetrovat, zasetrovat || zdvojeniVzdy};
}

// ---- thinning ----

void NavrhniTVJenPlochu(const TVolaniAkce& v)
{
    lhp::NavrhniTVPlochuEtaze(v.lhc->GetEtazVzdy());
}

// Proposes the area first, then each species row. The share comes from the row's computed share,
// and each volume is round(share × stock / 100). For example, 20 % of a 350 m³ total gives 70, and
// 20 % of 123 m³/ha gives 24.6, rounded to 25. The colours depend on the storey having a property
// set.
void NavrhniTVDleVyhlPuv(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    lhp::NavrhniTVPlochuEtaze(e);
    TDrevinaMN* dreviny = e->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d)
            continue;
        d->SetBylEditovan(true);
        d->FN_ProcentoTV = d->GetSpocteneN_ProcentoTV();
        d->SetDR_TV(Zaokrouhli(static_cast<long double>(d->FN_ProcentoTV) * d->GetDR_ZAS_CEL() / 100));
        d->SetN_ObjemHaTV(Zaokrouhli(static_cast<long double>(d->FN_ProcentoTV) * d->GetDR_ZAS_HA() / 100));
        if (MaZnacky(e))
            Oznac(d, {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"}, BarvaInfoPozadi);
    }
}

// Both the area and the species volumes come from the table, in Procento mode, with the session
// switch deciding the flags.
void NavrhniTVPuv(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    lhp::NavrhniTVPlochuEtaze(e);
    lhp::NavrhniTVDrevinEtaze(e, &v.pohled, TNavrhTVDreviny::Procento, PrimesiSPrepinacem(false));
}

// The session's ProbirkyZTabulky switch picks the table-based proposal; otherwise
// NavrhniTVDleVyhlPuv runs.
void NavrhniTVDleVyhl(const TVolaniAkce& v)
{
    if (lhp::ModelSession().ProbirkyZTabulky)
        NavrhniTVPuv(v);
    else
        NavrhniTVDleVyhlPuv(v);
}

// Species volumes only, with no area proposal. The second flag is forced on.
void NavrhniJenKubikyTVTabul(const TVolaniAkce& v)
{
    lhp::NavrhniTVDrevinEtaze(v.lhc->GetEtazVzdy(), &v.pohled, TNavrhTVDreviny::Procento, PrimesiSPrepinacem(true));
}

void NavrhniJenKubikyTVTabulVyhledy(const TVolaniAkce& v)
{
    lhp::NavrhniTVDrevinEtaze(v.lhc->GetEtazVzdy(), &v.pohled, TNavrhTVDreviny::Vyhled, PrimesiSPrepinacem(true));
}

// Ignores the session switch: both flags are always true.
void NavrhniKubikyTVTabulVynechModre(const TVolaniAkce& v)
{
    lhp::NavrhniTVDrevinEtaze(v.lhc->GetEtazVzdy(), &v.pohled, TNavrhTVDreviny::VynechModre, {true, true});
}

// ---- tending, felling, afforestation ----

void NavrhniPror(const TVolaniAkce& v)
{
    // Tending over the whole storey area, with urgency "1" and one pass.
    TEtaz* e = v.lhc->GetEtazVzdy();
    e->FPRO_P = e->FETAZ_PS;
    e->FPRO_NAL = QStringLiteral("1");
    e->FPRO_POC = 1;
    e->SetBylEditovan(true);
    if (MaZnacky(e))
        Oznac(e, {"PRO_P", "PRO_POC", "PRO_NAL"}, BarvaInfoPozadi);
}

// A PROC_HS of 0 or less means the whole storey area. For example, 30 % of 2.47 ha gives
// round(74.1) = 74, which is 0.74 ha. Each species then gets DR_TO = round(total stock × felling
// area / group area); 400 m³ × 0.74 / 2.0 gives 148.
void NavrhniTO(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    e->FTO_NAL = QStringLiteral("0");
    const int32_t procento = e->GetPROC_HS();
    e->FTO_P = procento <= 0 ? e->FETAZ_PS
                             : Zaokrouhli(static_cast<long double>(procento) * e->FETAZ_PS) / 100.0;
    e->FTO_DUVOD = QStringLiteral("0");
    e->FTO_ZPUSOB = QStringLiteral("1");
    if (MaZnacky(e))
        Oznac(e, {"TO_P_DEZ", "TO_ZPUSOB", "TO_NAL"}, BarvaInfoPozadi);
    e->SetBylEditovan(true);
    TPorostniSkupina* skupina = e->OwnerPorostniSkupina();
    const double plocha = skupina ? skupina->GetPlocha() : 0;
    TDrevinaMN* dreviny = e->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d)
            continue;
        d->SetBylEditovan(true);
        // A group without area gives no share of the stock: the volume stays.
        if (plocha != 0)
            d->SetDR_TO(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_CEL()) * e->FTO_P / plocha));
    }
}

// Does nothing when an afforestation area of at least 0.001 ha is already set. Otherwise it adds a
// row through PridejZalesneni and makes the first row current. Age 0 is tested last, so it wins: a
// storey of age 0 with 0.8 ha felled gets kind "1" and the whole group area.
void NavrhniZalesneni(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    if (e->GetZAL_P_DEZ() >= kNejmensiPlocha)
        return;
    SpustAkci(v.pohled, "PridejZalesneni");
    TZalesneniMN* radky = e->GetZalesneniMN();
    if (radky->GetCount() > 0)
        radky->SetAktualniPrvek(radky->Get(0));
    if (e->FTO_P > kNejmensiPlocha) {
        e->FZAL_DRUH = QStringLiteral("3");
        e->SetZAL_P_DEZ(e->FTO_P);
    }
    if (e->FVEK == 0) {
        e->FZAL_DRUH = QStringLiteral("1");
        e->SetZAL_P_DEZ(v.lhc->GetPorostniSkupinaVzdy()->GetPlocha());
    }
}

// The view's zasahDlePHS property decides. "p1" proposes tending, "v10" thinning, and any text
// starting with 't' felling. Any other value proposes nothing.
void NavrhniZasahDlePHS(const TVolaniAkce& v)
{
    const QString zasah = v.pohled.GetPropertyStringByName(QStringLiteral("zasahDlePHS"));
    if (zasah == QLatin1String("p1"))
        NavrhniPror(v);
    else if (zasah == QLatin1String("v10"))
        NavrhniTVDleVyhl(v);
    else if (zasah.startsWith(QLatin1Char('t')))
        NavrhniTO(v);
}

// ---- soil-improving share and management set ----

void DoplnMZD(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    // The question is focused on "Ne". "Ne" keeps the hand-entered value. "Ano" resets the colour
    // and goes on to the proposal.
    if (JeZadanoRucne(e, "MZDs")) {
        if (!ZeptejSe(QStringLiteral("Dotaz"), QStringLiteral("V etáži už je MZD zadáno ručně."),
                    QStringLiteral("Mám jej zrušit a navrhnout dle PHS?"), false)
                 .odpoved)
            return;
        e->SetBarva(QStringLiteral("MZDs"), BarvaBila);
    }
    if (!e->GetMusiBytMZD()) {
        // Cleared: a filled share that goes must reach the store.
        if (!e->GetMZDs().isEmpty())
            e->SetBylEditovan(true);
        e->SetMZDs(QString());
        return;
    }
    // -1 (not filled) when no regulation row matches.
    const int32_t dleHS = e->GetMZDDleHS();
    // The storey is written and marked edited only when the value from the management set differs.
    if (e->GetMZDi() != dleHS) {
        e->FMZDi = dleHS;
        e->SetBylEditovan(true);
    }
}

// A value outside the range leaves the current way of filling unchanged.
void ZpusobVyplneniPovinnehoMZD(const TVolaniAkce& v)
{
    // Only the rules the enumeration names.
    if (v.hodnota >= normalne && v.hodnota <= dlePelunky2011)
        v.lhc->FZpusobVyplneniPovinnehoMZD = static_cast<TZpusobVyplneniPovinnehoMZD>(v.hodnota);
}

// Exceptions from building or evaluating the condition reach the caller. HSzeSpecialnichRadku
// catches them; PrictiZastoupeni does not.
bool PodminkaPlati(TLHCPrezCele& pohled, const QString& podminka)
{
    // Each condition tree serves one evaluation.
    Owned<TElement> strom(CreateCondition(podminka));
    return ConditionHolds(&pohled, strom.get());
}

// The special sub-set rows decide the set of a storey without species rows:
// the last row whose condition holds. A faulty condition is reported and
// passed over.
void HSzeSpecialnichRadku(TLHCPrezCele& pohled, TEtaz* e, TSpecPodHSPhsMN* radky)
{
    // Later matching rows override earlier ones: if rows 1 and 3 hold, row 3's set stays. A row
    // whose condition throws is reported, and the loop goes on.
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = Radek<TSpecPodHSPhs>(radky, i);
        if (!r)
            continue;
        try {
            if (PodminkaPlati(pohled, r->FPodminHS))
                e->FHS = r->FUrciHS;
        } catch (const std::exception&) {
            lhp::UI().ShowMessage(QStringLiteral("chyba v podmínce ") + r->FPodminHS);
        }
    }
}

// Adds the share of the current species row to every special row whose
// condition holds on the view; whether any held. Errors reach the caller.
bool PrictiZastoupeni(TLHCPrezCele& pohled, TSpecPodHSPhsMN* radky, int32_t zast)
{
    // Worked case: a share of 30 with two holding rows adds 30 to each of them and returns true.
    bool nejaka = false;
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = Radek<TSpecPodHSPhs>(radky, i);
        if (r && PodminkaPlati(pohled, r->FPodminHS)) {
            r->FZastoupHS += zast;
            nejaka = true;
        }
    }
    return nejaka;
}

// The special rows weigh the species rows: a row whose minimum share is
// below its sum decides (the last such row), else a row summing to 50 % or
// more (the first of the largest).
void HSzeZastoupeni(TLHCPrezCele& pohled, TEtaz* e, TSpecPodHSPhsMN* radky)
{
    constexpr int32_t kRozhodujiciPodil = 50;
    // The sums are reset on every call, so they reflect only this pass.
    for (int32_t i = 0; i < radky->GetCount(); ++i)
        if (auto* r = Radek<TSpecPodHSPhs>(radky, i))
            r->FZastoupHS = 0;
    TDrevinaMN* dreviny = e->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d)
            continue;
        // The species row is made current so that conditions evaluated on the view see it.
        dreviny->SetAktualniPrvek(d);
        TPoskozeniMN* poskozeni = d->GetPoskozeniMN();
        if (poskozeni->GetCount() == 0) {
            PrictiZastoupeni(pohled, radky, d->FZAST);
            continue;
        }
        // Each damage row is made current; only until one of them has made
        // some condition hold are they evaluated.
        bool hotovo = false;
        // The loop still walks every damage row after a hit, so the last damage row is left
        // current.
        for (int32_t j = 0; j < poskozeni->GetCount(); ++j) {
            poskozeni->SetAktualniPrvek(poskozeni->Get(j));
            if (!hotovo)
                hotovo = PrictiZastoupeni(pohled, radky, d->FZAST);
        }
    }
    if (radky->GetCount() == 0)
        return;
    bool rozhodl = false;
    // Worked case: row A has minimum "30" and sum 40, row B has minimum "60" and sum 45. A
    // decides, since 30 < 40, and B does not. Among several qualifying rows the later one wins.
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = Radek<TSpecPodHSPhs>(radky, i);
        if (r && TextNaCislo(r->FMinZastoupHS) < r->FZastoupHS) {
            e->FHS = r->FUrciHS;
            rozhodl = true;
        }
    }
    if (rozhodl)
        return;
    // Fallback: a largest sum of 55 sets its management set. A largest sum of 45 leaves the
    // Kolvin-based value in place.
    auto* nejvetsi = dynamic_cast<TSpecPodHSPhs*>(radky->MaxPrvek(QStringLiteral("ZastoupHS")));
    if (nejvetsi && nejvetsi->FZastoupHS >= kRozhodujiciPodil)
        e->FHS = nejvetsi->FUrciHS;
}

void VypoctiHospSoub(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    const QString puvodni = e->FHS;
    // The Kolvin-based value comes first. The special rows refine it only when the code list has
    // them.
    e->FHS = e->GetHSdleKolvinNas();
    TCiselKruvo* kruvo = Kruvo(v.lhc);
    if (TSpecPodHSPhsMN* radky = kruvo ? kruvo->SpecPodHSPhsMN() : nullptr) {
        if (e->GetDrevinaMN()->GetCount() == 0)
            HSzeSpecialnichRadku(v.pohled, e, radky);
        else
            HSzeZastoupeni(v.pohled, e, radky);
    }
    if (e->FHS == puvodni)
        return;
    e->SetBylEditovan(true);
    // A set that was not entered by hand takes the new value without a question. A hand-entered
    // set gets a question focused on "Ano", and "Ano" marks the field yellow.
    if (!JeZadanoRucne(e, "HS"))
        return;
    const QString nove = e->FHS;
    const bool prepsat =
        ZeptejSe(QStringLiteral("Dotaz na změnu hospodářského souboru."),
               QStringLiteral("Hospodářský soubor ") + puvodni
                   + QStringLiteral(" byl zadán ručně, ale dle Kolvin zde má být soubor ") + nove + QLatin1Char('.'),
               QStringLiteral("Ma se soubor ") + puvodni + QStringLiteral(" přepsat na ") + nove + QLatin1Char('?'),
               true)
            .odpoved;
    if (prepsat) {
        e->SetBylEditovan(true);
        e->SetBarva(QStringLiteral("HS"), BarvaZluta);
    } else {
        // The old set stays; the edited mark too.
        e->FHS = puvodni;
    }
}

// The row of the management-set code list of the storey's set, made the
// list's current row; none when the list lacks it.
TCisHs* RadekHS(TLHC* lhc, TEtaz* e)
{
    TCiselKruvo* kruvo = Kruvo(lhc);
    TCisHsMN* soubory = kruvo ? kruvo->cisHsMN() : nullptr;
    if (!soubory)
        return nullptr;
    // Looks up the row whose CISLO_HS equals the storey's set and makes it current, even when none
    // is found.
    auto* r = dynamic_cast<TCisHs*>(soubory->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), e->FHS));
    soubory->SetAktualniPrvek(r);
    return r;
}

void VypoctiObmytiObnDobu(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    TCisHs* r = RadekHS(v.lhc, e);
    // Without a matching row all three values become 0.
    e->FOBMYTI = r ? r->FOBMYTI : 0;
    e->FOBN_DOBA = r ? r->FOBN_DOBA : 0;
    e->FPOC_OBNOVY = r ? r->GetPOC_OBNOVY() : 0;
    e->SetBylEditovan(true);
}

void VypoctiHOSP_ZP(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    TCisHs* r = RadekHS(v.lhc, e);
    if (TPorostniSkupina* s = e->OwnerPorostniSkupina())
        s->FHOSP_ZP = r ? r->FHOSP_ZP : 1;
}

// The PLT of an area element from its forest type.
void SpoctiPLT(TLesniPlosnyPrvek* prvek)
{
    // The present-mode callers may pass null, which does nothing. The element is written and
    // marked edited only when the value differs.
    if (!prvek)
        return;
    const QString plt = prvek->GetPLTdleLT_z_tabulky();
    if (plt == prvek->FPLT)
        return;
    prvek->FPLT = plt;
    prvek->SetBylEditovan(true);
}

void SpoctiPLT_PSK(const TVolaniAkce& v)
{
    SpoctiPLT(v.lhc->GetPorostniSkupinakdyzJe());
}

void SpoctiPLT_BZL(const TVolaniAkce& v)
{
    SpoctiPLT(v.lhc->GetBezlesikdyzJe());
}

void SpoctiCIL_HS_PSK(const TVolaniAkce& v)
{
    TPorostniSkupina* s = v.lhc->GetPorostniSkupinakdyzJe();
    if (!s)
        return;
    // The group is written and marked edited only when the tabled value differs from the stored
    // one.
    const int32_t cil = s->GetCIL_HSdleLT_z_tabulky();
    if (cil == s->FCIL_HS)
        return;
    s->FCIL_HS = cil;
    s->SetBylEditovan(true);
}

// ---- stock, shares and stocking ----

void VypoctiZasoby(const TVolaniAkce& v)
{
    // An empty storey returns before the species row reader is reached. The stock is computed
    // before the felling and thinning completions run on the same row.
    if (v.lhc->GetEtazVzdy()->GetDrevinaMN()->GetCount() == 0)
        return;
    TDrevina* d = v.lhc->GetDrevinaVzdyN();
    d->vypoctiZasoby();
    d->dopoctiTO();
    d->vypoctiTVDleZpZadTV();
}

void Zasoba_z_TL_ST(const TVolaniAkce& v)
{
    if (v.lhc->GetEtazVzdy()->GetDrevinaMN()->GetCount() == 0)
        return;
    // Derives the stock by Zasoba_z_TL_ST first, then recomputes the volumes from it.
    TDrevina* d = v.lhc->GetDrevinaVzdyN();
    d->Zasoba_z_TL_ST();
    d->vypoctiZasoby();
}

void VypoctiVsechnyZasobyvEtazi(const TVolaniAkce& v)
{
    TDrevinaMN* dreviny = v.lhc->GetEtazVzdy()->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        dreviny->SetAktualniPrvek(dreviny->Get(i));
        // The property is read anew on each pass, since it concerns the row just made current. A
        // conflict runs the message action instead of the recomputation.
        if (v.pohled.GetPropertyIntByName(QStringLiteral("KonfliktBarevVZasobach")) < 1)
            VypoctiZasoby(v);
        else
            SpustAkci(v.pohled, "OzviSeNaKonfliktBarev");
    }
}

void VypoctiBonA(const TVolaniAkce& v)
{
    TDrevina* d = v.lhc->GetDrevinaVzdy();
    // Unlike ZeptejSeAVypoctiBonA, this overwrites without a question and leaves the colour alone.
    const int32_t vypoctena = d->GetBON_AVypoctena();
    if (vypoctena == d->FBON_A)
        return;
    d->SetBylEditovan(true);
    d->SetBON_A(vypoctena);
}

void VypoctiZastoupeni(const TVolaniAkce& v)
{
    v.lhc->GetEtazVzdy()->VypoctiZastoupeni();
}

void VypoctiParcialniPlochy(const TVolaniAkce& v)
{
    v.lhc->GetPorostniSkupinaVzdy()->ETAZ_PPzPSK_PdleQRD();
}

void VypoctiZakmeneni(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    // A selection forest keeps its stocking.
    if (v.lhc->GetPorostVzdy()->FVyb_Les == QLatin1String("A"))
        return;
    const int32_t vypoctene = e->GetPocitaneZakmeneniInt();
    // Nothing changes when the stocking already matches, or when the stock from share and stocking
    // equals the storey's total stock.
    if (e->FZAKM == vypoctene || e->GetEtazZAS_CELzeZASTaZAKM() == e->GetEtaz_ZAS_CELK())
        return;
    e->FZAKM = vypoctene;
    e->SetBylEditovan(true);
    // A hand-entered value is still overwritten. The user hears a beep and the field turns yellow.
    if (JeZadanoRucne(e, "ZAKM")) {
        HlaskaSPipnutim(QStringLiteral("Zakmenění bylo zadáno ručně, ale neodpovídá vypočítanému, bude změněno."));
        e->SetBarva(QStringLiteral("ZAKM"), BarvaZluta);
    }
    // The partial areas are recomputed after the stocking changes.
    VypoctiParcialniPlochy(v);
}

void vypoctiDR_TOPoTBH(const TVolaniAkce& v)
{
    v.lhc->GetEtazVzdy()->DoplnDR_TOPoTBH();
}

// ---- completions of dependent values ----

// The storey's species rows (present mode): none without a storey.
TDrevinaMN* DrevinyPritomneEtaze(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazkdyzJe();
    return e ? e->GetDrevinaMN() : nullptr;
}

// The share from the reduced areas for every species row whose stock was
// entered by hand in `pole`; the other stock fields marked computed.
struct DopocetPodilu {
    const char* pole;
    // The four fields marked as computed once the share is derived.
    const char* spoctene[4];
};

// Each list names the other four of the five fields ZAST, DR_ZAS_CEL, DR_ZAS_HA, POCET_KMENU and
// VYCETNI_ZAKLADNA.
constexpr DopocetPodilu kPoDR_ZAS_CEL{"DR_ZAS_CEL", {"ZAST", "DR_ZAS_HA", "POCET_KMENU", "VYCETNI_ZAKLADNA"}};
constexpr DopocetPodilu kPoDR_ZAS_HA{"DR_ZAS_HA", {"ZAST", "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA"}};
constexpr DopocetPodilu kPoPOCET_KMENU{"POCET_KMENU", {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "VYCETNI_ZAKLADNA"}};
constexpr DopocetPodilu kPoVYCETNI_ZAKLADNA{"VYCETNI_ZAKLADNA", {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "POCET_KMENU"}};

// Only rows whose given field was entered by hand are touched. Their ZAST is taken from the
// reduced areas, and the other four fields get the info colour.
void DopoctiPodil(TLHC* lhc, const DopocetPodilu& dopocet)
{
    TDrevinaMN* dreviny = DrevinyPritomneEtaze(lhc);
    if (!dreviny)
        return;
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d || !JeZadanoRucne(d, dopocet.pole))
            continue;
        d->FZAST = d->GetZastoupenizRedukPl();
        for (const char* p : dopocet.spoctene)
            d->SetBarva(QLatin1String(p), BarvaInfoPozadi);
    }
}

void DopoctiPoDR_ZAS_CEL(const TVolaniAkce& v) { DopoctiPodil(v.lhc, kPoDR_ZAS_CEL); }
void DopoctiPoDR_ZAS_HA(const TVolaniAkce& v) { DopoctiPodil(v.lhc, kPoDR_ZAS_HA); }
void DopoctiPoPOCET_KMENU(const TVolaniAkce& v) { DopoctiPodil(v.lhc, kPoPOCET_KMENU); }
void DopoctiPoVYCETNI_ZAKLADNA(const TVolaniAkce& v) { DopoctiPodil(v.lhc, kPoVYCETNI_ZAKLADNA); }

// The percentage of a volume in a stock; 0 without stock.
int32_t Procento(int32_t objem, int32_t zasoba)
{
    // Worked case: 35 of 140 gives 25. A stock of 0 or less gives 0, so there is no division by
    // zero.
    return zasoba > 0 ? Zaokrouhli(static_cast<long double>(objem) / zasoba * 100) : 0;
}

void DopoctiDRTV_Proc(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazkdyzJe();
    if (!e)
        return;
    TDrevinaMN* dreviny = e->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d || !JeZadanoRucne(d, "N_ObjemHaTV"))
            continue;
        // Worked case: 24 m³/ha on 1.3 ha gives 31.2, rounded to 31, and 24 of a 120 m³/ha stock
        // gives 20 %.
        d->SetDR_TV(Zaokrouhli(static_cast<long double>(d->GetN_ObjemHaTV()) * e->FTV_P));
        d->FN_ProcentoTV = Procento(d->GetN_ObjemHaTV(), d->GetDR_ZAS_HA());
        Oznac(d, {"N_ProcentoTV", "DR_TV"}, BarvaInfoPozadi);
    }
}

void DopoctiTVHa_Proc(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazkdyzJe();
    if (!e)
        return;
    TDrevinaMN* dreviny = e->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = Radek<TDrevina>(dreviny, i);
        if (!d || !JeZadanoRucne(d, "DR_TV"))
            continue;
        // A thinning area of 0.001 ha or less gives 0 instead of dividing. Worked case: 70 m³ /
        // 2.8 ha gives 25, and 70 of a 350 m³ stock gives 20 %.
        d->SetN_ObjemHaTV(e->FTV_P > kNejmensiPlocha ? Zaokrouhli(d->GetDR_TV() / static_cast<long double>(e->FTV_P))
                                                     : 0);
        d->FN_ProcentoTV = Procento(d->GetDR_TV(), d->GetDR_ZAS_CEL());
        Oznac(d, {"N_ProcentoTV", "N_ObjemHaTV"}, BarvaInfoPozadi);
    }
}

void DopoctiTV(const TVolaniAkce& v)
{
    // Every species row is recomputed, whether or not it was entered by hand.
    TDrevinaMN* dreviny = DrevinyPritomneEtaze(v.lhc);
    if (!dreviny)
        return;
    for (int32_t i = 0; i < dreviny->GetCount(); ++i)
        if (auto* d = Radek<TDrevina>(dreviny, i))
            d->vypoctiTVDleZpZadTV();
}

void SpoctiZAL_P(const TVolaniAkce& v)
{
    TZalesneni* z = v.lhc->GetZalesnenikdyzJe();
    TEtaz* e = v.lhc->GetEtazkdyzJe();
    if (!z || !e)
        return;
    // Works in hundredths of a hectare: 40 % of 1.25 ha gives 50, stored as 0.50 ha. The
    // comparison is made in hundredths, so a stored area that differs only by float noise is not
    // rewritten.
    const int32_t setiny = Zaokrouhli(static_cast<long double>(z->FZAL_DR_P) * e->GetZAL_P_DEZ());
    if (Zaokrouhli(static_cast<long double>(z->FZAL_P) * 100) == setiny)
        return;
    z->FZAL_P = setiny / 100.0;
    z->SetBylEditovan(true);
}

void DopoctiZAL_DR_P(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazVzdy();
    if (e->GetZalesneniMN()->GetCount() == 0)
        return;
    TZalesneni* z = v.lhc->GetZalesneniVzdy();
    const double plocha = e->GetZAL_P_DEZ();
    // Without an afforestation area there is no share to give.
    if (plocha == 0)
        return;
    // Worked case: 0.5 ha out of 1.25 ha gives 40 %.
    const int32_t podil = Zaokrouhli(static_cast<long double>(z->FZAL_P) / plocha * 100);
    if (podil == z->FZAL_DR_P)
        return;
    z->SetBylEditovan(true);
    z->FZAL_DR_P = podil;
}

// Action names as the view's rules call them, each paired with its function.
constexpr TAkcePohledu kNavrhy[] = {
    {"NavrhniTVDleVyhl", &NavrhniTVDleVyhl},
    {"NavrhniTVJenPlochu", &NavrhniTVJenPlochu},
    {"NavrhniTVDleVyhlPuv", &NavrhniTVDleVyhlPuv},
    {"NavrhniTVPuv", &NavrhniTVPuv},
    {"NavrhniJenKubikyTVTabul", &NavrhniJenKubikyTVTabul},
    {"NavrhniJenKubikyTVTabulVyhledy", &NavrhniJenKubikyTVTabulVyhledy},
    {"NavrhniKubikyTVTabulVynechModre", &NavrhniKubikyTVTabulVynechModre},
    {"NavrhniPror", &NavrhniPror},
    {"NavrhniTO", &NavrhniTO},
    {"NavrhniZalesneni", &NavrhniZalesneni},
    {"NavrhniZasahDlePHS", &NavrhniZasahDlePHS},
    {"DoplnMZD", &DoplnMZD},
    {"ZpusobVyplneniPovinnehoMZD", &ZpusobVyplneniPovinnehoMZD},
    {"VypoctiHospSoub", &VypoctiHospSoub},
    {"VypoctiObmytiObnDobu", &VypoctiObmytiObnDobu},
    {"VypoctiHOSP_ZP", &VypoctiHOSP_ZP},
    {"SpoctiPLT_PSK", &SpoctiPLT_PSK},
    {"SpoctiPLT_BZL", &SpoctiPLT_BZL},
    {"SpoctiCIL_HS_PSK", &SpoctiCIL_HS_PSK},
    {"VypoctiZasoby", &VypoctiZasoby},
    {"Zasoba_z_TL_ST", &Zasoba_z_TL_ST},
    {"VypoctiVsechnyZasobyvEtazi", &VypoctiVsechnyZasobyvEtazi},
    {"VypoctiBonA", &VypoctiBonA},
    {"VypoctiZastoupeni", &VypoctiZastoupeni},
    {"VypoctiParcialniPlochy", &VypoctiParcialniPlochy},
    {"VypoctiZakmeneni", &VypoctiZakmeneni},
    {"vypoctiDR_TOPoTBH", &vypoctiDR_TOPoTBH},
    {"DopoctiPoDR_ZAS_CEL", &DopoctiPoDR_ZAS_CEL},
    {"DopoctiPoDR_ZAS_HA", &DopoctiPoDR_ZAS_HA},
    {"DopoctiPoPOCET_KMENU", &DopoctiPoPOCET_KMENU},
    {"DopoctiPoVYCETNI_ZAKLADNA", &DopoctiPoVYCETNI_ZAKLADNA},
    {"DopoctiDRTV_Proc", &DopoctiDRTV_Proc},
    {"DopoctiTVHa_Proc", &DopoctiTVHa_Proc},
    {"DopoctiTV", &DopoctiTV},
    {"SpoctiZAL_P", &SpoctiZAL_P},
    {"DopoctiZAL_DR_P", &DopoctiZAL_DR_P},
};

}  // namespace

namespace lhp::pohled {

// The span views a constant table and stays valid for the whole run.
std::span<const TAkcePohledu> AkceNavrhu()
{
    return kNavrhy;
}

}  // namespace lhp::pohled

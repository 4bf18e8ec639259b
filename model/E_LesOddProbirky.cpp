// The thinning of a species row: how it was entered, the percentage the
// stand rules propose with the volumes that follow from it, the control
// value of the volume per hectare, and the recomputation of the two values
// that were not entered; and the storey's thinning area, whose change
// recomputes the thinning of every row.
//
// "round" here is to the nearest integer with halves to even, computed in
// extended precision.
#include "model/E_LesOdd.h"

#include "model/ModelSession.h"
#include "platform/NumberFormat.h"

namespace {

// Rule function set by SetSpoctiProcentoTV. While it is null, GetSpocteneN_ProcentoTV throws.
TSpoctiProcentoTV gSpoctiProcentoTV = nullptr;

int32_t Zaokrouhli(long double x)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

double PlochaProbirky(TDrevina* d)
{
    TEtaz* etaz = d->OwnerEtaz();
    // A row without an owning storey gets area 0, so volumes per area come out as 0.
    return etaz ? etaz->FTV_P : 0;
}

bool JeModra(TDrevina* d, const char* pole)
{
    // A field shown in blue counts as entered by hand; vypoctiTVDleZpZadTV relies on this.
    return JeModraBarva(d->GetBarva(QLatin1String(pole)));
}

}  // namespace

void SetSpoctiProcentoTV(TSpoctiProcentoTV fn)
{
    gSpoctiProcentoTV = fn;
}

// ---- species row ----

TZpZadTV TDrevina::GetZpZadTVT()
{
    bool cislo = false;
    // The method is stored as text. Only a trimmed "2" or "3" selects by hectare or by total;
    // blank or non-numeric text reads as by percentage.
    const int32_t n = FZpZadTV.trimmed().toInt(&cislo);
    if (cislo && n == 2)
        return TVDleHA;
    if (cislo && n == 3)
        return TVDleCEL;
    return TVDleProc;
}

void TDrevina::SetZpZadTVT(TZpZadTV v)
{
    // Stored as the enum value plus one, the text form that GetZpZadTVT and
    // GetKontrolniN_ObjemHaTV read back.
    FZpZadTV = QString::number(static_cast<int>(v) + 1);
}

int32_t TDrevina::GetSpocteneN_ProcentoTV()
{
    if (!gSpoctiProcentoTV)
        throw Exception(QStringLiteral("Pravidla probírek nejsou zavedena."));
    TEtaz* etaz = OwnerEtaz();
    TPorostniSkupina* skupina = etaz ? etaz->OwnerPorostniSkupina() : nullptr;
    const QString lt = skupina ? skupina->FLT : QString();
    // The second character of the group's forest type is passed on; a type shorter than two
    // characters gives a blank.
    const QChar edaficka = lt.size() >= 2 ? lt[1] : QLatin1Char(' ');
    // The row's share and 100 minus that share go in as separate arguments, together with the
    // session's setting.
    return gSpoctiProcentoTV(FDR_ZKR, etaz ? etaz->FZAKM : 0, etaz ? etaz->FVEK : 0, FZAST, 100 - FZAST, FBON_A,
                             edaficka, lhp::ModelSession().ZasetrovatHodnotnePrimesy);
}

int32_t TDrevina::GetSpocteneN_ObjemHaTV()
{
    // For example, 15 % of 240 per hectare gives 36.
    return Zaokrouhli(static_cast<long double>(GetSpocteneN_ProcentoTV()) * GetDR_ZAS_HA() / 100);
}

int32_t TDrevina::GetSpocteneDR_TV()
{
    return Zaokrouhli(static_cast<long double>(GetSpocteneN_ProcentoTV()) * GetDR_ZAS_CEL() / 100);
}

int32_t TDrevina::GetKontrolniN_ObjemHaTV()
{
    // -1000 marks a method with no rule of its own. Such a method falls back to the stored volume
    // per hectare, like method "2".
    constexpr int32_t kNeurceno = -1000;
    int32_t vysledek = kNeurceno;
    const QString zpusob = FZpZadTV.trimmed();
    if (zpusob == QLatin1String("1")) {
        vysledek = Zaokrouhli(static_cast<long double>(GetDR_ZAS_HA()) / 100 * FN_ProcentoTV);
    } else if (zpusob == QLatin1String("2")) {
        vysledek = GetN_ObjemHaTV();
    } else if (zpusob == QLatin1String("3")) {
        vysledek = 0;
        const double plocha = PlochaProbirky(this);
        // By total with an area below 0.001 gives 0, not a division; for example, total 50 over
        // area 2.5 gives 20.
        if (plocha >= 0.001)
            vysledek = Zaokrouhli(GetDR_TV() / static_cast<long double>(plocha));
    }
    return vysledek == kNeurceno ? GetN_ObjemHaTV() : vysledek;
}

void TDrevina::vypoctiTVDleZpZadTV()
{
    TStrazOdkorneni bezKury(false);
    // The last value entered by hand decides.
    SetZpZadTVT(TVDleProc);
    if (JeModra(this, "N_ProcentoTV"))
        SetZpZadTVT(TVDleProc);
    if (JeModra(this, "N_ObjemHaTV"))
        SetZpZadTVT(TVDleHA);
    if (JeModra(this, "DR_TV"))
        SetZpZadTVT(TVDleCEL);

    const double plocha = PlochaProbirky(this);
    const int32_t zasobaHa = GetDR_ZAS_HA();
    // The three values are taken before recomputing, so the row is flagged as edited only when one
    // of them actually changes.
    const int32_t procentoPred = FN_ProcentoTV;
    const int32_t objemHaPred = GetN_ObjemHaTV();
    const int32_t celkemPred = GetDR_TV();
    auto procentoZObjemuHa = [&] {
        FN_ProcentoTV =
            zasobaHa > 0 ? Zaokrouhli(static_cast<long double>(GetN_ObjemHaTV()) / zasobaHa * 100) : 0;
    };
    switch (GetZpZadTVT()) {
    case TVDleProc:
        // For example, stock 200, 10 % and area 1.5 give 20 per hectare and 30 in total.
        SetN_ObjemHaTV(Zaokrouhli(static_cast<long double>(zasobaHa) * FN_ProcentoTV / 100));
        SetDR_TV(Zaokrouhli(static_cast<long double>(GetN_ObjemHaTV()) * plocha));
        break;
    case TVDleHA:
        procentoZObjemuHa();
        SetDR_TV(Zaokrouhli(static_cast<long double>(GetN_ObjemHaTV()) * plocha));
        break;
    case TVDleCEL:
        // An area of 0.001 or less gives 0 per hectare; the percentage is then derived from that.
        SetN_ObjemHaTV(plocha > 0.001 ? Zaokrouhli(GetDR_TV() / static_cast<long double>(plocha)) : 0);
        procentoZObjemuHa();
        break;
    }
    // Comparison is against the values taken before the switch. Setting the method alone does not
    // flag the row.
    if (FN_ProcentoTV != procentoPred || GetN_ObjemHaTV() != objemHaPred || GetDR_TV() != celkemPred)
        SetBylEditovan(true);
}

// ---- storey ----

void TEtaz::DR_TVPodlePlochy()
{
    TDrevinaMN* dreviny = GetDrevinaMN();
    // Elements that are not TDrevina are skipped.
    for (int32_t i = 0; i < dreviny->GetCount(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i)))
            d->vypoctiTVDleZpZadTV();
}

void TEtaz::SetTV_P_DEZ(double v)
{
    // An exact repeat of the current area does nothing: no row is recomputed or flagged.
    if (v == FTV_P)
        return;
    FTV_P = v;
    TDrevinaMN* dreviny = GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        if (auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i))) {
            d->vypoctiTVDleZpZadTV();
            // Every species row is flagged as edited, even when its values did not change;
            // vypoctiTVDleZpZadTV flags only on a change.
            d->SetBylEditovan(true);
        }
    }
}

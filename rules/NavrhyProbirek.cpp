// The thinning proposal of a storey from the thinning rows, and its parts.
#include "rules/NavrhyProbirek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ProbirkaPhs.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "rules/DrevinyAProbirky.h"
#include "rules/LHCPrezCele.h"
#include "script/creacond.h"

#include <initializer_list>

namespace lhp {

namespace {

constexpr int32_t kMezPrimesi = 25;      // a share below it is an admixture
constexpr int32_t kVekNalehaveProbirky = 40;

int32_t Zaokrouhli(long double x)
{
    return static_cast<int32_t>(RoundHalfEven(x));
}

// The volume a percentage gives of a stock.
int32_t Podil(int32_t procento, int32_t zasoba)
{
    return Zaokrouhli(static_cast<long double>(procento) * zasoba / 100);
}

bool JeModre(TObecnyLesniPrvek* prvek, const char* pole)
{
    return BarvaNaKod(prvek->GetBarva(QLatin1String(pole))) == BarvaNaKod(BarvaModra);
}

// Whether the storey keeps field marks, so that a proposal marks what it
// computed.
bool MaZnacky(TEtaz* etaz)
{
    return etaz->VlastnostiMN() != nullptr;
}

void OznacSpoctene(TObecnyLesniPrvek* prvek, std::initializer_list<const char*> pole)
{
    for (const char* p : pole)
        prvek->SetBarva(QLatin1String(p), BarvaInfoPozadi);
}

// Whether the thinning row applies to the species on the record.
bool RadekPlati(const TProbirkaPhs* radek, const QString& drevina, TElement* zaznam)
{
    if (!radek->obsahujeDrevinu(drevina))
        return false;
    if (radek->FPodminka.trimmed().isEmpty() || OdstranMezery(radek->FPodminka).toUpper() == QLatin1String("VZDY"))
        return true;
    // Each condition tree serves one evaluation.
    Owned<TElement> podminka(CreateCondition(radek->FPodminka));
    return ConditionHolds(zaznam, podminka.get());
}

// The percentage after the admixture rule; `test` is the percentage whose
// sign decides whether the rule applies.
int32_t PoPrimesi(int32_t procento, int32_t test, TDrevina* d, TPrimesiTV primesi)
{
    if (test <= 0 || d->FZAST >= kMezPrimesi || (!primesi.deleni && !primesi.zdvojeni))
        return procento;
    return UpravProcentoPrimesi(procento, IndexDreviny(d->FDR_ZKR), primesi.deleni, primesi.zdvojeni);
}

void ObjemyZProcenta(TDrevina* d)
{
    d->SetDR_TV(Podil(d->FN_ProcentoTV, d->GetDR_ZAS_CEL()));
    d->SetN_ObjemHaTV(Podil(d->FN_ProcentoTV, d->GetDR_ZAS_HA()));
}

void PouzijRadek(TEtaz* etaz, TDrevina* d, const TProbirkaPhs* radek, TNavrhTVDreviny druh, TPrimesiTV primesi)
{
    const int32_t procento = radek->ProcTVPodleVeku(etaz->FVEK);
    switch (druh) {
    case TNavrhTVDreviny::Procento:
        d->FN_ProcentoTV = PoPrimesi(procento, procento, d, primesi);
        ObjemyZProcenta(d);
        if (MaZnacky(etaz))
            OznacSpoctene(d, {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"});
        break;
    case TNavrhTVDreviny::Vyhled:
        d->FSpocteneN_ProcentoTVVyhled = PoPrimesi(procento, d->FN_ProcentoTV, d, primesi);
        break;
    case TNavrhTVDreviny::VynechModre:
        if (!JeModre(d, "N_ProcentoTV") && !JeModre(d, "N_ObjemHaTV") && !JeModre(d, "DR_TV"))
            d->FN_ProcentoTV = PoPrimesi(procento, procento, d, primesi);
        ObjemyZProcenta(d);
        break;
    }
}

}  // namespace

void NavrhniTVPlochuEtaze(TEtaz* etaz)
{
    etaz->FTV_P = etaz->FETAZ_PS;
    etaz->FTV_NAL = etaz->FVEK <= kVekNalehaveProbirky ? QStringLiteral("1") : QStringLiteral("0");
    etaz->FTV_POC = 1;
    if (MaZnacky(etaz))
        OznacSpoctene(etaz, {"TV_P", "TV_POC", "TV_NAL"});
    etaz->SetBylEditovan(true);
}

void NavrhniTVDrevinEtaze(TEtaz* etaz, TElement* zaznam, TNavrhTVDreviny druh, TPrimesiTV primesi)
{
    auto* kruvo = dynamic_cast<TCiselKruvo*>(etaz->GetciselKruvoOwnEnt());
    TProbirkaPhsMN* radky = kruvo ? kruvo->ProbirkaPhsMN() : nullptr;
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    TElement* puvodni = dreviny->GetAktualniPrvek();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i));
        if (!d)
            continue;
        dreviny->SetAktualniPrvek(d);
        // Marked before anything is known: a row that a rule rewrites below
        // must reach the store.
        d->SetBylEditovan(true);
        if (!radky)
            continue;
        const QString drevina = d->GetDR_ZKR();
        for (int32_t j = 0; j < radky->GetCount(); ++j) {
            auto* radek = dynamic_cast<TProbirkaPhs*>(radky->Get(j));
            if (radek && RadekPlati(radek, drevina, zaznam))
                PouzijRadek(etaz, d, radek, druh, primesi);
        }
    }
    dreviny->SetAktualniPrvek(puvodni);
}

void navrhniNavrhniTVpuvProEtaz(TEtaz* etaz)
{
    NavrhniTVPlochuEtaze(etaz);
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    pohled->FLHCpc = dynamic_cast<TLHC*>(etaz->GetLHCOwnEnt());
    const bool zasetrovat = ModelSession().ZasetrovatHodnotnePrimesy;
    NavrhniTVDrevinEtaze(etaz, pohled.get(), TNavrhTVDreviny::Procento, {zasetrovat, zasetrovat});
}

}  // namespace lhp

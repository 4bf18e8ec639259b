// What a storey must carry: whether it is a clearing, whether it needs a
// felling-reason record, whether it must carry a share of soil-improving
// and stabilising species (MZD) by the unit's rule, with the text forms of
// that share; the side-storey mark, the intervention that the
// management-set table proposes and the entry to the proposed management set
// (the stand rules compute it).
//
// The share is stored in MZDi; -1 means "not filled". A new storey holds 0,
// so it counts as filled.
#include "model/E_LesOdd.h"

#include "forest_base/CiselKruvo.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"

namespace {

constexpr int32_t kNevyplneno = -1;

TNavrhHSdleKolvin gNavrhHSdleKolvin = nullptr;

}  // namespace

void SetNavrhHSdleKolvin(TNavrhHSdleKolvin fn)
{
    gNavrhHSdleKolvin = fn;
}

bool TEtaz::GetJeHolina()
{
    return FVEK == 0 && GetDrevinaMN()->GetCount() == 0 &&
           (FZAL_DRUH == QLatin1String("1") || FZAL_DRUH == QLatin1String("4") || FZAL_DRUH == QLatin1String("-"));
}

bool TEtaz::GetMusiBytDTO()
{
    if (FVEK < 80 && (GetEtaz_TO() > 0 || FTO_P > 0.001))
        return true;
    const int32_t duvod = TextNaCislo(OdstranMezery(FTO_DUVOD));
    return (duvod >= 1 && duvod <= 6) || FTO_P > 1.001;
}

TZpusobVyplneniPovinnehoMZD TEtaz::PravidloMZDJednotky()
{
    auto* lhc = dynamic_cast<TLHC*>(GetLHCOwnEnt());
    return lhc ? lhc->FZpusobVyplneniPovinnehoMZD : dlePelunky2011;
}

bool TEtaz::GetMusiBytMZD()
{
    return MusiBytMZDDlePravidla(PravidloMZDJednotky());
}

bool TEtaz::MusiBytMZDDlePravidla(TZpusobVyplneniPovinnehoMZD pravidlo)
{
    const bool stara = FVEK > 80 || FTO_P > 0.004;
    const bool obnova = FPOC_OBNOVY > 0 && FVEK >= FPOC_OBNOVY;
    const bool holinaNeboZalesneni = GetJeHolina() || FZAL_DRUH == QLatin1String("6");
    if (pravidlo != dlePelunky2011)
        return stara || obnova || (pravidlo == dleMervany && GetPROC_HS() > 0) || holinaNeboZalesneni;
    // A small clearing must carry the share only once one was filled in.
    if (holinaNeboZalesneni)
        return FETAZ_PS >= 0.081 || FMZDi != kNevyplneno;
    return stara || (obnova && PovolenaTezbaDleObmytiHS());
}

int32_t TEtaz::GetMZDi()
{
    return FMZDi == kNevyplneno ? 0 : FMZDi;
}

QString TEtaz::GetMZDs()
{
    return FMZDi == kNevyplneno ? QString() : QString::number(FMZDi);
}

void TEtaz::SetMZDs(const QString& v)
{
    if (OdstranMezery(v).isEmpty()) {
        FMZDi = kNevyplneno;
        return;
    }
    bool ok = false;
    const int32_t n = v.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(v));
    FMZDi = n;
}

QString TEtaz::GetMZD_xml()
{
    if (!GetMusiBytMZD())
        return QString();
    if (FMZDi != kNevyplneno)
        return QString::number(FMZDi);
    return lhp::ModelSession().VMzdNeexportovatMezeruJakoNulu ? QString() : QStringLiteral("0");
}

void TEtaz::SetEtVedle(const QString& v)
{
    const QString s = OdstranMezery(v);
    if (s.toUpper() == QLatin1String("A"))
        FEtVedle = QStringLiteral("A");
    else if (s.isEmpty())
        FEtVedle.clear();
}

QString TEtaz::GetzasahDlePHS()
{
    auto* kruvo = dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
    return kruvo ? kruvo->zasahDlePHS(FHS, FVEK) : QStringLiteral("neni CiselKruvo");
}

QString TEtaz::GetHSdleKolvinNas()
{
    return gNavrhHSdleKolvin ? gNavrhHSdleKolvin(this, false) : QString();
}

QString TEtaz::GetHSdleKolvinNasStary()
{
    return gNavrhHSdleKolvin ? gNavrhHSdleKolvin(this, true) : QString();
}

bool TPorost::EZvl_st(const QString& zvlSt)
{
    return GetZvlStMN()->ObsahujeZvlSt(zvlSt);
}

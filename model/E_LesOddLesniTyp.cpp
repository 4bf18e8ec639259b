// The forest type and what the plan derives from it: the prevailing
// forest-type group, forest type and vegetation zone of a stand and of a
// compartment (tallied by the area of the stand groups), the exchange forms
// that fall back on them, the site series, the target management set as
// text, the stand fills of PLT and CIL_HS from the forest type, and the
// damage count of a storey.
#include "model/E_LesOdd.h"

#include "framework/TextRoutines.h"

#include <algorithm>
#include <vector>

namespace {

using TypeInfos::Integer;
using TypeInfos::String;

// The tally of prevailing values: a key and an area per slot. A group goes
// to the first slot that bears its key or no key yet and keys that slot, so
// a group without a key lends its area to the next new value. The winner is
// the slot with the largest area, the first one on equal areas. It starts
// with 100 empty slots and grows when more distinct values come.
template <class Klic>
class Prevaha {
public:
    void Pridej(const Klic& klic, double plocha)
    {
        auto it = std::find_if(sloty_.begin(), sloty_.end(),
                               [&](const Slot& s) { return s.klic == klic || s.klic == Klic{}; });
        if (it == sloty_.end()) {
            sloty_.push_back({});
            it = sloty_.end() - 1;
        }
        it->plocha += plocha;
        it->klic = klic;
    }
    Klic Vitez() const
    {
        const Slot* nej = &sloty_.front();
        for (const Slot& s : sloty_)
            if (s.plocha > nej->plocha)
                nej = &s;
        return nej->klic;
    }

private:
    struct Slot {
        Klic klic{};
        double plocha = 0;
    };
    std::vector<Slot> sloty_ = std::vector<Slot>(100);
};

// The zone of a group: the digit that SLT begins with; 0 skips the group.
int32_t ZonaSkupiny(TPorostniSkupina* s)
{
    const QString slt = s->GetSLT();
    return slt.isEmpty() || !slt[0].isDigit() ? 0 : slt[0].digitValue();
}

template <class Klic, class Cteni>
void Zapocti(TPorost* porost, Prevaha<Klic>& prevaha, Cteni klicSkupiny)
{
    TPorostniSkupinaMN* mn = porost->GetPorostniSkupinaMN();
    for (int32_t i = 0; i < mn->GetCount(); ++i) {
        auto* s = static_cast<TPorostniSkupina*>(mn->Get(i));
        const Klic k = klicSkupiny(s);
        if constexpr (std::is_same_v<Klic, int32_t>)
            if (k == 0)
                continue;
        prevaha.Pridej(k, s->GetPlocha());
    }
}

template <class Klic, class Cteni>
Klic PrevladajiciVPorostu(TPorost* porost, Cteni klicSkupiny)
{
    Prevaha<Klic> prevaha;
    Zapocti(porost, prevaha, klicSkupiny);
    return prevaha.Vitez();
}

template <class Klic, class Cteni>
Klic PrevladajiciVOddeleni(TOddeleni* oddeleni, Cteni klicSkupiny)
{
    Prevaha<Klic> prevaha;
    TDilecMN* dilce = oddeleni->GetDilecMN();
    for (int32_t d = 0; dilce && d < dilce->GetCount(); ++d) {
        auto* dilec = static_cast<TDilec*>(dilce->Get(d));
        TPorostMN* porosty = dilec->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p)
            Zapocti(static_cast<TPorost*>(porosty->Get(p)), prevaha, klicSkupiny);
    }
    return prevaha.Vitez();
}

QString KlicSLT(TPorostniSkupina* s) { return s->GetSLT(); }
QString KlicLT(TPorostniSkupina* s) { return s->FLT; }

TOddeleni* OddeleniPorostu(TPorost* porost)
{
    TDilec* dilec = porost ? porost->OwnerDilec() : nullptr;
    return dilec ? dilec->OwnerOddeleni() : nullptr;
}

// The element's value when it has one, else the stand's prevailing value,
// else the compartment's.
template <class Klic>
Klic SPrevahou(TLesniPlosnyPrvek* prvek, Klic vlastni, Klic (TPorost::*zPorostu)(),
               Klic (TOddeleni::*zOddeleni)())
{
    if (vlastni != Klic{})
        return vlastni;
    TPorost* porost = prvek->OwnerPorost();
    if (!porost)
        return Klic{};
    const Klic p = (porost->*zPorostu)();
    if (p != Klic{})
        return p;
    TOddeleni* oddeleni = OddeleniPorostu(porost);
    return oddeleni ? (oddeleni->*zOddeleni)() : Klic{};
}

// Every stand group, non-stocked and other-land row of the stand, in this
// order.
template <class Akce>
void ProPlosnePrvky(TPorost* porost, Akce akce)
{
    for (TLesniMnozina* mn : {static_cast<TLesniMnozina*>(porost->GetPorostniSkupinaMN()),
                              static_cast<TLesniMnozina*>(porost->GetBezlesiMN()),
                              static_cast<TLesniMnozina*>(porost->GetJinyPozemekMN())})
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            akce(static_cast<TLesniPlosnyPrvek*>(mn->Get(i)));
}

}  // namespace

// ---- prevailing values ----

QString TPorost::Prevladajici_SLT() { return PrevladajiciVPorostu<QString>(this, KlicSLT); }
QString TPorost::Prevladajici_LT() { return PrevladajiciVPorostu<QString>(this, KlicLT); }
int32_t TPorost::Prevladajici_LVS() { return PrevladajiciVPorostu<int32_t>(this, ZonaSkupiny); }
QString TOddeleni::Prevladajici_SLT() { return PrevladajiciVOddeleni<QString>(this, KlicSLT); }
QString TOddeleni::Prevladajici_LT() { return PrevladajiciVOddeleni<QString>(this, KlicLT); }
int32_t TOddeleni::Prevladajici_LVS() { return PrevladajiciVOddeleni<int32_t>(this, ZonaSkupiny); }

// ---- area elements ----

void TLesniPlosnyPrvek::DeclareLesniTyp(PropertyTableBuilder& p)
{
    using L = TLesniPlosnyPrvek;
    p.Redeclare("CHS").Write<&L::SetCHS>();
    p.Add("LT_XML", String).Read<&L::GetLT_XML>().NotStored();
    p.Add("LVS_XML", Integer).Read<&L::GetLVS_XML>().NotStored();
    p.Add("PLT_XML", String).Read<&L::GetPLT_XML>().NotStored();
}

QString TLesniPlosnyPrvek::GetSLT_XML()
{
    return SPrevahou<QString>(this, GetSLT(), &TPorost::Prevladajici_SLT, &TOddeleni::Prevladajici_SLT);
}

QString TLesniPlosnyPrvek::GetLT_XML()
{
    const QString vlastni = OdstranMezery(FLT).isEmpty() ? QString() : FLT;
    return SPrevahou<QString>(this, vlastni, &TPorost::Prevladajici_LT, &TOddeleni::Prevladajici_LT);
}

int32_t TLesniPlosnyPrvek::GetLVS_XML()
{
    return SPrevahou<int32_t>(this, FLVS, &TPorost::Prevladajici_LVS, &TOddeleni::Prevladajici_LVS);
}

QString TLesniPlosnyPrvek::GetPLTdleLT_z_tabulkyAbyVyhovelPulcak_xml()
{
    return PLTAbyVyhovelPulcak(GetLT_XML());
}

QString TLesniPlosnyPrvek::GetPLT_XML()
{
    const QString bezMezer = OdstranMezery(FPLT);
    if (bezMezer.isEmpty() || bezMezer == QLatin1String("0"))
        return GetPLTdleLT_z_tabulkyAbyVyhovelPulcak_xml();
    return FPLT == QLatin1String("***") ? QStringLiteral("0") : FPLT;
}

void TLesniPlosnyPrvek::SetCHS(const QString& v)
{
    bool ok = false;
    const int32_t hs = DejCislice(v).toInt(&ok);
    FCIL_HS = ok ? hs : 0;
}

// ---- stand groups, non-stocked and other-land rows ----

void TPorostniSkupina::DeclareLesniTyp(PropertyTableBuilder& p)
{
    p.Add("STAN_RADA", String).Read<&TPorostniSkupina::GetSTAN_RADA>().NotStored();
}

QString TPorostniSkupina::GetSTAN_RADA()
{
    const QString slt = GetSLT();
    return slt.size() < 2 ? QString() : slt.mid(1, 1);
}

void TBezlesi::DeclareLesniTyp(PropertyTableBuilder& p)
{
    using B = TBezlesi;
    p.Redeclare("SLT_BZL").Read<&B::GetSLT_XML>();
    p.Redeclare("SLT_XML").Read<&B::GetSLT_XML>();
}

void TJinyPozemek::DeclareLesniTyp(PropertyTableBuilder& p)
{
    using J = TJinyPozemek;
    p.Redeclare("SLT_JP").Read<&J::GetSLT_XML>();
    p.Redeclare("SLT_XML").Read<&J::GetSLT_XML>();
}

// ---- stand fills from the forest type ----

void TPorost::DoplnPLTzLT()
{
    ProPlosnePrvky(this, [](TLesniPlosnyPrvek* e) { e->FPLT = e->GetPLTdleLT_z_tabulky(); });
}

void TPorost::DoplnPLTzLTAbyVyhovelPulcak()
{
    ProPlosnePrvky(this, [](TLesniPlosnyPrvek* e) { e->FPLT = e->GetPLTdleLT_z_tabulkyAbyVyhovelPulcak(); });
}

void TPorost::DoplnCIL_HSzLT()
{
    ProPlosnePrvky(this, [](TLesniPlosnyPrvek* e) { e->FCIL_HS = e->GetCIL_HSdleLT_z_tabulky(); });
}

// ---- storeys ----

void TEtaz::DeclareLesniTyp(PropertyTableBuilder& p)
{
    p.Add("PocetPoskozeniVEtazi", Integer).Read<&TEtaz::GetPocetPoskozeniVEtazi>().NotStored();
}

int32_t TEtaz::GetPocetPoskozeniVEtazi()
{
    int32_t n = 0;
    TDrevinaMN* dreviny = GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i)
        n += static_cast<TDrevina*>(dreviny->Get(i))->GetPoskozeniMN()->GetCount();
    return n;
}

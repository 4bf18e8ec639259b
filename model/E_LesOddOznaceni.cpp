// Designations of the plan elements: the writers of the designation fields
// (normalisation, renaming in the set, the refused duplicate stand group, the
// stock re-conversion on a species row's first code), the full and short
// printable designations, and the recursive edit marks.
#include "model/E_LesOdd.h"

#include "forest_base/BarkConversion.h"
#include "framework/ForestCodes.h"
#include "framework/KruvoUtils.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

// Names an element that a set holds after its designation: the set's prefix,
// a blank and the key. An element in no set takes `mimoMnozinu`, or keeps its
// name when that is null.
void Pojmenuj(TObecnyLesniPrvek* prvek, const QString& klic, const QString& mimoMnozinu = QString())
{
    if (TLesniMnozina* m = prvek->OwnerLesniMnozina()) {
        // A loaded element mostly has its name already (the set named it
        // after the same key).
        const QString& predpona = m->FPredponaName;
        const QString& jmeno = prvek->FName;
        if (jmeno.size() == predpona.size() + 1 + klic.size() && jmeno.startsWith(predpona)
            && jmeno.at(predpona.size()) == QLatin1Char(' ') && QStringView(jmeno).sliced(predpona.size() + 1) == klic)
            return;
        prvek->SetName(predpona + QLatin1Char(' ') + klic);
    } else if (!mimoMnozinu.isNull()) {
        prvek->SetName(mimoMnozinu);
    }
}

// The designation of an owner, or nothing when there is none.
template <class T>
QString Cele(T* vlastnik)
{
    return vlastnik ? vlastnik->GetCeleOznaceni() : QString();
}

template <class T>
QString Kratce(T* vlastnik)
{
    return vlastnik ? vlastnik->GetCeleOznaceniKratce() : QString();
}

template <class T>
void OznacVse(TLesniMnozina* m)
{
    for (int32_t i = 0; i < m->GetCount(); ++i)
        static_cast<T*>(m->Get(i))->NastavBylEditovan();
}

void OznacPrvky(TLesniMnozina* m)
{
    for (int32_t i = 0; i < m->GetCount(); ++i)
        static_cast<TObecnyLesniPrvek*>(m->Get(i))->SetBylEditovan(true);
}

}  // namespace

// ---- designation writers ----

void TOddeleni::SetODD(int32_t v)
{
    FODD = v;
    Pojmenuj(this, QString::number(v));
}

void TDilec::SetDIL(const QString& v)
{
    FDIL = v;
    Pojmenuj(this, v, QStringLiteral("DIL ") + v);
}

void TPorost::SetPOR(const QString& v)
{
    if (TrimText(v).isEmpty())
        return;
    FPOR = v;
    Pojmenuj(this, v, QStringLiteral("POR ") + v);
}

void TPorostniSkupina::SetPSK(const QString& v)
{
    const QString kod = NormalizujKodPSK(v);
    TLesniMnozina* m = OwnerLesniMnozina();
    if (m && kod != FPSK && m->HodnotaPropertyExistuje(QStringLiteral("PSK"), kod)) {
        HlaskaSPipnutim(QStringLiteral("Porostní skupina ") + kUvozovka + kod + kUvozovka
                        + QStringLiteral(" už existuje. Stávající skupina nebude přejmenována."));
        return;
    }
    FPSK = kod;
    Pojmenuj(this, kod, QStringLiteral("SKUP ") + kod);
}

void TEtaz::SetETAZ(const QString& v)
{
    FETAZ = DejCastPSK(v);
    Pojmenuj(this, FETAZ);
}

void TDrevina::SetDR_ZKR(const QString& v)
{
    const QString kod = DejZkratkuDreviny(v);
    // Volumes written through the bark-converting writers while the row had
    // no species were converted with the factor of no species: they are
    // converted again with the new species' factor.
    if (PocitatOdkorneneZasoby && TrimText(FDR_ZKR).isEmpty() && FDR_ZAS_CEL > 0) {
        for (int32_t* objem : {&FZAS_TAB_HA, &FDR_ZAS_HA, &FDR_ZAS_CEL, &FDR_TV, &FDR_TO})
            *objem = PrikorZasobu(OdkorZasobu(*objem, QString()), kod);
    }
    FDR_ZKR = kod;
    Pojmenuj(this, kod);
}

void TZalesneni::SetZAL_DR(const QString& v)
{
    FZAL_DR = DejZkratkuDreviny(v);
    Pojmenuj(this, FZAL_DR);
}

void TPoskozeni::SetPOSKOZ_D(int32_t v)
{
    FPOSKOZ_D = v;
    Pojmenuj(this, QString::number(v));
}

void TBezlesi::SetBZL(int32_t v)
{
    FBZL = v;
    Pojmenuj(this, QString::number(v));
}

void TJinyPozemek::SetJP(int32_t v)
{
    FJP = v;
    Pojmenuj(this, QString::number(v));
}

void TOstatni::SetOP(int32_t v)
{
    FOP = v;
    Pojmenuj(this, QString::number(v));
}

void TZvlSt::SetZVL_STATUT(const QString& v)
{
    Pojmenuj(this, v);
    FZVL_STATUT = v;
}

// ---- printable designations ----

QString TDilec::GetCeleOznaceni()
{
    TOddeleni* odd = OwnerOddeleni();
    return (odd ? odd->GetName() : QString()) + FDIL;
}

QString TDilec::GetCeleOznaceniKratce()
{
    TOddeleni* odd = OwnerOddeleni();
    return (odd ? QString::number(odd->FODD) : QString()) + FDIL;
}

QString TPorost::GetCeleOznaceni()
{
    return QStringLiteral("Porost: ") + Cele(OwnerDilec()) + FPOR;
}

QString TPorost::GetCeleOznaceniKratce()
{
    return Kratce(OwnerDilec()) + FPOR;
}

QString TPorostniSkupina::GetCeleOznaceni()
{
    return Cele(OwnerPorost()) + QStringLiteral(" Skup: ") + FPSK;
}

QString TPorostniSkupina::GetCeleOznaceniKratce()
{
    return Kratce(OwnerPorost()) + OdstranMezery(FPSK);
}

QString TEtaz::GetCeleOznaceni()
{
    return Cele(OwnerPorostniSkupina()) + QStringLiteral(" Etáž: ") + FETAZ;
}

QString TDrevina::GetCeleOznaceni()
{
    return Cele(OwnerEtaz()) + QStringLiteral(" Drev: ") + GetPropertyStringByName(QStringLiteral("DR_ZKR"));
}

QString TZalesneni::GetCeleOznaceni()
{
    return Cele(OwnerEtaz()) + QStringLiteral(" Zales: ")
           + TrimText(GetPropertyStringByName(QStringLiteral("ZAL_DR")));
}

QString TPoskozeni::GetCeleOznaceni()
{
    return Cele(OwnerDrevina()) + QStringLiteral(" Posk: ") + QString::number(FPOSKOZ_D);
}

QString TBezlesi::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" Bezlesí: ") + QString::number(FBZL);
}

QString TBezlesi::GetCeleOznaceniKratce()
{
    return Kratce(OwnerPorost()) + QString::number(FBZL);
}

QString TJinyPozemek::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" JinPoz: ") + QString::number(FJP);
}

QString TJinyPozemek::GetCeleOznaceniKratce()
{
    return Kratce(OwnerPorost()) + QString::number(FJP);
}

QString TOstatni::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" Ostatni: ") + QString::number(FOP);
}

QString TOstatni::GetCeleOznaceniKratce()
{
    return Kratce(OwnerPorost()) + QString::number(FOP);
}

QString TKategorie1::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" Ktg: ") + FKATEGORIE;
}

QString TZvlSt::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" zvl.st.: ") + FZVL_STATUT;
}

QString TOrg_Uroven::GetCeleOznaceni()
{
    return Kratce(OwnerPorost()) + QStringLiteral(" Org_U: ") + QString::number(FORG_UROVEN);
}

// ---- recursive edit marks ----

void TLesniPrvek::NastavBylEditovan()
{
    SetBylEditovan(true);
}

void TOddeleni::NastavBylEditovan()
{
    SetBylEditovan(true);
    if (TDilecMN* dilce = GetDilecMN())
        OznacVse<TDilec>(dilce);
}

void TDilec::NastavBylEditovan()
{
    SetBylEditovan(true);
    OznacVse<TPorost>(GetPorostMN());
}

void TPorost::NastavBylEditovan()
{
    SetBylEditovan(true);
    OznacVse<TPorostniSkupina>(GetPorostniSkupinaMN());
    OznacPrvky(GetBezlesiMN());
    OznacPrvky(GetJinyPozemekMN());
    OznacPrvky(GetOstatniMN());
}

void TPorostniSkupina::NastavBylEditovan()
{
    SetBylEditovan(true);
    TEtazMN* etaze = GetEtazMN();
    for (int32_t i = 0; i < etaze->GetCount(); ++i) {
        auto* etaz = static_cast<TEtaz*>(etaze->Get(i));
        etaz->SetBylEditovan(true);
        TDrevinaMN* dreviny = etaz->GetDrevinaMN();
        for (int32_t j = 0; j < dreviny->GetCount(); ++j) {
            auto* drevina = static_cast<TDrevina*>(dreviny->Get(j));
            drevina->SetBylEditovan(true);
            OznacPrvky(drevina->GetPoskozeniMN());
        }
        OznacPrvky(etaz->GetZalesneniMN());
    }
}

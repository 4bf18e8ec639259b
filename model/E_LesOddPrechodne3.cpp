// Temporary: the least of a few readers and one writer that the code-list
// names, the exchange forms and the organisational-level lists provide.
// This file and the declarations marked "Stand-in" in E_LesOdd.h go once
// those land; nothing else depends on them.
#include "model/E_LesOdd.h"

#include "framework/KruvoUtils.h"

// The stored forest-type group as it is.
QString TLesniPlosnyPrvek::GetSLT() { return FSLT; }

// The code of the i-th multi-valued protection code in place of its name.
static QString KodNasobneho(TNasobny_LongIntMN* kody, int32_t i)
{
    return QString::number(static_cast<TNasobny_LongInt*>(kody->Get(i))->FCISLO_LongInt);
}
QString TLesniPlosnyPrvek::GetIEVL_Nazev(int32_t i) { return KodNasobneho(GetEVL_KODmn(), i); }
QString TLesniPlosnyPrvek::GetINPP_Nazev(int32_t i) { return KodNasobneho(GetNPP_KODmn(), i); }
QString TLesniPlosnyPrvek::GetINPR_Nazev(int32_t i) { return KodNasobneho(GetNPR_KODmn(), i); }

// The felling method without blanks, empty for "0".
QString TEtaz::GetTO_ZPUSOB()
{
    QString s = FTO_ZPUSOB;
    s.remove(QLatin1Char(' '));
    return s == QLatin1String("0") ? QString() : s;
}
// The codes in place of their names.
QString TEtaz::GetTO_ZPUSOB_JenomNazev() { return GetTO_ZPUSOB(); }
QString TEtaz::GetZAL_DRUH_JenomNazev() { return FZAL_DRUH; }

// The stored species codes trimmed.
QString TDrevina::GetDR_ZKR() { return TrimText(FDR_ZKR); }
QString TZalesneni::GetZAL_DR() { return TrimText(FZAL_DR); }

// The organisational level 2 or 3: the code of that row, empty without it.
static QString UrovenOrganizace(TPorost* porost, int32_t i)
{
    TOrg_UrovenMN* urovne = porost->GetOrg_UrovenMN();
    return i < urovne->GetCount()
               ? QString::number(static_cast<TOrg_Uroven*>(urovne->Get(i))->FORG_UROVEN)
               : QString();
}
QString TPorost::GetORG_UROVEN2() { return UrovenOrganizace(this, 1); }
QString TPorost::GetORG_UROVEN3() { return UrovenOrganizace(this, 2); }

// The unit's code.
int32_t TOddeleni::GetOwnerLHC_KOD()
{
    TLHC* lhc = OwnerLHC();
    return lhc ? lhc->FLHC_KOD : 0;
}

// A group area of 0.001 ha or less is ignored.
void TPorostniSkupina::SetPSK_P(double v)
{
    if (v > 0.001)
        FPlocha = v;
}

// The three code lists of a stand: its forest categories, its special
// statuses and its organisational levels. Each list reads and writes as one
// joined text (the form of the stores, the exchange files and the record
// view); the first category and status are the main ones. Also the codes of
// a stand in the per-stand category table of the code lists, and the
// compartment identifier built from the levels of its first stand.
//
// The replacing writers free the rows they replace: a stand row rewritten
// from a list is no deletion that the stores must carry out, so nothing goes
// into the twin sets.
#include "model/E_LesOdd.h"

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"

namespace {

// Frees every row of the set's class, then makes one row per part of the
// separated list: named by the part, its code property set to it.
void NahradRadky(TLesniMnozina* mnozina, const TClass* trida, const QString& kodovaVlastnost,
                 const QString& seznam, const QString& oddelovac)
{
    mnozina->SmazEntityTridy(trida);
    mnozina->SetStringNasobnychPrvku(seznam, oddelovac);
    mnozina->SetStringNasobnychHodnot(kodovaVlastnost, seznam, oddelovac);
}

// The 31a/31b main categories that the edition for Skalovec replaces by a
// 31c anywhere in the list.
constexpr const char16_t* kNahrazovaneHlavni[] = {u"31a", u"31b"};
constexpr const char16_t* kNahradniHlavni = u"31c";

TMujTFDQueryTTable TabulkaKategoriiPorostu(TObecnyLesniPrvek* prvek)
{
    tciselnik* c = prvek->GetCiselnik();
    return c ? c->GetTB_PorKtg1() : TMujTFDQueryTTable();
}

}  // namespace

// ---- category set ----

QString TKategorie1MN::GetKategorieVcetnePrekryvu()
{
    return ZaSebouStr(QStringLiteral("KATEGORIE"), QStringLiteral("/"));
}

QString TKategorie1MN::GetKategorieVcetnePrekryvuSMezerama()
{
    return ZaSebouStr(QStringLiteral("KATEGORIE"), QStringLiteral(" "));
}

void TKategorie1MN::SetNovaKategorieVcetnePrekryvu(const QString& v)
{
    NahradRadky(this, TKategorie1::StaticClass(), QStringLiteral("KATEGORIE"), v, QStringLiteral("/"));
}

void TKategorie1MN::SetNovaKategorieVcetnePrekryvuSCarkama(const QString& v)
{
    NahradRadky(this, TKategorie1::StaticClass(), QStringLiteral("KATEGORIE"), v, QStringLiteral(","));
}

int32_t TKategorie1MN::GetKATEGORIEint()
{
    if (GetCount() == 0)
        return 0;
    auto* prvni = dynamic_cast<TKategorie1*>(Get(0));
    TPorost* porost = prvni ? prvni->OwnerPorost() : nullptr;
    return porost ? KategorieNaCislo(porost->GetHlavniKATEGORIE()) : 0;
}

// ---- special-status set ----

QString TZvlStMN::GetZvlStVcetnePrekryvu()
{
    return ZaSebouStr(QStringLiteral("ZVL_STATUT"), QStringLiteral("/"));
}

void TZvlStMN::SetNovaZvlStVcetnePrekryvu(const QString& v)
{
    NahradRadky(this, TZvlSt::StaticClass(), QStringLiteral("ZVL_STATUT"), v, QStringLiteral("/"));
}

void TZvlStMN::SetNovaZvlStVcetnePrekryvuSCarkama(const QString& v)
{
    NahradRadky(this, TZvlSt::StaticClass(), QStringLiteral("ZVL_STATUT"), v, QStringLiteral(","));
}

void TZvlStMN::SetZvlStVcetnePrekryvuBezMazani(const QString& v)
{
    // The old rows step aside, the list makes its rows, and each old row
    // comes back in place of a new row of the same status: an old row keeps
    // its other data (marks, the stand-record flag).
    Owned<TZvlStMN> stranou(new TZvlStMN);
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        TElement* stary = Get(i);
        RemoveElement(stary);
        stranou->AddElement(stary);
    }
    NahradRadky(this, TZvlSt::StaticClass(), QStringLiteral("ZVL_STATUT"), v, QStringLiteral("/"));
    for (int32_t i = stranou->GetCount() - 1; i >= 0; --i) {
        auto* stary = static_cast<TZvlSt*>(stranou->Get(i));
        for (int32_t j = 0; j < GetCount(); ++j) {
            auto* novy = static_cast<TZvlSt*>(Get(j));
            if (novy->FZVL_STATUT == stary->FZVL_STATUT) {
                FreeElement(novy);
                break;
            }
        }
        stranou->RemoveElement(stary);
        AddElement(stary);
    }
    if (GetCount() > 0)
        setridPodlePropertyString(QStringLiteral("ZVL_STATUT"), true);
}

// ---- stand ----

QString TPorost::GetHlavniKATEGORIE()
{
    TKategorie1MN* mn = GetKategorie1MN();
    if (mn->GetCount() == 0)
        return QString();
    const QString prvni = static_cast<TKategorie1*>(mn->Get(0))->FKATEGORIE;
    auto* lhc = static_cast<TLHC*>(OwnerTypu(TLHC::StaticClass()));
    if (!lhc || !lhc->FVerzeProSkalovec)
        return prvni;
    bool nahrazovana = false;
    for (const char16_t* k : kNahrazovaneHlavni)
        nahrazovana = nahrazovana || prvni.toLower() == QStringView(k);
    if (!nahrazovana)
        return prvni;
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        if (static_cast<TKategorie1*>(mn->Get(i))->FKATEGORIE.toLower() == QStringView(kNahradniHlavni))
            return QString::fromUtf16(kNahradniHlavni);
    return prvni;
}

QString TPorost::GetHlavniZVL_STATUT()
{
    TZvlStMN* mn = GetZvlStMN();
    return mn->GetCount() > 0 ? static_cast<TZvlSt*>(mn->Get(0))->FZVL_STATUT : QString();
}

QString TPorost::GetCisHlKATEG()
{
    const QString k = GetHlavniKATEGORIE().trimmed().toUpper();
    if (k.size() == 2)
        return QString::number(TextNaCislo(k) * 10);
    if (k.size() == 3)
        return QString::number(TextNaCislo(k.left(2)) * 10 + k.at(2).unicode() - 64);
    return QString();
}

QString TPorost::GetKategorieVcetnePrekryvu_zTabulkyPorostu()
{
    TDilec* dil = OwnerDilec();
    TOddeleni* odd = dil ? dil->OwnerOddeleni() : nullptr;
    return KategorieDlePorostniTabulky(QString::number(odd ? odd->FODD : 0), dil ? dil->FDIL : QString(),
                                       FPOR, TabulkaKategoriiPorostu(this));
}

QString TPorost::GetZvlStVcetnePrekryvu_zTabulkyPorostu()
{
    TDilec* dil = OwnerDilec();
    TOddeleni* odd = dil ? dil->OwnerOddeleni() : nullptr;
    return ZvlStDlePorostniTabulky(QString::number(odd ? odd->FODD : 0), dil ? dil->FDIL : QString(), FPOR,
                                   TabulkaKategoriiPorostu(this));
}

QString TPorost::GetTexty_Z_KategPor()
{
    TDilec* dil = OwnerDilec();
    TOddeleni* odd = dil ? dil->OwnerOddeleni() : nullptr;
    return TextyDlePorostniTabulky(QString::number(odd ? odd->FODD : 0), dil ? dil->FDIL : QString(), FPOR,
                                   TabulkaKategoriiPorostu(this));
}

void TPorost::Texty_Z_KategPor_do_Poznamky()
{
    QString texty = GetTexty_Z_KategPor();
    if (texty.isEmpty())
        return;
    const QString strednik = QStringLiteral(";");
    // The note is read and written by name: its writer splits the lines.
    QString poznamka = GetPropertyStringByName(QStringLiteral("POR_TEXT_Vse"));
    if (!poznamka.isEmpty() && !poznamka.startsWith(strednik))
        poznamka = strednik + poznamka;
    while (!texty.isEmpty()) {
        QString cast, zbytek;
        RozdelText(texty, strednik, cast, zbytek);
        if (!poznamka.contains(strednik + cast + strednik)) {
            if (poznamka.isEmpty())
                poznamka = strednik;
            if (!poznamka.endsWith(strednik))
                poznamka += strednik;
            poznamka += cast + strednik;
        }
        texty = zbytek;
    }
    if (poznamka.startsWith(strednik))
        poznamka.remove(0, 1);
    SetPropertyStringByName(QStringLiteral("POR_TEXT_Vse"), poznamka);
}

// ---- organisational levels ----

QString TPorost::GetORG_UROVEN()
{
    return GetOrg_UrovenMN()->ZaSebouStr(QStringLiteral("ORG_UROVEN"), QStringLiteral("$"));
}

void TPorost::SetORG_UROVEN(const QString& v)
{
    TOrg_UrovenMN* mn = GetOrg_UrovenMN();
    mn->SmazEntityTridy(TOrg_Uroven::StaticClass());
    QString zbytek = v;
    if (zbytek.trimmed().isEmpty())
        return;
    // Each part makes a row named by the part alone, a repeated part too.
    while (!zbytek.isEmpty()) {
        QString cast, dale;
        RozdelText(zbytek, QStringLiteral("$"), cast, dale);
        mn->SetNovyPrvekVzdy(cast);
        if (auto* radek = dynamic_cast<TOrg_Uroven*>(mn->GetAktualniPrvek()))
            radek->FORG_UROVEN = TextNaCislo(cast);
        zbytek = dale;
    }
}

namespace {

QString CtiUroven(TPorost* porost, int32_t k)
{
    TOrg_UrovenMN* mn = porost->GetOrg_UrovenMN();
    if (mn->GetCount() < k)
        return QString();
    return QString::number(static_cast<TOrg_Uroven*>(mn->Get(k - 1))->FORG_UROVEN);
}

// Level k := v. The levels below that are missing come first as "0" rows;
// a row the level lacks is made with the code as its name, an existing one
// keeps its name.
void PisUroven(TPorost* porost, int32_t k, const QString& v)
{
    if (v.trimmed().isEmpty())
        return;
    TOrg_UrovenMN* mn = porost->GetOrg_UrovenMN();
    while (mn->GetCount() < k - 1) {
        mn->SetNovyPrvek(QStringLiteral("0"));
        if (auto* radek = dynamic_cast<TOrg_Uroven*>(mn->GetAktualniPrvek()))
            radek->FORG_UROVEN = 0;
    }
    TOrg_Uroven* radek = nullptr;
    if (mn->GetCount() < k) {
        mn->SetNovyPrvek(v);
        radek = dynamic_cast<TOrg_Uroven*>(mn->GetAktualniPrvek());
    } else {
        radek = dynamic_cast<TOrg_Uroven*>(mn->Get(k - 1));
    }
    if (radek)
        radek->FORG_UROVEN = TextNaCislo(v);
}

}  // namespace

QString TPorost::GetORG_UROVEN1() { return CtiUroven(this, 1); }
QString TPorost::GetORG_UROVEN2() { return CtiUroven(this, 2); }
QString TPorost::GetORG_UROVEN3() { return CtiUroven(this, 3); }
void TPorost::SetORG_UROVEN1(const QString& v) { PisUroven(this, 1, v); }
void TPorost::SetORG_UROVEN2(const QString& v) { PisUroven(this, 2, v); }
void TPorost::SetORG_UROVEN3(const QString& v) { PisUroven(this, 3, v); }

TObecnyLesniPrvek* TPorost::KopieElementu()
{
    auto* kopie = static_cast<TPorost*>(inherited::KopieElementu());
    kopie->GetOrg_UrovenMN()->SmazEntityTridy(TOrg_Uroven::StaticClass());
    return kopie;
}

// ---- compartment ----

int32_t TOddeleni::Id_z_Orgur()
{
    TDilecMN* dilce = GetDilecMN();
    if (!dilce || dilce->GetCount() == 0)
        return 0;
    auto* dil = static_cast<TDilec*>(dilce->Get(0));
    TPorostMN* porosty = dil->GetPorostMN();
    if (porosty->GetCount() == 0)
        return 0;
    TOrg_UrovenMN* urovne = static_cast<TPorost*>(porosty->Get(0))->GetOrg_UrovenMN();
    auto uroven = [urovne](int32_t i) -> int64_t {
        return i < urovne->GetCount() ? static_cast<TOrg_Uroven*>(urovne->Get(i))->FORG_UROVEN : 0;
    };
    TLHC* lhc = OwnerLHC();
    if (lhc && lhc->FPUVOD_DAT == QLatin1String("LHP 160"))
        return static_cast<int32_t>(uroven(0));
    // Level 1 in millions, level 2 in thousands; the compartment number
    // stays within an integer for the level codes the code lists hold.
    constexpr int64_t kRady[] = {1000000, 1000, 1};
    int64_t id = 0;
    for (int32_t i = 0; i < 3; ++i)
        id += uroven(i) * kRady[i];
    return static_cast<int32_t>(id);
}

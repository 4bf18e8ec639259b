// Deletion into the twin sets, the readers of deleted children and the deep
// copies of the plan elements.
#include "model/E_LesOdd.h"

namespace {

template <class T>
T* Cti(const TSlabyOdkaz& odkaz)
{
    return static_cast<T*>(odkaz.Ziskej());
}

// A twin set that holds an element; one never made counts as empty.
bool MaPrvky(const TSlabyOdkaz& dvojce)
{
    auto* m = Cti<TLesniMnozina>(dvojce);
    return m && m->GetCount() > 0;
}

// Deletes `dite` of `mnozina`: below a newly created owner no stored record
// can exist and the child is freed with its subtree; otherwise it leaves the
// set (whose cursor stays) for the twin set, made on first use, where it
// keeps its name and subtree and becomes current. Returns whether it moved.
template <class Dvojce>
bool Presun(TLesniPrvek* vlastnik, TLesniMnozina* mnozina, Dvojce dvojce, TElement* dite)
{
    if (!dite)
        return false;
    if (vlastnik->GetBylNoveVytvoren()) {
        dite->Free();
        return false;
    }
    if (mnozina)
        mnozina->RemoveElement(dite);
    dvojce()->AddElement(dite);
    return true;
}

// Element copies of every element of `zdroj`, added in order to `cil`.
void KopirujPrvky(TLesniMnozina* zdroj, TLesniMnozina* cil)
{
    for (int32_t i = 0; i < zdroj->GetCount(); ++i)
        cil->AddElement(static_cast<TObecnyLesniPrvek*>(zdroj->Get(i))->KopieElementu());
}

// Deep copies of every element of `zdroj` by `kopie`, added in order to `cil`.
template <class T, class Kopie>
void KopirujHluboko(TLesniMnozina* zdroj, TLesniMnozina* cil, Kopie kopie)
{
    for (int32_t i = 0; i < zdroj->GetCount(); ++i)
        cil->AddElement((static_cast<T*>(zdroj->Get(i))->*kopie)());
}

}  // namespace

// ---- deletion ----

void TOddeleni::PresunDoSmazDilec(TElement* dite)
{
    Presun(this, GetDilecMN(), [this] { return GetSmazanyDilecMN(); }, dite);
}

void TDilec::PresunDoSmazPorost(TElement* dite)
{
    Presun(this, GetPorostMN(), [this] { return GetSmazanyPorostMN(); }, dite);
}

void TPorost::PresunDoSmazPorostniSkupinu(TElement* dite)
{
    Presun(this, GetPorostniSkupinaMN(), [this] { return GetSmazanyPorostniSkupinaMN(); }, dite);
}

void TPorost::PresunDoSmazBezlesi(TElement* dite)
{
    Presun(this, GetBezlesiMN(), [this] { return GetSmazanyBezlesiMN(); }, dite);
}

void TPorost::PresunDoSmazJinyPozemek(TElement* dite)
{
    Presun(this, GetJinyPozemekMN(), [this] { return GetSmazanyJinyPozemekMN(); }, dite);
}

void TPorost::PresunDoSmazOstatni(TElement* dite)
{
    Presun(this, GetOstatniMN(), [this] { return GetSmazanyOstatniMN(); }, dite);
}

void TPorost::PresunDoSmazKategorie1(TElement* dite)
{
    Presun(this, GetKategorie1MN(), [this] { return GetSmazanyKategorie1MN(); }, dite);
}

void TPorost::PresunDoSmazZvlSt(TElement* dite)
{
    Presun(this, GetZvlStMN(), [this] { return GetSmazanyZvlStMN(); }, dite);
}

void TPorost::PresunDoSmazOrg_Uroven(TElement* dite)
{
    Presun(this, GetOrg_UrovenMN(), [this] { return GetSmazanyOrg_UrovenMN(); }, dite);
}

void TPorostniSkupina::PresunDoSmazEtaz(TElement* dite)
{
    Presun(this, GetEtazMN(), [this] { return GetSmazanyEtazMN(); }, dite);
}

void TEtaz::PresunDoSmazDrevina(TElement* dite)
{
    // The storey is marked edited before the move, and only when the row
    // moves: a freed row leaves no record to delete.
    auto dvojce = [this] {
        SetBylEditovan(true);
        return GetSmazanyDrevinaMN();
    };
    Presun(this, GetDrevinaMN(), dvojce, dite);
}

void TEtaz::PresunDoSmazZalesneni(TElement* dite)
{
    Presun(this, GetZalesneniMN(), [this] { return GetSmazanyZalesneniMN(); }, dite);
}

void TDrevina::PresunDoSmazPoskozeni(TElement* dite)
{
    Presun(this, GetPoskozeniMN(), [this] { return GetSmazanyPoskozeniMN(); }, dite);
}

// ---- deleted-children marks ----

bool TLesniPrvek::GetMaSmazany()
{
    return MaPrvky(FSmazanyKategorie1MN) || MaPrvky(FSmazanyZvlStMN) || MaPrvky(FSmazanyOrg_UrovenMN);
}

bool TOddeleni::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyDilecMN);
}

bool TDilec::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyPorostMN);
}

bool TPorost::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyPorostniSkupinaMN) || MaPrvky(FSmazanyBezlesiMN)
           || MaPrvky(FSmazanyOstatniMN) || MaPrvky(FSmazanyJinyPozemekMN);
}

bool TPorostniSkupina::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyEtazMN);
}

bool TEtaz::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyZalesneniMN) || MaPrvky(FSmazanyDrevinaMN);
}

bool TDrevina::GetMaSmazany()
{
    return inherited::GetMaSmazany() || MaPrvky(FSmazanyPoskozeniMN);
}

// ---- copies ----

TObecnyLesniPrvek* TLesniPrvek::KopieElementu()
{
    // The copy goes through the readers and writers of the volumes: with the
    // switch on it would lose the bark once on reading and gain it again,
    // rounded differently, on writing.
    TStrazOdkorneni sKurou(false);
    return inherited::KopieElementu();
}

TOddeleni* TOddeleni::KopieOddeleni()
{
    auto* kopie = static_cast<TOddeleni*>(KopieElementu());
    if (TDilecMN* dilce = GetDilecMN())
        KopirujHluboko<TDilec>(dilce, kopie->GetDilecMN(), &TDilec::KopieDilce);
    return kopie;
}

TDilec* TDilec::KopieDilce()
{
    auto* kopie = static_cast<TDilec*>(KopieElementu());
    KopirujHluboko<TPorost>(GetPorostMN(), kopie->GetPorostMN(), &TPorost::KopiePorostu);
    return kopie;
}

TPorost* TPorost::KopiePorostuBezPskJpBzl()
{
    auto* kopie = static_cast<TPorost*>(KopieElementu());
    KopirujPrvky(GetZvlStMN(), kopie->GetZvlStMN());
    KopirujPrvky(GetKategorie1MN(), kopie->GetKategorie1MN());
    return kopie;
}

TPorost* TPorost::KopiePorostu()
{
    TPorost* kopie = KopiePorostuBezPskJpBzl();
    KopirujHluboko<TPorostniSkupina>(GetPorostniSkupinaMN(), kopie->GetPorostniSkupinaMN(),
                                     &TPorostniSkupina::KopiePorostniSkupiny);
    KopirujPrvky(GetBezlesiMN(), kopie->GetBezlesiMN());
    KopirujPrvky(GetJinyPozemekMN(), kopie->GetJinyPozemekMN());
    KopirujPrvky(GetOstatniMN(), kopie->GetOstatniMN());
    return kopie;
}

TPorostniSkupina* TPorostniSkupina::KopiePorostniSkupiny()
{
    auto* kopie = static_cast<TPorostniSkupina*>(KopieElementu());
    KopirujHluboko<TEtaz>(GetEtazMN(), kopie->GetEtazMN(), &TEtaz::KopieEtaze);
    return kopie;
}

TEtaz* TEtaz::KopieEtaze()
{
    auto* kopie = static_cast<TEtaz*>(KopieElementu());
    KopirujHluboko<TDrevina>(GetDrevinaMN(), kopie->GetDrevinaMN(), &TDrevina::KopieDreviny);
    KopirujHluboko<TZalesneni>(GetZalesneniMN(), kopie->GetZalesneniMN(), &TZalesneni::KopieZalesneni);
    return kopie;
}

TDrevina* TDrevina::KopieDreviny()
{
    auto* kopie = static_cast<TDrevina*>(KopieElementu());
    KopirujHluboko<TPoskozeni>(GetPoskozeniMN(), kopie->GetPoskozeniMN(), &TPoskozeni::KopiePoskozeni);
    return kopie;
}

TZalesneni* TZalesneni::KopieZalesneni()
{
    return static_cast<TZalesneni*>(KopieElementu());
}

TPoskozeni* TPoskozeni::KopiePoskozeni()
{
    return static_cast<TPoskozeni*>(KopieElementu());
}

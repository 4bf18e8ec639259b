// Navigation of the plan tree: the upward readers, the current child and the
// child by position or by designation of each element, and the unit's
// current-element chain (the Vzdy, VzdyN and kdyzJe shortcuts, the last
// stand and stand group of the compartment).
#include "model/E_LesOdd.h"

#include "forest_base/ELHEvidence.h"
#include "framework/TextRoutines.h"

namespace {

// Nearest owner of T's class as OwnerTypu finds it. The static_cast does no check, so it relies on
// OwnerTypu returning an element of that class or null.
template <class T>
T* Nejblizsi(TObecnyLesniPrvek* prvek)
{
    return static_cast<T*>(prvek->OwnerTypu(T::StaticClass()));
}

// Unlike the set's own readers, this one accepts a null set and then returns null. A current
// element of another class also gives null.
template <class T>
T* Aktualni(TLesniMnozina* m)
{
    return m ? dynamic_cast<T*>(m->GetAktualniPrvek()) : nullptr;
}

// There is no range or null check: the index goes straight to Get, so callers must keep it within
// 0 to GetCount() - 1.
template <class T>
T* NaPozici(TLesniMnozina* m, int32_t i)
{
    return static_cast<T*>(m->Get(i));
}

// The three readings of one level; none for a set that cannot be made.
template <class T>
T* Vzdy(TLesniMnozina* m)
{
    // Vzdy, VzdyN and KdyzJe differ only in the set reader they call. Each gives null for a null
    // set or for a result that is not a T.
    return m ? dynamic_cast<T*>(m->GetAktualniPrvekVzdy()) : nullptr;
}

template <class T>
T* VzdyN(TLesniMnozina* m)
{
    return m ? dynamic_cast<T*>(m->GetAktualniPrvekVzdyN()) : nullptr;
}

template <class T>
T* KdyzJe(TLesniMnozina* m)
{
    return m ? dynamic_cast<T*>(m->GetAktualniPrvekKdyzJe()) : nullptr;
}

// The last element of a set; none for an empty one.
template <class T>
T* Posledni(TLesniMnozina* m)
{
    // With three elements this returns the one at index 2. An empty set gives null without calling
    // Get. The set itself must not be null.
    return m->GetCount() > 0 ? static_cast<T*>(m->Get(m->GetCount() - 1)) : nullptr;
}

// The last element whose property, without blanks, equals the designation
// without blanks; letter case counts.
template <class T>
T* PosledniBezMezer(TLesniMnozina* m, const QString& vlastnost, const QString& oznaceni)
{
    // Both sides lose their blanks before the comparison, so " 1a" matches "1 a", while "1A" does
    // not match "1a".
    const QString hledane = OdstranMezery(oznaceni);
    T* nalezeny = nullptr;
    // The loop does not stop at a match, so with duplicate designations the last one in the set is
    // returned.
    for (int32_t i = 0; i < m->GetCount(); ++i)
        if (OdstranMezery(m->Get(i)->GetPropertyStringByName(vlastnost)) == hledane)
            nalezeny = static_cast<T*>(m->Get(i));
    return nalezeny;
}

// Moves the cursor to the element named after the designation, takes it and
// moves the cursor back by the remembered designation of the element that
// was current ("Ahoj", which no child bears, for an empty cursor).
template <class T>
T* PodleJmena(TLesniMnozina* m, const QString& oznaceni)
{
    // The cursor is remembered by designation, not by pointer, because it is restored through the
    // same name setter.
    const QString pamet = m->GetAktualniPrvek() ? m->GetJmenoAktualnihoPrvku() : QStringLiteral("Ahoj");
    m->SetJmenoAktualnihoPrvku(oznaceni);
    // Read right after the move. The result is null when the move leaves no current element, or
    // one that is not a T.
    T* nalezeny = dynamic_cast<T*>(m->GetAktualniPrvek());
    // The restore is needed because the lookup is only a read: without it the cursor would stay on
    // the found child and change what the current-child readers and the unit chain return later.
    m->SetJmenoAktualnihoPrvku(pamet);
    return nalezeny;
}

}  // namespace

// ---- upward readers ----

TLHC* TOddeleni::OwnerLHC() { return Nejblizsi<TLHC>(this); }
// Each upward reader goes through Nejblizsi with the class it returns; for example,
// TEtaz::OwnerPorostniSkupina asks for TPorostniSkupina's class.
TLHC* TMajitel::OwnerLHC() { return Nejblizsi<TLHC>(this); }
TOddeleni* TDilec::OwnerOddeleni() { return Nejblizsi<TOddeleni>(this); }
TDilec* TPorost::OwnerDilec() { return Nejblizsi<TDilec>(this); }
// The area elements' fallback to prevailing values in E_LesOddLesniTyp uses this reader. A null
// result there ends the fallback with an empty key.
TPorost* TLesniPlosnyPrvek::OwnerPorost() { return Nejblizsi<TPorost>(this); }
TPorost* TKategorie1::OwnerPorost() { return Nejblizsi<TPorost>(this); }
TPorost* TZvlSt::OwnerPorost() { return Nejblizsi<TPorost>(this); }
TPorost* TOrg_Uroven::OwnerPorost() { return Nejblizsi<TPorost>(this); }
TPorostniSkupina* TEtaz::OwnerPorostniSkupina() { return Nejblizsi<TPorostniSkupina>(this); }
TEtaz* TDrevina::OwnerEtaz() { return Nejblizsi<TEtaz>(this); }
TEtaz* TZalesneni::OwnerEtaz() { return Nejblizsi<TEtaz>(this); }
TDrevina* TPoskozeni::OwnerDrevina() { return Nejblizsi<TDrevina>(this); }

// ---- current child ----

TOddeleni* TLHC::GetOddeleni() { return Aktualni<TOddeleni>(GetOddeleniMN()); }
// The current-child readers go through the null-safe Aktualni, so a missing set gives null.
TMajitel* TLHC::GetMajitel() { return Aktualni<TMajitel>(GetMajitelMN()); }
TOddeleni* TMajitel::GetOddeleni() { return Aktualni<TOddeleni>(GetOddeleniMN()); }
TPorost* TDilec::GetPorost() { return Aktualni<TPorost>(GetPorostMN()); }
TPorostniSkupina* TPorost::GetPorostniSkupina() { return Aktualni<TPorostniSkupina>(GetPorostniSkupinaMN()); }
TBezlesi* TPorost::GetBezlesi() { return Aktualni<TBezlesi>(GetBezlesiMN()); }
TJinyPozemek* TPorost::GetJinyPozemek() { return Aktualni<TJinyPozemek>(GetJinyPozemekMN()); }
TOstatni* TPorost::GetOstatni() { return Aktualni<TOstatni>(GetOstatniMN()); }
TEtaz* TPorostniSkupina::GetEtaz() { return Aktualni<TEtaz>(GetEtazMN()); }
TDrevina* TEtaz::GetDrevina() { return Aktualni<TDrevina>(GetDrevinaMN()); }
TZalesneni* TEtaz::GetZalesneni() { return Aktualni<TZalesneni>(GetZalesneniMN()); }
// These two delegate to TCastParcelyMN::GetCastParcely, so they use its VzdyN reading. The set
// pointer itself is not checked.
TCastParcely* TPorostniSkupina::GetCastParcely() { return GetCastParcelyMN()->GetCastParcely(); }
TCastParcely* TLesniPlosnyNeporostniPrvek::GetCastParcely() { return GetCastParcelyMN()->GetCastParcely(); }

// ---- child by position ----

TDilec* TOddeleni::GetIDilec(int32_t i) { return NaPozici<TDilec>(GetDilecMN(), i); }
// The positional readers pass the index on unchecked through NaPozici.
TPorost* TDilec::GetIPorost(int32_t i) { return NaPozici<TPorost>(GetPorostMN(), i); }
TPorostniSkupina* TPorost::GetIPorostniSkupina(int32_t i)
{
    return NaPozici<TPorostniSkupina>(GetPorostniSkupinaMN(), i);
}
TBezlesi* TPorost::GetIBezlesi(int32_t i) { return NaPozici<TBezlesi>(GetBezlesiMN(), i); }
TJinyPozemek* TPorost::GetIJinyPozemek(int32_t i) { return NaPozici<TJinyPozemek>(GetJinyPozemekMN(), i); }
TOstatni* TPorost::GetIOstatni(int32_t i) { return NaPozici<TOstatni>(GetOstatniMN(), i); }
TKategorie1* TPorost::GetIKategorie1(int32_t i) { return NaPozici<TKategorie1>(GetKategorie1MN(), i); }
TZvlSt* TPorost::GetIZvlSt(int32_t i) { return NaPozici<TZvlSt>(GetZvlStMN(), i); }
TEtaz* TPorostniSkupina::GetIEtaz(int32_t i) { return NaPozici<TEtaz>(GetEtazMN(), i); }
TDrevina* TEtaz::GetIDrevina(int32_t i) { return NaPozici<TDrevina>(GetDrevinaMN(), i); }
TZalesneni* TEtaz::GetIZalesneni(int32_t i) { return NaPozici<TZalesneni>(GetZalesneniMN(), i); }
TPoskozeni* TDrevina::GetIPoskozeni(int32_t i) { return NaPozici<TPoskozeni>(GetPoskozeniMN(), i); }

// ---- child by designation ----

TDilec* TOddeleni::DilecJmenem(const QString& oznaceni)
{
    // Only this lookup checks its set for null. PorostJmenem passes its set to PodleJmena
    // unchecked.
    TDilecMN* m = GetDilecMN();
    return m ? PodleJmena<TDilec>(m, oznaceni) : nullptr;
}

TPorost* TDilec::PorostJmenem(const QString& oznaceni)
{
    return PodleJmena<TPorost>(GetPorostMN(), oznaceni);
}

TPorostniSkupina* TPorost::PorostniSkupinaJmenem(const QString& oznaceni)
{
    // Groups and storeys are found by their PSK or ETAZ property, blanks ignored, and the last
    // match wins. Unlike the two name lookups above, these do not touch the cursor.
    return PosledniBezMezer<TPorostniSkupina>(GetPorostniSkupinaMN(), QStringLiteral("PSK"), oznaceni);
}

TEtaz* TPorostniSkupina::EtazJmenem(const QString& oznaceni)
{
    return PosledniBezMezer<TEtaz>(GetEtazMN(), QStringLiteral("ETAZ"), oznaceni);
}

TLesniPlosnyPrvek* TPorost::PrvniLesniPrvek()
{
    // Returns the first element of the first non-empty set in this order: groups, non-stocked,
    // other land, others. The result is null when all four are empty.
    TLesniMnozina* mnoziny[] = {GetPorostniSkupinaMN(), GetBezlesiMN(), GetJinyPozemekMN(), GetOstatniMN()};
    for (TLesniMnozina* m : mnoziny)
        if (m->GetCount() > 0)
            return static_cast<TLesniPlosnyPrvek*>(m->Get(0));
    return nullptr;
}

// ---- the unit's chain ----

TOddeleni* TLHC::GetOddeleniVzdy()
{
    // The set keeps one compartment: the always-reading would put a new one
    // in its place and free the loaded one with its subtree. A compartment
    // held without a cursor becomes current instead.
    TOddeleniMN* m = GetOddeleniMN();
    // Example: with no cursor and three compartments loaded, the one at index 2 becomes current,
    // so Vzdy reads that one.
    if (!m->GetAktualniPrvek() && m->GetCount() > 0)
        m->NastavPoleAktualniho(m->Get(m->GetCount() - 1));
    return Vzdy<TOddeleni>(m);
}

TOddeleni* TLHC::GetOddeleniVzdyN() { return VzdyN<TOddeleni>(GetOddeleniMN()); }

TDilec* TLHC::GetDilecVzdy()
{
    // Each deeper always-reader starts from GetOddeleniVzdy, so the compartment handling above
    // applies to the whole chain.
    TOddeleni* odd = GetOddeleniVzdy();
    return odd ? Vzdy<TDilec>(odd->GetDilecMN()) : nullptr;
}

TDilec* TLHC::GetDilecVzdyN()
{
    // The N readers use the always-reading for every upper level and the N reading only for the
    // level they return.
    TOddeleni* odd = GetOddeleniVzdy();
    return odd ? VzdyN<TDilec>(odd->GetDilecMN()) : nullptr;
}

TPorost* TLHC::GetPorostVzdy()
{
    TDilec* dil = GetDilecVzdy();
    return dil ? Vzdy<TPorost>(dil->GetPorostMN()) : nullptr;
}

TPorost* TLHC::GetPorostVzdyN()
{
    TDilec* dil = GetDilecVzdy();
    return dil ? VzdyN<TPorost>(dil->GetPorostMN()) : nullptr;
}

TPorostniSkupina* TLHC::GetPorostniSkupinaVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TPorostniSkupina>(por->GetPorostniSkupinaMN()) : nullptr;
}

TPorostniSkupina* TLHC::GetPorostniSkupinaVzdyN()
{
    TPorost* por = GetPorostVzdy();
    return por ? VzdyN<TPorostniSkupina>(por->GetPorostniSkupinaMN()) : nullptr;
}

TBezlesi* TLHC::GetBezlesiVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TBezlesi>(por->GetBezlesiMN()) : nullptr;
}

TJinyPozemek* TLHC::GetJinyPozemekVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TJinyPozemek>(por->GetJinyPozemekMN()) : nullptr;
}

TOstatni* TLHC::GetOstatniVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TOstatni>(por->GetOstatniMN()) : nullptr;
}

TKategorie1* TLHC::GetKategorieVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TKategorie1>(por->GetKategorie1MN()) : nullptr;
}

TKategorie1* TLHC::GetKategorieVzdyN()
{
    TPorost* por = GetPorostVzdy();
    return por ? VzdyN<TKategorie1>(por->GetKategorie1MN()) : nullptr;
}

TZvlSt* TLHC::GetZvlStVzdy()
{
    TPorost* por = GetPorostVzdy();
    return por ? Vzdy<TZvlSt>(por->GetZvlStMN()) : nullptr;
}

TZvlSt* TLHC::GetZvlStVzdyN()
{
    TPorost* por = GetPorostVzdy();
    return por ? VzdyN<TZvlSt>(por->GetZvlStMN()) : nullptr;
}

TEtaz* TLHC::GetEtazVzdy()
{
    // The chain runs TOddeleni, TDilec, TPorost, TPorostniSkupina, TEtaz, and a null at any level
    // returns null.
    TPorostniSkupina* psk = GetPorostniSkupinaVzdy();
    return psk ? Vzdy<TEtaz>(psk->GetEtazMN()) : nullptr;
}

TDrevina* TLHC::GetDrevinaVzdy()
{
    TEtaz* etaz = GetEtazVzdy();
    return etaz ? Vzdy<TDrevina>(etaz->GetDrevinaMN()) : nullptr;
}

TDrevina* TLHC::GetDrevinaVzdyN()
{
    TEtaz* etaz = GetEtazVzdy();
    return etaz ? VzdyN<TDrevina>(etaz->GetDrevinaMN()) : nullptr;
}

TZalesneni* TLHC::GetZalesneniVzdy()
{
    TEtaz* etaz = GetEtazVzdy();
    return etaz ? Vzdy<TZalesneni>(etaz->GetZalesneniMN()) : nullptr;
}

TZalesneni* TLHC::GetZalesneniVzdyN()
{
    TEtaz* etaz = GetEtazVzdy();
    return etaz ? VzdyN<TZalesneni>(etaz->GetZalesneniMN()) : nullptr;
}

TRadekLHEvidence* TLHC::GetRadekLHEvidenceVzdy()
{
    TEtaz* etaz = GetEtazVzdy();
    // The register rows are read from the storey's TRadekLHEvidence set in the same way as its
    // other children.
    return etaz ? Vzdy<TRadekLHEvidence>(etaz->GetRadekLHEvidenceMN()) : nullptr;
}

TPoskozeni* TLHC::GetPoskozeniVzdy()
{
    TDrevina* drevina = GetDrevinaVzdy();
    return drevina ? Vzdy<TPoskozeni>(drevina->GetPoskozeniMN()) : nullptr;
}

// The KdyzJe chain never uses the always-reading: each level reads KdyzJe, and a null at any level
// ends the chain with null.
TOddeleni* TLHC::GetOddeleniKdyzJe() { return KdyzJe<TOddeleni>(GetOddeleniMN()); }

TDilec* TLHC::GetDileckdyzJe()
{
    TOddeleni* odd = GetOddeleniKdyzJe();
    return odd ? KdyzJe<TDilec>(odd->GetDilecMN()) : nullptr;
}

TPorost* TLHC::GetPorostkdyzJe()
{
    TDilec* dil = GetDileckdyzJe();
    return dil ? KdyzJe<TPorost>(dil->GetPorostMN()) : nullptr;
}

TPorostniSkupina* TLHC::GetPorostniSkupinakdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TPorostniSkupina>(por->GetPorostniSkupinaMN()) : nullptr;
}

TBezlesi* TLHC::GetBezlesikdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TBezlesi>(por->GetBezlesiMN()) : nullptr;
}

TJinyPozemek* TLHC::GetJinyPozemekkdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TJinyPozemek>(por->GetJinyPozemekMN()) : nullptr;
}

TOstatni* TLHC::GetOstatnikdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TOstatni>(por->GetOstatniMN()) : nullptr;
}

TKategorie1* TLHC::GetKategorieKdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TKategorie1>(por->GetKategorie1MN()) : nullptr;
}

TZvlSt* TLHC::GetZvlStkdyzJe()
{
    TPorost* por = GetPorostkdyzJe();
    return por ? KdyzJe<TZvlSt>(por->GetZvlStMN()) : nullptr;
}

TEtaz* TLHC::GetEtazkdyzJe()
{
    TPorostniSkupina* psk = GetPorostniSkupinakdyzJe();
    return psk ? KdyzJe<TEtaz>(psk->GetEtazMN()) : nullptr;
}

TDrevina* TLHC::GetDrevinakdyzJe()
{
    TEtaz* etaz = GetEtazkdyzJe();
    return etaz ? KdyzJe<TDrevina>(etaz->GetDrevinaMN()) : nullptr;
}

TZalesneni* TLHC::GetZalesnenikdyzJe()
{
    TEtaz* etaz = GetEtazkdyzJe();
    return etaz ? KdyzJe<TZalesneni>(etaz->GetZalesneniMN()) : nullptr;
}

TPoskozeni* TLHC::GetPoskozenikdyzJe()
{
    TDrevina* drevina = GetDrevinakdyzJe();
    return drevina ? KdyzJe<TPoskozeni>(drevina->GetPoskozeniMN()) : nullptr;
}

TLesniPlosnyPrvek* TLHC::GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek()
{
    // The fallback reads the stand by GetPorostVzdy, not by the KdyzJe chain, so the stand level
    // is read the always way when no group is current.
    if (TPorostniSkupina* psk = GetPorostniSkupinakdyzJe())
        return psk;
    TPorost* por = GetPorostVzdy();
    return por ? por->PrvniLesniPrvek() : nullptr;
}

TPorost* TLHC::GetposledniPorost()
{
    // Starts from the current compartment only when KdyzJe finds one. The TDilec and stand cursors
    // are ignored.
    TOddeleni* odd = GetOddeleniKdyzJe();
    TDilecMN* dilce = odd ? odd->GetDilecMN() : nullptr;
    if (!dilce)
        return nullptr;
    // The TDilec entries are scanned from last to first, and the first one with stands wins. With
    // entries A holding two stands and B none, A's second stand is returned.
    for (int32_t i = dilce->GetCount() - 1; i >= 0; --i)
        if (TPorost* por = Posledni<TPorost>(NaPozici<TDilec>(dilce, i)->GetPorostMN()))
            return por;
    return nullptr;
}

TPorostniSkupina* TLHC::GetPosledniPorostniSkupina1()
{
    // Order of preference: with no current compartment the result is null; otherwise the current
    // group, then the last group of the current stand, then a backward scan of the compartment.
    TOddeleni* odd = GetOddeleniKdyzJe();
    if (!odd)
        return nullptr;
    if (TPorostniSkupina* psk = GetPorostniSkupinakdyzJe())
        return psk;
    if (TPorost* por = GetPorostkdyzJe())
        if (TPorostniSkupina* psk = Posledni<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            return psk;
    TDilecMN* dilce = odd->GetDilecMN();
    if (!dilce)
        return nullptr;
    // TDilec entries and their stands are both scanned backwards, so the last group of the last
    // stand that has any is returned. Stands without groups are skipped.
    for (int32_t i = dilce->GetCount() - 1; i >= 0; --i) {
        TPorostMN* porosty = NaPozici<TDilec>(dilce, i)->GetPorostMN();
        for (int32_t j = porosty->GetCount() - 1; j >= 0; --j)
            if (TPorostniSkupina* psk = Posledni<TPorostniSkupina>(NaPozici<TPorost>(porosty, j)->GetPorostniSkupinaMN()))
                return psk;
    }
    return nullptr;
}

// Searches and sorting of the typed forest set: searches by property value,
// substring searches, the search by halving in a set sorted by a property,
// the runs of equal values, and the four sorts.
//
// Each routine compares the way its callers rely on: the sorted searches
// and the sorts by text use accent-free trimmed keys compared ordinally,
// some routines raw texts, the value searches trimmed upper-cased texts.
#include "forest_base/ELesObec.h"

#include "framework/KruvoUtils.h"
#include "framework/LetterRoutines.h"
#include "platform/UserInteraction.h"

#include <functional>

namespace {

// Wraps the property name and the searched value in the error messages of the value searches
// below, so that leading or trailing blanks in either stay visible.
constexpr QChar kUvozovka = QLatin1Char('"');

// The normalised text of the value searches.
QString Normalizuj(const QString& text)
{
    return TrimText(text).toUpper();
}

// The key of the sorted text searches and of the text sorts.
QString KlicBezDiakritiky(const QString& text)
{
    return TrimText(OdstranDiakritiku(text));
}

// The search by halving over n keys: the largest index whose key is at most
// the searched value, 0 when every key is greater, -1 for no keys.
// `jeNejvys(i)` tells whether key i is less than or equal to the value.
int32_t PulenimIntervalu(int32_t n, const std::function<bool(int32_t)>& jeNejvys)
{
    // An empty set answers -1; the callers that return elements turn it into none.
    if (n <= 0)
        return -1;
    int32_t count = n;
    int32_t result = 0;
    // Each round halves the step, rounding up, and probes result + step. With keys 1,3,5,7,9 and
    // value 6, the probes are index 3 (7, no), index 2 (5, yes, result 2) and index 3 (7, no),
    // which gives 2.
    while (count > 1) {
        count = (count + 1) / 2;
        // Keeps the probe inside the keys: near the end, the start is pulled back so that the
        // probe lands on the last key, index n - 1.
        if (result + count > n - 1)
            result = n - 1 - count;
        // Index 0 is never probed. So 0 is the answer both when key 0 is the last key not above
        // the value and when every key is greater, and a set of one key always answers 0.
        if (jeNejvys(result + count))
            result += count;
    }
    return result;
}

}  // namespace

// ---- linear searches ----

TElement* TLesniMnozina::PrvekPodleHodnotyProperty(const QString& poleKtereZname,
                                                   const QString& hodnotaPoleKtereZname)
{
    // After an exception the message is shown and whatever match was stored before it is returned.
    TElement* result = nullptr;
    try {
        const QString value = Normalizuj(hodnotaPoleKtereZname);
        // The cursor is tried first and wins whenever it matches. Otherwise the loop keeps
        // overwriting result, so the last matching element in the set's order is returned.
        if (TElement* cur = GetAktualniPrvek();
            cur && Normalizuj(cur->GetPropertyStringByName(poleKtereZname)) == value)
            return cur;
        const std::vector<TElement*> items = Elements().Items();
        for (TElement* e : items)
            if (e && Normalizuj(e->GetPropertyStringByName(poleKtereZname)) == value)
                result = e;
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("chyba PrvekPodleHodnotyProperty ") + kUvozovka
                              + poleKtereZname + kUvozovka + hodnotaPoleKtereZname + kUvozovka);
    }
    return result;
}

TElement* TLesniMnozina::PrvekPodleHodnotyPropertyKontrolneVypisuj(const QString& poleKtereZname,
                                                                   const QString& hodnotaPoleKtereZname)
{
    TElement* result = nullptr;
    try {
        const QString value = Normalizuj(hodnotaPoleKtereZname);
        if (TElement* cur = GetAktualniPrvek();
            cur && Normalizuj(cur->GetPropertyStringByName(poleKtereZname)) == value)
            return cur;
        const std::vector<TElement*> items = Elements().Items();
        // Works like PrvekPodleHodnotyProperty, but each element examined shows a message with its
        // normalised value and "=" or "<>" against the searched one, so a set of n elements shows
        // n messages unless the cursor matches first.
        for (TElement* e : items) {
            if (!e)
                continue;
            const QString text = Normalizuj(e->GetPropertyStringByName(poleKtereZname));
            if (text == value) {
                lhp::UI().ShowMessage(text + QLatin1Char('=') + value);
                result = e;
            } else {
                lhp::UI().ShowMessage(text + QStringLiteral("<>") + value);
            }
        }
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("chyba PrvekPodleHodnotyProperty ") + kUvozovka
                              + poleKtereZname + kUvozovka + hodnotaPoleKtereZname + kUvozovka);
    }
    return result;
}

TElement* TLesniMnozina::PrvekPodleHodnotyPropertyOdZadu(const QString& poleKtereZname,
                                                         const QString& hodnotaPoleKtereZname)
{
    const QString value = Normalizuj(hodnotaPoleKtereZname);
    TElement* result = nullptr;
    const std::vector<TElement*> items = Elements().Items();
    // Walking from the back while overwriting result ends on the match nearest the front, so the
    // answer is the first match in the set's order; this search has no cursor shortcut.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it && Normalizuj((*it)->GetPropertyStringByName(poleKtereZname)) == value)
            result = *it;
    return result;
}

int32_t TLesniMnozina::PocetPrvkuPodleHodnotyProperty(const QString& poleKtereZname,
                                                      const QString& hodnotaPoleKtereZname)
{
    const QString value = Normalizuj(hodnotaPoleKtereZname);
    // Counts with the same trimmed upper-case comparison as the searches; the cursor plays no
    // part.
    int32_t n = 0;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items)
        if (e && Normalizuj(e->GetPropertyStringByName(poleKtereZname)) == value)
            ++n;
    return n;
}

bool TLesniMnozina::HodnotaPropertyExistuje(const QString& poleKtereZname,
                                            const QString& hodnotaPoleKtereZname)
{
    // Inherits the cursor shortcut and the caught exception of PrvekPodleHodnotyProperty, so a
    // search that fails after its message answers false unless a match was stored first.
    return PrvekPodleHodnotyProperty(poleKtereZname, hodnotaPoleKtereZname) != nullptr;
}

QString TLesniMnozina::jakoPodleCiselniku(const QString& poleKtereZname,
                                          const QString& hodnotaPoleKtereZname,
                                          const QString& poleKtereHledameVCiselniku)
{
    // "*0" tells an empty set apart from a set without a match, which answers "*". With a match,
    // the other property of the last matching element is returned as it stands, not normalised.
    if (GetCount() == 0)
        return QStringLiteral("*0");
    QString result = QStringLiteral("*");
    const QString value = Normalizuj(hodnotaPoleKtereZname);
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items)
        if (e && Normalizuj(e->GetPropertyStringByName(poleKtereZname)) == value)
            result = e->GetPropertyStringByName(poleKtereHledameVCiselniku);
    return result;
}

void TLesniMnozina::VsechnyPrvkyPodlePropertyString(const QString& SProperta, const QString& HlHodnota,
                                                    TLesniMnozina* RR)
{
    // With no target set nothing happens. Matches go through RR's own AddElement, so RR's class
    // check and naming apply to each one.
    if (!RR)
        return;
    const QString value = Normalizuj(HlHodnota);
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items)
        if (e && Normalizuj(e->GetPropertyStringByName(SProperta)) == value)
            RR->AddElement(e);
}

TElement* TLesniMnozina::NajdiSubstrVProperte(const QString& poleKtereZname, const QString& HledSubstr,
                                              TElement* AktPrvek)
{
    // An empty substring finds nothing. Matching upper-cases both sides but does not trim, unlike
    // the value searches.
    if (HledSubstr.isEmpty())
        return nullptr;
    const QString sub = HledSubstr.toUpper();
    // The search resumes after AktPrvek, so passing the previous hit steps to the next one; with
    // none it starts at the first element.
    const int32_t from = AktPrvek ? IndexOf(AktPrvek) + 1 : 0;
    for (int32_t i = from; i < GetCount(); ++i)
        if (TElement* e = Get(i); e && e->GetPropertyStringByName(poleKtereZname).toUpper().contains(sub))
            return e;
    return nullptr;
}

TElement* TLesniMnozina::NajdiSubstrVPropertach(const QString& poleKtereZname1, const QString& HledSubstr1,
                                                const QString& poleKtereZname2, const QString& HledSubstr2,
                                                TElement* AktPrvek)
{
    // Both substrings must be non-empty, and one element must contain each in its own property.
    if (HledSubstr1.isEmpty() || HledSubstr2.isEmpty())
        return nullptr;
    const QString sub1 = HledSubstr1.toUpper();
    const QString sub2 = HledSubstr2.toUpper();
    const int32_t from = AktPrvek ? IndexOf(AktPrvek) + 1 : 0;
    for (int32_t i = from; i < GetCount(); ++i) {
        TElement* e = Get(i);
        if (e && e->GetPropertyStringByName(poleKtereZname1).toUpper().contains(sub1)
            && e->GetPropertyStringByName(poleKtereZname2).toUpper().contains(sub2))
            return e;
    }
    return nullptr;
}

// ---- searches in a sorted set ----

int32_t TLesniMnozina::GetNejblizsiPoradiIPodleSetridenePropertyString(const QString& SProperta,
                                                                       const QString& HlHodnota)
{
    // The set must be sorted by this same accent-free trimmed key, compared ordinally and so
    // case-sensitively; an empty set gives -1.
    const QString value = KlicBezDiakritiky(HlHodnota);
    return PulenimIntervalu(GetCount(), [&](int32_t i) {
        return KlicBezDiakritiky(Get(i)->GetPropertyStringByName(SProperta)).compare(value) <= 0;
    });
}

TElement* TLesniMnozina::GetNejblizsiPrvekPodleSetridenePropertyString(const QString& SProperta,
                                                                       const QString& HlHodnota)
{
    const int32_t i = GetNejblizsiPoradiIPodleSetridenePropertyString(SProperta, HlHodnota);
    // -1 becomes none. Otherwise the element is at or before the value's place, and it is element
    // 0 also when every key is greater.
    return i < 0 ? nullptr : Get(i);
}

int32_t TLesniMnozina::GetIndexNejblizsihoPrvkuPodleSetridenePropertyString(const QString& SProperta,
                                                                            const QString& HlHodnota)
{
    // A cursor whose raw text equals the value skips the halving. Otherwise raw untrimmed texts
    // are compared, so the set must be sorted by raw text for the index to hold.
    if (TElement* cur = GetAktualniPrvek(); cur && cur->GetPropertyStringByName(SProperta) == HlHodnota)
        return GetPoradiAktualnihoPrvku();
    return PulenimIntervalu(GetCount(), [&](int32_t i) {
        return Get(i)->GetPropertyStringByName(SProperta).compare(HlHodnota) <= 0;
    });
}

int32_t TLesniMnozina::GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt(const QString& SProperta,
                                                                             int32_t HlHodnota)
{
    // The set must be sorted ascending by the integer property. With keys 2,4,4,7 and value 5,
    // this answers 2, the last 4.
    return PulenimIntervalu(GetCount(), [&](int32_t i) {
        return Get(i)->GetPropertyLongIntByName(SProperta) <= HlHodnota;
    });
}

TElement* TLesniMnozina::GetNejblizsiPrvekPodleSetridenePropertyLongInt(const QString& SProperta,
                                                                        int32_t HlHodnota)
{
    const int32_t i = GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt(SProperta, HlHodnota);
    return i < 0 ? nullptr : Get(i);
}

namespace {

// The run of equal values around the found index of a sorted set:
// `porovnej(i)` compares key i with the value (<0, 0, >0).
void PrvniIndexAPocet(int32_t n, int32_t nalezeny, const std::function<int(int32_t)>& porovnej,
                      int32_t& indexPrvniho, int32_t& Pocet)
{
    // Without keys or a found index, both outputs stay 0.
    indexPrvniho = 0;
    Pocet = 0;
    if (n <= 0 || nalezeny < 0)
        return;
    // A key greater than the value at the found index happens only at index 0, when every key
    // exceeds the value; both outputs then stay 0.
    const int c = porovnej(nalezeny);
    // With keys 2,4,4,4,7 and value 4, halving finds 3, the walk back stops at 1 and the walk
    // forward at 4, giving first index 1 and count 3.
    if (c == 0) {
        int32_t i = nalezeny;
        while (i > 0 && porovnej(i - 1) == 0)
            --i;
        indexPrvniho = i;
        int32_t j = i;
        while (j < n && porovnej(j) == 0)
            ++j;
        Pocet = j - i;
    } else if (c < 0) {
        // A smaller key means the value is absent: the count stays 0, and the first index becomes
        // the place where the value would go. Keys 2,4,4,4,7 with value 5 give 4, and with value 9
        // give 5.
        int32_t i = nalezeny;
        while (i < n - 1 && porovnej(i) < 0)
            ++i;
        // One past the last element when even that one is smaller.
        indexPrvniho = porovnej(i) < 0 ? i + 1 : i;
    }
}

}  // namespace

void TLesniMnozina::PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyLongInt(const QString& SProperta,
                                                                               int32_t HlHodnota,
                                                                               int32_t& indexPrvniho,
                                                                               int32_t& Pocet)
{
    // Halving and the run walk both compare the integer property, so the set must be ascending by
    // it.
    const int32_t n = GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt(SProperta, HlHodnota);
    PrvniIndexAPocet(GetCount(), n, [&](int32_t i) {
        const int32_t v = Get(i)->GetPropertyLongIntByName(SProperta);
        return v < HlHodnota ? -1 : (v > HlHodnota ? 1 : 0);
    }, indexPrvniho, Pocet);
}

void TLesniMnozina::PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyString(const QString& SProperta,
                                                                             const QString& HlHodnota,
                                                                             int32_t& indexPrvniho,
                                                                             int32_t& Pocet)
{
    auto porovnej = [&](int32_t i) {
        // Raw texts are compared ordinally, not the accent-free key, and the result is folded to
        // -1, 0 or 1.
        const int c = Get(i)->GetPropertyStringByName(SProperta).compare(HlHodnota);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    // The halving uses the same comparison as the run walk, so the two agree on which keys are
    // equal.
    const int32_t n = PulenimIntervalu(GetCount(), [&](int32_t i) { return porovnej(i) <= 0; });
    PrvniIndexAPocet(GetCount(), n, porovnej, indexPrvniho, Pocet);
}

void TLesniMnozina::VsechnyPrvkyPodleSetridenePropertyString(const QString& SProperta,
                                                             const QString& HlHodnota, TLesniMnozina* RR)
{
    if (!RR)
        return;
    // The place is found by the accent-free key, but equality below compares trimmed texts with
    // accents kept, so texts that differ only in accents are not collected.
    int32_t i = GetNejblizsiPoradiIPodleSetridenePropertyString(SProperta, HlHodnota);
    if (i < 0)
        return;
    const QString value = TrimText(HlHodnota);
    auto rovno = [&](int32_t k) { return TrimText(Get(k)->GetPropertyStringByName(SProperta)) == value; };
    // Steps back to the first equal element before the found one.
    while (i > 0 && rovno(i - 1))
        --i;
    const int32_t start = i;
    // Adds each equal element from the start on. A non-equal element exactly at the start does not
    // end the walk, but a later non-equal one does.
    for (int32_t k = start; k < GetCount(); ++k) {
        if (rovno(k))
            RR->AddElement(Get(k));
        else if (k > start)
            break;
    }
}

bool TLesniMnozina::ExistujePredchazejiciIndexHledaneHodnoty(const QString& SProperta,
                                                             const QString& HlHodnota, int32_t index)
{
    // Only indexes below `index` are looked at, with exact raw equality; an index of 0 or less
    // gives false.
    for (int32_t i = 0; i < index && i < GetCount(); ++i)
        if (Get(i)->GetPropertyStringByName(SProperta) == HlHodnota)
            return true;
    return false;
}

int32_t TLesniMnozina::GetNejblizsiPredchazejiciIndexHledaneHodnoty(const QString& SProperta,
                                                                    const QString& HlHodnota,
                                                                    int32_t index)
{
    if (index < 0)
        return index;
    if (index >= GetCount())
        return index;  // callers keep the index below the number of elements
    auto ma = [&](int32_t k) { return Get(k)->GetPropertyStringByName(SProperta) == HlHodnota; };
    int32_t i = index;
    // Walks down from index to the nearest element holding the value exactly. If none at or below
    // index holds it, the first holder after index is returned, and 0 when no element holds it.
    // With values A,B,A,C, value A and index 3 give 2; value C and index 1 give 3.
    while (i > 0 && !ma(i))
        --i;
    if (ma(i))
        return i;
    for (int32_t k = i; k < GetCount(); ++k)
        if (ma(k))
            return k;
    return i;
}

// ---- sorting ----

bool TLesniMnozina::LzeTridit(const QString& SProperty)
{
    // An empty set has nothing to sort and gives false at once.
    if (GetCount() == 0)
        return false;
    TElement* first = Get(0);
    // Only the first element is checked for the property, although the sorts read it from every
    // element.
    if (!first || !first->HasPropertyByName(SProperty)) {
        lhp::UI().ShowMessage(QStringLiteral("V prvcích množiny ") + GetName()
                              + QStringLiteral(" není properta ") + kUvozovka + SProperty + kUvozovka);
        return false;
    }
    return true;
}

void TLesniMnozina::ZnovuPridej(const std::vector<TElement*>& prvky, bool odPrvniho)
{
    // The selection sorts collect elements greatest first, so ascending order passes odPrvniho
    // false and re-adds them reversed; each element goes through the set's AddElement again.
    if (odPrvniho)
        for (TElement* e : prvky)
            AddElement(e);
    else
        for (auto it = prvky.rbegin(); it != prvky.rend(); ++it)
            AddElement(*it);
}

namespace {

// Sorting by insertion into a temporary set of the same class, taking the
// elements from the last to the first; `hledej` is the temporary set's
// search by halving for an element's key and `mensiNezPrvni` the comparison
// with its first element when that search answers 0.
template <class Hledej, class MensiNezPrvni>
void TridVlozenim(TLesniMnozina* set, bool vzestupne, Hledej hledej, MensiNezPrvni mensiNezPrvni)
{
    // The temporary set has the sorted set's class and prefix, and Owned frees it when the routine
    // ends.
    Owned<TLesniMnozina> temp(new TLesniMnozina(set->FClass, set->FPredponaName));
    for (int32_t k = set->GetCount() - 1; k >= 0; --k) {
        TElement* e = set->Get(k);
        // The temporary set is kept ascending, and its halving gives the last index whose key is
        // at most this element's key.
        const int32_t d = hledej(temp.get(), e);
        int32_t at;
        // -1 means the temporary set is empty, and a positive d inserts just after index d. 0 is
        // ambiguous, so the first element decides: with keys 3,5, an element of key 4 goes to 1
        // and one of key 1 goes to 0.
        if (d == -1)
            at = 0;
        else if (d != 0)
            at = d + 1;
        else
            at = mensiNezPrvni(e, temp->Get(0)) ? 0 : 1;
        temp->InsertElement(at, e);
        // Taking k from the end keeps the lower indexes valid while elements leave the sorted set.
        set->RemoveElementIndex(k);
    }
    const std::vector<TElement*> sorted = temp->Elements().Items();
    if (vzestupne)
        for (TElement* e : sorted)
            set->AddElement(e);
    else
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
            set->AddElement(*it);
    // The elements stay with the sorted set only.
    temp->OdpojVsechnyPrvkyVMnozine();
}

}  // namespace

void TLesniMnozina::setridPodlePropertyString(const QString& SProperty, bool vzestupne)
{
    if (!LzeTridit(SProperty))
        return;
    TridVlozenim(
        this, vzestupne,
        [&](TLesniMnozina* temp, TElement* e) {
            // The temporary set's halving compares accent-free trimmed keys, while the tie test
            // below compares raw texts.
            return temp->GetNejblizsiPoradiIPodleSetridenePropertyString(
                SProperty, e->GetPropertyStringByName(SProperty));
        },
        [&](TElement* e, TElement* first) {
            return e->GetPropertyStringByName(SProperty).compare(first->GetPropertyStringByName(SProperty)) < 0;
        });
}

void TLesniMnozina::setridPodlePropertyLongInt(const QString& SProperty, bool vzestupne)
{
    if (!LzeTridit(SProperty))
        return;
    TridVlozenim(
        this, vzestupne,
        [&](TLesniMnozina* temp, TElement* e) {
            // Integer keys throughout, both in the halving and in the tie test with the first
            // element.
            return temp->GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt(
                SProperty, e->GetPropertyLongIntByName(SProperty));
        },
        [&](TElement* e, TElement* first) {
            return e->GetPropertyLongIntByName(SProperty) < first->GetPropertyLongIntByName(SProperty);
        });
}

namespace {

// Sorting by selection of the maximum: repeatedly moves the first element
// with the greatest key out of the set, then re-adds.
template <class Vetsi>
std::vector<TElement*> VyberMaxima(TLesniMnozina* set, Vetsi vetsi)
{
    std::vector<TElement*> moved;
    while (set->GetCount() > 0) {
        // The strict comparison keeps the earliest of equal maxima. Each pass scans the whole
        // remaining set, so the time grows with the square of its size.
        int32_t best = 0;
        for (int32_t i = 1; i < set->GetCount(); ++i)
            if (vetsi(set->Get(i), set->Get(best)))
                best = i;
        moved.push_back(set->Get(best));
        // The set shrinks by one element per pass until it is empty, and the vector holds the
        // elements greatest first.
        set->RemoveElementIndex(best);
    }
    return moved;
}

}  // namespace

void TLesniMnozina::setridPodlePropertyStringPuvodni(const QString& SProperty, bool vzestupne)
{
    if (!LzeTridit(SProperty))
        return;
    // Compares accent-free trimmed keys ordinally, like the text searches in a sorted set.
    const std::vector<TElement*> moved = VyberMaxima(this, [&](TElement* a, TElement* b) {
        return KlicBezDiakritiky(a->GetPropertyStringByName(SProperty))
                   .compare(KlicBezDiakritiky(b->GetPropertyStringByName(SProperty)))
               > 0;
    });
    // Ascending order re-adds the vector reversed, smallest first, so equal keys end up in reverse
    // of their original order; descending order keeps them as they were.
    ZnovuPridej(moved, !vzestupne);
}

void TLesniMnozina::setridPodlePropertyLongIntPuvodni(const QString& SProperty, bool vzestupne)
{
    if (!LzeTridit(SProperty))
        return;
    const std::vector<TElement*> moved = VyberMaxima(this, [&](TElement* a, TElement* b) {
        return a->GetPropertyLongIntByName(SProperty) > b->GetPropertyLongIntByName(SProperty);
    });
    // Same re-adding as the text version; equal integer keys come out reversed only in ascending
    // order.
    ZnovuPridej(moved, !vzestupne);
}

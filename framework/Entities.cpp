// Entities: element lists, ownership and freeing, finding, aliases, quick and
// envelope lists, named and owner-keeping entities.
#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/EntityLife.h"
#include "framework/Messages.h"
#include "framework/ValueStream.h"
#include "platform/UserInteraction.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

// How many entities are alive (constructed and not yet destroyed); each
// entity carries its own mark.
int liveEntities = 0;

// The text shown for a caught exception: a framework Exception gives its own Message, any other
// standard exception its what() read as UTF-8.
QString ExceptionText(const std::exception& x)
{
    if (const auto* e = dynamic_cast<const Exception*>(&x))
        return e->Message;
    return QString::fromUtf8(x.what());
}

// Line break between the heading of a failure message and the exception text that follows it.
const QString kCrLf = QStringLiteral("\r\n");

// The elements that one emptying of a list has freed, so that an element
// listed more than once is freed once. Most lists are short: their elements
// are kept in place and looked through, and only a long list spills into a
// hash set.
class FreedElements {
public:
    // Before the set spills, only the in-place elements are looked through. Spilling copies all of
    // them into the hash set, so from then on the set alone answers.
    bool contains(const TElement* e) const
    {
        if (spilled_)
            return spilled_->contains(e);
        return std::find(inPlace_, inPlace_ + count_, e) != inPlace_ + count_;
    }
    // No search is made before inserting: the emptyings ask contains first. The 33rd element moves
    // the 32 kept in place into a new hash set, together with itself; later ones go straight into
    // the set.
    void insert(const TElement* e)
    {
        if (!spilled_ && count_ < kInPlace) {
            inPlace_[count_++] = e;
            return;
        }
        if (!spilled_)
            spilled_ = std::make_unique<std::unordered_set<const TElement*>>(inPlace_, inPlace_ + count_);
        spilled_->insert(e);
    }

private:
    // Up to 32 freed elements are kept in the fixed array before the hash set is made.
    static constexpr std::size_t kInPlace = 32;
    const TElement* inPlace_[kInPlace];
    std::size_t count_ = 0;
    std::unique_ptr<std::unordered_set<const TElement*>> spilled_;
};

// Empty text counts as ASCII. Any code unit of 0x80 or more makes it non-ASCII, surrogate halves
// included.
bool IsAscii(const QString& text)
{
    const QChar* a = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (a[i].unicode() >= 0x80)
            return false;
    return true;
}

// Only a-z change, moved down by 32 ('a' to 'A'); every other code unit is returned as it is.
char16_t ToUpperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

// `a.toUpper() == b.toUpper()` for two ASCII texts (where only a-z change).
bool SameAsciiIgnoringCase(const QString& a, const QString& b)
{
    const qsizetype n = a.size();
    if (b.size() != n)
        return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    // Equal code units skip the upper-casing. For "Foo" against "FOO", 'F' matches at once, and
    // each 'o' against 'O' upper-cases to 'O'.
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i] && ToUpperAscii(x[i].unicode()) != ToUpperAscii(y[i].unicode()))
            return false;
    return true;
}

// `name.toUpper() == upper`, without making the upper-case copy for a name
// of ASCII characters (where only a-z change); names are compared for
// every element added to a set.
bool SameUpperCase(const QString& name, const QString& upper)
{
    const qsizetype n = name.size();
    const QChar* a = name.constData();
    // A non-ASCII name goes through Qt's full upper-casing, whose length need not match the
    // name's.
    if (!IsAscii(name))
        return name.toUpper() == upper;
    // The upper case of an ASCII name has the same length as the name, so a different size settles
    // the comparison.
    if (upper.size() != n)
        return false;
    const QChar* b = upper.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = a[i].unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - 32);
        if (c != b[i].unicode())
            return false;
    }
    return true;
}

}  // namespace

namespace lhp {

bool IsEntityAlive(const TElement* element, uint32_t handle)
{
    // The pointer is followed only once the handle has shown it to be a live
    // object; only entities carry the mark.
    if (!element || handle == 0 || ObjectFromHandle(handle) != element)
        return false;
    // ThisEntity is the entity only for entities, so a live element that is no entity gives false
    // here.
    const TEntity* entity = element->ThisEntity();
    return entity && entity->IsAlive();
}

int LiveEntityCount()
{
    return liveEntities;
}

// Walks the owner list from its last entry to its first and asks each live owner to remove the
// element. With report set, bad entries and failures are shown, and the first failure ends the
// walk. Without it, a failure goes on to the caller.
void DetachFromOwners(TElement* element, TOwnerList* owners, bool report)
{
    if (!owners)
        return;
    for (int32_t i = owners->Count() - 1; i >= 0; --i) {
        // An owner's RemoveElement calls back into the element's RemoveOwner, so one step may
        // shrink the list by more than one entry; an index past the new end is passed over.
        if (i >= owners->Count())
            continue;
        // An empty entry is left in the list; only an entry whose entity has gone is deleted.
        if (owners->IsEmpty(i)) {
            if (report)
                UI().ShowMessage(QStringLiteral("TOwnerEntity.Destroy: Špatný vlastník"));
            continue;
        }
        TEntity* owner = owners->Live(i);
        if (!owner) {
            if (report)
                UI().ShowMessage(QStringLiteral("TOwnerEntity.Destroy: chybný vlastník objektu ")
                                 + element->GetName() + QStringLiteral(" č.") + QString::number(i));
            // The entry of a gone entity is deleted, so that it can never be taken for a newer
            // entity at the same address.
            owners->Delete(i);
            continue;
        }
        try {
            // When reporting, an owner whose list is empty holds no place to remove and is not
            // asked. Without report, every live owner is asked.
            if (!report || owner->GetCount() > 0)
                owner->RemoveElement(element);
        } catch (const std::exception&) {
            if (!report)
                throw;
            UI().ShowMessage(QStringLiteral("TOwnerEntity.Destroy: chyba cyklu uvolňování , ")
                             + owner->ClassName() + QStringLiteral(" : ") + owner->GetName());
            return;
        }
    }
}

}  // namespace lhp

// ---- TEntity ----

// Marks an entity whose list is being let go, for as long as the emptying
// runs (emptyings of one entity may nest).
class TEntity::EmptyingGuard {
public:
    // A count rather than a flag, so nested emptyings of one entity keep FEmptying above zero
    // until the outermost one ends; DropPlace reads it.
    explicit EmptyingGuard(TEntity* e) : entity_(e) { ++entity_->FEmptying; }
    ~EmptyingGuard() { --entity_->FEmptying; }
    EmptyingGuard(const EmptyingGuard&) = delete;
    EmptyingGuard& operator=(const EmptyingGuard&) = delete;

private:
    TEntity* entity_;
};

// The five element properties are write-only actions that call the list methods. The three counts
// are read-only. All eight are NotStored.
void TEntity::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("NextElement").Write<&TEntity::SetNextElement>().NotStored();
    p.AddClass<TElement>("ElementToFree").Write<&TEntity::SetElementToFree>().NotStored();
    p.AddClass<TElement>("ElementToRemove").Write<&TEntity::SetElementToRemove>().NotStored();
    p.AddClass<TElement>("AddAllFrom").Write<&TEntity::SetAddAllFrom>().NotStored();
    p.AddClass<TElement>("AddAllFromRev").Write<&TEntity::SetAddAllFromRev>().NotStored();
    p.Add("WholeCount", TypeInfos::Integer).Read<&TEntity::WholeCount>().NotStored();
    p.Add("Count", TypeInfos::Integer).Read<&TEntity::GetCount>().NotStored();
    p.Add("LastIndex", TypeInfos::Integer).Read<&TEntity::GetLastIndex>().NotStored();
}

LHP_IMPLEMENT_CLASS(TEntity, TElement, "Elements", &TEntity::DeclareProperties)

TEntity::TEntity()
{
    // Called for its effect: the entity gets its handle before anything can record it as an owner
    // or an envelope's owner.
    ObjectHandle(this);  // an entity is known by its handle from the start
    FAlive = true;
    ++liveEntities;
}

// FreeAll runs while FAlive is still true, so the entity still passes the live checks during its
// own emptying. The FAlive test lowers liveEntities once, however often Destroy runs.
void TEntity::Destroy()
{
    FreeAll();
    FElements.reset();
    if (FAlive) {
        FAlive = false;
        --liveEntities;
    }
    inherited::Destroy();
}

TSuperList& TEntity::Elements()
{
    if (!FElements)
        FElements = std::make_unique<TSuperList>();
    return *FElements;
}

int32_t TEntity::GetCount()
{
    return Elements().Count();
}

int32_t TEntity::GetLastIndex()
{
    return GetCount() - 1;
}

// With no list yet, the list is made and none is returned for any index, without raising
// EListError. With a list, an index outside it raises EListError.
TElement* TEntity::Get(int32_t Index)
{
    if (!FElements) {
        Elements();
        return nullptr;
    }
    return FElements->Get(Index);
}

// On an empty list only index 0 appends; any other index must exist, or Get raises EListError. The
// new element is held before the old one is let go, so putting an element over itself never drops
// its holders to zero midway. Put adds no owner entry, and LetGoKept frees the old element only in
// the kept-last-place case.
void TEntity::Put(int32_t Index, TElement* Item)
{
    TSuperList& list = Elements();
    if (list.Count() == 0 && Index == 0) {
        list.Add(Item);
        HoldPlace(Item);
    } else {
        TElement* old = list.Get(Index);
        list.Put(Index, Item);
        HoldPlace(Item);
        LetGoKept(old);
    }
}

int32_t TEntity::IndexOf(TElement* aElement)
{
    return Elements().IndexOf(aElement);
}

// Example: an element owned by A alone, placed in B by Put, has one owner that is not B, so B may
// not free it. An element with no owners at all is decided by IsPossibleToFree alone.
bool TEntity::MayFree(TElement* aElement)
{
    // An element that has owners, none of which is this entity, reached it
    // through a quick list or Put: it is not this entity's to free.
    if (aElement->GetOwnersCount() >= 1 && !aElement->IsMyOwner(this))
        return false;
    return aElement->IsPossibleToFree();
}

// For a plain element, the freeing decision is made first and passed to DropPlace as wantFree. The
// result is true only when this was the last place and this entity may free the element.
bool TEntity::LetGoPlace(TElement* aElement)
{
    TOwnerList* owners = aElement->OwnerList();
    if (!owners) {
        const bool may = MayFree(aElement);
        const bool last = DropPlace(aElement, may);
        aElement->RemoveOwner(this);
        return last && may;
    }
    // MayFree, DropPlace and RemoveOwner in one look through the owners
    // (nearly always this entity alone): the entry found is the one removed,
    // as dropping the place leaves the owners alone.
    const int32_t mine = owners->IndexOf(this, ObjectHandle(this));
    // The element may be freed from here when this entity is one of its owners, or when it has no
    // owners at all, and IsPossibleToFree agrees. Example: owners [A, B] let go by A gives mine 0.
    const bool may = (mine >= 0 || owners->Count() == 0) && aElement->IsPossibleToFree();
    const bool last = DropPlace(aElement, may);
    // The entry is still at index mine, because DropPlace leaves the owner list alone.
    if (mine >= 0)
        owners->Delete(mine);
    return last && may;
}

void TEntity::LetGoToFree(TElement* aElement)
{
    if (!aElement)
        return;
    if (LetGoPlace(aElement))
        aElement->Free();
}

// The place is dropped without a wish to free, so this list's own letting go never asks for
// freeing. NoOwners keeps any element that still has an owner.
void TEntity::LetGoKept(TElement* aElement)
{
    // The last place of an element that an earlier holder would have freed
    // but for this one: nobody else will, so it goes now.
    if (aElement && DropPlace(aElement, false) && HandleFreeWanted(aElement) && aElement->NoOwners())
        aElement->Free();
}

// Each Add, Insert or Put calls this once, and each place let go calls DropPlace once, so an
// element's holders match its places.
void TEntity::HoldPlace(TElement* aElement)
{
    // An entity's place for itself is no holder: it would keep the entity
    // alive for ever.
    if (aElement && aElement != this)
        AddHandleHolder(aElement);
}

bool TEntity::DropPlace(TElement* aElement, bool wantFree)
{
    // An entity never frees itself from its own list, nor an entity whose
    // list is being let go further up (lists that hold one another); the
    // latter stays with whoever holds it.
    if (aElement == this)
        return false;
    // The holder is dropped even for an entity being emptied further up, so holder counts stay
    // balanced. Only the answer is held back.
    const bool last = DropHandleHolder(aElement, wantFree);
    if (const TEntity* entity = aElement->ThisEntity(); entity && entity->FEmptying > 0)
        return false;
    return last;
}

// Lets go of the places from the last to the first. Each place is emptied before its element is
// let go, and the element is freed only when LetGoPlace allows.
void TEntity::FreeAll()
{
    if (!FElements || FElements->Count() == 0)
        return;
    const EmptyingGuard emptying(this);
    std::vector<TElement*>& items = FElements->Items();
    FreedElements freed;  // an element listed twice is freed once
    std::size_t i = items.size();
    try {
        // A list of more than 200 elements first lets pending UI messages run.
        if (items.size() > 200)
            lhp::UI().ProcessPendingMessages();
        // The size is read again, because handlers that ran meanwhile may have changed the list.
        i = items.size();
        while (i > 0) {
            --i;
            if (i >= items.size()) {  // the list shrank under a handler
                i = items.size();
                continue;
            }
            TElement* e = items[i];
            items[i] = nullptr;  // this place holds it no more
            // An element freed at a higher place of this emptying is not followed again at a lower
            // one.
            if (!e || freed.contains(e))
                continue;
            if (LetGoPlace(e)) {
                freed.insert(e);
                e->Free();
            }
        }
        // Only emptied places remain by now; clearing drops them.
        FElements->Clear();
    } catch (const std::exception& x) {
        // On failure, the places above i are already let go and are cut off; place i is already
        // emptied. Example: ten places, failure at i = 6: places 7 to 9 go and seven places stay.
        // The failure is shown, not raised.
        if (i + 1 < items.size())
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end());
        lhp::UI().ShowMessage(GetName() + QStringLiteral(" TEntity.FreeAll") + kCrLf + ExceptionText(x));
    }
}

// Unlike FreeAll, MayFree is not asked: every element whose last place is here is freed. Failures
// of RemoveOwner and Free are swallowed, so one bad element does not stop the emptying.
void TEntity::HardFreeAll()
{
    if (!FElements || FElements->Count() == 0)
        return;
    const EmptyingGuard emptying(this);
    std::vector<TElement*>& items = FElements->Items();
    FreedElements freed;
    try {
        if (items.size() > 200)
            lhp::UI().ProcessPendingMessages();
        std::size_t i = items.size();
        while (i > 0) {
            --i;
            if (i >= items.size()) {
                i = items.size();
                continue;
            }
            TElement* e = items[i];
            items[i] = nullptr;  // this place holds it no more
            if (!e || freed.contains(e))
                continue;
            try {
                e->RemoveOwner(this);
            } catch (...) {
            }
            if (!DropPlace(e, true))
                continue;  // another list still holds it
            freed.insert(e);
            try {
                e->Free();
            } catch (...) {
            }
        }
        FElements->Clear();
    } catch (const std::exception& x) {
        lhp::UI().ShowMessage(QStringLiteral("TEntity.HardFreeAll") + kCrLf + ExceptionText(x));
    }
}

void TEntity::FastFreeAll()
{
    if (!FElements)
        return;
    const EmptyingGuard emptying(this);
    std::vector<TElement*>& items = FElements->Items();
    while (!items.empty()) {
        TElement* e = items.back();
        items.pop_back();
        if (!e)
            continue;
        // Freed once, whatever its number of places here, and only when no
        // other list holds it; nested entities are emptied first.
        const std::size_t places = 1 + std::erase(items, e);
        bool last = true;
        for (std::size_t i = 0; i < places; ++i) {
            last = DropPlace(e, true);
            try {
                e->RemoveOwner(this);
            } catch (...) {
            }
        }
        if (!last)
            continue;
        // The nested entity is emptied the fast way first, so the FreeAll of its Destroy finds an
        // empty list.
        if (auto* entity = dynamic_cast<TEntity*>(e))
            entity->FastFreeAll();
        e->Free();
    }
}

// The list is copied and cleared before any element is let go, so LetGoKept sees this list already
// empty. Elements are freed only in the kept-last-place case.
void TEntity::Clear()
{
    if (!FElements)
        return;
    const std::vector<TElement*> items = FElements->Items();
    FElements->Clear();
    for (TElement* e : items)
        LetGoKept(e);
}

// An unknown class name gives none. So does a class whose object is no element, and that object is
// freed. The name is set before AddElement.
TElement* TEntity::CreateElement(const QString& aClass, const QString& aName)
{
    const TClass* cls = GetKruvoClass(aClass);
    if (!cls)
        return nullptr;
    TObject* obj = cls->Create();
    auto* e = dynamic_cast<TElement*>(obj);
    if (!e) {
        FreeObject(obj);
        return nullptr;
    }
    e->SetName(aName);
    AddElement(e);
    return e;
}

// The same element may be added more than once: each addition takes a place, a holder and an owner
// entry. None is ignored.
void TEntity::AddElement(TElement* aElement)
{
    if (!aElement)
        return;
    Elements().Add(aElement);
    HoldPlace(aElement);
    aElement->AddOwner(this);
}

// Without a list only index 0 is taken; any other index is ignored without a word. With a list,
// TSuperList::Insert checks the index (0..Count).
void TEntity::InsertElement(int32_t aIndex, TElement* aElement)
{
    if (!aElement)
        return;
    if (!FElements && aIndex != 0)
        return;
    Elements().Insert(aIndex, aElement);
    HoldPlace(aElement);
    aElement->AddOwner(this);
}

// The owner entry goes first; then the first place of the element, if there is one. An element
// with no place here still loses this entity's owner entry. Nothing is freed beyond LetGoKept.
void TEntity::RemoveElement(TElement* aElement)
{
    if (!aElement)
        return;
    try {
        aElement->RemoveOwner(this);
    } catch (...) {
        lhp::UI().Beep();  // the only sign of a failed removal
    }
    if (Elements().Remove(aElement) >= 0)
        LetGoKept(aElement);
}

void TEntity::RemoveElementIndex(int32_t aIndex)
{
    // An index outside the list, or having no list, is ignored.
    if (!FElements || aIndex < 0 || aIndex >= FElements->Count())
        return;
    TElement* e = FElements->Get(aIndex);
    if (e) {
        try {
            e->RemoveOwner(this);
        } catch (...) {
            lhp::UI().Beep();  // as RemoveElement: the only sign of a failed removal
        }
    }
    // The owner's own bookkeeping may have changed the list.
    if (aIndex < FElements->Count() && FElements->Get(aIndex) == e) {
        FElements->Delete(aIndex);
        LetGoKept(e);
    } else if (FElements->Remove(e) >= 0) {
        LetGoKept(e);
    }
}

// Deletes only the first place of the element, before letting it go to be freed. Failures are
// shown, not raised.
void TEntity::FreeElement(TElement* aElement)
{
    if (!aElement)
        return;
    try {
        const int32_t i = IndexOf(aElement);
        if (i < 0)
            return;  // not held here: nothing to free
        FElements->Delete(i);
        LetGoToFree(aElement);
    } catch (const std::exception& x) {
        lhp::UI().ShowMessage(QStringLiteral("TEntity.FreeElement") + kCrLf + ExceptionText(x));
    }
}

void TEntity::FreeElementIndex(int32_t aIndex)
{
    if (!FElements || aIndex < 0 || aIndex >= FElements->Count())
        return;
    try {
        TElement* e = FElements->Get(aIndex);
        FElements->Delete(aIndex);
        // Same message text as FreeElement.
        LetGoToFree(e);
    } catch (const std::exception& x) {
        lhp::UI().ShowMessage(QStringLiteral("TEntity.FreeElement") + kCrLf + ExceptionText(x));
    }
}

bool TEntity::CanFreeElement(TElement*)
{
    // No entity shown here lets its elements be freed this way.
    return false;
}

// The name search ignores the class: an element of another class with that name is returned as it
// is. A null class, or a class making no element, gives none.
TElement* TEntity::FindOrCreateElementName(const TClass* aClass, const QString& aName)
{
    if (TElement* found = FindElementName(aName))
        return found;
    TObject* obj = aClass ? aClass->Create() : nullptr;
    auto* e = dynamic_cast<TElement*>(obj);
    if (!e) {
        FreeObject(obj);
        return nullptr;
    }
    e->SetName(aName);
    AddElement(e);
    return e;
}

void TEntity::ExchangeElements(TElement* Element1, TElement* Element2)
{
    TSuperList& list = Elements();
    list.Exchange(list.IndexOf(Element1), list.IndexOf(Element2));
}

void TEntity::ExchangeElementsIndex(int32_t aIndex1, int32_t aIndex2)
{
    Elements().Exchange(aIndex1, aIndex2);
}

// The field points to the new element before the old one is freed. A null aElement frees the old
// one and leaves the field empty, because AddElement ignores null. With an old element, the new
// one is added even when already placed. From an empty field it is added only when not placed yet.
void TEntity::ExchangeFieldElement(TElement*& aField, TElement* aElement)
{
    if (aField == aElement)
        return;
    if (aField) {
        TElement* old = aField;
        aField = aElement;
        FreeElement(old);
        AddElement(aElement);
    } else {
        aField = aElement;
        if (aElement && IndexOf(aElement) < 0)
            AddElement(aElement);
    }
}

// The range aFrom..aTo includes both ends. Each element gains a place here and this entity as an
// owner, and stays in aEntity.
void TEntity::GetElements(TEntity* aEntity, int32_t aFrom, int32_t aTo)
{
    if (!aEntity || aTo < aFrom)
        return;
    for (int32_t i = aFrom; i <= aTo; ++i)
        AddElement(aEntity->Get(i));
}

int32_t TEntity::GetClassCount(const TClass* aClass)
{
    // Places are counted, so an element listed twice counts twice.
    int32_t n = 0;
    for (TElement* e : Elements().Items())
        if (e && e->InheritsFrom(aClass))
            ++n;
    return n;
}

TElement* TEntity::FindElementClass(const TClass* aClass)
{
    for (TElement* e : Elements().Items())
        if (e && e->InheritsFrom(aClass))
            return e;
    return nullptr;
}

// Case-insensitive and first match in list order. For a non-ASCII aName, every name is compared in
// upper case through SameUpperCase.
TElement* TEntity::FindElementName(const QString& aName)
{
    if (!IsAscii(aName)) {
        const QString wanted = aName.toUpper();
        for (TElement* e : Elements().Items())
            if (e && SameUpperCase(e->GetName(), wanted))
                return e;
        return nullptr;
    }
    // An ASCII name (the usual one) is compared in place; its upper-case
    // copy is made only for a name of other characters, which may still
    // come out the same in upper case.
    QString wanted;
    bool haveWanted = false;
    for (TElement* e : Elements().Items()) {
        if (!e)
            continue;
        const QString name = e->GetName();
        if (IsAscii(name)) {
            // Two ASCII texts are compared in place, with no copies.
            if (SameAsciiIgnoringCase(name, aName))
                return e;
            continue;
        }
        if (!haveWanted) {
            wanted = aName.toUpper();
            haveWanted = true;
        }
        if (name.toUpper() == wanted)
            return e;
    }
    return nullptr;
}

TElement* TEntity::FindElementByProperty(const QString& aName, const QString& aValue)
{
    // Property values are compared in upper case, so the match ignores case.
    const QString wanted = aValue.toUpper();
    const std::vector<TElement*> items = Elements().Items();  // a reader may change the list
    for (TElement* e : items)
        if (e && e->GetPropertyStringByName(aName).toUpper() == wanted)
            return e;
    return nullptr;
}

TElement* TEntity::FindElementByProperty(const QString& aValue)
{
    // The one-argument form is a name search.
    return FindElementName(aValue);
}

TElement* TEntity::GetElement(const QString& aName)
{
    // Aliases come first, then names. The cast holds because FindElementClass matched the class.
    if (auto* aliases = static_cast<TAliases*>(FindElementClass(TAliases::StaticClass())))
        if (TElement* e = aliases->GetAlias(aName))
            return e;
    return FindElementName(aName);
}

// A TAliases list is made here on first need. An element this entity aliased before under the name
// is freed from this list when the alias moves to another element. aElement then takes a place
// here as well.
void TEntity::SetElement(const QString& aName, TElement* aElement)
{
    if (!aElement)
        return;
    auto* aliases = static_cast<TAliases*>(FindElementClass(TAliases::StaticClass()));
    if (!aliases) {
        aliases = new TAliases;
        AddElement(aliases);
    }
    TElement* old = aliases->GetAlias(aName);
    if (old && old != aElement)
        FreeElement(old);
    aliases->SetAlias(aName, aElement);
    AddElement(aElement);
}

void TEntity::SetAddAllFrom(TElement* aElement)
{
    auto* source = dynamic_cast<TEntity*>(aElement);
    if (!source)
        return;
    // The count is read once, so adding from this entity itself stops after its original elements
    // instead of running on as the list grows.
    const int32_t n = source->GetCount();
    for (int32_t i = 0; i < n && i < source->GetCount(); ++i)
        AddElement(source->Get(i));
}

void TEntity::SetAddAllFromRev(TElement* aElement)
{
    auto* source = dynamic_cast<TEntity*>(aElement);
    if (!source)
        return;
    // From the last to the first; an index past a shrunk source is skipped.
    for (int32_t i = source->GetCount() - 1; i >= 0; --i)
        if (i < source->GetCount())
            AddElement(source->Get(i));
}

int32_t TEntity::CountWholeSize()
{
    // The entity is marked before its elements, so a cycle back to it is not counted again, and an
    // element reached twice in one pass is counted once. The caller draws the mark (NewPassMark).
    FID = PassMark;
    int32_t size = 0;
    for (TElement* e : Elements().Items())
        if (e && e->FID != PassMark)
            size += e->CountWholeSize();
    return size + GetSize();
}

void TEntity::ResetIDs()
{
    // Marks as CountWholeSize does, so each element of the tree is reset once per pass.
    FID = PassMark;
    for (TElement* e : Elements().Items())
        if (e && e->FID != PassMark)
            e->ResetIDs();
}

int32_t TEntity::WholeCount()
{
    NewPassMark();
    return CountTree();
}

// Counts list places, duplicates included, over every entity reached once. Example: root [a, E]
// with E [a, b]: E gives 2, the root 2 + 2 = 4.
int32_t TEntity::CountTree()
{
    FID = PassMark;
    int32_t n = 0;
    for (TElement* e : Elements().Items()) {
        if (!e || e->FID == PassMark)
            continue;
        if (auto* entity = dynamic_cast<TEntity*>(e))
            n += entity->CountTree();
        else
            e->FID = PassMark;
    }
    return n + GetCount();
}

void TEntity::OnTimer()
{
    if (!FElements)
        return;
    // A copy, so that timer handlers may change the list.
    const std::vector<TElement*> items = FElements->Items();
    for (TElement* e : items)
        if (e)
            e->OnTimer();
}

bool TEntity::NoElements()
{
    return !FElements || FElements->Count() == 0;
}

TElement* TEntity::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TEntity*>(inherited::CreateEnvelope());
    if (!envelope)
        return nullptr;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items) {
        if (!e)
            continue;
        // An element without owners gets an envelope of its own, made the same way for entities.
        // An element with owners is shared, and the envelope becomes one more of its owners.
        envelope->AddElement(e->GetOwnersCount() < 1 ? e->CreateEnvelope() : e);
    }
    return envelope;
}

// A plain entity handles no message and leaves Handled as it is.
void TEntity::HandleMessage(TKruvoMessage*&, bool&) {}

void TEntity::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteListBegin();
    for (TElement* e : Elements().Items())
        aWriter.WriteInteger(e ? e->FID : -1);
    aWriter.WriteListEnd();
}

void TEntity::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    aReader.ReadListBegin();
    while (!aReader.EndOfList()) {
        const int32_t position = aReader.ReadInteger();
        // Each number is a position in aIndex. Without aIndex every reference is none, which
        // AddElement ignores.
        AddElement(aIndex ? aIndex->Get(position) : nullptr);
    }
    aReader.ReadListEnd();
}

// ---- TAliases ----

LHP_IMPLEMENT_CLASS(TAliases, TEntity, "Elements", nullptr)

TElement* TAliases::GetAlias(const QString& aName)
{
    auto* alias = dynamic_cast<TAliasElement*>(FindElementName(aName));
    // A name that belongs to some other element, not an alias, gives none.
    return alias ? alias->FElement : nullptr;
}

void TAliases::SetAlias(const QString& aName, TElement* aElement)
{
    if (!aElement)
        return;
    auto* alias = dynamic_cast<TAliasElement*>(FindElementName(aName));
    if (!alias) {
        alias = new TAliasElement;
        alias->SetName(aName);
        AddElement(alias);
    }
    // An existing alias is pointed at the new element. The aliased element takes no place in the
    // aliases list.
    alias->FElement = aElement;
}

// ---- TQuickEntity ----

void TQuickEntity::DeclareProperties(PropertyTableBuilder& p)
{
    // Write-only: writing true clears the list, and writing false does nothing.
    p.Add("ClearIt", TypeInfos::Boolean).Write<&TQuickEntity::SetClearIt>().NotStored();
}

LHP_IMPLEMENT_CLASS(TQuickEntity, TEntity, "Elements", &TQuickEntity::DeclareProperties)

void TQuickEntity::AddElement(TElement* aElement)
{
    // Only a place and a holder, with no owner entry, so MayFree refuses any element that has
    // other owners.
    if (!aElement)
        return;
    Elements().Add(aElement);
    HoldPlace(aElement);
}

void TQuickEntity::InsertElement(int32_t aIndex, TElement* aElement)
{
    if (!aElement)
        return;
    if (!FElements && aIndex != 0)
        return;
    Elements().Insert(aIndex, aElement);
    HoldPlace(aElement);
}

void TQuickEntity::SetClearIt(bool value)
{
    if (value)
        Clear();
}

// ---- TEnvelopeEntity ----

LHP_IMPLEMENT_CLASS(TEnvelopeEntity, TEntity, "Elements", nullptr)

namespace {
TEntity* LiveOwner(const TEnvelopeEntity* envelope)
{
    // The handle check keeps a gone owner's address from being followed.
    return lhp::IsEntityAlive(envelope->FOwner, envelope->FOwnerHandle) ? envelope->FOwner : nullptr;
}
}  // namespace

void TEnvelopeEntity::AddOwner(TEntity* aOwner)
{
    // An envelope has at most one owner: each AddOwner replaces the last, and null clears it.
    FOwner = aOwner;
    FOwnerHandle = aOwner ? ObjectHandle(aOwner) : 0;
}

TEntity* TEnvelopeEntity::FindOwnerClass(const TClass* aClass)
{
    // The envelope itself counts as a match before its owner.
    if (InheritsFrom(aClass))
        return this;
    TEntity* owner = LiveOwner(this);
    return owner && owner->InheritsFrom(aClass) ? owner : nullptr;
}

TElement* TEnvelopeEntity::FindClassInOwners(const TClass* aClass)
{
    if (InheritsFrom(aClass))
        return this;
    const lhp::OwnerWalk walk(this);
    // When Again reports that this envelope is already on the current walk, the search ends with
    // none.
    if (walk.Again())
        return nullptr;
    TEntity* owner = LiveOwner(this);
    return owner ? owner->FindClassInOwners(aClass) : nullptr;
}

TElement* TEnvelopeEntity::FindClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner)
{
    // In the with-owner searches an envelope of the class gives none rather than itself.
    if (InheritsFrom(aClass))
        return nullptr;
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return nullptr;
    TEntity* owner = LiveOwner(this);
    return owner ? owner->FindClassWithOwnerInOwners(aClass, aOwner) : nullptr;
}

TElement* TEnvelopeEntity::FindFirstClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner)
{
    if (InheritsFrom(aClass))
        return nullptr;
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return nullptr;
    TEntity* owner = LiveOwner(this);
    return owner ? owner->FindFirstClassWithOwnerInOwners(aClass, aOwner) : nullptr;
}

void TEnvelopeEntity::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return;
    TEntity* owner = LiveOwner(this);
    if (!owner)
        return;
    // The receiver is turned to the owner only once the messaging unit has installed SetReceiver.
    // Without a live owner the message stays unhandled.
    if (auto setReceiver = ElementMessaging().SetReceiver; setReceiver && aMessage)
        setReceiver(aMessage, owner);
    owner->HandleMessage(aMessage, Handled);
}

// ---- TNameEntity ----

LHP_IMPLEMENT_CLASS(TNameEntity, TEntity, "Elements", nullptr)

int32_t TNameEntity::GetSize()
{
    const int32_t size = inherited::GetSize();
    // Example: the name "abc" adds 4 to the size; an empty name adds nothing.
    return FName.isEmpty() ? size : size + static_cast<int32_t>(FName.size()) + 1;
}

QString TNameEntity::GetName()
{
    // An unnamed entity goes by its class name, but StoreName keeps only a name of its own.
    return FName.isEmpty() ? ClassName() : FName;
}

void TNameEntity::SetName(const QString& value)
{
    FName = value;
}

bool TNameEntity::StoreName()
{
    return !FName.isEmpty();
}

void TNameEntity::Load(TReader& aReader, TEntity* aIndex)
{
    // Load reads in the order Save writes: the inherited part and list first, then the name.
    inherited::Load(aReader, aIndex);
    SetName(aReader.ReadString());
}

void TNameEntity::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteString(FName);
}

void TNameEntity::Destroy()
{
    FName.clear();
    inherited::Destroy();
}

// ---- TOwnerEntity ----

LHP_IMPLEMENT_CLASS(TOwnerEntity, TNameEntity, "Elements", nullptr)

TEntity* TOwnerEntity::GetOwnerEntity(int32_t Index)
{
    // An index outside the list gives none without a message. Empty and gone entries are shown.
    if (Index < 0 || Index >= FOwners.Count())
        return nullptr;
    // The message's prefix is made only for a message (owners are asked
    // for on every walk up the tree).
    const auto prefix = [this] { return QStringLiteral("TOwnerEntity(") + GetName() + QStringLiteral(").GetOwner: "); };
    if (FOwners.IsEmpty(Index)) {
        lhp::UI().ShowMessage(prefix() + QStringLiteral("Objekt vlastníka je prázdný"));
        return nullptr;
    }
    TEntity* owner = FOwners.Live(Index);
    if (!owner)
        lhp::UI().ShowMessage(prefix() + QStringLiteral("Chybný objekt vlastníka"));
    return owner;
}

void TOwnerEntity::PutOwner(int32_t Index, TEntity* Item)
{
    // Index 0 appends rather than putting the owner first: [A] with PutOwner(0, B) gives [A, B].
    if (Index == 0)
        FOwners.Add(Item);
    else
        FOwners.Insert(Index, Item);
}

int32_t TOwnerEntity::GetOwnersCount()
{
    return FOwners.Count();
}

void TOwnerEntity::AddOwner(TEntity* aOwner)
{
    FOwners.Add(aOwner);
}

void TOwnerEntity::RemoveOwner(TEntity* aOwner)
{
    // Only the first entry of a live entity is removed; the others stay.
    FOwners.Remove(aOwner);
}

bool TOwnerEntity::IsMyOwner(TEntity* aOwner)
{
    return FOwners.IndexOf(aOwner) >= 0;
}

bool TOwnerEntity::NoOwners()
{
    return GetOwnersCount() == 0;
}

namespace {
// An envelope stands for its own owner in owner searches.
TEntity* ThroughEnvelope(TEntity* owner)
{
    // An envelope whose owner has gone gives none, and the search moves on to the next owner.
    if (auto* envelope = dynamic_cast<TEnvelopeEntity*>(owner))
        return LiveOwner(envelope);
    return owner;
}
}  // namespace

TEntity* TOwnerEntity::FindOwnerClass(const TClass* aClass)
{
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = ThroughEnvelope(GetOwnerEntity(i));
        if (owner && owner->InheritsFrom(aClass))
            return owner;
    }
    return nullptr;
}

TEntity* TOwnerEntity::FindOwnerName(const QString& aName)
{
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = ThroughEnvelope(GetOwnerEntity(i));
        // Exact and case-sensitive, unlike FindElementName.
        if (owner && owner->GetName() == aName)
            return owner;
    }
    return nullptr;
}

void TOwnerEntity::Destroy()
{
    if (FOwners.Count() > 0)  // freed by its last owner, it has none left
        lhp::DetachFromOwners(this, &FOwners, true);
    FOwners.Clear();
    inherited::Destroy();
}

TEntity* TOwnerEntity::CreateSubEntity(const TClass* aClass, const QString& aName)
{
    // An empty name becomes "no name". A found element that is no entity gives none, and a new
    // entity is placed by name.
    const QString name = aName.isEmpty() ? QStringLiteral("no name") : aName;
    if (TElement* found = FindElementName(name))
        return dynamic_cast<TEntity*>(found);
    TObject* obj = aClass ? aClass->Create() : nullptr;
    auto* entity = dynamic_cast<TEntity*>(obj);
    if (!entity) {
        FreeObject(obj);
        return nullptr;
    }
    entity->SetName(name);
    InsertByName(entity);
    return entity;
}

// Keeps a list sorted by name sorted. When the last name is not greater than the new one, or the
// last place is empty, the element is appended. Otherwise it goes before the first greater name.
// Example: [a, c] with b: c > b, so b is inserted at 1. The order is QString's, case-sensitive.
void TOwnerEntity::InsertByName(TElement* aElement)
{
    if (!aElement)
        return;
    const QString name = aElement->GetName();
    const int32_t n = GetCount();
    if (n == 0 || !(Get(n - 1) && Get(n - 1)->GetName() > name)) {
        AddElement(aElement);
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        TElement* e = Get(i);
        if (e && e->GetName() > name) {
            InsertElement(i, aElement);
            return;
        }
    }
    AddElement(aElement);
}

// ---- TStringEntity ----

void TStringEntity::DeclareProperties(PropertyTableBuilder& p)
{
    // Value reads and writes FValue directly.
    p.Add("Value", TypeInfos::String).Field<&TStringEntity::FValue>();
}

LHP_IMPLEMENT_CLASS(TStringEntity, TOwnerEntity, "Elements", &TStringEntity::DeclareProperties)

// ---- start-up ----

void RegisterElementClasses()
{
    RegisterKruvoClass(TElement::StaticClass());
    RegisterKruvoClass(TNameElement::StaticClass());
    RegisterKruvoClass(TOwnerElement::StaticClass());
    RegisterKruvoClass(TEntity::StaticClass());
    RegisterKruvoClass(TNameEntity::StaticClass());
    RegisterKruvoClass(TOwnerEntity::StaticClass());
    RegisterKruvoClass(TEnvelopeEntity::StaticClass());
    RegisterKruvoClass(TQuickEntity::StaticClass());
    RegisterKruvoClass(TKruvoMessage::StaticClass());
    RegisterKruvoClass(TStringEntity::StaticClass());
    RegisterKruvoClass(TYouShallNotPass::StaticClass());
}

// TElement, its small descendants, TSuperList and the counting passes.
#include "framework/Elements.h"

#include "framework/E_Class.h"
#include "framework/EntityLife.h"
#include "framework/KruvoUtils.h"
#include "framework/ValueStream.h"
#include "platform/UserInteraction.h"

#include <QDateTime>

#include <random>
#include <unordered_set>

// The current counting-pass mark, written into FID by the counting passes. It is zero until the
// first NewPassMark and lies in -31999..-3 afterwards.
int32_t PassMark = 0;

void NewPassMark()
{
    // Seeded once from the clock; reseeding on every call would repeat the
    // same draw within one clock tick.
    static std::mt19937 generator(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    // Marks are negated draws from 3..31999. A mark is therefore never positive, and never 0 or
    // -1, the value SaveElement writes for no element.
    std::uniform_int_distribution<int32_t> draw(3, 31999);
    int32_t mark;
    // Redraws until the mark differs from the previous one, so two consecutive passes always have
    // different marks.
    do
        mark = -draw(generator);
    while (mark == PassMark);
    PassMark = mark;
}

TElementMessaging& ElementMessaging()
{
    // One shared set of dispatch functions, built on first use. Its members may be unset, and each
    // caller checks them before use.
    static TElementMessaging messaging;
    return messaging;
}

namespace {

[[noreturn]] void ListIndexError(int32_t index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// A message that reaches nobody is released at once, with its payload when it
// owns it.
void ReleaseUndelivered(TElement* data, bool killData)
{
    if (killData)
        FreeObject(data);
}

// One message per owner, in owner order, all sharing the payload. The loop
// holds a claim of its own on an owned payload, so that a message released
// at once (sent) cannot free it under the next one, and a payload handed
// over with no owner to receive it is not lost.
void DispatchToOwners(TElement* sender, int32_t code, TElement* data, bool killData, bool send)
{
    const TElementMessaging& m = ElementMessaging();
    // With no dispatcher, the payload is released once here rather than once per owner.
    if (!m.Dispatch) {
        ReleaseUndelivered(data, killData);
        return;
    }
    // A claim is taken only when the payload is owned and both the hold and release functions
    // exist. Otherwise the claim is 0 and nothing is released at the end.
    const bool shared = killData && data && m.HoldPayload && m.ReleasePayload;
    struct Claim {
        const TElementMessaging& m;
        uint32_t data;
        // Runs after the loop, and also when a dispatch throws, so the claim is always dropped.
        ~Claim()
        {
            if (data)
                m.ReleasePayload(data);
        }
    } claim{m, shared ? m.HoldPayload(data) : 0u};
    // The owner count is re-read each round. A dead owner comes from GetOwnerEntity as null and is
    // still passed to Dispatch.
    for (int32_t i = 0; i < sender->GetOwnersCount(); ++i)
        m.Dispatch(sender, code, sender->GetOwnerEntity(i), data, killData, send);
}

}  // namespace

// ---- TSuperList ----

TElement* TSuperList::Get(int32_t index) const
{
    // Every positional accessor checks bounds and throws EListError carrying the index.
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return items_[static_cast<std::size_t>(index)];
}

void TSuperList::Put(int32_t index, TElement* item)
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    items_[static_cast<std::size_t>(index)] = item;
}

void TSuperList::Insert(int32_t index, TElement* item)
{
    // Count() itself is allowed here and inserts at the end.
    if (index < 0 || index > Count())
        ListIndexError(index);
    items_.insert(items_.begin() + index, item);
}

void TSuperList::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    items_.erase(items_.begin() + index);
}

// Only the first occurrence is removed. The result is its former index, or -1.
int32_t TSuperList::Remove(TElement* item)
{
    const int32_t i = IndexOf(item);
    if (i >= 0)
        items_.erase(items_.begin() + i);
    return i;
}

int32_t TSuperList::IndexOf(const TElement* item) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item)
            return static_cast<int32_t>(i);
    return -1;
}

void TSuperList::Exchange(int32_t index1, int32_t index2)
{
    if (index1 < 0 || index1 >= Count())
        ListIndexError(index1);
    if (index2 < 0 || index2 >= Count())
        ListIndexError(index2);
    std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
}

void TSuperList::FreeAll()
{
    // Walks back to front. The i < Count() check guards against the list having shrunk while the
    // previous item was freed.
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (i < Count())
            FreeItem(items_[static_cast<std::size_t>(i)]);
}

void TSuperList::FreeItem(TElement*& item)
{
    // Elements refusing IsPossibleToFree stay in place untouched. A freed element leaves null
    // slots rather than being erased, so the indices of other items do not move.
    if (item && item->IsPossibleToFree()) {
        TElement* e = item;
        // The freed element must not stay behind in any place of this list.
        for (TElement*& other : items_)
            if (other == e)
                other = nullptr;
        // Nulls the caller's reference as well, even when it points outside this list.
        item = nullptr;
        e->Free();
    }
}

void TSuperList::FastFreeAll()
{
    // Empties the list from the back without asking IsPossibleToFree. Null slots are simply
    // dropped.
    while (!items_.empty()) {
        TElement* e = items_.back();
        items_.pop_back();
        if (!e)
            continue;
        std::erase(items_, e);  // freed once, whatever its number of places
        FastFreeItem(e);
    }
}

void TSuperList::FastFreeItem(TElement*& item)
{
    TElement* e = item;
    item = nullptr;
    if (!e)
        return;
    // An entity first frees its own child list the same way, so freeing goes depth-first.
    if (auto* entity = dynamic_cast<TEntity*>(e); entity && entity->FElements)
        entity->FElements->FastFreeAll();
    e->Free();
}

// ---- TOwnerList ----

TOwnerList::Entry TOwnerList::EntryOf(TEntity* owner)
{
    // Each owner is kept with its handle so that Live can reject an owner that is no longer alive.
    // Null is kept with handle 0.
    return {owner, owner ? ObjectHandle(owner) : 0u};
}

TEntity* TOwnerList::Live(int32_t index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    const Entry& e = entries_[index];
    // A dead owner reads as null, though its entry stays in the list.
    return lhp::IsEntityAlive(e.entity, e.handle) ? e.entity : nullptr;
}

bool TOwnerList::IsEmpty(int32_t index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    // Looks only at the stored pointer, so a dead owner is not empty.
    return entries_[index].entity == nullptr;
}

void TOwnerList::Add(TEntity* owner)
{
    entries_.push_back(EntryOf(owner));
}

void TOwnerList::Insert(int32_t index, TEntity* owner)
{
    if (index < 0 || index > Count())
        ListIndexError(index);
    entries_.insert(entries_.begin() + index, EntryOf(owner));
}

void TOwnerList::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    entries_.erase(entries_.begin() + index);
}

int32_t TOwnerList::IndexOf(TEntity* owner) const
{
    // Null is never found, although Add accepts it.
    if (!owner)
        return -1;
    // The lookup pairs the pointer with the owner's current handle.
    const Entry wanted = EntryOf(owner);
    return IndexOf(wanted.entity, wanted.handle);
}

int32_t TOwnerList::Remove(TEntity* owner)
{
    const int32_t i = IndexOf(owner);
    if (i >= 0)
        entries_.erase(entries_.begin() + i);
    return i;
}

// ---- TElement ----

void TElement::DeclareProperties(PropertyTableBuilder& p)
{
    // ID is published but not stored, with default -1. Name is stored only when StoreName allows
    // it: never for a bare TElement, and for a TNameElement only when it has a name of its own.
    p.Add("ID", TypeInfos::Integer).Field<&TElement::FID>().NotStored().Default(-1);
    p.Add("Name", TypeInfos::String)
        .Read<&TElement::GetName>()
        .Write<&TElement::SetName>()
        .StoredWhen<&TElement::StoreName>();
    p.Add("OwnersCount", TypeInfos::Integer).Read<&TElement::GetOwnersCount>().NotStored();
    p.Add("Size", TypeInfos::Integer).Read<&TElement::GetSize>().NotStored();
    p.Add("WholeSize", TypeInfos::Integer).Read<&TElement::GetWholeSize>().NotStored();
    p.Add("_ClassName", TypeInfos::String).Read<&TObject::ClassName>().NotStored();
}

LHP_IMPLEMENT_CLASS(TElement, TObject, "Elements", &TElement::DeclareProperties)
LHP_IMPLEMENT_CLASS(TNameElement, TElement, "Elements", nullptr)
LHP_IMPLEMENT_CLASS(TOwnerElement, TNameElement, "Elements", nullptr)
LHP_IMPLEMENT_CLASS(TAliasElement, TOwnerElement, "Elements", nullptr)
LHP_IMPLEMENT_CLASS(TYouShallNotPass, TElement, "Elements", nullptr)

int32_t TElement::GetSize()
{
    // Size of the runtime class, not of TElement.
    return static_cast<int32_t>(ClassType()->InstanceSize());
}

int32_t TElement::GetWholeSize()
{
    // Each whole-size count starts a new pass. The base count marks this element with FID =
    // PassMark and counts only its own size.
    NewPassMark();
    return CountWholeSize();
}

int32_t TElement::CountWholeSize()
{
    // The mark overwrites the element's ID.
    FID = PassMark;
    return GetSize();
}

QString TElement::GetName()
{
    // A bare element has no name of its own: the class name is returned, and SetName ignores the
    // value.
    return ClassName();
}

void TElement::SetName(const QString&) {}

TEntity* TElement::GetOwnerEntity(int32_t)
{
    return nullptr;
}

void TElement::PutOwner(int32_t, TEntity*) {}

int32_t TElement::GetOwnersCount()
{
    return 0;
}

bool TElement::StoreName()
{
    return false;
}

void TElement::Load(TReader& aReader, TEntity*)
{
    // Save writes the class name ahead of the ID, but Load reads only the ID. The caller must
    // therefore have read the class name before calling Load.
    FID = aReader.ReadInteger();
}

void TElement::Save(TWriter& aWriter)
{
    aWriter.WriteString(ClassName());
    aWriter.WriteInteger(FID);
}

bool TElement::NoElements()
{
    return true;
}

TElement* TElement::CreateBasicInstance()
{
    TObject* obj = ClassType()->Create();
    auto* e = dynamic_cast<TElement*>(obj);
    // A runtime-class object that is not an element is freed, and null is returned.
    if (!e) {
        FreeObject(obj);
        return nullptr;
    }
    // The new element gets ID 0, and no property values are copied; CreateElementCopy is the
    // routine that copies.
    e->FID = 0;
    return e;
}

TElement* TElement::CreateEnvelope()
{
    TElement* e = CreateBasicInstance();
    if (e)
        e->SetName(QStringLiteral("Obálka: ") + GetName());
    return e;
}

void TElement::HandleMessage(TKruvoMessage*&, bool&) {}

void TElement::OwnersHandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    // n caps the walk at the owner count on entry. The live count is re-checked in case a handler
    // removes owners, and null owners are skipped.
    const int32_t n = GetOwnersCount();
    for (int32_t i = 0; i < n && i < GetOwnersCount(); ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (!owner)
            continue;
        try {
            owner->HandleMessage(aMessage, Handled);
        } catch (const std::exception&) {
            const auto code = ElementMessaging().Code;
            lhp::UI().ShowMessage(QString::number(code && aMessage ? code(aMessage) : 0),
                                  lhp::MessageKind::Error);
        }
        if (Handled)
            break;
    }
    // Handled is true on return, whatever the owners did.
    Handled = true;
}

void TElement::SendMsg(int32_t Msg, TElement* Receiver, TElement* Data, bool KillData)
{
    // Send and Post differ only in the last flag passed to Dispatch. Without a dispatcher, an
    // owned payload is released at once.
    if (auto dispatch = ElementMessaging().Dispatch)
        dispatch(this, Msg, Receiver, Data, KillData, true);
    else
        ReleaseUndelivered(Data, KillData);
}

void TElement::PostMsg(int32_t Msg, TElement* Receiver, TElement* Data, bool KillData)
{
    if (auto dispatch = ElementMessaging().Dispatch)
        dispatch(this, Msg, Receiver, Data, KillData, false);
    else
        ReleaseUndelivered(Data, KillData);
}

void TElement::SendMsgToOwners(int32_t Msg, TElement* Data, bool KillData)
{
    DispatchToOwners(this, Msg, Data, KillData, true);
}

void TElement::PostMsgToOwners(int32_t Msg, TElement* Data, bool KillData)
{
    DispatchToOwners(this, Msg, Data, KillData, false);
}

void TElement::PostTextMsg(int32_t Msg, const QString& aText, TElement* Receiver)
{
    // Text messages are dropped when no text dispatcher is set; there is no payload to release.
    if (auto dispatch = ElementMessaging().DispatchText)
        dispatch(this, Msg, aText, Receiver);
}

void TElement::PostTextMsgToOwners(int32_t Msg, const QString& aText)
{
    auto dispatch = ElementMessaging().DispatchText;
    if (!dispatch)
        return;
    for (int32_t i = 0; i < GetOwnersCount(); ++i)
        dispatch(this, Msg, aText, GetOwnerEntity(i));
}

void TElement::OnTimer() {}

void TElement::AddOwner(TEntity*) {}

void TElement::RemoveOwner(TEntity*) {}

bool TElement::IsMyOwner(TEntity*)
{
    return false;
}

bool TElement::NoOwners()
{
    return GetOwnersCount() < 1;
}

TEntity* TElement::FindOwnerClass(const TClass*)
{
    return nullptr;
}

TEntity* TElement::FindOwnerName(const QString&)
{
    return nullptr;
}

namespace lhp {

std::unordered_set<const TElement*>& OwnerWalk::Walking()
{
    // One static set serves every lhp::OwnerWalk.
    static std::unordered_set<const TElement*> walking;
    return walking;
}

}  // namespace lhp

TElement* TElement::FindClassInOwners(const TClass* aClass)
{
    // Self is tested before the walk guard, so a matching element is returned even when reached a
    // second time.
    if (InheritsFrom(aClass))
        return this;
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return nullptr;
    for (int32_t i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwnerEntity(i))
            if (TElement* found = owner->FindClassInOwners(aClass))
                return found;
    return nullptr;
}

TElement* TElement::FindClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner)
{
    // An element of the class that aOwner does not own is passed over, and its owners are
    // searched. FindFirstClassWithOwnerInOwners stops at such an element instead.
    if (InheritsFrom(aClass) && IsMyOwner(aOwner))
        return this;
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return nullptr;
    for (int32_t i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwnerEntity(i))
            if (TElement* found = owner->FindClassWithOwnerInOwners(aClass, aOwner))
                return found;
    return nullptr;
}

TElement* TElement::FindFirstClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner)
{
    // The first element of the class on a branch ends that branch. It counts only if aOwner owns
    // it; otherwise the branch gives null and the next owner is tried.
    if (InheritsFrom(aClass))
        return IsMyOwner(aOwner) ? this : nullptr;
    const lhp::OwnerWalk walk(this);
    if (walk.Again())
        return nullptr;
    for (int32_t i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwnerEntity(i))
            if (TElement* found = owner->FindFirstClassWithOwnerInOwners(aClass, aOwner))
                return found;
    return nullptr;
}

bool TElement::IsPossibleToFree()
{
    const int32_t n = GetOwnersCount();
    // An element with one owner or none can always be freed.
    if (n <= 1)
        return true;
    // A shared element needs every owner's consent through CanFreeElement. A dead owner reads as
    // null and blocks freeing.
    for (int32_t i = 0; i < n; ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (!owner || !owner->CanFreeElement(this))
            return false;
    }
    return true;
}

void TElement::ResetID()
{
    // The new ID is a freshly drawn mark, from the same series the counting passes use.
    NewPassMark();
    ResetIDs();
}

void TElement::ResetIDs()
{
    FID = PassMark;
}

bool TElement::HasPropertyByName(const QString& aName)
{
    // -1 from PropertyIndexOf means there is no such property.
    return PropertyIndexOf(this, aName) != -1;
}

QString TElement::GetPropertyStringByName(const QString& AName)
{
    return PropertyStringOf(this, AName);
}

void TElement::SetPropertyStringByName(const QString& AName, const QString& aValue)
{
    SetPropertyStringOf(this, AName, aValue);
}

int32_t TElement::GetPropertyLongIntByName(const QString& AName)
{
    // Text that TextNaInteger rejects by throwing reads as 0. The Int variant below behaves the
    // same way.
    try {
        return TextNaInteger(GetPropertyStringByName(AName));
    } catch (const std::exception&) {
        return 0;
    }
}

void TElement::SetPropertyLongIntByName(const QString& AName, int32_t aValue)
{
    SetPropertyStringByName(AName, QString::number(aValue));
}

int32_t TElement::GetPropertyIntByName(const QString& AName)
{
    try {
        return TextNaInteger(GetPropertyStringByName(AName));
    } catch (const std::exception&) {
        return 0;
    }
}

void TElement::SetPropertyIntByName(const QString& AName, int32_t aValue)
{
    SetPropertyStringByName(AName, QString::number(aValue));
}

bool TElement::GetPropertyBooleanByName(const QString& AName)
{
    const QString text = GetPropertyStringByName(AName);
    // Only the first character decides: any text starting with T or t is true, so TRUE and true
    // both count. Empty text is false.
    return !text.isEmpty() && (text[0] == QLatin1Char('T') || text[0] == QLatin1Char('t'));
}

void TElement::SetPropertyBooleanByName(const QString& AName, bool aValue)
{
    SetPropertyStringByName(AName, aValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

TElement* TElement::LoadElement(TReader& aReader, TEntity* aIndex)
{
    // Reads the number SaveElement wrote: the element's FID, or -1 for none. Saved IDs must be
    // positions in aIndex, since Get resolves them.
    const int32_t i = aReader.ReadInteger();
    if (i < 0 || !aIndex)
        return nullptr;
    return aIndex->Get(i);
}

void TElement::SaveElement(TElement* aElement, TWriter& aWriter)
{
    aWriter.WriteInteger(aElement ? aElement->FID : -1);
}

// ---- TNameElement ----

int32_t TNameElement::GetSize()
{
    // Adds the name length in UTF-16 units plus one; a 5-character name adds 6.
    return inherited::GetSize() + static_cast<int32_t>(FName.size()) + 1;
}

QString TNameElement::GetName()
{
    // An empty name falls back to the class name. Save still writes the empty name, and StoreName
    // reports it as not stored.
    return FName.isEmpty() ? ClassName() : FName;
}

void TNameElement::SetName(const QString& value)
{
    FName = value;
}

bool TNameElement::StoreName()
{
    return !FName.isEmpty();
}

void TNameElement::Load(TReader& aReader, TEntity* aIndex)
{
    // Reads in Save's order: first the base ID, then the name.
    inherited::Load(aReader, aIndex);
    SetName(aReader.ReadString());
}

void TNameElement::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteString(FName);
}

void TNameElement::Destroy()
{
    FName.clear();
    inherited::Destroy();
}

// ---- TOwnerElement ----

TEntity* TOwnerElement::GetOwnerEntity(int32_t Index)
{
    // Out-of-range indices give null here instead of EListError, and dead owners give null too.
    if (Index < 0 || Index >= FOwners.Count())
        return nullptr;
    return FOwners.Live(Index);
}

void TOwnerElement::PutOwner(int32_t Index, TEntity* Item)
{
    // Index 0 appends rather than inserting at the front. Other indices insert, and Insert throws
    // beyond Count().
    if (Index == 0)
        FOwners.Add(Item);
    else
        FOwners.Insert(Index, Item);
}

int32_t TOwnerElement::GetOwnersCount()
{
    return FOwners.Count();
}

void TOwnerElement::AddOwner(TEntity* aOwner)
{
    FOwners.Add(aOwner);
}

void TOwnerElement::RemoveOwner(TEntity* aOwner)
{
    FOwners.Remove(aOwner);
}

bool TOwnerElement::IsMyOwner(TEntity* aOwner)
{
    return FOwners.IndexOf(aOwner) >= 0;
}

bool TOwnerElement::NoOwners()
{
    return GetOwnersCount() == 0;
}

TEntity* TOwnerElement::FindOwnerClass(const TClass* aClass)
{
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (owner && owner->InheritsFrom(aClass))
            return owner;
    }
    return nullptr;
}

TEntity* TOwnerElement::FindOwnerName(const QString& aName)
{
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (owner && owner->GetName() == aName)
            return owner;
    }
    return nullptr;
}

void TOwnerElement::Destroy()
{
    // Owners are detached only if there are any. The list is then cleared whatever the detach did.
    if (FOwners.Count() > 0)
        lhp::DetachFromOwners(this, &FOwners, false);
    FOwners.Clear();
    inherited::Destroy();
}

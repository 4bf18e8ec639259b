// Interpretation scripts: entries, placing, searches and the script operations.
#include "graphics/E_iscrpt.h"

#include "framework/E_Class.h"
#include "platform/UserInteraction.h"

namespace {

// A new renderer of the registered class of that name; none when no class
// of that name is registered or it is not a renderer.
TInterpret* CreateInterpret(const QString& aName)
{
    // A renderer is made only when the name is registered and its class derives from TInterpret.
    // If the made object still fails the cast, it is freed and null is returned.
    const TClass* cls = GetKruvoClass(aName);
    if (!cls || !cls->InheritsFrom(TInterpret::StaticClass()))
        return nullptr;
    TObject* made = cls->Create();
    auto* interpret = dynamic_cast<TInterpret*>(made);
    if (!interpret)
        FreeObject(made);
    return interpret;
}

bool IsExactly(TElement* e, const TClass* cls)
{
    // Matches the exact class only. Class entries also derive from TISInstance, so this is how the
    // searches tell plain entries from class entries.
    return e && e->ClassType() == cls;
}

// Whether the entry lies anywhere in the tree of the list.
bool Contains(TISInstances* list, TElement* item)
{
    if (!list)
        return false;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TElement* e = list->Get(i);
        if (e == item)
            return true;
        // The search also descends into the lists held by class entries, at any depth.
        if (auto* k = dynamic_cast<TISClass*>(e); k && k->FInstances && Contains(k->FInstances, item))
            return true;
    }
    return false;
}

// Takes an entry out of one list into the front of another's list: the
// lists are gone through from the end, so the moved entries keep their order.
void MoveEntry(TISInstances* from, TISClass* to, TISInstance* entry)
{
    from->RemoveElement(entry);
    to->GetInstances()->InsertElement(0, entry);
}

}  // namespace

// ---- TISInstance ----

void TISInstance::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TInterpret>("Interpret").Read<&TISInstance::GetInterpret>().Write<&TISInstance::SetInterpret>();
    p.AddClass<TElement>("Element").Read<&TISInstance::GetElement>().Write<&TISInstance::SetElement>();
}

LHP_IMPLEMENT_CLASS(TISInstance, TOwnerEntity, "E_iscrpt", &TISInstance::DeclareProperties)

void TISInstance::SetInterpret(TInterpret* aInterpret)
{
    // Setting the same renderer again returns early, so the renderer being set is never freed. The
    // old renderer is freed as an owned element, and the new one becomes owned.
    if (aInterpret == FInterpret)
        return;
    TInterpret* old = FInterpret;
    FInterpret = aInterpret;
    if (old)
        FreeElement(old);
    if (FInterpret)
        AddElement(FInterpret);
    SetCombineName();
}

void TISInstance::SetElement(TElement* aElement)
{
    // The element is only referenced, not added as owned. Only the name is rebuilt.
    FElement = aElement;
    SetCombineName();
}

bool TISInstance::ItsMyElement(TElement* aElement)
{
    // A plain entry claims only the one element it names. A class entry overrides this to claim by
    // inheritance.
    return aElement && aElement == FElement.get();
}

bool TISInstance::ItsMyClass(const TClass* aValue)
{
    TElement* e = FElement;
    // A plain entry claims a class only when it equals its element's exact class.
    return e && aValue && e->ClassType() == aValue;
}

TInterpret* TISInstance::InterpretForElement(TElement* aElement)
{
    return ItsMyElement(aElement) ? FInterpret : nullptr;
}

void TISInstance::Reset(TDevice* aDevice)
{
    if (FInterpret)
        FInterpret->Reset(aDevice);
}

void TISInstance::Close()
{
    if (FInterpret)
        FInterpret->Close();
}

QString TISInstance::InterpretNamePart()
{
    // An entry with no renderer gives an empty part, so the name then ends at the colon.
    return FInterpret ? FInterpret->GetName() : QString();
}

void TISInstance::SetCombineName()
{
    // Builds "name(class):renderer". An element A of class TLine with renderer R gives
    // "A(TLine):R". An entry with neither keeps its previous name.
    QString name;
    if (TElement* e = FElement)
        name = e->GetName() + QStringLiteral("(") + e->ClassName() + QStringLiteral("):");
    name += InterpretNamePart();
    if (!name.isEmpty())
        SetName(name);
}

LHP_IMPLEMENT_CLASS(TISInstances, TOwnerEntity, "E_iscrpt", nullptr)

// ---- TISClass ----

void TISClass::DeclareProperties(PropertyTableBuilder& p)
{
    // These properties are write-only, and reading a script places each written entry into the
    // tree. ElementClassName is the only one stored.
    p.AddClass<TISInstance>("NextInstance").Write<&TISClass::SetNextInstance>().NotStored();
    p.AddClass<TISClass>("NextClass").Write<&TISClass::SetNextClass>().NotStored();
    p.Add("ElementClassName", TypeInfos::String)
        .Read<&TISClass::GetElementClassName>()
        .Write<&TISClass::SetElementClassName>();
}

LHP_IMPLEMENT_CLASS(TISClass, TISInstance, "E_iscrpt", &TISClass::DeclareProperties)

TISInstances* TISClass::GetInstances()
{
    // The list is created on first use and owned by the entry. GetNoInstance checks the field
    // directly, so asking it never creates a list.
    if (!FInstances) {
        FInstances = new TISInstances;
        AddElement(FInstances);
    }
    return FInstances;
}

bool TISClass::GetNoInstance()
{
    return !FInstances || FInstances->GetCount() == 0;
}

int32_t TISClass::InstanceCount()
{
    TISInstances* list = GetInstances();
    return list ? list->GetCount() : 0;
}

void TISClass::SetElementClass(const TClass* aClass)
{
    FClass = aClass;
    SetCombineName();
}

QString TISClass::GetElementClassName()
{
    return FClass ? FClass->ClassName() : QString();
}

void TISClass::SetElementClassName(const QString& aName)
{
    SetElementClass(GetKruvoClass(aName));
}

bool TISClass::ItsMyElement(TElement* aElement)
{
    // A class entry claims any element whose class derives from its class, not just exact matches.
    return aElement && FClass && aElement->InheritsFrom(FClass);
}

bool TISClass::ItsMyClass(const TClass* aValue)
{
    return aValue && FClass && aValue->InheritsFrom(FClass);
}

TInterpret* TISClass::InterpretForElement(TElement* aElement)
{
    if (!ItsMyElement(aElement))
        return nullptr;
    // An element of exactly this class, with no nested entries, is drawn by this entry's own
    // renderer.
    if (aElement->ClassType() == FClass && GetNoInstance())
        return FInterpret;
    if (TISInstances* list = GetInstances()) {
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* entry = dynamic_cast<TISInstance*>(list->Get(i));
            // The first nested entry that claims the element decides, even when its answer is
            // null. Only when none claims it does this entry's own renderer apply.
            if (entry && entry->ItsMyElement(aElement))
                return entry->InterpretForElement(aElement);
        }
    }
    return FInterpret;
}

void TISClass::Reset(TDevice* aDevice)
{
    // An exception in one nested entry is shown as an error, and the remaining entries are still
    // reset. An exception from this entry's own renderer is not caught here.
    inherited::Reset(aDevice);
    TISInstances* list = GetInstances();
    for (int32_t i = 0; list && i < list->GetCount(); ++i) {
        auto* entry = dynamic_cast<TISInstance*>(list->Get(i));
        if (!entry)
            continue;
        try {
            entry->Reset(aDevice);
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        } catch (const std::exception& e) {
            lhp::UI().ShowMessage(QString::fromUtf8(e.what()), lhp::MessageKind::Error);
        }
    }
}

void TISClass::Close()
{
    inherited::Close();
    TISInstances* list = GetInstances();
    // Unlike Reset, Close lets an exception from a nested entry stop the loop.
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        if (auto* entry = dynamic_cast<TISInstance*>(list->Get(i)))
            entry->Close();
}

void TISClass::SetCombineName()
{
    QString name;
    // A class entry's name has no element part, for example "(TLine):R".
    if (FClass)
        name = QStringLiteral("(") + FClass->ClassName() + QStringLiteral("):");
    name += InterpretNamePart();
    if (!name.isEmpty())
        SetName(name);
}

void TISClass::SetNextInstance(TISInstance* aInstance)
{
    if (!aInstance)
        return;
    TISInstances* list = GetInstances();
    TElement* element = aInstance->GetElement();
    // Walking from the end, each nested class entry that claims the element is handed the entry,
    // recursively. The first to take it owns it, and later calls see it owned and add nothing. An
    // entry with no element skips the walk.
    for (int32_t i = list->GetCount() - 1; i >= 0 && element; --i) {
        auto* k = dynamic_cast<TISClass*>(list->Get(i));
        if (k && k != aInstance && k->ItsMyElement(element))
            k->SetNextInstance(aInstance);
    }
    // Only an entry that no nested class took is added to this level.
    if (aInstance->NoOwners())
        AddInstance(aInstance);
}

// Walking from the end, nested class entries of classes derived from aClass's class move under
// aClass. So do plain entries whose element inherits it. A nested class entry whose class aClass
// derives from is asked to place aClass itself.
void TISClass::PlaceClass(TISClass* aClass)
{
    if (!aClass)
        return;
    TISInstances* list = GetInstances();
    const TClass* K = aClass->FClass;
    for (int32_t i = list->GetCount() - 1; i >= 0; --i) {
        // Moves and nested placing can shrink the list below the current index, so such indexes
        // are skipped.
        if (i >= list->GetCount())
            continue;
        TElement* e = list->Get(i);
        if (e == aClass)
            continue;
        if (auto* c = dynamic_cast<TISClass*>(e)) {
            if (K && c->FClass && c->FClass->InheritsFrom(K)) {
                MoveEntry(list, aClass, c);
            } else if (K && c->FClass && K->InheritsFrom(c->FClass)) {
                c->PlaceClass(aClass);
            }
        } else if (auto* entry = dynamic_cast<TISInstance*>(e)) {
            TElement* element = entry->GetElement();
            if (K && element && element->InheritsFrom(K)) {
                MoveEntry(list, aClass, entry);
            }
        }
    }
    // If no nested class took aClass, it becomes a direct entry here. The entries moved into it
    // stay inside it.
    if (aClass->NoOwners())
        AddInstance(aClass);
}

void TISClass::SetNextClass(TISClass* aClass)
{
    PlaceClass(aClass);
}

void TISClass::Smaz()
{
    // Only beeps; nothing is removed.
    lhp::UI().Beep();
}

void TISClass::AddInstance(TISInstance* aInstance)
{
    if (aInstance)
        GetInstances()->AddElement(aInstance);
}

TISInstance* TISClass::CreateAndAddInstance(TElement* aElement, TInterpret* aInterpret)
{
    // The returned entry has already been placed, possibly deep inside a nested class entry rather
    // than at this level.
    auto* entry = new TISInstance;
    entry->SetElement(aElement);
    entry->SetInterpret(aInterpret);
    SetNextInstance(entry);
    return entry;
}

TISClass* TISClass::CreateAndAddClass(const TClass* aClass, TInterpret* aInterpret)
{
    auto* entry = new TISClass;
    entry->SetElementClass(aClass);
    entry->SetInterpret(aInterpret);
    SetNextClass(entry);
    return entry;
}

TISInstance* TISClass::GetInstance(int32_t Index)
{
    // Returns null when the item at that index is not an entry.
    return dynamic_cast<TISInstance*>(GetInstances()->Get(Index));
}

void TISClass::PutInstance(int32_t Index, TISInstance* aInstance)
{
    GetInstances()->Put(Index, aInstance);
}

// ---- TInterpretScript ----

void TInterpretScript::DeclareProperties(PropertyTableBuilder& p)
{
    // PassesCount is the only stored property apart from NoRect. The rest drive the script at
    // runtime: the New*, Find* and Actual* writes act on the current pass and the actual item, and
    // report through Error.
    p.Add("PassesCount", TypeInfos::Integer).Read<&TInterpretScript::GetPassesCount>().Write<&TInterpretScript::SetPassesCount>();
    p.Add("Pass", TypeInfos::Integer).Read<&TInterpretScript::GetPass>().Write<&TInterpretScript::SetPass>().NotStored();
    p.AddClass<TISInstance>("ActualItem").Read<&TInterpretScript::GetActualItem>().NotStored();
    p.AddClass<TElement>("NewElement").Write<&TInterpretScript::SetNewElement>().NotStored();
    p.Add("NewClassName", TypeInfos::String).Write<&TInterpretScript::SetNewClassName>().NotStored();
    p.AddClass<TElement>("FindElement").Write<&TInterpretScript::SetFindElement>().NotStored();
    p.Add("FindClassName", TypeInfos::String).Write<&TInterpretScript::SetFindClassName>().NotStored();
    p.Add("FindInterpretName", TypeInfos::String).Write<&TInterpretScript::SetFindInterpretName>().NotStored();
    p.AddClass<TElement>("ActualElement")
        .Read<&TInterpretScript::GetActualElement>()
        .Write<&TInterpretScript::SetActualElement>()
        .NotStored();
    p.Add("ActualClassName", TypeInfos::String)
        .Read<&TInterpretScript::GetActualClassName>()
        .Write<&TInterpretScript::SetActualClassName>()
        .NotStored();
    p.AddClass<TInterpret>("ActualInterpret")
        .Read<&TInterpretScript::GetActualInterpret>()
        .Write<&TInterpretScript::SetActualInterpret>()
        .NotStored();
    p.Add("ActualInterpretName", TypeInfos::String)
        .Read<&TInterpretScript::GetActualInterpretName>()
        .Write<&TInterpretScript::SetActualInterpretName>()
        .NotStored();
    p.Add("DeleteActualItem", TypeInfos::Boolean).Write<&TInterpretScript::SetDeleteActualItem>().NotStored();
    p.Add("IsError", TypeInfos::Boolean).Read<&TInterpretScript::GetIsError>().NotStored();
    p.Add("Error", TypeInfos::Integer).Read<&TInterpretScript::GetError>().Write<&TInterpretScript::SetError>().NotStored();
    p.Add("NoRect", TypeInfos::Boolean).Field<&TInterpretScript::FNoRect>();
}

LHP_IMPLEMENT_CLASS(TInterpretScript, TISClass, "E_iscrpt", &TInterpretScript::DeclareProperties)

TInterpretScript::TInterpretScript()
{
    // The root claims TElement, so every element falls under it. Its own renderer is the last
    // fallback of InterpretForElement.
    FClass = TElement::StaticClass();
    SetCombineName();
}

void TInterpretScript::SetCombineName()
{
    // The root's name stays fixed whatever renderer it carries.
    SetName(QStringLiteral("Interpret Script"));
}

int32_t TInterpretScript::GetPassesCount()
{
    // Passes are the child lists of the script. Other children, such as an owned renderer, are not
    // counted.
    int32_t n = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        n += dynamic_cast<TISInstances*>(Get(i)) != nullptr;
    return n;
}

TISInstances* TInterpretScript::GetPassList(int32_t Index)
{
    // Index counts only pass lists, so a pass index stays valid whatever other children lie
    // between them.
    int32_t n = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (auto* list = dynamic_cast<TISInstances*>(Get(i))) {
            if (n == Index)
                return list;
            ++n;
        }
    }
    return nullptr;
}

void TInterpretScript::SetPassesCount(int32_t N)
{
    const int32_t count = GetPassesCount();
    if (N < 0 || N == count)
        return;
    if (N > kMaxPasses) {
        // A count no drawing could use (a damaged script or object file)
        // would only exhaust the memory.
        FError = 8;
        return;
    }
    // Example: three passes cut to one. Passes 1 and 2 are checked for the actual item, the
    // current pass falls back to 0 if it was 1 or 2, and then pass 2 and pass 1 are freed in that
    // order.
    if (N < count) {
        // Nothing may keep pointing into a pass about to go.
        TISInstance* actual = FActualItem;
        for (int32_t p = N; p < count && actual; ++p)
            if (Contains(GetPassList(p), actual))
                FActualItem = nullptr;
        if (FPass >= N) {
            FPass = 0;
            FCurrent = N > 0 ? GetPassList(0) : nullptr;
        }
        for (int32_t p = count - 1; p >= N; --p)
            FreeElement(GetPassList(p));
        return;
    }
    // Growing appends lists named "Pass 3", "Pass 4" and so on after the existing ones.
    for (int32_t p = count; p < N; ++p) {
        auto* list = new TISInstances;
        list->SetName(QStringLiteral("Pass ") + QString::number(p));
        AddElement(list);
    }
}

void TInterpretScript::SetPass(int32_t P)
{
    FError = 0;
    // Selecting a pass in an empty script first creates pass 0. An index out of range sets error 8
    // and selects pass 0 instead.
    if (GetPassesCount() == 0)
        SetPassesCount(1);
    if (P < 0 || P > GetPassesCount() - 1) {
        FError = 8;
        P = 0;
    }
    FCurrent = GetPassList(P);
    FPass = P;
}

TISInstances* TInterpretScript::GetInstances()
{
    // Every inherited list operation on the script acts on the current pass. One is created and
    // selected when there is none, so the result is never null.
    if (!FCurrent.get()) {
        if (GetPassesCount() == 0)
            SetPassesCount(1);
        FCurrent = GetPassList(0);
        FPass = 0;
    }
    return FCurrent;
}

bool TInterpretScript::GetNoInstance()
{
    return GetInstances()->GetCount() == 0;
}

TISInstance* TInterpretScript::GetActualItem()
{
    TISInstance* item = FActualItem;
    // With no actual item the script itself stands in. The Actual* operations treat this as having
    // no item and set error 3.
    return item ? item : this;
}

void TInterpretScript::RemoveFromPass(TISInstance* aItem)
{
    // Taken from whichever list holds it, not only from the top level: an
    // entry placed again while still inside an entry it is to take in
    // would end up holding its own holder.
    for (int32_t left = aItem->GetOwnersCount(); left > 0 && aItem->GetOwnersCount() > 0; --left) {
        TEntity* holder = aItem->GetOwnerEntity(0);
        if (!holder)
            break;
        holder->RemoveElement(aItem);
    }
}

void TInterpretScript::SetNewClassAndInterpret(const TClass* aClass, TInterpret* aInterpret)
{
    SetNewClass(aClass);
    // The new class entry is made actual before the renderer is set, so the renderer goes to that
    // new entry.
    SetActualInterpret(aInterpret);
}

void TInterpretScript::SetNewElement(TElement* E)
{
    if (!E)
        return;
    auto* entry = new TISInstance;
    entry->SetElement(E);
    // The entry becomes the actual item before it is placed, so later Actual* writes act on it
    // wherever it lands.
    MakeActual(entry);
    SetNextInstance(entry);
}

void TInterpretScript::SetNewClassName(const QString& N)
{
    FError = 0;
    // An empty name does nothing and leaves no error. An unknown name sets error 2.
    if (N.isEmpty())
        return;
    const TClass* cls = GetKruvoClass(N);
    if (!cls) {
        FError = 2;
        return;
    }
    SetNewClass(cls);
}

void TInterpretScript::SetNewClass(const TClass* K)
{
    FError = 0;
    if (!K) {
        FError = 2;
        return;
    }
    auto* entry = new TISClass;
    entry->SetElementClass(K);
    MakeActual(entry);
    SetNextClass(entry);
}

void TInterpretScript::SetFindElement(TElement* E)
{
    FError = 0;
    // When the element is not found, error 1 is set and the script becomes the actual item.
    TISInstance* found = FindElementEntry(this, E);
    if (!found) {
        FError = 1;
        found = this;
    }
    MakeActual(found);
}

void TInterpretScript::SetFindClassName(const QString& N)
{
    FError = 0;
    const TClass* cls = GetKruvoClass(N);
    if (!cls) {
        FError = 2;
        MakeActual(this);
        return;
    }
    TISInstance* found = FindClassEntry(this, cls);
    // FindClassEntry returns the script when nothing below matches, and that counts as not found.
    if (!found || found == this) {
        FError = 1;
        found = this;
    }
    MakeActual(found);
}

void TInterpretScript::SetFindInterpretName(const QString& N)
{
    FError = 0;
    TISInstance* found = FindEntryByInterpretName(this, N);
    if (!found) {
        FError = 1;
        found = this;
    }
    MakeActual(found);
}

TElement* TInterpretScript::GetActualElement()
{
    // Error 3 is set for the script, but the script's own element is still returned.
    if (ActualIsScript())
        FError = 3;
    return GetActualItem()->GetElement();
}

void TInterpretScript::SetActualElement(TElement* E)
{
    FError = 0;
    if (!E) {
        FError = 4;
        return;
    }
    TISInstance* item = GetActualItem();
    // Only plain entries take an element. The changed entry is taken out and placed again, because
    // the new element may belong under a different class entry.
    if (item == this || !IsExactly(item, TISInstance::StaticClass())) {
        FError = 3;
        return;
    }
    item->SetElement(E);
    RemoveFromPass(item);
    SetNextInstance(item);
}

QString TInterpretScript::GetActualClassName()
{
    TISInstance* item = GetActualItem();
    if (item == this) {
        FError = 3;
        // The script reports TElement's class name along with error 3. A plain entry reports
        // "NIL".
        return TElement::StaticClass()->ClassName();
    }
    if (auto* k = dynamic_cast<TISClass*>(item))
        return k->GetElementClassName();
    return QStringLiteral("NIL");
}

void TInterpretScript::SetActualClassName(const QString& N)
{
    FError = 0;
    TISInstance* item = GetActualItem();
    // Only exact class entries take a class name. After the change the entry is placed again, so
    // it can collect, or move under, other entries.
    if (item == this || !IsExactly(item, TISClass::StaticClass())) {
        FError = 3;
        return;
    }
    const TClass* cls = GetKruvoClass(N);
    if (!cls) {
        FError = 2;
        return;
    }
    auto* k = static_cast<TISClass*>(item);
    k->SetElementClass(cls);
    RemoveFromPass(k);
    SetNextClass(k);
}

TInterpret* TInterpretScript::GetActualInterpret()
{
    if (ActualIsScript())
        FError = 3;
    return GetActualItem()->GetInterpret();
}

void TInterpretScript::SetActualInterpret(TInterpret* R)
{
    FError = 0;
    TISInstance* item = GetActualItem();
    if (item == this) {
        FError = 3;
        return;
    }
    item->SetInterpret(R);
    // A new renderer gets the script's NoRect setting.
    if (R)
        R->SetNoRect(FNoRect);
}

QString TInterpretScript::GetActualInterpretName()
{
    FError = 0;
    TISInstance* item = GetActualItem();
    if (item == this) {
        FError = 3;
        return QString();
    }
    // Error 5 is set when the actual entry has no renderer.
    if (!item->GetInterpret()) {
        FError = 5;
        return QString();
    }
    return item->GetInterpret()->GetName();
}

void TInterpretScript::SetActualInterpretName(const QString& N)
{
    FError = 0;
    TISInstance* item = GetActualItem();
    if (item == this) {
        FError = 3;
        return;
    }
    TInterpret* made = CreateInterpret(N);
    // An unknown name sets error 2, but the item's renderer is still replaced by none, so the old
    // renderer is freed.
    if (!made)
        FError = 2;
    item->SetInterpret(made);
    if (made)
        made->SetNoRect(FNoRect);
}

void TInterpretScript::SetDeleteActualItem(bool)
{
    // The written value is ignored; any write deletes the actual item. The script itself is never
    // deleted.
    TISInstance* item = GetActualItem();
    if (item == this)
        return;
    FActualItem = nullptr;
    // The item is freed through its first owner when it has one, otherwise on its own. FError is
    // then left at 3, as when no item is actual.
    if (TEntity* owner = item->GetOwnersCount() > 0 ? item->GetOwnerEntity(0) : nullptr)
        owner->FreeElement(item);
    else
        item->Free();
    FError = 3;
}

TISInstance* TInterpretScript::FindClassEntry(TISClass* aEntry, const TClass* K)
{
    // The search stops at an entry of exactly class K, or at one with no nested entries.
    if (K == aEntry->FClass || aEntry->GetNoInstance())
        return aEntry;
    TISInstances* list = aEntry->GetInstances();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TElement* e = list->Get(i);
        // The search descends into the first exact class entry whose class K derives from. If none
        // does, this entry is the closest match and is returned.
        if (IsExactly(e, TISClass::StaticClass()) && static_cast<TISClass*>(e)->ItsMyClass(K))
            return FindClassEntry(static_cast<TISClass*>(e), K);
    }
    return aEntry;
}

TISInstance* TInterpretScript::FindElementEntry(TISClass* aEntry, TElement* E)
{
    // An entry with no nested list cannot hold the element, so null is returned.
    if (aEntry->GetNoInstance())
        return nullptr;
    TISInstances* list = aEntry->GetInstances();
    TISInstance* result = nullptr;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TElement* e = list->Get(i);
        if (IsExactly(e, TISInstance::StaticClass())) {
            // A plain entry naming the element is returned at once.
            if (E && static_cast<TISInstance*>(e)->GetElement() == E)
                return static_cast<TISInstance*>(e);
        } else if (IsExactly(e, TISClass::StaticClass()) && static_cast<TISClass*>(e)->ItsMyElement(E)) {
            // Each class entry that claims the element is searched. A later one's result, even
            // null, replaces an earlier one's.
            result = FindElementEntry(static_cast<TISClass*>(e), E);
        }
    }
    return result;
}

TISInstance* TInterpretScript::FindEntryByInterpretName(TISClass* aEntry, const QString& N)
{
    TISInstances* list = aEntry->GetInstances();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* entry = dynamic_cast<TISInstance*>(list->Get(i));
        if (!entry)
            continue;
        // Names are compared in upper case, so the match ignores case. Each entry is checked
        // before its nested entries are searched.
        if (entry->GetInterpret() && entry->GetInterpret()->GetName().toUpper() == N.toUpper())
            return entry;
        if (IsExactly(entry, TISClass::StaticClass()))
            if (TISInstance* found = FindEntryByInterpretName(static_cast<TISClass*>(entry), N))
                return found;
    }
    return nullptr;
}

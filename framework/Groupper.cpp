// The grouper: filing elements into a tree of groups keyed by property texts.
#include "framework/Recursors.h"

#include "platform/UserInteraction.h"

namespace {

// Set through SetGroupRectHook; while it is null UpdateRects does nothing.
TGroupRectHook gRectHook = nullptr;

// A new entity of `cls`, or none when the class makes no entity.
TEntity* CreateEntity(const TClass* cls)
{
    // A null class makes nothing; an object of a class that is no entity is freed so it does not
    // stay allocated.
    TObject* obj = cls ? cls->Create() : nullptr;
    auto* entity = dynamic_cast<TEntity*>(obj);
    if (!entity)
        FreeObject(obj);
    return entity;
}

}  // namespace

// One hook serves every grouper, since it is kept in a file-level variable.
void SetGroupRectHook(TGroupRectHook hook)
{
    gRectHook = hook;
}

// ---- TPropsAndClass ----

void TPropsAndClass::DeclareProperties(PropertyTableBuilder& p)
{
    // The class names are resolved with GetKruvoClass only when Place needs them.
    p.Add("OwnerClassName", TypeInfos::String).Field<&TPropsAndClass::FOwnerClassName>();
    p.Add("SocketName", TypeInfos::String).Field<&TPropsAndClass::FSocketName>();
    p.Add("SocketClassName", TypeInfos::String).Field<&TPropsAndClass::FSocketClassName>();
}

LHP_IMPLEMENT_CLASS(TPropsAndClass, TPropertyList, "Recursors", &TPropsAndClass::DeclareProperties)

// ---- TGroupper ----

void TGroupper::DeclareProperties(PropertyTableBuilder& p)
{
    // Criterion is read straight from the field but written through SetCriterion, which frees the
    // old criterion and adds the new one as a child.
    p.AddClass<TEntity>("Criterion").Read<&TGroupper::FCriterion>().Write<&TGroupper::SetCriterion>();
    p.Add("OwnerClass", TypeInfos::String).Read<&TGroupper::GetOwnerClass>().Write<&TGroupper::SetOwnerClass>();
    // Write-only: each write adds one name=value line to the assignment list.
    p.Add("NextAssigment", TypeInfos::String).Write<&TGroupper::SetNextAssigment>();
    // When DoItEmpty is true the group is found or made and the assignments applied, but the input
    // itself is not filed.
    p.Add("DoItEmpty", TypeInfos::Boolean).Field<&TGroupper::FDoItEmpty>();
}

LHP_IMPLEMENT_CLASS(TGroupper, TTool, "Recursors", &TGroupper::DeclareProperties)

void TGroupper::Destroy()
{
    // FCriterion is only cleared here; it was added as a child element in SetCriterion.
    FreeAndNil(FAssigments);
    FCriterion = nullptr;
    inherited::Destroy();
}

void TGroupper::SetCriterion(TEntity* aCriterion)
{
    // Setting the same criterion again must return early, or it would free the criterion it is
    // about to keep.
    if (aCriterion == FCriterion)
        return;
    if (FCriterion) {
        TEntity* old = FCriterion;
        // The field is cleared before the free so it never points at an element being freed.
        FCriterion = nullptr;
        FreeElement(old);
    }
    FCriterion = aCriterion;
    AddElement(aCriterion);
}

QString TGroupper::GetOwnerClass()
{
    return FOwnerClass ? FOwnerClass->ClassName() : QString();
}

void TGroupper::SetOwnerClass(const QString& aName)
{
    // DoIt falls back to TNameEntity whenever this leaves FOwnerClass null.
    FOwnerClass = GetKruvoClass(aName);
}

void TGroupper::SetNextAssigment(const QString& aText)
{
    // A text without "=" is ignored; the list is created on the first valid line.
    if (!aText.contains(QLatin1Char('=')))
        return;
    if (!FAssigments)
        FAssigments = new TStringListElement;
    // In DoIt the name is the group's property to set and the value the input's property to read:
    // "Plocha=PL" copies the input's PL into the group's Plocha.
    FAssigments->AddNameIsValue(aText);
}

TEntity* TGroupper::Place(TEntity* container, TPropertyList* criterion)
{
    if (!container || !criterion)
        return nullptr;
    // The criterion is bound to the current input first, so the key is made from this element's
    // property texts.
    criterion->SetElement(FInPut);
    QString key = criterion->GetCatenation();
    // An empty key files the element under "___", so all elements without key values share one
    // group.
    if (key.isEmpty())
        key = QStringLiteral("___");

    // A plain TPropertyList carries no socket or owner class and files straight into the group.
    auto* typed = dynamic_cast<TPropsAndClass*>(criterion);
    const TClass* socketClass =
        typed && !typed->FSocketClassName.isEmpty() ? GetKruvoClass(typed->FSocketClassName) : nullptr;

    // Groups are found by name without regard to letter case.
    auto* group = dynamic_cast<TEntity*>(container->FindElementName(key));
    if (group) {
        if (!socketClass)
            return group;
        // The socket is looked up by its name inside the group.
        if (auto* socket = dynamic_cast<TEntity*>(group->FindElementName(typed->FSocketName)))
            return socket;
        // A group without its socket gets one, rather than a second group of
        // the same key.
    } else {
        // The group's class comes from the criterion level, then from the grouper's OwnerClass,
        // and last TOwnerEntity.
        const TClass* groupClass = typed && !typed->FOwnerClassName.isEmpty()
                                       ? GetKruvoClass(typed->FOwnerClassName)
                                       : nullptr;
        if (!groupClass)
            groupClass = FOwnerClass;
        group = CreateEntity(groupClass);
        if (!group)
            group = new TOwnerEntity;
        // The name is set before the group is added, so later lookups by key find it.
        group->SetName(key);
        container->AddElement(group);
        if (!socketClass)
            return group;
    }
    // Reached for a new group, or an existing one without its socket, when the level names a
    // socket class.
    TEntity* socket = CreateEntity(socketClass);
    if (!socket)
        return group;  // a socket class that makes no entity: file into the group
    socket->SetName(typed->FSocketName);
    group->AddElement(socket);
    return socket;
}

void TGroupper::UpdateRects(TEntity* group)
{
    // The hook decides whether to go on: true repeats the update for every owner of the group, up
    // the tree, until the hook returns false or no owners remain.
    if (!gRectHook || !group || !gRectHook(group, FInPut))
        return;
    for (int32_t i = 0; i < group->GetOwnersCount(); ++i)
        if (TEntity* owner = group->GetOwnerEntity(i))
            UpdateRects(owner);
}

void TGroupper::DoIt()
{
    // Pending interface messages are handled once per call, before anything else.
    lhp::UI().ProcessPendingMessages();
    if (!FInPut || !FCriterion)
        return;
    // The default owner class is stored in the field and stays for later calls.
    if (!FOwnerClass)
        FOwnerClass = TNameEntity::StaticClass();
    if (!FOutput)
        FOutput = new TOwnerEntity;  // the caller owns it

    TEntity* group = nullptr;
    // A criterion that is itself a property list is one level; otherwise each child that is a
    // property list is one level, descending one group per level, and other children are skipped.
    // Example: levels for region and stand group file into Output/region key/group key.
    if (auto* single = dynamic_cast<TPropertyList*>(FCriterion.get())) {
        group = Place(dynamic_cast<TEntity*>(FOutput), single);
    } else {
        group = dynamic_cast<TEntity*>(FOutput);
        const int32_t n = FCriterion->GetCount();
        // The descent stops as soon as Place makes no group.
        for (int32_t i = 0; i < n && group; ++i)
            if (auto* level = dynamic_cast<TPropertyList*>(FCriterion->Get(i)))
                group = Place(group, level);
    }
    if (!group)
        return;

    // The assignments apply to the final group on every call, so with several elements in one
    // group the last one filed sets the values.
    if (FAssigments) {
        for (int32_t i = 0; i < FAssigments->GetCount(); ++i) {
            try {
                group->SetPropertyStringByName(FAssigments->GetNameAtIndex(i),
                                               FInPut->GetPropertyStringByName(FAssigments->GetString(i)));
            } catch (const std::exception&) {
                // a failing assignment is skipped
            }
        }
    }
    if (!FDoItEmpty) {
        // The input becomes a child of the group before the hook sees it.
        group->AddElement(FInPut);
        UpdateRects(group);
    }
}

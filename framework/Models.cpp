// Inheritance models, register models, element and tool models and links.
#include "framework/Models.h"

namespace {

// Folds only the ASCII letters a..z to upper case by subtracting 32 ('q', 113, becomes 'Q', 81).
// Any other character, accented letters included, passes unchanged.
char16_t AsciiUpperChar(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Compares two texts ignoring case for ASCII letters only, so "tlesni" equals "TLesni" but "č" and
// "Č" differ. Texts of different lengths are unequal before any character is read.
bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiUpperChar(a[i].unicode()) != AsciiUpperChar(b[i].unicode()))
            return false;
    return true;
}

// Either class being null gives false, so a model without a class is never taken as an ancestor or
// descendant here.
bool ClassInherits(const TClass* cls, const TClass* ancestor)
{
    return cls && ancestor && cls->InheritsFrom(ancestor);
}

// The element named `aName` of `owner`, created as `cls` and added when missing.
template <class T>
T* FindOrCreate(TEntity* owner, const QString& aName)
{
    // When the element with that name is not a T, the dynamic_cast gives null rather than the
    // element.
    return dynamic_cast<T*>(owner->FindOrCreateElementName(T::StaticClass(), aName));
}

// Unlike FindOrCreate, this never adds anything, so read-only queries such as the No... properties
// leave the model unchanged. An owner without elements is not searched at all.
template <class T>
T* FindExisting(TEntity* owner, const QString& aName)
{
    if (owner->NoElements())
        return nullptr;
    return dynamic_cast<T*>(owner->FindElementName(aName));
}

// A missing sub-entity and an empty one both count as empty, so every No... property is true in
// both cases.
bool IsEmptyEntity(TEntity* entity)
{
    return !entity || entity->NoElements();
}

}  // namespace

// ---- TModelItems ----

LHP_IMPLEMENT_CLASS(TModelItems, TEnvelopeEntity, "Models", nullptr)

QString TModelItems::GetName()
{
    // The envelope's name is fixed: SetName below ignores whatever is written, so lookups by
    // "ITEMS" keep working.
    return QStringLiteral("ITEMS");
}

void TModelItems::SetName(const QString&) {}

// ---- TInheritanceModel ----

void TInheritanceModel::DeclareProperties(PropertyTableBuilder& p)
{
    // Items, NoItems and NextItem carry NotStored; ElementClassName is the only property here
    // without that mark.
    p.AddClass<TModelItems>("Items").Read<&TInheritanceModel::GetItems>().NotStored();
    p.Add("NoItems", TypeInfos::Boolean).Read<&TInheritanceModel::GetNoItems>().NotStored();
    p.AddClass<TInheritanceModel>("NextItem").Write<&TInheritanceModel::SetNextItem>().NotStored();
    p.Add("ElementClassName", TypeInfos::String)
        .Read<&TInheritanceModel::GetElementClassName>()
        .Write<&TInheritanceModel::SetElementClassName>();
}

LHP_IMPLEMENT_CLASS(TInheritanceModel, TOwnerEntity, "Models", &TInheritanceModel::DeclareProperties)

TModelItems* TInheritanceModel::ExistingItems()
{
    // Finds the items envelope once and caches it; it searches only while the cache is empty and
    // the model has elements, and it never creates one.
    if (!FItems && !NoElements())
        FItems = dynamic_cast<TModelItems*>(FindElementClass(TModelItems::StaticClass()));
    return FItems;
}

// Reading Items therefore always leaves an envelope in place, creating and adding one when none
// exists.
TModelItems* TInheritanceModel::GetItems()
{
    if (!ExistingItems()) {
        FItems = new TModelItems;
        AddElement(FItems);
    }
    return FItems;
}

// True both when there is no envelope and when it has no elements.
bool TInheritanceModel::GetNoItems()
{
    return IsEmptyEntity(ExistingItems());
}

// GetItems creates the envelope first when needed, so an item can be added to a model that never
// had one.
void TInheritanceModel::AddItem(TInheritanceModel* aItem)
{
    GetItems()->AddElement(aItem);
}

TElement* TInheritanceModel::GetItem(int32_t Index)
{
    return GetItems()->Get(Index);
}

// The model's name follows its class name. A null class clears FClass but leaves the previous name
// in place.
void TInheritanceModel::SetElementClass(const TClass* aClass)
{
    FClass = aClass;
    if (aClass)
        SetName(aClass->ClassName());
}

// When GetKruvoClass returns null, the model's class is cleared while its name stays as it was.
void TInheritanceModel::SetElementClassName(const QString& aName)
{
    SetElementClass(GetKruvoClass(aName));
}

QString TInheritanceModel::GetElementClassName()
{
    return FClass ? FClass->ClassName() : QString();
}

// A model without a class accepts every class. Otherwise the class must inherit from FClass, and a
// null class is refused.
bool TInheritanceModel::ItsMyClass(const TClass* aValue)
{
    return !FClass || ClassInherits(aValue, FClass);
}

// Places aItem in the tree by class. Existing children whose class descends from aItem's class
// move below aItem. When aItem's class descends from a child's class, placement recurses into that
// child. Example: the root holds TB, where TB inherits TA. Inserting TA moves TB under TA, and TA
// is then added to the root. If instead the root holds TA and TB is inserted, the recursion puts
// TB under TA. Children are walked from last to first, so removing one does not shift those still
// to be visited.
void TInheritanceModel::SetNextItem(TInheritanceModel* aItem)
{
    if (!aItem || aItem == this)
        return;
    if (TModelItems* items = ExistingItems()) {
        for (int32_t i = items->GetCount() - 1; i >= 0; --i) {
            // Moves and recursion can shorten the list, so the index is checked again and skipped
            // once it lies past the end.
            if (i >= items->GetCount())
                continue;
            auto* child = dynamic_cast<TInheritanceModel*>(items->Get(i));
            // Elements that are not models are skipped, and so is aItem itself when it already
            // sits in this list.
            if (!child || child == aItem)
                continue;
            if (ClassInherits(child->FClass, aItem->FClass)) {
                // A node of a subclass moves below its new ancestor.
                items->RemoveElement(child);
                aItem->AddItem(child);
            } else if (ClassInherits(aItem->FClass, child->FClass)) {
                child->SetNextItem(aItem);
            }
        }
    }
    // A node already placed deeper by the recursion has an owner, so it is not added a second time
    // here.
    if (aItem->NoOwners())
        AddItem(aItem);
}

// Descends to the deepest model that accepts aValue; at each level the first accepting child in
// list order wins. Example: root (no class) → TA → TB, asked for a TC that inherits TB. The root
// passes to TA, TA passes to TB, and TB has no items, so TB is returned. A classless model answers
// null when no child accepts.
TInheritanceModel* TInheritanceModel::GetItemForClass(const TClass* aValue)
{
    if (aValue != FClass && !GetNoItems()) {
        TModelItems* items = ExistingItems();
        for (int32_t i = 0; i < items->GetCount(); ++i) {
            auto* child = dynamic_cast<TInheritanceModel*>(items->Get(i));
            if (child && child->ItsMyClass(aValue))
                return child->GetItemForClass(aValue);
        }
    }
    return FClass ? this : nullptr;
}

TInheritanceModel* TInheritanceModel::GetItemForClassName(const QString& aName)
{
    return GetItemForClass(GetKruvoClass(aName));
}

// Drops the cached envelope pointer before the inherited teardown.
void TInheritanceModel::Destroy()
{
    FItems = nullptr;
    inherited::Destroy();
}

// ---- TInheritanceModelEntity ----

void TInheritanceModelEntity::DeclareProperties(PropertyTableBuilder& p)
{
    // The write-only commands (NewClassName, FindClassName, ActualClassName, DeleteActualItem) act
    // through ActualItem and report their outcome in Error.
    p.Add("ItemClassName", TypeInfos::String)
        .Read<&TInheritanceModelEntity::GetItemClassName>()
        .Write<&TInheritanceModelEntity::SetItemClassName>();
    p.AddClass<TInheritanceModel>("ActualItem").Read<&TInheritanceModelEntity::GetActualItem>().NotStored();
    p.Add("NewClassName", TypeInfos::String).Write<&TInheritanceModelEntity::SetNewClassName>().NotStored();
    p.Add("FindClassName", TypeInfos::String).Write<&TInheritanceModelEntity::SetFindClassName>().NotStored();
    p.Add("ActualClassName", TypeInfos::String)
        .Read<&TInheritanceModelEntity::GetActualClassName>()
        .Write<&TInheritanceModelEntity::SetActualClassName>()
        .NotStored();
    p.Add("DeleteActualItem", TypeInfos::Boolean)
        .Write<&TInheritanceModelEntity::SetDeleteActualItem>()
        .NotStored();
    p.Add("IsError", TypeInfos::Boolean).Read<&TInheritanceModelEntity::GetIsError>().NotStored();
    p.Add("Error", TypeInfos::Integer).Field<&TInheritanceModelEntity::FError>().NotStored();
}

LHP_IMPLEMENT_CLASS(TInheritanceModelEntity, TInheritanceModel, "Models",
                    &TInheritanceModelEntity::DeclareProperties)

TInheritanceModelEntity::TInheritanceModelEntity()
{
    // The qualified call sets TInheritanceModel as the default node class; TRegisterClassModels
    // replaces it in its own constructor.
    FItemClass = TInheritanceModelEntity::GetItemClass();
}

const TClass* TInheritanceModelEntity::GetItemClass()
{
    return TInheritanceModel::StaticClass();
}

QString TInheritanceModelEntity::GetItemClassName()
{
    return FItemClass ? FItemClass->ClassName() : QString();
}

// An unknown name, or a class that is not a model, falls back to TInheritanceModel, so FItemClass
// stays a model class after every write.
void TInheritanceModelEntity::SetItemClassName(const QString& aName)
{
    const TClass* cls = GetKruvoClass(aName);
    FItemClass = ClassInherits(cls, TInheritanceModel::StaticClass()) ? cls
                                                                       : TInheritanceModel::StaticClass();
}

// Only codes above zero count as errors.
bool TInheritanceModelEntity::GetIsError()
{
    return FError > 0;
}

// Clears ActualItem and Error first, so an empty name leaves both cleared and reports nothing.
// Otherwise it creates a node of FItemClass for the named class and inserts it through
// SetNextItem, which puts it below its nearest ancestor model.
void TInheritanceModelEntity::SetNewClassName(const QString& aName)
{
    FActualItem = nullptr;
    FError = ErrNone;
    if (aName.isEmpty())
        return;
    const TClass* cls = GetKruvoClass(aName);
    if (!cls) {
        FError = ErrClassNotRegistered;
        return;
    }
    TObject* obj = FItemClass ? FItemClass->Create() : nullptr;
    auto* node = dynamic_cast<TInheritanceModel*>(obj);
    // When FItemClass creates something other than a model, the object is freed and no error code
    // is set.
    if (!node) {
        FreeObject(obj);
        return;
    }
    node->SetElementClass(cls);
    FActualItem = node;
    SetNextItem(node);
}

// Sets ErrNoItemForClass when nothing in the tree accepts the class, for example when only
// classless models lie above it.
void TInheritanceModelEntity::SetFindClassName(const QString& aName)
{
    FError = ErrNone;
    const TClass* cls = GetKruvoClass(aName);
    if (!cls) {
        FError = ErrClassNotRegistered;
        FActualItem = nullptr;
        return;
    }
    FActualItem = GetItemForClass(cls);
    if (!FActualItem)
        FError = ErrNoItemForClass;
}

// Replaces the actual node: the old one is freed, then a new node is created for the given name.
// This fails with ErrNoActualItem when no node is selected.
void TInheritanceModelEntity::SetActualClassName(const QString& aName)
{
    FError = ErrNone;
    if (!FActualItem) {
        FError = ErrNoActualItem;
        return;
    }
    TInheritanceModel* old = FActualItem;
    FActualItem = nullptr;
    // GetItemForClass can return the entity itself when it has a class; freeing it here would
    // destroy the object running this method.
    if (old != this)
        old->Free();
    SetNewClassName(aName);
}

// Even a read sets Error when nothing is selected, and the text "NIL" is returned.
QString TInheritanceModelEntity::GetActualClassName()
{
    if (!FActualItem) {
        FError = ErrNoActualItem;
        return QStringLiteral("NIL");
    }
    return FActualItem->GetElementClassName();
}

// The written value is ignored. Afterwards Error holds ErrNoActualItem, matching the now empty
// ActualItem.
void TInheritanceModelEntity::SetDeleteActualItem(bool)
{
    if (!FActualItem)
        return;
    TInheritanceModel* old = FActualItem;
    FActualItem = nullptr;
    if (old != this)
        old->Free();
    FError = ErrNoActualItem;
}

// ---- TRegisterClassModel ----

void TRegisterClassModel::DeclareProperties(PropertyTableBuilder& p)
{
    // Plain text and number fields; the two sub-entities below are found or created by fixed names
    // on each read.
    p.Add("Alias", TypeInfos::String).Field<&TRegisterClassModel::FAlias>();
    p.Add("ImageIndex", TypeInfos::Integer).Field<&TRegisterClassModel::FImageIndex>();
    p.Add("ImageSelectedIndex", TypeInfos::Integer).Field<&TRegisterClassModel::FImageSelectedIndex>();
    p.Add("Editor", TypeInfos::String).Field<&TRegisterClassModel::FEditor>();
    p.Add("Interpret", TypeInfos::String).Field<&TRegisterClassModel::FInterpret>();
    p.Add("SubClass", TypeInfos::String).Field<&TRegisterClassModel::FSubClass>();
    p.AddClass<TOwnerEntity>("PropertyModels").Read<&TRegisterClassModel::GetPropertyModels>().NotStored();
    p.AddClass<TOwnerEntity>("Shell").Read<&TRegisterClassModel::GetShell>().NotStored();
}

LHP_IMPLEMENT_CLASS(TRegisterClassModel, TInheritanceModel, "Models", &TRegisterClassModel::DeclareProperties)

TOwnerEntity* TRegisterClassModel::GetPropertyModels()
{
    // This getter does not cache: each read searches for "PROPERTY MODELS" again and creates it
    // when missing.
    return FindOrCreate<TOwnerEntity>(this, QStringLiteral("PROPERTY MODELS"));
}

TOwnerEntity* TRegisterClassModel::GetShell()
{
    return FindOrCreate<TOwnerEntity>(this, QStringLiteral("SHELL"));
}

// ---- TRegisterClassModels ----

void TRegisterClassModels::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TRegisterClassModel>("ActualClassModel")
        .Read<&TRegisterClassModels::GetActualClassModel>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TRegisterClassModels, TInheritanceModelEntity, "Models",
                    &TRegisterClassModels::DeclareProperties)

TRegisterClassModels::TRegisterClassModels()
{
    // Overrides the base constructor's choice, so NewClassName creates TRegisterClassModel nodes.
    FItemClass = TRegisterClassModels::GetItemClass();
}

const TClass* TRegisterClassModels::GetItemClass()
{
    return TRegisterClassModel::StaticClass();
}

// Null when the selected node is not a TRegisterClassModel, for instance after ItemClassName chose
// another model class.
TRegisterClassModel* TRegisterClassModels::GetActualClassModel()
{
    return dynamic_cast<TRegisterClassModel*>(FActualItem);
}

// ---- TRegisterPropertyModel ----

void TRegisterPropertyModel::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Alias", TypeInfos::String).Field<&TRegisterPropertyModel::FAlias>();
    p.Add("ImageIndex", TypeInfos::Integer).Field<&TRegisterPropertyModel::FImageIndex>();
    p.Add("Editor", TypeInfos::String).Field<&TRegisterPropertyModel::FEditor>();
}

LHP_IMPLEMENT_CLASS(TRegisterPropertyModel, TOwnerEntity, "Models",
                    &TRegisterPropertyModel::DeclareProperties)

// ---- TSystemRegister ----

void TSystemRegister::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TStringListElement>("Images").Read<&TSystemRegister::GetImages>().NotStored();
    p.AddClass<TStringListElement>("Cursors").Read<&TSystemRegister::GetCursors>().NotStored();
    p.AddClass<TRegisterClassModels>("ClassModels").Read<&TSystemRegister::GetClassModels>().NotStored();
}

LHP_IMPLEMENT_CLASS(TSystemRegister, TOwnerEntity, "Models", &TSystemRegister::DeclareProperties)

TStringListElement* TSystemRegister::GetImages()
{
    // Unlike the register class model's getters, these three look up their sub-entity once and
    // cache it; Destroy clears the caches.
    if (!FImages)
        FImages = FindOrCreate<TStringListElement>(this, QStringLiteral("IMAGES"));
    return FImages;
}

TStringListElement* TSystemRegister::GetCursors()
{
    if (!FCursors)
        FCursors = FindOrCreate<TStringListElement>(this, QStringLiteral("CURSORS"));
    return FCursors;
}

TRegisterClassModels* TSystemRegister::GetClassModels()
{
    if (!FClassModels)
        FClassModels = FindOrCreate<TRegisterClassModels>(this, QStringLiteral("CLASS MODELS"));
    return FClassModels;
}

void TSystemRegister::Destroy()
{
    FImages = nullptr;
    FCursors = nullptr;
    FClassModels = nullptr;
    inherited::Destroy();
}

// ---- TPropertyModel ----

void TPropertyModel::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Alias", TypeInfos::String).Field<&TPropertyModel::FAlias>();
    p.Add("Value", TypeInfos::String).Field<&TPropertyModel::FValue>();
    p.Add("LinkOnly", TypeInfos::Boolean).Field<&TPropertyModel::FLinkOnly>();
    // Each write to NewSourceLink or NewDestinationLink appends another link; nothing here removes
    // or reuses earlier ones.
    p.AddClass<TOwnerEntity>("Links").Read<&TPropertyModel::GetLinks>().NotStored();
    p.Add("NoLinks", TypeInfos::Boolean).Read<&TPropertyModel::GetNoLinks>().NotStored();
    p.AddClass<TElement>("NewSourceLink").Write<&TPropertyModel::SetNewSourceLink>().NotStored();
    p.AddClass<TElement>("NewDestinationLink").Write<&TPropertyModel::SetNewDestinationLink>().NotStored();
}

LHP_IMPLEMENT_CLASS(TPropertyModel, TOwnerEntity, "Models", &TPropertyModel::DeclareProperties)

TOwnerEntity* TPropertyModel::GetLinks()
{
    return FindOrCreate<TOwnerEntity>(this, QStringLiteral("LINKS"));
}

TOwnerEntity* TPropertyModel::ExistingLinks()
{
    return FindExisting<TOwnerEntity>(this, QStringLiteral("LINKS"));
}

bool TPropertyModel::GetNoLinks()
{
    return IsEmptyEntity(ExistingLinks());
}

namespace {
// A null model is ignored. Otherwise a new link of type L is bound to the model and appended to
// the LINKS sub-entity, which is created when missing.
template <class L>
void AddLink(TPropertyModel* holder, TElement* aModel)
{
    if (!aModel)
        return;
    auto* link = new L;
    link->LinkTo(aModel);
    holder->GetLinks()->AddElement(link);
}
}  // namespace

void TPropertyModel::SetNewSourceLink(TElement* aModel)
{
    AddLink<TSourceModelLink>(this, aModel);
}

void TPropertyModel::SetNewDestinationLink(TElement* aModel)
{
    AddLink<TDestinationModelLink>(this, aModel);
}

// Runs every link's Link step. The count is taken once and also checked on every pass, so links
// added during the loop are not visited and removals never push the index past the end.
void TPropertyModel::LinkAll()
{
    TOwnerEntity* links = ExistingLinks();
    if (!links)
        return;
    const int32_t n = links->GetCount();
    for (int32_t i = 0; i < n && i < links->GetCount(); ++i)
        if (auto* link = dynamic_cast<TModelLink*>(links->Get(i)))
            link->Link();
}

// Delegates to an owning element model found through FindClassInOwners. The check keeps the call
// from landing on this object itself.
TElement* TPropertyModel::GetInstance()
{
    auto* model = dynamic_cast<TElementModel*>(FindClassInOwners(TElementModel::StaticClass()));
    return model && model != this ? model->GetInstance() : nullptr;
}

// ---- TModelProperties ----

LHP_IMPLEMENT_CLASS(TModelProperties, TOwnerEntity, "Models", nullptr)

TPropertyModel* TModelProperties::FindOrCreateModel(const QString& aName)
{
    // An existing element of that name is reused only when it is a TPropertyModel; otherwise a new
    // model is added, even though the name is then taken twice.
    if (auto* found = dynamic_cast<TPropertyModel*>(NoElements() ? nullptr : FindElementName(aName)))
        return found;
    auto* model = new TPropertyModel;
    model->SetName(aName);
    AddElement(model);
    return model;
}

// Returns the property model's object handle as decimal text, not its Value, and reading creates
// the model when it is missing.
QString TModelProperties::GetPropertyStringByName(const QString& AName)
{
    return QString::number(ObjectHandle(FindOrCreateModel(AName)));
}

// Writing stores the text in the named model's Value, creating the model when needed.
void TModelProperties::SetPropertyStringByName(const QString& AName, const QString& aValue)
{
    FindOrCreateModel(AName)->FValue = aValue;
}

// ---- TElementModel ----

void TElementModel::DeclareProperties(PropertyTableBuilder& p)
{
    // ModelProperties and Properties are two names for the same getter.
    p.Add("ElementClassName", TypeInfos::String).Field<&TElementModel::FElementClassName>();
    p.Add("AttachToPropertyName", TypeInfos::String).Field<&TElementModel::FAttachToPropertyName>();
    p.Add("Comment", TypeInfos::String).Field<&TElementModel::FComment>();
    p.Add("ImageIndex", TypeInfos::Integer).Field<&TElementModel::FImageIndex>();
    p.AddClass<TModelProperties>("ModelProperties").Read<&TElementModel::GetModelProperties>().NotStored();
    p.AddClass<TModelProperties>("Properties").Read<&TElementModel::GetModelProperties>().NotStored();
    p.AddClass<TOwnerEntity>("ModelElements").Read<&TElementModel::GetModelElements>().NotStored();
    p.AddClass<TStringListElement>("Images").Read<&TElementModel::GetImages>().NotStored();
    p.Add("NoModelProperties", TypeInfos::Boolean).Read<&TElementModel::GetNoModelProperties>().NotStored();
    p.Add("NoModelElements", TypeInfos::Boolean).Read<&TElementModel::GetNoModelElements>().NotStored();
    p.Add("NoImages", TypeInfos::Boolean).Read<&TElementModel::GetNoImages>().NotStored();
    p.AddClass<TPropertyModel>("LastPropertyModel").Read<&TElementModel::GetLastPropertyModel>().NotStored();
    p.Add("NewPropertyName", TypeInfos::String).Write<&TElementModel::SetNewPropertyName>().NotStored();
    p.Add("NewElementName", TypeInfos::String).Write<&TElementModel::SetNewElementName>().NotStored();
    p.Add("NewImage", TypeInfos::String).Write<&TElementModel::SetNewImage>().NotStored();
}

LHP_IMPLEMENT_CLASS(TElementModel, TPropertyModel, "Models", &TElementModel::DeclareProperties)

TModelProperties* TElementModel::GetModelProperties()
{
    return FindOrCreate<TModelProperties>(this, QStringLiteral("PROPERTIES"));
}

TOwnerEntity* TElementModel::GetModelElements()
{
    return FindOrCreate<TOwnerEntity>(this, QStringLiteral("ELEMENTS"));
}

TStringListElement* TElementModel::GetImages()
{
    return FindOrCreate<TStringListElement>(this, QStringLiteral("IMAGES"));
}

// Unlike GetImages, this check never creates the IMAGES list.
bool TElementModel::GetNoImages()
{
    return IsEmptyEntity(FindExisting<TStringListElement>(this, QStringLiteral("IMAGES")));
}

void TElementModel::SetNewImage(const QString& aText)
{
    GetImages()->AddString(aText);
}

TModelProperties* TElementModel::ExistingModelProperties()
{
    return FindExisting<TModelProperties>(this, QStringLiteral("PROPERTIES"));
}

TOwnerEntity* TElementModel::ExistingModelElements()
{
    return FindExisting<TOwnerEntity>(this, QStringLiteral("ELEMENTS"));
}

bool TElementModel::GetNoModelProperties()
{
    return IsEmptyEntity(ExistingModelProperties());
}

bool TElementModel::GetNoModelElements()
{
    return IsEmptyEntity(ExistingModelElements());
}

// Null when the list is missing or empty, or when its last element is not a property model.
TPropertyModel* TElementModel::GetLastPropertyModel()
{
    TModelProperties* list = ExistingModelProperties();
    if (IsEmptyEntity(list))
        return nullptr;
    return dynamic_cast<TPropertyModel*>(list->Get(list->GetCount() - 1));
}

// Always appends a new model, even when the name repeats; LastPropertyModel then returns this new
// one.
void TElementModel::SetNewPropertyName(const QString& aName)
{
    auto* model = new TPropertyModel;
    model->SetName(aName);
    GetModelProperties()->AddElement(model);
}

void TElementModel::SetNewElementName(const QString& aName)
{
    auto* model = new TElementModel;
    model->SetName(aName);
    GetModelElements()->AddElement(model);
}

// Looks only among this model's own owners for the first one named like the model (by
// LocaleCompareText) whose class name equals ElementClassName, ignoring ASCII case.
TElement* TElementModel::GetInstance()
{
    const QString name = GetName();
    for (int32_t i = 0; i < GetOwnersCount(); ++i) {
        TEntity* owner = GetOwnerEntity(i);
        if (owner && LocaleCompareText(owner->GetName(), name) == 0
            && SameTextAscii(owner->ClassName(), FElementClassName))
            return owner;
    }
    return nullptr;
}

// ---- TToolModel ----

void TToolModel::DeclareProperties(PropertyTableBuilder& p)
{
    // Tools follow the same pattern as properties and elements, under the fixed name "TOOLS".
    p.Add("DynamicTool", TypeInfos::Boolean).Field<&TToolModel::FDynamicTool>();
    p.Add("ShortCut", TypeInfos::String).Field<&TToolModel::FShortCut>();
    p.AddClass<TOwnerEntity>("ModelTools").Read<&TToolModel::GetModelTools>().NotStored();
    p.Add("NoModelTools", TypeInfos::Boolean).Read<&TToolModel::GetNoModelTools>().NotStored();
    p.AddClass<TToolModel>("LastTool").Read<&TToolModel::GetLastToolModel>().NotStored();
    p.Add("NewToolName", TypeInfos::String).Write<&TToolModel::SetNewToolName>().NotStored();
}

LHP_IMPLEMENT_CLASS(TToolModel, TElementModel, "Models", &TToolModel::DeclareProperties)

TOwnerEntity* TToolModel::GetModelTools()
{
    return FindOrCreate<TOwnerEntity>(this, QStringLiteral("TOOLS"));
}

TOwnerEntity* TToolModel::ExistingModelTools()
{
    return FindExisting<TOwnerEntity>(this, QStringLiteral("TOOLS"));
}

bool TToolModel::GetNoModelTools()
{
    return IsEmptyEntity(ExistingModelTools());
}

TToolModel* TToolModel::GetLastToolModel()
{
    TOwnerEntity* tools = ExistingModelTools();
    if (IsEmptyEntity(tools))
        return nullptr;
    return dynamic_cast<TToolModel*>(tools->Get(tools->GetCount() - 1));
}

// Appends a new tool model each time; LastTool then returns it.
void TToolModel::SetNewToolName(const QString& aName)
{
    auto* model = new TToolModel;
    model->SetName(aName);
    GetModelTools()->AddElement(model);
}

// ---- links ----

void TModelLink::DeclareProperties(PropertyTableBuilder& p)
{
    // Both properties read through the getters below. In the base class those return null, so a
    // plain TModelLink never links anything.
    p.AddClass<TElement>("Source").Read<&TModelLink::GetSource>().NotStored();
    p.AddClass<TElement>("Destination").Read<&TModelLink::GetDestination>().NotStored();
}

LHP_IMPLEMENT_CLASS(TModelLink, TOwnerEntity, "Models", &TModelLink::DeclareProperties)
LHP_IMPLEMENT_CLASS(TSourceModelLink, TModelLink, "Models", nullptr)
LHP_IMPLEMENT_CLASS(TDestinationModelLink, TModelLink, "Models", nullptr)

TElement* TModelLink::GetSource()
{
    return nullptr;
}

TElement* TModelLink::GetDestination()
{
    return nullptr;
}

// The first element of the link is the model it points to.
TElement* TModelLink::LinkedModel()
{
    return NoElements() ? nullptr : Get(0);
}

TElement* TModelLink::HoldingPropertyModel()
{
    return FindClassInOwners(TPropertyModel::StaticClass());
}

// Binding to the model already held does nothing. Otherwise the previous model is freed with
// FreeElement before the new one is added, so a link holds at most one model.
void TModelLink::LinkTo(TElement* Value)
{
    if (TElement* present = LinkedModel()) {
        if (present == Value)
            return;
        FreeElement(present);
    }
    AddElement(Value);
}

// Copies a value from the source instance to the destination instance. From a property model
// (exact class) the value is the instance's property named like the source model; from an element
// model it is the instance's handle as text. On a property-side destination the value is written
// to the property named like the destination model. On an element-side destination, the source
// instance is added as an element unless it is already there. Example: a source element model
// whose instance has handle 42, and a destination property model "Parent", set the destination
// instance's Parent to "42".
void TModelLink::Link()
{
    TElement* source = GetSource();
    TElement* destination = GetDestination();
    if (!source || !destination)
        return;
    auto sideOf = [](TElement* model) -> int {
        if (model->ClassType() == TPropertyModel::StaticClass())
            return 1;  // property side
        if (model->InheritsFrom(TElementModel::StaticClass()))
            return 2;  // element side
        return 0;
    };
    const int sourceSide = sideOf(source);
    const int destinationSide = sideOf(destination);
    if (!sourceSide || !destinationSide)
        return;
    // Both sides being non-zero means each is a TPropertyModel or a descendant, which these casts
    // rely on.
    TElement* p = static_cast<TPropertyModel*>(source)->GetInstance();
    TElement* q = static_cast<TPropertyModel*>(destination)->GetInstance();
    if (!p || !q)
        return;
    const QString value = sourceSide == 1 ? p->GetPropertyStringByName(source->GetName())
                                          : QString::number(ObjectHandle(p));
    if (destinationSide == 1) {
        q->SetPropertyStringByName(destination->GetName(), value);
    } else if (auto* entity = dynamic_cast<TEntity*>(q); entity && entity->IndexOf(p) < 0) {
        entity->AddElement(p);
    }
}

// A source link reads from its linked model and writes into the property model holding it; a
// destination link runs the other way.
TElement* TSourceModelLink::GetSource()
{
    return LinkedModel();
}

TElement* TSourceModelLink::GetDestination()
{
    return HoldingPropertyModel();
}

TElement* TDestinationModelLink::GetSource()
{
    return HoldingPropertyModel();
}

TElement* TDestinationModelLink::GetDestination()
{
    return LinkedModel();
}

// ---- start-up ----

void RegisterModelClasses()
{
    // Registers eleven model and link classes; TModelItems, TInheritanceModel and
    // TInheritanceModelEntity are not among them.
    RegisterKruvoClass(TSystemRegister::StaticClass());
    RegisterKruvoClass(TRegisterClassModel::StaticClass());
    RegisterKruvoClass(TRegisterClassModels::StaticClass());
    RegisterKruvoClass(TRegisterPropertyModel::StaticClass());
    RegisterKruvoClass(TModelLink::StaticClass());
    RegisterKruvoClass(TSourceModelLink::StaticClass());
    RegisterKruvoClass(TDestinationModelLink::StaticClass());
    RegisterKruvoClass(TPropertyModel::StaticClass());
    RegisterKruvoClass(TModelProperties::StaticClass());
    RegisterKruvoClass(TElementModel::StaticClass());
    RegisterKruvoClass(TToolModel::StaticClass());
}

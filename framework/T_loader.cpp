// The object-file readers: the record logic of `TKruvoLoader`, the value
// decoding of `TStreamLoader` / `TLoad`, and the older form's `TLoader`.
#include "framework/T_loader.h"

#include "framework/KruvoUtils.h"
#include "framework/ValueCoding.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

namespace {

// Same: the value is stored in the kind it was written in; ThroughText: it is read in the written
// kind and converted by way of text; None: the property is left out of the load.
enum class Fit { Same, ThroughText, None };

bool IsTextKind(int32_t kind)
{
    return kind == tkString || kind == tkLString || kind == tkUString;
}

// Whether a value written with kind `written` can go into a property of kind
// `current`.
Fit KindFit(int32_t current, int32_t written)
{
    // An integer written for an Int64 property, or a Char written for a WChar property, counts as
    // the same kind.
    if (current == written || (current == tkInt64 && written == tkInteger)
        || (current == tkWChar && written == tkChar))
        return Fit::Same;
    // A text property takes String or LString as written; a class reference can never become text,
    // and any other kind, e.g. an integer 42, goes through text and arrives as "42".
    if (IsTextKind(current)) {
        if (written == tkString || written == tkLString)
            return Fit::Same;
        return written == tkClass ? Fit::None : Fit::ThroughText;
    }
    // A written text may go into any non-class property through text, e.g. "12" into an integer;
    // every other mismatch is None, so an integer written for a float property is dropped.
    if ((written == tkString || written == tkLString) && current != tkClass)
        return Fit::ThroughText;
    return Fit::None;
}

// Sets a raw value through the descriptor's writer of its kind.
void AssignValue(TElement* element, const PropertyDescriptor* d, const TPropertyValue& value)
{
    // The writer is chosen by the property's own kind, not by the written kind; a descriptor
    // without the matching writer, or a kind not listed, leaves the element unchanged without an
    // error.
    switch (d->Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkWChar:
        if (d->SetOrd)
            d->SetOrd(element, d->Index, value.Ordinal);
        break;
    case tkFloat:
        if (d->SetFloat)
            d->SetFloat(element, d->Index, value.Float);
        break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        if (d->SetStr)
            d->SetStr(element, d->Index, value.String);
        break;
    case tkClass:
        if (d->SetObj)
            d->SetObj(element, d->Index, value.Object);
        break;
    case tkInt64:
        if (d->SetI64)
            d->SetI64(element, d->Index, value.Int64);
        break;
    default:
        break;
    }
}

QString IndexError(int32_t index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

// Children of the given entities, as their lists stand.
std::unordered_set<TElement*> ChildrenOf(const std::vector<TElement*>& elements)
{
    // Only direct children of the given entities count, read from their lists as they stand when
    // this is called.
    std::unordered_set<TElement*> children;
    for (TElement* e : elements) {
        auto* entity = dynamic_cast<TEntity*>(e);
        if (!entity || !entity->HasList())
            continue;
        for (TElement* c : entity->Elements().Items())
            if (c)
                children.insert(c);
    }
    return children;
}

}  // namespace

// Frees, in reverse order of creation, each element that is neither a child of another given
// entity nor held by an owner; null entries are skipped.
void FreeLoadedElements(const std::vector<TElement*>& aCreated)
{
    const std::unordered_set<TElement*> children = ChildrenOf(aCreated);
    // An element may free another one that it owns as a field (an area its
    // holes entity): what has gone by the time its turn comes is passed by.
    std::vector<uint32_t> handles;
    // All handles are taken before anything is freed; an element whose handle no longer leads back
    // to it when its turn comes is passed by instead of being freed twice.
    handles.reserve(aCreated.size());
    for (TElement* e : aCreated)
        handles.push_back(e ? ObjectHandle(e) : 0);
    for (std::size_t i = aCreated.size(); i-- > 0;) {
        TElement* e = aCreated[i];
        if (e && ObjectFromHandle(handles[i]) == e && !children.contains(e) && e->NoOwners())
            e->Free();
    }
}

// ---- TKruvoLoader ----

void TKruvoLoader::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String).Field<&TKruvoLoader::FFileName>();
    p.AddClass<TQuickEntity>("_Container").Read<&TKruvoLoader::GetContainer>().NotStored();
    p.AddClass<TEntity>("ContainerEntity")
        .Read<&TKruvoLoader::GetContainerEntity>()
        .Write<&TKruvoLoader::SetContainerEntity>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TKruvoLoader, TTool, "T_loader", &TKruvoLoader::DeclareProperties)
LHP_IMPLEMENT_CLASS(TStreamLoader, TKruvoLoader, "T_loader", nullptr)
LHP_IMPLEMENT_CLASS(TLoad, TStreamLoader, "T_loader", nullptr)
LHP_IMPLEMENT_CLASS(TLoader, TTool, "T_loader", nullptr)

void TKruvoLoader::Destroy()
{
    // The container goes first, emptied, so that freeing it leaves the loaded elements alone.
    FreeContainer();
    FInstance = nullptr;  // own elements, freed with them
    FClasses = nullptr;
    inherited::Destroy();
}

QString TKruvoLoader::NumberToPropertyName(int32_t aNumber)
{
    // Property number 0 is FileName and every other number is ContainerEntity.
    return aNumber == 0 ? QStringLiteral("FileName") : QStringLiteral("ContainerEntity");
}

void TKruvoLoader::PostReport(const QString& aText)
{
    PostTextMsg(tm_TextReport, aText, nullptr);
}

void TKruvoLoader::StartGauge()
{
    // Runs from DoIt, after TStreamLoader has read the file into memory, so GetGaugeMax can report
    // its byte size.
    StartProgress(QStringLiteral("Načítání modelu ze souboru ") + FFileName, 0, GetGaugeMax());
    lhp::UI().ProcessPendingMessages();
}

void TKruvoLoader::EndGauge()
{
    EndProgress();
}

// Resets the state of one load; -1 in the record indexes means no record yet, which DoIt checks.
// FInstance is made once and kept across loads, while FClasses is made anew each time.
void TKruvoLoader::Prepare()
{
    FreeContainer();
    FContainer = new TQuickEntity;
    FReferences.clear();
    FLastElementIndex = -1;
    FLastTopRecord = -1;
    FPreviousTopRecord = -1;
    FListDepth = 0;
    FActualElement = nullptr;
    FActualClass = nullptr;
    if (!FInstance) {
        FInstance = new TKruvoInstance;
        AddElement(FInstance);
    }
    PrepareClasses();
}

void TKruvoLoader::PrepareClasses()
{
    if (FClasses) {
        TOwnerEntity* old = FClasses;
        // The field is cleared before the old entity is freed, so it never points at a freed
        // entity.
        FClasses = nullptr;
        FreeElement(old);
    }
    FClasses = new TOwnerEntity;
    AddElement(FClasses);
}

void TKruvoLoader::FreeContainer()
{
    if (!FContainer)
        return;
    // The container lists the loaded elements without owning them; freeing
    // it must not free them.
    FContainer->Clear();
    FreeAndNil(FContainer);
}

// With a target entity every loaded element is moved into it in container order, null places
// skipped; the container itself is then emptied and freed.
void TKruvoLoader::Finish()
{
    if (FContainerEntity && FContainer)
        for (TElement* e : FContainer->Elements().Items())
            if (e)
                FContainerEntity->AddElement(e);
    FreeContainer();
}

void TKruvoLoader::DiscardLoaded()
{
    if (!FContainer)
        return;
    // The list is copied before Clear empties it; the output is reset so that it never names a
    // freed element.
    const std::vector<TElement*> created = FContainer->Elements().Items();
    FContainer->Clear();
    FreeLoadedElements(created);
    SetOutput(nullptr);
}

// Needs the container and the output set by DoIt. The walk starts at the output, follows only
// elements made by this load, through entity lists and the references SetReference recorded; e.g.
// root R lists A and A's property refers to B, so R, A and B stay and an element C that nothing
// reaches is freed.
void TKruvoLoader::FreeUnreachable()
{
    std::vector<TElement*> created;
    for (TElement* e : FContainer->Elements().Items())
        if (e)
            created.push_back(e);
    const std::unordered_set<TElement*> createdSet(created.begin(), created.end());
    // What the result holds: its descendants and the values of their
    // properties, transitively.
    std::unordered_set<TElement*> reachable;
    std::vector<TElement*> stack{FOutput};
    while (!stack.empty()) {
        TElement* e = stack.back();
        stack.pop_back();
        // A false second from insert means the element was seen before, which ends cycles between
        // elements.
        if (!e || !createdSet.contains(e) || !reachable.insert(e).second)
            continue;
        if (auto* entity = dynamic_cast<TEntity*>(e); entity && entity->HasList())
            for (TElement* c : entity->Elements().Items())
                stack.push_back(c);
        if (const auto it = FReferences.find(e); it != FReferences.end())
            stack.insert(stack.end(), it->second.begin(), it->second.end());
    }
    std::vector<TElement*> unreachable;
    for (TElement* e : created)
        if (!reachable.contains(e))
            unreachable.push_back(e);
    if (unreachable.empty())
        return;
    // An unreachable entity lets go of reachable children before it goes.
    for (TElement* e : unreachable) {
        auto* entity = dynamic_cast<TEntity*>(e);
        if (!entity || !entity->HasList())
            continue;
        const std::vector<TElement*> items = entity->Elements().Items();
        for (TElement* c : items)
            if (c && reachable.contains(c))
                entity->RemoveElement(c);
    }
    // Places of freed elements are nulled in place, so the container keeps its indexes and never
    // lists a freed element when Finish runs.
    std::vector<TElement*>& items = FContainer->Elements().Items();
    for (TElement*& e : items)
        if (e && !reachable.contains(e))
            e = nullptr;
    FreeLoadedElements(unreachable);
}

// The steps run in this order: Prepare resets the state, then LoadInfo, LoadClasses and LoadAll,
// whose reading the derived loaders supply.
void TKruvoLoader::DoIt()
{
    StartGauge();
    try {
        Prepare();
        LoadInfo();
        LoadClasses();
        LoadAll();
        // The result is the element of the last record of the file's own
        // list, or of the one before when that is the end marker. (The last
        // element of the container would be wrong when the root refers to
        // elements written nested inside its record.)
        TSuperList& list = FContainer->Elements();
        // A negative index means no record of the file's own list was read; the error says "List
        // index out of bounds (-1)".
        if (FLastTopRecord < 0)
            throw EListError(IndexError(-1));
        TElement* last = list.Get(FLastTopRecord);
        if (auto* marker = dynamic_cast<TYouShallNotPass*>(last)) {
            // The marker's place is nulled before it is freed, so neither FreeUnreachable nor
            // Finish meets it.
            list.Put(FLastTopRecord, nullptr);
            marker->Free();
            if (FPreviousTopRecord < 0)
                throw EListError(IndexError(-1));
            last = list.Get(FPreviousTopRecord);
        }
        SetOutput(last);
        // With a target entity every loaded element is kept and moved there; without one, only
        // what the result reaches survives.
        if (!FContainerEntity)
            FreeUnreachable();
        Finish();
    } catch (...) {
        // On any failure the loaded elements are freed, the container is freed, the gauge is ended
        // and the same exception goes on to the caller.
        DiscardLoaded();
        FreeContainer();
        EndGauge();
        throw;
    }
    EndGauge();
}

void TKruvoLoader::AddClass(const QString& aName)
{
    // Entries are numbered by the order of these calls, and NewElement takes a record's class
    // number as a position in FClasses.
    auto* entry = new TKruvoClass;
    FClasses->AddElement(entry);
    FActualClass = entry;
    if (const TClass* cls = GetKruvoClass(aName)) {
        entry->SetElementClass(cls);
    } else {
        // An unknown name is reported and its records still load, as TOwnerEntity elements, with "
        // ?" added to the entry name.
        PostReport(aName + QStringLiteral(" - Unknown class !"));
        entry->SetElementClass(TOwnerEntity::StaticClass());
        entry->SetName(aName + QStringLiteral(" ?"));
    }
}

void TKruvoLoader::AddClassProperty(const QString& aName, int32_t aType)
{
    auto* entry = new TKruvoClassProperty;
    entry->SetName(aName);
    // FIndex is the property's place within the written class, the number the records use;
    // FTrueIndex is its index in the live class.
    entry->FIndex = FActualClass->GetCount();
    FActualClass->AddElement(entry);
    const int32_t index = FActualClass->PropertyIndex(aName);
    entry->FTrueIndex = index;
    // A written kind outside the TTypeKind range is kept as tkUnknown, so LoadProperties throws
    // when it meets a value of that property.
    entry->FLostTypeKind = aType >= 0 && aType < TTypeKindCount ? static_cast<TTypeKind>(aType) : tkUnknown;
    const QString className = FActualClass->GetName();
    if (index < 0) {
        entry->FLostProperty = true;
        PostReport(className + QStringLiteral(" lost property: ") + aName);
        return;
    }
    const PropertyDescriptor* d = FActualClass->GetPropInfo(index);
    entry->FPropInfo = d;
    // Whether a property is stored only affects the two warnings at the end, not whether its
    // values are loaded.
    const bool stored = d->StoredKind != PropertyDescriptor::Stored::False;
    const int32_t current = d->Kind();
    const QString head = className + QStringLiteral(" property \"") + aName + QStringLiteral("\"");
    switch (KindFit(current, aType)) {
    case Fit::None:
        // -1 makes SetProperty ignore this property's values, which LoadProperties still reads so
        // that the stream stays in step.
        entry->FTrueIndex = -1;
        PostReport(head + QStringLiteral(" type error: ") + QString::number(aType));
        return;
    case Fit::ThroughText:
        // Marks the property for LoadProperties to convert its values through text.
        entry->FTypeMishmash = true;
        PostReport(head + QStringLiteral(" type conv.: ") + TypeKindName(aType) + QStringLiteral(" to ")
                   + TypeKindName(current));
        break;
    case Fit::Same:
        break;
    }
    const TClass* propertyClass = d->PropertyClass();
    if (stored && aType == tkClass && propertyClass && !propertyClass->InheritsFrom(TElement::StaticClass()))
        PostReport(head + QStringLiteral(" is not Element!"));
    if (stored && (!d->HasReader() || !d->HasWriter()))
        PostReport(head + QStringLiteral(" is Read or Write Only!"));
}

void TKruvoLoader::NewElement(int32_t aClass)
{
    // A record naming a class that no earlier class definition gave stops the load with an
    // EReadError.
    if (aClass < 0 || aClass >= FClasses->GetCount())
        throw EReadError(IndexError(aClass));
    // Every entry of FClasses comes from AddClass, which is why the cast holds.
    FActualClass = static_cast<TKruvoClass*>(FClasses->Get(aClass));
    TElement* element = nullptr;
    try {
        // A class that cannot be created or makes a non-element yields no element; the non-element
        // is freed.
        TObject* obj = FActualClass->FElementClass ? FActualClass->FElementClass->Create() : nullptr;
        element = dynamic_cast<TElement*>(obj);
        if (!element)
            FreeObject(obj);
    } catch (const std::exception&) {
        element = nullptr;
    }
    // A class that cannot be made (abstract) leaves an empty place, so that
    // the element indexes of the later records stay right; its record is
    // read and dropped.
    FActualElement = element;
    if (element)
        FInstance->SetInstance(element);
    // The place is kept even when empty; a filled place holds its element as
    // any list place does.
    if (element)
        FContainer->AddElement(element);
    else
        FContainer->Elements().Add(nullptr);
}

TKruvoClassProperty* TKruvoLoader::PropertyEntry(int32_t aIndex)
{
    // A bad property number throws, which stops the load and lets DoIt's catch discard what was
    // loaded.
    if (!FActualClass || aIndex < 0 || aIndex >= FActualClass->GetCount())
        throw EReadError(IndexError(aIndex));
    return static_cast<TKruvoClassProperty*>(FActualClass->Get(aIndex));
}

TElement* TKruvoLoader::ContainerElement(int32_t aIndex)
{
    // Unlike PropertyEntry this never throws: an index out of range, or an empty place, gives
    // null.
    if (!FContainer || aIndex < 0 || aIndex >= FContainer->GetCount())
        return nullptr;
    return FContainer->Elements().Get(aIndex);
}

void TKruvoLoader::SetProperty(int32_t aIndex, int32_t aType, TPropertyValue& aValue)
{
    // FLastSetDone tells SetReference whether the value actually went in.
    FLastSetDone = false;
    TKruvoClassProperty* entry = PropertyEntry(aIndex);
    const PropertyDescriptor* d = entry->FPropInfo;
    if (entry->FTrueIndex == -1 || !d || !FActualElement)
        return;
    // The kind passed in must equal the property's kind exactly; LoadProperties passes the
    // property's own kind for converted values, so those pass this test.
    if (d->Kind() != aType || !d->HasReader() || !d->HasWriter())
        return;
    try {
        AssignValue(FActualElement, d, aValue);
        FLastSetDone = true;
    } catch (const std::exception&) {
        PostReport(QStringLiteral("Loader Property Set Error: ") + FActualClass->GetName() + QStringLiteral(" ")
                   + entry->GetName());
    }
}

void TKruvoLoader::SetReference(int32_t aIndex, TElement* aElement)
{
    TKruvoClassProperty* entry = PropertyEntry(aIndex);
    const PropertyDescriptor* d = entry->FPropInfo;
    // A reference of the wrong class is reported and replaced by null, so the property is set
    // empty rather than left as it was.
    if (aElement && FActualElement && entry->FTrueIndex >= 0 && d) {
        // Only an element of the property's class goes in.
        const TClass* cls = d->PropertyClass();
        if (cls && !aElement->InheritsFrom(cls)) {
            PostReport(QStringLiteral("Loader Error: ") + FActualClass->GetName()
                       + QStringLiteral(" ClassProperty ") + entry->GetName());
            aElement = nullptr;
        }
    }
    TPropertyValue value;
    value.Object = aElement;
    SetProperty(aIndex, tkClass, value);
    // Only references that were stored are recorded, for FreeUnreachable's walk.
    if (aElement && FLastSetDone) {
        FReferences[FActualElement].push_back(aElement);
    }
}

void TKruvoLoader::AddNextElement(int32_t aElement)
{
    // The child number is a container place; a holder that is not an entity, an empty place or the
    // holder itself adds nothing.
    auto* entity = dynamic_cast<TEntity*>(FActualElement);
    TElement* child = ContainerElement(aElement);
    if (entity && child && child != entity)
        entity->AddElement(child);
}

// ---- TStreamLoader ----

void TStreamLoader::Destroy()
{
    // The reader is a local of DoIt, so the pointer must not outlive it.
    FReader = nullptr;
    inherited::Destroy();
}

void TStreamLoader::DoIt()
{
    if (FFileName.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno souboru : ") + FFileName + QStringLiteral(" !"));
    const QString path = lhp::ResolveCase(FFileName);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw EBadStream(QStringLiteral("Soubor ") + FFileName + QStringLiteral(" neexistuje!"));
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Cannot open file \"") + FFileName + QStringLiteral("\". ")
                              + file.errorString());
        // The whole file is held in memory; GetGaugeMax reports its size.
        FStream = file.readAll();
    }
    FLastPosition = 0;
    TValueReader reader(FStream);
    FReader = &reader;
    // Runs on every way out of DoIt, exceptions included, clearing the reader pointer and dropping
    // the file bytes.
    struct Release {
        TStreamLoader* self;
        ~Release()
        {
            self->FReader = nullptr;
            self->FStream.clear();
        }
    } release{this};
    FMagic = reader.ReadRaw(4);
    // "TPF0" files go to TLoader, which reads the file again itself, so the reader and the bytes
    // are let go first; "KRU0" files are read here.
    if (FMagic == "TPF0") {
        FReader = nullptr;
        FStream.clear();
        UseOldLoader();
    } else if (FMagic == "KRU0") {
        TKruvoLoader::DoIt();
    } else {
        throw EBadStream(FFileName + QStringLiteral(" ... neznámý typ souboru"));
    }
}

void TStreamLoader::UseOldLoader()
{
    // The older loader lives only for this call; only its result is taken over.
    Owned<TLoader> loader(TLoader::CreateAll(lhp::ResolveCase(FFileName)));
    loader->DoIt();
    SetOutput(loader->FOutput);
}

int32_t TStreamLoader::GetGaugeMax()
{
    // Files over 2,147,483,647 bytes report that maximum.
    return static_cast<int32_t>(std::min<qsizetype>(FStream.size(), INT32_MAX));
}

void TStreamLoader::UpdateGauge()
{
    if (!FReader)
        return;
    // The position of the underlying stream, which a buffered reader moves
    // by whole buffers of 4,096 bytes.
    const int64_t position = FReader->Position();
    const int64_t size = FReader->Size();
    // Rounds up to whole 4,096-byte buffers, capped at the size: position 5,000 of a 6,000-byte
    // file gives 6,000, position 5,000 of a larger file 8,192.
    const int64_t fetched = std::min<int64_t>(size, (position + 4095) / 4096 * 4096);
    // A rounded position passes the % 200 test only at multiples of 102,400 bytes, e.g. 204,800,
    // or when it is capped at a size divisible by 200.
    if (fetched > FLastPosition && fetched % 200 == 0) {
        FLastPosition = static_cast<int32_t>(fetched);
        SetProgress(FLastPosition);
        SetProgressText(QString::number(fetched) + QStringLiteral(" bytů z celkových ") + QString::number(size));
        lhp::UI().ProcessPendingMessages();
    }
}

void TStreamLoader::LoadInfo()
{
    // Three header texts are read and left unused.
    for (int i = 0; i < 3; ++i)
        FReader->ReadString();
}

void TStreamLoader::LoadClass()
{
    const QString name = FReader->ReadString();
    FReader->ReadInteger();  // entries are numbered by their order
    AddClass(name);
    FReader->ReadListBegin();
    while (!FReader->EndOfList()) {
        const QString property = FReader->ReadString();
        int32_t kind = FReader->ReadInteger();
        // A Char kind is taken as WChar before the property is matched, so it meets WChar
        // properties as the same kind.
        if (kind == tkChar)
            kind = tkWChar;
        AddClassProperty(property, kind);
    }
    FReader->ReadListEnd();
}

void TStreamLoader::LoadAll()
{
    // A -1 head opens a class definition, which may come between records. Only records at depth 1,
    // the file's own list, move the top-record indexes, so records read inside a reference do not.
    FReader->ReadListBegin();
    ++FListDepth;
    while (!FReader->EndOfList()) {
        const int32_t head = FReader->ReadInteger();
        if (head == -1) {
            LoadClass();
        } else {
            NewElement(head);
            if (FListDepth == 1) {
                FPreviousTopRecord = FLastTopRecord;
                FLastTopRecord = FContainer->GetCount() - 1;
            }
            // The written index is kept in FLastElementIndex after the record's properties and
            // children; LoadReference uses it as the container place of the last nested record.
            const int32_t index = FReader->ReadInteger();
            LoadProperties();
            LoadElements();
            FLastElementIndex = index;
        }
        UpdateGauge();
    }
    --FListDepth;
    FReader->ReadListEnd();
}

void TStreamLoader::LoadProperties()
{
    FReader->ReadListBegin();
    while (!FReader->EndOfList()) {
        const int32_t position = FReader->ReadInteger();
        TKruvoClassProperty* entry = PropertyEntry(position);
        // The value is read in its written kind even when the property is not kept, so the stream
        // stays in step.
        const int32_t written = entry->FLostTypeKind;
        const int32_t current = entry->GetTypeKind();
        const bool throughText = entry->FTypeMishmash;
        TPropertyValue value;
        switch (written) {
        case tkInteger:
        case tkEnumeration:
        case tkSet: {
            const int32_t v = FReader->ReadInteger();
            // A number going into a text property is written as decimal text, e.g. 7 becomes "7".
            if (throughText) {
                value.String = QString::number(v);
                SetProperty(position, current, value);
            } else {
                value.Ordinal = v;
                SetProperty(position, written, value);
            }
            break;
        }
        case tkChar:
        case tkWChar: {
            const QChar c = FReader->ReadChar();
            if (throughText) {
                value.String = QString(c);
                SetProperty(position, current, value);
            } else {
                value.Ordinal = c.unicode();
                SetProperty(position, written, value);
            }
            break;
        }
        case tkFloat: {
            const long double v = FReader->ReadFloat();
            if (throughText) {
                value.String = FloatNaObecnyText(static_cast<double>(v));
                SetProperty(position, current, value);
            } else {
                value.Float = v;
                SetProperty(position, tkFloat, value);
            }
            break;
        }
        case tkString:
        case tkLString:
        case tkUString: {
            const QString s = FReader->ReadString();
            if (!throughText) {
                value.String = s;
                // A text written as String or LString for a UString property is passed with kind
                // UString, so SetProperty's exact kind test holds.
                SetProperty(position, current == tkUString ? tkUString : written, value);
                break;
            }
            switch (current) {
            case tkInteger:
            case tkEnumeration:
            case tkSet: {
                bool ok = false;
                const int32_t v = ScanWholeNumber(s, ok);
                // A text that ScanWholeNumber does not accept gives 0.
                value.Ordinal = ok ? v : 0;
                SetProperty(position, current, value);
                break;
            }
            case tkChar:
            case tkWChar:
                // A character property takes the first character ("-" for
                // an empty text).
                value.Ordinal = s.isEmpty() ? u'-' : s[0].unicode();
                SetProperty(position, current, value);
                break;
            case tkFloat:
                value.Float = TextNaFloat(s);
                SetProperty(position, current, value);
                break;
            // Text for any other kind, such as a class or Int64 property, is dropped.
            default:
                break;
            }
            break;
        }
        case tkClass:
            LoadReference(position);
            break;
        default:
            // A value of a kind that is never written: the record cannot be
            // followed further.
            throw EReadError(QStringLiteral("Invalid property value"));
        }
    }
    FReader->ReadListEnd();
}

void TStreamLoader::LoadReference(int32_t aIndex)
{
    // -1 is an empty reference, -2 means the referenced records follow inline, and any other
    // number is a container place.
    const int32_t reference = FReader->ReadInteger();
    if (reference == -1) {
        SetReference(aIndex, nullptr);
        return;
    }
    if (reference == -2) {
        // The nested LoadAll changes the current element and class, so both are kept and put back
        // afterwards.
        TElement* element = FActualElement;
        TKruvoClass* cls = FActualClass;
        FLastElementIndex = -1;
        LoadAll();
        TElement* referenced = ContainerElement(FLastElementIndex);
        if (referenced)
            referenced->FID = -1;
        FActualElement = element;
        FActualClass = cls;
        if (element)
            FInstance->SetInstance(element);
        SetReference(aIndex, referenced);
        return;
    }
    // A place not loaded yet, i.e. at or past the container's count, is treated like a bad number:
    // the property is set empty and an error reported.
    if (reference < 0 || reference >= FContainer->GetCount()) {
        SetReference(aIndex, nullptr);
        PostReport(QStringLiteral("Loader Error: ") + FActualClass->GetName() + QStringLiteral(" ClassProperty ")
                   + PropertyEntry(aIndex)->GetName());
        return;
    }
    SetReference(aIndex, ContainerElement(reference));
}

void TStreamLoader::LoadElements()
{
    // Only the low byte counts, so a flag of 0x100 means no list of children follows.
    const int32_t flag = FReader->ReadInteger();
    if ((flag & 0xFF) == 0)
        return;
    FReader->ReadListBegin();
    while (!FReader->EndOfList())
        AddNextElement(FReader->ReadInteger());
    FReader->ReadListEnd();
}

// ---- TLoad ----

TLoad* TLoad::CreateAll(const QString& aFileName)
{
    // Only the file name is set; the reading is TStreamLoader's.
    auto* loader = new TLoad;
    loader->FFileName = aFileName;
    return loader;
}

// ---- TLoader (older form) ----

TLoader::TLoader()
{
    SetName(QStringLiteral("KRUVO.KRU"));
}

TLoader* TLoader::CreateAll(const QString& aStreamName)
{
    auto* loader = new TLoader;
    loader->SetName(aStreamName);
    return loader;
}

// The container is cleared without freeing, the created elements are freed and the list is
// emptied, so nothing in it is freed a second time.
void TLoader::Abandon(const QString& aText, std::vector<TElement*>& aCreated)
{
    lhp::UI().ShowMessage(aText, lhp::MessageKind::Error);
    if (FContainer)
        FContainer->Clear();
    FreeLoadedElements(aCreated);
    aCreated.clear();
    SetOutput(nullptr);
}

void TLoader::DoIt()
{
    const QString name = GetName();
    if (name.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno streamu : ") + name + QStringLiteral(" !"));
    QByteArray bytes;
    {
        QFile file(lhp::ResolveCase(name));
        if (!file.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Cannot open file \"") + name + QStringLiteral("\". ")
                              + file.errorString());
        bytes = file.readAll();
    }
    TValueReader reader(std::move(bytes));
    Owned<TQuickEntity> container(new TQuickEntity);
    // The container lives only for this call.
    container->Elements();  // a child index outside the elements read so far is an error
    FReader = &reader;
    FContainer = container.get();
    // Runs on every way out, so the loader never keeps pointers to the local reader or container.
    struct Release {
        TLoader* self;
        ~Release()
        {
            if (self->FContainer)
                self->FContainer->Clear();  // the container never frees what it lists
            self->FReader = nullptr;
            self->FContainer = nullptr;
        }
    } release{this};
    SetOutput(nullptr);
    std::vector<TElement*> created;
    try {
        if (reader.ReadRaw(4) != "TPF0")
            throw EReadError(QStringLiteral("Invalid stream format"));
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            QString className;
            try {
                className = reader.ReadString();
            } catch (const std::exception&) {
                Abandon(QStringLiteral("Chyba při čtení elementu: ") + className, created);
                return;
            }
            const TClass* cls = GetKruvoClass(className);
            if (!cls) {
                Abandon(QStringLiteral("Neregistrovaný element: ") + className, created);
                return;
            }
            try {
                TObject* obj = cls->Create();
                auto* element = dynamic_cast<TElement*>(obj);
                if (!element) {
                    FreeObject(obj);
                    throw EReadError(className);
                }
                // Listed before Load, so an element whose Load fails is still freed by Abandon.
                created.push_back(element);
                // Load receives the container so that it can reach the elements read before it.
                element->Load(reader, container.get());
                container->AddElement(element);
            } catch (const std::exception&) {
                Abandon(QStringLiteral("Chyba při čtení elementu: ") + className, created);
                return;
            }
        }
        reader.ReadListEnd();
    } catch (...) {
        container->Clear();
        FreeLoadedElements(created);
        throw;
    }
    const int32_t count = container->GetCount();
    // The result is the last element read; a file with no elements gives null.
    SetOutput(count > 0 ? container->Elements().Get(count - 1) : nullptr);
}

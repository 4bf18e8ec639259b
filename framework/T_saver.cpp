// The object-file writers: the record logic of `TKruvoSaver`, the byte
// encoding of `TStreamSaver` / `TSave`, and the older form's `TSaver`.
#include "framework/T_saver.h"

#include "framework/T_loader.h"
#include "framework/ValueCoding.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <QSaveFile>

namespace {

// The type kind as a class record gives it: strings as long strings, wide
// characters as characters.
int32_t WrittenKind(TTypeKind kind)
{
    // Each record stores one kind per string or character family, so a class whose field changes
    // between wide and narrow strings or characters keeps the same recorded kind. Every other kind
    // is written as it is.
    if (kind == tkUString)
        return tkLString;
    if (kind == tkWChar)
        return tkChar;
    return kind;
}

// Opens the temporary file beside the target that replaces the target on
// commit.
void OpenForSave(QSaveFile& file, const QString& name)
{
    // The case of an empty name is left as it is and reported by the throw below.
    if (!name.isEmpty())
        file.setFileName(lhp::ResolveCase(name));
    // Both an empty name and a failed open throw EFCreateError, and nothing is written.
    if (name.isEmpty() || !file.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"") + name + QStringLiteral("\". ")
                            + file.errorString());
}

// Runs only after the whole file has been written, and throws EFCreateError when either step
// fails.
void CommitSave(QSaveFile& file, const QString& name)
{
    // What is still buffered must reach the new file before it replaces the
    // old one: a write refused there would otherwise leave it short.
    if (!file.flush() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"") + name + QStringLiteral("\". ")
                            + file.errorString());
}

}  // namespace

// ---- TKruvoSaver ----

void TKruvoSaver::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String).Field<&TKruvoSaver::FFileName>();
    // When false, DoIt writes the end-marker element as the last record.
    p.Add("NoGandalf", TypeInfos::Boolean).Field<&TKruvoSaver::FNoGandalf>().Default(0);
}

LHP_IMPLEMENT_CLASS(TKruvoSaver, TRecursor, "T_saver", &TKruvoSaver::DeclareProperties)
LHP_IMPLEMENT_CLASS(TStreamSaver, TKruvoSaver, "T_saver", nullptr)
LHP_IMPLEMENT_CLASS(TSave, TStreamSaver, "T_saver", nullptr)
LHP_IMPLEMENT_CLASS(TSaver, TRecursor, "T_saver", nullptr)

void TKruvoSaver::Destroy()
{
    FInstance = nullptr;  // one of this saver's elements, freed with them
    inherited::Destroy();
}

// Any number names the same property.
QString TKruvoSaver::NumberToPropertyName(int32_t)
{
    return QStringLiteral("FileName");
}

void TKruvoSaver::PostReport(const QString& aText)
{
    PostTextMsg(tm_TextReport, aText, nullptr);
}

// Only entities are descended into; any other element is only processed.
bool TKruvoSaver::QGoInside(TElement* E)
{
    return dynamic_cast<TEntity*>(E) != nullptr;
}

bool TKruvoSaver::QAfter(TElement* E)
{
    // An entity that contains itself is written once, after its walk.
    return !FDescending.contains(E);
}

void TKruvoSaver::GoInside(TElement* E)
{
    // An entity already on the current descent path is not walked again, which ends a cycle of
    // entities containing each other.
    if (!FDescending.insert(E).second)
        return;
    try {
        inherited::GoInside(E);
    } catch (...) {
        // The entry is removed on failure too, so the set only ever holds the entities whose walk
        // is still under way.
        FDescending.erase(E);
        throw;
    }
    FDescending.erase(E);
}

void TKruvoSaver::StartGauge()
{
    auto* entity = dynamic_cast<TEntity*>(FInPut);
    // Without an entity as input the count stays 500, so no progress is shown. A tree of 501
    // elements shows a progress bar from 0 to 501.
    const int32_t count = entity ? entity->WholeCount() : 500;
    if (count > 500)
        StartProgress(QStringLiteral("Ukládání modelu do souboru ") + FFileName
                          + QStringLiteral(" -celkem ") + QString::number(count)
                          + QStringLiteral(" Elementů"),
                      0, count);
}

void TKruvoSaver::EndGauge()
{
    EndProgress();
}

void TKruvoSaver::ResetModelIDs()
{
    FInPut->ResetID();
}

void TKruvoSaver::Prepare()
{
    // Runs first in every save, before any element is numbered, so that Process can tell which
    // elements this pass has already written by their FID.
    ResetModelIDs();
    // Every per-save table is emptied, so one saver can be run again for another file.
    FClasses.clear();
    FPreviousClassName.clear();
    FActualClassIndex = -1;
    FWritten.clear();
    FDescending.clear();
}

void TKruvoSaver::DoIt()
{
    if (!FInstance) {
        // Made once and kept as one of the saver's own elements. Process points it at each element
        // being written.
        FInstance = new TKruvoInstance;
        AddElement(FInstance);
    }
    if (!FInPut)
        return;
    StartGauge();
    try {
        Prepare();
        // Element indexes start at 0 and follow record order.
        FIndex = 0;
        SaveInfo();
        inherited::DoIt();  // the walk: children first, then their entity
        if (!FNoGandalf) {
            // Given PassMark, the marker passes the written-already test in Process and becomes
            // the last record. Its entry is erased before the marker is freed at the end of this
            // scope, so FWritten keeps no key for a freed element.
            Owned<TYouShallNotPass> marker(new TYouShallNotPass);
            marker->FID = PassMark;
            Process(marker.get());
            FWritten.erase(marker.get());
        }
    } catch (...) {
        // The progress display is closed on failure as well as on success.
        EndGauge();
        throw;
    }
    EndGauge();
}

int32_t TKruvoSaver::IndexInFile(TElement* aElement) const
{
    const auto it = FWritten.find(aElement);
    // An entry counts only while the element's FID still equals it. An element recorded as 7 whose
    // FID has since changed gives -1.
    return it != FWritten.end() && aElement->FID == it->second ? it->second : -1;
}

void TKruvoSaver::Process(TElement* Element)
{
    if (Element->FID > PassMark)
        return;  // written in this pass already
    // This gives the element its index in the file. FWritten keeps that index so that later
    // references can find it.
    Element->FID = FIndex++;
    FWritten[Element] = Element->FID;
    // Progress is updated at every 500th element (500, 1000, …), and pending messages are handled
    // so the interface keeps responding.
    if (FIndex % 500 == 0) {
        SetProgress(FIndex);
        SetProgressText(QStringLiteral("Uloženo ") + QString::number(FIndex) + QStringLiteral(" elementů"));
        lhp::UI().ProcessPendingMessages();
    }
    FActualElement = Element;
    FInstance->SetInstance(Element);
    // The order is fixed: a class record (only the first time a class appears), then the element
    // header, its properties and its children. The reader needs the class record before the first
    // element that uses it.
    if (!CheckClass())
        SaveClass(Element->ClassType());
    NewElement();
    SaveProperties();
    SaveElements(!Element->NoElements());
}

bool TKruvoSaver::CheckClass()
{
    const TClass* cls = FActualElement->ClassType();
    const QString name = cls->ClassName();
    // Consecutive elements of one class skip the lookup.
    if (FActualClassIndex >= 0 && name.compare(FPreviousClassName, Qt::CaseInsensitive) == 0)
        return true;
    FPreviousClassName = name;
    const QString key = name.toLower();
    const auto it = FClasses.constFind(key);
    if (it != FClasses.constEnd()) {
        FActualClassIndex = *it;
        return true;
    }
    // A class missing from the registry is reported and then registered, and the save goes on.
    if (!GetKruvoClass(name)) {
        PostReport(name + QStringLiteral(" - Unknown class !"));
        RegisterKruvoClass(cls);
    }
    // New indexes follow first appearance: the third distinct class gets 2. Returning false makes
    // Process write its class record.
    FActualClassIndex = static_cast<int32_t>(FClasses.size());
    FClasses.insert(key, FActualClassIndex);
    return false;
}

void TKruvoSaver::SaveProperties()
{
    TElement* element = FActualElement;
    SaveListBegin();
    const auto& props = element->ClassType()->Properties();
    // Each property is identified by its position in the class's property list, the same positions
    // SaveClass writes. A property that is not stored, or lacks a reader or a writer, writes
    // nothing.
    for (int32_t i = 0; i < static_cast<int32_t>(props.size()); ++i) {
        const PropertyDescriptor* d = props[static_cast<std::size_t>(i)];
        if (!d->IsStoredOn(element) || !d->HasReader() || !d->HasWriter())
            continue;
        FActualPropertyIndex = i;
        switch (d->Kind()) {
        case tkInteger:
        case tkEnumeration:
        case tkSet: {
            // The value the element starts with is left out: 0, or the
            // property's declared default. A class whose field starts at
            // another value declares it, so that a 0 is written and comes
            // back as 0 rather than as the start value.
            const int32_t v = d->GetOrd ? d->GetOrd(element, d->Index) : 0;
            // Without a declared default, a value of 0 writes nothing. With a default of 3, a 3 is
            // skipped and a 0 is written.
            if (v != (d->HasDefault ? d->Default : 0)) {
                SaveInteger(i);
                SaveInteger(v);
            }
            break;
        }
        case tkChar: {
            // A one-byte character of the system's code page.
            const int32_t v = d->GetOrd ? d->GetOrd(element, d->Index) : 0;
            // The ordinal is taken as one Windows-1250 byte. A character is always written, and
            // one that decodes to nothing is written as character 0.
            const QString text = lhp::Decode(QByteArray(1, static_cast<char>(v)), lhp::Codepage::Windows1250);
            SaveInteger(i);
            SaveChar(text.isEmpty() ? QChar(0) : text[0]);
            break;
        }
        case tkWChar: {
            const int32_t v = d->GetOrd ? d->GetOrd(element, d->Index) : 0;
            SaveInteger(i);
            // The ordinal is cut to 16 bits.
            SaveChar(QChar(static_cast<char16_t>(v)));
            break;
        }
        case tkFloat:
            SaveInteger(i);
            // A float is always written, even 0.
            SaveFloat(d->GetFloat ? d->GetFloat(element, d->Index) : 0.0L);
            break;
        case tkString:
        case tkLString:
        case tkUString: {
            const QString s = d->GetStr ? d->GetStr(element, d->Index) : QString();
            // An empty string is left out, so the reader keeps the property's start value.
            if (!s.isEmpty()) {
                SaveInteger(i);
                SaveString(s);
            }
            break;
        }
        case tkClass: {
            TObject* obj = nullptr;
            try {
                obj = d->GetObj ? d->GetObj(element, d->Index) : nullptr;
            } catch (const std::exception&) {
                // A getter that throws is written as its position followed by -1. A null object,
                // or one that is not an element, writes nothing.
                SaveInteger(i);
                SaveInteger(-1);
                break;
            }
            if (auto* ref = dynamic_cast<TElement*>(obj))
                SaveElement(ref);
            break;
        }
        default:
            break;
        }
    }
    SaveListEnd();
}

void TKruvoSaver::SaveElement(TElement* aValue)
{
    if (!aValue)
        return;
    SaveInteger(FActualPropertyIndex);
    const int32_t index = IndexInFile(aValue);
    // An element already recorded in this file is written as a plain index.
    if (index >= 0) {
        SaveInteger(index);
        return;
    }
    if (aValue->FID == PassMark) {
        // An element of the tree that is written later: the reader cannot
        // resolve it and leaves the property empty.
        SaveInteger(aValue->FID);
        return;
    }
    // Not written in this file (never numbered, an owned part, or numbered by
    // an earlier save): written here, nested.
    TElement* remembered = FActualElement;
    const int32_t rememberedProperty = FActualPropertyIndex;
    const int32_t before = aValue->FID;
    // -2 marks a nested record. The element and, for an entity, its walk are written inside their
    // own list at this point.
    SaveInteger(-2);
    SaveListBegin();
    // An FID of -2 is replaced by PassMark, so that Process numbers the element. Any other FID is
    // reset through ResetIDs.
    if (before == -2)
        aValue->FID = PassMark;
    else
        aValue->ResetIDs();
    if (QGoInside(aValue))
        GoInside(aValue);
    Process(aValue);
    SaveListEnd();
    // The FID is restored and the entry erased, so the nested index is given back. A later
    // reference to the same element writes it nested again.
    aValue->FID = before;
    FWritten.erase(aValue);
    // Nested processing overwrote the current element, the property position and the instance, and
    // the outer record's remaining properties need them back.
    FActualElement = remembered;
    FActualPropertyIndex = rememberedProperty;
    FInstance->SetInstance(remembered);
}

// ---- TStreamSaver ----

void TStreamSaver::DoIt()
{
    QSaveFile file;
    OpenForSave(file, FFileName);
    // FWriter is valid only while DoIt runs. Every Save* primitive writes through it.
    TValueWriter writer(&file, 4096);
    FWriter = &writer;
    try {
        TKruvoSaver::DoIt();
        // Closes the record list that SaveInfo opened.
        writer.WriteListEnd();
        writer.FlushBuffer();
    } catch (...) {
        FWriter = nullptr;
        // The temporary file is dropped and the target stays untouched.
        file.cancelWriting();
        throw;
    }
    FWriter = nullptr;
    CommitSave(file, FFileName);
}

void TStreamSaver::SaveInfo()
{
    // The magic is followed by three texts. An empty comment is written as "No comment".
    FWriter->WriteRaw("KRU0", 4);
    FWriter->WriteString(QStringLiteral("KAPROUN"));
    FWriter->WriteString(QStringLiteral("1.01 BETA"));
    FWriter->WriteString(FComment.isEmpty() ? QStringLiteral("No comment") : FComment);
    FWriter->WriteListBegin();
}

void TStreamSaver::SaveClass(const TClass* aClass)
{
    // -1 starts a class record; an element record starts with its class index, which is never
    // negative.
    FWriter->WriteInteger(-1);
    FWriter->WriteString(aClass->ClassName());
    FWriter->WriteInteger(FActualClassIndex);
    FWriter->WriteListBegin();
    for (const PropertyDescriptor* d : aClass->Properties()) {
        // The name and kind of every property are written, stored or not, so the reader can map
        // each position that SaveProperties uses. The reports below concern only stored
        // properties.
        FWriter->WriteString(d->Name);
        FWriter->WriteInteger(WrittenKind(d->Kind()));
        if (!d->IsStoredOn(FActualElement))
            continue;
        const QString head = aClass->ClassName() + QStringLiteral(" property \"") + d->Name + QStringLiteral("\"");
        if (!d->HasReader() || !d->HasWriter())
            PostReport(head + QStringLiteral(" is Read or Write Only!"));
        const TClass* propertyClass = d->PropertyClass();
        if (d->Kind() == tkClass && propertyClass && !propertyClass->InheritsFrom(TElement::StaticClass()))
            PostReport(head + QStringLiteral(" is not Element!"));
    }
    FWriter->WriteListEnd();
}

void TStreamSaver::NewElement()
{
    // The element's FID is its index in the file, given by Process.
    FWriter->WriteInteger(FActualClassIndex);
    FWriter->WriteInteger(FActualElement->FID);
}

void TStreamSaver::SaveElements(bool realy)
{
    // Writes 0 when there is no child list, including for an entity when realy is false. Otherwise
    // it writes 1 and then the children's indexes.
    auto* entity = realy ? dynamic_cast<TEntity*>(FActualElement) : nullptr;
    if (!entity) {
        FWriter->WriteInteger(0);
        return;
    }
    FWriter->WriteInteger(1);
    FWriter->WriteListBegin();
    for (TElement* e : entity->Elements().Items()) {
        if (!e)
            continue;
        int32_t index = IndexInFile(e);
        if (index < 0) {
            // Not written in this file: a negative number, which the reader
            // drops (a stale index of another file would name a wrong element).
            PostReport(e->GetName() + QStringLiteral(": ") + QString::number(e->FID) + QStringLiteral("\r"));
            // A negative FID is kept and any other becomes -1. An FID of 12 from an earlier save
            // is written as -1, and -2 stays -2.
            index = e->FID < 0 ? e->FID : -1;
        }
        FWriter->WriteInteger(index);
    }
    FWriter->WriteListEnd();
}

void TStreamSaver::SaveInteger(int32_t aValue)
{
    FWriter->WriteInteger(aValue);
}

void TStreamSaver::SaveChar(QChar aValue)
{
    FWriter->WriteChar(aValue);
}

void TStreamSaver::SaveFloat(long double aValue)
{
    FWriter->WriteFloat(aValue);
}

void TStreamSaver::SaveString(const QString& aValue)
{
    FWriter->WriteString(aValue);
}

void TStreamSaver::SaveListBegin()
{
    FWriter->WriteListBegin();
}

void TStreamSaver::SaveListEnd()
{
    FWriter->WriteListEnd();
}

// ---- TSave ----

TSave* TSave::CreateAll(const QString& aFile)
{
    // Only the file name is set. Nothing is written until DoIt runs.
    auto* saver = new TSave;
    saver->FFileName = aFile;
    return saver;
}

// ---- TSaver (older form) ----

TSaver::TSaver()
{
    // The element name is the file name, so an unrenamed saver writes KRUVO.KRU.
    SetName(QStringLiteral("KRUVO.KRU"));
}

TSaver* TSaver::CreateAll(const QString& aFile)
{
    auto* saver = new TSaver;
    saver->SetName(aFile);
    return saver;
}

bool TSaver::QGoInside(TElement* E)
{
    return dynamic_cast<TEntity*>(E) != nullptr;
}

bool TSaver::QAfter(TElement* E)
{
    return !FDescending.contains(E);
}

void TSaver::GoInside(TElement* E)
{
    if (!FDescending.insert(E).second)
        return;
    try {
        inherited::GoInside(E);
    } catch (...) {
        FDescending.erase(E);
        throw;
    }
    FDescending.erase(E);
}

void TSaver::Process(TElement* Element)
{
    // The caller gives the tree a fresh pass mark; elements above it were
    // written already (in this file or, numbered by an earlier save, elsewhere).
    if (Element->FID > PassMark)
        return;
    // Numbered in walk order, after which the element encodes itself.
    Element->FID = FIndex++;
    Element->Save(*FWriter);
}

void TSaver::DoIt()
{
    const QString name = GetName();
    QSaveFile file;
    OpenForSave(file, name);
    // Unlike TStreamSaver, no IDs are reset here. FIndex and the descent set start fresh, and one
    // list brackets all elements after the magic.
    TValueWriter writer(&file, 64000);
    FWriter = &writer;
    FIndex = 0;
    FDescending.clear();
    try {
        writer.WriteRaw("TPF0", 4);
        writer.WriteListBegin();
        inherited::DoIt();
        writer.WriteListEnd();
        writer.FlushBuffer();
    } catch (...) {
        FWriter = nullptr;
        file.cancelWriting();
        throw;
    }
    FWriter = nullptr;
    CommitSave(file, name);
}

// ---- start-up ----

void RegisterObjectFileClasses()
{
    // Registered so that saving one of these objects finds its class instead of reporting it as
    // unknown.
    RegisterKruvoClass(TSave::StaticClass());
    RegisterKruvoClass(TSaver::StaticClass());
    RegisterKruvoClass(TLoader::StaticClass());
    RegisterKruvoClass(TLoad::StaticClass());
}

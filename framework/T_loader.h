// The object-file readers. `TLoad` reads a ".Kru" file back into a tree of new
// elements and leaves its root in `Output`; a file that begins with "TPF0" is
// handed to the older form's `TLoader`. Class changes since the file was
// written are tolerated: an unknown class loads as a plain owner entity, a
// vanished property is skipped, a property whose kind changed is converted
// through text where that makes sense; each case is reported as a code-8
// text message and loading goes on.
//
// A damaged file (a length beyond the bytes left, a wrong tag where the
// structure needs another, an index outside its list) stops the load at the
// first such error: the exception reaches the caller and every element made
// so far is freed, so nothing half-made is handed out.
#pragma once

#include "framework/E_Class.h"
#include "framework/Tools.h"

#include <QByteArray>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TValueReader;

LHP_DECLARE_EXCEPTION(EBadStreamName, Exception)
LHP_DECLARE_EXCEPTION(EBadStream, Exception)

using TMagic = QByteArray;  // the first four bytes of a file

class TKruvoLoader : public TTool {
    LHP_CLASS(TKruvoLoader, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FFileName;
    TQuickEntity* FContainer = nullptr;  // holds the loaded elements, never owns them
    TElement* FActualElement = nullptr;  // none for a record whose element could not be made
    TKruvoClass* FActualClass = nullptr;
    TKruvoInstance* FInstance = nullptr;  // one of the loader's own elements
    TOwnerEntity* FClasses = nullptr;     // one of the loader's own elements; entries in record order
    TMagic FMagic;
    int32_t FLastElementIndex = -1;
    TRef<TEntity> FContainerEntity;

    QString GetFileName() { return FFileName; }
    void SetFileName(const QString& aName) { FFileName = aName; }
    TQuickEntity* GetContainer() { return FContainer; }
    TEntity* GetContainerEntity() { return FContainerEntity; }
    void SetContainerEntity(TEntity* aEntity) { FContainerEntity = aEntity; }

    void DoIt() override;
    QString NumberToPropertyName(int32_t aNumber) override;

    virtual void StartGauge();
    virtual void EndGauge();
    virtual void UpdateGauge() {}
    virtual int32_t GetGaugeMax() = 0;
    virtual void Prepare();
    virtual void Finish();
    virtual void PrepareClasses();
    virtual void LoadInfo() = 0;
    virtual void LoadClasses() {}
    virtual void LoadClass() = 0;
    virtual void AddClass(const QString& aName);
    virtual void AddClassProperty(const QString& aName, int32_t aType);
    virtual void LoadAll() = 0;
    virtual void NewElement(int32_t aClass);
    virtual void LoadProperties() = 0;
    virtual void SetProperty(int32_t aIndex, int32_t aType, TPropertyValue& aValue);
    virtual void LoadElements() = 0;
    virtual void AddNextElement(int32_t aElement);

    // The property entry at a position of the current class record; a read
    // error outside the entries.
    TKruvoClassProperty* PropertyEntry(int32_t aIndex);
    // The element at a position of the container; none outside it.
    TElement* ContainerElement(int32_t aIndex);
    // Sets a reference read from the file, when its class fits the property.
    void SetReference(int32_t aIndex, TElement* aElement);

protected:
    void Destroy() override;
    void PostReport(const QString& aText);
    // Frees every element made by this load (after a failure).
    void DiscardLoaded();
    // Frees the elements that nothing holds: neither the result, nor a
    // child of a loaded entity, nor the value of a property.
    void FreeUnreachable();
    void FreeContainer();

    std::unordered_map<TElement*, std::vector<TElement*>> FReferences;  // by the element holding them
    bool FLastSetDone = false;                  // whether SetProperty set the value
    // Container positions of the last two element records of the file's own
    // record list (not of nested lists): the end marker and the root.
    int32_t FLastTopRecord = -1;
    int32_t FPreviousTopRecord = -1;
    int32_t FListDepth = 0;
};

class TStreamLoader : public TKruvoLoader {
    LHP_CLASS(TStreamLoader, TKruvoLoader)
public:
    TValueReader* FReader = nullptr;  // set while DoIt runs
    QByteArray FStream;               // the file's bytes
    int32_t FLastPosition = 0;

    void DoIt() override;
    void UpdateGauge() override;
    int32_t GetGaugeMax() override;
    void LoadInfo() override;
    void LoadClass() override;
    void LoadAll() override;
    void LoadProperties() override;
    void LoadElements() override;
    virtual void UseOldLoader();

protected:
    void Destroy() override;

private:
    void LoadReference(int32_t aIndex);
};

// The reader the rest of the system creates.
class TLoad : public TStreamLoader {
    LHP_CLASS(TLoad, TStreamLoader)
public:
    static TLoad* CreateAll(const QString& aFileName);
};

// The older form's reader; its file name is its element name.
class TLoader : public TTool {
    LHP_CLASS(TLoader, TTool)
public:
    TLoader();
    static TLoader* CreateAll(const QString& aStreamName);

    TValueReader* FReader = nullptr;     // set while DoIt runs
    TQuickEntity* FContainer = nullptr;  // set while DoIt runs

    void DoIt() override;

private:
    void Abandon(const QString& aText, std::vector<TElement*>& aCreated);
};

// Frees elements made by a load that failed: each element that no loaded
// entity lists and that has no owner, last made first (entities free their
// children).
void FreeLoadedElements(const std::vector<TElement*>& aCreated);

// Interpretation scripts: which renderer draws which element.
//
// Invariants:
// - A script is a tree of entries that follows the class hierarchy: a class
//   entry holds the class entries of its subclasses and the element entries
//   of its elements that have renderers of their own; an element entry sits
//   under the deepest class entry whose class it belongs to. The script is
//   the root entry, for `TElement`, with one such tree per pass ("Pass 0",
//   "Pass 1", ...); `Instances` of the script is the current pass.
// - Entries own their renderers (as elements), a class entry owns its list,
//   the script owns its passes: freeing the script frees the whole tree.
//   An entry's element is only referred to.
// - Every editing operation reports its outcome in `Error` and never raises:
//   0 done, 1 a find found nothing (the script became the actual item), 2 no
//   registered class of that name, 3 the actual item is the script or of the
//   wrong kind (also after a deletion), 4 no element given, 5 no renderer,
//   8 a pass out of range (pass 0 was taken) or a pass count above
//   kMaxPasses (the passes stay as they were).
// - The actual item is never an entry of a freed pass: shrinking the passes
//   selects pass 0 (or none) first and makes the script actual when the
//   actual item lay in a freed pass.
#pragma once

#include "graphics/i_Basic.h"

class TISInstances;

// An entry for one element.
class TISInstance : public TOwnerEntity {
    LHP_CLASS(TISInstance, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TInterpret* FInterpret = nullptr;  // owned, an element of the entry
    TRef<TElement> FElement;           // not owned

    virtual TInterpret* GetInterpret() { return FInterpret; }
    virtual void SetInterpret(TInterpret* aInterpret);
    virtual bool ItsMyElement(TElement* aElement);
    virtual bool ItsMyClass(const TClass* aValue);
    virtual TInterpret* InterpretForElement(TElement* aElement);
    virtual void Reset(TDevice* aDevice);
    virtual void Close();
    virtual void SetCombineName();

    TElement* GetElement() { return FElement; }
    void SetElement(TElement* aElement);

protected:
    // The renderer's name, or an empty text.
    QString InterpretNamePart();
};

// A plain list of entries: the entries below a class entry, or one pass.
class TISInstances : public TOwnerEntity {
    LHP_CLASS(TISInstances, TOwnerEntity)
};

// An entry for a class and the entries below it.
class TISClass : public TISInstance {
    LHP_CLASS(TISClass, TISInstance)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TISInstances* FInstances = nullptr;  // owned, made on first use
    const TClass* FClass = nullptr;

    bool ItsMyElement(TElement* aElement) override;
    bool ItsMyClass(const TClass* aValue) override;
    TInterpret* InterpretForElement(TElement* aElement) override;
    void Reset(TDevice* aDevice) override;
    void Close() override;
    void SetCombineName() override;

    virtual TISInstances* GetInstances();
    // Places an element entry (see PlaceClass for class entries).
    virtual void SetNextInstance(TISInstance* aInstance);
    virtual void PlaceClass(TISClass* aClass);
    virtual void SetNextClass(TISClass* aClass);

    // There is no list or it is empty.
    virtual bool GetNoInstance();
    const TClass* GetElementClass() { return FClass; }
    void SetElementClass(const TClass* aClass);
    QString GetElementClassName();
    void SetElementClassName(const QString& aName);
    // Sounds the system's default beep and changes nothing.
    void Smaz();
    void AddInstance(TISInstance* aInstance);
    TISInstance* CreateAndAddInstance(TElement* aElement, TInterpret* aInterpret);
    TISClass* CreateAndAddClass(const TClass* aClass, TInterpret* aInterpret);
    TISInstance* GetInstance(int32_t Index);
    void PutInstance(int32_t Index, TISInstance* aInstance);
    int32_t InstanceCount();
};

class TInterpretScript : public TISClass {
    LHP_CLASS(TInterpretScript, TISClass)
public:
    static constexpr int32_t kMaxPasses = 1000;
    TInterpretScript();
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FError = 0;
    TRef<TISInstance> FActualItem;  // none stands for the script itself
    int32_t FPass = 0;
    bool FNoRect = false;
    TRef<TISInstances> FCurrent;  // the current pass

    TISInstances* GetInstances() override;
    bool GetNoInstance() override;
    void SetCombineName() override;

    void SetNewClassAndInterpret(const TClass* aClass, TInterpret* aInterpret);

    // The passes, in order.
    int32_t GetPassesCount();
    void SetPassesCount(int32_t N);
    TISInstances* GetPassList(int32_t Index);
    int32_t GetPass() { return FPass; }
    void SetPass(int32_t P);

    TISInstance* GetActualItem();
    bool ActualIsScript() { return GetActualItem() == this; }
    void SetNewElement(TElement* E);
    void SetNewClassName(const QString& N);
    void SetNewClass(const TClass* K);
    void SetFindElement(TElement* E);
    void SetFindClassName(const QString& N);
    void SetFindInterpretName(const QString& N);
    TElement* GetActualElement();
    void SetActualElement(TElement* E);
    QString GetActualClassName();
    void SetActualClassName(const QString& N);
    TInterpret* GetActualInterpret();
    void SetActualInterpret(TInterpret* R);
    QString GetActualInterpretName();
    void SetActualInterpretName(const QString& N);
    void SetDeleteActualItem(bool aValue);
    bool GetIsError() { return FError > 0; }
    int32_t GetError() { return FError; }
    void SetError(int32_t aValue) { FError = aValue; }

    // The searches below an entry.
    static TISInstance* FindClassEntry(TISClass* aEntry, const TClass* K);
    static TISInstance* FindElementEntry(TISClass* aEntry, TElement* E);
    static TISInstance* FindEntryByInterpretName(TISClass* aEntry, const QString& N);

private:
    void MakeActual(TISInstance* aItem) { FActualItem = aItem == this ? nullptr : aItem; }
    // Takes an entry out of the list that holds it.
    void RemoveFromPass(TISInstance* aItem);
};

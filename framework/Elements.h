// Elements and entities: the root `TElement` of every framework object, its
// small descendants (named, owner-keeping, alias and end-marker elements), the
// pointer list `TSuperList`, the counting passes that share the ID field, and
// the entities that hold ordered lists of elements with multiple ownership.
//
// Ownership: an element that keeps an owner list (TOwnerElement, TOwnerEntity
// and descendants) lists every entity that added it, once per addition. An
// entity frees an element only when it may (at most one owner left); a shared
// element is detached and freed by whichever owner lets it go last.
//
// Every place in an entity's list, of any kind (owner, plain or quick list,
// Put), counts as a holder of its element on the element's handle (see
// TypInfo.h). A list that lets go of a place frees the element only when no
// other place holds it any more: an element held by one list alone is freed
// with that list; a plain element (one that keeps no owner list) shared by
// several lists is freed by whichever lets it go last; an owner-keeping
// element follows its owner rules besides. Removing a place (RemoveElement,
// Clear, Put over it) does not free, save the last place of an element that
// an earlier holder would have freed but for it. Owner lists remember each owner's handle
// with it, so an entry whose entity has gone is never taken for a newer
// entity at the same address.
#pragma once

#include "framework/TypInfo.h"
#include "platform/Exception.h"

#include <QStringList>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>
#include <vector>

class TElement;
class TEntity;
class TKruvoMessage;
class TReader;
class TWriter;

// Index errors of element and owner lists.
LHP_DECLARE_EXCEPTION(EListError, Exception)

// The mark of the current counting pass (see NewPassMark).
extern int32_t PassMark;
// Draws a new pass mark: -r with r in 3..31999, different from the previous
// mark. Marks never take 0, -1 or -2, which the object files give meanings.
void NewPassMark();

// How elements hand on their framework messages. The messages unit installs
// its dispatcher at start-up; until then a message reaches nobody and is
// released at once (with its payload when the message owns it).
struct TElementMessaging {
    // Creates a message (sender, code, receiver, payload, payload owned) and
    // sends it (send) or posts it.
    void (*Dispatch)(TElement* sender, int32_t code, TElement* receiver, TElement* data,
                     bool killData, bool send) = nullptr;
    // Creates a text message and posts it.
    void (*DispatchText)(TElement* sender, int32_t code, const QString& text,
                         TElement* receiver) = nullptr;
    // The code of a message, and setting its receiver.
    int32_t (*Code)(TKruvoMessage* message) = nullptr;
    void (*SetReceiver)(TKruvoMessage* message, TElement* receiver) = nullptr;
    // A claim on a payload that several messages share, known by the
    // payload's handle; the payload is freed when its last claim is released
    // (unless it has gone already).
    uint32_t (*HoldPayload)(TElement* data) = nullptr;
    void (*ReleasePayload)(uint32_t data) = nullptr;
};
TElementMessaging& ElementMessaging();

// The pointer list behind every element list and owner list.
class TSuperList {
public:
    // Lists come and go with their entities: their memory is kept and given
    // again as the framework objects' is.
    static void* operator new(std::size_t size) { return TObject::operator new(size); }
    static void operator delete(void* block, std::size_t size) noexcept { TObject::operator delete(block, size); }

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    TElement* Get(int32_t index) const;  // EListError outside the list
    void Put(int32_t index, TElement* item);
    void Add(TElement* item)
    {
        // A list is made for its first element and most stay short: room
        // for three at once (the heap's smallest block) spares the first
        // regrowths.
        if (items_.capacity() == 0)
            items_.reserve(3);
        items_.push_back(item);
    }
    void Insert(int32_t index, TElement* item);  // index 0..Count
    void Delete(int32_t index);
    int32_t Remove(TElement* item);  // first occurrence; its former index or -1
    int32_t IndexOf(const TElement* item) const;
    void Exchange(int32_t index1, int32_t index2);
    void Clear() { items_.clear(); }
    std::vector<TElement*>& Items() { return items_; }

    // From the last item to the first, frees each item that may be freed and
    // empties its place (the places stay in the list).
    void FreeAll();
    void FreeItem(TElement*& item);
    // From the last item to the first, frees every item without asking,
    // emptying nested entities first; then empties the list. Each element is
    // freed once even when it appears more than once.
    void FastFreeAll();
    void FastFreeItem(TElement*& item);

private:
    std::vector<TElement*> items_;
};

// The owner list of an owner-keeping element: entities with their handles.
class TOwnerList {
public:
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // The entity of an entry while it is alive; none for an empty entry and
    // for an entity that has gone (EListError outside the list).
    TEntity* Live(int32_t index) const;
    // Whether an entry names no entity at all.
    bool IsEmpty(int32_t index) const;
    void Add(TEntity* owner);
    void Insert(int32_t index, TEntity* owner);  // index 0..Count
    void Delete(int32_t index);
    // The first entry of a live entity; its former index or -1.
    int32_t Remove(TEntity* owner);
    int32_t IndexOf(TEntity* owner) const;
    // IndexOf for a live owner whose handle the caller has at hand.
    int32_t IndexOf(const TEntity* owner, uint32_t handle) const
    {
        for (qsizetype i = 0; i < entries_.size(); ++i)
            if (entries_[i].entity == owner && entries_[i].handle == handle)
                return static_cast<int32_t>(i);
        return -1;
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        TEntity* entity;
        uint32_t handle;
    };
    static Entry EntryOf(TEntity* owner);
    // Nearly every element has one owner, kept in place; more spill to the heap.
    QVarLengthArray<Entry, 1> entries_;
};

// The root of every framework object.
class TElement : public TObject {
    LHP_CLASS(TElement, TObject)
public:
    TElement() = default;
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FID = -1;
    int32_t GetID() { return FID; }
    void SetID(int32_t value) { FID = value; }

    // Size estimates and counting passes.
    virtual int32_t GetSize();
    virtual int32_t GetWholeSize();
    virtual int32_t CountWholeSize();

    virtual QString GetName();
    virtual void SetName(const QString& value);

    // The entity this element is, none for an element that is no entity.
    virtual const TEntity* ThisEntity() const { return nullptr; }

    // Owners protocol (a plain element keeps no owners).
    virtual bool KeepsOwners() { return false; }
    // The owner list itself, none for a plain element: lists that let go of
    // their places look through it once instead of asking owner by owner.
    virtual TOwnerList* OwnerList() { return nullptr; }
    virtual TEntity* GetOwnerEntity(int32_t Index);
    virtual void PutOwner(int32_t Index, TEntity* Item);
    virtual int32_t GetOwnersCount();

    virtual bool StoreName();
    // The older stream form of object files.
    virtual void Load(TReader& aReader, TEntity* aIndex);
    virtual void Save(TWriter& aWriter);
    virtual bool NoElements();
    // A bare same-class element named "Obálka: " + Name (ID 0).
    virtual TElement* CreateEnvelope();

    // Messages.
    virtual void HandleMessage(TKruvoMessage*& aMessage, bool& Handled);
    virtual void OwnersHandleMessage(TKruvoMessage*& aMessage, bool& Handled);
    virtual void SendMsg(int32_t Msg, TElement* Receiver, TElement* Data, bool KillData);
    virtual void PostMsg(int32_t Msg, TElement* Receiver, TElement* Data, bool KillData);
    virtual void SendMsgToOwners(int32_t Msg, TElement* Data, bool KillData);
    virtual void PostMsgToOwners(int32_t Msg, TElement* Data, bool KillData);
    virtual void OnTimer();

    virtual void AddOwner(TEntity* aOwner);
    virtual void RemoveOwner(TEntity* aOwner);
    virtual bool IsMyOwner(TEntity* aOwner);
    virtual bool NoOwners();
    virtual TEntity* FindOwnerClass(const TClass* aClass);
    virtual TEntity* FindOwnerName(const QString& aName);
    virtual TElement* FindClassInOwners(const TClass* aClass);
    virtual TElement* FindClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner);
    virtual TElement* FindFirstClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner);
    virtual bool IsPossibleToFree();
    virtual void ResetID();
    virtual void ResetIDs();

    // Dotted paths (raise Exception with the Czech message when the walk fails).
    virtual QString ExecuteCommandLine(const QString& aCommandLine);
    virtual QStringList ExecuteCommandLineToList(const QString& aCommandLine);
    virtual TElement* ExecuteCommandLineToElement(const QString& aCommandLine);

    // Published properties by name, as text, integer or Boolean.
    virtual bool HasPropertyByName(const QString& aName);
    virtual QString GetPropertyStringByName(const QString& AName);
    virtual void SetPropertyStringByName(const QString& AName, const QString& aValue);
    virtual int32_t GetPropertyLongIntByName(const QString& AName);
    virtual void SetPropertyLongIntByName(const QString& AName, int32_t aValue);
    virtual int32_t GetPropertyIntByName(const QString& AName);
    virtual void SetPropertyIntByName(const QString& AName, int32_t aValue);
    virtual bool GetPropertyBooleanByName(const QString& AName);
    virtual void SetPropertyBooleanByName(const QString& AName, bool aValue);

    // References in the older stream form: the ID, -1 for none.
    static TElement* LoadElement(TReader& aReader, TEntity* aIndex);
    static void SaveElement(TElement* aElement, TWriter& aWriter);
    void PostTextMsg(int32_t Msg, const QString& aText, TElement* Receiver);
    void PostTextMsgToOwners(int32_t Msg, const QString& aText);

    // The most basic construction of this element's class: a new element of
    // the same class with ID 0, for envelopes and the old object-file form.
    TElement* CreateBasicInstance();
};

// An element with a name of its own.
class TNameElement : public TElement {
    LHP_CLASS(TNameElement, TElement)
public:
    QString FName;

    int32_t GetSize() override;
    QString GetName() override;
    void SetName(const QString& value) override;
    bool StoreName() override;
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    void Destroy() override;
};

// A named element that knows the entities holding it.
class TOwnerElement : public TNameElement {
    LHP_CLASS(TOwnerElement, TNameElement)
public:
    TOwnerList FOwners;

    bool KeepsOwners() override { return true; }
    TOwnerList* OwnerList() override { return &FOwners; }
    TEntity* GetOwnerEntity(int32_t Index) override;
    void PutOwner(int32_t Index, TEntity* Item) override;
    int32_t GetOwnersCount() override;
    void AddOwner(TEntity* aOwner) override;
    void RemoveOwner(TEntity* aOwner) override;
    bool IsMyOwner(TEntity* aOwner) override;
    bool NoOwners() override;
    TEntity* FindOwnerClass(const TClass* aClass) override;
    TEntity* FindOwnerName(const QString& aName) override;
    void Destroy() override;
};

// An alias inside TAliases: named by the alias, standing for an element.
class TAliasElement : public TOwnerElement {
    LHP_CLASS(TAliasElement, TOwnerElement)
public:
    TElement* FElement = nullptr;  // not owned
};

// The end marker written after a tree in object files.
class TYouShallNotPass : public TElement {
    LHP_CLASS(TYouShallNotPass, TElement)
};

// An element that holds an ordered list of elements.
class TEntity : public TElement {
    LHP_CLASS(TEntity, TElement)
public:
    TEntity();
    static void DeclareProperties(PropertyTableBuilder& p);

    std::unique_ptr<TSuperList> FElements;  // created on first use
    TSuperList& Elements();                 // creates the list when missing
    bool HasList() const { return FElements != nullptr; }

    const TEntity* ThisEntity() const override { return this; }
    // Constructed and not yet destroyed (see EntityLife.h).
    bool IsAlive() const { return FAlive; }

    virtual int32_t GetCount();
    virtual int32_t GetLastIndex();
    virtual TElement* Get(int32_t Index);
    virtual void Put(int32_t Index, TElement* Item);
    virtual int32_t IndexOf(TElement* aElement);
    virtual void FreeAll();
    virtual TElement* CreateElement(const QString& aClass, const QString& aName);
    virtual void AddElement(TElement* aElement);
    virtual void InsertElement(int32_t aIndex, TElement* aElement);
    virtual void RemoveElement(TElement* aElement);
    virtual void RemoveElementIndex(int32_t aIndex);
    virtual void FreeElement(TElement* aElement);
    virtual void FreeElementIndex(int32_t aIndex);
    virtual TElement* FindElementClass(const TClass* aClass);
    virtual TElement* FindElementName(const QString& aName);
    virtual TElement* FindElementByProperty(const QString& aName, const QString& aValue);
    virtual TElement* FindElementByProperty(const QString& aValue);
    virtual bool CanFreeElement(TElement* aElement);

    int32_t CountWholeSize() override;
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    bool NoElements() override;
    TElement* CreateEnvelope() override;
    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
    void OnTimer() override;
    void ResetIDs() override;
    void Destroy() override;

    void FastFreeAll();
    void HardFreeAll();
    void Clear();
    TElement* FindOrCreateElementName(const TClass* aClass, const QString& aName);
    void ExchangeElements(TElement* Element1, TElement* Element2);
    void ExchangeElementsIndex(int32_t aIndex1, int32_t aIndex2);
    void ExchangeFieldElement(TElement*& aField, TElement* aElement);
    template <class T>
    void ExchangeFieldElement(T*& aField, T* aElement)
    {
        TElement* f = aField;
        ExchangeFieldElement(f, static_cast<TElement*>(aElement));
        aField = static_cast<T*>(f);
    }
    void GetElements(TEntity* aEntity, int32_t aFrom, int32_t aTo);
    int32_t GetClassCount(const TClass* aClass);
    TElement* GetElement(const QString& aName);
    void SetElement(const QString& aName, TElement* aElement);
    // Number of list entries over the whole tree.
    int32_t WholeCount();

    // Writers of the action properties.
    void SetNextElement(TElement* aElement) { AddElement(aElement); }
    void SetElementToFree(TElement* aElement) { FreeElement(aElement); }
    void SetElementToRemove(TElement* aElement) { RemoveElement(aElement); }
    void SetAddAllFrom(TElement* aElement);
    void SetAddAllFromRev(TElement* aElement);

private:
    class EmptyingGuard;
    bool FAlive = false;
    // Emptyings of this entity's list now running: an entity whose list is
    // being let go is not freed from a list that it holds.
    int32_t FEmptying = 0;

    int32_t CountTree();
    // Whether this entity may free an element it holds (the freeing rule, and
    // never an element whose owners do not include this entity).
    bool MayFree(TElement* aElement);
    // A place of this list has gone: frees the element when no other place
    // holds it and the owner rules allow, else only leaves its owners.
    void LetGoToFree(TElement* aElement);
    // One place of aElement let go: the place dropped (DropPlace) and this
    // entity's owner entry removed; whether the element is now this entity's
    // to free (MayFree and the last place).
    bool LetGoPlace(TElement* aElement);
    // A place of this list has gone without freeing (see LetGoKept).
    void LetGoKept(TElement* aElement);
    bool DropPlace(TElement* aElement, bool wantFree);

protected:
    // This list's claim on an element it places; DropPlace drops it and tells
    // whether no other place holds the element and this list may free it.
    void HoldPlace(TElement* aElement);
};

// Aliases: TAliasElement entries named by an alias, each standing for an element.
class TAliases : public TEntity {
    LHP_CLASS(TAliases, TEntity)
public:
    TElement* GetAlias(const QString& aName);
    void SetAlias(const QString& aName, TElement* aElement);
};

// A list that holds elements without becoming their owner.
class TQuickEntity : public TEntity {
    LHP_CLASS(TQuickEntity, TEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    void AddElement(TElement* aElement) override;
    void InsertElement(int32_t aIndex, TElement* aElement) override;
    void SetClearIt(bool value);
};

// A sub-list of its one owner, passing messages and owner searches up to it.
class TEnvelopeEntity : public TEntity {
    LHP_CLASS(TEnvelopeEntity, TEntity)
public:
    TEntity* FOwner = nullptr;
    uint32_t FOwnerHandle = 0;  // tells FOwner from a later entity at its address

    void AddOwner(TEntity* aOwner) override;
    TEntity* FindOwnerClass(const TClass* aClass) override;
    TElement* FindClassInOwners(const TClass* aClass) override;
    TElement* FindClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner) override;
    TElement* FindFirstClassWithOwnerInOwners(const TClass* aClass, TEntity* aOwner) override;
    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
};

// An entity with a name of its own.
class TNameEntity : public TEntity {
    LHP_CLASS(TNameEntity, TEntity)
public:
    QString FName;

    int32_t GetSize() override;
    QString GetName() override;
    void SetName(const QString& value) override;
    bool StoreName() override;
    void Load(TReader& aReader, TEntity* aIndex) override;
    void Save(TWriter& aWriter) override;
    void Destroy() override;
};

// A named entity that knows the entities holding it: the usual base of
// domain classes.
class TOwnerEntity : public TNameEntity {
    LHP_CLASS(TOwnerEntity, TNameEntity)
public:
    TOwnerList FOwners;

    bool KeepsOwners() override { return true; }
    TOwnerList* OwnerList() override { return &FOwners; }
    TEntity* GetOwnerEntity(int32_t Index) override;
    void PutOwner(int32_t Index, TEntity* Item) override;
    int32_t GetOwnersCount() override;
    void AddOwner(TEntity* aOwner) override;
    void RemoveOwner(TEntity* aOwner) override;
    bool IsMyOwner(TEntity* aOwner) override;
    bool NoOwners() override;
    TEntity* FindOwnerClass(const TClass* aClass) override;
    TEntity* FindOwnerName(const QString& aName) override;
    void Destroy() override;

    TEntity* CreateSubEntity(const TClass* aClass, const QString& aName);
    void InsertByName(TElement* aElement);
};

// An owner entity with a text value.
class TStringEntity : public TOwnerEntity {
    LHP_CLASS(TStringEntity, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FValue;
};

// Registers the element and entity classes, in their start-up order.
void RegisterElementClasses();

// The class registry and published-property access by text.
//
// `TKruvoClasses` holds one `TKruvoClass` entry per registered element class,
// sorted by class name under the locale's comparison with letter case
// ignored, so that classes can be created by name and their properties listed.
// The property routines read and write any published property of any object
// as text, by index or by name; the element's by-name operations sit on them.
#pragma once

#include "framework/Elements.h"

LHP_DECLARE_EXCEPTION(EClassNotFound, Exception)

class TKruvoClassProperty;

// The registry entry of one element class.
class TKruvoClass : public TOwnerEntity {
    LHP_CLASS(TKruvoClass, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    const TClass* FElementClass = nullptr;
    std::vector<const PropertyDescriptor*> FPropList;  // empty: no list
    int32_t FPropCount = 0;

    void Destroy() override;

    virtual bool GetPropertyStored(int32_t i);
    virtual void ShowProperties();
    virtual int32_t PropertyIndex(const QString& aName);

    const TClass* ElementClass() const { return FElementClass; }
    void SetElementClass(const TClass* aClass);
    QString GetPropertyName(int32_t i);
    TTypeKind GetPropertyTypeKind(int32_t i);
    const PropertyDescriptor* GetPropInfo(int32_t i);
    bool GetPropertyIsReadOnly(int32_t i);
    bool GetPropertyIsWriteOnly(int32_t i);
    bool GetPropertyIsReadOrWriteOnly(int32_t i);
    const TClass* GetPropertyClass(int32_t i);
    bool IsClassName(const QString& aName);
    // Posts a code-8 text message for each stored class-typed property whose
    // class is not an element class.
    void SelfCHeck();

    // Published readers.
    QString GetElementClassName();
    QString GetAncestorClassName();
    int32_t GetPropCount() { return FPropCount; }
    QString GetUnit_Name();

protected:
    bool HasList() const { return FPropCount > 0 && !FPropList.empty(); }
    const PropertyDescriptor* Descriptor(int32_t i);  // EListError outside the list
};

// A registry entry bound to one element instance (not owned).
class TKruvoInstance : public TKruvoClass {
    LHP_CLASS(TKruvoInstance, TKruvoClass)
public:
    TRef<TElement> FInstance;

    void SetInstance(TElement* aElement);
    TElement* Instance() const { return FInstance; }
    bool GetPropertyStored(int32_t i) override;
    // Raw values between the instance and a value cell laid out by kind.
    void GetPropertyValue(int32_t i, TPropertyValue& value);
    void SetPropertyValue(int32_t i, const TPropertyValue& value);
    // A same-class element with every stored property value copied.
    TElement* CreateInstanceCopy();
};

// One property as a class entry knows it (also built by the object-file
// reader for the properties named in a file).
class TKruvoClassProperty : public TNameElement {
    LHP_CLASS(TKruvoClassProperty, TNameElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    const PropertyDescriptor* FPropInfo = nullptr;
    int32_t FIndex = 0;
    int32_t FTrueIndex = -1;
    bool FLostProperty = false;
    TTypeKind FLostTypeKind = tkUnknown;
    bool FTypeMishmash = false;

    // Sets the descriptor and, with it, the name.
    void SetPropInfo(const PropertyDescriptor* aPropInfo);
    TTypeKind GetTypeKind();
};

// The registry.
class TKruvoClasses : public TOwnerEntity {
    LHP_CLASS(TKruvoClasses, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TKruvoClass> FActualClass;
    bool FShowProperties = false;
    bool FSortByName = false;
    int32_t FIndex = 0;

    virtual void AddKruvoClass(TKruvoClass* aEntry);
    virtual TKruvoClass* AddClass(const TClass* aClass);
    virtual TKruvoClass* GetKruvoClassByName(const QString& aName);
    virtual const TClass* GetClass(const QString& aName);
    virtual const TClass* FindClass(const QString& aName);

    // Sorted search by halving: the index of an entry of that name or -1, and
    // the place where a new entry of that name goes (-1: append).
    int32_t IndexOfName(const QString& aName, int32_t& aInsertAt);
    TKruvoClass* Entry(int32_t i);

    bool GetShowProperties() { return FShowProperties; }
    void SetShowProperties(bool value) { FShowProperties = value; }
    bool GetSortByName() { return FSortByName; }
    void SetSortByName(bool) {}

    // The program-wide registry outlives every list that holds it: no list
    // frees it.
    bool IsPossibleToFree() override;

private:
    void PlaceEntry(TKruvoClass* aEntry);
};

// The program-wide registry; none before the first registration.
TKruvoClasses* ProgramKruvoClasses();

void RegisterKruvoClass(const TClass* aClass);
const TClass* GetKruvoClass(const QString& aName);
const TClass* FindKruvoClass(const QString& aName);  // EClassNotFound
TElement* CreateElementCopy(TElement* aElement);

// Locale comparison of texts with letter case ignored (Czech collation), as
// the registry compares class names: <0, 0, >0.
int LocaleCompareText(const QString& a, const QString& b);

// Property routines on any object with a property table.
int32_t PropertyCountOf(TObject* obj);
QString PropertyNameAt(TObject* obj, int32_t i);
int32_t PropertyIndexOf(TObject* obj, const QString& aName);
TTypeKind PropertyTypeKindAt(TObject* obj, int32_t i);
QString PropertyStringAt(TObject* obj, int32_t i);
void SetPropertyStringAt(TObject* obj, int32_t i, const QString& text);
QString PropertyStringOf(TObject* obj, const QString& aName);
bool SetPropertyStringOf(TObject* obj, const QString& aName, const QString& text);
TObject* PropertyElementOf(TObject* obj, const QString& aName);
bool SetPropertyElementOf(TObject* obj, const QString& aName, TObject* value);
QString PropertyStringByInfo(TObject* obj, const PropertyDescriptor* info);
void SetPropertyStringByInfo(TObject* obj, const PropertyDescriptor* info, const QString& text);
QString MethodToText(const TMethod& method);
TMethod TextToMethod(const QString& text);

// Raw value moves by kind (see TKruvoInstance).
void GetPropertyValueOf(TObject* obj, const PropertyDescriptor* info, TPropertyValue& value);
void SetPropertyValueOf(TObject* obj, const PropertyDescriptor* info, const TPropertyValue& value);

// Registers the registry's own classes.
void RegisterClassRegistryClasses();

// Models: elements and tools described as data, and the system register.
//
// Inheritance models arrange class descriptions in a tree that follows class
// inheritance, so that the description of the nearest registered ancestor of
// any class can be found. Element and tool models say which class to create,
// which property values to give it, which sub-elements or sub-tools it has and
// how values flow between instances (links). The system register is the
// world's place for user-interface descriptions and for named settings lists.
// Everything here is an ordinary entity, built through its (often write-only)
// published properties by scripts and object files.
#pragma once

#include "framework/E_Class.h"
#include "framework/ValueLists.h"

class TModelItems;

// ---- inheritance models ----

// The child list of an inheritance node; always named "ITEMS".
class TModelItems : public TEnvelopeEntity {
    LHP_CLASS(TModelItems, TEnvelopeEntity)
public:
    QString GetName() override;
    void SetName(const QString& value) override;  // ignored
};

// A node of an inheritance tree: the description of one class.
class TInheritanceModel : public TOwnerEntity {
    LHP_CLASS(TInheritanceModel, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    const TClass* FClass = nullptr;
    TModelItems* FItems = nullptr;

    virtual TModelItems* GetItems();
    virtual bool GetNoItems();
    virtual void SetNextItem(TInheritanceModel* aItem);
    virtual void SetElementClass(const TClass* aClass);
    virtual void SetElementClassName(const QString& aName);
    virtual TInheritanceModel* GetItemForClass(const TClass* aValue);
    virtual TInheritanceModel* GetItemForClassName(const QString& aName);
    virtual bool ItsMyClass(const TClass* aValue);

    void AddItem(TInheritanceModel* aItem);
    TElement* GetItem(int32_t Index);
    QString GetElementClassName();
    const TClass* ElementClass() const { return FClass; }

    void Destroy() override;

private:
    // The child list when it exists, without creating it.
    TModelItems* ExistingItems();
};

// The root of an editable inheritance tree, driven through its properties.
class TInheritanceModelEntity : public TInheritanceModel {
    LHP_CLASS(TInheritanceModelEntity, TInheritanceModel)
public:
    TInheritanceModelEntity();
    static void DeclareProperties(PropertyTableBuilder& p);

    // Error codes.
    static constexpr int32_t ErrNone = 0;
    static constexpr int32_t ErrNoItemForClass = 1;
    static constexpr int32_t ErrClassNotRegistered = 2;
    static constexpr int32_t ErrNoActualItem = 3;

    int32_t FError = 0;
    TInheritanceModel* FActualItem = nullptr;  // a node of the tree, not owned here
    const TClass* FItemClass = nullptr;

    virtual QString GetActualClassName();
    virtual bool GetIsError();
    virtual void SetNewClassName(const QString& aName);
    virtual void SetActualClassName(const QString& aName);
    virtual void SetFindClassName(const QString& aName);
    virtual void SetDeleteActualItem(bool aValue);
    virtual const TClass* GetItemClass();

    QString GetItemClassName();
    void SetItemClassName(const QString& aName);
    TInheritanceModel* GetActualItem() { return FActualItem; }
};

// ---- register models ----

// The user-interface description of one class.
class TRegisterClassModel : public TInheritanceModel {
    LHP_CLASS(TRegisterClassModel, TInheritanceModel)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FAlias;
    int32_t FImageIndex = 0;
    int32_t FImageSelectedIndex = 0;
    QString FEditor;
    QString FInterpret;
    QString FSubClass;

    TOwnerEntity* GetPropertyModels();  // "PROPERTY MODELS", created on first use
    TOwnerEntity* GetShell();           // "SHELL", created on first use
};

// The tree of class descriptions of the system register.
class TRegisterClassModels : public TInheritanceModelEntity {
    LHP_CLASS(TRegisterClassModels, TInheritanceModelEntity)
public:
    TRegisterClassModels();
    static void DeclareProperties(PropertyTableBuilder& p);

    const TClass* GetItemClass() override;
    TRegisterClassModel* GetActualClassModel();
};

// The user-interface description of one property.
class TRegisterPropertyModel : public TOwnerEntity {
    LHP_CLASS(TRegisterPropertyModel, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FAlias;
    int32_t FImageIndex = 0;
    QString FEditor;
};

// The system register: images, cursors, class models and any named settings
// list (a string list named "RASTER", for example) that others look up.
class TSystemRegister : public TOwnerEntity {
    LHP_CLASS(TSystemRegister, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TStringListElement* FImages = nullptr;
    TStringListElement* FCursors = nullptr;
    TRegisterClassModels* FClassModels = nullptr;

    TStringListElement* GetImages();   // "IMAGES"
    TStringListElement* GetCursors();  // "CURSORS"
    TRegisterClassModels* GetClassModels();  // "CLASS MODELS"

    void Destroy() override;
};

// ---- element and tool models ----

class TElementModel;

// The model of one property: its Name is the property's name.
class TPropertyModel : public TOwnerEntity {
    LHP_CLASS(TPropertyModel, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FLinkOnly = false;
    QString FAlias;
    QString FValue;

    // The instance that the model describes, none when it cannot be found.
    virtual TElement* GetInstance();

    TOwnerEntity* GetLinks();  // "LINKS", created on first use
    TOwnerEntity* ExistingLinks();
    bool GetNoLinks();
    void SetNewSourceLink(TElement* aModel);
    void SetNewDestinationLink(TElement* aModel);
    // Runs every link of this model, in order.
    void LinkAll();
};

// The property models of an element model, addressable as properties: reading
// or writing any property name by name reaches the property model of that
// name, created when missing.
class TModelProperties : public TOwnerEntity {
    LHP_CLASS(TModelProperties, TOwnerEntity)
public:
    QString GetPropertyStringByName(const QString& AName) override;
    void SetPropertyStringByName(const QString& AName, const QString& aValue) override;

    TPropertyModel* FindOrCreateModel(const QString& aName);
};

// The model of one element: its Name is the element's name.
class TElementModel : public TPropertyModel {
    LHP_CLASS(TElementModel, TPropertyModel)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FImageIndex = 0;
    QString FElementClassName;
    QString FComment;
    QString FAttachToPropertyName;

    TElement* GetInstance() override;

    TModelProperties* GetModelProperties();  // "PROPERTIES"
    TOwnerEntity* GetModelElements();        // "ELEMENTS"
    TStringListElement* GetImages();         // "IMAGES"
    // The lists when they exist, without creating them.
    TModelProperties* ExistingModelProperties();
    TOwnerEntity* ExistingModelElements();
    bool GetNoModelProperties();
    bool GetNoModelElements();
    bool GetNoImages();
    TPropertyModel* GetLastPropertyModel();
    void SetNewPropertyName(const QString& aName);
    void SetNewElementName(const QString& aName);
    void SetNewImage(const QString& aText);
};

// The model of a tool: an element model with sub-tool models.
class TToolModel : public TElementModel {
    LHP_CLASS(TToolModel, TElementModel)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FDynamicTool = false;
    QString FShortCut;

    TOwnerEntity* GetModelTools();  // "TOOLS", created on first use
    TOwnerEntity* ExistingModelTools();
    bool GetNoModelTools();
    TToolModel* GetLastToolModel();
    void SetNewToolName(const QString& aName);
};

// A link between two models, holding exactly one element: the linked model.
// Running it copies a value from the source's instance to the destination's.
class TModelLink : public TOwnerEntity {
    LHP_CLASS(TModelLink, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    virtual TElement* GetSource();
    virtual TElement* GetDestination();

    void Link();
    void LinkTo(TElement* Value);

protected:
    TElement* LinkedModel();
    TElement* HoldingPropertyModel();
};

class TSourceModelLink : public TModelLink {
    LHP_CLASS(TSourceModelLink, TModelLink)
public:
    TElement* GetSource() override;
    TElement* GetDestination() override;
};

class TDestinationModelLink : public TModelLink {
    LHP_CLASS(TDestinationModelLink, TModelLink)
public:
    TElement* GetSource() override;
    TElement* GetDestination() override;
};

// Registers the model classes, in their start-up order.
void RegisterModelClasses();

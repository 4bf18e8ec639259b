// The world: the single root object of the framework. It holds the class
// registry under the name "ObjectClasses", the main tool, the system register,
// the work place and the object model, shows some settings of the application
// as properties, and offers a handler for framework window messages and one
// for unhandled exceptions. Neither handler is connected by the program: the
// application's messages reach no element.
#pragma once

#include "framework/Tools.h"
#include "platform/AppMessages.h"

// Containers for the program's model objects and for working elements.
class TObjectModel : public TOwnerEntity {
    LHP_CLASS(TObjectModel, TOwnerEntity)
};
class TWorkPlace : public TOwnerEntity {
    LHP_CLASS(TWorkPlace, TOwnerEntity)
};

class TWorld : public TEntity {
    LHP_CLASS(TWorld, TEntity)
public:
    TWorld();
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TTechnology> FMainTool;
    TRef<TSystemRegister> FSystemRegister;
    TRef<TOwnerEntity> FObjectClasses;  // the program-wide registry
    TRef<TWorkPlace> FWorkPlace;
    TRef<TObjectModel> FObjectModel;

    virtual void Error();
    virtual void HandleWinMessage(const lhp::AppMessage& aMessage, bool& Handled);
    virtual void HandleException(TObject* Sender, const std::exception& E);

    TTechnology* GetMainTool();
    void SetMainTool(TTechnology* aTool);
    TSystemRegister* GetSystemRegister();
    void SetSystemRegister(TSystemRegister* aRegister);
    TOwnerEntity* GetObjectClasses() { return FObjectClasses; }
    void SetObjectClasses(TOwnerEntity*) {}  // writes are ignored
    TWorkPlace* GetWorkPlace();
    void SetWorkPlace(TWorkPlace* aWorkPlace);
    TObjectModel* GetObjectModel();
    void SetObjectModel(TObjectModel* aModel);
    void SetTestElement(TOwnerElement* aElement);

    // The application's settings.
    QString GetApplicExeName();
    QString GetApplicDir();
    QString GetApplicHelpFile();
    void SetApplicHelpFile(const QString& aValue);
    QString GetApplicHint();
    void SetApplicHint(const QString& aValue);
    bool GetApplicShowHint();
    void SetApplicShowHint(bool aValue);
    int32_t GetApplicHintColor();
    void SetApplicHintColor(int32_t aValue);
    int32_t GetApplicHintPause();
    void SetApplicHintPause(int32_t aValue);
    QString GetApplicTitle();
    void SetApplicTitle(const QString& aValue);

    void Destroy() override;

private:
    template <class T>
    void ExchangePart(TRef<T>& aField, T* aValue);
};

// The program-wide world; none until CreateWorld.
extern TWorld* World;
// Where the world's TestElement property puts its value.
extern TOwnerElement* WorldTestElement;

// Registers the world's classes, in their start-up order.
void RegisterWorldClasses();

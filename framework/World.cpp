// The world and its creation at start-up.
#include "framework/World.h"

#include "framework/KruvoUtils.h"
#include "framework/Messages.h"
#include "framework/Startup.h"
#include "platform/UserInteraction.h"

#include <QCoreApplication>
#include <QFileInfo>

// Set once by lhp::CreateWorld and cleared by the world's Destroy when that world is this one.
TWorld* World = nullptr;
// The TestElement property has a writer and no reader, so its value is kept only here, not in the
// world.
TOwnerElement* WorldTestElement = nullptr;

namespace {

// The application object's settings that the world shows. The program's
// windows may read them; the core only keeps them.
struct ApplicationSettings {
    QString HelpFile;
    QString Hint;
    bool ShowHint = true;
    int32_t HintColor = static_cast<int32_t>(0x80000018);  // the system's info background
    int32_t HintPause = 500;
    QString Title;
    // Tells a title never set apart from one set to the empty text; until it is set,
    // GetApplicTitle gives the application name.
    bool TitleSet = false;
};

// Created on first use and shared by every world, so the settings outlive a world that is
// destroyed and created again.
ApplicationSettings& Settings()
{
    static ApplicationSettings settings;
    return settings;
}

// Class references of the application-level objects that the world
// publishes; they are not elements and cannot be created by name.
const TClass* ApplicationClass()
{
    // Built once on the first call; being static, the returned pointer stays valid for the rest of
    // the program.
    static const TClass cls("TApplication", TObject::StaticClass(), "Forms", sizeof(TObject), nullptr,
                            nullptr);
    return &cls;
}

const TClass* FormClass()
{
    static const TClass cls("TForm", TObject::StaticClass(), "Forms", sizeof(TObject), nullptr, nullptr);
    return &cls;
}

// Gives the hint colour property the type name TColor, stored as a signed 32-bit integer.
constexpr TTypeInfo TypeInfo_TColor{tkInteger, "TColor", otSLong};

}  // namespace

// ---- TObjectModel, TWorkPlace ----

LHP_IMPLEMENT_CLASS(TObjectModel, TOwnerEntity, "World", nullptr)
LHP_IMPLEMENT_CLASS(TWorkPlace, TOwnerEntity, "World", nullptr)

// ---- TWorld ----

void TWorld::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Application", *ApplicationClass()->TypeInfo()).Opaque(true, false);
    p.Add("ApplicExeName", TypeInfos::String).Read<&TWorld::GetApplicExeName>();
    p.Add("ApplicDir", TypeInfos::String).Read<&TWorld::GetApplicDir>();
    p.Add("ApplicHelpFile", TypeInfos::String)
        .Read<&TWorld::GetApplicHelpFile>()
        .Write<&TWorld::SetApplicHelpFile>();
    p.Add("ApplicHint", TypeInfos::String).Read<&TWorld::GetApplicHint>().Write<&TWorld::SetApplicHint>();
    p.Add("ApplicShowHint", TypeInfos::Boolean)
        .Read<&TWorld::GetApplicShowHint>()
        .Write<&TWorld::SetApplicShowHint>();
    p.Add("ApplicHintColor", TypeInfo_TColor)
        .Read<&TWorld::GetApplicHintColor>()
        .Write<&TWorld::SetApplicHintColor>();
    p.Add("ApplicHintPause", TypeInfos::Integer)
        .Read<&TWorld::GetApplicHintPause>()
        .Write<&TWorld::SetApplicHintPause>();
    p.Add("ApplicMainForm", *FormClass()->TypeInfo()).Opaque(true, false);
    p.Add("ApplicTitle", TypeInfos::String).Read<&TWorld::GetApplicTitle>().Write<&TWorld::SetApplicTitle>();
    p.AddClass<TOwnerElement>("TestElement").Write<&TWorld::SetTestElement>();
    p.AddClass<TTechnology>("MainTool").Read<&TWorld::GetMainTool>().Write<&TWorld::SetMainTool>();
    p.AddClass<TSystemRegister>("SystemRegister")
        .Read<&TWorld::GetSystemRegister>()
        .Write<&TWorld::SetSystemRegister>();
    // SetObjectClasses ignores its argument, so this property cannot replace the registry.
    p.AddClass<TOwnerEntity>("ObjectClasses")
        .Read<&TWorld::GetObjectClasses>()
        .Write<&TWorld::SetObjectClasses>();
    p.AddClass<TWorkPlace>("WorkPlace").Read<&TWorld::GetWorkPlace>().Write<&TWorld::SetWorkPlace>();
    p.AddClass<TObjectModel>("ObjectModel").Read<&TWorld::GetObjectModel>().Write<&TWorld::SetObjectModel>();
}

LHP_IMPLEMENT_CLASS(TWorld, TEntity, "World", &TWorld::DeclareProperties)

TWorld::TWorld()
{
    // The world adopts the program-wide registry; it never frees it.
    if (TKruvoClasses* registry = ProgramKruvoClasses()) {
        registry->SetName(QStringLiteral("ObjectClasses"));
        FObjectClasses = registry;
        // Added as a child so it can be found by name; when ProgramKruvoClasses gives null, the
        // world has no registry and GetObjectClasses gives null.
        AddElement(registry);
    }
}

void TWorld::Destroy()
{
    // The registry outlives any world: it is let go, not freed.
    if (FObjectClasses) {
        RemoveElement(FObjectClasses);
        FObjectClasses = nullptr;
    }
    // The other parts stay added and are left to inherited::Destroy; the fields are only cleared
    // here.
    FMainTool = nullptr;
    FSystemRegister = nullptr;
    FWorkPlace = nullptr;
    FObjectModel = nullptr;
    // Checked so that destroying a world other than the global one leaves World alone.
    if (World == this)
        World = nullptr;
    inherited::Destroy();
}

// Does nothing here, so GetMainTool simply returns null when no tool is set.
void TWorld::Error() {}

// Swaps the part held in a field. Setting the same part again does nothing; setting a new one
// frees the old part, then adds and stores the new one.
template <class T>
void TWorld::ExchangePart(TRef<T>& aField, T* aValue)
{
    // Without this, setting the part already held would free the very part it is about to keep.
    if (aField == aValue)
        return;
    if (aField) {
        T* old = aField;
        // Cleared before FreeElement so the field never points at a part that is being freed.
        aField = nullptr;
        FreeElement(old);
    }
    AddElement(aValue);
    aField = aValue;
}

TTechnology* TWorld::GetMainTool()
{
    if (!FMainTool)
        Error();
    return FMainTool;
}

void TWorld::SetMainTool(TTechnology* aTool)
{
    ExchangePart(FMainTool, aTool);
}

TSystemRegister* TWorld::GetSystemRegister()
{
    // Made on first read, named and added as a child, so this getter never gives null.
    if (!FSystemRegister) {
        auto* created = new TSystemRegister;
        created->SetName(QStringLiteral("System register"));
        AddElement(created);
        FSystemRegister = created;
    }
    return FSystemRegister;
}

void TWorld::SetSystemRegister(TSystemRegister* aRegister)
{
    ExchangePart(FSystemRegister, aRegister);
}

TWorkPlace* TWorld::GetWorkPlace()
{
    if (!FWorkPlace) {
        auto* created = new TWorkPlace;
        created->SetName(QStringLiteral("Work place"));
        AddElement(created);
        FWorkPlace = created;
    }
    return FWorkPlace;
}

void TWorld::SetWorkPlace(TWorkPlace* aWorkPlace)
{
    ExchangePart(FWorkPlace, aWorkPlace);
}

TObjectModel* TWorld::GetObjectModel()
{
    if (!FObjectModel) {
        auto* created = new TObjectModel;
        created->SetName(QStringLiteral("Object model"));
        AddElement(created);
        FObjectModel = created;
    }
    return FObjectModel;
}

void TWorld::SetObjectModel(TObjectModel* aModel)
{
    ExchangePart(FObjectModel, aModel);
}

void TWorld::SetTestElement(TOwnerElement* aElement)
{
    WorldTestElement = aElement;
}

// Acts only on framework messages carrying the framework signature; lParam holds the TKruvoMessage
// pointer.
void TWorld::HandleWinMessage(const lhp::AppMessage& aMessage, bool& Handled)
{
    if (aMessage.msg != lhp::kFrameworkMessage || aMessage.wParam != lhp::kFrameworkSignature)
        return;
    auto* message = static_cast<TKruvoMessage*>(aMessage.lParam);
    if (!message)
        return;
    try {
        if (message->FReceiver) {
            message->FReceiver->HandleMessage(message, Handled);
        } else if (FMainTool) {
            message->FReceiver = FMainTool;
            FMainTool->HandleMessage(message, Handled);
        }
        // A message that an entity holds is left to that entity's owner
        // rules; freeing it here would leave the entity a dangling entry.
        if (message && message->HolderCount() == 0)
            message->Free();
    } catch (...) {
        // Any exception from the receiver is swallowed and the message counts as handled.
        Handled = true;
    }
}

void TWorld::HandleException(TObject*, const std::exception& E)
{
    // A framework Exception shows its Message; any other std::exception shows what(), read as
    // UTF-8.
    const auto* e = dynamic_cast<const Exception*>(&E);
    lhp::UI().ShowMessage(QStringLiteral("World Level Error :")
                          + (e ? e->Message : QString::fromUtf8(E.what())));
}

// Application settings

QString TWorld::GetApplicExeName()
{
    // Stays empty when there is no application object, and the result is then the program folder
    // text alone.
    QString name;
    if (QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Joined as is, with no separator added; AdresarProgramu's result must end in one for a valid
    // path.
    return AdresarProgramu() + name;
}

QString TWorld::GetApplicDir()
{
    const QString exe = GetApplicExeName();
    // Keeps the text up to and including the last '/'; for "/opt/app/run" this gives "/opt/app/",
    // and with no '/' lastIndexOf gives -1, so the result is empty.
    return exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TWorld::GetApplicHelpFile()
{
    return Settings().HelpFile;
}

void TWorld::SetApplicHelpFile(const QString& aValue)
{
    Settings().HelpFile = aValue;
}

QString TWorld::GetApplicHint()
{
    return Settings().Hint;
}

void TWorld::SetApplicHint(const QString& aValue)
{
    Settings().Hint = aValue;
}

bool TWorld::GetApplicShowHint()
{
    return Settings().ShowHint;
}

void TWorld::SetApplicShowHint(bool aValue)
{
    Settings().ShowHint = aValue;
}

int32_t TWorld::GetApplicHintColor()
{
    return Settings().HintColor;
}

void TWorld::SetApplicHintColor(int32_t aValue)
{
    Settings().HintColor = aValue;
}

int32_t TWorld::GetApplicHintPause()
{
    return Settings().HintPause;
}

void TWorld::SetApplicHintPause(int32_t aValue)
{
    Settings().HintPause = aValue;
}

QString TWorld::GetApplicTitle()
{
    if (!Settings().TitleSet && QCoreApplication::instance())
        return QCoreApplication::applicationName();
    return Settings().Title;
}

void TWorld::SetApplicTitle(const QString& aValue)
{
    Settings().Title = aValue;
    Settings().TitleSet = true;
}

// ---- start-up ----

void RegisterWorldClasses()
{
    RegisterKruvoClass(TObjectModel::StaticClass());
    RegisterKruvoClass(TWorld::StaticClass());
}

namespace lhp {

void CreateWorld()
{
    // Later calls keep the existing world.
    if (!World)
        World = new TWorld;
}

}  // namespace lhp

// Tools, technologies and their building from tool models.
#include "framework/Tools.h"

#include "platform/UserInteraction.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// With no application object yet, every thread counts as the main one, so progress can start
// before the application exists.
bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The property models of a model's property list, without creating the list.
std::vector<TPropertyModel*> PropertyModelsOf(TElementModel* aModel)
{
    std::vector<TPropertyModel*> result;
    TModelProperties* list = aModel ? aModel->ExistingModelProperties() : nullptr;
    if (!list)
        return result;
    // Entries that are not TPropertyModel are skipped. A null model or a missing list yields an
    // empty vector.
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* pm = dynamic_cast<TPropertyModel*>(list->Get(i)))
            result.push_back(pm);
    return result;
}

}  // namespace

// ---- TProgressMessage ----

void TProgressMessage::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ProcessName", TypeInfos::String).Field<&TProgressMessage::FProcessName>();
    p.Add("MinProgress", TypeInfos::Integer).Field<&TProgressMessage::FMinProgress>();
    p.Add("MaxProgress", TypeInfos::Integer).Field<&TProgressMessage::FMaxProgress>();
    p.Add("Progress", TypeInfos::Integer).Field<&TProgressMessage::FProgress>();
}

LHP_IMPLEMENT_CLASS(TProgressMessage, TKruvoMessage, "Tools", &TProgressMessage::DeclareProperties)

// ---- small classes ----

LHP_IMPLEMENT_CLASS(TParameters, TOwnerEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTools, TEnvelopeEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TToolProperties, TOwnerElement, "Tools", nullptr)

// ---- TTool ----

void TTool::DeclareProperties(PropertyTableBuilder& p)
{
    // Input and Output read their fields directly but write through the setters, and they are not
    // stored.
    p.AddClass<TElement>("Input").Read<&TTool::FInPut>().Write<&TTool::SetInput>().NotStored();
    p.AddClass<TElement>("Output").Read<&TTool::FOutput>().Write<&TTool::SetOutput>().NotStored();
    // Each flag property reads and writes one bit of FStatus. The TToolStatus is passed as the
    // property's index to GetStatusFlag and SetStatusFlag.
    auto flag = [&p](const char* name, TToolStatus s) {
        return p.Add(name, TypeInfos::Boolean)
            .Read<&TTool::GetStatusFlag>()
            .Write<&TTool::SetStatusFlag>()
            .Index(s);
    };
    // Busy, Idle and InProgress are transient and not stored, while ZeroActivity and NoProgress
    // are stored with the tool.
    flag("Busy", st_BUSY).NotStored();
    flag("Idle", st_IDLE).NotStored();
    flag("ZeroActivity", st_ZeroActivity);
    // This replaces the generic writer, so clearing HighActivity goes through SetHighActivity and
    // can post tm_ActivityEnded.
    flag("HighActivity", st_HighActivity).Write<&TTool::SetHighActivity>();
    flag("InProgress", st_Progress).NotStored();
    p.Add("BreakWork", TypeInfos::Boolean).Read<&TTool::GetBreakWork>().Write<&TTool::SetBreakWork>().NotStored();
    p.Add("DynamicTool", TypeInfos::Boolean).Field<&TTool::FDynamicTool>();
    p.AddClass<TToolModel>("SelfModel").Read<&TTool::GetSelfModel>().Write<&TTool::SetSelfModel>().NotStored();
    p.Add("Error", TypeInfos::Integer).Field<&TTool::FError>().NotStored();
    // NextParameter is write-only; it has no reader.
    p.AddClass<TElement>("NextParameter").Write<&TTool::SetNextParameter>().NotStored();
    flag("NoProgress", st_NoProgress);
    p.Add("Client", TypeInfos::Boolean).Field<&TTool::FClient>();
    p.Add("MuteFileEvents", TypeInfos::Integer).Field<&TTool::FMuteFileEvents>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTool, TOwnerEntity, "Tools", &TTool::DeclareProperties)

void TTool::SetStatus(TToolStatus s, bool on)
{
    // Each status is a single bit: a status of 3 uses the mask 8. The value of s must stay below
    // the bit width of FStatus.
    if (on)
        FStatus |= 1u << s;
    else
        FStatus &= ~(1u << s);
}

bool TTool::GetStatusFlag(int32_t aFlag)
{
    return HasStatus(static_cast<TToolStatus>(aFlag));
}

void TTool::SetStatusFlag(int32_t aFlag, bool aValue)
{
    SetStatus(static_cast<TToolStatus>(aFlag), aValue);
}

void TTool::SetHighActivity(bool aValue)
{
    SetStatus(st_HighActivity, aValue);
    // A zero-activity request that found high activity (see ReadyForZeroActivity) is answered here
    // with tm_ActivityEnded once that activity is cleared.
    if (!aValue && HasStatus(st_ZeroActivity))
        PostMsg(tm_ActivityEnded, nullptr, nullptr, false);
}

bool TTool::GetBreakWork()
{
    return HasStatus(st_BREAK) || HasStatus(st_BREAK_AND_DOIT);
}

void TTool::SetBreakWork(bool aValue)
{
    // Setting only raises st_BREAK. Clearing drops st_BREAK_AND_DOIT as well, so that bit can be
    // cleared only through this setter or SetStatus.
    if (aValue) {
        SetStatus(st_BREAK, true);
    } else {
        SetStatus(st_BREAK, false);
        SetStatus(st_BREAK_AND_DOIT, false);
    }
}

void TTool::SetInput(TElement* aElement)
{
    FInPut = aElement;
}

void TTool::SetOutput(TElement* aElement)
{
    FOutput = aElement;
}

void TTool::DoIt()
{
    // The base work only marks the tool as focused. TSeqTechnology calls this before running its
    // tools.
    SetStatus(st_FOCUSED, true);
}

// Parameters

TParameters* TTool::GetParameters()
{
    // The list is created on first use and becomes an owned element. Every parameter getter and
    // setter therefore creates it, while GetNoParameters does not.
    if (!FParameters) {
        FParameters = new TParameters;
        AddElement(FParameters);
    }
    return FParameters;
}

void TTool::SetParameters(TParameters* aParameters)
{
    // Handing a tool the list it already holds must not free that list.
    if (aParameters == FParameters)
        return;
    if (FParameters) {
        TParameters* old = FParameters;
        // The field is cleared before the old list is freed, so it never holds a freed list.
        FParameters = nullptr;
        FreeElement(old);
    }
    FParameters = aParameters;
    AddElement(aParameters);
}

TElement* TTool::GetParameter(int32_t i)
{
    return GetParameters()->Get(i);
}

void TTool::PutParameter(int32_t i, TElement* aElement)
{
    GetParameters()->Put(i, aElement);
}

void TTool::AddParameter(TElement* aParameter)
{
    GetParameters()->AddElement(aParameter);
}

void TTool::AddNamedParameter(TElement* aParameter)
{
    // The parameter is stored under its own name; a null parameter is ignored.
    if (aParameter)
        SetNameParameter(aParameter->GetName(), aParameter);
}

TElement* TTool::GetNameParameter(const QString& aName)
{
    return GetParameters()->GetElement(aName);
}

void TTool::SetNameParameter(const QString& aName, TElement* aElement)
{
    GetParameters()->SetElement(aName, aElement);
}

void TTool::FreeParameter(TElement* aParameter)
{
    GetParameters()->FreeElement(aParameter);
}

void TTool::FreeParameters()
{
    GetParameters()->FreeAll();
}

bool TTool::GetNoParameters()
{
    return !FParameters || FParameters->GetCount() == 0;
}

// Numbered properties

QString TTool::NumberToPropertyName(int32_t)
{
    // The base maps no numbers to names, so GetPropertyNumber returns "" and SetPropertyNumber
    // does nothing unless a subclass overrides this.
    return QString();
}

QString TTool::GetPropertyNumber(int32_t aNumber)
{
    const QString name = NumberToPropertyName(aNumber);
    return name.isEmpty() ? QString() : GetPropertyStringByName(name);
}

void TTool::SetPropertyNumber(int32_t aNumber, const QString& aValue)
{
    const QString name = NumberToPropertyName(aNumber);
    if (!name.isEmpty())
        SetPropertyStringByName(name, aValue);
}

// Quitting and activity

bool TTool::IsPossibleToQuit()
{
    return true;
}

bool TTool::ReadyForZeroActivity()
{
    // The request stays marked even when the answer is no. EndZeroActivity clears it, and
    // SetHighActivity uses it to report the end of the activity.
    SetStatus(st_ZeroActivity, true);
    return !HasStatus(st_HighActivity);
}

void TTool::EndZeroActivity()
{
    SetStatus(st_ZeroActivity, false);
}

// The model

TToolModel* TTool::GetSelfModel()
{
    // The model is found among the tool's own elements by class. With no elements, no search is
    // made.
    if (NoElements())
        return nullptr;
    return static_cast<TToolModel*>(FindElementClass(TToolModel::StaticClass()));
}

void TTool::SetSelfModel(TToolModel* aModel)
{
    TToolModel* present = GetSelfModel();
    if (present == aModel)
        return;
    // A different model replaces the current one, which is freed. Setting the same model does
    // nothing.
    if (present)
        FreeElement(present);
    AddElement(aModel);
}

void TTool::CreateSelfByModel()
{
    TToolModel* model = GetSelfModel();
    // Without a model, only a text report naming the tool and its class is posted, and nothing
    // else changes.
    if (!model) {
        PostTextMsg(tm_TextReport,
                    QStringLiteral("Tool: ") + GetName() + QStringLiteral(" class: ") + ClassName()
                        + QStringLiteral(" Has no model!"),
                    nullptr);
        return;
    }
    FDynamicTool = model->FDynamicTool;
    for (TPropertyModel* pm : PropertyModelsOf(model)) {
        // Link-only property models are linked but do not set a value. For example, a model
        // "Count" with value "5" sets the property Count to "5".
        if (!pm->FLinkOnly)
            SetPropertyStringByName(pm->GetName(), pm->FValue);
        pm->LinkAll();
    }
    model->LinkAll();
}

void TTool::CreateDynamicPart() {}

void TTool::DestroyDynamicPart() {}

void TTool::UpdateModel()
{
    // Copies the current property values back into the property models, link-only ones included,
    // so the model can rebuild this state later.
    for (TPropertyModel* pm : PropertyModelsOf(GetSelfModel()))
        pm->FValue = GetPropertyStringByName(pm->GetName());
}

// Messages

void TTool::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    // Handled starts false and the inherited handler runs first. If it clears the message, no task
    // handler runs.
    Handled = false;
    inherited::HandleMessage(aMessage, Handled);
    if (!aMessage)
        return;
    switch (aMessage->FMessage) {
    case tm_StartTask:
        on_tm_StartTask(aMessage, Handled);
        break;
    case tm_EndTask:
        on_tm_EndTask(aMessage, Handled);
        break;
    case tm_QuitTask:
        on_tm_QuitTask(aMessage, Handled);
        break;
    case tm_Done:
        on_tm_Done(aMessage, Handled);
        break;
    default:
        break;
    }
}

void TTool::on_tm_StartTask(TKruvoMessage*&, bool&) {}

void TTool::on_tm_QuitTask(TKruvoMessage*&, bool&)
{
    // A tool that refuses to quit ignores the request. Otherwise it loses focus and posts
    // tm_EndTask to its owners, and a technology owner then frees it in on_tm_EndTask.
    if (!IsPossibleToQuit())
        return;
    SetStatus(st_FOCUSED, false);
    PostMsgToOwners(tm_EndTask, nullptr, false);
}

void TTool::on_tm_EndTask(TKruvoMessage*&, bool&) {}

void TTool::on_tm_Done(TKruvoMessage*&, bool&) {}

// Progress

void TTool::StartProgress(const QString& ProcessName, int32_t MinProgress, int32_t MaxProgress)
{
    // When skipped, st_Progress stays clear, so SetProgress, SetMaxProgress, SetProgressText and
    // EndProgress post nothing.
    if (HasStatus(st_NoProgress) || !OnMainThread())
        return;
    PostProgress(tm_ProgressStart, ProcessName, MinProgress, MaxProgress, 0);
    SetStatus(st_Progress, true);
    // Pending messages are processed here, so the start message is handled before the work
    // continues.
    lhp::UI().ProcessPendingMessages();
}

void TTool::SetProgress(int32_t aValue)
{
    if (HasStatus(st_Progress))
        PostProgress(tm_Progress, QString(), 0, 0, aValue);
}

void TTool::SetMaxProgress(int32_t aValue)
{
    if (HasStatus(st_Progress))
        PostProgress(tm_ProgressMax, QString(), 0, aValue, 0);
}

void TTool::SetProgressText(const QString& aText)
{
    if (HasStatus(st_Progress))
        PostTextMsg(tm_ProgressText, aText, nullptr);
}

void TTool::PostProgress(int32_t aCode, const QString& aName, int32_t aMin, int32_t aMax,
                         int32_t aProgress)
{
    auto* message = new TProgressMessage;
    // The message carries this tool as its sender and a code from the caller. Each caller fills
    // only the fields its code needs: tm_Progress fills the value, tm_ProgressMax fills the
    // maximum.
    message->InitAll(aCode, this, nullptr, nullptr, false);
    message->FProcessName = aName;
    message->FMinProgress = aMin;
    message->FMaxProgress = aMax;
    message->FProgress = aProgress;
    message->Post();
}

void TTool::EndProgress()
{
    // Only a progress run that was started is ended, so a second call does nothing.
    if (!HasStatus(st_Progress))
        return;
    PostMsg(tm_ProgressEnd, nullptr, nullptr, false);
    SetStatus(st_Progress, false);
    lhp::UI().ProcessPendingMessages();
}

void TTool::Destroy()
{
    // A running progress is ended first. The parameter field is cleared before the inherited
    // teardown so it does not outlive the list.
    EndProgress();
    FParameters = nullptr;
    inherited::Destroy();
}

// ---- TResultTool, TBooleanTool ----

void TResultTool::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Result", TypeInfos::String).Field<&TResultTool::FResult>().NotStored();
}

LHP_IMPLEMENT_CLASS(TResultTool, TTool, "Tools", &TResultTool::DeclareProperties)

void TBooleanTool::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Result", TypeInfos::Boolean).Field<&TBooleanTool::FResult>().NotStored();
}

LHP_IMPLEMENT_CLASS(TBooleanTool, TTool, "Tools", &TBooleanTool::DeclareProperties)

// ---- TTechnology ----

void TTechnology::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TTool>("ActiveTool")
        .Read<&TTechnology::GetActiveTool>()
        .Write<&TTechnology::SetActiveTool>()
        .NotStored();
    p.AddClass<TTool>("ToolToAdd").Write<&TTechnology::SetToolToAdd>().NotStored();
    p.AddClass<TToolModel>("NewToolByModel").Write<&TTechnology::SetNewToolByModel>().NotStored();
    p.AddClass<TTool>("ToolToFree").Write<&TTechnology::SetToolToFree>().NotStored();
    p.AddClass<TTool>("ToolToRemove").Write<&TTechnology::SetToolToRemove>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTechnology, TTool, "Tools", &TTechnology::DeclareProperties)

TTools* TTechnology::GetTools()
{
    // Like the parameter list, the tool list is created on first use as an owned element.
    // ToolCount and GetNoTools do not create it.
    if (!FTools) {
        FTools = new TTools;
        AddElement(FTools);
    }
    return FTools;
}

int32_t TTechnology::ToolCount()
{
    return FTools ? FTools->GetCount() : 0;
}

TTool* TTechnology::GetTool(int32_t i)
{
    // Entries that are not tools come back as null, and every caller below checks for that.
    return dynamic_cast<TTool*>(GetTools()->Get(i));
}

void TTechnology::PutTool(int32_t i, TElement* aElement)
{
    GetTools()->Put(i, aElement);
}

TElement* TTechnology::GetToolByName(const QString& aName)
{
    return GetTools()->FindElementName(aName);
}

bool TTechnology::GetNoTools()
{
    return !FTools || FTools->GetCount() == 0;
}

TTool* TTechnology::GetActiveTool()
{
    try {
        // An index outside 0 to ToolCount() - 1 gives null, and so does an exception from the
        // lookup.
        if (FActiveToolIndex < 0 || FActiveToolIndex >= ToolCount())
            return nullptr;
        return GetTool(FActiveToolIndex);
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t TTechnology::GetActiveToolIndex()
{
    return FActiveToolIndex;
}

void TTechnology::SetActiveTool(TTool* aTool)
{
    try {
        // The index is -1 when there is no list or no tool.
        FActiveToolIndex = FTools && aTool ? FTools->IndexOf(aTool) : -1;
    } catch (const std::exception&) {
        FActiveToolIndex = -1;
    }
}

void TTechnology::SetActiveToolIndex(int32_t aIndex)
{
    // An out-of-range index is stored as -1. For example, with 3 tools, index 3 becomes -1.
    FActiveToolIndex = aIndex >= 0 && aIndex < ToolCount() ? aIndex : -1;
}

void TTechnology::SetToolToAdd(TTool* aTool)
{
    AddTool(aTool);
}

TTool* TTechnology::AddTool(TTool* aTool)
{
    GetTools()->AddElement(aTool);
    return aTool;
}

TTool* TTechnology::InsertTool(int32_t aIndex, TTool* aTool)
{
    GetTools()->InsertElement(aIndex, aTool);
    return aTool;
}

TElement* TTechnology::CreateTool(const QString& aClass, const QString& aName)
{
    return GetTools()->CreateElement(aClass, aName);
}

void TTechnology::RemoveTool(TTool* aTool)
{
    GetTools()->RemoveElement(aTool);
}

void TTechnology::FreeTool(TTool* aTool)
{
    GetTools()->FreeElement(aTool);
}

void TTechnology::ExchangeFieldTool(TTool*& aField, TTool* aTool)
{
    // The same tool does nothing. An occupied field frees its old tool from the list and adds the
    // new one. An empty field adds the new tool only when the list lacks it.
    if (aField == aTool)
        return;
    if (aField) {
        TTool* old = aField;
        aField = aTool;
        FreeTool(old);
        AddTool(aTool);
    } else {
        aField = aTool;
        if (aTool && GetTools()->IndexOf(aTool) < 0)
            AddTool(aTool);
    }
}

TTool* TTechnology::CreateToolByModel(TToolModel* aModel)
{
    // Checked in this order: a class name, a registered class, and a class derived from TTool.
    // Each failure after the first posts a report, and every failure returns null.
    if (!aModel || aModel->FElementClassName.isEmpty())
        return nullptr;
    const QString name = aModel->FElementClassName;
    const TClass* cls = GetKruvoClass(name);
    if (!cls) {
        PostTextMsg(tm_TextReport, QStringLiteral("Unknown class: ") + name, nullptr);
        return nullptr;
    }
    if (!cls->InheritsFrom(TTool::StaticClass())) {
        PostTextMsg(tm_TextReport, QStringLiteral("Class: ") + name + QStringLiteral(" is not a Tool"),
                    nullptr);
        return nullptr;
    }
    TObject* obj = cls->Create();
    auto* tool = dynamic_cast<TTool*>(obj);
    if (!tool) {
        // An object whose class passed the checks but does not cast to TTool is freed, not leaked.
        FreeObject(obj);
        return nullptr;
    }
    // The order matters: the tool is named and listed first, then its handle is written into the
    // technology property the model names, and only then are its model set and its properties
    // built.
    tool->SetName(aModel->GetName());
    AddTool(tool);
    if (!aModel->FAttachToPropertyName.isEmpty())
        SetPropertyIntByName(aModel->FAttachToPropertyName, static_cast<int32_t>(ObjectHandle(tool)));
    tool->SetSelfModel(aModel);
    tool->CreateSelfByModel();
    return tool;
}

bool TTechnology::IsPossibleToQuit()
{
    const int32_t n = ToolCount();
    // The loop is bounded by both the starting count and the current count, so tools removed
    // during the loop cannot be indexed past the end. Any one refusal stops quitting.
    for (int32_t i = 0; i < n && i < ToolCount(); ++i) {
        TTool* tool = GetTool(i);
        if (tool && !tool->IsPossibleToQuit())
            return false;
    }
    return true;
}

bool TTechnology::ReadyForZeroActivity()
{
    bool ready = inherited::ReadyForZeroActivity();
    const int32_t n = ToolCount();
    for (int32_t i = 0; i < n && i < ToolCount(); ++i)
        if (TTool* tool = GetTool(i))
            ready = tool->ReadyForZeroActivity() && ready;
    return ready;
}

void TTechnology::EndZeroActivity()
{
    inherited::EndZeroActivity();
    const int32_t n = ToolCount();
    for (int32_t i = 0; i < n && i < ToolCount(); ++i)
        if (TTool* tool = GetTool(i))
            tool->EndZeroActivity();
}

void TTechnology::CreateSelfByModel()
{
    inherited::CreateSelfByModel();
    // The inherited step copies FDynamicTool from the model. Only a non-dynamic technology builds
    // its sub-tools here.
    if (!FDynamicTool)
        CreateDynamicPart();
}

void TTechnology::CreateDynamicPart()
{
    TToolModel* model = GetSelfModel();
    TOwnerEntity* tools = model ? model->ExistingModelTools() : nullptr;
    if (!tools)
        return;
    const int32_t n = tools->GetCount();
    // Each TToolModel among the model's tools becomes a sub-tool through CreateToolByModel; other
    // entries are skipped.
    for (int32_t i = 0; i < n && i < tools->GetCount(); ++i)
        if (auto* toolModel = dynamic_cast<TToolModel*>(tools->Get(i)))
            CreateToolByModel(toolModel);
}

void TTechnology::DestroyDynamicPart()
{
    // The models are updated before the tools are freed, so their values survive. The emptied list
    // itself is kept.
    UpdateModel();
    if (FTools)
        FTools->FreeAll();
}

void TTechnology::UpdateModel()
{
    inherited::UpdateModel();
    const int32_t n = ToolCount();
    for (int32_t i = 0; i < n && i < ToolCount(); ++i)
        if (TTool* tool = GetTool(i))
            tool->UpdateModel();
}

void TTechnology::on_tm_EndTask(TKruvoMessage*& aMessage, bool& Handled)
{
    // A sub-tool that has quit leaves the technology and goes when no other
    // owner holds it.
    // The sender is looked at only when the list holds it: a message may
    // outlive its sender.
    TElement* sender = aMessage ? aMessage->FSender : nullptr;
    if (sender && FTools && FTools->IndexOf(sender) >= 0)
        FreeTool(dynamic_cast<TTool*>(sender));
    // Handled is set even when the sender is not in the list.
    Handled = true;
}

void TTechnology::Destroy()
{
    // The field is cleared before the inherited teardown so it does not outlive the list.
    FTools = nullptr;
    inherited::Destroy();
}

// ---- TSeqTechnology ----

LHP_IMPLEMENT_CLASS(TSeqTechnology, TTechnology, "Tools", nullptr)

void TSeqTechnology::DoIt()
{
    // This calls TTool::DoIt directly, which only marks the technology as focused.
    TTool::DoIt();
    if (NoElements())
        return;
    const int32_t n = ToolCount();
    // The tools are chained: each one's output becomes the next one's input. With tools A and B, A
    // reads the original input and gives X, B reads X and gives Y, and both the technology's input
    // and output end as Y. Every tool receives the technology's own parameter list.
    for (int32_t i = 0; i < n; ++i) {
        FActiveToolIndex = i;
        // The count is checked again on each pass, so tools removed during the run are skipped
        // rather than indexed.
        TTool* tool = i < ToolCount() ? GetTool(i) : nullptr;
        if (!tool)
            continue;
        tool->SetParameters(GetParameters());
        tool->SetInput(FInPut);
        tool->DoIt();
        SetOutput(tool->FOutput);
        SetInput(FOutput);
    }
}

void TSeqTechnology::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    TTool::HandleMessage(aMessage, Handled);
}

// ---- TSelectTechnology ----

void TSelectTechnology::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("SelIndex", TypeInfos::Integer).Field<&TSelectTechnology::FSelIndex>();
    p.AddClass<TTool>("ElseTool").Read<&TSelectTechnology::FElseTool>().Write<&TSelectTechnology::SetElseTool>();
}

LHP_IMPLEMENT_CLASS(TSelectTechnology, TTechnology, "Tools", &TSelectTechnology::DeclareProperties)

void TSelectTechnology::SetElseTool(TTool* aTool)
{
    // A null tool is ignored, so the else tool cannot be cleared here. It is added as a direct
    // element, not to the tool list, so ToolCount does not include it.
    if (!aTool)
        return;
    FElseTool = aTool;
    if (IndexOf(aTool) < 0)
        AddElement(aTool);
}

void TSelectTechnology::DoIt()
{
    // An out-of-range FSelIndex or a non-tool entry falls back to ElseTool. With neither, nothing
    // runs and the output is unchanged. Unlike the sequence, no parameters are passed and the
    // technology's input is kept.
    TTool* tool = FSelIndex >= 0 && FSelIndex < ToolCount() ? GetTool(FSelIndex) : nullptr;
    if (!tool)
        tool = FElseTool;
    if (!tool)
        return;
    tool->SetInput(FInPut);
    tool->DoIt();
    SetOutput(tool->FOutput);
}

void TSelectTechnology::Destroy()
{
    FElseTool = nullptr;
    inherited::Destroy();
}

// ---- start-up ----

void RegisterToolClasses()
{
    // Registers the eight tool-related classes with the program's class registry.
    RegisterKruvoClass(TProgressMessage::StaticClass());
    RegisterKruvoClass(TToolProperties::StaticClass());
    RegisterKruvoClass(TTool::StaticClass());
    RegisterKruvoClass(TResultTool::StaticClass());
    RegisterKruvoClass(TBooleanTool::StaticClass());
    RegisterKruvoClass(TTechnology::StaticClass());
    RegisterKruvoClass(TSeqTechnology::StaticClass());
    RegisterKruvoClass(TSelectTechnology::StaticClass());
}


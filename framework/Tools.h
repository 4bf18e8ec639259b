// Tools and technologies.
//
// A tool performs one operation: it takes its Input element, works on it in
// DoIt and leaves the result in Output. Tools carry parameters and a status
// set, report progress through framework messages and can build themselves
// from a tool model. A technology is a tool made of sub-tools: the sequential
// one chains them (each output becomes the next input), the select one runs
// one of them. Every executable thing of the system is a tool and is also
// driven by name through its published properties.
#pragma once

#include "framework/Messages.h"
#include "framework/Models.h"

// The status flags of a tool; bit n of the status set is the n-th value.
enum TToolStatus : uint8_t {
    st_FOCUSED,  // running: set by DoIt, cleared when the tool quits
    st_BUSY,
    st_BREAK,
    st_BREAK_AND_DOIT,
    st_DIE,
    st_Progress,  // a progress report is open
    st_NoProgress,
    st_IDLE,
    st_ZeroActivity,
    st_HighActivity,
};
inline constexpr const char* TToolStatusNames[] = {
    "st_FOCUSED", "st_BUSY",        "st_BREAK", "st_BREAK_AND_DOIT", "st_DIE",
    "st_Progress", "st_NoProgress", "st_IDLE",  "st_ZeroActivity",   "st_HighActivity",
};
inline constexpr TTypeInfo TypeInfo_TToolStatus = EnumTypeInfo("TToolStatus", TToolStatusNames);
inline constexpr TTypeInfo TypeInfo_TToolStatusSet = SetTypeInfo("TToolStatusSet", TypeInfo_TToolStatus);

// Further message codes that tools send.
inline constexpr int32_t tm_TextReport = 8;
inline constexpr int32_t tm_ProgressStart = 10;
inline constexpr int32_t tm_Progress = 11;
inline constexpr int32_t tm_ProgressMax = 12;
inline constexpr int32_t tm_ProgressEnd = 13;
inline constexpr int32_t tm_ProgressText = 14;
inline constexpr int32_t tm_ActivityEnded = 30;

// A report on a long operation: its start (name and range), the current
// value or a new maximum.
class TProgressMessage : public TKruvoMessage {
    LHP_CLASS(TProgressMessage, TKruvoMessage)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FMaxProgress = 0;
    int32_t FProgress = 0;
    int32_t FMinProgress = 0;
    QString FProcessName;
};

// The parameter list of a tool.
class TParameters : public TOwnerEntity {
    LHP_CLASS(TParameters, TOwnerEntity)
};

// The sub-tool list of a technology; its one owner is the technology.
class TTools : public TEnvelopeEntity {
    LHP_CLASS(TTools, TEnvelopeEntity)
};

// Registered for use in models and object files.
class TToolProperties : public TOwnerElement {
    LHP_CLASS(TToolProperties, TOwnerElement)
};

class TTool : public TOwnerEntity {
    LHP_CLASS(TTool, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    uint32_t FStatus = 0;
    TParameters* FParameters = nullptr;
    int32_t FError = 0;
    bool FDynamicTool = false;
    bool FClient = false;
    int32_t FMuteFileEvents = 0;
    TElement* FInPut = nullptr;   // not owned
    TElement* FOutput = nullptr;  // not owned

    bool HasStatus(TToolStatus s) const { return (FStatus >> s) & 1u; }
    void SetStatus(TToolStatus s, bool on);
    // Indexed accessors behind the Boolean status properties.
    bool GetStatusFlag(int32_t aFlag);
    void SetStatusFlag(int32_t aFlag, bool aValue);

    virtual void SetInput(TElement* aElement);
    virtual void SetOutput(TElement* aElement);
    virtual TParameters* GetParameters();
    virtual void SetParameters(TParameters* aParameters);
    virtual TElement* GetNameParameter(const QString& aName);
    virtual void SetNameParameter(const QString& aName, TElement* aElement);
    virtual void SetBreakWork(bool aValue);
    virtual void DoIt();
    virtual bool IsPossibleToQuit();
    virtual bool ReadyForZeroActivity();
    virtual void EndZeroActivity();
    virtual void CreateSelfByModel();
    virtual void CreateDynamicPart();
    virtual void DestroyDynamicPart();
    virtual void UpdateModel();
    virtual void on_tm_StartTask(TKruvoMessage*& aMessage, bool& Handled);
    virtual void on_tm_QuitTask(TKruvoMessage*& aMessage, bool& Handled);
    virtual void on_tm_EndTask(TKruvoMessage*& aMessage, bool& Handled);
    virtual void on_tm_Done(TKruvoMessage*& aMessage, bool& Handled);
    virtual QString NumberToPropertyName(int32_t aNumber);

    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
    void Destroy() override;

    TElement* GetInput() { return FInPut; }
    TElement* GetOutput() { return FOutput; }

    // Parameters.
    TElement* GetParameter(int32_t i);
    void PutParameter(int32_t i, TElement* aElement);
    void AddParameter(TElement* aParameter);
    void AddNamedParameter(TElement* aParameter);
    void FreeParameter(TElement* aParameter);
    void FreeParameters();
    bool GetNoParameters();

    // Numbered properties.
    QString GetPropertyNumber(int32_t aNumber);
    void SetPropertyNumber(int32_t aNumber, const QString& aValue);

    // The model.
    TToolModel* GetSelfModel();
    void SetSelfModel(TToolModel* aModel);

    // Progress reports.
    void StartProgress(const QString& ProcessName, int32_t MinProgress, int32_t MaxProgress);
    void SetProgress(int32_t aValue);
    void SetMaxProgress(int32_t aValue);
    void SetProgressText(const QString& aText);
    void EndProgress();

    // Published accessors.
    bool GetBreakWork();
    void SetHighActivity(bool aValue);
    void SetNextParameter(TElement* aElement) { AddNamedParameter(aElement); }

private:
    void PostProgress(int32_t aCode, const QString& aName, int32_t aMin, int32_t aMax, int32_t aProgress);
};

// A tool with a text result.
class TResultTool : public TTool {
    LHP_CLASS(TResultTool, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FResult;
};

// A tool with a Boolean result.
class TBooleanTool : public TTool {
    LHP_CLASS(TBooleanTool, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    bool FResult = false;
};

// A tool made of sub-tools.
class TTechnology : public TTool {
    LHP_CLASS(TTechnology, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TTools* FTools = nullptr;
    int32_t FActiveToolIndex = 0;

    virtual TTool* GetActiveTool();
    virtual int32_t GetActiveToolIndex();
    virtual void SetActiveTool(TTool* aTool);
    virtual void SetActiveToolIndex(int32_t aIndex);
    virtual void SetToolToAdd(TTool* aTool);
    virtual TTool* AddTool(TTool* aTool);
    virtual TTool* CreateToolByModel(TToolModel* aModel);
    virtual TElement* CreateTool(const QString& aClass, const QString& aName);
    virtual TTool* InsertTool(int32_t aIndex, TTool* aTool);
    virtual void RemoveTool(TTool* aTool);
    virtual void FreeTool(TTool* aTool);

    bool IsPossibleToQuit() override;
    bool ReadyForZeroActivity() override;
    void EndZeroActivity() override;
    void CreateSelfByModel() override;
    void CreateDynamicPart() override;
    void DestroyDynamicPart() override;
    void UpdateModel() override;
    void on_tm_EndTask(TKruvoMessage*& aMessage, bool& Handled) override;
    void Destroy() override;

    TTools* GetTools();
    TTool* GetTool(int32_t i);
    void PutTool(int32_t i, TElement* aElement);
    TElement* GetToolByName(const QString& aName);
    bool GetNoTools();
    int32_t ToolCount();  // 0 without a list; the list is not created
    void ExchangeFieldTool(TTool*& aField, TTool* aTool);

    // Writers of the action properties.
    void SetNewToolByModel(TToolModel* aModel) { CreateToolByModel(aModel); }
    void SetToolToFree(TTool* aTool) { FreeTool(aTool); }
    void SetToolToRemove(TTool* aTool) { RemoveTool(aTool); }
};

// Runs its sub-tools in order, each one's output the next one's input.
class TSeqTechnology : public TTechnology {
    LHP_CLASS(TSeqTechnology, TTechnology)
public:
    void DoIt() override;
    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
};

// Runs the sub-tool at SelIndex, or ElseTool when there is none there.
class TSelectTechnology : public TTechnology {
    LHP_CLASS(TSelectTechnology, TTechnology)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TTool> FElseTool;
    int32_t FSelIndex = 0;

    void DoIt() override;
    void SetElseTool(TTool* aTool);
    void Destroy() override;
};

// Registers the tool classes, in their start-up order.
void RegisterToolClasses();

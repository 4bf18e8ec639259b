// The script interpreter: `TCommandLine` reads a line-oriented script from a
// file or a list of lines, keeps its block structure (IF/ELSE, FOR, WHILE,
// REPEAT, FUNCTION) on a stack of `TFlowInfo` records, holds the script's
// variables and functions and executes each line as one statement: an
// assignment, the setting of the active element or a listing of values,
// resolved through paths, verbs and calls over the object model.
//
// The code is split by concern: T_cmdlnFlow.cpp holds runs, the block stack,
// variables, functions and their recursion copies; T_cmdlnStatements.cpp the
// statement executor and the resolution of one side of a statement;
// T_cmdlnVerbs.cpp the object verbs and the calls of script functions and
// tools.
//
// Rules the interpreter keeps:
// - Block words and comments are taken from the first word of a line only;
//   smart mode (one line per delivered message 23) interprets none of them.
// - Flow errors carry the 0-based line index (`GetErrorPosition`); an
//   exception that ends a run is reported with index + 1.
// - Result lines are cleared only by the next executed statement.
// - The interpreter holds no reference to an element it has freed: after
//   FREE or FREEALL, `ActiveElement` falls back to the world; the variables,
//   `ActualVar`, both statement sides and the FOR blocks that held a freed
//   element drop it. FREE refuses the world, the running interpreter and its
//   own lists, FREEALL the world.
// - A path step follows a text value only when it is the handle of a live
//   element; any other number is the path error.
// - A script function's first call runs the function itself, each nested
//   call a copy in `IterationCopies`, freed when that call returns. A called
//   function shares its caller's `Vars` and `Functions`.
#pragma once

#include "framework/Tools.h"
#include "framework/TypedValues.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

class TCommandLine;
namespace lhp {
void ReadScriptForCheck(const QByteArray& bytes);
}

enum TFlowInfoStatus : uint8_t {
    fi_IF_RUN,
    fi_IF_SKIP,
    fi_ELSE_RUN,
    fi_ELSE_SKIP,
    fi_FOR_Break,
    fi_FOR_Continue,
    fi_FOR_RUN,
    fi_Shadow,
};
inline constexpr const char* TFlowInfoStatusNames[] = {
    "fi_IF_RUN",    "fi_IF_SKIP",      "fi_ELSE_RUN", "fi_ELSE_SKIP",
    "fi_FOR_Break", "fi_FOR_Continue", "fi_FOR_RUN",  "fi_Shadow",
};
inline constexpr TTypeInfo TypeInfo_TFlowInfoStatus = EnumTypeInfo("TFlowInfoStatus", TFlowInfoStatusNames);

enum TFlowInfoType : uint8_t { fi_NULL, fi_IF, fi_FOR, fi_While, fi_Repeat, fi_Function };
inline constexpr const char* TFlowInfoTypeNames[] = {"fi_NULL",   "fi_IF",    "fi_FOR",
                                                     "fi_While",  "fi_Repeat", "fi_Function"};
inline constexpr TTypeInfo TypeInfo_TFlowInfoType = EnumTypeInfo("TFlowInfoType", TFlowInfoTypeNames);

// One block on the interpreter's stack. No reference is owned.
class TFlowInfo : public TOwnerElement {
    LHP_CLASS(TFlowInfo, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TFlowInfoStatus FStatus = fi_IF_RUN;
    TFlowInfoType FFlowType = fi_NULL;
    int32_t FActualIndex = 0;
    int32_t FFirstLine = 0;
    TEntity* FEntity = nullptr;
    TTypeElement* FVariable = nullptr;
    QString FCondition;
    TElement* F_Element = nullptr;
    bool F_In = false;
    TCommandLine* FaFunction = nullptr;

    // Whether lines inside this block are skipped.
    bool NewFlowIsShadow();
};

// A script variable that refers to an element; the declared class is
// recorded only.
class TElementVar : public TPointerElement {
    LHP_CLASS(TElementVar, TPointerElement)
public:
    const TClass* FElementClass = nullptr;
    const TClass* ElementClass() const { return FElementClass; }
};

// One resolved side of a statement.
struct TPropertyInfo {
    TElement* Element = nullptr;
    bool List = false;
    bool IsConstant = false;
    bool IsVariable = false;
    TTypeElement* Variable = nullptr;
    QString PropertyName;

    void Clear() { *this = TPropertyInfo(); }
};

class TCommandLine : public TTool {
    LHP_CLASS(TCommandLine, TTool)
public:
    TCommandLine();
    static void DeclareProperties(PropertyTableBuilder& p);

    // Published state.
    QString FLine;
    QString FActualDirectory;
    QString FFileName;
    TOwnerEntity* FVars = nullptr;
    TOwnerEntity* FLocalVars = nullptr;
    bool FLocVar = false;
    TOwnerEntity* FFunctions = nullptr;
    TOwnerEntity* FFlowInfos = nullptr;
    TTypeElement* FActualVar = nullptr;      // not owned
    TCommandLine* FActualFunction = nullptr;  // not owned
    bool FByDDE = false;
    bool FSmartMode = false;
    int32_t FIteration = -1;
    TOwnerEntity* FIterationCopies = nullptr;

    // Public state.
    TElement* FActiveElement = nullptr;  // not owned
    bool FDeleteResult = true;
    int32_t FLineNumber = 0;
    bool FComment = false;
    bool FActiveElementSetting = false;
    TPropertyInfo LeftSide;
    TPropertyInfo RightSide;

    // Property accessors.
    QString GetLine() { return FLine; }
    void SetLine(const QString& aValue) { FLine = aValue; }
    void SetNextLine(const QString& aValue) { GetLines().append(aValue); }
    QString GetActualDirectory() { return FActualDirectory; }
    void SetActualDirectory(const QString& aValue);
    QString GetFileName() { return FFileName; }
    void SetFileName(const QString& aValue);
    TOwnerEntity* GetVars();
    void SetVars(TOwnerEntity* aValue);
    TOwnerEntity* GetLocalVars();
    bool GetLocVar() { return FLocVar; }
    void SetLocVar(bool aValue) { FLocVar = aValue; }
    TOwnerEntity* GetFunctions();
    void SetFunctions(TOwnerEntity* aValue);
    TOwnerEntity* GetFlowInfos();
    TTypeElement* GetActualVar() { return FActualVar; }
    void SetActualVar(TTypeElement* aValue) { FActualVar = aValue; }
    TCommandLine* GetActualFunction() { return FActualFunction; }
    void SetActualFunction(TCommandLine* aValue) { FActualFunction = aValue; }
    TFlowInfo* GetLastFlowInfo();
    bool GetByDDE() { return FByDDE; }
    void SetByDDE(bool aValue) { FByDDE = aValue; }
    bool GetSmartMode() { return FSmartMode; }
    void SetSmartMode(bool aValue) { FSmartMode = aValue; }
    int32_t GetIteration() { return FIteration; }
    void SetIteration(int32_t aValue) { FIteration = aValue; }
    TOwnerEntity* GetIterationCopies();
    TCommandLine* GetLastIterationCopy();

    QStringList& GetLines();
    void SetLines(const QStringList& aLines);
    TElement* GetActiveElement() { return FActiveElement; }
    void SetActiveElement(TElement* aElement) { FActiveElement = aElement; }
    QString GetResultLine();
    void SetResultLine(const QString& aLine);
    QStringList& GetResultLines();
    bool GetResultLinesNoDuplicates() { return FResultLinesNoDuplicates; }
    void SetResultLinesNoDuplicates(bool aValue);

    // Runs.
    void DoIt() override;
    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
    QString NumberToPropertyName(int32_t aNumber) override;
    void SetInput(TElement* aElement) override;
    void Reset();
    void RunLines();
    bool CheckFlow(int32_t& Row);
    QString GetFirstWord(int32_t& Lasti);
    QString GetNextWord(int32_t Firsti, int32_t& Lasti, QChar& NextChar);
    bool Process_IF(const QString& S);
    void ReportError(const QString& aMessage, int32_t aCode);
    QString GetErrorPosition();

    // Variables and functions.
    bool IsVar(const QString& aName);
    bool IsFunction(const QString& aName);
    TType GetVarType(const QString& Styp, const TClass*& aClass);
    TTypeElement* AddVariable(const QString& aName, TType aType, const TClass* aClass);
    TCommandLine* AddFunction(const QString& aName);
    void IncIteration();
    void DecIteration();
    void NewIterationCopy();

    // Statements.
    void ExecuteLine();
    void CompileLine(const QString& S, TPropertyInfo& Info);
    QString InfoText(const TPropertyInfo& Info);
    void ListInfo(const TPropertyInfo& Info);
    TElement* OnlyCreateElement(const QString& aClass, const QString& aName);

    void Destroy() override;

private:
    // Flow.
    template <class T>
    TOwnerEntity* OwnList(TOwnerEntity*& aField, const char* aName);
    void SmartStep();
    void ReportRunError(const std::exception& e);
    void ReportFlowError(const QString& aMessage);
    TFlowInfo* PushFlow(TFlowInfoType aType);
    void PopFlow();
    void Record(TFlowInfo* aBlock);
    bool DefineFunction(int32_t Lasti);
    void StartFor(int32_t Lasti, int32_t Row);
    void EndFor(TFlowInfo* aBlock, int32_t& Row);
    bool BreakLoop(bool aContinue);
    void LoadScript(const QString& aPath);
    void DropSharedFunctions();

    // Statements.
    void Assign(TElement* aElement, bool aIsElement, const QString& aText, QStringList* aList);
    void StoreInto(TElement* aTarget, const QString& aProperty, TElement* aElement, bool aIsElement,
                   const QString& aText, QStringList* aList);
    void EvaluateBraces(const QString& S, TPropertyInfo& Info);
    void PathStep(const QString& t, bool first, TPropertyInfo& Info);
    void Declare(const QString& aName, const QString& aRest, TPropertyInfo& Info);

    // Verbs and calls; the position after the line part handled, 0 when the
    // line is finished.
    int32_t Verb(const QString& aName, const QString& S, int32_t from, int32_t bracket, TPropertyInfo& Info);
    void Call(const QString& aName, TPropertyInfo& Info);
    void FreeElementOfScript(TPropertyInfo& Info);
    void ForgetElement(TElement* aElement);
    // Runs a freeing and drops afterwards every reference of the interpreter
    // to an element that did not survive it; element variables that refer
    // to aElement (when given) become nil first.
    void FreeKeepingReferencesSound(TElement* aElement, const std::function<void()>& aFreeing);

    std::unique_ptr<QStringList> FLines;
    std::unique_ptr<QStringList> FResultLines;
    bool FResultLinesNoDuplicates = false;
    QStringList FParams;  // arguments of the current verb
    bool FCheckOnly = false;  // reading without effects: verbs and calls are skipped

    friend void lhp::ReadScriptForCheck(const QByteArray& bytes);
};

// Registers the interpreter's classes.
void RegisterCommandLineClasses();

namespace lhp {
// The reading side of a script file without executing anything: the file is
// decoded, each line goes through the comment and block words (`CheckFlow`,
// whose conditions and FOR paths are resolved) and `CompileLine` against a
// fresh world object, with every verb and call skipped. Errors of the
// script are reported into result lines, never raised.
void ReadScriptForCheck(const QByteArray& bytes);
}  // namespace lhp

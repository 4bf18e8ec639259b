// The script interpreter's runs and flow control: creation and properties,
// synchronous and smart-mode runs, the block stack walked by CheckFlow,
// script variables, function definitions with their recursion copies, error
// reports, and the reading-side check of a script file.
#include "script/T_cmdln.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "framework/SortedEntities.h"
#include "framework/World.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"
#include "script/creacond.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Message codes of the interpreter's own run.
constexpr int32_t tm_NextScriptLine = 23;

// NUL, tab and space are the only blanks for word scanning; a CR or other whitespace counts as
// part of a word.
bool IsBlankChar(QChar c)
{
    return c == QChar(0) || c == QLatin1Char('\t') || c == QLatin1Char(' ');
}

QString Upper(const QString& s)
{
    return s.toUpper();
}

// The lines of a script file: without a byte-order mark UTF-8 when valid,
// otherwise Windows-1250; CR LF or LF line ends.
QStringList ScriptLines(const QByteArray& bytes)
{
    // Splitting at LF and then chopping one trailing CR from each piece handles both line ends, so
    // "a\r\nb\r\n" gives "a", "b" and an empty piece.
    QStringList lines = lhp::DecodeTextFile(bytes).text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Only the single empty piece left by a final line end is dropped; empty lines inside the
    // script stay, and the runs skip them.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The framework's Exception carries its text in Message; any other std::exception is reported
// through what(), decoded as UTF-8.
QString ExceptionText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message;
    return QString::fromUtf8(e.what());
}

// Yields nullptr both for null and for an element that is not a TTypeElement, so callers test only
// once.
TTypeElement* AsTypeElement(TElement* e)
{
    return e && e->InheritsFrom(TTypeElement::StaticClass()) ? static_cast<TTypeElement*>(e) : nullptr;
}

}  // namespace

// ---- TFlowInfo, TElementVar ----

void TFlowInfo::DeclareProperties(PropertyTableBuilder& p)
{
    // Each block field is published under its name without the F prefix, so the stack can be read
    // through property paths.
    p.Add("Status", TypeInfo_TFlowInfoStatus).Field<&TFlowInfo::FStatus>();
    p.Add("FlowType", TypeInfo_TFlowInfoType).Field<&TFlowInfo::FFlowType>();
    p.Add("ActualIndex", TypeInfos::Integer).Field<&TFlowInfo::FActualIndex>();
    p.Add("FirstLine", TypeInfos::Integer).Field<&TFlowInfo::FFirstLine>();
    p.AddClass<TEntity>("Entity").Field<&TFlowInfo::FEntity>();
    p.AddClass<TTypeElement>("Variable").Field<&TFlowInfo::FVariable>();
    p.Add("Condition", TypeInfos::String).Field<&TFlowInfo::FCondition>();
    p.AddClass<TElement>("_Element").Field<&TFlowInfo::F_Element>();
    p.Add("_In", TypeInfos::Boolean).Field<&TFlowInfo::F_In>();
    p.AddClass<TCommandLine>("aFunction").Field<&TFlowInfo::FaFunction>();
}

LHP_IMPLEMENT_CLASS(TFlowInfo, TOwnerElement, "T_cmdln", &TFlowInfo::DeclareProperties)
LHP_IMPLEMENT_CLASS(TElementVar, TPointerElement, "T_cmdln", nullptr)

bool TFlowInfo::NewFlowIsShadow()
{
    // A shadowed block hides its lines whatever its type; a function block is always shadowed, so
    // it never reaches the switch with another status.
    if (FStatus == fi_Shadow)
        return true;
    // For loops, only CONTINUE hides the rest of the body; BREAK shadows the loop instead. For IF,
    // either skip status hides the lines, so fi_IF_RUN and fi_ELSE_RUN let them run.
    switch (FFlowType) {
    case fi_FOR:
    case fi_While:
    case fi_Repeat:
        return FStatus == fi_FOR_Continue;
    case fi_IF:
        return FStatus == fi_IF_SKIP || FStatus == fi_ELSE_SKIP;
    default:
        return false;
    }
}

// ---- TCommandLine: creation and properties ----

void TCommandLine::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Line", TypeInfos::String).Read<&TCommandLine::GetLine>().Write<&TCommandLine::SetLine>();
    // NextLine is write-only and not stored: each write appends one line to the held lines.
    p.Add("NextLine", TypeInfos::String).Write<&TCommandLine::SetNextLine>().NotStored();
    p.Add("ActualDirectory", TypeInfos::String)
        .Read<&TCommandLine::GetActualDirectory>()
        .Write<&TCommandLine::SetActualDirectory>();
    p.Add("FileName", TypeInfos::String)
        .Read<&TCommandLine::GetFileName>()
        .Write<&TCommandLine::SetFileName>();
    p.AddClass<TOwnerEntity>("Vars").Read<&TCommandLine::GetVars>().Write<&TCommandLine::SetVars>();
    p.AddClass<TOwnerEntity>("LocalVars").Read<&TCommandLine::GetLocalVars>();
    p.Add("LocVar", TypeInfos::Boolean).Read<&TCommandLine::GetLocVar>().Write<&TCommandLine::SetLocVar>();
    p.AddClass<TOwnerEntity>("Functions")
        .Read<&TCommandLine::GetFunctions>()
        .Write<&TCommandLine::SetFunctions>();
    p.AddClass<TOwnerEntity>("FlowInfos").Read<&TCommandLine::GetFlowInfos>();
    p.AddClass<TTypeElement>("ActualVar")
        .Read<&TCommandLine::GetActualVar>()
        .Write<&TCommandLine::SetActualVar>();
    p.AddClass<TCommandLine>("ActualFunction")
        .Read<&TCommandLine::GetActualFunction>()
        .Write<&TCommandLine::SetActualFunction>();
    p.AddClass<TFlowInfo>("LastFlowInfo").Read<&TCommandLine::GetLastFlowInfo>();
    p.Add("ByDDE", TypeInfos::Boolean).Read<&TCommandLine::GetByDDE>().Write<&TCommandLine::SetByDDE>();
    p.Add("SmartMode", TypeInfos::Boolean)
        .Read<&TCommandLine::GetSmartMode>()
        .Write<&TCommandLine::SetSmartMode>();
    p.Add("Iteration", TypeInfos::Integer)
        .Read<&TCommandLine::GetIteration>()
        .Write<&TCommandLine::SetIteration>();
    p.AddClass<TOwnerEntity>("IterationCopies").Read<&TCommandLine::GetIterationCopies>();
    p.AddClass<TCommandLine>("LastIterationCopy").Read<&TCommandLine::GetLastIterationCopy>();
}

LHP_IMPLEMENT_CLASS(TCommandLine, TTool, "T_cmdln", &TCommandLine::DeclareProperties)

TCommandLine::TCommandLine()
{
    // The world is the starting active element and the one it falls back to after a freeing.
    FActiveElement = World;
}

void TCommandLine::SetActualDirectory(const QString& aValue)
{
    // A folder written in Windows form gets the native separator.
    FActualDirectory = lhp::ToNativeForm(aValue);
    DoplnLomitko(FActualDirectory);
}

// Clearing the single line and the held lines makes the next DoIt, which prefers them, load and
// run the named file.
void TCommandLine::SetFileName(const QString& aValue)
{
    FFileName = aValue;
    FLine.clear();
    if (FLines)
        FLines->clear();
}

// The interpreter's own lists are created on first read and held in its
// element list, so that they are released with it.
template <class T>
TOwnerEntity* TCommandLine::OwnList(TOwnerEntity*& aField, const char* aName)
{
    // Created only on first read, so a list that was never read stays nullptr; callers that must
    // not create it test the field directly.
    if (!aField) {
        aField = new T();
        aField->SetName(QString::fromLatin1(aName));
        // Adding the list to the interpreter's own elements makes it owned by the interpreter;
        // Destroy relies on this when it only nulls the fields.
        AddElement(aField);
    }
    return aField;
}

TOwnerEntity* TCommandLine::GetVars()
{
    // Global variables live in a sorted list, while local variables and the block stack keep
    // insertion order.
    return OwnList<TSortedEntity>(FVars, "VAR:");
}

void TCommandLine::SetVars(TOwnerEntity* aValue)
{
    ExchangeFieldElement(FVars, aValue);
}

TOwnerEntity* TCommandLine::GetLocalVars()
{
    return OwnList<TOwnerEntity>(FLocalVars, "LOCVAR:");
}

TOwnerEntity* TCommandLine::GetFunctions()
{
    return OwnList<TSortedEntity>(FFunctions, "FUNC:");
}

void TCommandLine::SetFunctions(TOwnerEntity* aValue)
{
    ExchangeFieldElement(FFunctions, aValue);
}

TOwnerEntity* TCommandLine::GetFlowInfos()
{
    return OwnList<TOwnerEntity>(FFlowInfos, "Flow_Infos");
}

// The top of the block stack is the list's last element. This never creates the list and returns
// nullptr when it is missing or empty.
TFlowInfo* TCommandLine::GetLastFlowInfo()
{
    if (!FFlowInfos || FFlowInfos->GetCount() == 0)
        return nullptr;
    return static_cast<TFlowInfo*>(FFlowInfos->Get(FFlowInfos->GetLastIndex()));
}

TOwnerEntity* TCommandLine::GetIterationCopies()
{
    return OwnList<TOwnerEntity>(FIterationCopies, "ICopies");
}

// An Iteration of -1 or 0 means no nested call is running, so the function itself is returned; a
// level n above 0 maps to copy n-1. For example, Iteration 2 gives copies[1], or nullptr if fewer
// than two copies exist.
TCommandLine* TCommandLine::GetLastIterationCopy()
{
    if (FIteration <= 0)
        return this;
    TOwnerEntity* copies = GetIterationCopies();
    const int32_t i = FIteration - 1;
    if (i >= copies->GetCount())
        return nullptr;
    return static_cast<TCommandLine*>(copies->Get(i));
}

QStringList& TCommandLine::GetLines()
{
    if (!FLines)
        FLines = std::make_unique<QStringList>();
    return *FLines;
}

// The held line is cleared so that DoIt runs these lines instead of taking the single-line branch.
void TCommandLine::SetLines(const QStringList& aLines)
{
    FLine.clear();
    FLines = std::make_unique<QStringList>(aLines);
}

QString TCommandLine::GetResultLine()
{
    // Only the first result line is returned; it is empty when there are none.
    return FResultLines && !FResultLines->isEmpty() ? FResultLines->first() : QString();
}

void TCommandLine::SetResultLine(const QString& aLine)
{
    QStringList& lines = GetResultLines();
    if (!FResultLinesNoDuplicates) {
        lines.append(aLine);
        return;
    }
    // Sorted without duplicates, under the locale comparison with letter case ignored.
    int32_t i = 0;
    // A linear scan stops at the first line not less than the new one. Adding "B" to ["a","c"]
    // stops at "c" and gives ["a","B","c"]; adding "A" then meets "a" as equal and is dropped.
    while (i < lines.size() && LocaleCompareText(lines[i], aLine) < 0)
        ++i;
    if (i < lines.size() && LocaleCompareText(lines[i], aLine) == 0)
        return;
    lines.insert(i, aLine);
}

QStringList& TCommandLine::GetResultLines()
{
    if (!FResultLines)
        FResultLines = std::make_unique<QStringList>();
    return *FResultLines;
}

void TCommandLine::SetResultLinesNoDuplicates(bool aValue)
{
    FResultLinesNoDuplicates = aValue;
    if (!aValue || !FResultLines)
        return;
    // Turning the mode on re-inserts the old lines through SetResultLine, which sorts them and
    // drops duplicates; turning it off keeps the current order.
    const QStringList old = *FResultLines;
    FResultLines->clear();
    for (const QString& line : old)
        SetResultLine(line);
}

QString TCommandLine::NumberToPropertyName(int32_t aNumber)
{
    // Numbered properties 0 and 1 map to the file name and the directory; any other number has no
    // name.
    switch (aNumber) {
    case 0:
        return QStringLiteral("FileName");
    case 1:
        return QStringLiteral("ActualDirectory");
    default:
        return QString();
    }
}

void TCommandLine::SetInput(TElement* aElement)
{
    inherited::SetInput(aElement);
    // A null input leaves the active element as it was.
    if (aElement)
        FActiveElement = aElement;
}

void TCommandLine::Reset()
{
    // Only per-statement state is cleared here; the line number, variables and block stack are
    // kept.
    FActiveElementSetting = false;
    if (FResultLines)
        FResultLines->clear();
    LeftSide.Clear();
    RightSide.Clear();
}

// Functions share the caller's function list, and the list holds the
// functions: the last holder from outside breaks that circle so that the
// list and its functions are freed with it.
void TCommandLine::DropSharedFunctions()
{
    if (!FFunctions)
        return;
    TOwnerEntity* functions = FFunctions;
    // Owners of the function list that are themselves members of it are functions sharing it. This
    // interpreter is never counted among them, so it always counts as an outside holder.
    int32_t inside = 0;
    for (int32_t i = 0; i < functions->GetOwnersCount(); ++i) {
        TEntity* owner = functions->GetOwnerEntity(i);
        if (owner != this && owner && functions->IndexOf(owner) >= 0)
            ++inside;
    }
    // Clearing proceeds only when exactly one owner is outside the list. For example, M holding
    // list L with functions F and G gives three owners, two inside and one outside, so it
    // proceeds; a second outside holder makes two and returns.
    if (functions->GetOwnersCount() - inside != 1)
        return;
    for (int32_t i = 0; i < functions->GetCount(); ++i) {
        TElement* member = functions->Get(i);
        if (member == this || !member || !member->InheritsFrom(TCommandLine::StaticClass()))
            continue;
        auto* function = static_cast<TCommandLine*>(member);
        // Each member that shares this very list drops its field and its ownership, leaving the
        // outside holder as the list's last owner.
        if (function->FFunctions == functions) {
            function->FFunctions = nullptr;
            function->RemoveElement(functions);
        }
    }
}

void TCommandLine::Destroy()
{
    // This must run before FFunctions is nulled, since it reads that field.
    DropSharedFunctions();
    FLines.reset();
    FResultLines.reset();
    // Only the raw fields are nulled; the lists themselves are elements of the interpreter and go
    // with inherited::Destroy.
    FVars = nullptr;
    FLocalVars = nullptr;
    FFunctions = nullptr;
    FFlowInfos = nullptr;
    FIterationCopies = nullptr;
    FActualVar = nullptr;
    FActualFunction = nullptr;
    inherited::Destroy();
}

// ---- Runs ----

void TCommandLine::DoIt()
{
    // A single line is taken first, then the held lines, then the file in the actual directory; a
    // failure in any of them is caught below and reported with code 2.
    inherited::DoIt();
    FLineNumber = 0;
    try {
        if (!FLine.isEmpty()) {
            ExecuteLine();
            return;
        }
        if (FLines && !FLines->isEmpty()) {
            RunLines();
            return;
        }
        if (!FFileName.isEmpty()) {
            const QString path = lhp::NativePath(FActualDirectory + FFileName);
            if (QFileInfo(path).isFile()) {
                LoadScript(path);
                RunLines();
            } else {
                // A missing file is reported with code 1 and raises nothing.
                ReportError(QStringLiteral("Skriptový soubor ") + path + QStringLiteral(" nenalezen !"), 1);
            }
        }
    } catch (const std::exception& e) {
        ReportRunError(e);
    }
}

void TCommandLine::LoadScript(const QString& aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Skriptový soubor ") + aPath + QStringLiteral(" nelze číst"));
    // The file's lines replace any held lines; an unreadable file throws, and DoIt reports the
    // exception.
    GetLines() = ScriptLines(file.readAll());
}

void TCommandLine::ReportRunError(const std::exception& e)
{
    ReportError(QStringLiteral("Soubor ") + FFileName + QStringLiteral(", řádek.č.")
                    + QString::number(FLineNumber + 1) + QLatin1Char(':') + kCrLf + QLatin1Char('"') + FLine
                    + QLatin1Char('"') + QStringLiteral("\r\r\n") + QStringLiteral("Chyba: ")
                    + ExceptionText(e),
                2);
}

void TCommandLine::RunLines()
{
    // In smart mode the run only posts the first step message and returns at once; the steps
    // arrive one message each, with the tool marked busy.
    if (FSmartMode) {
        SetStatus(st_BUSY, true);
        FLineNumber = 0;
        PostMsg(tm_NextScriptLine, this, nullptr, false);
        return;
    }
    // Blocks left open by an earlier run are freed first, so each synchronous run starts with an
    // empty stack.
    if (FFlowInfos)
        FFlowInfos->FreeAll();
    if (FFlowInfos)
        FFlowInfos->Clear();
    const QStringList& lines = GetLines();
    int32_t i = 0;
    while (i < lines.size()) {
        FLineNumber = i;
        FLine = lines[i];
        // An empty line must advance the row here, because CheckFlow, which does the advance, is
        // not called for it.
        if (FLine.isEmpty()) {
            ++i;
        } else if (CheckFlow(i)) {
            ExecuteLine();
        }
        // Break work, set by flow errors or EXIT, ends the run after the current line and is reset
        // so the next run is not stopped.
        if (GetBreakWork()) {
            SetBreakWork(false);
            break;
        }
        // Pending messages are processed between lines so they can be handled while the script
        // runs.
        lhp::UI().ProcessPendingMessages();
    }
    // Clearing FLine keeps the next DoIt from taking the single-line branch with the last executed
    // line.
    FLineNumber = 0;
    FLine.clear();
}

void TCommandLine::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    inherited::HandleMessage(aMessage, Handled);
    // The step runs only for message 23 and only if the inherited handler left it unhandled.
    if (!Handled && aMessage && aMessage->FMessage == tm_NextScriptLine)
        SmartStep();
}

void TCommandLine::SmartStep()
{
    const QStringList& lines = GetLines();
    // Smart mode skips empty lines but calls no CheckFlow, so comments and block words are not
    // interpreted.
    while (FLineNumber < lines.size() && lines[FLineNumber].isEmpty())
        ++FLineNumber;
    if (FLineNumber >= lines.size()) {
        FLineNumber = 0;
        FLine.clear();
        SetStatus(st_BUSY, false);
        // At the end, the world's main tool gets tm_Done; without a world, only the busy status is
        // cleared.
        if (World)
            PostMsg(tm_Done, World->GetMainTool(), nullptr, false);
        return;
    }
    FLine = lines[FLineNumber];
    try {
        ExecuteLine();
    } catch (const std::exception& e) {
        ReportRunError(e);
        // Setting the index to the end makes the increment below push it past the size, so the
        // next message ends the run.
        FLineNumber = static_cast<int32_t>(lines.size());
    }
    ++FLineNumber;
    PostMsg(tm_NextScriptLine, this, nullptr, false);
}

void TCommandLine::ReportError(const QString& aMessage, int32_t aCode)
{
    // With ByDDE an error becomes a result line of the form "ERROR <code>: <message>"; otherwise
    // it is shown as an error dialog.
    if (FByDDE)
        SetResultLine(QStringLiteral("ERROR ") + QString::number(aCode) + QStringLiteral(": ") + aMessage);
    else
        lhp::UI().ShowMessage(aMessage, lhp::MessageKind::Error);
}

QString TCommandLine::GetErrorPosition()
{
    // The line index is 0-based here, unlike the 1-based index in ReportRunError.
    return kCrLf + FFileName + QStringLiteral(" ř.č.") + QString::number(FLineNumber) + kCrLf + FLine;
}

void TCommandLine::ReportFlowError(const QString& aMessage)
{
    ReportError(aMessage + GetErrorPosition(), 0);
    // Break work makes RunLines stop after the current line.
    SetBreakWork(true);
}

// ---- Words ----

QString TCommandLine::GetFirstWord(int32_t& Lasti)
{
    const int32_t len = static_cast<int32_t>(FLine.size());
    // Indices are 1-based. For "  IF x THEN", the word starts at 3 and the scan stops at the blank
    // at 5, so the result is "IF" with Lasti 5. FLine.mid(Lasti - 1) is then the rest of the line.
    int32_t i = 1;
    while (i <= len && IsBlankChar(FLine[i - 1]))
        ++i;
    const int32_t start = i;
    // A '.' also ends the first word.
    while (i <= len && !IsBlankChar(FLine[i - 1]) && FLine[i - 1] != QLatin1Char('.'))
        ++i;
    Lasti = i;
    return FLine.mid(start - 1, i - start);
}

QString TCommandLine::GetNextWord(int32_t Firsti, int32_t& Lasti, QChar& NextChar)
{
    const int32_t len = static_cast<int32_t>(FLine.size());
    // The scan starts at Firsti, or at 1 if Firsti is lower, and skips blanks. For "FUNCTION
    // f(a:Integer)" with Firsti 9, it returns "f" with Lasti 11 and NextChar '('.
    int32_t i = std::max(Firsti, 1);
    while (i <= len && IsBlankChar(FLine[i - 1]))
        ++i;
    const int32_t start = i;
    auto ends = [](QChar c) {
        return IsBlankChar(c) || c == QLatin1Char('(') || c == QLatin1Char('.') || c == QLatin1Char('=');
    };
    while (i <= len && !ends(FLine[i - 1]))
        ++i;
    // NextChar is the character that stopped the word, or NUL when the line ended.
    NextChar = i <= len ? FLine[i - 1] : QChar(0);
    Lasti = i;
    return FLine.mid(start - 1, i - start);
}

bool TCommandLine::Process_IF(const QString& S)
{
    // The condition text is compiled into a condition tree that can see both local and global
    // variables; the Owned holders release the creator and the tree on every path.
    Owned<TCondCreator> creator(new TCondCreator());
    creator->SetCommand(S);
    creator->SetLocalVars(GetLocalVars());
    creator->SetVars(GetVars());
    Owned<TElement> condition;
    try {
        creator->DoIt();
        condition.reset(creator->GetOutput());
    } catch (...) {
        // When DoIt throws, the output has not yet moved into condition, so it is freed here
        // before rethrowing.
        FreeObject(creator->GetOutput());
        throw;
    }
    auto* tree = static_cast<TCondition*>(condition.get());
    // The active element is passed as parameter item 0 before evaluation; CleanData then clears
    // the evaluation data once the result is taken.
    tree->SetParamItem(0, static_cast<TObject*>(FActiveElement));
    const bool holds = tree->IsTrue();
    tree->CleanData();
    return holds;
}

// ---- The block stack ----

TFlowInfo* TCommandLine::PushFlow(TFlowInfoType aType)
{
    // A new block starts as fi_IF_RUN; every caller sets the status it needs.
    auto* block = new TFlowInfo();
    block->FFlowType = aType;
    GetFlowInfos()->AddElement(block);
    return block;
}

void TCommandLine::PopFlow()
{
    // Does nothing on an empty stack.
    if (TFlowInfo* last = GetLastFlowInfo())
        FFlowInfos->FreeElement(last);
}

void TCommandLine::Record(TFlowInfo* aBlock)
{
    // Only blocks carrying a function record lines. This is how a function body collects its
    // lines, including nested block words, since shadowed inner blocks inherit FaFunction.
    if (aBlock && aBlock->FaFunction)
        aBlock->FaFunction->GetLines().append(FLine);
}

bool TCommandLine::CheckFlow(int32_t& Row)
{
    // Row is advanced before anything else, so a block opened here stores the index of the line
    // after its opening line as FFirstLine. Jumps back therefore land on the first body line and
    // do not re-read the header.
    ++Row;
    // "//" anywhere cuts the rest of the line; at index 0 the whole line is ignored.
    const int32_t comment = static_cast<int32_t>(FLine.indexOf(QStringLiteral("//")));
    if (comment == 0)
        return false;
    if (comment > 0)
        FLine = FLine.left(comment);

    int32_t Lasti = 0;
    const QString first = GetFirstWord(Lasti);
    if (first.isEmpty() || first.startsWith(QLatin1Char(';')))
        return false;
    // A line whose first word starts with '*' opens a comment block and is skipped. The next such
    // line closes it and continues through the checks below.
    if (first.startsWith(QLatin1Char('*'))) {
        FComment = !FComment;
        if (FComment)
            return false;
    } else if (FComment) {
        return false;
    }

    const QString word = Upper(first);
    TFlowInfo* last = GetLastFlowInfo();
    // The shadow test uses the top block before this line pushes anything.
    const bool underShadow = last && last->NewFlowIsShadow();

    // Function definitions are taken even inside a skipped block.
    if (word == QLatin1String("FUNCTION")) {
        DefineFunction(Lasti);
        return false;
    }
    if (word == QLatin1String("IF")) {
        // THEN is found case-insensitively anywhere in the line. For "IF a > 1 THEN", Lasti is 3
        // and THEN is at 9, so the condition is " a > 1 ".
        const int32_t then = static_cast<int32_t>(Upper(FLine).indexOf(QStringLiteral("THEN")));
        if (then < 0) {
            ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí THEN"));
            return false;
        }
        TFlowInfo* block = PushFlow(fi_IF);
        // Under a shadow the condition is not evaluated; the shadowed block still takes its END so
        // that the stack stays balanced.
        if (underShadow) {
            block->FStatus = fi_Shadow;
            block->FaFunction = last->FaFunction;
            Record(block);
        } else {
            // If THEN lies before the end of the first word, the condition is empty.
            const QString condition = then >= Lasti - 1 ? FLine.mid(Lasti - 1, then - (Lasti - 1)) : QString();
            block->FStatus = Process_IF(condition) ? fi_IF_RUN : fi_IF_SKIP;
        }
        return false;
    }
    if (word == QLatin1String("ELSE")) {
        if (!last || last->FFlowType != fi_IF) {
            ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí IF"));
            return false;
        }
        // A running IF turns to skipped ELSE and a skipped IF to running ELSE. Any other status,
        // such as shadow or an ELSE already seen, becomes shadow, and the line is recorded for a
        // function body.
        if (last->FStatus == fi_IF_RUN) {
            last->FStatus = fi_ELSE_SKIP;
        } else if (last->FStatus == fi_IF_SKIP) {
            last->FStatus = fi_ELSE_RUN;
        } else {
            last->FStatus = fi_Shadow;
            Record(last);
        }
        return false;
    }
    if (word == QLatin1String("FOR")) {
        StartFor(Lasti, Row);
        return false;
    }
    // WHILE evaluates its condition on entry, and a false condition shadows the whole body; REPEAT
    // always runs its body at least once.
    if (word == QLatin1String("WHILE") || word == QLatin1String("REPEAT")) {
        const bool isWhile = word == QLatin1String("WHILE");
        TFlowInfo* block = PushFlow(isWhile ? fi_While : fi_Repeat);
        if (underShadow) {
            block->FStatus = fi_Shadow;
            block->FaFunction = last->FaFunction;
            Record(block);
            return false;
        }
        if (isWhile) {
            // The condition text is kept so that END can evaluate it again.
            block->FCondition = FLine.mid(Lasti - 1);
            if (Process_IF(block->FCondition)) {
                block->FStatus = fi_FOR_RUN;
                block->FFirstLine = Row;
            } else {
                block->FStatus = fi_Shadow;
            }
        } else {
            block->FStatus = fi_FOR_RUN;
            block->FFirstLine = Row;
        }
        return false;
    }
    if (word == QLatin1String("END")) {
        if (!last) {
            ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí [IF,FOR,WHILE,Function] "));
            return false;
        }
        // A shadowed END pops its block; it is recorded unless it closes the function itself, so a
        // function's lines hold its body without its closing END.
        if (last->FStatus == fi_Shadow) {
            if (last->FFlowType != fi_Function)
                Record(last);
            PopFlow();
            return false;
        }
        switch (last->FFlowType) {
        case fi_IF:
            PopFlow();
            break;
        case fi_FOR:
            EndFor(last, Row);
            break;
        case fi_While:
            // Resetting to fi_FOR_RUN clears a CONTINUE, so the next pass runs in full.
            last->FStatus = fi_FOR_RUN;
            // A true condition jumps back to the first body line and keeps the block; a false one
            // pops it.
            if (Process_IF(last->FCondition))
                Row = last->FFirstLine;
            else
                PopFlow();
            break;
        // An END met in a running REPEAT leaves the block open; the stack waits for UNTIL.
        default:  // REPEAT: only UNTIL closes it
            break;
        }
        return false;
    }
    if (word == QLatin1String("UNTIL")) {
        if (!last || last->FFlowType != fi_Repeat) {
            ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí REPEAT "));
            return false;
        }
        if (last->FStatus == fi_Shadow) {
            Record(last);
            PopFlow();
            return false;
        }
        last->FStatus = fi_FOR_RUN;
        // Unlike WHILE, a true condition ends the loop and a false one jumps back.
        if (Process_IF(FLine.mid(Lasti - 1)))
            PopFlow();
        else
            Row = last->FFirstLine;
        return false;
    }
    if (word == QLatin1String("EXIT")) {
        if (underShadow)
            Record(last);
        else
            SetBreakWork(true);
        return false;
    }
    if (word == QLatin1String("BREAK") || word == QLatin1String("CONTINUE")) {
        if (!last) {
            ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] "));
            return false;
        }
        if (underShadow) {
            Record(last);
            return false;
        }
        BreakLoop(word == QLatin1String("CONTINUE"));
        return false;
    }
    // Any other line under a shadow is not executed; it is recorded when a function body is being
    // read.
    if (underShadow) {
        Record(last);
        return false;
    }
    return true;
}

bool TCommandLine::BreakLoop(bool aContinue)
{
    TOwnerEntity* stack = GetFlowInfos();
    // The search walks from the top for the nearest loop block. Blocks above it are shadowed, so
    // their lines are skipped and their ENDs only pop them.
    for (int32_t i = stack->GetLastIndex(); i >= 0; --i) {
        auto* block = static_cast<TFlowInfo*>(stack->Get(i));
        const bool loop = block->FFlowType == fi_FOR || block->FFlowType == fi_While
                          || block->FFlowType == fi_Repeat;
        if (loop) {
            for (int32_t j = stack->GetLastIndex(); j > i; --j)
                static_cast<TFlowInfo*>(stack->Get(j))->FStatus = fi_Shadow;
            // For a stack [FOR, IF], CONTINUE shadows the IF and marks the FOR fi_FOR_Continue;
            // the rest of the body is skipped and the FOR's END advances normally. BREAK shadows
            // the loop, so its END pops it without another pass.
            block->FStatus = aContinue ? fi_FOR_Continue : fi_Shadow;
            return true;
        }
    }
    // A stack with no loop block on it, such as only IFs, is a flow error.
    ReportFlowError(QStringLiteral("Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] "));
    return false;
}

// ---- Functions ----

bool TCommandLine::DefineFunction(int32_t Lasti)
{
    QChar next;
    int32_t after = 0;
    // The name is the word after FUNCTION; a name already defined is refused before anything is
    // added.
    const QString name = GetNextWord(Lasti, after, next);
    if (IsFunction(name)) {
        ReportFlowError(QStringLiteral("Duplikované jméno funkce "));
        return false;
    }
    TCommandLine* function = AddFunction(name);
    const int32_t open = static_cast<int32_t>(FLine.indexOf(QLatin1Char('(')));
    const int32_t close = static_cast<int32_t>(FLine.indexOf(QLatin1Char(')')));
    if (open < 0 || close < 0 || close < open) {
        ReportFlowError(QStringLiteral("Function Závorky - Chybí nebo špatné pořadí "));
        return false;
    }
    const QString list = FLine.mid(open + 1, close - open - 1);
    // Parameters in the parentheses are separated by commas or semicolons.
    static const TZnaky separators(",;");
    int32_t from = 1;
    while (from <= list.size()) {
        QString piece;
        int32_t nextFrom = 0;
        QChar delimiter;
        DejOrezaneSlovoDoOddelovace(list, separators, from, piece, nextFrom, delimiter);
        // An empty piece ends the parameter list, as does a piece with no delimiter after it.
        if (piece.isEmpty())
            break;
        QString parameter;
        QString typeWord;
        // A piece that does not split at ':' into a name and a type declares nothing.
        if (RozdelPodleZnaku(piece, QLatin1Char(':'), parameter, typeWord)) {
            parameter = TrimText(parameter);
            typeWord = TrimText(typeWord);
            const TClass* cls = nullptr;
            const TType type = function->GetVarType(typeWord, cls);
            if (type == _Other) {
                ReportFlowError(QStringLiteral("Proměnná - neznámý typ: ") + typeWord + QLatin1Char(' '));
                return false;
            }
            // A repeated parameter of the same type is kept; IsVar has just set FActualVar to it
            // for the type check.
            if (function->IsVar(parameter)) {
                if (function->FActualVar->GetTyp() != type) {
                    ReportError(QStringLiteral("Proměnná - redeklarace jiného typu: ") + list, 0);
                    SetBreakWork(true);
                    return false;
                }
            } else {
                // The function's FLocVar is set, so its parameters go into its own local list.
                function->AddVariable(parameter, type, cls);
            }
        }
        if (delimiter.isNull())
            break;
        from = nextFrom;
    }
    // The shadowed function block makes the following lines be recorded into the function, not
    // executed, until the function's END pops the block.
    TFlowInfo* block = PushFlow(fi_Function);
    block->FaFunction = function;
    block->FStatus = fi_Shadow;
    return true;
}

TCommandLine* TCommandLine::AddFunction(const QString& aName)
{
    // The function holds local variables and is added to this interpreter's function list; it also
    // becomes the actual function.
    auto* function = new TCommandLine();
    function->SetName(aName);
    function->FLocVar = true;
    GetFunctions()->AddElement(function);
    FActualFunction = function;
    return function;
}

bool TCommandLine::IsFunction(const QString& aName)
{
    if (aName.isEmpty())
        return false;
    TElement* found = GetFunctions()->FindElementName(aName);
    if (!found || !found->InheritsFrom(TCommandLine::StaticClass()))
        return false;
    // A successful lookup also makes the found function the actual function.
    FActualFunction = static_cast<TCommandLine*>(found);
    return true;
}

void TCommandLine::IncIteration()
{
    // Starting from -1, the first call gives 0 and no copy; a nested call gives 1 and creates copy
    // 0, and so on. DecIteration frees the newest copy on the way back.
    ++FIteration;
    if (FIteration > 0)
        NewIterationCopy();
}

void TCommandLine::DecIteration()
{
    --FIteration;
    if (FIterationCopies && FIterationCopies->GetCount() > 0)
        FIterationCopies->FreeElement(FIterationCopies->Get(FIterationCopies->GetLastIndex()));
}

void TCommandLine::NewIterationCopy()
{
    auto* copy = new TCommandLine();
    // A copy takes the function's name and lines and copies of its local variables. It starts from
    // the function's own locals, not from the previous copy.
    copy->SetName(GetName());
    GetIterationCopies()->AddElement(copy);
    copy->SetLines(GetLines());
    copy->FLocVar = FLocVar;
    TOwnerEntity* locals = GetLocalVars();
    for (int32_t i = 0; i < locals->GetCount(); ++i)
        if (TElement* variable = CreateElementCopy(locals->Get(i)))
            copy->GetLocalVars()->AddElement(variable);
}

// ---- Variables ----

bool TCommandLine::IsVar(const QString& aName)
{
    // Names are compared in upper case. Local variables are searched first when FLocVar is set,
    // then globals; a found element that is not a typed value does not count.
    const QString name = Upper(aName);
    if (name.isEmpty())
        return false;
    TElement* found = nullptr;
    if (FLocVar)
        found = GetLocalVars()->FindElementName(name);
    if (!found)
        found = GetVars()->FindElementName(name);
    TTypeElement* variable = AsTypeElement(found);
    if (!variable)
        return false;
    FActualVar = variable;
    return true;
}

TType TCommandLine::GetVarType(const QString& Styp, const TClass*& aClass)
{
    aClass = nullptr;
    // The five basic types match on the upper-cased word. A word starting with T is looked up as a
    // class under its original spelling and yields a pointer type with that class; anything else
    // is _Other.
    const QString word = Upper(Styp);
    if (word == QLatin1String("BOOLEAN"))
        return _Boolean;
    if (word == QLatin1String("CHAR"))
        return _Char;
    if (word == QLatin1String("FLOAT"))
        return _Float;
    if (word == QLatin1String("STRING"))
        return _String;
    if (word == QLatin1String("INTEGER"))
        return _Integer;
    if (word.startsWith(QLatin1Char('T'))) {
        if (const TClass* cls = GetKruvoClass(Styp)) {
            aClass = cls;
            return _Pointer;
        }
    }
    return _Other;
}

TTypeElement* TCommandLine::AddVariable(const QString& aName, TType aType, const TClass* aClass)
{
    TTypeElement* variable = nullptr;
    switch (aType) {
    case _Boolean:
        variable = new TBooleanElement();
        break;
    case _Char:
        variable = new TCharElement();
        break;
    case _Float:
        variable = new TFloatElement();
        break;
    case _String:
        variable = new TStringElement();
        break;
    case _Integer:
        variable = new TIntegerElement();
        break;
    case _Pointer: {
        auto* element = new TElementVar();
        element->FElementClass = aClass;
        variable = element;
        break;
    }
    default:
        // An unknown type adds nothing and returns nullptr.
        return nullptr;
    }
    // The upper-cased name is what IsVar searches for; the variable goes into the local list when
    // FLocVar is set.
    variable->SetName(Upper(aName));
    (FLocVar ? GetLocalVars() : GetVars())->AddElement(variable);
    FActualVar = variable;
    return variable;
}

// ---- FOR ----

void TCommandLine::StartFor(int32_t Lasti, int32_t Row)
{
    TFlowInfo* last = GetLastFlowInfo();
    // The block is pushed before the header is parsed, so even a shadowed or failed FOR has a
    // block for its END to pop.
    TFlowInfo* block = PushFlow(fi_FOR);
    if (last && last->NewFlowIsShadow()) {
        block->FStatus = fi_Shadow;
        block->FaFunction = last->FaFunction;
        Record(block);
        return;
    }
    QChar next;
    int32_t afterVar = 0;
    // The header reads "FOR <variable> IN|OUT <path>", and the path is the rest of the line after
    // the direction word.
    const QString variableName = GetNextWord(Lasti, afterVar, next);
    if (variableName.isEmpty()) {
        ReportFlowError(QStringLiteral("Cyklus FOR, chybí proměnná"));
        return;
    }
    int32_t afterWord = 0;
    const QString direction = Upper(GetNextWord(afterVar, afterWord, next));
    if (direction != QLatin1String("IN") && direction != QLatin1String("OUT")) {
        ReportFlowError(QStringLiteral("Cyklus FOR, chybí IN|OUT"));
        return;
    }
    block->F_In = direction == QLatin1String("IN");
    const QString path = TrimText(FLine.mid(afterWord - 1));

    TPropertyInfo info;
    // The path is resolved like one side of a statement; an element variable gives its element
    // directly.
    CompileLine(path, info);
    TElement* value = info.Element;
    const bool elementVariable = info.IsVariable && info.Variable && info.Variable->GetTyp() == _Pointer;
    // A property, constant or non-element variable is read as text and taken as an element handle.
    // Only a live element's handle is kept, so 0 or any other number leaves no element.
    if (!elementVariable && (!info.PropertyName.isEmpty() || info.IsConstant || info.IsVariable)) {
        const QString text = InfoText(info);
        bool ok = false;
        const int32_t handle = ScanWholeNumber(text, ok);
        TObject* held = ok && handle != 0 ? ObjectFromHandle(handle) : nullptr;
        value = held && held->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(held) : nullptr;
    }
    const QString quotedPath = QLatin1Char('"') + path + QLatin1Char('"');
    TEntity* entity = nullptr;
    // IN needs an entity and OUT any element. These errors stop nothing; the missing value makes
    // the block shadowed below.
    if (block->F_In) {
        if (value && value->InheritsFrom(TEntity::StaticClass()))
            entity = static_cast<TEntity*>(value);
        else
            ReportError(QStringLiteral("Cyklus FOR,") + quotedPath + QStringLiteral(" není entita ")
                            + GetErrorPosition(),
                        0);
    } else if (!value) {
        ReportError(QStringLiteral("Cyklus FOR,") + quotedPath + QStringLiteral(" not Assigned ")
                        + GetErrorPosition(),
                    0);
    }

    TTypeElement* variable = nullptr;
    if (IsVar(variableName)) {
        variable = FActualVar;
        // An existing variable of another kind shadows the loop and leaves it unbound.
        if (!variable->InheritsFrom(TElementVar::StaticClass())) {
            ReportError(QStringLiteral("Cyklus FOR, redeklarace proměnné \"") + variableName
                            + QStringLiteral("\" jiného typu [") + variable->GetTypeAsString()
                            + QStringLiteral("] ") + GetErrorPosition(),
                        0);
            block->FStatus = fi_Shadow;
            return;
        }
    } else {
        // A new loop variable is declared as an element variable of class TElement.
        variable = AddVariable(variableName, _Pointer, TElement::StaticClass());
    }
    block->FVariable = variable;
    block->FActualIndex = 0;
    block->FStatus = fi_FOR_RUN;
    block->FFirstLine = Row;
    // IN walks the entity's members from index 0, while OUT walks the entities that hold the
    // element; an empty sequence shadows the body.
    if (block->F_In) {
        block->FEntity = entity;
        if (!entity || entity->GetCount() == 0)
            block->FStatus = fi_Shadow;
        else
            variable->SetAsPointer(entity->Get(0));
    } else {
        block->F_Element = value;
        if (!value || value->GetOwnersCount() == 0)
            block->FStatus = fi_Shadow;
        else
            variable->SetAsPointer(value->GetOwnerEntity(0));
    }
}

void TCommandLine::EndFor(TFlowInfo* aBlock, int32_t& Row)
{
    // Resetting the status clears a CONTINUE before the next pass.
    aBlock->FStatus = fi_FOR_RUN;
    // With an entity of 3 members, the END after the pass at index 2 moves the index to 3, which
    // is past the last index, so the block is popped.
    ++aBlock->FActualIndex;
    if (aBlock->F_In) {
        // An entity freed by the loop's body ends the loop.
        if (!aBlock->FEntity || aBlock->FActualIndex > aBlock->FEntity->GetLastIndex()) {
            PopFlow();
            return;
        }
        aBlock->FVariable->SetAsPointer(aBlock->FEntity->Get(aBlock->FActualIndex));
        Row = aBlock->FFirstLine;
        return;
    }
    // OUT ends when its element is gone or the owner index runs past the owner count.
    if (aBlock->F_Element && aBlock->FActualIndex < aBlock->F_Element->GetOwnersCount()) {
        aBlock->FVariable->SetAsPointer(aBlock->F_Element->GetOwnerEntity(aBlock->FActualIndex));
        Row = aBlock->FFirstLine;
        return;
    }
    PopFlow();
}

// ---- The reading side of a script file ----

void RegisterCommandLineClasses()
{
    // Registration makes the interpreter's classes known to the framework's class registry.
    RegisterKruvoClass(TCommandLine::StaticClass());
    RegisterKruvoClass(TFlowInfo::StaticClass());
    RegisterKruvoClass(TElementVar::StaticClass());
}

namespace lhp {

void ReadScriptForCheck(const QByteArray& bytes)
{
    const QStringList lines = ScriptLines(bytes);
    // The check reads against a fresh world, so the script touches no live objects; the reader
    // skips verbs and calls and routes errors into result lines instead of dialogs.
    Owned<TWorld> world(new TWorld());
    Owned<TCommandLine> reader(new TCommandLine());
    reader->FCheckOnly = true;
    reader->FByDDE = true;
    reader->SetActiveElement(world.get());
    for (int32_t i = 0; i < lines.size(); ++i) {
        reader->FLineNumber = i;
        reader->FLine = lines[i];
        if (reader->FLine.isEmpty())
            continue;
        try {
            // CheckFlow gets a copy of the row, so loop jumps are ignored and each line is read
            // exactly once.
            int32_t row = i;
            if (!reader->CheckFlow(row))
                continue;
            QString left;
            QString right;
            // When the line splits into a left and a right side outside quotes, both sides are
            // compiled; otherwise only the left one is.
            const bool assignment = RozdelNazevHodnota(reader->FLine, left, right, TZnaky("\"'"));
            TPropertyInfo info;
            reader->CompileLine(left, info);
            if (assignment) {
                info.Clear();
                reader->CompileLine(right, info);
            }
        } catch (const std::exception&) {
            // Errors of the script are its content, not the reader's.
        }
        // Break work set by a flow error is reset, and result lines are cleared, so each line is
        // read independently of earlier errors.
        reader->SetBreakWork(false);
        if (reader->FResultLines)
            reader->FResultLines->clear();
    }
    // The reader's reference to the world is dropped before both owned objects are released.
    reader->SetActiveElement(nullptr);
}

}  // namespace lhp

// The script interpreter's object verbs (CLOSE, FREE, FREEALL, DOIT, the
// three FINDELEMENTBY searches, CREATE, CREATEELEMENT, CREATETOOL, CALL,
// INCLUDE), the calls of script functions and of tools by class name, and
// the creation of elements by class name.
#include "script/T_cmdln.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "framework/World.h"
#include "platform/UserInteraction.h"

#include <functional>
#include <vector>

namespace {

// Returns the element as a TEntity, or null when it is null or not an entity; the verbs that
// search or fill members depend on this.
TEntity* AsEntity(TElement* e)
{
    return e && e->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity*>(e) : nullptr;
}

// True for a side that names only an element, with no property, constant or variable.
bool IsBarePath(const TPropertyInfo& info)
{
    return info.PropertyName.isEmpty() && !info.IsConstant && !info.IsVariable;
}

// True when the text starts with either quote; an empty text gives false.
bool StartsWithQuote(const QString& s)
{
    return !s.isEmpty() && (s[0] == QLatin1Char('"') || s[0] == QLatin1Char('\''));
}

// Always throws; callers such as the entity lambda below rely on it never returning.
[[noreturn]] void WrongKind(int32_t bracket, const char* kind)
{
    throw Exception(QStringLiteral("Objekt na pozici ") + QString::number(bracket) + QLatin1Char(' ')
                    + QString::fromUtf8(kind));
}

}  // namespace

TElement* TCommandLine::OnlyCreateElement(const QString& aClass, const QString& aName)
{
    // Only registered classes derived from TElement are created. Anything else shows an error with
    // the script position and gives null.
    const TClass* cls = GetKruvoClass(aClass);
    TObject* created = cls && cls->InheritsFrom(TElement::StaticClass()) ? cls->Create() : nullptr;
    if (!created) {
        lhp::UI().ShowMessage(QStringLiteral("Neregistrovaná třída ") + aClass + GetErrorPosition(),
                              lhp::MessageKind::Error);
        return nullptr;
    }
    auto* element = static_cast<TElement*>(created);
    // The new element is named and returned; it is not put into any entity here.
    element->SetName(aName);
    return element;
}

int32_t TCommandLine::Verb(const QString& aName, const QString& S, int32_t from, int32_t bracket,
                           TPropertyInfo& Info)
{
    // The arguments, up to the closing bracket.
    static const TZnaky delimiters("(),");
    static const TZnaky quotes("\"'");
    FParams.clear();
    const int32_t len = static_cast<int32_t>(S.size());
    int32_t pos = from;
    bool closed = false;
    while (pos <= len) {
        QString token;
        int32_t next = 0;
        QChar delimiter;
        // Quoted tokens stay whole, so a ',' inside quotes does not split an argument. Empty
        // tokens are dropped: "(a,,b)" gives two arguments.
        DejSlovoSUvozovkami(S, delimiters, quotes, token, next, delimiter, pos);
        if (!token.isEmpty())
            FParams.append(token);
        pos = next;
        if (delimiter == QLatin1Char(')')) {
            closed = true;
            break;
        }
        // The text ended without ')'; this is reported only after the verb has run.
        if (delimiter.isNull())
            break;
    }
    // The arguments are copied because CompileLine and Call inside the verbs can refill FParams.
    // p1 falls back to p0, so CREATE(Box) names its element "Box".
    const QStringList params = FParams;
    const QString p0 = params.value(0);
    const QString p1 = params.size() > 1 ? params[1] : p0;
    // Works on a copy, because DoplnPrefixT takes its argument by reference.
    auto className = [&p0]() {
        QString name = p0;
        return DoplnPrefixT(name);
    };
    // Throws through WrongKind with the bracket position when the path so far is not an entity.
    auto entity = [&]() {
        TEntity* e = AsEntity(Info.Element);
        if (!e)
            WrongKind(bracket, "není Entita");
        return e;
    };

    const QString verb = aName.toUpper();
    if (FCheckOnly) {
        // Reading only: no verb and no call has an effect.
        Info.Element = nullptr;
    } else if (verb == QLatin1String("CLOSE")) {
        // Without a world nothing is posted and the verb does nothing.
        if (World)
            PostMsg(tm_QuitTask, World->GetMainTool(), nullptr, false);
    } else if (verb == QLatin1String("FREE")) {
        // The world, the running interpreter and its own lists stay: freeing
        // them would pull the ground from under the script and the program.
        TElement* e = Info.Element;
        if (e && (e == World || e == this || e == FVars || e == FLocalVars || e == FFunctions || e == FFlowInfos
                  || e == FIterationCopies))
            throw Exception(QStringLiteral("Objekt na pozici ") + QString::number(bracket)
                            + QStringLiteral(" nelze uvolnit"));
        FreeElementOfScript(Info);
    } else if (verb == QLatin1String("FREEALL")) {
        // The members go as with FREE: no reference to them is kept.
        TEntity* e = entity();
        // The members of the world itself may not all be freed. With no single element given, no
        // variable is cleared by match, but every held slot is still checked by its handle.
        if (e == World)
            throw Exception(QStringLiteral("Objekt na pozici ") + QString::number(bracket)
                            + QStringLiteral(" nelze uvolnit"));
        FreeKeepingReferencesSound(nullptr, [e]() { e->FreeAll(); });
    } else if (verb == QLatin1String("DOIT")) {
        if (!Info.Element || !Info.Element->InheritsFrom(TTool::StaticClass()))
            WrongKind(bracket, "není Tool");
        auto* tool = static_cast<TTool*>(Info.Element);
        // The tool takes over the interpreter's st_NoProgress setting.
        tool->SetStatus(st_NoProgress, HasStatus(st_NoProgress));
        tool->DoIt();
    } else if (verb == QLatin1String("FINDELEMENTBYNAME")) {
        // The search may find nothing; the null element then ends CompileLine's walk.
        Info.Element = entity()->FindElementName(p0);
    } else if (verb == QLatin1String("FINDELEMENTBYCLASS")) {
        TEntity* e = entity();
        Info.Element = e->FindElementClass(FindKruvoClass(className()));
    } else if (verb == QLatin1String("FINDELEMENTBYPROPERTY")) {
        TEntity* e = entity();
        // One argument and two arguments call different FindElementByProperty overloads.
        Info.Element = params.size() <= 1 ? e->FindElementByProperty(p0) : e->FindElementByProperty(p0, p1);
    } else if (verb == QLatin1String("CREATE")) {
        const QString name = className();
        FindKruvoClass(name);
        // The new element becomes the path's element, held by no entity. CREATEELEMENT and
        // CREATETOOL instead create inside the current element and leave the path where it was.
        Info.Element = OnlyCreateElement(name, p1);
    } else if (verb == QLatin1String("CREATEELEMENT")) {
        const QString name = className();
        FindKruvoClass(name);
        entity()->CreateElement(name, p1);
    } else if (verb == QLatin1String("CREATETOOL")) {
        const QString name = className();
        FindKruvoClass(name);
        if (!Info.Element || !Info.Element->InheritsFrom(TTechnology::StaticClass()))
            WrongKind(bracket, "není Technology");
        static_cast<TTechnology*>(Info.Element)->CreateTool(name, p1);
    } else if (verb == QLatin1String("CALL")) {
        // CALL runs another script file in a fresh interpreter that shares only the active
        // element. INCLUDE also shares variables and functions, and compiles its argument as a
        // side, so the file name may be a constant or a variable.
        Owned<TCommandLine> script(new TCommandLine());
        script->SetFileName(DejUplnouCestu(p0));
        script->SetActiveElement(FActiveElement);
        script->DoIt();
    } else if (verb == QLatin1String("INCLUDE")) {
        TPropertyInfo file;
        CompileLine(p0, file);
        const QString path = DejUplnouCestu(InfoText(file));
        Owned<TCommandLine> script(new TCommandLine());
        script->SetFileName(path);
        script->SetActiveElement(FActiveElement);
        script->SetVars(GetVars());
        script->SetFunctions(GetFunctions());
        script->DoIt();
    } else {
        // FParams is restored from the copy because Call reads its arguments from it.
        FParams = params;
        Call(aName, Info);
    }

    if (!closed)
        throw Exception(QStringLiteral("Syntaktická chyba - na pozici ") + QString::number(pos - 1)
                        + QStringLiteral(" očekávám ") + QStringLiteral(" \")\""));
    const int32_t closing = pos - 1;
    QString rest;
    int32_t next = 0;
    QChar delimiter;
    // After ')' the line may end (0 is returned) or go on with '.', whose following position is
    // returned; any other delimiter is a syntax error.
    DejSlovoDoOddelovace(S, TZnaky("\"'(),."), pos, rest, next, delimiter);
    if (delimiter.isNull())
        return 0;
    if (delimiter == QLatin1Char('.'))
        return next;
    throw Exception(QStringLiteral("Syntaktická chyba - na pozici ") + QString::number(closing)
                    + QStringLiteral(" očekávám ") + QStringLiteral("\".\" nebo nic"));
}

void TCommandLine::Call(const QString& aName, TPropertyInfo& Info)
{
    const QStringList args = FParams;
    TCommandLine* function = nullptr;
    TTool* callee = nullptr;
    Owned<TTool> tool;
    // A script function runs on the newest copy of its iteration level, so recursive calls do not
    // share locals. It receives this interpreter's variables and functions.
    if (IsFunction(aName)) {
        function = FActualFunction;
        function->IncIteration();
        TCommandLine* level = function->GetLastIterationCopy();
        level->SetVars(GetVars());
        level->SetFunctions(GetFunctions());
        callee = level;
    } else {
        QString name = aName;
        const TClass* cls = GetKruvoClass(DoplnPrefixT(name));
        TObject* created = cls && cls->InheritsFrom(TTool::StaticClass()) ? cls->Create() : nullptr;
        if (!created)
            throw Exception(QStringLiteral("chybná funkce: ") + aName);
        // A tool created by class name is owned here and freed when Call returns.
        tool.reset(static_cast<TTool*>(created));
        callee = tool.get();
    }
    // The level of a function call is left however the call ends.
    struct LevelGuard {
        TCommandLine* function;
        ~LevelGuard()
        {
            if (function)
                function->DecIteration();
        }
    } guard{function};

    callee->SetStatus(st_NoProgress, HasStatus(st_NoProgress));
    // The callee's input is the element of the path before the call, or the active element when
    // there is none.
    callee->SetInput(Info.Element ? Info.Element : FActiveElement);
    for (int32_t i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString value;
        const int32_t colon = static_cast<int32_t>(arg.indexOf(QLatin1Char(':')));
        // "Width: 10" is a named argument: the text after the colon is compiled and stored in the
        // property "Width". A "::" keeps the whole argument as a positional text, and a quoted
        // argument is never split at a colon.
        if (!StartsWithQuote(arg) && colon >= 0) {
            const QString after = arg.mid(colon + 1);
            if (!after.startsWith(QLatin1Char(':'))) {
                TPropertyInfo named;
                CompileLine(TrimText(after), named);
                callee->SetPropertyStringByName(TrimText(arg.left(colon)), InfoText(named));
                continue;
            }
            value = arg;
        } else {
            TPropertyInfo positional;
            CompileLine(arg, positional);
            // A positional bare path passes its element's handle number, 0 when it has no element.
            value = IsBarePath(positional)
                        ? QString::number(positional.Element ? ObjectHandle(positional.Element) : 0)
                        : InfoText(positional);
        }
        // A function gets argument i in its i-th local variable, when that is a typed variable;
        // further arguments are dropped. A tool gets it by number.
        if (function) {
            TOwnerEntity* locals = static_cast<TCommandLine*>(callee)->GetLocalVars();
            if (i < locals->GetCount() && locals->Get(i)
                && locals->Get(i)->InheritsFrom(TTypeElement::StaticClass()))
                static_cast<TTypeElement*>(locals->Get(i))->SetAsString(value);
        } else {
            callee->SetPropertyNumber(i, value);
        }
    }
    callee->DoIt();
    // A function's result is its first result line, as a constant.
    if (function) {
        Info.Element = nullptr;
        Info.IsConstant = true;
        Info.PropertyName = static_cast<TCommandLine*>(callee)->GetResultLine();
        return;
    }
    Info.Element = callee->GetOutput();
    // A result tool's text becomes a constant; the element stays as the output, so a following
    // path step can still use it.
    if (callee->InheritsFrom(TResultTool::StaticClass())) {
        Info.IsConstant = true;
        Info.PropertyName = static_cast<TResultTool*>(callee)->FResult;
    }
}

// FREE: the element is freed, and the interpreter lets go of every
// reference it held to it or to anything freed with it (an entity's members
// go with it), so that no later line reads freed memory.
void TCommandLine::FreeElementOfScript(TPropertyInfo& Info)
{
    // The side lets go of the element before it is freed.
    TElement* element = Info.Element;
    Info.Element = nullptr;
    if (!element)
        return;
    ForgetElement(element);
}

void TCommandLine::ForgetElement(TElement* aElement)
{
    FreeKeepingReferencesSound(aElement, [aElement]() { aElement->Free(); });
}

void TCommandLine::FreeKeepingReferencesSound(TElement* aElement, const std::function<void()>& aFreeing)
{
    // Each watched slot remembers its element's handle before the freeing; afterwards a handle
    // that no longer yields the same object means the element is gone.
    std::vector<std::function<void()>> checks;
    // A reference held in `slot` is dropped (set to `fallback`) when its
    // element is no longer live after the freeing.
    // A slot inside a block is left alone when the block itself went.
    auto watch = [&checks](auto*& slot, auto* fallback, uint32_t holder = 0) {
        if (!slot)
            return;
        const uint32_t handle = ObjectHandle(slot);
        // The slot's address is kept; the slots belong to this interpreter or to a block, and a
        // block's slots are only touched while the block still resolves.
        auto** where = &slot;
        checks.push_back([where, handle, fallback, holder]() {
            if (holder != 0 && !ObjectFromHandle(holder))
                return;
            if (ObjectFromHandle(handle) != static_cast<TObject*>(*where))
                *where = fallback;
        });
    };
    // A lost active element falls back to the world; every other reference becomes null.
    watch(FActiveElement, static_cast<TElement*>(World));
    watch(FActualVar, static_cast<TTypeElement*>(nullptr));
    watch(FActualFunction, static_cast<TCommandLine*>(nullptr));
    for (TPropertyInfo* side : {&LeftSide, &RightSide}) {
        watch(side->Element, static_cast<TElement*>(nullptr));
        watch(side->Variable, static_cast<TTypeElement*>(nullptr));
    }
    std::vector<std::pair<TFlowInfo*, uint32_t>> blocks;
    if (FFlowInfos)
        for (int32_t i = 0; i < FFlowInfos->GetCount(); ++i)
            if (auto* block = static_cast<TFlowInfo*>(FFlowInfos->Get(i))) {
                const uint32_t holder = ObjectHandle(block);
                blocks.emplace_back(block, holder);
                watch(block->FEntity, static_cast<TEntity*>(nullptr), holder);
                watch(block->F_Element, static_cast<TElement*>(nullptr), holder);
                watch(block->FVariable, static_cast<TTypeElement*>(nullptr), holder);
            }
    // Element variables that refer to the element become nil.
    for (TOwnerEntity* vars : {FLocalVars, FVars}) {
        if (!vars)
            continue;
        for (int32_t i = 0; i < vars->GetCount(); ++i) {
            TElement* member = vars->Get(i);
            if (member && member->InheritsFrom(TTypeElement::StaticClass())) {
                auto* variable = static_cast<TTypeElement*>(member);
                // Only variables pointing at the given element itself are cleared here, before the
                // freeing, so no freed pointer is compared.
                if (aElement && variable->GetTyp() == _Pointer && variable->GetAsPointer() == aElement)
                    variable->SetAsPointer(nullptr);
            }
        }
    }
    // The check closures run only after the freeing, because only then is it known which handles
    // died.
    aFreeing();
    for (const auto& check : checks)
        check();
    // Blocks that were freed themselves are skipped through their handle; fi_Shadow blocks are
    // left as they are.
    for (const auto& [block, holder] : blocks)
        if (ObjectFromHandle(holder) && block->FFlowType == fi_FOR && !block->FVariable && block->FStatus != fi_Shadow) {
            // A loop without its variable cannot go on: it ends at its END.
            block->FEntity = nullptr;
            block->F_Element = nullptr;
        }
}

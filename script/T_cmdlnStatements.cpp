// The script interpreter's statement executor: assignments, the setting of
// the active element and listings, the resolution of one side of a
// statement (paths, constants, variables, declarations and expressions in
// braces), its text value and its listing into the result lines.
#include "script/T_cmdln.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "framework/World.h"
#include "script/creacond.h"

namespace {

// Returns the object as a TElement only when it inherits from TElement; a null or foreign object
// gives null, so callers test the result instead of casting blindly.
TElement* AsElement(TObject* o)
{
    return o && o->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(o) : nullptr;
}

// Same test for TEntity: null, or an element that is not an entity, gives null, which callers take
// to mean "has no members to search or list".
TEntity* AsEntity(TElement* e)
{
    return e && e->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity*>(e) : nullptr;
}

// A side that names only an element: a lone "World" or "ACTIVEELEMENT" leaves the property name
// empty and sets neither flag. Such a side stands for the element itself, not for a text.
bool IsBarePath(const TPropertyInfo& info)
{
    return info.PropertyName.isEmpty() && !info.IsConstant && !info.IsVariable;
}

}  // namespace

void TCommandLine::ExecuteLine()
{
    Reset();
    QString left;
    QString right;
    // The returned flag tells whether the line is an assignment; the quote characters are passed
    // along to the split. Without an assignment only the left side is listed.
    const bool assignment = RozdelNazevHodnota(FLine, left, right, TZnaky("\"'"));
    // The keyword is compared in upper case, so "activeelement = ..." also matches. The left side
    // is then not compiled, because the right side alone chooses the new active element.
    if (left.toUpper() == QLatin1String("ACTIVEELEMENT")) {
        FActiveElementSetting = true;
        if (!assignment) {
            ReportError(QStringLiteral("Chyba .. nastavení aktivního elementu: ") + FLine, 3);
            return;
        }
    } else {
        CompileLine(left, LeftSide);
    }
    if (!assignment) {
        ListInfo(LeftSide);
        return;
    }
    CompileLine(right, RightSide);

    // The right side is tried in order: a list is refused; a property name is looked up as an
    // element held by that property, then as a named member of an entity; with no name, the
    // resolved element itself becomes active.
    if (FActiveElementSetting) {
        if (RightSide.List) {
            ReportError(QStringLiteral("Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo "
                                       "ELEMENT nahraďte názvem property): ")
                            + FLine,
                        4);
        } else if (!RightSide.PropertyName.isEmpty()) {
            TElement* found = RightSide.Element
                                  ? AsElement(PropertyElementOf(RightSide.Element, RightSide.PropertyName))
                                  : nullptr;
            if (!found)
                if (TEntity* entity = AsEntity(RightSide.Element))
                    found = entity->FindElementName(RightSide.PropertyName);
            if (found)
                FActiveElement = found;
            else
                ReportError(QStringLiteral("Chyba .. Nemohu nalézt objekt ") + RightSide.PropertyName, 5);
        } else {
            FActiveElement = RightSide.Element;
        }
        return;
    }

    // The value: an element, or a text listed into the result lines.
    TElement* element = nullptr;
    bool isElement = false;
    QString text;
    // Three kinds of value: a pointer variable and a bare path give an element; anything else is
    // listed into the result lines, and the text comes from GetResultLine.
    if (RightSide.IsVariable && RightSide.Variable && RightSide.Variable->GetTyp() == _Pointer) {
        isElement = true;
        element = RightSide.Variable->GetAsPointer();
    } else if (IsBarePath(RightSide)) {
        isElement = true;
        element = RightSide.Element;
    } else {
        ListInfo(RightSide);
        text = GetResultLine();
    }
    std::unique_ptr<QStringList> list;
    if (RightSide.List) {
        // A listed right side stores all its lines; a bare path listed nothing.
        if (isElement)
            element = nullptr;
        else
            list = std::make_unique<QStringList>(GetResultLines());
    }
    // The list is owned here and freed when this method returns; Assign gets null when the right
    // side was not a list.
    Assign(element, isElement, text, list.get());
}

void TCommandLine::Assign(TElement* aElement, bool aIsElement, const QString& aText, QStringList* aList)
{
    // The left side is checked in this order: a list over an entity's members, then a variable,
    // then a property of one element. The first that matches ends the method.
    if (LeftSide.List) {
        TEntity* entity = AsEntity(LeftSide.Element);
        if (!entity) {
            ReportError(QStringLiteral("Chyba .. Základ seznamu na levé straně není entita (nebo je objekt "
                                       "poškozen) : ")
                            + FLine,
                        7);
            return;
        }
        // Every member gets the same property and value; null members pass through StoreInto,
        // which ignores them.
        for (int32_t i = 0; i < entity->GetCount(); ++i)
            StoreInto(entity->Get(i), LeftSide.PropertyName, aElement, aIsElement, aText, aList);
        return;
    }
    // An element goes only into a pointer variable (error 8). A text goes in as a string, a list
    // as its lines joined by CR LF, and a conversion that throws becomes error 8 too.
    if (LeftSide.IsVariable && LeftSide.Variable) {
        if (aIsElement) {
            if (LeftSide.Variable->GetTyp() != _Pointer) {
                ReportError(QStringLiteral("Proměnná na levé straně není element: ") + FLine, 8);
                return;
            }
            LeftSide.Variable->SetAsPointer(aElement);
            return;
        }
        try {
            LeftSide.Variable->SetAsString(aList ? aList->join(QStringLiteral("\r\n")) : aText);
        } catch (const std::exception&) {
            ReportError(QStringLiteral("Chyba .. výsledek na pravé straně výrazu: ") + FLine, 8);
        }
        return;
    }
    // A plain target needs both an element and a property name; a side such as "World" with no
    // property cannot be assigned to.
    if (!LeftSide.Element || LeftSide.PropertyName.isEmpty()) {
        ReportError(QStringLiteral("Chyba .. Chybný objekt nebo properta na levé straně výrazu : ") + FLine, 9);
        return;
    }
    StoreInto(LeftSide.Element, LeftSide.PropertyName, aElement, aIsElement, aText, aList);
}

// A list value has no object form here: it is stored as its lines, one
// after another, where a text is taken.
void TCommandLine::StoreInto(TElement* aTarget, const QString& aProperty, TElement* aElement, bool aIsElement,
                             const QString& aText, QStringList* aList)
{
    // A null target is skipped without an error, which lets list members that are null be passed
    // over.
    if (!aTarget)
        return;
    if (aIsElement) {
        SetPropertyElementOf(aTarget, aProperty, aElement);
        return;
    }
    aTarget->SetPropertyStringByName(aProperty, aList ? aList->join(QStringLiteral("\r\n")) : aText);
}

void TCommandLine::CompileLine(const QString& S, TPropertyInfo& Info)
{
    // Every side starts from the active element, so a relative path such as "Name" reads the
    // active element's property.
    Info.Element = FActiveElement;
    // A text such as "{a+b}" is an expression and is handled whole. A single "{" is too short and
    // is parsed as a path.
    if (S.size() > 1 && S[0] == QLatin1Char('{')) {
        EvaluateBraces(S, Info);
        return;
    }
    static const TZnaky delimiters("\"'(),.:");
    const int32_t len = static_cast<int32_t>(S.size());
    // Positions count from 1, so the loop runs while pos <= len. It also stops as soon as a step
    // leaves no element, e.g. a search that found nothing.
    int32_t pos = 1;
    bool first = true;
    while (pos <= len && Info.Element) {
        QString token;
        int32_t next = 0;
        QChar delimiter;
        DejOrezaneSlovoDoOddelovace(S, delimiters, pos, token, next, delimiter);
        const char16_t d = delimiter.unicode();
        // A token that no delimiter ended is the last one. WORLD, ACTIVEELEMENT and a known
        // variable count only as the first token; anything else becomes the property name. For
        // "World.Size", "World" ends at '.', and "Size" becomes the name.
        if (delimiter.isNull()) {
            const QString up = token.toUpper();
            if (up == QLatin1String("VAR"))
                return;
            if (first && up == QLatin1String("WORLD")) {
                Info.Element = World;
            } else if (first && up == QLatin1String("ACTIVEELEMENT")) {
                Info.Element = FActiveElement;
            } else if (first && IsVar(token)) {
                Info.IsVariable = true;
                Info.Variable = FActualVar;
                if (FActualVar->GetTyp() == _Pointer)
                    Info.Element = FActualVar->GetAsPointer();
            } else {
                Info.PropertyName = token;
            }
            return;
        }
        switch (d) {
        // A quoted constant ends the side: the token before the quote is dropped and nothing after
        // the closing quote is read.
        case u'"': {
            QString text;
            QChar end;
            DejSlovoDoOddelovace(S, TZnaky("\""), next, text, next, end);
            Info.PropertyName = text;
            Info.IsConstant = true;
            return;
        }
        case u'\'': {
            QString text;
            QChar end;
            DejOrezaneSlovoDoOddelovace(S, TZnaky("'"), next, text, next, end);
            Info.PropertyName = text;
            Info.IsConstant = true;
            return;
        }
        // The token before '(' is the verb or function name; next - 1 is the bracket's position,
        // used in error texts. A return of 0 means nothing follows the ')', otherwise the path
        // goes on from the returned position.
        case u'(': {
            const int32_t after = Verb(token, S, next, next - 1, Info);
            if (after == 0)
                return;
            pos = after;
            break;
        }
        case u'.':
            PathStep(token, first, Info);
            pos = next;
            break;
        // "name: type" declares a variable; the rest of the line from the colon is handed to
        // Declare, which reads the type up to ';'.
        case u':':
            Declare(token, S.mid(next - 1), Info);
            return;
        default:  // "," or ")": the token is dropped
            pos = next;
            break;
        }
        // Cleared after the first token, so keywords and variables are only recognised at the
        // start of a path.
        first = false;
    }
}

void TCommandLine::EvaluateBraces(const QString& S, TPropertyInfo& Info)
{
    // The side is a constant "0" unless the expression yields a typed value, so a failed compile
    // still leaves a usable text.
    Info.IsConstant = true;
    Info.PropertyName = QStringLiteral("0");
    const int32_t close = static_cast<int32_t>(S.indexOf(QLatin1Char('}')));
    // With S = "{a}" the brace is at 2 and mid(1, 1) gives "a"; without a '}' the rest of the text
    // is taken.
    const QString expression = close < 0 ? S.mid(1) : S.mid(1, close - 1);
    Owned<TExpressionCreator> creator(new TExpressionCreator());
    creator->SetCommand(expression);
    creator->SetLocalVars(GetLocalVars());
    creator->SetVars(GetVars());
    creator->DoIt();
    TElement* output = creator->GetOutput();
    // Only an operator tree can be run; any other output is freed and the constant stays "0".
    if (!output || !output->InheritsFrom(TOperator::StaticClass())) {
        FreeObject(output);
        return;
    }
    Owned<TOperator> tree(static_cast<TOperator*>(output));
    // The active element is the tree's parameter 0, so the expression can refer to it.
    tree->SetParamItem(0, static_cast<TObject*>(FActiveElement));
    tree->DoIt();
    TElement* value = tree->GetOutput();
    if (value && value->InheritsFrom(TTypeElement::StaticClass()))
        Info.PropertyName = static_cast<TTypeElement*>(value)->GetAsString();
    tree->CleanData();
}

// Info.Element is non-null here, because CompileLine only steps while an element is set. ELEMENT
// keeps the element but marks the side as a list of its members.
void TCommandLine::PathStep(const QString& t, bool first, TPropertyInfo& Info)
{
    const QString up = t.toUpper();
    if (up == QLatin1String("ELEMENT")) {
        Info.List = true;
        return;
    }
    if (first) {
        if (up == QLatin1String("WORLD")) {
            Info.Element = World;
            return;
        }
        if (up == QLatin1String("ACTIVEELEMENT")) {
            Info.Element = FActiveElement;
            return;
        }
        if (up == QLatin1String("SELF")) {
            Info.Element = this;
            return;
        }
        if (IsVar(t)) {
            // A pointer variable stands for the element it points to; any other variable is itself
            // the element the path goes on from.
            Info.Element = FActualVar->GetTyp() == _Pointer ? FActualVar->GetAsPointer() : FActualVar;
            return;
        }
    }
    const QString notFound = QStringLiteral("Nemohu nalézt element ") + t;
    // A property that holds an element is tried first, then a property whose text is a nonzero
    // handle, e.g. "1234", resolved through ObjectFromHandle. Then a member of that name, if the
    // element is an entity. A dead handle or a missing name throws.
    TElement* held = AsElement(PropertyElementOf(Info.Element, t));
    if (!held) {
        // A text value is followed only when it is the handle of a live element.
        const int32_t handle = TextNaInteger(Info.Element->GetPropertyStringByName(t));
        if (handle != 0) {
            held = AsElement(ObjectFromHandle(handle));
        } else {
            TEntity* entity = AsEntity(Info.Element);
            if (!entity)
                throw Exception(notFound);
            held = entity->FindElementName(t);
        }
        if (!held)
            throw Exception(notFound);
    }
    Info.Element = held;
}

void TCommandLine::Declare(const QString& aName, const QString& aRest, TPropertyInfo& Info)
{
    const QString typeWord = TrimText(TextPredZnakem(aRest, QLatin1Char(';')));
    const TClass* cls = nullptr;
    // _Other means the type word is unknown; for a class type cls receives the class.
    const TType type = GetVarType(typeWord, cls);
    if (type == _Other)
        throw Exception(QStringLiteral("Chybná definice proměnné- Neznámý typ: ") + typeWord);
    TTypeElement* variable = nullptr;
    // An existing variable may be declared again only with the same type, and then it is reused as
    // it is; a new name adds a variable.
    if (IsVar(aName)) {
        variable = FActualVar;
        if (variable->GetTyp() != type)
            throw Exception(QStringLiteral("Chybná definice proměnné redeklarace jiného typu: ") + typeWord);
    } else {
        variable = AddVariable(aName, type, cls);
    }
    Info.IsVariable = true;
    Info.Variable = variable;
    if (type == _Pointer)
        Info.Element = variable->GetAsPointer();
}

// The text of a side, in order of precedence: variable, then constant, then a property of the
// element. A side whose element is null gives an empty text.
QString TCommandLine::InfoText(const TPropertyInfo& Info)
{
    if (Info.IsVariable)
        return Info.Variable ? Info.Variable->GetAsString() : QString();
    if (Info.IsConstant)
        return Info.PropertyName;
    if (!Info.Element)
        return QString();
    QString name = Info.PropertyName;
    // A leading '$' asks for the property only: its text is returned even when empty, and no
    // member is looked up.
    const bool dollar = name.startsWith(QLatin1Char('$'));
    if (dollar)
        name.remove(0, 1);
    const QString value = Info.Element->GetPropertyStringByName(name);
    // An empty property on an entity falls back to a member of that name, given as its handle
    // number, or "0" when there is no such member.
    if (!value.isEmpty() || dollar)
        return value;
    TEntity* entity = AsEntity(Info.Element);
    if (!entity)
        return value;
    TElement* member = entity->FindElementName(Info.PropertyName);
    return member ? QString::number(ObjectHandle(member)) : QStringLiteral("0");
}

void TCommandLine::ListInfo(const TPropertyInfo& Info)
{
    // The result lines are cleared first, so each listing replaces the previous one.
    GetResultLines().clear();
    if (!Info.List) {
        SetResultLine(InfoText(Info));
        return;
    }
    TEntity* entity = AsEntity(Info.Element);
    if (!entity)
        return;
    // "Name|X" asks for several properties per member: '|' and ',' both separate names, each
    // trimmed. A member yields one line such as "a 10", its values joined by a space.
    const bool several = Info.PropertyName.contains(QLatin1Char('|'));
    QStringList names;
    if (several)
        names = QString(Info.PropertyName).replace(QLatin1Char('|'), QLatin1Char(',')).split(QLatin1Char(','));
    for (int32_t i = 0; i < entity->GetCount(); ++i) {
        TElement* member = entity->Get(i);
        // A null member still gets an empty line, so line i always belongs to member i.
        if (!member) {
            SetResultLine(QString());
            continue;
        }
        if (!several) {
            SetResultLine(member->GetPropertyStringByName(Info.PropertyName));
            continue;
        }
        QStringList values;
        for (const QString& name : names)
            values.append(member->GetPropertyStringByName(name.trimmed()));
        SetResultLine(values.join(QLatin1Char(' ')));
    }
}

// Dotted paths on elements: "FindElementByName(Porost 1).Name",
// "Input.ELEMENT.Name". A walk goes from the element through class-typed
// properties (".") and entity searches ("(...)") to a last property name.
#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/KruvoUtils.h"

namespace {

// Text returns the last property as a string, List returns lines (with the ELEMENT expansion), and
// Element returns an element.
enum class Mode { Text, List, Element };

// Only the field that belongs to the walk's mode is filled; the others keep their defaults.
struct WalkResult {
    QString text;
    QStringList lines;
    TElement* element = nullptr;
};

// Every syntax or lookup error leaves the walk by throwing, so the caller never gets a partial
// result.
[[noreturn]] void Fail(const QString& message)
{
    throw Exception(message);
}

// The "expected character" phrase that the syntax errors end with.
QString Quoted(QChar c)
{
    return QStringLiteral("očekávám \"") + c + QLatin1Char('"');
}

// Each step reads one trimmed token up to the next of "(", ")" or "."; a null delimiter means the
// end of the text. Tracing "FindElementByName(Porost 1).Name" in Text mode: the "(" branch
// searches for "Porost 1", and the ")" is followed by ".", so current becomes the found element.
// Then "Name" ends the text and is read as a property of that element.
WalkResult Walk(TElement* start, const QString& line, Mode mode)
{
    static const TZnaky delimiters("().");
    WalkResult result;
    TObject* current = start;
    QString lastArgument;
    // The scan starts at position 1; the error positions below are computed from the helper's
    // returned positions.
    int from = 1;
    for (;;) {
        QString token;
        int next = 0;
        QChar delimiter;
        DejOrezaneSlovoDoOddelovace(line, delimiters, from, token, next, delimiter);

        // A search needs an entity. The verb is matched without regard to case; an unknown verb
        // leaves found null, which the null check at the end of the loop reports.
        if (delimiter == QLatin1Char('(')) {
            auto* entity = dynamic_cast<TEntity*>(current);
            if (!entity)
                Fail(QStringLiteral("Objekt na pozici ") + QString::number(next - 2)
                     + QStringLiteral(" není Entita ... nelze prohledávat"));
            QString argument;
            int afterArgument = 0;
            QChar closing;
            DejOrezaneSlovoDoOddelovace(line, delimiters, next, argument, afterArgument, closing);
            lastArgument = argument;
            TElement* found = nullptr;
            const QString verb = token.toUpper();
            if (verb == QLatin1String("FINDELEMENTBYNAME"))
                found = entity->FindElementName(argument);
            else if (verb == QLatin1String("FINDELEMENTBYCLASS"))
                found = entity->FindElementClass(FindKruvoClass(argument));
            if (closing != QLatin1Char(')'))
                Fail(QStringLiteral("Chyba syntaxe. .. na pozici ") + QString::number(afterArgument - 1)
                     + QLatin1Char(' ') + Quoted(QLatin1Char(')')));
            QString ignored;
            int afterSearch = 0;
            QChar following;
            // This reads the token after ")" only to learn the delimiter that follows it; the
            // token's own text is dropped.
            DejOrezaneSlovoDoOddelovace(line, delimiters, afterArgument, ignored, afterSearch, following);
            // In Element mode a search that ends the text is the result, even when nothing was
            // found (null, with no error).
            if (mode == Mode::Element && following.isNull()) {
                result.element = found;
                return result;
            }
            // Text and List need a "." after a search; Element mode goes on after any delimiter.
            if (mode != Mode::Element && following != QLatin1Char('.'))
                Fail(QStringLiteral("Chyba syntaxe. .. na pozici ") + QString::number(afterArgument - 1)
                     + QLatin1Char(' ') + Quoted(QLatin1Char('.')));
            current = found;
            from = afterSearch;
        } else if (delimiter == QLatin1Char('.')) {
            // This handles "Input.ELEMENT.Name": everything after "ELEMENT." must be one property
            // name that runs to the end of the text. Each child element gives one line, and a null
            // child gives an empty line, so the line count equals the child count.
            if (mode == Mode::List && token.compare(QLatin1String("ELEMENT"), Qt::CaseInsensitive) == 0) {
                auto* entity = dynamic_cast<TEntity*>(current);
                if (!entity) {
                    if (dynamic_cast<TElement*>(current))
                        Fail(QStringLiteral("Poslední objekt není Entita - nelze vytvořit seznam !"));
                    Fail(QStringLiteral("Poslední objekt není ani Element, natož Entita !"));
                }
                QString name;
                int after = 0;
                QChar end;
                DejOrezaneSlovoDoOddelovace(line, delimiters, next, name, after, end);
                if (!end.isNull())
                    Fail(QStringLiteral("Chybné zakončení příkazu: ") + end);
                const std::vector<TElement*> items = entity->Elements().Items();
                for (TElement* e : items)
                    result.lines.append(e ? e->GetPropertyStringByName(name) : QString());
                return result;
            }
            // Any other token before "." steps into a class-typed property; a null result is
            // caught by the check at the end of the loop.
            current = PropertyElementOf(current, token);
            from = next;
        } else if (delimiter == QLatin1Char(')')) {
            from = next;
        } else {
            // End of the text: the last token names a property.
            if (!current)
                Fail(QStringLiteral("Chyba ... nenalezl jsem objekt ") + lastArgument);
            auto* element = dynamic_cast<TElement*>(current);
            switch (mode) {
            case Mode::Text:
                result.text = element ? element->GetPropertyStringByName(token)
                                      : PropertyStringOf(current, token);
                break;
            case Mode::List:
                result.lines.append(element ? element->GetPropertyStringByName(token)
                                            : PropertyStringOf(current, token));
                break;
            case Mode::Element:
                // Element mode needs the last property to be an element; anything else gives null.
                result.element = dynamic_cast<TElement*>(PropertyElementOf(current, token));
                break;
            }
            return result;
        }
        // lastArgument holds the last search argument, or is empty when no search has run yet.
        if (!current)
            Fail(QStringLiteral("Chyba ... nenalezl jsem objekt ") + lastArgument);
    }
}

}  // namespace

QString TElement::ExecuteCommandLine(const QString& aCommandLine)
{
    return Walk(this, aCommandLine, Mode::Text).text;
}

QStringList TElement::ExecuteCommandLineToList(const QString& aCommandLine)
{
    return Walk(this, aCommandLine, Mode::List).lines;
}

// The result can be null, for example when a search at the end of the text finds nothing.
TElement* TElement::ExecuteCommandLineToElement(const QString& aCommandLine)
{
    return Walk(this, aCommandLine, Mode::Element).element;
}

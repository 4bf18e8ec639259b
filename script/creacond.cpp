// The expression parser (TExpressionCreator, TCondCreator) and the condition
// entry points CreateCondition and ConditionHolds.
#include "script/creacond.h"

#include "script/OperatorSupport.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

LHP_IMPLEMENT_CLASS(TExpressionCreator, TTool, "creacond", &TExpressionCreator::DeclareProperties)
LHP_IMPLEMENT_CLASS(TCondCreator, TExpressionCreator, "creacond", nullptr)

void TExpressionCreator::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Command", TypeInfos::String)
        .Read<&TExpressionCreator::GetCommand>()
        .Write<&TExpressionCreator::SetCommand>();
    p.AddClass<TEntity>("Vars").Field<&TExpressionCreator::FVars>();
    p.AddClass<TEntity>("LocalVars").Field<&TExpressionCreator::FLocalVars>();
}

namespace {

// Messages carried by SyntaxExcept together with a 1-based position in the text given to
// ParseExpression.
const QString kExpected = QStringLiteral("Ocekavam vyraz");
const QString kNoSense = QStringLiteral("Vyraz nema smysl");
const QString kSyntax = QStringLiteral("Chyba v syntaxi");
const QString kNumberSyntax = QStringLiteral("Chyba v sytaxi");
const QString kBadValue = QStringLiteral("Chybna hodnota");
const QString kBadChar = QStringLiteral("Nesmyslny znak");
const QString kOpenBracket = QStringLiteral("Ocekavam: (");

int32_t Len(const QString& text)
{
    return static_cast<int32_t>(text.size());
}

// Only ASCII digits start a number; other Unicode digits fall through to the bad-character error.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Runs a parse of a separate text whose position 1 stands at position
// offset + 1 of the enclosing text, placing its syntax errors there.
template <class F>
auto Shifted(int32_t offset, F parse)
{
    try {
        return parse();
    } catch (SyntaxExcept& e) {
        e.Pos += offset;
        throw;
    }
}

// The depth inside one more bracket, sign, NOT or function argument, which
// opens at position pos.
int32_t Nested(int32_t depth, int32_t pos)
{
    // Depth 255 still opens one more level, to 256; a further level at 256 throws, so at most
    // MaxExpressionNesting levels enclose one another.
    if (depth >= MaxExpressionNesting)
        throw SyntaxExcept(kSyntax, pos);
    return depth + 1;
}

// Digits with at most one full stop, converted without regard to the locale.
bool ParseDecimal(const QString& digits, double& value)
{
    // from_chars in fixed format rejects an exponent, ignores the locale and here must consume
    // every character: "12.5" gives 12.5, while "1.2.3" is refused by the dot check and an
    // out-of-range value by ec, both becoming kBadValue in NumberConstant.
    const std::string s = digits.toStdString();
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos && s.find('.', dot + 1) != std::string::npos)
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

TOperator* CreateInfixOperator(int32_t keyword)
{
    auto substr = [](int32_t status) {
        auto* op = new TSubstrOperator();
        op->SetFindStatus(status);
        return op;
    };
    switch (keyword) {
    case kwMATCH: return substr(TSubstrOperator::fsMatch);
    case kwCONTAINSTEXT: return substr(TSubstrOperator::fsContains);
    case kwSTARTSTEXT: return substr(TSubstrOperator::fsStarts);
    case kwENDSTEXT: return substr(TSubstrOperator::fsEnds);
    case kwAND: return new TAndOperator();
    case kwOR: return new TOrOperator();
    case kwMOD: return new TModOperator();
    case kwDIV: return new TDivOperator();
    case kwLess: return new TMensiOperator();
    case kwGreater: return new TVetsiOperator();
    case kwEqual: return new TRovnoOperator();
    case kwLessEqual: return new TMensiRovnoOperator();
    case kwGreaterEqual: return new TVetsiRovnoOperator();
    case kwNotEqual: return new TRuzneOperator();
    case kwPlus: return new TPlusOperator();
    case kwMinus: return new TMinusOperator();
    case kwTimes: return new TKratOperator();
    case kwSlash: return new TDelenoOperator();
    case kwIS: return new TIsOperator();
    default: return nullptr;  // the scanners find no other operator
    }
}

TOperator* CreateFunctionOperator(int32_t keyword)
{
    switch (keyword) {
    case kwCLASS: return new TClassIsOperator();
    case kwANCESTOR: return new TIsAncestorOperator();
    case kwEXISTSPROP: return new TPropExistsOperator();
    case kwROUND: return new TRoundOperator();
    case kwTRUNC: return new TTruncOperator();
    case kwCOS: return new TCosOperator();
    case kwSIN: return new TSinOperator();
    case kwARCTAN: return new TArcTanOperator();
    case kwEXP: return new TExpOperator();
    case kwFRAC: return new TFracOperator();
    case kwLN: return new TLnOperator();
    case kwSQR: return new TSqrOperator();
    case kwSQRT: return new TSqrtOperator();
    case kwODD: return new TOddOperator();
    case kwABS: return new TAbsValOperator();
    case kwTOBOOLEAN: return new TNaBooleanOperator();
    case kwTOCHAR: return new TNaCharOperator();
    case kwTOBYTE: return new TNaByteOperator();
    case kwTOFLOAT: return new TNaFloatOperator();
    case kwTOSTRING: return new TNaStringOperator();
    case kwTOINTEGER: return new TNaIntegerOperator();
    default: return nullptr;
    }
}

// A number literal from position s (a digit) of an operand that ends at
// `to`, negated when it followed a minus sign. A whole value keeps its low
// 32 bits, so "1.0" is the Integer 1.
TOperator* NumberConstant(const QString& text, int32_t s, int32_t to, bool negate)
{
    // q starts at the first digit; whatever follows the number up to `to` must be blank, so "12x"
    // fails at q with kNumberSyntax.
    int32_t q = s;
    const QString digits = ReadNumber(text, q, to);
    if (!RestIsBlank(text, q, to))
        throw SyntaxExcept(kNumberSyntax, q);
    double value = 0;
    if (!ParseDecimal(digits, value))
        throw SyntaxExcept(kBadValue, s);
    // Negation comes before the whole-number test: "-3" becomes Integer -3 and "-2.5" Float -2.5.
    if (negate)
        value = -value;
    auto* op = new TConstOperator();
    if (value != std::trunc(value))
        op->SetConstant(TFloatElement::CreateValue(value));
    else
        op->SetConstant(TIntegerElement::CreateValue(script_detail::LowBits(value)));
    return op;
}

TOperator* StringConstant(const QString& value)
{
    auto* op = new TConstOperator();
    op->SetConstant(TStringElement::CreateValue(value));
    return op;
}

}  // namespace

TOperator* TExpressionCreator::ParseExpression(const QString& text)
{
    // The whole text, positions 1 to its length, at nesting depth 0.
    return ParseSpan(text, 1, Len(text), 0);
}

TOperator* TExpressionCreator::ParseSpan(const QString& text, int32_t from, int32_t to, int32_t depth)
{
    // An empty or blank span has no operand; the error points at its first position.
    if (RestIsBlank(text, from, to))
        throw SyntaxExcept(kExpected, from);
    const std::vector<OperatorAt> ops = FindMainOperators(text, from, to);
    if (ops.empty())
        return ParseOperand(text, from, to, depth);
    // The text splits at the last operator, the text before it at the one
    // before, and so on: the operators of the level associate to the left.
    // The checks run from the last operator back, as that splitting meets
    // them; then the operands are parsed from the first.
    const auto n = static_cast<int32_t>(ops.size());
    // lastOf gives an operator's final character; the right operand of operator k runs from just
    // after it to the character before operator k+1, or to `to` for the last.
    const auto lastOf = [&](int32_t k) { return ops[k].start + ops[k].length - 1; };
    const auto operandEnd = [&](int32_t k) { return k + 1 < n ? ops[k + 1].start - 1 : to; };
    // An operator that ends its span has no right operand and fails just after it, e.g. "a+" fails
    // at 3; one at the span's start has no left operand. Trailing blanks, as in "a+ ", pass this
    // check and fail in the inner ParseSpan at the same position.
    for (int32_t k = n - 1; k >= 0; --k) {
        if (lastOf(k) == operandEnd(k))
            throw SyntaxExcept(kExpected, operandEnd(k) + 1);
        if (ops[k].start == from)
            throw SyntaxExcept(kExpected, from);
    }
    // Left association traced for "a-b-c": left is a, then the first minus takes a and b, and the
    // second takes that node and c, giving (a-b)-c.
    Owned<TOperator> left(ParseSpan(text, from, ops[0].start - 1, depth));
    for (int32_t k = 0; k < n; ++k) {
        Owned<TOperator> op(CreateInfixOperator(KeywordNumber(text.mid(ops[k].start - 1, ops[k].length))));
        // Every node gets parameter index 0, the entry ConditionHolds fills with the record.
        op->SetParamsIndex(0);
        // The left chain moves into the new node before the right operand is parsed, so a throw
        // there leaves the partial tree under op's holder.
        op->SetFirstOperator(left.release());
        op->SetSecondOperator(ParseSpan(text, lastOf(k) + 1, operandEnd(k), depth));
        left.reset(op.release());
    }
    return left.release();
}

TOperator* TExpressionCreator::ParseFunctionArgument(const QString& text, int32_t from, int32_t to,
                                                     int32_t afterName, bool quoteArgument,
                                                     TOperator* created, int32_t depth)
{
    // Held from the start so every throw below leaves the operator with its holder.
    Owned<TOperator> op(created);
    // The bracket must follow the word directly; a word that ends the
    // operand has no position after it.
    if (afterName == 0)
        throw SyntaxExcept(kOpenBracket, from - 1);
    // afterName is 1-based, so the character there is text[afterName - 1]; a blank between name
    // and bracket fails here.
    if (text[afterName - 1] != QLatin1Char('('))
        throw SyntaxExcept(kOpenBracket, afterName);
    int32_t after = afterName;
    int32_t open = 0;
    int32_t close = 0;
    // open and close are the 1-based positions of the matching brackets; for "CLASS(Foo)" they are
    // 6 and 10.
    ReadBracket(text, after, to, open, close);
    // Unlike a bracketed operand, a function call must end the operand; anything non-blank after
    // the bracket fails at the position ReadBracket left in after.
    if (!RestIsBlank(text, after, to))
        throw SyntaxExcept(kSyntax, after);
    const int32_t inner = Nested(depth, open);
    // The class tests take the bracket's content as a text, blanks included:
    // the content between apostrophes that stand where the brackets stand.
    if (quoteArgument) {
        // mid(open, close - open - 1) is the content between the brackets: for "CLASS(Foo)",
        // mid(6, 3) is "Foo", quoted as 'Foo'.
        const QString quoted = QLatin1Char('\'') + text.mid(open, close - open - 1) + QLatin1Char('\'');
        // Shifting by open - 1 maps the quoted text back: its position 2, the F, becomes 7, the
        // F's place in "CLASS(Foo)".
        op->SetFirstOperator(Shifted(open - 1, [&] { return ParseSpan(quoted, 1, Len(quoted), inner); }));
    } else {
        // Other functions parse the content in place, positions open + 1 to close - 1.
        op->SetFirstOperator(ParseSpan(text, open + 1, close - 1, inner));
    }
    return op.release();
}

TOperator* TExpressionCreator::ParseOperand(const QString& text, int32_t from, int32_t to, int32_t depth)
{
    // ParseSpan has already refused a blank span, so after the skip p stands on a character of the
    // operand.
    int32_t p = from;
    SkipBlanks(text, p, to);
    const QChar c = text[p - 1];
    Owned<TOperator> op;
    if (c == QLatin1Char('\'')) {
        int32_t q = p;
        const QString quoted = ReadQuoted(text, q, to);
        // A quoted text must end the operand; anything non-blank after the closing apostrophe
        // fails at q.
        if (!RestIsBlank(text, q, to))
            throw SyntaxExcept(kSyntax, q);
        op.reset(StringConstant(quoted));
    } else if (c == QLatin1Char('(')) {
        int32_t q = p;
        int32_t open = 0;
        int32_t close = 0;
        ReadBracket(text, q, to, open, close);
        // Text after the closing bracket is not examined.
        op.reset(ParseSpan(text, open + 1, close - 1, Nested(depth, open)));
    } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        int32_t q = p + 1;
        SkipBlanks(text, q, to);
        // A q of 0 means the sign ended the operand, so the error points just past the span.
        if (q == 0)
            throw SyntaxExcept(kExpected, to + 1);
        if (text[q - 1] == QLatin1Char('\''))
            throw SyntaxExcept(kNoSense, q);
        if (c == QLatin1Char('+')) {
            // The unary plus makes no operator.
            op.reset(ParseSpan(text, p + 1, to, Nested(depth, p)));
        } else if (IsDigit(text[q - 1])) {
            op.reset(NumberConstant(text, q, to, true));
        } else {
            const int32_t inner = Nested(depth, p);
            op.reset(new TUnMinusOperator());
            op->SetFirstOperator(ParseSpan(text, q, to, inner));
        }
    } else if (IsDigit(c)) {
        op.reset(NumberConstant(text, p, to, false));
    } else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || c == QLatin1Char('@') || c == QLatin1Char('_')) {
        int32_t q = p;
        // Upper-cased, so keywords ignore case ("round" is ROUND) and variables are looked up and
        // read under the upper-case name.
        const QString name = AsciiUpperCase(ReadName(text, q, to));
        const int32_t k = KeywordNumber(name);
        // These ranges follow the keyword numbering: the class tests take their argument as text,
        // the other functions as an expression.
        if (k >= kwCLASS && k <= kwEXISTSPROP) {
            op.reset(ParseFunctionArgument(text, from, to, q, true, CreateFunctionOperator(k), depth));
        } else if ((k >= kwROUND && k <= kwABS) || (k >= kwTOBOOLEAN && k <= kwTOINTEGER)) {
            op.reset(ParseFunctionArgument(text, from, to, q, false, CreateFunctionOperator(k), depth));
        } else if (k == kwNOT) {
            const int32_t inner = Nested(depth, p);
            op.reset(new TNotOperator());
            // A NOT that ends the operand is followed by an empty text.
            op->SetFirstOperator(ParseSpan(text, q == 0 ? to + 1 : q, to, inner));
        } else if (k == kwNIL) {
            auto* nil = new TConstOperator();
            op.reset(nil);
            nil->SetConstant(TPointerElement::CreateValue(nullptr));
        } else {
            // A plain name must end the operand; anything non-blank after it fails at q.
            if (!RestIsBlank(text, q, to))
                throw SyntaxExcept(kSyntax, q);
            // Local variables are searched first, so a local shadows a script variable of the same
            // name.
            TElement* variable = FLocalVars ? FLocalVars->FindElementName(name) : nullptr;
            if (!variable && FVars)
                variable = FVars->FindElementName(name);
            if (variable && variable->InheritsFrom(TTypeElement::StaticClass())) {
                // The script's own variable: the tree sees its later changes.
                auto* constant = new TConstOperator();
                op.reset(constant);
                constant->SetConstant(static_cast<TTypeElement*>(variable));
            } else {
                // Names that are not typed variables become a property read carrying the name and
                // both variable lists.
                auto* read = new TReadPropOperator();
                op.reset(read);
                read->SetComparedName(name);
                read->SetLocalVars(FLocalVars);
                read->SetVars(FVars);
            }
        }
    } else {
        throw SyntaxExcept(kBadChar, p);
    }
    op->SetParamsIndex(0);
    return op.release();
}


// Output is cleared before parsing, so a failed parse leaves none; an empty command also leaves
// none, while a blank one reaches the parser and fails at position 1.
void TExpressionCreator::DoIt()
{
    TTool::DoIt();
    SetOutput(nullptr);
    if (FLine.isEmpty())
        return;
    TOperator* root = ParseExpression(FLine);
    if (root)
        root->SetParamsTable(new TShortList());
    SetOutput(root);
}

void TCondCreator::DoIt()
{
    TTool::DoIt();
    // The condition is set as Output before parsing, so after a failed parse the Output holds a
    // condition without operand; BeforeWalk and CreateCondition free it.
    auto* condition = new TCondition();
    condition->SetName(QStringLiteral("Condition"));
    SetOutput(condition);
    if (FLine.isEmpty()) {
        condition->SetFirstOperator(nullptr);
        return;
    }
    condition->SetFirstOperator(ParseExpression(FLine));
    condition->SetParamsTable(new TShortList());
}

TElement* CreateCondition(const QString& text)
{
    Owned<TCondCreator> creator(new TCondCreator());
    creator->SetCommand(text);
    try {
        creator->DoIt();
    } catch (...) {
        // The condition made before the parse failed goes with the creator.
        FreeObject(creator->GetOutput());
        throw;
    }
    return creator->GetOutput();
}

bool ConditionHolds(TElement* record, TElement* tree)
{
    // No tree holds for every record; any element that is not a TCondition holds for none.
    if (!tree)
        return true;
    if (!tree->InheritsFrom(TCondition::StaticClass()))
        return false;
    auto* condition = static_cast<TCondition*>(tree);
    condition->SetParamItem(0, static_cast<TObject*>(record));
    return condition->IsTrue();
}

// The expression parser (TExpressionCreator, TCondCreator) and the condition
// entry points CreateCondition and ConditionHolds.
#include "script/creacond.h"

#include "script/OperatorSupport.h"

#include <charconv>
#include <cmath>
#include <string>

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

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Parses sub-text `text` and moves the position of a syntax error in it by
// `offset` into the enclosing text.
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

// Digits with at most one full stop, converted without regard to the locale.
bool ParseDecimal(const QString& digits, double& value)
{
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

// A number literal from position s (a digit), negated when it followed a
// minus sign. A whole value keeps its low 32 bits, so "1.0" is the Integer 1.
TOperator* NumberConstant(const QString& text, int32_t s, bool negate)
{
    int32_t q = s;
    const QString digits = ReadNumber(text, q);
    if (!RestIsBlank(text, q))
        throw SyntaxExcept(kNumberSyntax, q);
    double value = 0;
    if (!ParseDecimal(digits, value))
        throw SyntaxExcept(kBadValue, s);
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
    if (RestIsBlank(text, 1))
        throw SyntaxExcept(kExpected, 1);
    int32_t pos = 0;
    QString opText;
    if (!FindMainOperator(text, pos, opText))
        return ParseOperand(text);
    if (pos == 0)
        throw SyntaxExcept(kExpected, Len(text) + 1);
    const int32_t start = pos - Len(opText);
    if (start == 1)
        throw SyntaxExcept(kExpected, 1);
    Owned<TOperator> op(CreateInfixOperator(KeywordNumber(opText)));
    op->SetParamsIndex(0);
    op->SetFirstOperator(ParseExpression(text.left(start - 1)));
    op->SetSecondOperator(Shifted(pos - 1, [&] { return ParseExpression(text.mid(pos - 1)); }));
    return op.release();
}

TOperator* TExpressionCreator::ParseFunctionArgument(const QString& text, int32_t afterName,
                                                     bool quoteArgument, TOperator* created)
{
    Owned<TOperator> op(created);
    // The bracket must follow the word directly.
    if (afterName == 0)
        throw SyntaxExcept(kOpenBracket, 0);
    if (text[afterName - 1] != QLatin1Char('('))
        throw SyntaxExcept(kOpenBracket, afterName);
    int32_t after = afterName;
    const QString content = ReadBracket(text, after);
    if (!RestIsBlank(text, after))
        throw SyntaxExcept(kSyntax, after);
    // The argument starts right after the bracket at afterName; its errors
    // are placed in the whole text. The class tests take the bracket's
    // content as a text, blanks included.
    if (quoteArgument)
        op->SetFirstOperator(Shifted(afterName - 1, [&] {
            return ParseExpression(QLatin1Char('\'') + content + QLatin1Char('\''));
        }));
    else
        op->SetFirstOperator(Shifted(afterName, [&] { return ParseExpression(content); }));
    return op.release();
}

TOperator* TExpressionCreator::ParseOperand(const QString& text)
{
    int32_t p = 1;
    SkipBlanks(text, p);
    const QChar c = text[p - 1];
    Owned<TOperator> op;
    if (c == QLatin1Char('\'')) {
        int32_t q = p;
        const QString quoted = ReadQuoted(text, q);
        if (!RestIsBlank(text, q))
            throw SyntaxExcept(kSyntax, q);
        op.reset(StringConstant(quoted));
    } else if (c == QLatin1Char('(')) {
        int32_t q = p;
        const QString content = ReadBracket(text, q);
        // Text after the closing bracket is not examined.
        op.reset(Shifted(p, [&] { return ParseExpression(content); }));
    } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        int32_t q = p + 1;
        SkipBlanks(text, q);
        if (q == 0)
            throw SyntaxExcept(kExpected, Len(text) + 1);
        if (text[q - 1] == QLatin1Char('\''))
            throw SyntaxExcept(kNoSense, q);
        if (c == QLatin1Char('+')) {
            // The unary plus makes no operator.
            op.reset(Shifted(p, [&] { return ParseExpression(text.mid(p)); }));
        } else if (IsDigit(text[q - 1])) {
            op.reset(NumberConstant(text, q, true));
        } else {
            op.reset(new TUnMinusOperator());
            op->SetFirstOperator(Shifted(q - 1, [&] { return ParseExpression(text.mid(q - 1)); }));
        }
    } else if (IsDigit(c)) {
        op.reset(NumberConstant(text, p, false));
    } else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || c == QLatin1Char('@') || c == QLatin1Char('_')) {
        int32_t q = p;
        const QString name = AsciiUpperCase(ReadName(text, q));
        const int32_t k = KeywordNumber(name);
        if (k >= kwCLASS && k <= kwEXISTSPROP) {
            op.reset(ParseFunctionArgument(text, q, true, CreateFunctionOperator(k)));
        } else if ((k >= kwROUND && k <= kwABS) || (k >= kwTOBOOLEAN && k <= kwTOINTEGER)) {
            op.reset(ParseFunctionArgument(text, q, false, CreateFunctionOperator(k)));
        } else if (k == kwNOT) {
            op.reset(new TNotOperator());
            const QString rest = q == 0 ? QString() : text.mid(q - 1);
            op->SetFirstOperator(Shifted(q == 0 ? Len(text) : q - 1, [&] { return ParseExpression(rest); }));
        } else if (k == kwNIL) {
            auto* nil = new TConstOperator();
            op.reset(nil);
            nil->SetConstant(TPointerElement::CreateValue(nullptr));
        } else {
            if (!RestIsBlank(text, q))
                throw SyntaxExcept(kSyntax, q);
            TElement* variable = FLocalVars ? FLocalVars->FindElementName(name) : nullptr;
            if (!variable && FVars)
                variable = FVars->FindElementName(name);
            if (variable && variable->InheritsFrom(TTypeElement::StaticClass())) {
                // The script's own variable: the tree sees its later changes.
                auto* constant = new TConstOperator();
                op.reset(constant);
                constant->SetConstant(static_cast<TTypeElement*>(variable));
            } else {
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
    if (!tree)
        return true;
    if (!tree->InheritsFrom(TCondition::StaticClass()))
        return false;
    auto* condition = static_cast<TCondition*>(tree);
    condition->SetParamItem(0, static_cast<TObject*>(record));
    return condition->IsTrue();
}

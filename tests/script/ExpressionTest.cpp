// Expressions parsed and evaluated: typed results, no result, raised
// arithmetic and pattern errors, and syntax errors with their positions.
#include "tests/script/TestRecord.h"

#include <gtest/gtest.h>

namespace {

// Names the exception a case expects; None means Evaluate must return normally.
enum class Fault { None, ZeroDivide, InvalidOp, Overflow, Pattern };

// fault defaults to None, so only the raising rows set it.
struct Case {
    const char* text;
    bool hasValue;
    TType type;
    const char* value;
    Fault fault = Fault::None;
};

// Readable names for the hasValue column.
constexpr bool V = true;
constexpr bool NoResult = false;

// Integers are 32-bit and wrap: 4294967297 is 2^32 + 1 and reads as 1, and TOBYTE(300) gives 300 -
// 256 = 44. Only "*" widens to a float: 46341² = 2147488281 is above 2147483647, while 46340² =
// 2147395600 still fits. ROUND sends halves to the even neighbour (2.5 gives 2, 3.5 gives 4), and
// "1.0" and "12." read as integers.
const Case kCases[] = {
    // arithmetic and its types
    {"1 + 2", V, _Integer, "3"},
    {"1 + 2.5", V, _Float, "3.5"},
    {"'a' + 'b'", V, _String, "ab"},
    {"1 + 'a'", NoResult, _Other, ""},
    {"2 + 3 * 4", V, _Integer, "14"},
    {"10 - 2 - 3", V, _Integer, "5"},
    {"8 / 2 / 2", V, _Float, "2"},
    {"7 / 2", V, _Float, "3.5"},
    {"3 - -5", V, _Integer, "8"},
    {"2 * -3", V, _Integer, "-6"},
    {"2.5 - 1", V, _Float, "1.5"},
    {"-(2)", V, _Integer, "-2"},
    {"-(2.5)", V, _Float, "-2.5"},
    {"+ 4", V, _Integer, "4"},
    // literals
    {"-5", V, _Integer, "-5"},
    {"- 2.5", V, _Float, "-2.5"},
    {"1.0", V, _Integer, "1"},
    {"1.5", V, _Float, "1.5"},
    {"12.", V, _Integer, "12"},
    {"4294967297", V, _Integer, "1"},
    {"2147483648", V, _Integer, "-2147483648"},
    {"-2147483648", V, _Integer, "-2147483648"},
    // 32-bit integers wrap; only "*" turns into a float
    {"46341 * 46341", V, _Float, "2147488281"},
    {"46340 * 46340", V, _Integer, "2147395600"},
    {"-46341 * 46341", V, _Float, "-2147488281"},
    {"2147483647 + 1", V, _Integer, "-2147483648"},
    {"-2147483648 - 1", V, _Integer, "2147483647"},
    {"-2147483648 DIV -1", V, _Integer, "-2147483648"},
    {"-2147483648 MOD -1", V, _Integer, "0"},
    {"ABS(-2147483648)", V, _Integer, "-2147483648"},
    {"-(-2147483648)", V, _Integer, "-2147483648"},
    // MOD and DIV
    {"7 DIV 2", V, _Integer, "3"},
    {"-7 DIV 2", V, _Integer, "-3"},
    {"-7 MOD 2", V, _Integer, "-1"},
    {"7 MOD 0", NoResult, _Other, ""},
    {"7 DIV 0", NoResult, _Other, ""},
    {"7.5 DIV 2", NoResult, _Other, ""},
    {"1 + 5 MOD 3", V, _Integer, "0"},
    // floating faults raise
    {"7 / 0", NoResult, _Other, "", Fault::ZeroDivide},
    {"0 / 0", NoResult, _Other, "", Fault::InvalidOp},
    {"(1 + 2) / (3 - 3)", NoResult, _Other, "", Fault::ZeroDivide},
    {"EXP(1000)", NoResult, _Other, "", Fault::Overflow},
    {"EXP(700) * EXP(700)", NoResult, _Other, "", Fault::Overflow},
    {"EXP(709.7) + EXP(709.7)", NoResult, _Other, "", Fault::Overflow},
    {"0 - EXP(709.7) - EXP(709.7)", NoResult, _Other, "", Fault::Overflow},
    {"SQR(EXP(400))", NoResult, _Other, "", Fault::Overflow},
    // numeric functions
    {"ROUND(2.5)", V, _Integer, "2"},
    {"ROUND(3.5)", V, _Integer, "4"},
    {"ROUND(-2.5)", V, _Integer, "-2"},
    {"ROUND(7)", V, _Integer, "7"},
    {"ROUND(TOBYTE(7))", V, _Byte, "7"},
    {"TRUNC(-2.7)", V, _Integer, "-2"},
    {"TRUNC(4294967296.5)", V, _Integer, "0"},
    {"FRAC(-2.25)", V, _Float, "-0.25"},
    {"SQR(3)", V, _Float, "9"},
    {"SQRT(9)", V, _Float, "3"},
    {"SQRT(-1)", NoResult, _Other, ""},
    {"LN(0)", NoResult, _Other, ""},
    {"LN(1)", V, _Float, "0"},
    {"COS(0)", V, _Float, "1"},
    {"SIN(0)", V, _Float, "0"},
    {"ARCTAN(1) * 4", V, _Float, "3.14159265358979"},
    {"EXP(0)", V, _Float, "1"},
    {"ODD(-3)", V, _Boolean, "true"},
    {"ODD(4)", V, _Boolean, "false"},
    {"ODD(2.5)", NoResult, _Other, ""},
    {"ABS(-2.5)", V, _Float, "2.5"},
    {"ABS('x')", NoResult, _Other, ""},
    // comparisons
    {"1.5 = 1.50000000000001", V, _Boolean, "true"},
    {"1.5 <> 1.50000000000001", V, _Boolean, "true"},
    {"1 = 1.0000001", V, _Boolean, "false"},
    {"2 < 2.5", V, _Boolean, "true"},
    {"3 >= 3", V, _Boolean, "true"},
    {"'abc' < 'abd'", V, _Boolean, "true"},
    {"'B' < 'a'", V, _Boolean, "true"},
    {"'ab' < 'abc'", V, _Boolean, "true"},
    {"'a' = 'A'", V, _Boolean, "false"},
    {"(1 = 1) = (2 = 2)", V, _Boolean, "true"},
    {"(1 = 1) <> (2 = 3)", V, _Boolean, "true"},
    {"(1 = 1) < (2 = 2)", NoResult, _Other, ""},
    {"1 = '1'", NoResult, _Other, ""},
    {"NIL = NIL", V, _Boolean, "true"},
    {"TOCHAR(TOBYTE(65)) < TOCHAR(TOBYTE(66))", V, _Boolean, "true"},
    // logic, lazily
    {"(1 = 2) AND (1 / 0 = 1)", V, _Boolean, "false"},
    {"(1 = 1) OR (1 / 0 = 1)", V, _Boolean, "true"},
    {"(1 = 1) AND 5", NoResult, _Other, ""},
    {"5 OR (1 = 1)", NoResult, _Other, ""},
    {"1 = 1 AND 2 = 3 OR 4 = 4", V, _Boolean, "true"},
    {"NOT NOT (1 = 1)", V, _Boolean, "true"},
    {"NOT 1 = 1", NoResult, _Other, ""},
    {"NOT (1 = 2)", V, _Boolean, "true"},
    // texts
    {"'Smrk' CONTAINSTEXT 'mr'", V, _Boolean, "true"},
    {"'Smrk' CONTAINSTEXT 'MR'", V, _Boolean, "true"},
    {"'Smrk' CONTAINSTEXT ''", V, _Boolean, "false"},
    {"'Smrk' STARTSTEXT ''", V, _Boolean, "true"},
    {"'Smrk' STARTSTEXT 'sm'", V, _Boolean, "true"},
    {"'Smrk' ENDSTEXT 'RK'", V, _Boolean, "true"},
    {"'rk' ENDSTEXT 'Smrk'", V, _Boolean, "false"},
    {"'Žlutá' CONTAINSTEXT 'žLU'", V, _Boolean, "true"},
    {"1 CONTAINSTEXT '1'", NoResult, _Other, ""},
    {"'ab12' MATCH '[0-9]+'", V, _Boolean, "true"},
    {"'AB' MATCH 'ab'", V, _Boolean, "false"},
    {"'ab\ncd' MATCH '^cd$'", V, _Boolean, "true"},
    {"'ab\ncd' MATCH 'b.c'", V, _Boolean, "false"},
    {"'a' MATCH '('", NoResult, _Other, "", Fault::Pattern},
    // conversions
    {"TOSTRING(1.5)", V, _String, " 1.50000000000000E+0000"},
    {"TOSTRING(1 = 1)", V, _String, "true"},
    {"TOSTRING(NIL)", V, _String, ""},
    {"TOSTRING(SQRT(-1))", V, _String, ""},
    {"TOINTEGER('$1F')", V, _Integer, "31"},
    {"TOINTEGER('12ab')", V, _Integer, "0"},
    {"TOINTEGER(2.9)", V, _Integer, "2"},
    {"TOINTEGER(1 = 1)", NoResult, _Other, ""},
    {"TOBYTE(300)", V, _Byte, "44"},
    {"TOBYTE(1 = 1)", V, _Byte, "1"},
    {"TOBOOLEAN(2)", V, _Boolean, "true"},
    {"TOBOOLEAN('x')", NoResult, _Other, ""},
    {"TOFLOAT(3)", V, _Float, "3"},
    {"TOFLOAT('2,5')", V, _Float, "2.5"},
    {"TOCHAR(TOBYTE(65))", V, _Char, "A"},
    {"TOCHAR(65)", NoResult, _Other, ""},
    {"NIL", V, _Pointer, "0"},
    {"(2)", V, _Integer, "2"},
    {"(2) 3", V, _Integer, "2"},
};

}  // namespace

// A case that raises one of the four caught faults is checked against its expected kind; any other
// exception leaves the test body and fails it.
TEST(Expression, EvaluatesTypedResultsNoResultsAndFaults)
{
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        try {
            // Evaluate is called without an element, so these expressions use only literals and
            // functions.
            const Hodnota h = Evaluate(text);
            // This is reached only when nothing was raised, so a row that expects a fault fails
            // here.
            EXPECT_EQ(c.fault, Fault::None) << c.text << " did not raise";
            EXPECT_EQ(h.ma, c.hasValue) << c.text;
            if (h.ma && c.hasValue) {
                EXPECT_EQ(h.typ, c.type) << c.text;
                EXPECT_EQ(h.text, QString::fromUtf8(c.value)) << c.text;
            }
        } catch (const EZeroDivide&) {
            EXPECT_EQ(c.fault, Fault::ZeroDivide) << c.text;
        } catch (const EInvalidOp&) {
            EXPECT_EQ(c.fault, Fault::InvalidOp) << c.text;
        } catch (const EOverflow&) {
            EXPECT_EQ(c.fault, Fault::Overflow) << c.text;
        } catch (const ERegularExpressionError&) {
            EXPECT_EQ(c.fault, Fault::Pattern) << c.text;
        }
    }
}

// Each row must fail to parse; the message and the position carried by SyntaxExcept are both
// compared.
TEST(Expression, SyntaxErrorsCarryMessageAndPosition)
{
    // Messages are compared verbatim, so each text must match the parser's own string exactly,
    // character for character.
    const struct {
        const char* text;
        const char* message;
        int32_t pos;
    } cases[] = {
        {"   ", "Ocekavam vyraz", 1},
        {"1.2.3", "Chybna hodnota", 1},
        {"12abc", "Chyba v sytaxi", 3},
        {"x = 12abc", "Chyba v sytaxi", 7},
        {"ROUND (x)", "Ocekavam: (", 6},
        {"ROUND(x) y", "Chyba v syntaxi", 9},
        {"ROUND()", "Ocekavam vyraz", 7},
        {"ROUND", "Ocekavam: (", 0},
        {"ROUND(#)", "Nesmyslny znak", 7},
        {"CLASS", "Ocekavam: (", 0},
        {"'a' + 'b')", "Chyba v syntaxi", 10},
        {"(a", "Ocekavam: )", 3},
        {"a +", "Ocekavam vyraz", 4},
        {"a + ", "Ocekavam vyraz", 4},
        {"* a", "Ocekavam vyraz", 1},
        {"#", "Nesmyslny znak", 1},
        {"NOT", "Ocekavam vyraz", 4},
        {"'it''s'", "Chyba v syntaxi", 5},
        {"a + (b = #)", "Nesmyslny znak", 10},
        {"a AND (b = 1) OR ?", "Nesmyslny znak", 18},
        {"-", "Ocekavam vyraz", 2},
        {"- 'a'", "Vyraz nema smysl", 3},
        {"+'a'", "Vyraz nema smysl", 2},
        {"x y", "Chyba v syntaxi", 2},
        {"ODD = 1", "Ocekavam: (", 4},
        {"Čas = 1", "Nesmyslny znak", 1},
        {"1 +* 2", "Ocekavam vyraz", 4},
    };
    for (const auto& c : cases) {
        try {
            // If Parse returns, the tree is freed by Owned and the row is marked as parsed by
            // mistake.
            Owned<TOperator> root(Parse(QString::fromUtf8(c.text)));
            ADD_FAILURE() << c.text << " parsed";
        } catch (const SyntaxExcept& e) {
            EXPECT_EQ(e.Message, QString::fromUtf8(c.message)) << c.text;
            EXPECT_EQ(e.Pos, c.pos) << c.text;
        }
    }
}

// Null text gives a null tree and raises nothing, unlike "   ", which raises "Ocekavam vyraz".
TEST(Expression, EmptyCommandGivesNoTree)
{
    EXPECT_EQ(Parse(QString()), nullptr);
}

TEST(Expression, ParserBuildsTheExpectedShapes)
{
    // ORDER is read as a name: no OR inside a word.
    Owned<TOperator> order(Parse(QStringLiteral("ORDER = 1")));
    // The root is the equality node and its left operand is a property read that compares against
    // the whole word ORDER.
    ASSERT_TRUE(order->InheritsFrom(TRovnoOperator::StaticClass()));
    ASSERT_TRUE(order->GetFirstOperator()->InheritsFrom(TReadPropOperator::StaticClass()));
    EXPECT_EQ(static_cast<TReadPropOperator*>(order->GetFirstOperator())->GetComparedName(),
              QStringLiteral("ORDER"));

    // The underscore is no letter at the logical level.
    Owned<TOperator> andY(Parse(QStringLiteral("X AND_Y")));
    // "X AND_Y" splits into X AND _Y, so the right operand reads the name "_Y".
    ASSERT_TRUE(andY->InheritsFrom(TAndOperator::StaticClass()));
    EXPECT_EQ(static_cast<TReadPropOperator*>(andY->GetSecondOperator())->GetComparedName(),
              QStringLiteral("_Y"));

    // A class test's argument is the bracket's text, blanks included.
    Owned<TOperator> cls(Parse(QStringLiteral("CLASS( TPorost )")));
    // The argument is kept as a constant whose text is " TPorost ", blanks included, which is why
    // "CLASS( TTestPotomek )" is false in the record tests.
    ASSERT_TRUE(cls->InheritsFrom(TClassIsOperator::StaticClass()));
    auto* arg = static_cast<TConstOperator*>(cls->GetFirstOperator());
    EXPECT_EQ(arg->GetConstant()->GetAsString(), QStringLiteral(" TPorost "));

    // Every node has index 0 and the whole tree shares one table.
    Owned<TOperator> sum(Parse(QStringLiteral("a + b * 2")));
    // The root, its left operand, and the "2" under b * 2 all return the same parameter table, so
    // setting slot 0 once reaches every node.
    TShortList* table = sum->GetParamsTable();
    EXPECT_EQ(sum->GetFirstOperator()->GetParamsTable(), table);
    EXPECT_EQ(sum->GetSecondOperator()->GetSecondOperator()->GetParamsTable(), table);
    EXPECT_EQ(sum->GetSecondOperator()->GetParamsIndex(), 0);
}

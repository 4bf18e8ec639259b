// Long chains and deep nesting: chains of thousands of terms parse and
// evaluate with the language's precedence and left association and are
// freed again without deep recursion; nesting beyond the limit is refused
// at the position where it passes the limit.
#include "tests/script/TestRecord.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <memory>

namespace {

// Joins `times` copies of `part`, so Repeated(" + 1", 3) is " + 1 + 1 + 1"; a count of zero leaves
// the text empty because the loop never runs.
QString Repeated(const QString& part, int32_t times)
{
    QString text;
    // Reserving the final size once means 5000 copies of " + 1", which is 20000 characters, are
    // appended without regrowing the buffer.
    text.reserve(part.size() * times);
    for (int32_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// `first`, then `times` copies of `next`.
QString Chain(const QString& first, const QString& next, int32_t times)
{
    return first + Repeated(next, times);
}

// One row of the chain table: `text` builds the expression for n repeated terms and `value` gives
// the printed result for the same n, so the two lambdas must agree for every n the test uses.
struct ChainCase {
    const char* name;
    std::function<QString(int32_t)> text;
    TType type;
    std::function<QString(int32_t)> value;
};

QString Number(int64_t n)
{
    return QString::number(n);
}

// Each row is chosen so that wrong precedence or wrong association changes the result. With 3
// terms, "100000 - 2 - 2 - 2" is 99994 from the left but 99998 grouped from the right. With 500
// terms the MOD row gives 501 MOD 7 = 4, where a tighter MOD would give 501. The AND/OR row ends
// "OR 1 = 1 AND 1 = 2", which is false from the left but true if AND bound tighter.
const ChainCase kChains[] = {
    {"sum", [](int32_t n) { return Chain(QStringLiteral("1"), QStringLiteral(" + 1"), n); }, _Integer,
     [](int32_t n) { return Number(n + 1); }},
    {"subtraction associates to the left",
     [](int32_t n) { return Chain(QStringLiteral("100000"), QStringLiteral(" - 2"), n); }, _Integer,
     [](int32_t n) { return Number(100000 - 2 * int64_t(n)); }},
    {"subtracting negative literals", [](int32_t n) { return Chain(QStringLiteral("0"), QStringLiteral(" - -1"), n); },
     _Integer, [](int32_t n) { return Number(n); }},
    {"products bind tighter than sums",
     [](int32_t n) { return Chain(QStringLiteral("2 * 3"), QStringLiteral(" + 2 * 3"), n); }, _Integer,
     [](int32_t n) { return Number(6 * (int64_t(n) + 1)); }},
    {"sums under a bracket times a product",
     [](int32_t n) { return Chain(QStringLiteral("(1"), QStringLiteral(" + 1"), n) + QStringLiteral(") * 2 * 3"); },
     _Integer, [](int32_t n) { return Number(6 * (int64_t(n) + 1)); }},
    {"division associates to the left",
     [](int32_t n) { return Chain(QStringLiteral("1"), QStringLiteral(" / 1"), n) + QStringLiteral(" / 4 / 2"); },
     _Float, [](int32_t) { return QStringLiteral("0.125"); }},
    {"MOD binds looser than a sum",
     [](int32_t n) { return Chain(QStringLiteral("1"), QStringLiteral(" + 1"), n) + QStringLiteral(" MOD 7"); },
     _Integer, [](int32_t n) { return Number((int64_t(n) + 1) % 7); }},
    {"DIV associates to the left",
     [](int32_t n) { return Chain(QStringLiteral("1000000"), QStringLiteral(" DIV 1"), n) + QStringLiteral(" DIV 10 DIV 10"); },
     _Integer, [](int32_t) { return QStringLiteral("10000"); }},
    {"AND and OR bind equally, from the left",
     [](int32_t n) { return Chain(QStringLiteral("1 = 1"), QStringLiteral(" OR 1 = 1"), n) + QStringLiteral(" AND 1 = 2"); },
     _Boolean, [](int32_t) { return QStringLiteral("false"); }},
    {"an OR after the ANDs",
     [](int32_t n) { return Chain(QStringLiteral("1 = 2"), QStringLiteral(" AND 1 = 1"), n) + QStringLiteral(" OR 2 = 2"); },
     _Boolean, [](int32_t) { return QStringLiteral("true"); }},
    {"comparisons chain from the left",
     [](int32_t n) { return Chain(QStringLiteral("1 < 2"), QStringLiteral(" = (1 = 1)"), n); }, _Boolean,
     [](int32_t) { return QStringLiteral("true"); }},
    {"texts joined in order",
     [](int32_t n) { return Chain(QStringLiteral("'a'"), QStringLiteral(" + 'b'"), n); }, _String,
     [](int32_t n) { return QStringLiteral("a") + Repeated(QStringLiteral("b"), n); }},
    {"operators written without blanks",
     [](int32_t n) { return Chain(QStringLiteral("5"), QStringLiteral("-1+1"), n); }, _Integer,
     [](int32_t) { return QStringLiteral("5"); }},
};

}  // namespace

// Every row is run at 1, 3 and 500 terms; the ASSERT stops the test at the first result whose flag
// fails, while a wrong type or text is only recorded, and each message names the row and the
// count.
TEST(LongExpression, ChainsKeepPrecedenceAndLeftAssociation)
{
    for (const ChainCase& c : kChains) {
        for (int32_t n : {1, 3, 500}) {
            const Hodnota h = Evaluate(c.text(n));
            ASSERT_TRUE(h.ma) << c.name << ", " << n << " terms";
            EXPECT_EQ(h.typ, c.type) << c.name << ", " << n << " terms";
            EXPECT_EQ(h.text, c.value(n)) << c.name << ", " << n << " terms";
        }
    }
}

TEST(LongExpression, ConditionOfTenThousandTermsNeedsNoDeepStack)
{
    // The tree leans left as deep as the chain is long; parsing, evaluating
    // and freeing it run in loops, so a thread with a small stack holds it.
    const QString text = Chain(QStringLiteral("CISLO"), QStringLiteral(" + 1"), 9999) + QStringLiteral(" > 10000");
    // The flags start opposite to the expected outcomes, so a thread that throws before setting
    // them fails both checks. With CISLO 2 the sum is 2 + 9999 = 10001 > 10000; with CISLO 1 it is
    // exactly 10000, which is not greater.
    bool holdsFor2 = false;
    bool holdsFor1 = true;
    QString error;
    // The lambda captures the locals by reference, which is sound because wait() returns only
    // after the thread ends; the Owned objects are also freed inside the thread, so freeing the
    // deep tree runs on the small stack too.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            Owned<TTestZaznam> zaznam(new TTestZaznam());
            Owned<TElement> condition(CreateCondition(text));
            zaznam->FCislo = 2;
            holdsFor2 = ConditionHolds(zaznam.get(), condition.get());
            zaznam->FCislo = 1;
            holdsFor1 = ConditionHolds(zaznam.get(), condition.get());
        } catch (const Exception& e) {
            error = e.Message;
        }
    }));
    // The stack size must be set before start() to apply to the new thread.
    thread->setStackSize(256 * 1024);
    thread->start();
    thread->wait();
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(holdsFor2);
    EXPECT_FALSE(holdsFor1);
}

TEST(LongExpression, FaultDeepInALongChainPassesOutAndTheTreeServesAgain)
{
    Owned<TTestZaznam> zaznam(new TTestZaznam());
    // The division is the leftmost, deepest leaf of a 500-level tree, so EZeroDivide has to pass
    // up through every level. The same tree then evaluates with CISLO 2: 1 / 2 = 0.5 plus 500 ones
    // gives 500.5 > 500, which relies on "/" giving a float, as in the division row.
    Owned<TElement> condition(
        CreateCondition(QStringLiteral("PLOCHA / CISLO") + Repeated(QStringLiteral(" + 1"), 500) + QStringLiteral(" > 500")));
    zaznam->FPlocha = 1;
    zaznam->FCislo = 0;
    EXPECT_THROW(ConditionHolds(zaznam.get(), condition.get()), EZeroDivide);
    zaznam->FCislo = 2;
    EXPECT_TRUE(ConditionHolds(zaznam.get(), condition.get()));
    // A decisive first value leaves the rest of a long AND chain unevaluated.
    Owned<TElement> lazy(CreateCondition(QStringLiteral("CISLO = 0") + Repeated(QStringLiteral(" AND 1 / CISLO > 0"), 500)));
    // With CISLO 5 the first comparison is false, so the whole AND chain must be false.
    zaznam->FCislo = 5;
    EXPECT_FALSE(ConditionHolds(zaznam.get(), lazy.get()));
}

TEST(LongExpression, ErrorsInLongChainsKeepTheirPositions)
{
    const QString sum = Chain(QStringLiteral("1"), QStringLiteral(" + 1"), 5000);  // 20001 characters
    // Positions count from 1, and a missing term or bracket is reported one past the end: sum + "
    // +" is 20003 long and reports 20004, and "(" + sum is 20002 long and reports 20003.
    const struct {
        QString text;
        const char* message;
        int32_t pos;
    } cases[] = {
        {sum + QStringLiteral(" +"), "Ocekavam vyraz", 20004},
        {sum + QStringLiteral(" + #"), "Nesmyslny znak", 20005},
        {QStringLiteral("* ") + sum, "Ocekavam vyraz", 1},
        {QStringLiteral("x y") + sum, "Chyba v syntaxi", 2},
        {sum + QStringLiteral(" AND"), "Ocekavam vyraz", 20006},
        {QStringLiteral("(") + sum, "Ocekavam: )", 20003},
    };
    // If Parse returns instead of throwing, the Owned frees the tree and ADD_FAILURE records the
    // miss without ending the loop.
    for (const auto& c : cases) {
        try {
            Owned<TOperator> root(Parse(c.text));
            ADD_FAILURE() << c.message << " not raised";
        } catch (const SyntaxExcept& e) {
            EXPECT_EQ(e.Message, QString::fromUtf8(c.message));
            EXPECT_EQ(e.Pos, c.pos) << c.message;
        }
    }
}

// The expected position is max * width + offset + 1. For "brackets with blanks", part max + 1
// starts at zero-based max * 3 and its bracket is one further, so counting from 1 gives max * 3 +
// 2. For ABS( and 1+( the offset points at the bracket, so a level is counted where its bracket
// opens.
TEST(LongExpression, NestingBeyondTheLimitIsRefusedWhereItPassesIt)
{
    const int32_t max = MaxExpressionNesting;
    const struct {
        const char* name;
        std::function<QString(int32_t)> text;  // nested the given number of times
        int32_t width;                          // characters per level before the innermost term
        int32_t offset;                         // of the character that opens a level within its part
        const char* value;                      // at the limit
    } cases[] = {
        {"brackets", [](int32_t n) { return Repeated(QStringLiteral("("), n) + QStringLiteral("7") + Repeated(QStringLiteral(")"), n); },
         1, 0, "7"},
        {"brackets with blanks", [](int32_t n) { return Repeated(QStringLiteral(" ( "), n) + QStringLiteral("7") + Repeated(QStringLiteral(")"), n); },
         3, 1, "7"},
        {"unary plus", [](int32_t n) { return Repeated(QStringLiteral("+"), n) + QStringLiteral("7"); }, 1, 0, "7"},
        {"unary minus", [](int32_t n) { return Repeated(QStringLiteral("- "), n) + QStringLiteral("x"); }, 2, 0, nullptr},
        {"NOT", [](int32_t n) { return Repeated(QStringLiteral("NOT "), n) + QStringLiteral("x"); }, 4, 0, nullptr},
        {"function arguments", [](int32_t n) { return Repeated(QStringLiteral("ABS("), n) + QStringLiteral("-7") + Repeated(QStringLiteral(")"), n); },
         4, 3, "7"},
        {"operands of operators", [](int32_t n) { return Repeated(QStringLiteral("1+("), n) + QStringLiteral("0") + Repeated(QStringLiteral(")"), n); },
         3, 2, nullptr},
    };
    for (const auto& c : cases) {
        // At exactly the limit the text must parse; rows with a value are also evaluated, and rows
        // with a null value are only parsed.
        Owned<TOperator> atLimit(Parse(c.text(max)));
        EXPECT_NE(atLimit.get(), nullptr) << c.name;
        if (c.value) {
            EXPECT_EQ(Evaluate(c.text(max)).text, QString::fromUtf8(c.value)) << c.name;
        }
        // Both max + 1 and 2 * max must report the same position, because parsing stops at the
        // first level past the limit.
        for (int32_t n : {max + 1, 2 * max}) {
            try {
                Owned<TOperator> root(Parse(c.text(n)));
                ADD_FAILURE() << c.name << ", " << n << " levels parsed";
            } catch (const SyntaxExcept& e) {
                EXPECT_EQ(e.Message, QStringLiteral("Chyba v syntaxi")) << c.name;
                // The level after the limit opens in part max + 1.
                EXPECT_EQ(e.Pos, max * c.width + c.offset + 1) << c.name << ", " << n << " levels";
            }
        }
    }
    // Five thousand brackets stop at the first one past the limit.
    try {
        // With one character per level and the bracket first, the formula reduces to max + 1,
        // however many brackets follow.
        Owned<TOperator> root(Parse(Repeated(QStringLiteral("("), 5000) + QStringLiteral("1") + Repeated(QStringLiteral(")"), 5000)));
        ADD_FAILURE() << "5000 brackets parsed";
    } catch (const SyntaxExcept& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Chyba v syntaxi"));
        EXPECT_EQ(e.Pos, max + 1);
    }
    // Long chains inside the limit are no nesting.
    EXPECT_EQ(Evaluate(Repeated(QStringLiteral("(1) + "), 5000) + QStringLiteral("0")).text, QStringLiteral("5000"));
}

// The tokenizer's routines and the operator scanners.
#include "script/Syntax.h"

#include <gtest/gtest.h>

// Each row gives a text and the number KeywordNumber must return for it. Matching ignores letter
// case: "and", "And" and "AND" all give 22. The symbol "<>" has its own number. The empty text, a
// non-keyword ("VAR") and a keyword with extra letters ("ANDY") give 0.
TEST(Syntax, KeywordNumbersAreFoundUpperCased)
{
    const struct {
        const char* text;
        int32_t number;
    } cases[] = {
        {"and", 22}, {"And", 22}, {"AND", 22}, {"<>", 31}, {"", 0}, {"VAR", 0},
        {"findtolevel", 5}, {"match", 1}, {"nil", 43}, {"toInteger", 41}, {"ANDY", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeywordNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

// IsNameChar accepts the dot, digits, '@', ASCII letters and the underscore. Characters just
// outside those ranges ('-', '[', '^', '`', '{'), blanks and non-ASCII letters are rejected.
TEST(Syntax, NameCharactersAreAsciiOnly)
{
    for (QChar c : QStringLiteral(".09@AZ_az"))
        EXPECT_TRUE(IsNameChar(c)) << int(c.unicode());
    for (QChar c : QStringLiteral(" -[^`{čÁ\t"))
        EXPECT_FALSE(IsNameChar(c)) << int(c.unicode());
}

TEST(Syntax, BlanksAreSpacesOnly)
{
    // Positions are 1-based. From 2 only spaces remain. From 1 the 'a' counts. Position 0 and
    // positions past the end count as blank.
    EXPECT_TRUE(RestIsBlank(QStringLiteral("a  "), 2));
    EXPECT_FALSE(RestIsBlank(QStringLiteral("a  "), 1));
    EXPECT_TRUE(RestIsBlank(QStringLiteral("a  "), 0));
    EXPECT_TRUE(RestIsBlank(QStringLiteral("a"), 5));
    // A tab is not a blank, so pos stays on it. When only spaces remain, pos becomes 0, the value
    // these routines use for "at the end".
    int32_t pos = 1;
    SkipBlanks(QStringLiteral("\ta"), pos);
    EXPECT_EQ(pos, 1);
    pos = 1;
    SkipBlanks(QStringLiteral("   "), pos);
    EXPECT_EQ(pos, 0);
}

TEST(Syntax, ReadRoutinesReturnTheRunAndThePositionAfterIt)
{
    // Starting at 1, ReadName skips the two leading spaces and reads "abc.def", since the dot is a
    // name character. It leaves pos on '+' at position 10. A run that reaches the end leaves pos
    // at 0.
    int32_t pos = 1;
    EXPECT_EQ(ReadName(QStringLiteral("  abc.def+1"), pos), QStringLiteral("abc.def"));
    EXPECT_EQ(pos, 10);
    pos = 1;
    EXPECT_EQ(ReadName(QStringLiteral("x"), pos), QStringLiteral("x"));
    EXPECT_EQ(pos, 0);
    pos = 1;
    // ReadNumber takes digits and dots in any number, so "12.5.3" is one run. pos lands on the
    // space at 7.
    EXPECT_EQ(ReadNumber(QStringLiteral("12.5.3 "), pos), QStringLiteral("12.5.3"));
    EXPECT_EQ(pos, 7);
    pos = 1;
    // An exponent letter ends the number: "1e5" reads just "1" and leaves pos on 'e' at 2.
    EXPECT_EQ(ReadNumber(QStringLiteral("1e5"), pos), QStringLiteral("1"));
    EXPECT_EQ(pos, 2);
    pos = 1;
    // Reading stops at the first closing quote, so a doubled quote does not continue the text.
    // "'it''s'" gives "it", and pos 5 is the second quote.
    EXPECT_EQ(ReadQuoted(QStringLiteral("'it''s'"), pos), QStringLiteral("it"));
    EXPECT_EQ(pos, 5);
    pos = 1;
    // The leading space is skipped. An unclosed quote gives the rest of the text and pos 0.
    EXPECT_EQ(ReadQuoted(QStringLiteral(" 'open"), pos), QStringLiteral("open"));
    EXPECT_EQ(pos, 0);
    pos = 1;
    // Nested pairs stay in the result. The closing ')' at position 7 ends the read, and pos is the
    // 'd' at 8.
    EXPECT_EQ(ReadBracket(QStringLiteral("(a(b)c)d"), pos), QStringLiteral("a(b)c"));
    EXPECT_EQ(pos, 8);
    pos = 1;
    // A quote does not shield a bracket: in "(')')" the ')' at position 3 closes, giving "'" with
    // pos 4.
    EXPECT_EQ(ReadBracket(QStringLiteral("(')')"), pos), QStringLiteral("'"));
    EXPECT_EQ(pos, 4);
}

TEST(Syntax, ReadBracketRaisesWithThePosition)
{
    const struct {
        const char* text;
        const char* message;
        int32_t pos;
    } cases[] = {
        {"(a", "Ocekavam: )", 3},
        {"x(a)", "Ocekavam: (", 1},
        {"  ", "Ocekavam: (", 1},
        {"((a)", "Ocekavam: )", 5},
    };
    // pos is reset for each row because a failed read may leave it moved.
    for (const auto& c : cases) {
        int32_t pos = 1;
        try {
            ReadBracket(QString::fromUtf8(c.text), pos);
            ADD_FAILURE() << c.text << " did not raise";
        } catch (const SyntaxExcept& e) {
            EXPECT_EQ(e.Message, QString::fromUtf8(c.message)) << c.text;
            // A missing ')' is reported one past the end of the text ("(a" gives 3, "((a)" gives
            // 5). A text that does not begin with '(' reports 1, and that includes all-blank text.
            EXPECT_EQ(e.Pos, c.pos) << c.text;
        }
    }
}

// Rows show the rules. OR is looser than AND, and AND looser than "=". MOD is picked over "+". Of
// equal operators the last wins: in "10 - 2 - 3" the second '-' ends at 8, so pos is 9. Keywords
// inside longer names ("ORDER", "ISO", "IS1", "STARTSTEXTX") are not operators, yet "AND_Y" still
// yields AND. A minus at the start or after an operator is a sign. Quoted and bracketed text is
// skipped, and case is ignored ("match").
TEST(Syntax, MainOperatorIsTheLastOfTheLoosestLevel)
{
    const struct {
        const char* text;
        const char* op;  // "" for none
        int32_t pos;     // position right after the operator, 0 at the end
    } cases[] = {
        {"a AND b OR c", "OR", 11},
        {"ORDER = 1", "=", 8},
        {"MODEL", "", 0},
        {"X AND_Y", "AND", 6},
        {"a <= b", "<=", 5},
        {"a <> b", "<>", 5},
        {"a >= b", ">=", 5},
        {"a + b MOD c", "MOD", 10},
        {"10 - 2 - 3", "-", 9},
        {"3 - -5", "-", 4},
        {"2 * -3", "*", 4},
        {"-5", "", 0},
        {"'a AND b'", "", 0},
        {"(a OR b)", "", 0},
        {"x IS 'T'", "IS", 5},
        {"ISO = 1", "=", 6},
        {"IS1", "", 0},
        {"'ab' match 'b'", "match", 11},
        {"DATA", "", 0},
        {"a DIV b", "DIV", 6},
        {"s CONTAINSTEXT 'x'", "CONTAINSTEXT", 15},
        {"s STARTSTEXTX", "", 0},
        {"a = b AND", "AND", 0},
        {"8 / 2 / 2", "/", 8},
    };
    for (const auto& c : cases) {
        // pos starts at -1, so a found row proves the scanner wrote it. An operator ending the
        // text ("a = b AND") sets pos to 0.
        int32_t pos = -1;
        QString op;
        const bool found = FindMainOperator(QString::fromUtf8(c.text), pos, op);
        EXPECT_EQ(found, *c.op != 0) << c.text;
        if (found) {
            EXPECT_EQ(op, QString::fromUtf8(c.op)) << c.text;
            EXPECT_EQ(pos, c.pos) << c.text;
        }
    }
}

// An unclosed bracket met while scanning throws instead of reporting that no operator was found.
TEST(Syntax, ScannersRaiseOnAnUnclosedBracket)
{
    int32_t pos = 0;
    QString op;
    EXPECT_THROW(FindMainOperator(QStringLiteral("a = (b"), pos, op), SyntaxExcept);
}

/*
 * Checks the utility routines for text and paths: reading and writing numbers and booleans,
 * trimming, splitting name=value text, stepping through text by delimiters, completing paths and
 * starting programs. Most tests are tables of cases run in a loop. Each failure message carries
 * the input, so the failing row can be seen. Process-wide settings, namely the decimal separator
 * and the program folder, are changed only through scoped guards, so they hold for one case or
 * test alone.
 */
#include <gtest/gtest.h>

#include "framework/KruvoUtils.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

// The cases cover decimal text, hex after "$", "0x" or "X", and leading digits read up to the
// first character that is not a digit. "$FFFFFFFF" gives -1 because all 32 bits set is -1 in an
// int32_t.
TEST(TextNaInteger, DecimalHexAndPartialReads)
{
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"42", 42},     {"-7", -7},      {"$1F", 31},     {"12abc", 12}, {"-12abc", 12},
        {"", 0},        {"  +5", 5},     {"0x10", 16},    {"X1f", 31},   {"abc", 0},
        {"-", 0},       {"$FFFFFFFF", -1}, {"7 ", 7},     {"-0x10", -16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextNaInteger(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TextNaFloat, EitherSeparatorUnderEitherLocale)
{
    struct Case {
        QChar locale;
        const char* text;
        double value;
        bool isFloat;
    } cases[] = {
        {QLatin1Char(','), "3,25", 3.25, true}, {QLatin1Char(','), "3.25", 3.25, true},
        {QLatin1Char('.'), "3,25", 3.25, true}, {QLatin1Char('.'), "3.25", 3.25, true},
        {QLatin1Char(','), "abc", 0, false},    {QLatin1Char(','), "", 0, false},
        {QLatin1Char(','), "1.2.3", 0, false},  {QLatin1Char(','), "-1,5e1", -15, true},
    };
    for (const auto& c : cases) {
        // The guard lives for one loop pass, so each row runs under its own locale separator; both
        // '.' and ',' must parse either way.
        lhp::ScopedDecimalSeparator sep(c.locale);
        EXPECT_DOUBLE_EQ(TextNaFloat(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(JeFloat(QString::fromUtf8(c.text)), c.isFloat) << c.text;
    }
}

TEST(NumberTexts, FixedWidthBooleansAndCodeSums)
{
    // Width 8 and 2 decimals: 3.14159 becomes "3,14" with the locale comma, padded left with four
    // spaces. Width 0 adds no padding, and -0.25 rounds to one decimal as "-0,3".
    EXPECT_EQ(FloatNaText(8, 2, 3.14159), QStringLiteral("    3,14"));
    EXPECT_EQ(FloatNaText(0, 1, -0.25), QStringLiteral("-0,3"));
    EXPECT_EQ(BoolNaText(true), QStringLiteral("TRUE"));
    EXPECT_EQ(BoolNaText(false), QStringLiteral("FALSE"));
    EXPECT_TRUE(TextNaBool(QStringLiteral("true")));
    EXPECT_TRUE(TextNaBool(QStringLiteral("T")));
    EXPECT_FALSE(TextNaBool(QStringLiteral("yes")));
    EXPECT_FALSE(TextNaBool(QString()));
    // The sum of the character codes: 'A' 65 plus 'B' 66 gives 131. An empty string gives 0.
    EXPECT_EQ(SoucetKoduZnaku(QStringLiteral("AB")), 65 + 66);
    EXPECT_EQ(SoucetKoduZnaku(QString()), 0);
    QString t = QStringLiteral("1,5.2");
    // Only the first comma is replaced and the later dot stays, so the third argument is the
    // character replaced and the second its replacement.
    ZamenPrvniZnak(t, QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(t, QStringLiteral("1.5.2"));
}

TEST(Trimming, OnlyBlanksAndNulAndRuntimeTrim)
{
    // The length 9 is passed explicitly because the literal holds NUL characters. Spaces and NULs
    // go from both ends but stay inside, tabs are kept, and all blanks give an empty string.
    EXPECT_EQ(OrezMezery(QString::fromUtf16(u"  \0ab c\0 ", 9)), QStringLiteral("ab c"));
    EXPECT_EQ(OrezMezery(QStringLiteral("\tab\t")), QStringLiteral("\tab\t"));
    EXPECT_EQ(OrezMezery(QStringLiteral("   ")), QString());
}

TEST(Splitting, NameValuePairs)
{
    QString n, v;
    // The split is at the first '=' and both parts are trimmed. Without '=' it returns false, the
    // trimmed text goes to the name and the value is cleared.
    EXPECT_TRUE(RozdelPodleRovnitka(QStringLiteral(" a = b=c "), n, v));
    EXPECT_EQ(n, QStringLiteral("a"));
    EXPECT_EQ(v, QStringLiteral("b=c"));
    EXPECT_FALSE(RozdelPodleRovnitka(QStringLiteral(" jen nazev "), n, v));
    EXPECT_EQ(n, QStringLiteral("jen nazev"));
    EXPECT_EQ(v, QString());
    EXPECT_TRUE(RozdelPodleZnaku(QStringLiteral("a;"), QLatin1Char(';'), n, v));
    EXPECT_EQ(v, QString());
    // The separator is found at any position, also past the 255th character.
    const QString longName(300, QLatin1Char('x'));
    EXPECT_TRUE(RozdelPodleRovnitka(longName + QStringLiteral("=hodnota"), n, v));
    EXPECT_EQ(n, longName);
    EXPECT_EQ(v, QStringLiteral("hodnota"));
    EXPECT_TRUE(RozdelPodleZnaku(longName + QStringLiteral(":1"), QLatin1Char(':'), n, v));
    EXPECT_EQ(v, QStringLiteral("1"));

    // An '=' between the given quote characters is skipped. A text that is all one quoted part has
    // no separator, so it returns false.
    EXPECT_TRUE(RozdelNazevHodnota(QStringLiteral("\"a=b\" = c = d"), n, v, TZnaky("\"")));
    EXPECT_EQ(n, QStringLiteral("\"a=b\""));
    EXPECT_EQ(v, QStringLiteral("c = d"));
    EXPECT_FALSE(RozdelNazevHodnota(QStringLiteral(" 'x=y' "), n, v, TZnaky("'")));
    EXPECT_EQ(n, QStringLiteral("'x=y'"));
    EXPECT_EQ(v, QString());
}

TEST(Tokenizer, StepsThroughDelimiters)
{
    struct Case {
        const char* text;
        int from;
        const char* token;
        int next;
        char delimiter;
    } cases[] = {
        {"ab.cd", 1, "ab", 4, '.'},
        {"ab.cd", 4, "cd", 7, 0},
        {".x", 1, "", 2, '.'},
        {"", 3, "", 3, 0},
        {"a(b)", 2, "", 3, '('},
    };
    for (const auto& c : cases) {
        QString token;
        int next = -1;
        QChar delim;
        // Positions are 1-based. In "ab.cd" from 1 the '.' is at 3 and next is 4. From 4 the text
        // ends, next becomes length 5 plus 2 = 7 and the delimiter is a null QChar. Starting on a
        // delimiter gives an empty token.
        DejSlovoDoOddelovace(QString::fromUtf8(c.text), TZnaky(".()"), c.from, token, next, delim);
        EXPECT_EQ(token, QString::fromUtf8(c.token)) << c.text << " " << c.from;
        EXPECT_EQ(next, c.next) << c.text << " " << c.from;
        EXPECT_EQ(delim, QChar(c.delimiter)) << c.text << " " << c.from;
    }
    QString token;
    int next = 0;
    QChar delim;
    DejOrezaneSlovoDoOddelovace(QStringLiteral(" a b .c"), TZnaky("."), 1, token, next, delim);
    EXPECT_EQ(token, QStringLiteral("a b"));
    // The start position is the last argument here. The ',' inside quotes is skipped and the token
    // runs on past the closing quote to the ',' at position 9, so next is 10.
    DejSlovoSUvozovkami(QStringLiteral(" 'a,b'x , c"), TZnaky(","), TZnaky("'"), token, next, delim, 1);
    EXPECT_EQ(token, QStringLiteral("'a,b'x"));
    EXPECT_EQ(next, 10);
    EXPECT_EQ(delim, QLatin1Char(','));
    // An unclosed quote runs to the end of the text.
    DejSlovoSUvozovkami(QStringLiteral("'a,b"), TZnaky(","), TZnaky("'"), token, next, delim, 1);
    EXPECT_EQ(token, QStringLiteral("'a,b"));
    EXPECT_EQ(delim, QChar());
    // Characters above 255 are never delimiters.
    DejSlovoDoOddelovace(QString::fromUtf8("ř.x"), TZnaky(QString::fromUtf8("ř")), 1, token, next, delim);
    EXPECT_EQ(token, QString::fromUtf8("ř.x"));
}

TEST(Paths, ProgramFolderAndFullPaths)
{
    lhp::test::TempDir tmp;
    lhp::test::ScopedProgramFolder program(tmp.Path());
    const QString prog = tmp.Path() + QStringLiteral("/");
    EXPECT_EQ(AdresarProgramu(), prog);
    EXPECT_EQ(DejUplnouCestu(QString()), prog);
    // A relative path is joined to the program folder with its backslashes turned to slashes. A
    // drive letter is dropped, and a UNC path counts as absolute.
    EXPECT_EQ(DejUplnouCestu(QStringLiteral("data\\a.ini")), prog + QStringLiteral("data/a.ini"));
    EXPECT_EQ(DejUplnouCestu(QStringLiteral("/x/a.ini")), QStringLiteral("/x/a.ini"));
    EXPECT_EQ(DejUplnouCestu(QStringLiteral("C:\\x\\a.ini")), QStringLiteral("/x/a.ini"));
    EXPECT_TRUE(JeRelativniCesta(QStringLiteral("data\\a.ini")));
    EXPECT_FALSE(JeRelativniCesta(QStringLiteral("C:\\a.ini")));
    EXPECT_FALSE(JeRelativniCesta(QStringLiteral("\\\\server\\a.ini")));

    QString folder;
    // An empty folder yields "/" while the variable stays empty. Calling again on "/data" adds no
    // second slash.
    EXPECT_EQ(DoplnLomitko(folder), QStringLiteral("/"));
    EXPECT_EQ(folder, QString());
    folder = QStringLiteral("/data");
    EXPECT_EQ(DoplnLomitko(folder), QStringLiteral("/data/"));
    EXPECT_EQ(DoplnLomitko(folder), QStringLiteral("/data/"));

    QString name = QStringLiteral("Lesni");
    // "T" is prefixed only when the name does not already begin with 't' or 'T'.
    EXPECT_EQ(DoplnPrefixT(name), QStringLiteral("TLesni"));
    name = QStringLiteral("tElement");
    EXPECT_EQ(DoplnPrefixT(name), QStringLiteral("tElement"));
    EXPECT_EQ(AdresarWindows(), QStringLiteral("/etc"));
}

TEST(SpustProgram, StartsAnExistingProgramAndFailsOnAMissingOne)
{
    // 0 means the program could not be started. A started one returns a positive number.
    EXPECT_EQ(SpustProgram(QStringLiteral("/nonexistent/program"), QString()), 0);
    EXPECT_GT(SpustProgram(QStringLiteral("/bin/true"), QStringLiteral("x y")), 0);
}

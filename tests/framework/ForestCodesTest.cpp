/*
 * Checks the code-text helpers against tables of inputs and expected outputs. In-place normalizers
 * run through ExpectInPlace, which changes a copy of each input and reports the function name and
 * input on a mismatch. The returning forms and checks are compared directly. The cases cover
 * padding with blanks, letter case, non-ASCII letters, texts longer than sixteen characters, input
 * that is already normal, and the ordering done by KodJeVyssi.
 */
#include <gtest/gtest.h>

#include "framework/ForestCodes.h"

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

struct TextCase {
    const char* text;
    const char* expected;
};

template <typename Fn>
void ExpectInPlace(Fn fn, std::initializer_list<TextCase> cases, const char* name)
{
    for (const auto& c : cases) {
        QString t = S(c.text);
        fn(t);
        EXPECT_EQ(t, S(c.expected)) << name << " of '" << c.text << "'";
    }
}

}  // namespace

TEST(ForestCodes, RegionCodes)
{
    // "1A" becomes " 1a": a blank goes before a lone leading digit and letters are lowered. Blanks
    // around and inside " 1 A " are removed, while "1 2" keeps its blank. All-letter "XXX" keeps
    // its case, but "ABCD" is lowered.
    ExpectInPlace(NormalizujKodOblasti,
                  {{"1A", " 1a"}, {"XXX", "XXX"}, {"xxx", "xxx"}, {"1", " 1"}, {"12", "12"},
                   {"A1", "a1"}, {" 1 A ", " 1a"}, {"ABCD", "abcd"}, {"1 2", "1 2"}, {"", ""}},
                  "NormalizujKodOblasti");
    // This form pads to three characters: "1" gives " 1 ", "12" gives "12 " and "" gives three
    // blanks.
    ExpectInPlace(NormalizujKodOblastiNa3,
                  {{"1", " 1 "}, {"12", "12 "}, {"1A", " 1a"}, {"XXX", "XXX"}, {"", "   "}},
                  "NormalizujKodOblastiNa3");
}

TEST(ForestCodes, StandGroupParts)
{
    // A part pads to three characters. A lone character gets a blank on each side (" a "), two
    // digits get one after ("12 "), and a digit and letter get one before (" 1a"). Three or more
    // characters are only lowered.
    ExpectInPlace(NormalizujCastPSK,
                  {{"1A", " 1a"}, {"12", "12 "}, {"a", " a "}, {" 1 a", " 1a"}, {"123", "123"},
                   {"1 2 3", "1 2 3"}, {"", ""}, {"AbCd", "abcd"}, {" 7 ", " 7 "},
                   // already normal, kept as it is
                   {" 1a", " 1a"}, {"12 ", "12 "}, {" a ", " a "}, {"1a2", "1a2"},
                   // beyond ASCII and beyond 16 characters
                   {"1\u00C1", " 1\u00E1"}, {"\u00C1", " \u00E1 "}, {"\u00C1B C", "\u00E1b c"},
                   {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopq"}, {"A B C D E F G H I", "a b c d e f g h i"}},
                  "NormalizujCastPSK");
    EXPECT_EQ(DejCastPSK(S("1A")), S(" 1a"));

    // A leading zero is dropped only before another digit: "01" gives " 1 " and "012" gives " 12".
    // "0a" and a lone "0" keep it, and an empty part gives one blank.
    struct Case {
        const char* part;
        const char* expected;
    } bezNuly[] = {
        {"", " "}, {"01", " 1 "}, {"0a", " 0a"}, {"0", " 0 "}, {"012", " 12"}, {"5", " 5 "},
    };
    for (const auto& c : bezNuly)
        EXPECT_EQ(DejCastPSKBezNuly(S(c.part)), S(c.expected)) << c.part;

    // Parts split at "/" or "\" are normalized one by one and joined with "/". So "1A/12\\a" gives
    // " 1a/12 / a ", two backslashes give "//", and an empty part stays empty.
    TextCase codes[] = {
        {"1A/12\\a", " 1a/12 / a "}, {"12/", "12 /"}, {"", ""}, {"1a", " 1a"}, {"\\\\", "//"},
        {"A", " a "}, {" 1 a ", " 1a"}, {"\u00C1", " \u00E1 "}, {"1A2B", "1a2b"},
    };
    for (const auto& c : codes)
        EXPECT_EQ(NormalizujKodPSK(S(c.text)), S(c.expected)) << c.text;
}

TEST(ForestCodes, TreeSpeciesAbbreviations)
{
    // Abbreviations are upper-cased, stripped of blanks and padded at the end to three: " b k"
    // gives "BK ". Four or more letters stay unpadded.
    ExpectInPlace(NormalizujZkratkuDreviny,
                  {{"sm", "SM "}, {" b k", "BK "}, {"", "   "}, {"x", "X  "}, {"dbz", "DBZ"},
                   {"abcd", "ABCD"}, {"   ", "   "},
                   // already normal, with or without inner blanks
                   {"SM ", "SM "}, {"DBZ", "DBZ"}, {"S M", "SM "}, {" SM", "SM "},
                   // only blanks go, other white space stays
                   {"a\tb", "A\tB"}, {"1z", "1Z "},
                   // beyond ASCII and beyond 16 characters
                   {"žd", "ŽD "}, {"d ž", "DŽ "}, {"bk ", "BK "},
                   {"a b c d e f g h i j k", "ABCDEFGHIJK"},
                   {"abcdefghijklmnopqrstu", "ABCDEFGHIJKLMNOPQRSTU"}, {"abcdefghijklmnop", "ABCDEFGHIJKLMNOP"}},
                  "NormalizujZkratkuDreviny");
    EXPECT_EQ(DejZkratkuDreviny(S("bo")), S("BO "));
}

// Normal forms are shared between calls: a result changed by its caller
// leaves later results alone, and many different abbreviations in turn,
// twice over, each come out right.
TEST(ForestCodes, SharedSpeciesAbbreviationsStayIntact)
{
    QString a = S("sm");
    NormalizujZkratkuDreviny(a);
    // Writing through operator[] detaches a from any QString sharing its data. So b, normalized
    // from the same input afterwards, must still read "SM ".
    a[0] = QLatin1Char('X');
    QString b = S("sm");
    NormalizujZkratkuDreviny(b);
    EXPECT_EQ(a, S("XM "));
    EXPECT_EQ(b, S("SM "));

    // The loop runs twice over 300 distinct inputs. "0x" to "9x" pad to three ("5X "); from 10 up
    // they already have three or more characters and stay unpadded ("10X", "299X").
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (int i = 0; i < 300; ++i) {
            QString t = QString::number(i) + QStringLiteral("x");
            NormalizujZkratkuDreviny(t);
            const QString ocekavany = i < 10 ? QString::number(i) + QStringLiteral("X ")
                                             : QString::number(i) + QStringLiteral("X");
            EXPECT_EQ(t, ocekavany) << i;
        }
    }
}

// Each row names the check, its function, the input and the verdict. "3 K 1" passes with its
// blanks, "3K1ex" passes while "3K1x" fails, a group must be three characters in normal form, and
// a list fails on an empty or repeated part.
TEST(ForestCodes, FormatChecks)
{
    using Fn = bool (*)(const QString&);
    struct Case {
        const char* name;
        Fn fn;
        const char* text;
        bool expected;
    } cases[] = {
        {"LT", JeKodLesnihoTypu, "3K1e", true},
        {"LT", JeKodLesnihoTypu, "3 K 1", true},
        {"LT", JeKodLesnihoTypu, "3K1", true},
        {"LT", JeKodLesnihoTypu, "3k1", false},
        {"LT", JeKodLesnihoTypu, "3K1x", false},
        {"LT", JeKodLesnihoTypu, "3K1ex", true},
        {"LT", JeKodLesnihoTypu, "3K", false},
        {"LT", JeKodLesnihoTypu, "33K", false},
        {"LT", JeKodLesnihoTypu, "", false},
        {"skupina", JeOznaceniSkupinyVPoradku, " 1a", true},
        {"skupina", JeOznaceniSkupinyVPoradku, "12 ", true},
        {"skupina", JeOznaceniSkupinyVPoradku, "   ", false},
        {"skupina", JeOznaceniSkupinyVPoradku, "1a", false},
        {"skupina", JeOznaceniSkupinyVPoradku, "a1 ", false},
        {"skupina", JeOznaceniSkupinyVPoradku, " 1A", false},
        {"skupina", JeOznaceniSkupinyVPoradku, " 1ab", false},
        {"skupiny", JsouOznaceniSkupinVPoradku, " 1a/12 /99 ", true},
        {"skupiny", JsouOznaceniSkupinVPoradku, " 1a", true},
        {"skupiny", JsouOznaceniSkupinVPoradku, "", false},
        {"skupiny", JsouOznaceniSkupinVPoradku, " 1a/", false},
        {"skupiny", JsouOznaceniSkupinVPoradku, " 1a/1a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(S(c.text)), c.expected) << c.name << " '" << c.text << "'";
}

// The rows fit ordering by character after blanks at the ends are dropped. "9" is above "12", "B"
// is below "a", " 6 " is above "5", and any non-blank text is above an empty one.
TEST(ForestCodes, KodJeVyssi)
{
    struct Case {
        const char* newCode;
        const char* oldCode;
        bool expected;
    } cases[] = {
        {"0", "5", false}, {"5", "0", true},  {"12", "9", false}, {"9", "12", true},
        {"", "5", false},  {"5", "", true},   {"", "", false},    {" ", "1", false},
        {"0", "", true},   {"0", "0", false}, {"5", "5", false},  {"b", "a", true},
        {"B", "a", false}, {" 6 ", "5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KodJeVyssi(S(c.newCode), S(c.oldCode)), c.expected)
            << "'" << c.newCode << "' over '" << c.oldCode << "'";
}

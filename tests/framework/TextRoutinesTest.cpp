/*
 * Checks the text routines with tables of cases. Each table gives one routine or a set of routines
 * with input and expected text, and the loops report the case name on a mismatch. The cases cover
 * cutting at a character or string, splitting into lines, replacing, list items and duplicates,
 * character filters, tests for digits and letters, padding, and building SQL literals for dates,
 * numbers and quotes. The cases pin down the edge cases: empty input, an absent separator, runs of
 * separators, blanks, case, and input that cannot be converted.
 */
#include <gtest/gtest.h>

#include "framework/TextRoutines.h"
#include "platform/Exception.h"

namespace {

// Decodes UTF-8 so that Czech letters in the literals reach the routines intact.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TEST(TextCutting, BeforeAndAfterACharacter)
{
    using Fn = QString (*)(const QString&, QChar);
    struct Case {
        const char* name;
        Fn fn;
        const char* text;
        char c;
        const char* expected;
    } cases[] = {
        {"PredPoslednim", TextPredPoslednimZnakem, "C:\\a\\b.txt", '\\', "C:\\a"},
        {"ZaPoslednim", TextZaPoslednimZnakem, "C:\\a\\b.txt", '\\', "b.txt"},
        {"PredPoslednim absent", TextPredPoslednimZnakem, "b.txt", '\\', "b.txt"},
        {"ZaPoslednim absent", TextZaPoslednimZnakem, "b.txt", '\\', "b.txt"},
        {"Pred", TextPredZnakem, "a=b=c", '=', "a"},
        {"Pred absent", TextPredZnakem, "abc", '=', "abc"},
        {"Pred at start", TextPredZnakem, "=abc", '=', ""},
        {"Za", TextZaZnakem, "a=b=c", '=', "b=c"},
        {"Za absent gives whole text", TextZaZnakem, "abc", '=', "abc"},
        {"Za at end", TextZaZnakem, "abc=", '=', ""},
        {"Za empty", TextZaZnakem, "", '=', ""},
        {"KoncovyZnak", OdstranKoncovyZnak, "a\\\\", '\\', "a\\"},
        {"KoncovyZnak none", OdstranKoncovyZnak, "a\\b", '\\', "a\\b"},
        {"KoncovyZnak empty", OdstranKoncovyZnak, "", '\\', ""},
        {"KoncoveZnaky", OdstranKoncoveZnaky, "a,b,,,", ',', "a,b"},
        {"KoncoveZnaky all", OdstranKoncoveZnaky, ",,", ',', ""},
        {"OdstranZnak", OdstranZnak, "1.234.5", '.', "12345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(S(c.text), QLatin1Char(c.c)), S(c.expected)) << c.name;
}

TEST(TextCutting, SplitAtTextAndInsertBeforeLastCharacter)
{
    // RozdelText splits at the first separator. An absent or empty separator gives the whole text
    // before and an empty after.
    struct Case {
        const char* text;
        const char* separator;
        const char* before;
        const char* after;
    } splits[] = {
        {"klic::hodnota::x", "::", "klic", "hodnota::x"},
        {"bez", "::", "bez", ""},
        {"a::", "::", "a", ""},
        {"abc", "", "abc", ""},
        {"", "::", "", ""},
    };
    for (const auto& c : splits) {
        // Both outputs start as "old", so each case shows that RozdelText overwrites both.
        QString before = QStringLiteral("old"), after = QStringLiteral("old");
        RozdelText(S(c.text), S(c.separator), before, after);
        EXPECT_EQ(before, S(c.before)) << c.text;
        EXPECT_EQ(after, S(c.after)) << c.text;
    }

    // Gives the text after the string; when the string is absent or empty, the whole text.
    EXPECT_EQ(TextZaRetezcem(S("ODD=12;DIL=a"), S(";DIL=")), S("a"));
    EXPECT_EQ(TextZaRetezcem(S("ODD=12"), S(";DIL=")), S("ODD=12"));
    EXPECT_EQ(TextZaRetezcem(S("ODD=12"), S("")), S("ODD=12"));

    // Inserts before the last dot. Without a dot the text is appended, and for ".ini" it goes in
    // front.
    EXPECT_EQ(VlozPredPosledniZnak(S("a.b.txt"), QLatin1Char('.'), S("_1")), S("a.b_1.txt"));
    EXPECT_EQ(VlozPredPosledniZnak(S("soubor"), QLatin1Char('.'), S("_1")), S("soubor_1"));
    EXPECT_EQ(VlozPredPosledniZnak(S(".ini"), QLatin1Char('.'), S("_1")), S("_1.ini"));
}

TEST(TextLists, SplitIntoLinesAtTheSeparator)
{
    // "@$&" is a three-character separator, so "a@$b" stays one line. n separators give n+1 lines,
    // and empty text gives one empty line.
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"jeden", {S("jeden")}},
        {"@$&", {S(""), S("")}},
        {"a@$&b@$&", {S("a"), S("b"), S("")}},
        {"a@$&@$&b", {S("a"), S(""), S("b")}},
        {"", {S("")}},
        {"a@$b", {S("a@$b")}},
    };
    for (const auto& c : cases) {
        // The list starts with stale lines, so each case shows that they are cleared first.
        QStringList list{S("stale"), S("lines")};
        RozdelDoSeznamu(list, S(c.text));
        EXPECT_EQ(list, c.lines) << c.text;
    }
}

TEST(TextLists, ReplaceItemsAndDuplicates)
{
    // Matches are replaced left to right without overlap: "aaa" becomes "xa". An empty or absent
    // old text leaves the input unchanged.
    struct Replace {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* expected;
    } replaces[] = {
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "x", "xa"},
        {"a", "a", "aa", "aa"},  // the replacement is not scanned again
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
    };
    for (const auto& c : replaces)
        EXPECT_EQ(NahradText(S(c.text), S(c.oldText), S(c.newText)), S(c.expected)) << c.text;

    // Items match whole and with case: "b" is not in "ab,c" and "A" is not in "a,b". An empty item
    // matches only an empty entry, and an item that holds the delimiter matches consecutive
    // entries.
    struct Item {
        char d;
        const char* item;
        const char* list;
        bool expected;
    } items[] = {
        {',', "b", "a,b,c", true},   {',', "a", "a", true},      {',', "c", "a,b,c", true},
        {',', "A", "a,b", false},    {',', "b", "ab,c", false},  {',', "", "a,,b", true},
        {',', "", "a,b", false},     {'/', "1a", "1a/2b", true}, {',', "a,b", "a,b,c", true},
    };
    for (const auto& c : items)
        EXPECT_EQ(PolozkaJeVSeznamu(QLatin1Char(c.d), S(c.item), S(c.list)), c.expected)
            << c.item << " in " << c.list;

    // Blanks inside and around items are removed and empty items dropped, and the first occurrence
    // keeps its place. Case still counts: "SM,sm" stays. "a b" becomes "ab" and so duplicates the
    // next item.
    struct Dup {
        char d;
        const char* list;
        const char* expected;
    } dups[] = {
        {',', "a, b,a,,c,", "a,b,c"}, {',', "", ""},         {',', ",,,", ""},
        {',', "b,a,b,a", "b,a"},      {',', "SM,sm", "SM,sm"}, {';', " x ; y;x", "x;y"},
        {',', "a", "a"},              {',', "a b,ab", "ab"},
    };
    for (const auto& c : dups)
        EXPECT_EQ(OdstranDuplicity(QLatin1Char(c.d), S(c.list)), S(c.expected)) << c.list;
}

TEST(TextFilters, KeepOnlyWhatTheRoutineAsksFor)
{
    using Fn = QString (*)(const QString&);
    // Only spaces are dropped; tabs stay. The Dej routines keep ASCII letters or digits, so "č" is
    // dropped. The OrNula variants give "0" when nothing is left, but DejCisliceNeboNulu gives ""
    // for empty input. DejCisliceBezOrezani keeps leading zeros.
    struct Case {
        const char* name;
        Fn fn;
        const char* text;
        const char* expected;
    } cases[] = {
        {"OdstranMezery", OdstranMezery, " a b  c ", "abc"},
        {"OdstranMezery keeps tabs", OdstranMezery, "a\tb ", "a\tb"},
        {"OdstranMezery nothing to drop", OdstranMezery, "Žluť-1", "Žluť-1"},
        {"OdstranMezery only the first", OdstranMezery, " ab", "ab"},
        {"BezMezerNeboNula", BezMezerNeboNula, " 1 2 ", "12"},
        {"BezMezerNeboNula blank", BezMezerNeboNula, "   ", "0"},
        {"BezMezerNeboNula empty", BezMezerNeboNula, "", "0"},
        {"DejPismena", DejPismena, "1a-B č2z", "aBz"},
        {"DejCislice", DejCislice, " 0 ", "0"},
        {"DejCislice mixed", DejCislice, "\t12a-3 ", "123"},
        {"DejCislice letters", DejCislice, "abc", ""},
        {"DejCislice empty", DejCislice, "", ""},
        {"DejNenuloveCislice", DejNenuloveCislice, " 0 ", ""},
        {"DejNenuloveCislice mixed", DejNenuloveCislice, "102030", "123"},
        {"DejCisliceNeboNulu letters", DejCisliceNeboNulu, "abc", "0"},
        {"DejCisliceNeboNulu empty", DejCisliceNeboNulu, "", ""},
        {"DejCisliceNeboNulu digits", DejCisliceNeboNulu, " 1a2 ", "12"},
        {"DejCisliceBezOrezani", DejCisliceBezOrezani, " 1 2 ", "12"},
        {"DejCisliceBezOrezani none", DejCisliceBezOrezani, "abc", "0"},
        {"DejCisliceBezOrezani empty", DejCisliceBezOrezani, "", "0"},
        {"DejCisliceBezOrezani digits alone", DejCisliceBezOrezani, "0042", "0042"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(S(c.text)), S(c.expected)) << c.name << " of '" << c.text << "'";
}

TEST(TextTests, DigitsSlashesLettersAndYes)
{
    using Fn = bool (*)(const QString&);
    // JeCislo allows blanks only at the ends and refuses a sign. JsouJenPismena allows blanks and
    // hyphens but no accents or digits, and is true for empty text. JeAnoNeboTrue refuses
    // lower-case "ano".
    struct Case {
        const char* name;
        Fn fn;
        const char* text;
        bool expected;
    } cases[] = {
        {"JeCislo", JeCislo, " 123 ", true},
        {"JeCislo sign", JeCislo, "-1", false},
        {"JeCislo inner blank", JeCislo, "1 2", false},
        {"JeCislo empty", JeCislo, "", false},
        {"JeCislo blanks", JeCislo, "  ", false},
        {"JeCisloSLomitky", JeCisloSLomitky, "12/3/", true},
        {"JeCisloSLomitky letter", JeCisloSLomitky, "12/a", false},
        {"JeCisloSLomitky empty", JeCisloSLomitky, "", false},
        {"JsouJenPismena", JsouJenPismena, "Nove Mesto-Jih", true},
        {"JsouJenPismena accent", JsouJenPismena, "Nové", false},
        {"JsouJenPismena digit", JsouJenPismena, "A1", false},
        {"JsouJenPismena empty", JsouJenPismena, "", true},
        {"JeAnoNeboTrue A", JeAnoNeboTrue, "Ano", true},
        {"JeAnoNeboTrue T", JeAnoNeboTrue, "TRUE", true},
        {"JeAnoNeboTrue lower", JeAnoNeboTrue, "ano", false},
        {"JeAnoNeboTrue N", JeAnoNeboTrue, "Ne", false},
        {"JeAnoNeboTrue empty", JeAnoNeboTrue, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(S(c.text)), c.expected) << c.name;
}

TEST(TextFilling, LeftAndRightToAWidth)
{
    // Pads on the chosen side up to the width; longer text or width 0 leaves the text unchanged.
    EXPECT_EQ(DoplnZleva(S("7"), 3, QLatin1Char('0')), S("007"));
    EXPECT_EQ(DoplnZleva(S("1234"), 3, QLatin1Char('0')), S("1234"));
    EXPECT_EQ(DoplnZleva(S(""), 2, QLatin1Char(' ')), S("  "));
    EXPECT_EQ(DoplnZprava(S("SM"), 3, QLatin1Char(' ')), S("SM "));
    EXPECT_EQ(DoplnZprava(S("abcd"), 3, QLatin1Char(' ')), S("abcd"));
    EXPECT_EQ(DoplnZprava(S("a"), 0, QLatin1Char(' ')), S("a"));
}

TEST(SqlLiterals, DatesNumbersAndQuotes)
{
    // Day and month are trimmed and the day is padded to two digits; the month becomes the
    // three-letter name in the expected text. Everything after the second dot is the year, kept as
    // written with its blanks. A month outside 1 to 12, or fewer than two dots, gives null. "$C"
    // reads as twelve, the same month as 15.12.2020.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"5.3.2019", "'05-BŘE-2019'"},    {"15.12.2020", "'15-PRO-2020'"},
        {" 1 . 01 .1999", "'01-LED-1999'"}, {"31.8. 2001", "'31-SRP- 2001'"},
        {"1.13.2019", "null"},            {"1.0.2019", "null"},
        {"5.2019", "null"},               {"", "null"},
        {"1.7.", "'01-ČVC-'"},            {"1.2.3.4", "'01-ÚNO-3.4'"},
        {"1.$C.2019", "'01-PRO-2019'"},     {"1.+4.2019", "'01-DUB-2019'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatumProSQL(S(c.text)), S(c.expected)) << c.text;
    // A month that is not an integer, or one too large for it, throws EConvertError.
    for (const char* bad : {"1.x.2019", "1..2019", "1.1a.2019", "1.99999999999.2019"})
        EXPECT_THROW(DatumProSQL(S(bad)), EConvertError) << bad;
    try {
        DatumProSQL(S("1.bře.2019"));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        // The message quotes the month part that failed to convert.
        EXPECT_EQ(e.Message, S("'bře' není platné celé číslo"));
    }

    // Empty text gives null. Every comma becomes a dot, and existing dots stay, so "1.000,5,"
    // becomes "1.000.5.".
    EXPECT_EQ(CisloProSQL(S("")), S("null"));
    EXPECT_EQ(CisloProSQL(S("1,5")), S("1.5"));
    EXPECT_EQ(CisloProSQL(S("1.000,5,")), S("1.000.5."));
    // Each apostrophe is doubled for an SQL string literal.
    EXPECT_EQ(ZdvojApostrofy(S("O'Brien's")), S("O''Brien''s"));
    EXPECT_EQ(ZdvojApostrofy(S("")), S(""));
}

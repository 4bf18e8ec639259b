/*
 * Tests the line scanner TCtiRadekClass by reading fields from short texts: whole and decimal
 * numbers, coded reals, single characters, words, quoted texts and truth values. Each case builds
 * a scanner on one line and calls its readers in turn, so every read starts where the previous one
 * left the position Ukazovatko. The error flag DosloKChybe ties the tests together. They read
 * until it is set, then check that it stays set and that later reads give zero or empty values.
 */
#include <gtest/gtest.h>

#include "framework/TCtiRadekClass.h"

TEST(LineScanner, WholeNumbersOneAfterAnother)
{
    struct Case {
        const char* line;
        std::vector<int32_t> numbers;  // read before the error flag comes
    } cases[] = {
        {"12 7 -3", {12, 7, -3}},
        {"12-3", {12, -3}},
        {"a=+5;b=--2", {5}},           // "--2" is no number: the flag stops the reading
        {"2147483648", {}},            // does not fit in 32 bits
        {"", {}},
    };
    for (const auto& c : cases) {
        TCtiRadekClass r(QString::fromUtf8(c.line));
        std::vector<int32_t> got;
        // Reads until the flag is set and drops the value of that failing read. For "12-3" the
        // minus sign ends the first number and -3 is read next, giving {12, -3}.
        for (;;) {
            const int32_t v = r.DejInteger();
            if (r.DosloKChybe())
                break;
            got.push_back(v);
        }
        EXPECT_EQ(got, c.numbers) << c.line;
        EXPECT_EQ(r.DejInteger(), 0);  // a set flag gives nothing
    }
}

TEST(LineScanner, DecimalAndCodedNumbers)
{
    TCtiRadekClass r(QStringLiteral("x 1.25 -.5 3..1"));
    // Text that is not a number, such as the leading x, is passed over. "3..1" is not a valid
    // number, so the third read gives 0 and sets the flag.
    EXPECT_DOUBLE_EQ(static_cast<double>(r.DejExtended()), 1.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.DejExtended()), -0.5);
    EXPECT_EQ(r.DejExtended(), 0);
    EXPECT_TRUE(r.DosloKChybe());

    struct Coded {
        const char* text;
        double value;
        bool error;
    } coded[] = {
        {"????", 0, false}, {"???@", 0.1, false}, {"~~~~", 16777215 / 10.0, false},
        {"???", 0, true},   {"?\?>?", 0, true},
    };
    for (const auto& c : coded) {
        TCtiRadekClass d(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(d.DejDekodovanyReal(), c.value) << c.text;
        EXPECT_EQ(d.DosloKChybe(), c.error) << c.text;
    }
    // The 6-byte real keeps about 12 significant digits.
    TCtiRadekClass real(QStringLiteral("0.1"));
    const double v = real.DejReal();
    EXPECT_NE(v, 0.1);
    EXPECT_NEAR(v, 0.1, 1e-12);
}

TEST(LineScanner, CharactersAndTheShortLineLimit)
{
    // A null QString has nothing to read, so the first DejChar gives a null QChar and sets the
    // flag.
    TCtiRadekClass empty{QString()};
    EXPECT_EQ(empty.DejChar(), QChar());
    EXPECT_TRUE(empty.DosloKChybe());

    // Only 254 characters of a 300-character line are ever read: the position stops at 254 and the
    // next read sets the flag.
    TCtiRadekClass longLine(QString(300, QLatin1Char('a')));
    int read = 0;
    while (!longLine.DosloKChybe()) {
        longLine.DejChar();
        ++read;
    }
    EXPECT_EQ(longLine.Ukazovatko, 254);
    EXPECT_EQ(read, 254);

    TCtiRadekClass r(QStringLiteral("ab"));
    // Positions start at 1. One StepVl reaches 0 without error, and a second one goes below 0 and
    // sets the flag.
    r.StepVl();
    EXPECT_EQ(r.Ukazovatko, 0);
    EXPECT_FALSE(r.DosloKChybe());
    r.StepVl();
    EXPECT_TRUE(r.DosloKChybe());
    r.ZnovuOdZacatkuRadku();
    EXPECT_EQ(r.Ukazovatko, 1);
    EXPECT_TRUE(r.DosloKChybe());  // the flag stays
    // 258 does not fit in one byte, so it wraps to 258 - 256 = 2.
    r.JdiNa(258);
    EXPECT_EQ(r.Ukazovatko, 2);    // a position is one byte
}

TEST(LineScanner, WordsAndQuotedTexts)
{
    bool quoted = false;
    TCtiRadekClass p1(QStringLiteral("'it''s' x"));
    // Two apostrophes inside quotes stand for one. The reader stops on the character after the
    // closing quote and reports through quoted whether the word was quoted.
    EXPECT_EQ(p1.DejParametrStr(quoted), QStringLiteral("it's"));
    EXPECT_TRUE(quoted);
    EXPECT_EQ(p1.AktualniZnak(), QLatin1Char(' '));
    TCtiRadekClass p2(QStringLiteral("abc def"));
    EXPECT_EQ(p2.DejParametrStr(quoted), QStringLiteral("abc"));
    EXPECT_FALSE(quoted);

    TCtiRadekClass m(QStringLiteral("nazev = 'Lesní ''celek'' A' ;"));
    // The text before '=' keeps its trailing space, and the position stays on '=' so
    // DejStringMeziApostrofy can start from there.
    EXPECT_EQ(m.DejStringPoZnak(QLatin1Char('=')), QStringLiteral("nazev "));
    EXPECT_EQ(m.AktualniZnak(), QLatin1Char('='));
    EXPECT_EQ(m.DejStringMeziApostrofy(), QString::fromUtf8("Lesní 'celek' A"));
    m.PreskocMezery();
    EXPECT_EQ(m.AktualniZnak(), QLatin1Char(';'));

    TCtiRadekClass s(QStringLiteral("abcdef"));
    // DejString(n) takes at most n characters. After JdiZaZnak('d') only "ef" is left, so asking
    // for 10 gives 2 and ends the line.
    EXPECT_EQ(s.DejString(2), QStringLiteral("ab"));
    s.JdiZaZnak(QLatin1Char('d'));
    EXPECT_EQ(s.DejString(10), QStringLiteral("ef"));
    EXPECT_TRUE(s.KonecRadku());
    EXPECT_EQ(s.DejStringPos(1, 3), QString());

    TCtiRadekClass u(QStringLiteral("'unclosed"));
    // StepVp moves past the opening apostrophe. With no closing one, DejStringPoApostrof returns
    // the rest of the line.
    u.StepVp();
    EXPECT_EQ(u.DejStringPoApostrof(), QStringLiteral("unclosed"));
}

TEST(LineScanner, TruthValues)
{
    struct Case {
        const char* text;
        bool value;
        bool error;
    } cases[] = {
        {" - ano", true, false}, {"xyz", false, true}, {"t", true, false},
        {"0", false, false},     {"ne", false, false}, {"  1", true, false},
    };
    // Leading blanks and a dash are passed over. "t", "1" and "ano" read as true, and "0" and "ne"
    // as false. A word that is neither sets the flag and gives false.
    for (const auto& c : cases) {
        TCtiRadekClass r(QString::fromUtf8(c.text));
        EXPECT_EQ(r.DejBoolean(), c.value) << c.text;
        EXPECT_EQ(r.DosloKChybe(), c.error) << c.text;
    }
}

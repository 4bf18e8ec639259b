/*
 * Checks the number helpers by their exact output. FormatFixed and FormatFixedPrecision render a
 * double as text, with a comma separator unless told otherwise. TryParseFloat reads text back
 * using only the separator it is given. RoundHalfEven and TruncToward0 turn a long double into a
 * 64-bit whole number and throw EInvalidOp outside that range, while RoundToDecimals rounds
 * without leaving floating point. The tests share nothing except the ScopedDecimalSeparator, which
 * changes the default separator for the last call of its test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberFormat.h"
#include "platform/Exception.h"

using namespace lhp;

TEST(FormatFixed, RoundsExactExpansionHalfAwayFromZero)
{
    // One row per case: the value, the number of decimals asked for, and the full text expected
    // with the default comma separator.
    struct Case {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {0.125, 2, "0,13"},      // exact tie: away from zero
        {-0.125, 2, "-0,13"},
        {2.675, 2, "2,67"},      // stored below the tie
        {1.005, 2, "1,00"},      // 1.00499999...
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},           // not to even
        {-2.5, 0, "-3"},
        {9.995, 2, "9,99"},      // 9.99499999...
        {9.9951, 2, "10,00"},    // carry into the whole part
        {999.5, 0, "1000"},
        {0.0, 2, "0,00"},
        {-0.001, 2, "0,00"},     // no "-0,00"
        {1234567.891, 1, "1234567,9"},
        {3.14159, 2, "3,14"},
        {1e-10, 3, "0,000"},
        {123.0, 0, "123"},
    };
    // The whole string is compared, so a stray "-0,00", a missing leading zero or an extra digit
    // fails, and the message names the value and decimals.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QString::fromUtf8(c.expected)) << c.value << " " << c.decimals;
}

TEST(FormatFixed, SeparatorWidthAndSpecialValues)
{
    // The third argument sets the separator for this call only; 1.25 is stored exactly, so the tie
    // rounds away from zero to 1.3.
    EXPECT_EQ(FormatFixed(1.25, 1, QLatin1Char('.')), QStringLiteral("1.3"));
    // Arguments are width, decimals, value: "3,14" has 4 characters, so 4 spaces on the left fill
    // the width of 8.
    EXPECT_EQ(FormatFixedWidth(8, 2, 3.14159), QStringLiteral("    3,14"));
    // A width smaller than the text pads nothing and does not cut the text.
    EXPECT_EQ(FormatFixedWidth(2, 2, 3.14159), QStringLiteral("3,14"));
    // Infinity and NaN give fixed upper-case words whatever the decimals.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), QStringLiteral("INF"));
    EXPECT_EQ(FormatFixed(std::nan(""), 2), QStringLiteral("NAN"));
    // From here on the default separator is '.', so the two-argument call below gives "0.13"
    // instead of "0,13".
    ScopedDecimalSeparator dot(QLatin1Char('.'));
    EXPECT_EQ(FormatFixed(0.125, 2), QStringLiteral("0.13"));
}

TEST(TryParseFloat, AcceptsOnlyTheGivenSeparator)
{
    // One row per case: the text, whether parsing must succeed, and the value expected when it
    // does.
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"3,25", true, 3.25},  {"3.25", false, 0},  {" -1,5 ", true, -1.5}, {"+2", true, 2},
        {"1,5E2", true, 150},  {"1e", false, 0},    {"", false, 0},         {"abc", false, 0},
        {",5", true, 0.5},     {"5,", true, 5},     {"1 000", false, 0},    {"-", false, 0},
    };
    for (const Case& c : cases) {
        // The value is checked only for accepted texts, so -99 is never compared on a refusal.
        double v = -99;
        // With ',' as separator, "3.25" is refused. Outer spaces are accepted but an inner space
        // is not. An exponent needs digits, a lone sign fails, and digits on one side of the
        // separator are enough.
        EXPECT_EQ(TryParseFloat(QString::fromUtf8(c.text), v, QLatin1Char(',')), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Rounding, HalfEvenInExtendedPrecision)
{
    // Ties go to the even neighbour symmetrically: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(3.5L), 4);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    // 1.115 * 100 in extended precision lies below the tie.
    EXPECT_EQ(RoundHalfEven(static_cast<long double>(1.115) * 100), 111);
    // Truncation drops the fraction toward zero, so -2.7 gives -2, not -3.
    EXPECT_EQ(TruncToward0(-2.7L), -2);

    // Ties and near-ties over the whole range, large magnitudes included.
    struct Case {
        long double value;
        long long whole;
    } cases[] = {
        {0.5L, 0},
        {-0.5L, 0},
        {1.5L, 2},
        {-1.5L, -2},
        {0.49999999999999999L, 0},
        {-0.0L, 0},
        {4503599627370496.5L, 4503599627370496LL},    // 2^52 + 0.5
        {4503599627370497.5L, 4503599627370498LL},
        {-4503599627370497.5L, -4503599627370498LL},
        {4611686018427387904.5L, 4611686018427387904LL},  // 2^62 + 0.5
        {-4611686018427387905.5L, -4611686018427387906LL},
        {9223372036854775807.0L, 9223372036854775807LL},
        {-9223372036854775807.0L, -9223372036854775807LL},
        {-9223372036854775808.0L, std::numeric_limits<long long>::min()},
    };
    // The message casts to double, which at 2^52 and beyond cannot hold the .5, so the printed
    // value may differ from the case tested.
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.whole) << static_cast<double>(c.value);
}

// A whole number has to fit in 64 bits; beyond that (or NaN) the conversion is
// the invalid operation, never an undefined cast.
TEST(Rounding, WholeNumberOutsideTheRangeIsAnInvalidOperation)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        long double value;
        bool fits;
    } cases[] = {
        {7e79L, false}, {-7e79L, false}, {9223372036854775808.0L, false}, {inf, false}, {nan, false},
        {-9223372036854775808.0L, true}, {9223372036854775807.0L, true}, {-0.4L, true},
    };
    // Every case goes through both functions, so both share one range. 2^63 and larger, infinity
    // and NaN fail, while -2^63 and 2^63-1 fit exactly.
    for (const Case& c : cases) {
        if (c.fits) {
            EXPECT_NO_THROW(RoundHalfEven(c.value)) << static_cast<double>(c.value);
            EXPECT_NO_THROW(TruncToward0(c.value)) << static_cast<double>(c.value);
        } else {
            EXPECT_THROW(RoundHalfEven(c.value), EInvalidOp) << static_cast<double>(c.value);
            EXPECT_THROW(TruncToward0(c.value), EInvalidOp) << static_cast<double>(c.value);
        }
    }
}

TEST(Rounding, ToDecimalsStaysInFloatingPoint)
{
    // 1.23455 to 4 decimals gives 1.2346; EXPECT_DOUBLE_EQ allows the few-ulp error of the scaled
    // result.
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundToDecimals(1.23455L, 4)), 1.2346);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundToDecimals(-2.5L, 0)), -2.0);  // half to even
    // 7e79 lies beyond any 64-bit whole number yet does not throw, because the rounding stays in
    // floating point.
    EXPECT_EQ(static_cast<double>(RoundToDecimals(7e79L, 4)), 7e79);
    EXPECT_TRUE(RoundToDecimals(-1e4930L, 4) == -1e4930L);  // no room for decimals: unchanged
    // A value that rounds to zero keeps its sign.
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.00004L, 4)));
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0L, 2)));
    // A positive value rounding to zero gives +0.
    EXPECT_FALSE(std::signbit(RoundToDecimals(0.00004L, 4)));
}

TEST(FormatFixedPrecision, RoundsOnceAtTheFirstLimitReached)
{
    // precision counts significant digits and decimals counts digits after the separator; rounding
    // happens once, at whichever limit cuts first.
    struct Case {
        double value;
        int precision, decimals;
        const char* expected;
    } cases[] = {
        {123.456, 4, 2, "123,50"},   // significant digits first
        {1.23456, 15, 2, "1,23"},    // decimals first
        {0.0012345, 3, 6, "0,001230"},  // significant digits count from the first non-zero one
        {-2.5, 1, 0, "-3"},
        {0.0, 4, 2, "0,00"},
        {123456.0, 4, 0, "1,235E+5"},  // too many whole digits for the precision
    };
    // Example: 123.456 with 4 significant digits rounds to 123.5 and is then padded to 2 decimals
    // as "123,50", not rounded a second time.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedPrecision(c.value, c.precision, c.decimals), QString::fromUtf8(c.expected)) << c.value;
}

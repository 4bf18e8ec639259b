/*
 * Tests the numeric helpers through tables of inputs and expected results: text to number,
 * comparing and rounding at a number of decimals, and powers. The rounding rules differ between
 * helpers. ShodaNaDesetinna and Zaokrouhli6 round halves to even, while ZaokrouhliNaRad rounds
 * away from zero with a small bias. Values that are out of range or NaN make the helpers throw
 * EInvalidOp or EOverflow instead of returning.
 */
#include <gtest/gtest.h>

#include "framework/NumberRoutines.h"
#include "platform/Exception.h"
#include "platform/NumberFormat.h"

#include <cmath>
#include <limits>

TEST(NumberTexts, DigitsOfATextAndFloatsWithoutBlanks)
{
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12a3", 123},         {"-5", 5},          {"", 0},          {"abc", 0},
        {"1,5", 15},           {"2147483647", 2147483647},           {"2147483648", 0},
        {"00000000000042", 42}, {"99999999999999", 0},
    };
    // TextNaCislo keeps only the digits, dropping signs and separators. A result above 2147483647
    // gives 0, while leading zeros do not count against that limit.
    for (const auto& c : cases)
        EXPECT_EQ(TextNaCislo(QString::fromUtf8(c.text)), c.expected) << c.text;

    // Makes the comma the decimal separator for this scope. TextBezMezerNaFloat removes blanks,
    // takes either separator, and gives 0 for text that is not a number.
    lhp::ScopedDecimalSeparator sep(QLatin1Char(','));
    EXPECT_EQ(TextBezMezerNaFloat(QStringLiteral("   ")), 0.0);
    EXPECT_EQ(TextBezMezerNaFloat(QStringLiteral(" 1 ,5")), 1.5);
    EXPECT_EQ(TextBezMezerNaFloat(QStringLiteral("1 000.25")), 1000.25);
    EXPECT_EQ(TextBezMezerNaFloat(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(CarkaNaTecku(QStringLiteral("1,5,6")), QStringLiteral("1.5.6"));
    EXPECT_EQ(VetsiZ(-3, 2), 2);
    EXPECT_EQ(MensiZ(-3, 2), -3);
}

TEST(ShodaNaDesetinna, NearestIntegersOfScaledValuesHalvesToEven)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int n;
        double a, b;
        bool expected;
    } cases[] = {
        {2, 1.004, 1.0049, true},
        {3, 1.004, 1.0049, false},
        {0, 2.5, 2.0, true},    // 2.5 -> 2
        {0, 2.5, 3.0, false},
        {0, 3.5, 4.0, true},    // 3.5 -> 4
        {0, -2.5, -2.0, true},
        {1, 0.25, 0.2, true},   // 2.5 -> 2
        {1, 0.75, 0.8, true},   // 7.5 -> 8
        {-1, 2.4, 2.0, true},   // n <= 0 compares whole numbers
        {9, 1.0000001, 1.0000002, true},  // n is taken at most 6
        {9, 1.000001, 1.000002, false},
        {6, 1.0000001, 1.0000002, true},
        // In extended precision 1.115 * 100 is just below 111.5 and rounds to
        // 111 (in double it would be 112).
        {2, 1.115, 1.11, true},
    };
    // Both values are scaled by 10^n and rounded, and they match when the integers agree. With n =
    // 2, 1.004 and 1.0049 both give 100. With n = 3 they give 1004 and 1005.
    for (const auto& c : cases)
        EXPECT_EQ(ShodaNaDesetinna(c.n, c.a, c.b), c.expected) << c.n << " " << c.a << " " << c.b;

    // A scaled value too large for the integer throws, and so does NaN.
    EXPECT_THROW(ShodaNaDesetinna(6, 1e300, 0), EInvalidOp);
    EXPECT_THROW(ShodaNaDesetinna(2, nan, 0), EInvalidOp);
}

TEST(Zaokrouhli6, SixDecimalsHalvesToEven)
{
    struct Case {
        double x, expected;
    } cases[] = {
        {1.0 / 128, 0.007812},   // 7812.5 millionths -> 7812
        {3.0 / 128, 0.023438},   // 23437.5 -> 23438
        {-1.0 / 128, -0.007812},
        {1.23456749, 1.234567},
        {1.2345675001, 1.234568},
        {0, 0},
        {12345.0, 12345.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Zaokrouhli6(c.x), c.expected) << c.x;
    // 1e20 times a million does not fit the integer and throws.
    EXPECT_THROW(Zaokrouhli6(1e20), EInvalidOp);
}

TEST(ZaokrouhliNaRad, MultiplesOfAPowerOfTenWithTheStoredBias)
{
    struct Case {
        int8_t n;
        double x, expected;
    } cases[] = {
        {2, 250, 300},
        {2, -250, -300},
        {0, 2.5, 3},
        {0, -2.5, -3},
        {0, 3.5, 4},  // halves away from zero, not to even
        {2, 249, 200},
        {2, 349.999, 300},
        {1, 15, 20},
        {-1, 0.25, 0.3},
        {-2, 1.234, 1.23},
        {0, 0, 0},
        {100, 5, 0},
        // The bias of the positive side (0.50000001) pulls a value just below
        // a half up; the negative side's bias (0.500000001) is ten times
        // smaller and does not.
        {0, 0.4999999985, 1},
        {0, -0.4999999985, 0},
        {0, -0.4999999995, -1},
        {0, 0.499999985, 0},
    };
    // A positive n rounds to a multiple of 10^n, so n = 2 turns 250 into 300. A negative n keeps
    // decimals, so n = -2 turns 1.234 into 1.23. With n = 100, 5 gives 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ZaokrouhliNaRad(c.n, c.x), c.expected) << int(c.n) << " " << c.x;

    // Scaling 1e300 by 10^100 overflows and throws, and so does NaN.
    EXPECT_THROW(ZaokrouhliNaRad(-100, 1e300), EInvalidOp);
    EXPECT_THROW(ZaokrouhliNaRad(0, std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
}

TEST(Mocnina, SmallExponentsLogarithmsAndClamps)
{
    struct Case {
        double base, exponent, expected;
    } cases[] = {
        {2, 3, 8},
        {-2, 3, -8},      // whole exponents 2 to 5 multiply, any sign of base
        {-1.5, 2, 2.25},
        {0, 2, 0},
        {0.5, 2, 0.25},
        {2, 0.5, std::sqrt(2.0)},
        {4, -0.5, 0.5},
        {0, 0.5, 0},
        {0, -1, 0},       // a zero base gives 0 for any other exponent
        {0.5, 0.5, std::sqrt(0.5)},
        {1, 7, 1},
        {0.5, 120, 0},    // exponent * ln(1/base) above 80 is clamped to 0
        {0.5, -120, 1e30},  // and below -75 to 1e30
        {0.5, 100, 1 / std::exp(100 * std::log(2.0))},
        {2, 6, 64},
    };
    // Whole exponents from 2 to 5 are multiplied out, so a negative base works there. Other
    // exponents go through a logarithm, which rejects a negative base, as in the -2, 6 case.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Mocnina(c.base, c.exponent), c.expected) << c.base << " ^ " << c.exponent;

    EXPECT_THROW(Mocnina(-2, 0.5), EInvalidOp);
    EXPECT_THROW(Mocnina(-2, 6), EInvalidOp);
    // Results too large for the type throw EOverflow: 10^400, and 1e100^4 = 1e400 even on the
    // multiplied path.
    EXPECT_THROW(Mocnina(10, 400), EOverflow);
    EXPECT_THROW(Mocnina(1e100, 4), EOverflow);
}

// Plain number routines: conversions, comparisons and roundings to decimals
// or powers of ten, and the power function.
//
// Products that are rounded or truncated are computed in long double, as the
// stored numbers were computed in extended precision; a result outside the
// 64-bit range, or NaN, raises EInvalidOp, the program's error for a number
// it cannot represent, rather than reaching an undefined conversion.
#include "framework/NumberRoutines.h"

#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"
#include "platform/NumberFormat.h"

#include <cmath>
#include <limits>

namespace {

const QString& InvalidOpText()
{
    static const QString text = QStringLiteral("Neplatná operace s reálným číslem");
    return text;
}

void CheckInt64Range(long double v)
{
    // -2^63 <= v < 2^63; NaN fails both comparisons.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (!(v >= -kLimit && v < kLimit))
        throw EInvalidOp(InvalidOpText());
}

long long CheckedRound(long double v)
{
    const long double r = lhp::NearestWhole(v);
    CheckInt64Range(r);
    return lhp::RoundHalfEven(r);
}

long long CheckedTrunc(long double v)
{
    const long double t = std::truncl(v);
    CheckInt64Range(t);
    return lhp::TruncToward0(t);
}

// 10^n as the program's integer power computes it: repeated products, the
// reciprocal for a negative n.
long double PowerOfTen(int n)
{
    long double p = 1.0L;
    for (int i = 0; i < std::abs(n); ++i)
        p *= 10.0L;
    return n < 0 ? 1.0L / p : p;
}

double CheckedResult(long double r)
{
    if (std::isnan(r))
        throw EInvalidOp(InvalidOpText());
    if (std::fabs(r) > std::numeric_limits<double>::max())
        throw EOverflow(QStringLiteral("Přetečení reálného čísla"));
    return static_cast<double>(r);
}

}  // namespace

int32_t TextNaCislo(const QString& text)
{
    const QString digits = DejCisliceBezOrezani(text);
    int64_t value = 0;
    for (QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int32_t>::max())
            return 0;
    }
    return static_cast<int32_t>(value);
}

double TextBezMezerNaFloat(const QString& text)
{
    const QString r = OdstranMezery(text);
    return r.isEmpty() ? 0.0 : TextNaFloat(r);
}

QString CarkaNaTecku(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char(','), QLatin1Char('.'));
}

int VetsiZ(int a, int b) { return a > b ? a : b; }
int MensiZ(int a, int b) { return a < b ? a : b; }

bool ShodaNaDesetinna(int n, double a, double b)
{
    const long double m = n <= 0 ? 1.0L : PowerOfTen(n > 6 ? 6 : n);
    return CheckedRound(a * m) == CheckedRound(b * m);
}

double Zaokrouhli6(double x)
{
    return static_cast<double>(static_cast<long double>(CheckedRound(x * 1000000.0L)) / 1000000.0L);
}

double ZaokrouhliNaRad(int8_t n, double x)
{
    const long double p = PowerOfTen(n);
    const long double q = x / p;
    const long long t = x >= 0 ? CheckedTrunc(q + 0.50000001L) : CheckedTrunc(q - 0.500000001L);
    return CheckedResult(p * static_cast<long double>(t));
}

double Mocnina(double base, double exponent)
{
    if (exponent == 2 || exponent == 3 || exponent == 4 || exponent == 5) {
        double r = base;
        for (int i = 1; i < static_cast<int>(exponent); ++i)
            r *= base;
        if (std::isinf(r) && std::isfinite(base))
            throw EOverflow(QStringLiteral("Přetečení reálného čísla"));
        return r;
    }
    if (base > 1)
        return CheckedResult(std::exp(exponent * std::log(base)));
    if (base == 0)
        return 0;
    if (!(base > 0))  // a negative base (or NaN): the logarithm is undefined
        throw EInvalidOp(InvalidOpText());
    const double e = exponent * std::log(1 / base);
    if (e > 80)
        return 0;
    if (e < -75)
        return 1e30;
    return 1 / std::exp(e);
}

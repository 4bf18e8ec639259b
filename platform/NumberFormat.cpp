// Fixed-decimals formatting and float parsing with the Czech settings.
#include "platform/NumberFormat.h"

#include "platform/Exception.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace lhp {

FormatSettings& GlobalFormatSettings()
{
    static FormatSettings settings;
    return settings;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar sep)
    : saved_(GlobalFormatSettings().DecimalSeparator)
{
    GlobalFormatSettings().DecimalSeparator = sep;
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    GlobalFormatSettings().DecimalSeparator = saved_;
}

namespace {

// The exact decimal expansion of |value|: all integer digits (at least one)
// and enough fractional digits to be exact.
struct ExactDigits {
    std::string digits;   // integer digits followed by fractional digits
    size_t point = 0;     // number of integer digits
};

ExactDigits Expand(double value, int minFraction)
{
    // A double m*2^(e-53) has at most 53-e fractional decimal digits; glibc
    // prints them exactly.
    int exp2 = 0;
    std::frexp(value, &exp2);
    int precision = std::max(minFraction + 1, 53 - exp2 + 1);
    if (precision > 1100)
        precision = 1100;
    std::vector<char> buf(static_cast<size_t>(precision) + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", precision, std::fabs(value));
    std::string text(buf.data());
    // The C library may use the process locale's separator.
    const auto dot = text.find_first_not_of("0123456789");
    ExactDigits e;
    e.point = dot == std::string::npos ? text.size() : dot;
    e.digits = text.substr(0, e.point);
    if (dot != std::string::npos)
        e.digits += text.substr(dot + 1);
    e.digits.resize(e.point + static_cast<size_t>(precision), '0');
    return e;
}

// Keeps the first `keep` digits, rounding the exact rest half away from zero
// (the expansion is exact, so a next digit of 5 or more means half or more).
void RoundAt(ExactDigits& e, size_t keep)
{
    const bool up = keep < e.digits.size() && e.digits[keep] >= '5';
    e.digits.resize(keep, '0');
    if (!up)
        return;
    int i = static_cast<int>(keep) - 1;
    while (i >= 0 && e.digits[static_cast<size_t>(i)] == '9')
        e.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
        ++e.digits[static_cast<size_t>(i)];
    } else {
        e.digits.insert(e.digits.begin(), '1');
        ++e.point;
    }
}

QString Compose(const ExactDigits& e, bool negative, int decimals, QChar separator)
{
    std::string intPart = e.digits.substr(0, e.point);
    std::string frac = e.digits.size() > e.point ? e.digits.substr(e.point) : std::string();
    frac.resize(static_cast<size_t>(decimals), '0');
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    const bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    QString out;
    if (negative && !zero)
        out += QLatin1Char('-');
    out += QString::fromLatin1(intPart.data(), static_cast<qsizetype>(intPart.size()));
    if (decimals > 0) {
        out += separator;
        out += QString::fromLatin1(frac.data(), static_cast<qsizetype>(frac.size()));
    }
    return out;
}

QString SpecialValue(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QString FormatFixed(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return SpecialValue(value);
    decimals = std::clamp(decimals, 0, 18);
    ExactDigits e = Expand(value, decimals);
    RoundAt(e, e.point + static_cast<size_t>(decimals));
    return Compose(e, value < 0, decimals, separator);
}

QString FormatFixedPrecision(double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return SpecialValue(value);
    const QChar separator = GlobalFormatSettings().DecimalSeparator;
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    ExactDigits e = Expand(value, decimals);
    const size_t first = e.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Compose(e, false, decimals, separator);
    // One rounding, at whichever comes first: the last significant digit
    // allowed or the last decimal.
    size_t keep = std::min(first + static_cast<size_t>(precision), e.point + static_cast<size_t>(decimals));
    RoundAt(e, keep);
    const size_t intDigits = e.point > first ? e.point - first : 0;
    if (intDigits > static_cast<size_t>(precision)) {
        // Too many whole digits for the precision: scientific form.
        const size_t lead = e.digits.find_first_not_of('0');
        std::string mant = e.digits.substr(lead, static_cast<size_t>(precision));
        mant.resize(static_cast<size_t>(precision), '0');
        const long exponent = static_cast<long>(e.point) - static_cast<long>(lead) - 1;
        QString out = value < 0 ? QStringLiteral("-") : QString();
        out += QLatin1Char(mant[0]);
        if (mant.size() > 1)
            out += separator + QString::fromLatin1(mant.data() + 1, static_cast<qsizetype>(mant.size() - 1));
        out += QStringLiteral("E+") + QString::number(exponent);
        return out;
    }
    return Compose(e, value < 0, decimals, separator);
}

QString FormatFixed(double value, int decimals)
{
    return FormatFixed(value, decimals, GlobalFormatSettings().DecimalSeparator);
}

QString FormatFixedWidth(int width, int decimals, double value)
{
    QString s = FormatFixed(value, decimals);
    if (s.size() < width)
        s = QString(width - s.size(), QLatin1Char(' ')) + s;
    return s;
}

bool TryParseFloat(const QString& text, double& value, QChar separator)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i].unicode() <= ' ')
        ++i;
    std::string buf;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        buf += static_cast<char>(text[i++].unicode());
    int mantDigits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        buf += static_cast<char>(text[i++].unicode());
        ++mantDigits;
    }
    if (i < n && text[i] == separator) {
        buf += '.';
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            buf += static_cast<char>(text[i++].unicode());
            ++mantDigits;
        }
    }
    if (mantDigits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        buf += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            buf += static_cast<char>(text[i++].unicode());
        int expDigits = 0;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            buf += static_cast<char>(text[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i].unicode() <= ' ')
        ++i;
    if (i != n)
        return false;
    bool ok = false;
    const double v = QByteArray(buf.c_str()).toDouble(&ok);  // locale-independent
    if (!ok || std::isinf(v))
        return false;
    value = v;
    return true;
}

bool TryParseFloat(const QString& text, double& value)
{
    return TryParseFloat(text, value, GlobalFormatSettings().DecimalSeparator);
}

namespace {

// A whole number outside the 64-bit range (or NaN) has no integer form: the
// conversion would be undefined, so it is the invalid operation of the
// floating-point unit.
long long ToInt64Checked(long double whole)
{
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    if (!(whole >= -kLimit && whole < kLimit))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return static_cast<long long>(whole);
}

}  // namespace

// The whole number nearest to the value in the current rounding mode, as
// nearbyintl gives it. With a 64-bit mantissa every number from 2^63 to
// 2^64 is whole, so adding 2^63 rounds a smaller magnitude to a whole
// number, without the library call that saves and restores the
// floating-point state on every value.
long double NearestWhole(long double value)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        constexpr long double k2na63 = 9223372036854775808.0L;
        if (value > -k2na63 && value < k2na63) {
            volatile long double posunuto = value >= 0 ? value + k2na63 : value - k2na63;
            const long double cele = value >= 0 ? posunuto - k2na63 : posunuto + k2na63;
            // A value that rounds to zero keeps its sign, as with nearbyintl.
            return cele == 0 ? std::copysign(0.0L, value) : cele;
        }
    }
    return std::nearbyintl(value);
}

long long RoundHalfEven(long double value)
{
    return ToInt64Checked(NearestWhole(value));
}

long double RoundToDecimals(long double value, int decimals)
{
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    if (!std::isfinite(value))
        return value;
    const long double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;  // too large to carry decimals: already whole
    return NearestWhole(scaled) / scale;
}

long long TruncToward0(long double value)
{
    return ToInt64Checked(std::truncl(value));
}

}  // namespace lhp

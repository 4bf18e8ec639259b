// Fixed-decimals formatting and float parsing with the Czech settings.
#include "platform/NumberFormat.h"

#include <QByteArray>

#include <cmath>
#include <cstdio>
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

QString FormatFixed(double value, int decimals, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;

    // Enough fractional digits for the exact binary value: a double m*2^(e-53)
    // has at most 53-e fractional decimal digits. glibc prints them exactly.
    int exp2 = 0;
    std::frexp(value, &exp2);
    int precision = std::max(decimals + 1, 53 - exp2 + 1);
    if (precision > 1100)
        precision = 1100;
    std::vector<char> buf(static_cast<size_t>(precision) + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", precision, std::fabs(value));
    std::string digits(buf.data());
    // The C library may use the process locale's separator.
    const auto dot = digits.find_first_not_of("0123456789");
    std::string intPart = digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    frac.resize(static_cast<size_t>(precision), '0');

    // The expansion is exact, so a digit of 5 or more right after the kept
    // ones means "half or more": round the magnitude up.
    std::string kept = intPart + frac.substr(0, static_cast<size_t>(decimals));
    if (frac[static_cast<size_t>(decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    QString out;
    bool allZero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero)
        out += QLatin1Char('-');
    out += QString::fromLatin1(kept.data(), static_cast<qsizetype>(intLen));
    if (decimals > 0) {
        out += separator;
        out += QString::fromLatin1(kept.data() + intLen, decimals);
    }
    return out;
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

long long RoundHalfEven(long double value)
{
    return static_cast<long long>(std::nearbyintl(value));
}

long long TruncToward0(long double value)
{
    return static_cast<long long>(std::truncl(value));
}

}  // namespace lhp

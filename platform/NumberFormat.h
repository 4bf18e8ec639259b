// Number and date format settings of a Czech system, and the program's own
// fixed-decimals formatter and float parser.
//
// The formatter rounds the exact decimal expansion of a double half away from
// zero ("0,125" with two decimals gives "0,13"; 2.675 is stored as
// 2.67499999... and gives "2,67"), which is how the numbers always came out on
// the forest offices' machines. The standard C formatter rounds ties to even,
// hence our own.
#pragma once

#include <QString>

namespace lhp {

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QChar(0x00A0);
    QChar DateSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("d.M.yyyy");
    QString LongTimeFormat = QStringLiteral("H:mm:ss");
};

// The program-wide settings (Czech by default). Tests may change them and
// must put them back (see ScopedDecimalSeparator).
FormatSettings& GlobalFormatSettings();

class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(QChar sep);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;
private:
    QChar saved_;
};

// Fixed-point text of value with exactly `decimals` digits after the
// separator, halves of the exact expansion away from zero. Infinity and NaN
// give "INF", "-INF" and "NAN".
QString FormatFixed(double value, int decimals, QChar separator);
QString FormatFixed(double value, int decimals);  // with the global separator

// Fixed-point text rounded once at `precision` significant digits or
// `decimals` decimals, whichever comes first, with `decimals` decimals shown
// (the user's separator); scientific form when the whole part has more digits
// than the precision.
QString FormatFixedPrecision(double value, int precision, int decimals);

// The same, right-aligned in a field of at least `width` characters.
QString FormatFixedWidth(int width, int decimals, double value);

// Reads a float in the form the program's texts hold: optional blanks around,
// optional sign, digits with at most one decimal separator (the given one),
// optional exponent "E"/"e" with sign. No thousands separators. False when
// the text is not such a number.
bool TryParseFloat(const QString& text, double& value, QChar separator);
bool TryParseFloat(const QString& text, double& value);  // global separator

// Whole-number rounding: halves to even, computed in extended precision so
// that a near-tie comes out as in the stored results (Round(1.115 * 100) is
// 111, not 112 as in double). A value whose whole number lies outside the
// 64-bit range, or NaN, raises EInvalidOp.
long long RoundHalfEven(long double value);
// The whole number nearest to the value in the current rounding mode (halves
// to even by default) as a floating-point number, sign of a zero kept, as
// nearbyintl gives it; any value has one.
long double NearestWhole(long double value);
// Rounding to `decimals` places (halves to even), kept in floating point, so
// that any finite value has a result; a value too large to carry decimals is
// returned as it is.
long double RoundToDecimals(long double value, int decimals);
// Toward zero; the same range rule as RoundHalfEven.
long long TruncToward0(long double value);

}  // namespace lhp

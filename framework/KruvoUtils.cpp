// Text, path and number routines of the framework.
#include "framework/KruvoUtils.h"

#include <QFileInfo>

#include <cmath>

#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"

// One bit per byte of the text; a null pointer gives an empty set.
TZnaky::TZnaky(const char* chars)
{
    for (const char* p = chars; p && *p; ++p)
        bits_.set(static_cast<unsigned char>(*p));
}

TZnaky::TZnaky(const QString& chars)
{
    for (QChar c : chars)
        Pridej(c);
}

TZnaky TZnaky::operator+(const TZnaky& o) const
{
    // The sum is the union of both sets.
    TZnaky r = *this;
    r.bits_ |= o.bits_;
    return r;
}

void TZnaky::Pridej(QChar c)
{
    // A character above 255 is not added.
    if (c.unicode() < 256)
        bits_.set(c.unicode());
}

QString AdresarProgramu()
{
    // The result always ends with the path separator.
    QString f = lhp::ProgramFolder();
    if (!f.endsWith(lhp::kPathSeparator))
        f += lhp::kPathSeparator;
    return f;
}

// The argument itself is changed and returned; an empty folder is left empty and the separator
// alone is returned.
QString DoplnLomitko(QString& folder)
{
    if (folder.isEmpty())
        return QString(lhp::kPathSeparator);
    if (!folder.endsWith(lhp::kPathSeparator))
        folder += lhp::kPathSeparator;
    return folder;
}

bool JeRelativniCesta(const QString& name)
{
    // The name is converted to native form before the absolute-path test.
    return !lhp::IsAbsolutePath(lhp::ToNativeForm(name));
}

QString DejUplnouCestu(const QString& name)
{
    // An empty name gives the program folder, and a relative name is joined to the program folder,
    // not the working folder.
    if (name.isEmpty())
        return AdresarProgramu();
    const QString native = lhp::ToNativeForm(name);
    if (!lhp::IsAbsolutePath(native))
        return AdresarProgramu() + native;
    return native;
}

QString AdresarWindows()
{
    return lhp::SystemConfigFolder();
}

QString DoplnPrefixT(QString& name)
{
    // "Element" becomes "TElement"; "tree" stays as it is, since its first letter in upper case is
    // "T"; an empty name stays empty.
    if (!name.isEmpty() && name[0].toUpper() != QLatin1Char('T'))
        name = QLatin1Char('T') + name;
    return name;
}

// Reads an optionally signed decimal or hexadecimal whole number into a width of `bits`. Example:
// "$FFFFFFFF" at 32 bits fits the mask, is hexadecimal and so skips the signed check, and returns
// -1 with ok true.
int64_t ScanWholeNumberBits(const QString& text, int bits, bool& ok)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only spaces are skipped, not tabs.
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // "$", "x", "X" or "0x" switch to base 16.
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    const unsigned __int128 mask = (static_cast<unsigned __int128>(1) << bits) - 1;
    unsigned __int128 value = 0;
    bool overflow = false;
    int digits = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Overflow keeps the low bits, so the wrapped value is still returned, with ok false.
        if (value > mask) {
            overflow = true;
            value &= mask;
        }
        ++digits;
        ++i;
    }
    const auto low = static_cast<uint64_t>(value);
    auto toSigned = [bits](uint64_t v) {
        return bits == 32 ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v)))
                          : static_cast<int64_t>(v);
    };
    // Example: "-5x" stops at "x" and returns 5 with ok false; "abc" returns 0.
    if (i < n || digits == 0) {  // a partial read keeps the digits and loses the sign
        ok = false;
        return toSigned(low);
    }
    // Decimal numbers must fit the signed range; hexadecimal ones fill the width.
    const unsigned __int128 signedLimit = static_cast<unsigned __int128>(1) << (bits - 1);
    // A negative decimal may reach one more: "-2147483648" is accepted, "2147483648" is not.
    if (base == 10 && value > (negative ? signedLimit : signedLimit - 1))
        overflow = true;
    ok = !overflow;
    // 0 - low wraps modulo 2^64 and toSigned keeps the low 32 bits: 0x80000000 becomes
    // -2147483648.
    return toSigned(negative ? 0 - low : low);
}

int32_t ScanWholeNumber(const QString& text, bool& ok)
{
    return static_cast<int32_t>(ScanWholeNumberBits(text, 32, ok));
}

int32_t TextNaInteger(const QString& text)
{
    bool ok = false;
    // The ok flag is ignored: "12abc" gives 12 and "abc" gives 0.
    return ScanWholeNumber(text, ok);
}

// Only the first occurrence of either character is swapped: "1.5" becomes "1,5" and "1,5" becomes
// "1.5".
void ZamenPrvniZnak(QString& text, QChar a, QChar b)
{
    for (QChar& c : text) {
        if (c == a) {
            c = b;
            return;
        }
        if (c == b) {
            c = a;
            return;
        }
    }
}

bool JeFloat(const QString& text)
{
    double v = 0;
    // Trying the text as given and then with its first separator swapped accepts both "." and ",",
    // whichever one the parser expects.
    if (lhp::TryParseFloat(text, v))
        return true;
    QString t = text;
    ZamenPrvniZnak(t, QLatin1Char('.'), QLatin1Char(','));
    return lhp::TryParseFloat(t, v);
}

double TextNaFloat(const QString& text)
{
    double v = 0;
    if (lhp::TryParseFloat(text, v))
        return v;
    QString t = text;
    ZamenPrvniZnak(t, QLatin1Char('.'), QLatin1Char(','));
    if (lhp::TryParseFloat(t, v))
        return v;
    // Text that cannot be parsed gives 0, which cannot be told from "0".
    return 0;
}

QString FloatNaText(int width, int decimals, double value)
{
    return lhp::FormatFixedWidth(width, decimals, value);
}

QString FloatNaObecnyText(double value)
{
    // NaN and infinities get fixed texts, before the digit handling below.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    // d.dddddddddddddde[+-]x: 15 significant digits, correctly rounded.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    // Example: 1234.5 gives "1.23450000000000e+03", so digits "123450000000000" trimmed to
    // "12345", exponent 3 and pointAt 4, and the result is "1234", the separator, then "5".
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const QChar sep = lhp::GlobalFormatSettings().DecimalSeparator;
    const int pointAt = exponent + 1;  // digits before the decimal point
    QString r;
    // Exponent form above 15 integer digits or below 0.0001: 0.00001 has pointAt -4 and gives
    // "1E-5"; 1e16 has pointAt 17 and gives "1E16".
    if (pointAt > 15 || pointAt < -3) {
        r = digits.left(1);
        if (digits.size() > 1)
            r += sep + digits.mid(1);
        r += QLatin1Char('E');
        if (exponent < 0)
            r += QLatin1Char('-');
        r += QString::number(std::abs(exponent));
    } else if (pointAt <= 0) {
        // 0.00123 has exponent -3 and pointAt -2, giving "0", the separator, "00" and "123".
        r = QLatin1Char('0') + QString(sep) + QString(-pointAt, QLatin1Char('0')) + digits;
    } else if (digits.size() <= pointAt) {
        // 1200 has digits "12" and pointAt 4, so two zeros fill it to "1200".
        r = digits + QString(pointAt - digits.size(), QLatin1Char('0'));
    } else {
        r = digits.left(pointAt) + sep + digits.mid(pointAt);
    }
    // The digits come from the absolute value, so the sign is added last.
    return value < 0 ? QLatin1Char('-') + r : r;
}

QString BoolNaText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool TextNaBool(const QString& text)
{
    // Only the first character counts: "True" and "t" give true, "yes" and "1" give false.
    return !text.isEmpty() && (text[0] == QLatin1Char('T') || text[0] == QLatin1Char('t'));
}

int32_t SoucetKoduZnaku(const QString& text)
{
    // An unsigned sum wraps on overflow instead of overflowing a signed value.
    uint32_t sum = 0;
    for (QChar c : text)
        sum += c.unicode();
    return static_cast<int32_t>(sum);
}

QString OrezMezery(const QString& text)
{
    // Only spaces and NUL characters are trimmed, unlike TrimText, which trims every code up to
    // the space.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c.unicode() == 0; };
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && blank(text[a]))
        ++a;
    while (b > a && blank(text[b - 1]))
        --b;
    return text.mid(a, b - a);
}

QString TrimText(const QString& text)
{
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text[a].unicode() <= ' ')
        ++a;
    while (b > a && text[b - 1].unicode() <= ' ')
        --b;
    return text.mid(a, b - a);
}

bool RozdelPodleZnaku(const QString& text, QChar separator, QString& left, QString& right)
{
    // Only the first separator splits: "a=b=c" gives "a" and "b=c". Without a separator the whole
    // trimmed text goes to left.
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        left = TrimText(text);
        right.clear();
        return false;
    }
    left = TrimText(text.left(p));
    right = TrimText(text.mid(p + 1));
    return true;
}

bool RozdelPodleRovnitka(const QString& text, QString& name, QString& value)
{
    return RozdelPodleZnaku(text, QLatin1Char('='), name, value);
}

namespace {

// The scan shared by the tokenizer steps; p and from count from 1.
void FinishToken(const QString& text, int from, int p, QString& token, int& next, QChar& delimiter)
{
    // Positions count from 1 and p is the delimiter's position, or one past the end. Example:
    // "ab,cd" from 1 gives p 3, token "ab", delimiter "," and next 4.
    const int len = static_cast<int>(text.size());
    delimiter = (p >= 1 && p <= len) ? text[p - 1] : QChar();
    token = p > from ? text.mid(from - 1, p - from) : QString();
    next = p + 1;
}

}  // namespace

void DejSlovoDoOddelovace(const QString& text, const TZnaky& delimiters, int from, QString& token,
                          int& next, QChar& delimiter)
{
    // For empty text next stays at from.
    if (text.isEmpty()) {
        token.clear();
        next = from;
        delimiter = QChar();
        return;
    }
    const int len = static_cast<int>(text.size());
    // A start below 1 is read as 1.
    int p = std::max(from, 1);
    while (p <= len && !delimiters.Obsahuje(text[p - 1]))
        ++p;
    FinishToken(text, std::max(from, 1), p, token, next, delimiter);
}

void DejOrezaneSlovoDoOddelovace(const QString& text, const TZnaky& delimiters, int from,
                                 QString& token, int& next, QChar& delimiter)
{
    DejSlovoDoOddelovace(text, delimiters, from, token, next, delimiter);
    // Only spaces and NUL characters are trimmed from the token.
    token = OrezMezery(token);
}

void DejSlovoSUvozovkami(const QString& text, const TZnaky& delimiters, const TZnaky& quotes,
                         QString& token, int& next, QChar& delimiter, int from)
{
    if (text.isEmpty()) {
        token.clear();
        next = from;
        delimiter = QChar();
        return;
    }
    const int len = static_cast<int>(text.size());
    const int start = std::max(from, 1);
    int p = start;
    while (p <= len && !delimiters.Obsahuje(text[p - 1]) && !quotes.Obsahuje(text[p - 1]))
        ++p;
    // Inside quotes delimiters do not stop the scan and the quotes stay in the token. Example with
    // "=" and '"': '"a=b"=c' gives token '"a=b"', delimiter "=" and next 7. Without a closing
    // quote the token runs to the end.
    if (p <= len && quotes.Obsahuje(text[p - 1])) {
        const QChar q = text[p - 1];
        ++p;
        while (p <= len && text[p - 1] != q)
            ++p;
        if (p <= len) {  // the closing quote: now only delimiters stop the scan
            ++p;
            while (p <= len && !delimiters.Obsahuje(text[p - 1]))
                ++p;
        }
    }
    FinishToken(text, start, p, token, next, delimiter);
    token = OrezMezery(token);
}

bool RozdelNazevHodnota(const QString& text, QString& name, QString& value, const TZnaky& quotes)
{
    QString token;
    int next = 0;
    QChar delimiter;
    // Because the name may be quoted, it can hold "=" itself.
    DejSlovoSUvozovkami(text, TZnaky("="), quotes, token, next, delimiter, 1);
    name = TrimText(token);
    if (delimiter != QLatin1Char('=')) {
        value.clear();
        return false;
    }
    // next counts from 1, so next - 1 is the index of the first character after "=".
    value = TrimText(text.mid(next - 1));
    return true;
}

int64_t SpustProgram(const QString& program, const QString& parameter)
{
    const QFileInfo fi(program);
    // A missing or non-executable program is not started and gives 0. A non-empty parameter is
    // passed as one argument, never split at spaces.
    if (!fi.exists() || !fi.isFile() || !fi.isExecutable())
        return 0;
    QStringList args;
    if (!parameter.isEmpty())
        args << parameter;
    return lhp::StartProgram(program, args);
}

// Plain text routines: cutting, lists, filters, tests, filling, SQL literals.
#include "framework/TextRoutines.h"

#include "framework/KruvoUtils.h"
#include "framework/TextRoutineTables.h"
#include "platform/Exception.h"

namespace {

// The only character the blank routines below treat as a blank. Tabs and other white space are
// left in place by OdstranMezery and by the tests.
const QChar kBlank = QLatin1Char(' ');

// Only ASCII '0' to '9' count, so other Unicode digits are dropped by the digit filters and fail
// the number tests.
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The characters of `text` that `keep` keeps. A text kept whole (a code
// without spaces, a number of digits alone: most of those filtered) is given
// back as it is, without a new copy.
template <typename Keep>
QString Filter(const QString& text, Keep keep)
{
    const qsizetype n = text.size();
    qsizetype first = 0;
    // Measures the leading run that is kept. When that run covers the whole text, the input is
    // returned at once.
    while (first < n && keep(text[first]))
        ++first;
    if (first == n)
        return text;
    QString out;
    // At least the character at index first is dropped, so n - 1 characters are always enough.
    out.reserve(n - 1);
    out.append(QStringView(text).first(first));
    // This starts behind first because text[first] is already known to be rejected. For example,
    // "12 34" with digits kept gives first = 2 and out = "12", and the loop then appends "34" to
    // give "1234".
    for (qsizetype i = first + 1; i < n; ++i)
        if (keep(text[i]))
            out.append(text[i]);
    return out;
}

template <typename Allowed>
bool TrimmedHoldsOnly(const QString& text, Allowed allowed)
{
    // An empty or all-blank text holds no character, so this returns true. JeCislo and
    // JeCisloSLomitky therefore test for emptiness separately.
    const QString t = TrimText(text);
    for (QChar c : t)
        if (!allowed(c))
            return false;
    return true;
}

// Gives 0 to 15 for hexadecimal digits in either case and -1 for anything else. StrictInteger then
// rejects values of 10 and over in base 10.
int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// A whole number in the strict form the program's conversion accepts:
// optional sign, decimal digits or hexadecimal ones after "$", "0x" or "x";
// nothing else. Raises EConvertError otherwise.
int32_t StrictInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    // A "+" is consumed but leaves negative false. At most one sign is accepted.
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    } else if (i < text.size() && (text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    }
    // Fails when nothing follows the sign or the prefix, so "", "-", "$" and "0x" all raise.
    bool ok = i < text.size();
    long long value = 0;
    for (; ok && i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit < 0 || digit >= base) {
            ok = false;
            break;
        }
        value = value * base + digit;
        // The limits are checked after every digit, so the long long cannot overflow. Decimal may
        // reach 0x80000000 so that "-2147483648" still fits.
        if (value > (base == 16 ? 0xFFFFFFFFLL : 0x80000000LL))
            ok = false;
    }
    // Positive decimal stops at 0x7FFFFFFF, so "2147483648" raises while "-2147483648" passes.
    if (ok && base == 10 && !negative && value > 0x7FFFFFFFLL)
        ok = false;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(text));
    // Hexadecimal is read as a 32-bit bit pattern: "$FFFFFFFF" gives -1. The sign applies
    // afterwards, so "-$FFFFFFFF" gives 1.
    if (base == 16)
        value = static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

void RozdelText(const QString& text, const QString& separator, QString& before, QString& after)
{
    // An empty separator counts as not found, so the whole text goes to before.
    const qsizetype p = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (p < 0) {
        before = text;
        after.clear();
        return;
    }
    before = text.left(p);
    after = text.mid(p + separator.size());
}

QString TextPredZnakem(const QString& text, QChar c)
{
    const qsizetype p = text.indexOf(c);
    return p < 0 ? text : text.left(p);
}

QString TextZaZnakem(const QString& text, QChar c)
{
    const qsizetype p = text.indexOf(c);
    // As in TextPredZnakem, an absent c returns the whole text. The result alone cannot tell a
    // miss from a match.
    return p < 0 ? text : text.mid(p + 1);
}

QString TextPredPoslednimZnakem(const QString& text, QChar c)
{
    const qsizetype p = text.lastIndexOf(c);
    return p < 0 ? text : text.left(p);
}

QString TextZaPoslednimZnakem(const QString& text, QChar c)
{
    const qsizetype p = text.lastIndexOf(c);
    return p < 0 ? text : text.mid(p + 1);
}

QString TextZaRetezcem(const QString& text, const QString& search)
{
    const qsizetype p = search.isEmpty() ? -1 : text.indexOf(search);
    return p < 0 ? text : text.mid(p + search.size());
}

QString VlozPredPosledniZnak(const QString& text, QChar c, const QString& insertion)
{
    const qsizetype p = text.lastIndexOf(c);
    if (p < 0)
        return text + insertion;
    // text.mid(p) still starts with c itself, so the insertion lands just before it.
    return text.left(p) + insertion + text.mid(p);
}

QString OdstranKoncovyZnak(const QString& text, QChar c)
{
    return !text.isEmpty() && text.back() == c ? text.chopped(1) : text;
}

QString OdstranKoncoveZnaky(const QString& text, QChar c)
{
    qsizetype n = text.size();
    // Strips every trailing c, not just one: "a//" with '/' gives "a".
    while (n > 0 && text[n - 1] == c)
        --n;
    return text.left(n);
}

void RozdelDoSeznamu(QStringList& list, const QString& text)
{
    // The assignment replaces the earlier contents. An empty text gives a list of one empty line.
    list = text.split(QStringLiteral("@$&"), Qt::KeepEmptyParts);
}

QString NahradText(const QString& text, const QString& oldText, const QString& newText)
{
    // An empty oldText leaves the text unchanged.
    if (oldText.isEmpty())
        return text;
    QString out = text;
    return out.replace(oldText, newText);
}

bool PolozkaJeVSeznamu(QChar d, const QString& item, const QString& list)
{
    // Framing both sides in d makes only whole items match. For example, item "b" gives ",b,",
    // which is not found in ",ab,c,".
    return (d + list + d).contains(d + item + d, Qt::CaseSensitive);
}

QString OdstranDuplicity(QChar d, const QString& list)
{
    if (list.isEmpty())
        return QString();
    // Trace of "a, b,a,,c,": dropping the trailing d and splitting gives "a", " b", "a", "", "c".
    // Removing blanks turns " b" into "b", the empty item is skipped, and the duplicate "a" goes,
    // leaving "a,b,c".
    const QString body = OdstranKoncovyZnak(list, d);
    QStringList items;
    for (const QString& part : body.split(d, Qt::KeepEmptyParts)) {
        // Blanks inside an item are removed too, so "a b" and "ab" count as the same item.
        const QString item = OdstranMezery(part);
        if (!item.isEmpty())
            items.append(item);
    }
    items.removeDuplicates();  // keeps the first of equal items, in order
    return items.join(d);
}

QString OdstranMezery(const QString& text)
{
    return OdstranZnak(text, kBlank);
}

QString OdstranZnak(const QString& text, QChar c)
{
    return Filter(text, [c](QChar x) { return x != c; });
}

QString BezMezerNeboNula(const QString& text)
{
    const QString r = OdstranMezery(text);
    return r.isEmpty() ? QStringLiteral("0") : r;
}

QString DejPismena(const QString& text)
{
    return Filter(text, IsAsciiLetter);
}

QString DejCislice(const QString& text)
{
    return Filter(TrimText(text), IsAsciiDigit);
}

QString DejNenuloveCislice(const QString& text)
{
    return Filter(TrimText(text), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

QString DejCisliceNeboNulu(const QString& text)
{
    const QString t = TrimText(text);
    // A blank-only text gives "", not "0". Only a non-empty text without digits, such as " x ",
    // gives "0".
    if (t.isEmpty())
        return QString();
    const QString r = Filter(t, IsAsciiDigit);
    return r.isEmpty() ? QStringLiteral("0") : r;
}

QString DejCisliceBezOrezani(const QString& text)
{
    const QString r = Filter(text, IsAsciiDigit);
    // Unlike DejCisliceNeboNulu, an empty text also gives "0" here.
    return r.isEmpty() ? QStringLiteral("0") : r;
}

bool JeCislo(const QString& text)
{
    // Inner blanks still fail, so "12 3" is not a number while " 123 " is.
    return !TrimText(text).isEmpty() && TrimmedHoldsOnly(text, IsAsciiDigit);
}

bool JeCisloSLomitky(const QString& text)
{
    return !TrimText(text).isEmpty() &&
           TrimmedHoldsOnly(text, [](QChar c) { return IsAsciiDigit(c) || c == QLatin1Char('/'); });
}

bool JsouJenPismena(const QString& text)
{
    return TrimmedHoldsOnly(
        text, [](QChar c) { return IsAsciiLetter(c) || c == kBlank || c == QLatin1Char('-'); });
}

bool JeAnoNeboTrue(const QString& text)
{
    // The check is on the first character only and is case-sensitive: "Ano" and "True" pass, while
    // "ano" and "true" do not.
    return !text.isEmpty() && (text[0] == QLatin1Char('A') || text[0] == QLatin1Char('T'));
}

QString DoplnZleva(const QString& text, int width, QChar c)
{
    // For example, "7" with width 3 and '0' gives "007". A zero or negative width returns the text
    // unchanged.
    return text.size() >= width ? text : QString(width - text.size(), c) + text;
}

QString DoplnZprava(const QString& text, int width, QChar c)
{
    return text.size() >= width ? text : text + QString(width - text.size(), c);
}

QString DatumProSQL(const QString& text)
{
    const QString null = QStringLiteral("null");
    const qsizetype first = text.indexOf(QLatin1Char('.'));
    if (first < 0)
        return null;
    const qsizetype second = text.indexOf(QLatin1Char('.'), first + 1);
    if (second < 0)
        return null;
    // The day is only stripped of blanks and padded to two characters, never checked. "7" becomes
    // "07".
    QString day = OdstranMezery(text.left(first));
    if (day.size() == 1)
        day.prepend(QLatin1Char('0'));
    // The month must be a strict whole number after its blanks are removed: " 3 " gives 3, while
    // "" or "III" raises EConvertError.
    const int32_t month = StrictInteger(OdstranMezery(text.mid(first + 1, second - first - 1)));
    // The year is taken as it stands, blanks and all.
    const QString year = text.mid(second + 1);
    if (month < 1 || month > 12)
        return null;
    // Months 1 to 12 map to table entries 0 to 11. For example, "7. 3.x" gives "'07-" plus
    // kSqlMonths[2] plus "-x'".
    const std::u16string_view name = lhp::texttables::kSqlMonths[month - 1];
    return QLatin1Char('\'') + day + QLatin1Char('-') +
           QString::fromUtf16(name.data(), qsizetype(name.size())) + QLatin1Char('-') + year +
           QLatin1Char('\'');
}

QString CisloProSQL(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("null");
    QString out = text;
    // Every comma becomes a full stop, and the text is not otherwise checked: "1,5" gives "1.5".
    return out.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString ZdvojApostrofy(const QString& text)
{
    QString out = text;
    // For example, "it's" gives "it''s".
    return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

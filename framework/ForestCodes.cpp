// Normalisation and checks of forest-region codes, stand-group designations,
// tree-species abbreviations and forest-type codes.
#include "framework/ForestCodes.h"

#include "framework/TextRoutines.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QChar kBlank = QLatin1Char(' ');

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

void NormalizujKodOblasti(QString& code)
{
    const QString r = OdstranMezery(code);
    if (r.size() == 1 || (r.size() == 2 && !IsAsciiDigit(r[1])))
        code = kBlank + r;
    if (code != QLatin1String("XXX"))
        code = code.toLower();
}

void NormalizujKodOblastiNa3(QString& code)
{
    NormalizujKodOblasti(code);
    code = DoplnZprava(code, 3, kBlank);
}

namespace {

// The normal form of a stand-group part of short ASCII text, made in `out`
// (room for kKratkaCast characters) without a string: every group and
// storey row of a unit passes here, nearly always with such a part, and
// mostly one already normal. False for any other text.
constexpr qsizetype kKratkaCast = 16;

bool CastPSKAscii(QStringView part, char16_t* out, qsizetype& n)
{
    if (part.size() > kKratkaCast)
        return false;
    char16_t r[kKratkaCast];
    qsizetype m = 0;
    n = 0;
    for (QChar c : part) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return false;
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        out[n++] = u;
        if (u != u' ')
            r[m++] = u;
    }
    if (m == 1) {
        out[0] = u' ';
        out[1] = r[0];
        out[2] = u' ';
        n = 3;
    } else if (m == 2) {
        const bool cislice = r[1] >= u'0' && r[1] <= u'9';
        out[0] = cislice ? r[0] : u' ';
        out[1] = cislice ? r[1] : r[0];
        out[2] = cislice ? u' ' : r[1];
        n = 3;
    }
    return true;
}

}  // namespace

void NormalizujCastPSK(QString& part)
{
    char16_t normalni[kKratkaCast];
    qsizetype n = 0;
    if (CastPSKAscii(part, normalni, n)) {
        if (n != part.size() || !std::equal(normalni, normalni + n, part.utf16()))
            part = QString(reinterpret_cast<const QChar*>(normalni), n);
        return;
    }
    part = part.toLower();
    const QString r = OdstranMezery(part);
    if (r.size() == 1)
        part = kBlank + r + kBlank;
    else if (r.size() == 2)
        part = IsAsciiDigit(r[1]) ? r + kBlank : kBlank + r;
}

QString DejCastPSK(const QString& part)
{
    QString r = part;
    NormalizujCastPSK(r);
    return r;
}

QString DejCastPSKBezNuly(const QString& part)
{
    QString r = DejCastPSK(part);
    if (r.isEmpty())
        return QString(kBlank);
    if (r[0] == QLatin1Char('0'))
        r[0] = kBlank;
    return r;
}

QString NormalizujKodPSK(const QString& code)
{
    // A code of one part, the usual one, normalised as that part.
    if (!code.isEmpty() && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')))
        return DejCastPSK(code);
    QStringList pieces = QString(code).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (QString& piece : pieces)
        NormalizujCastPSK(piece);
    return pieces.join(QLatin1Char('/'));
}

void NormalizujZkratkuDreviny(QString& abbreviation)
{
    // Every species row of a unit passes here, nearly always with a short
    // ASCII abbreviation that is already normal: such text is made in a
    // buffer on the stack and the string is left alone when it matches.
    constexpr qsizetype kKratka = 16;
    const qsizetype n = abbreviation.size();
    if (n <= kKratka) {
        char16_t znaky[kKratka];
        qsizetype m = 0;
        bool ascii = true;
        for (QChar c : std::as_const(abbreviation)) {
            char16_t u = c.unicode();
            if (u >= 0x80) {
                ascii = false;
                break;
            }
            if (u == u' ')
                continue;
            if (u >= u'a' && u <= u'z')
                u = char16_t(u - (u'a' - u'A'));
            znaky[m++] = u;
        }
        if (ascii) {
            while (m < 3)
                znaky[m++] = u' ';
            if (m == n && std::equal(znaky, znaky + m, abbreviation.utf16()))
                return;
            // A unit names few species: the normal forms made lately are
            // kept by a hash of their text and shared instead of made anew.
            thread_local std::array<QString, 64> posledni;
            size_t h = size_t(m);
            for (qsizetype i = 0; i < m; ++i)
                h = h * 31 + znaky[i];
            QString& kept = posledni[h % posledni.size()];
            if (kept.size() != m || !std::equal(znaky, znaky + m, kept.utf16()))
                kept = QString(reinterpret_cast<const QChar*>(znaky), m);
            abbreviation = kept;
            return;
        }
    }
    abbreviation = OdstranMezery(abbreviation.toUpper());
    if (abbreviation.size() < 3)
        abbreviation = DoplnZprava(abbreviation, 3, kBlank);
}

QString DejZkratkuDreviny(const QString& abbreviation)
{
    QString r = abbreviation;
    NormalizujZkratkuDreviny(r);
    return r;
}

bool JeKodLesnihoTypu(const QString& text)
{
    const QString r = OdstranMezery(text);
    if (r.size() < 3)
        return false;
    if (!IsAsciiDigit(r[0]) || !(r[1] >= QLatin1Char('A') && r[1] <= QLatin1Char('Z')) ||
        !IsAsciiDigit(r[2]))
        return false;
    return r.size() == 3 || r[3] == QLatin1Char('e');
}

bool JeOznaceniSkupinyVPoradku(const QString& text)
{
    if (text.size() != 3)
        return false;
    return (text[0] == kBlank || IsAsciiDigit(text[0])) && IsAsciiDigit(text[1]) &&
           (text[2] == kBlank || (text[2] >= QLatin1Char('a') && text[2] <= QLatin1Char('z')));
}

bool JsouOznaceniSkupinVPoradku(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (!JeOznaceniSkupinyVPoradku(part))
            return false;
    return true;
}

bool KodJeVyssi(const QString& newCode, const QString& oldCode)
{
    const QString n = OdstranMezery(newCode);
    const QString o = OdstranMezery(oldCode);
    if (n.isEmpty())
        return false;
    if (o.isEmpty())
        return true;
    if (n == QLatin1String("0"))
        return false;
    return o == QLatin1String("0") || QString::compare(n, o, Qt::CaseSensitive) > 0;
}

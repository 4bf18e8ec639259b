// ICU-backed code page conversions.
#include "platform/TextCodec.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <array>
#include <memory>

namespace lhp {

namespace {

const char* IcuName(Codepage cp)
{
    switch (cp) {
    case Codepage::Utf8: return "UTF-8";
    case Codepage::Windows1250: return "windows-1250";
    case Codepage::Cp852: return "ibm-852";
    case Codepage::Utf16LE: return "UTF-16LE";
    case Codepage::Utf16BE: return "UTF-16BE";
    case Codepage::Latin1: return "ISO-8859-1";
    }
    return "UTF-8";
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per code page and thread, opened on first use: opening one
// for every text costs more than converting it (a table file converts each
// field of each row). Reset before each use, as a conversion may stop
// half-way through a character.
UConverter* Converter(Codepage cp)
{
    thread_local std::array<ConverterPtr, 6> cache;
    thread_local std::array<bool, 6> failed{};
    const size_t i = static_cast<size_t>(cp);
    if (i >= cache.size() || failed[i])
        return nullptr;
    if (!cache[i]) {
        UErrorCode err = U_ZERO_ERROR;
        ConverterPtr conv(ucnv_open(IcuName(cp), &err));
        if (U_FAILURE(err)) {
            failed[i] = true;
            return nullptr;
        }
        // Characters the code page lacks become "?": the text stays in its code
        // page and the loss shows.
        err = U_ZERO_ERROR;
        ucnv_setSubstChars(conv.get(), "?", 1, &err);
        cache[i] = std::move(conv);
    }
    ucnv_reset(cache[i].get());
    return cache[i].get();
}

}  // namespace

QString Decode(const QByteArray& bytes, Codepage cp)
{
    if (bytes.isEmpty())
        return QString();
    switch (cp) {
    case Codepage::Utf8: {
        // A leading byte-order mark is text here like any other character
        // (QString::fromUtf8 would drop it): the file readers take off the
        // one mark that tells the encoding, and a second one stays, so that
        // the text encodes back to the same bytes.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    case Codepage::Latin1: return QString::fromLatin1(bytes);
    default: break;
    }
    UConverter* conv = Converter(cp);
    if (!conv)
        return QString::fromLatin1(bytes);
    QString out(bytes.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()),
                                    static_cast<int32_t>(out.size()), bytes.constData(),
                                    static_cast<int32_t>(bytes.size()), &err);
    if (U_FAILURE(err))
        return QString::fromLatin1(bytes);
    out.truncate(n);
    return out;
}

QByteArray Encode(const QString& text, Codepage cp)
{
    if (text.isEmpty())
        return QByteArray();
    switch (cp) {
    case Codepage::Utf8: return text.toUtf8();
    case Codepage::Latin1: return text.toLatin1();
    default: break;
    }
    UConverter* conv = Converter(cp);
    if (!conv)
        return text.toLatin1();
    UErrorCode err = U_ZERO_ERROR;
    QByteArray out(text.size() * 4 + 4, Qt::Uninitialized);
    const int32_t n = ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(text.constData()),
                                      static_cast<int32_t>(text.size()), &err);
    if (U_FAILURE(err))
        return text.toLatin1();
    out.truncate(n);
    return out;
}

bool IsValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extra = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)
            || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

TextFileContent DecodeTextFile(const QByteArray& bytes, Codepage fallback)
{
    TextFileContent c;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // A UTF-8 mark before bytes that are not UTF-8 (a file edited by a
        // program that kept the mark but wrote its own code page): the text
        // is read in the fallback and the mark is kept for writing back.
        const QByteArray rest = bytes.mid(3);
        c.codepage = IsValidUtf8(rest) ? Codepage::Utf8 : fallback;
        c.bom = true;
        c.text = Decode(rest, c.codepage);
    } else if (bytes.startsWith("\xFF\xFE")) {
        c.codepage = Codepage::Utf16LE;
        c.bom = true;
        c.text = Decode(bytes.mid(2), Codepage::Utf16LE);
    } else if (bytes.startsWith("\xFE\xFF")) {
        c.codepage = Codepage::Utf16BE;
        c.bom = true;
        c.text = Decode(bytes.mid(2), Codepage::Utf16BE);
    } else if (IsValidUtf8(bytes)) {
        c.codepage = Codepage::Utf8;
        c.text = Decode(bytes, Codepage::Utf8);
    } else {
        c.codepage = fallback;
        c.text = Decode(bytes, fallback);
    }
    return c;
}

QByteArray EncodeTextFile(const QString& text, Codepage cp, bool bom)
{
    QByteArray out;
    if (bom) {
        switch (cp) {
        case Codepage::Utf16LE: out = "\xFF\xFE"; break;
        case Codepage::Utf16BE: out = "\xFE\xFF"; break;
        default: out = "\xEF\xBB\xBF"; break;  // UTF-8's, also kept before a single-byte code page
        }
    }
    out += Encode(text, cp);
    return out;
}

}  // namespace lhp

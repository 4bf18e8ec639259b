// Encoding and decoding of the tagged values of object files.
#include "framework/ValueCoding.h"

#include "platform/TextCodec.h"

#include <QIODevice>

#include <cmath>
#include <cstring>

namespace {

// Messages of the read and write errors thrown below; each check picks one of these three texts.
const QString kReadError = QStringLiteral("Stream read error");
const QString kWriteError = QStringLiteral("Stream write error");
const QString kValueError = QStringLiteral("Invalid property value");

// Appends the low `bytes` bytes of `value`, least significant first; for example 0x1234 with 2
// bytes appends 34 12.
void PutLE(QByteArray& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Walks from the last byte down, so the first byte ends up least significant; the bytes 34 12 give
// 0x1234.
uint64_t GetLE(const unsigned char* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

// ---- extended floats ----

void EncodeExtended(long double value, unsigned char out[10])
{
    uint64_t significand = 0;
    uint32_t exponent = 0;  // biased
    // signbit rather than a comparison, so negative zero keeps its sign bit in the output.
    const bool negative = std::signbit(value);
    // Infinity and NaN both use the all-ones exponent; NaN is told apart by the second significand
    // bit, which DecodeExtended tests by dropping the leading bit.
    if (std::isnan(value)) {
        exponent = 0x7FFF;
        significand = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        exponent = 0x7FFF;
        significand = 0x8000000000000000ull;
    } else if (value != 0) {
        int e = 0;
        // With value = m·2^e, scaling m by 2^64 puts the leading bit at significand bit 63 and the
        // true exponent is e-1; for 1.0, m=0.5 and e=1, giving biased 16383 and significand
        // 0x8000000000000000.
        const long double m = std::frexp(std::fabs(value), &e);  // m in [0.5, 1)
        int biased = e - 1 + 16383;
        if (biased > 0) {
            significand = static_cast<uint64_t>(std::ldexp(m, 64));
            exponent = static_cast<uint32_t>(biased);
        } else {
            // Below the normal range: no leading bit, exponent field 0.
            significand = static_cast<uint64_t>(std::ldexp(m, 64 + biased - 1));
            exponent = 0;
        }
    }
    // Bytes 0 to 7 hold the significand least significant first, and bytes 8 and 9 hold the
    // exponent with the sign at bit 15.
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>((significand >> (8 * i)) & 0xFF);
    const uint32_t top = exponent | (negative ? 0x8000u : 0u);
    out[8] = static_cast<unsigned char>(top & 0xFF);
    out[9] = static_cast<unsigned char>(top >> 8);
}

long double DecodeExtended(const unsigned char in[10])
{
    const uint64_t significand = GetLE(in, 8);
    const uint32_t top = static_cast<uint32_t>(GetLE(in + 8, 2));
    const bool negative = (top & 0x8000u) != 0;
    const int exponent = static_cast<int>(top & 0x7FFFu);
    long double v;
    if (exponent == 0x7FFF) {
        // Shifting out the explicit leading bit leaves zero only for infinity; any other fraction
        // decodes as NaN.
        v = (significand << 1) == 0 ? HUGE_VALL : std::nanl("");
    } else {
        // The leading bit sits at bit 63, hence the extra -63; exponent 16383 with significand
        // 0x8000000000000000 gives 2^63·2^-63 = 1.
        const int e = exponent == 0 ? 1 - 16383 - 63 : exponent - 16383 - 63;
        v = std::ldexp(static_cast<long double>(significand), e);
    }
    return negative ? -v : v;
}

// ---- TValueWriter ----

TValueWriter::TValueWriter(QIODevice* device, int bufferSize) : device_(device), bufferSize_(bufferSize)
{
    buffer_.reserve(bufferSize);
}

TValueWriter::~TValueWriter() = default;

void TValueWriter::FlushBuffer()
{
    if (buffer_.isEmpty())
        return;
    const qint64 size = buffer_.size();
    // A missing device counts as a failed write, and the buffer is emptied before the check, so
    // after the error those bytes are gone.
    const qint64 written = device_ ? device_->write(buffer_) : -1;
    buffer_.clear();
    if (written != size)
        throw EWriteError(kWriteError);
}

void TValueWriter::WriteRaw(const char* data, int size)
{
    buffer_.append(data, size);
    // A chunk is always appended whole, so one larger than the buffer size is buffered and then
    // flushed in one write.
    if (buffer_.size() >= bufferSize_)
        FlushBuffer();
}

void TValueWriter::WriteValue(TValueType value)
{
    const char c = static_cast<char>(value);
    WriteRaw(&c, 1);
}

void TValueWriter::WriteInteger(int32_t value)
{
    QByteArray b;
    // For example 100 is written as 02 64, -200 as 03 38 FF, and 70000 with tag 4 and four bytes.
    if (value >= -128 && value <= 127) {
        b.append(static_cast<char>(vaInt8));
        PutLE(b, static_cast<uint8_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        b.append(static_cast<char>(vaInt16));
        PutLE(b, static_cast<uint16_t>(value), 2);
    } else {
        b.append(static_cast<char>(vaInt32));
        PutLE(b, static_cast<uint32_t>(value), 4);
    }
    WriteRaw(b.constData(), static_cast<int>(b.size()));
}

void TValueWriter::WriteString(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    QByteArray b;
    // "ab" has 2 UTF-8 bytes against 4, so it takes the UTF-8 branch; "é" has 2 against 2, so it
    // goes to UTF-16.
    if (utf8.size() < 2 * value.size()) {
        bool ascii = true;
        for (char c : utf8)
            if (static_cast<unsigned char>(c) > 127) {
                ascii = false;
                break;
            }
        // 7-bit text of up to 255 bytes gets a one-byte length; longer 7-bit text gets tag 12, and
        // any other UTF-8 gets tag 20, both with four-byte lengths.
        if (ascii && utf8.size() <= 255) {
            b.append(static_cast<char>(vaString));
            PutLE(b, static_cast<uint64_t>(utf8.size()), 1);
        } else {
            b.append(static_cast<char>(ascii ? vaLString : vaUTF8String));
            PutLE(b, static_cast<uint64_t>(utf8.size()), 4);
        }
        b.append(utf8);
    } else {
        b.append(static_cast<char>(vaWString));
        // The length counts UTF-16 units, and each unit is written as two bytes.
        PutLE(b, static_cast<uint64_t>(value.size()), 4);
        for (QChar c : value)
            PutLE(b, c.unicode(), 2);
    }
    WriteRaw(b.constData(), static_cast<int>(b.size()));
}

void TValueWriter::WriteChar(QChar value)
{
    // A character goes out as a one-character text, which ReadChar reads back.
    WriteString(QString(value));
}

void TValueWriter::WriteFloat(long double value)
{
    char b[11];
    b[0] = static_cast<char>(vaExtended);
    EncodeExtended(value, reinterpret_cast<unsigned char*>(b + 1));
    WriteRaw(b, 11);
}

void TValueWriter::WriteListBegin()
{
    WriteValue(vaList);
}

void TValueWriter::WriteListEnd()
{
    // A list ends with the null tag that EndOfList and ReadListEnd look for.
    WriteValue(vaNull);
}

// ---- TValueReader ----

TValueReader::TValueReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

void TValueReader::ValueError()
{
    throw EReadError(kValueError);
}

const unsigned char* TValueReader::Take(int64_t size)
{
    // The size is checked against the bytes left before the position moves, so a negative or too
    // large length fails without reading anything.
    if (size < 0 || size > bytes_.size() - pos_)
        throw EReadError(kReadError);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.constData()) + pos_;
    pos_ += size;
    return p;
}

uint32_t TValueReader::ReadLength()
{
    return static_cast<uint32_t>(GetLE(Take(4), 4));
}

QByteArray TValueReader::ReadRaw(int64_t size)
{
    const unsigned char* p = Take(size);
    return QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(size));
}

TValueType TValueReader::ReadValue()
{
    return static_cast<TValueType>(*Take(1));
}

TValueType TValueReader::NextValue()
{
    const TValueType v = ReadValue();
    // Peeks: steps back over the tag just taken, so the next read sees it again.
    --pos_;
    return v;
}

int32_t TValueReader::ReadInteger()
{
    switch (ReadValue()) {
    case vaInt8:
        // The signed cast sign-extends, so the byte FF reads as -1.
        return static_cast<int8_t>(*Take(1));
    case vaInt16:
        return static_cast<int16_t>(GetLE(Take(2), 2));
    case vaInt32:
        return static_cast<int32_t>(GetLE(Take(4), 4));
    default:
        ValueError();
    }
}

QString TValueReader::ReadString()
{
    switch (ReadValue()) {
    case vaString: {
        const int64_t n = *Take(1);
        // Both one-byte-code-page tags are decoded as Windows-1250, whereas the writer emits them
        // only for 7-bit text.
        return lhp::Decode(ReadRaw(n), lhp::Codepage::Windows1250);
    }
    case vaLString: {
        const int64_t n = ReadLength();
        return lhp::Decode(ReadRaw(n), lhp::Codepage::Windows1250);
    }
    case vaWString: {
        const int64_t n = ReadLength();
        // The whole payload of 2·n bytes is checked before the text is allocated; n below 2^32
        // keeps 2·n within int64.
        const unsigned char* p = Take(2 * n);
        QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
        for (int64_t i = 0; i < n; ++i)
            s[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(GetLE(p + 2 * i, 2)));
        return s;
    }
    case vaUTF8String: {
        const int64_t n = ReadLength();
        return QString::fromUtf8(ReadRaw(n));
    }
    default:
        ValueError();
    }
}

QChar TValueReader::ReadChar()
{
    const QString s = ReadString();
    // An empty text or one of more than one UTF-16 unit is a value error.
    if (s.size() != 1)
        ValueError();
    return s[0];
}

long double TValueReader::ReadFloat()
{
    // Peeks so that the integer tags can be left for ReadInteger, which takes its own tag; every
    // other branch takes the tag and then its payload.
    switch (NextValue()) {
    case vaExtended:
        ReadValue();
        return DecodeExtended(Take(10));
    case vaDouble: {
        ReadValue();
        const uint64_t bits = GetLE(Take(8), 8);
        double d;
        // Copies the 8 bytes into a double bit for bit.
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    case vaInt64:
        ReadValue();
        return static_cast<long double>(static_cast<int64_t>(GetLE(Take(8), 8)));
    case vaInt8:
    case vaInt16:
    case vaInt32:
        return ReadInteger();
    default:
        ValueError();
    }
}

void TValueReader::ReadListBegin()
{
    if (ReadValue() != vaList)
        ValueError();
}

void TValueReader::ReadListEnd()
{
    if (ReadValue() != vaNull)
        ValueError();
}

bool TValueReader::EndOfList()
{
    // Peeks only; the null tag stays for ReadListEnd to take.
    return NextValue() == vaNull;
}

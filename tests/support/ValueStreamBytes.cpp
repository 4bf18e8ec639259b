/*
 * Appends tagged values to one byte array, with every method returning the builder so calls chain.
 * Numbers go through PutLE, low byte first, and the record helpers are built only from Int, Str,
 * List and End.
 */
#include "tests/support/ValueStreamBytes.h"

#include <cstring>

namespace lhp::test {

namespace {
void PutLE(QByteArray& out, uint64_t value, int bytes)
{
    // Low byte first: PutLE(out, 0x1234, 2) appends 34 12; bytes beyond `bytes` are dropped.
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

ValueStreamBytes& ValueStreamBytes::Raw(const QByteArray& bytes)
{
    bytes_.append(bytes);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Hex(const char* hex)
{
    // Spaces are removed before decoding, so "4B 52 55 30" gives four bytes.
    bytes_.append(QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Int(int32_t value)
{
    // The narrowest tag wins: 5 gives 02 05, -1 gives 02 FF, 200 gives 03 C8 00, and 40000 gives
    // 04 40 9C 00 00.
    if (value >= -128 && value <= 127) {
        bytes_.append('\x02');
        PutLE(bytes_, static_cast<uint8_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        bytes_.append('\x03');
        PutLE(bytes_, static_cast<uint16_t>(value), 2);
    } else {
        bytes_.append('\x04');
        PutLE(bytes_, static_cast<uint32_t>(value), 4);
    }
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Str(const QString& text)
{
    const QByteArray b = text.toLatin1();
    bytes_.append('\x06');
    // The length is a single byte counting Latin-1 bytes: "ab" gives 06 02 61 62.
    PutLE(bytes_, static_cast<uint64_t>(b.size()), 1);
    bytes_.append(b);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::LStr(const QString& text)
{
    const QByteArray b = text.toLatin1();
    bytes_.append('\x0C');
    PutLE(bytes_, static_cast<uint64_t>(b.size()), 4);
    bytes_.append(b);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::WStr(const QString& text)
{
    bytes_.append('\x12');
    // The length counts UTF-16 code units, not bytes: "é" gives 12 01 00 00 00 E9 00.
    PutLE(bytes_, static_cast<uint64_t>(text.size()), 4);
    for (QChar c : text)
        PutLE(bytes_, c.unicode(), 2);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Utf8(const QString& text)
{
    const QByteArray b = text.toUtf8();
    bytes_.append('\x14');
    PutLE(bytes_, static_cast<uint64_t>(b.size()), 4);
    bytes_.append(b);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Extended(double value)
{
    // Repacks the double's fields into the 80-bit form: the significand gets the explicit leading
    // 1 at bit 63 above the 52 fraction bits shifted by 11, and the exponent is rebiased from 1023
    // to 16383 with the sign at bit 15. For 1.0 this gives 05, then 00 00 00 00 00 00 00 80, then
    // FF 3F.
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const uint64_t sign = bits >> 63;
    const uint64_t exponent = (bits >> 52) & 0x7FF;
    uint64_t significand = 0;
    uint64_t top = sign << 15;
    // An exponent field of 0 leaves both parts zero, so 0.0 is ten zero bytes after the tag and
    // -0.0 keeps only the sign bit, giving 00 80 as the last two bytes.
    if (exponent != 0) {
        significand = (uint64_t{1} << 63) | ((bits & ((uint64_t{1} << 52) - 1)) << 11);
        top |= exponent - 1023 + 16383;
    }
    bytes_.append('\x05');
    PutLE(bytes_, significand, 8);
    PutLE(bytes_, top, 2);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::RawDouble(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutLE(bytes_, bits, 8);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::Double(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bytes_.append('\x15');
    PutLE(bytes_, bits, 8);
    return *this;
}

ValueStreamBytes& ValueStreamBytes::List()
{
    bytes_.append('\x01');
    return *this;
}

ValueStreamBytes& ValueStreamBytes::End()
{
    bytes_.append('\x00');
    return *this;
}

ValueStreamBytes& ValueStreamBytes::KruHeader()
{
    // Four untagged bytes, three tag-6 texts and a list tag, in this order.
    return Raw("KRU0").Str("KAPROUN").Str("1.01 BETA").Str("No comment").List();
}

ValueStreamBytes& ValueStreamBytes::ClassRecord(const QString& name, int32_t index,
                                                std::initializer_list<std::pair<const char*, int32_t>> properties)
{
    // The record opens with Int(-1), that is 02 FF, and its property list holds one text and one
    // integer for each pair.
    Int(-1).Str(name).Int(index).List();
    for (const auto& [property, kind] : properties)
        Str(QString::fromLatin1(property)).Int(kind);
    return End();
}

ValueStreamBytes& ValueStreamBytes::Element(int32_t classIndex, int32_t elementIndex)
{
    return Int(classIndex).Int(elementIndex).List();
}

// End() closes the property list. With no children and childList false, the element ends with 02
// 00. Otherwise it ends with the flag 1, a list of the children's indexes and an End:
// EndElement({3}) gives 00 02 01 01 02 03 00.
ValueStreamBytes& ValueStreamBytes::EndElement(std::initializer_list<int32_t> children, bool childList)
{
    End();
    // With childList true, an element can carry an empty child list: 00 02 01 01 00.
    if (children.size() == 0 && !childList)
        return Int(0);
    Int(1).List();
    for (int32_t c : children)
        Int(c);
    return End();
}

}  // namespace lhp::test

// Builds the bytes of object files (".Kru" and the older "TPF0" form) from a
// readable description: tagged values, lists, class and element records. The
// builder writes each tag and length itself, independently of the program's
// writer, so fixtures can hold what the writer never produces (other float
// tags, wrong lengths, damaged records).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace lhp::test {

class ValueStreamBytes {
public:
    // Raw bytes, and bytes given as hexadecimal pairs ("4B 52 55 30").
    ValueStreamBytes& Raw(const QByteArray& bytes);
    ValueStreamBytes& Hex(const char* hex);
    // Integers in the smallest tag (2, 3 or 4) that holds them.
    ValueStreamBytes& Int(int32_t value);
    // Texts: tag 6 (one-byte length, Latin-1 bytes), 12 (four-byte length),
    // 18 (UTF-16LE) and 20 (UTF-8).
    ValueStreamBytes& Str(const QString& text);
    ValueStreamBytes& LStr(const QString& text);
    ValueStreamBytes& WStr(const QString& text);
    ValueStreamBytes& Utf8(const QString& text);
    ValueStreamBytes& Double(double value);  // tag 21
    // Tag 5: the 10-byte extended form of a double (normal numbers and 0).
    ValueStreamBytes& Extended(double value);
    // A little-endian IEEE double without a tag (raw bytes of an element).
    ValueStreamBytes& RawDouble(double value);
    ValueStreamBytes& List();                // tag 1
    ValueStreamBytes& End();                 // tag 0

    // The object-file header: "KRU0", the three texts and the list start.
    ValueStreamBytes& KruHeader();
    // A class record: -1, name, index, list of (property name, kind).
    ValueStreamBytes& ClassRecord(const QString& name, int32_t index,
                                  std::initializer_list<std::pair<const char*, int32_t>> properties);
    // The start of an element record: class index, element index, list start.
    // Property entries follow (Int position, value), then EndElement.
    ValueStreamBytes& Element(int32_t classIndex, int32_t elementIndex);
    // Closes the property list and writes the child flag and list.
    ValueStreamBytes& EndElement(std::initializer_list<int32_t> children = {}, bool childList = false);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace lhp::test

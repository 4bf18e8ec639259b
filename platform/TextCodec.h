// Conversions between the program's UTF-16 text and the byte encodings found
// in forest data: UTF-8, Windows-1250 (Czech Windows), code page 852 (old DOS
// data sets) and UTF-16 files. Backed by ICU.
#pragma once

#include <QByteArray>
#include <QString>

namespace lhp {

enum class Codepage { Utf8, Windows1250, Cp852, Utf16LE, Utf16BE, Latin1 };

QString Decode(const QByteArray& bytes, Codepage cp);
QByteArray Encode(const QString& text, Codepage cp);

// True when the bytes are well-formed UTF-8 (pure ASCII included).
bool IsValidUtf8(const QByteArray& bytes);

// A text file as read: its text, the encoding it was read in and whether it
// began with a byte-order mark. Without a mark a file that is valid UTF-8 is
// UTF-8, otherwise `fallback`; so is the text after a UTF-8 mark, and such a
// mark is written back before the fallback's bytes, so that an unchanged
// text gives the file's own bytes.
struct TextFileContent {
    QString text;
    Codepage codepage = Codepage::Utf8;
    bool bom = false;
};
TextFileContent DecodeTextFile(const QByteArray& bytes, Codepage fallback = Codepage::Windows1250);
QByteArray EncodeTextFile(const QString& text, Codepage cp, bool bom);

}  // namespace lhp

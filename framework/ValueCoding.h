// The byte encoding of the value stream of object files: one tag byte per
// value followed by its payload, numbers little-endian. The writer buffers its
// output and hands it to a device; the reader works over the file's bytes held
// in memory and checks every length against the bytes left, so a damaged file
// fails with a read error instead of being read past its end.
#pragma once

#include "framework/ValueStream.h"
#include "platform/Exception.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

// Errors of the value stream and of the files behind it.
LHP_DECLARE_EXCEPTION(EStreamError, Exception)
LHP_DECLARE_EXCEPTION(EFilerError, EStreamError)
LHP_DECLARE_EXCEPTION(EReadError, EFilerError)
LHP_DECLARE_EXCEPTION(EWriteError, EFilerError)
LHP_DECLARE_EXCEPTION(EFCreateError, EStreamError)
LHP_DECLARE_EXCEPTION(EFOpenError, EStreamError)

// The value tags; the numbers are written into the files.
enum TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// The 10-byte extended-precision form of a float: the 64-bit significand with
// its explicit leading bit, then the sign and the exponent biased by 16383.
void EncodeExtended(long double value, unsigned char out[10]);
long double DecodeExtended(const unsigned char in[10]);

class TValueWriter : public TWriter {
public:
    // Writes through a buffer of `bufferSize` bytes to `device`, which the
    // caller opens and closes.
    TValueWriter(QIODevice* device, int bufferSize);
    ~TValueWriter() override;

    void WriteRaw(const char* data, int size) override;
    void WriteValue(TValueType value);
    // The smallest of the three integer tags that holds the value.
    void WriteInteger(int32_t value) override;
    // UTF-8 when shorter than twice the UTF-16 length (one-byte length for
    // short 7-bit text), UTF-16 otherwise and for the empty text.
    void WriteString(const QString& value) override;
    void WriteChar(QChar value);
    void WriteFloat(long double value) override;
    void WriteListBegin() override;
    void WriteListEnd() override;
    // Hands the buffered bytes to the device ("Stream write error" when it
    // takes fewer).
    void FlushBuffer();

private:
    QIODevice* device_;
    int bufferSize_;
    QByteArray buffer_;
};

class TValueReader : public TReader {
public:
    explicit TValueReader(QByteArray bytes);

    // Bytes consumed so far, and the whole size.
    int64_t Position() const { return pos_; }
    int64_t Size() const { return bytes_.size(); }

    QByteArray ReadRaw(int64_t size) override;
    TValueType ReadValue();
    TValueType NextValue();
    // Tags 2 to 4 only.
    int32_t ReadInteger() override;
    // Tags 6, 12 (single-byte code page), 18 (UTF-16) and 20 (UTF-8).
    QString ReadString() override;
    // A text of exactly one character.
    QChar ReadChar();
    // Tag 5, and 21, 19 and 2 to 4 converted.
    long double ReadFloat() override;
    void ReadListBegin() override;
    void ReadListEnd() override;
    bool EndOfList() override;

private:
    const unsigned char* Take(int64_t size);
    uint32_t ReadLength();
    [[noreturn]] static void ValueError();

    QByteArray bytes_;
    int64_t pos_ = 0;
};

// The value stream of the older object-file form, as the elements' own Save and
// Load see it: integers, extended floats, texts, list brackets and raw bytes
// (which carry no tag: writer and reader of a class must agree on their
// number). The object-file writer and reader provide the byte encoding behind
// these interfaces.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class TWriter {
public:
    virtual ~TWriter() = default;
    virtual void WriteInteger(int32_t value) = 0;
    virtual void WriteString(const QString& value) = 0;
    virtual void WriteFloat(long double value) = 0;
    virtual void WriteRaw(const char* data, int size) = 0;
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;
};

class TReader {
public:
    virtual ~TReader() = default;
    virtual int32_t ReadInteger() = 0;
    virtual QString ReadString() = 0;
    virtual long double ReadFloat() = 0;
    // Exactly `size` bytes; a read error when fewer are left.
    virtual QByteArray ReadRaw(int64_t size) = 0;
    virtual void ReadListBegin() = 0;
    virtual void ReadListEnd() = 0;
    // True when the next value is the list end marker (not consumed).
    virtual bool EndOfList() = 0;
};

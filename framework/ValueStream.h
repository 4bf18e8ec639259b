// The value stream of the older object-file form, as the elements' own Save and
// Load see it: integers, texts and list brackets. The object-file writer and
// reader provide the byte encoding behind these interfaces.
#pragma once

#include <QString>

#include <cstdint>

class TWriter {
public:
    virtual ~TWriter() = default;
    virtual void WriteInteger(int32_t value) = 0;
    virtual void WriteString(const QString& value) = 0;
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;
};

class TReader {
public:
    virtual ~TReader() = default;
    virtual int32_t ReadInteger() = 0;
    virtual QString ReadString() = 0;
    virtual void ReadListBegin() = 0;
    virtual void ReadListEnd() = 0;
    // True when the next value is the list end marker (not consumed).
    virtual bool EndOfList() = 0;
};

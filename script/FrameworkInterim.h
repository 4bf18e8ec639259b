// Stand-ins for the framework's tools and technologies and its typed value
// elements, which are being written alongside the expression language. They
// hold only what the operator tree uses: a tool's Input, Output and DoIt, a
// technology's sub-tool list, and the typed values' kind and read
// conversions. They live in their own namespace and are brought into scope by
// name, so that replacing this header by the framework's own headers is the
// whole change once those land. Nothing here is registered with the registry.
#pragma once

#include "framework/Elements.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace script_interim {

// ---- tools ----

class TTool : public TOwnerEntity {
    LHP_CLASS(TTool, TOwnerEntity)
public:
    static constexpr uint32_t st_FOCUSED = 1u << 0;

    uint32_t FStatus = 0;
    TElement* FInPut = nullptr;   // not owned
    TElement* FOutput = nullptr;  // not owned

    TElement* GetInput() { return FInPut; }
    virtual void SetInput(TElement* aElement) { FInPut = aElement; }
    TElement* GetOutput() { return FOutput; }
    virtual void SetOutput(TElement* aElement) { FOutput = aElement; }
    // Runs the tool; the base step marks it running.
    virtual void DoIt() { FStatus |= st_FOCUSED; }
};

// The sub-tool list of a technology; its one owner is the technology.
class TTools : public TEnvelopeEntity {
    LHP_CLASS(TTools, TEnvelopeEntity)
};

class TTechnology : public TTool {
    LHP_CLASS(TTechnology, TTool)
public:
    TTools* FTools = nullptr;  // created on first use, an element of the technology

    TTools* GetTools();
    bool GetNoTools();
    TTool* AddTool(TTool* aTool);
    void FreeTool(TTool* aTool);
};

// ---- typed values ----

enum TType : uint8_t { _Boolean, _Char, _Byte, _Float, _String, _Integer, _Pointer, _Other };

class TTypeElement : public TOwnerElement {
    LHP_CLASS(TTypeElement, TOwnerElement)
public:
    virtual TType GetTyp() { return _Other; }
    virtual bool GetAsBoolean() { return false; }
    virtual QChar GetAsChar() { return QChar(); }
    virtual uint8_t GetAsByte() { return 0; }
    virtual int32_t GetAsInteger() { return 0; }
    virtual double GetAsFloat() { return 0; }
    virtual QString GetAsString() { return QString(); }
    virtual TElement* GetAsElement() { return nullptr; }
};

class TBooleanElement : public TTypeElement {
    LHP_CLASS(TBooleanElement, TTypeElement)
public:
    explicit TBooleanElement(bool aValue = false) : FValue(aValue) {}
    bool FValue;
    TType GetTyp() override { return _Boolean; }
    bool GetAsBoolean() override { return FValue; }
    uint8_t GetAsByte() override { return FValue ? 1 : 0; }
    QString GetAsString() override;
};

class TCharElement : public TTypeElement {
    LHP_CLASS(TCharElement, TTypeElement)
public:
    explicit TCharElement(QChar aValue = QChar()) : FValue(aValue) {}
    QChar FValue;
    TType GetTyp() override { return _Char; }
    QChar GetAsChar() override { return FValue; }
    uint8_t GetAsByte() override { return static_cast<uint8_t>(FValue.unicode() & 0xFF); }
    int32_t GetAsInteger() override { return FValue.unicode(); }
    QString GetAsString() override { return QString(FValue); }
};

class TByteElement : public TTypeElement {
    LHP_CLASS(TByteElement, TTypeElement)
public:
    explicit TByteElement(uint8_t aValue = 0) : FValue(aValue) {}
    uint8_t FValue;
    TType GetTyp() override { return _Byte; }
    bool GetAsBoolean() override { return FValue != 0; }
    QChar GetAsChar() override { return QChar(static_cast<char16_t>(FValue)); }
    uint8_t GetAsByte() override { return FValue; }
    int32_t GetAsInteger() override { return FValue; }
    double GetAsFloat() override { return FValue; }
    QString GetAsString() override { return QString::number(FValue); }
};

class TFloatElement : public TTypeElement {
    LHP_CLASS(TFloatElement, TTypeElement)
public:
    explicit TFloatElement(double aValue = 0) : FValue(aValue) {}
    double FValue;
    TType GetTyp() override { return _Float; }
    int32_t GetAsInteger() override;  // truncated toward zero, low 32 bits
    double GetAsFloat() override { return FValue; }
    QString GetAsString() override;   // " 1.50000000000000E+0000"
};

class TStringElement : public TTypeElement {
    LHP_CLASS(TStringElement, TTypeElement)
public:
    explicit TStringElement(const QString& aValue = QString()) : FValue(aValue) {}
    QString FValue;
    TType GetTyp() override { return _String; }
    bool GetAsBoolean() override;
    int32_t GetAsInteger() override;
    double GetAsFloat() override;
    QString GetAsString() override { return FValue; }
};

class TIntegerElement : public TTypeElement {
    LHP_CLASS(TIntegerElement, TTypeElement)
public:
    explicit TIntegerElement(int32_t aValue = 0) : FValue(aValue) {}
    int32_t FValue;
    TType GetTyp() override { return _Integer; }
    bool GetAsBoolean() override { return FValue != 0; }
    uint8_t GetAsByte() override { return static_cast<uint8_t>(FValue & 0xFF); }
    int32_t GetAsInteger() override { return FValue; }
    double GetAsFloat() override { return FValue; }
    QString GetAsString() override { return QString::number(FValue); }
    TElement* GetAsElement() override;
};

class TPointerElement : public TTypeElement {
    LHP_CLASS(TPointerElement, TTypeElement)
public:
    explicit TPointerElement(TElement* aValue = nullptr) : FValue(aValue) {}
    TElement* FValue;  // not owned
    TType GetTyp() override { return _Pointer; }
    int32_t GetAsInteger() override;
    QString GetAsString() override { return QString::number(GetAsInteger()); }
    TElement* GetAsElement() override { return FValue; }
};

}  // namespace script_interim

using script_interim::TBooleanElement;
using script_interim::TByteElement;
using script_interim::TCharElement;
using script_interim::TFloatElement;
using script_interim::TIntegerElement;
using script_interim::TPointerElement;
using script_interim::TStringElement;
using script_interim::TTechnology;
using script_interim::TTool;
using script_interim::TTools;
using script_interim::TType;
using script_interim::TTypeElement;
using script_interim::_Boolean;
using script_interim::_Byte;
using script_interim::_Char;
using script_interim::_Float;
using script_interim::_Integer;
using script_interim::_Other;
using script_interim::_Pointer;
using script_interim::_String;

// Typed value elements: elements that carry one value of a simple type
// (Boolean, character, byte, float, text, integer, element reference) under a
// name. Every one of them reads and sets its value as any of the simple types
// through the common published properties (AsInteger, AsString, AsFloat, ...),
// each class converting in its own way; a conversion a class does not offer
// reads as zero, false, the zero character or the empty text and is ignored
// when set.
#pragma once

#include "framework/Elements.h"

enum TType : uint8_t { _Boolean, _Char, _Byte, _Float, _String, _Integer, _Pointer, _Other };
inline constexpr const char* TTypeNames[] = {"_Boolean", "_Char",    "_Byte",    "_Float",
                                             "_String",  "_Integer", "_Pointer", "_Other"};
inline constexpr TTypeInfo TypeInfo_TType = EnumTypeInfo("TType", TTypeNames);

class TTypeElement : public TOwnerElement {
    LHP_CLASS(TTypeElement, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    virtual TType GetTyp();
    virtual QString GetTypeAsString();
    virtual uint8_t GetAsByte();
    virtual void SetAsByte(uint8_t aValue);
    virtual int32_t GetAsInteger();
    virtual void SetAsInteger(int32_t aValue);
    virtual int32_t GetAsNativeInt();
    virtual void SetAsNativeInt(int32_t aValue);
    virtual QChar GetAsChar();
    virtual void SetAsChar(QChar aValue);
    virtual QString GetAsString();
    virtual void SetAsString(const QString& aValue);
    virtual double GetAsFloat();
    virtual void SetAsFloat(double aValue);
    virtual bool GetAsBoolean();
    virtual void SetAsBoolean(bool aValue);
    // The value as an element reference; none when the value names no live element.
    virtual TElement* GetAsPointer();
    virtual void SetAsPointer(TElement* aValue);
    virtual QString GetUpperName();
    // A new element of the same class with the same value and name; the caller frees it.
    virtual TTypeElement* SelfCopy();
};

class TBooleanElement : public TTypeElement {
    LHP_CLASS(TBooleanElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TBooleanElement* CreateValue(bool aValue);
    static TBooleanElement* CreateAll(const QString& aName, bool aValue);

    bool FValue = false;

    TType GetTyp() override { return _Boolean; }
    QString GetTypeAsString() override;
    bool GetAsBoolean() override { return FValue; }
    void SetAsBoolean(bool aValue) override { FValue = aValue; }
    uint8_t GetAsByte() override { return FValue ? 1 : 0; }
    void SetAsByte(uint8_t aValue) override { FValue = aValue != 0; }
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    TTypeElement* SelfCopy() override;
};

class TCharElement : public TTypeElement {
    LHP_CLASS(TCharElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TCharElement* CreateValue(QChar aValue);
    static TCharElement* CreateAll(const QString& aName, QChar aValue);

    QChar FValue;

    TType GetTyp() override { return _Char; }
    QString GetTypeAsString() override;
    uint8_t GetAsByte() override;
    void SetAsByte(uint8_t aValue) override;
    int32_t GetAsInteger() override;
    void SetAsInteger(int32_t aValue) override;
    QChar GetAsChar() override { return FValue; }
    void SetAsChar(QChar aValue) override { FValue = aValue; }
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    TTypeElement* SelfCopy() override;
};

class TByteElement : public TTypeElement {
    LHP_CLASS(TByteElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TByteElement* CreateValue(uint8_t aValue);
    static TByteElement* CreateAll(const QString& aName, uint8_t aValue);

    uint8_t FValue = 0;

    TType GetTyp() override { return _Byte; }
    QString GetTypeAsString() override;
    bool GetAsBoolean() override { return FValue != 0; }
    void SetAsBoolean(bool aValue) override { FValue = aValue ? 1 : 0; }
    uint8_t GetAsByte() override { return FValue; }
    void SetAsByte(uint8_t aValue) override { FValue = aValue; }
    int32_t GetAsInteger() override { return FValue; }
    void SetAsInteger(int32_t aValue) override;
    QChar GetAsChar() override;
    void SetAsChar(QChar aValue) override;
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    double GetAsFloat() override { return FValue; }
    void SetAsFloat(double aValue) override;
    TTypeElement* SelfCopy() override;
};

class TFloatElement : public TTypeElement {
    LHP_CLASS(TFloatElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TFloatElement* CreateValue(double aValue);
    static TFloatElement* CreateAll(const QString& aName, double aValue);

    double FValue = 0;

    TType GetTyp() override { return _Float; }
    QString GetTypeAsString() override;
    int32_t GetAsInteger() override;
    void SetAsInteger(int32_t aValue) override { FValue = aValue; }
    // The fixed scientific form: " 1.50000000000000E+0000", always with ".".
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    double GetAsFloat() override { return FValue; }
    void SetAsFloat(double aValue) override { FValue = aValue; }
    TTypeElement* SelfCopy() override;
};

class TIntegerListElement;

class TStringElement : public TTypeElement {
    LHP_CLASS(TStringElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TStringElement* CreateValue(const QString& aValue);
    static TStringElement* CreateAll(const QString& aName, const QString& aValue);
    // Name and value from a name=value text (the second argument is not used).
    static TStringElement* CreateAllFromString(const QString& aValue, int32_t CPP);

    QString FValue;

    TType GetTyp() override { return _String; }
    QString GetTypeAsString() override;
    bool GetAsBoolean() override;
    void SetAsBoolean(bool aValue) override;
    int32_t GetAsInteger() override;
    void SetAsInteger(int32_t aValue) override;
    QString GetAsString() override { return FValue; }
    void SetAsString(const QString& aValue) override { FValue = aValue; }
    double GetAsFloat() override;
    void SetAsFloat(double aValue) override;
    TTypeElement* SelfCopy() override;

    QString GetNameIsValue();
    void SetNameIsValue(const QString& aValue);

    // The first arguments are not used; they keep the callers' form.
    int32_t GetLongInt(int32_t aValue, bool& OKej);
    bool GetBoolean(bool aValue, bool& OKej);
    double GetDouble(double aValue, bool& OKej);
    void SetLongInt(int32_t aValue);
    void SetDouble(double aValue);
    // The whole numbers of the text read one after another by the line
    // scanner; none when no number was read. The caller frees the list.
    TIntegerListElement* CreateIntegerList();
};

// A text that holds a path.
class TPathElement : public TStringElement {
    LHP_CLASS(TPathElement, TStringElement)
public:
    static TPathElement* CreateValue(const QString& aValue);
    static TPathElement* CreateAll(const QString& aName, const QString& aValue);
};

class TIntegerElement : public TTypeElement {
    LHP_CLASS(TIntegerElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TIntegerElement* CreateValue(int32_t aValue);
    static TIntegerElement* CreateAll(const QString& aName, int32_t aValue);

    int32_t FValue = 0;

    TType GetTyp() override { return _Integer; }
    QString GetTypeAsString() override;
    bool GetAsBoolean() override { return FValue != 0; }
    void SetAsBoolean(bool aValue) override { FValue = aValue ? 1 : 0; }
    uint8_t GetAsByte() override { return static_cast<uint8_t>(FValue & 0xFF); }
    void SetAsByte(uint8_t aValue) override { FValue = aValue; }
    int32_t GetAsInteger() override { return FValue; }
    void SetAsInteger(int32_t aValue) override { FValue = aValue; }
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    double GetAsFloat() override { return FValue; }
    void SetAsFloat(double aValue) override;
    TElement* GetAsPointer() override;
    void SetAsPointer(TElement* aValue) override;
    TTypeElement* SelfCopy() override;
};

// A reference to an element, held as the element's handle, so that a
// referenced element that has been freed reads as none.
class TPointerElement : public TTypeElement {
    LHP_CLASS(TPointerElement, TTypeElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static TPointerElement* CreateValue(TElement* aValue);
    static TPointerElement* CreateAll(const QString& aName, TElement* aValue);

    uint32_t FValue = 0;  // handle of the referenced element, 0 for none
    QString FClassName;   // the class its user expects of the referenced element

    TType GetTyp() override { return _Pointer; }
    QString GetTypeAsString() override;
    int32_t GetAsInteger() override { return static_cast<int32_t>(FValue); }
    void SetAsInteger(int32_t aValue) override;
    QString GetAsString() override;
    void SetAsString(const QString& aValue) override;
    TElement* GetAsPointer() override;
    void SetAsPointer(TElement* aValue) override;
    TTypeElement* SelfCopy() override;
};

void RegisterTypedValueClasses();

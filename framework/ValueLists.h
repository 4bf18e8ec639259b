// Lists built from typed value elements: a list of whole numbers, a name=value
// dictionary of texts (ini sections, parameter lists, export item lists) and
// the property list, which reads a list of property names off an element.
#pragma once

#include "framework/TypedValues.h"

#include <QStringList>

class TIntegerListElement : public TOwnerEntity {
    LHP_CLASS(TIntegerListElement, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    void AddInteger(int32_t aValue);
    bool ValueExists(int32_t aValue);
    int32_t GetInteger(int32_t aIndex);
    void PutInteger(int32_t aIndex, int32_t aValue);
    // Appends every comma-separated item that is a whole number.
    void SetValuesString(const QString& aValue);
};

class TStringListElement : public TOwnerEntity {
    LHP_CLASS(TStringListElement, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // A list holding the given lines (as AddStringList).
    static TStringListElement* CreateFromStringList(const QStringList& aStringList);

    bool FSimple = false;
    QChar FSeparator;  // the zero character until a text is joined or cut

    // By position.
    QString GetString(int32_t aIndex);
    void PutString(int32_t aIndex, const QString& aValue);
    QString GetNameAtIndex(int32_t aIndex);
    void PutName(int32_t aIndex, const QString& aValue);
    QString GetUpperName(int32_t aIndex);
    TStringElement* GetSElems(int32_t aIndex);
    void PutSElems(int32_t aIndex, TStringElement* aValue);

    // By name (ASCII letter case ignored; the first match wins).
    TStringElement* GetStringElementByName(const QString& aName);
    QString GetStringByName(const QString& aName);
    int32_t GetIntegerByName(const QString& aName);
    bool GetBooleanByName(const QString& aName);
    double GetDoubleByName(const QString& aName);
    void SetStringByName(const QString& aName, const QString& aValue);
    void SetIntegerByName(const QString& aName, int32_t aValue);
    void SetDoubleByName(const QString& aName, double aValue);

    // Adding.
    void AddString(const QString& aValue);
    TStringElement* AddNameString(const QString& aName, const QString& aValue);
    void AddNameIsValue(const QString& aValue);
    void AddStringList(const QStringList& aStringList);

    // A new list of lines with the values; the caller owns it.
    QStringList CreateStringList();
    // Splits every entry whose value holds "=" into name and value.
    void ParamToNames();

    // A published property of the list when it has one, else an entry.
    QString GetPropertyStringByName(const QString& AName) override;
    void SetPropertyStringByName(const QString& AName, const QString& aValue) override;

    // Published accessors.
    void SetNextValue(const QString& aValue);
    void SetNextName(const QString& aValue);
    void SetNextNameIsValue(const QString& aValue);
    void SetNextStringList(const QString& aLines);
    QString GetNamesString();
    void SetNamesString(const QString& aValue);
    QString GetValuesString();
    void SetValuesString(const QString& aValue);
    QString GetNameIsValueString();
    void SetNameIsValueString(const QString& aValue);
    void SetLoadFromFile(const QString& aFileName);
    void SetSaveToFile(const QString& aFileName);

protected:
    QChar Separator();
    // The text cut at each separator into trimmed items ("a,b," gives a, b
    // and an empty item; the empty text gives none).
    QStringList CutItems(const QString& aText);
    QString Joined(QString (*part)(TStringElement*));
    TStringElement* Entry(int32_t aIndex);  // EListError outside the list
};

class TPropertyList : public TStringListElement {
    LHP_CLASS(TPropertyList, TStringListElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FDelimiter;

    // Reads each entry's property (a leading "-" negates it) off the element.
    void SetElement(TElement* aElement);
    QString GetCatenation();
};

// Database tables as framework classes: `TDatabaseClass` presents a table,
// a query or a text file as an entity whose elements are its records, and
// `TVirtualElement` is the light element that stands for one record by its
// key and reads the record's fields as its properties on demand.
//
// The record element that `Get` hands out is reused for the next record
// unless somebody owns it by then; a class forgets the elements it handed
// out when it goes, so that they never reach a freed class.
#pragma once

#include "framework/E_Class.h"
#include "platform/Dataset.h"

#include <memory>

namespace lhp {
class OdbcDatabase;
}

// Kind of data source.
enum TDSType : uint8_t { dstTable, dstSQL, dstSQLdef, dstQBE, dstText };
inline constexpr const char* TDSTypeNames[] = {"dstTable", "dstSQL", "dstSQLdef", "dstQBE", "dstText"};
inline constexpr TTypeInfo TypeInfo_TDSType = EnumTypeInfo("TDSType", TDSTypeNames);

class TVirtualElement;

class TDatabaseClass : public TOwnerEntity {
    LHP_CLASS(TDatabaseClass, TOwnerEntity)
public:
    TDatabaseClass();
    static void DeclareProperties(PropertyTableBuilder& p);

    // The table, query and connection components, each created on first
    // need and named after the class with "_DB", "_SQL" and "_ODBC".
    std::unique_ptr<lhp::Dataset> MyTable;
    std::unique_ptr<lhp::Dataset> MyQuery;
    std::unique_ptr<lhp::OdbcDatabase> MyDatabase;
    std::unique_ptr<lhp::DataSource> FMyDataSource;
    QString FDataSourcePath;
    QString FDataSource;
    QString FAdresField;
    QString FDSIndexName;
    TDSType FDSType = dstTable;
    QStringList FSQL;
    TVirtualElement* FVirtualElement = nullptr;
    QString FNameField;
    int32_t LastIndex = 0;

    // Published accessors.
    int32_t GetPropertyCount();
    int32_t GetRecordSize();

    void SetDSIndexName(const QString& aName) { FDSIndexName = aName; }
    void SetDSSQL(const QStringList& aSQL) { FSQL = aSQL; }

    // True when the data set is open and ready.
    bool OpenDataSet();
    lhp::Dataset* DataSet() const { return FMyDataSource->DataSet(); }

    // The number of key fields: ";" characters in AdressField once a
    // trailing ";" is ensured (empty: 0).
    int32_t KeyFieldCount();

    int32_t GetWholeSize() override;
    bool NoElements() override;
    int32_t GetCount() override;
    TElement* Get(int32_t Index) override;
    int32_t IndexOf(TElement* aElement) override;
    void FreeAll() override {}
    TElement* FindElementName(const QString& aName) override;
    void Destroy() override;

    // Tables only: appends an empty record; deletes the record of an element.
    TElement* _Create();
    bool _Destroy(TElement* aElement);
    // Tables only: a new list of the index names (the caller owns it).
    QStringList* GetDSIndexNames();

    // Fields as properties.
    QString GetPropertyName(int32_t i);
    int32_t GetPropertyIndex(const QString& aName);
    int32_t GetPropertyTypeI(int32_t i);  // lhp::FieldType as a number; 0 when not ready
    int32_t GetPropertySizeI(int32_t i);
    bool GetPropertyRequiredI(int32_t i);
    bool HasField(const QString& aName);
    QString GetPropertyValueI(int32_t i, const QString& aKey);
    QString GetPropertyValueN(const QString& aName, const QString& aKey);
    void SetPropertyValueI(int32_t i, const QString& aKey, const QString& aValue);
    void SetPropertyValueN(const QString& aName, const QString& aKey, const QString& aValue);

private:
    friend class TVirtualElement;
    TElement* RecordElement();
    QString RecordKey();
    bool MatchesKeyUpper(const QString& aKey);
    bool MatchesKeyExact(const QString& aKey);
    // Puts the cursor on the record of the key (see the key search rules);
    // `wrap` lets the scan go on from the first record.
    bool LocateKey(const QString& aKey, bool wrap, bool forWrite);
    QString ReadField(int32_t i, const QString& aName);
    void WriteField(int32_t i, const QString& aName, const QString& aValue);
    void Forget(TVirtualElement* aElement);
    // Puts a new table component in place of the old one, named after the class.
    void ReplaceTable(std::unique_ptr<lhp::Dataset> table);

    std::vector<TVirtualElement*> FHandedOut;  // live record elements, not owned
};

// One record of a TDatabaseClass, known by its key.
class TVirtualElement : public TOwnerElement {
    LHP_CLASS(TVirtualElement, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TDatabaseClass* FElementClass = nullptr;  // not owned
    QString FElementAdress;

    int32_t GetPropertyCount();
    int32_t GetSize() override;
    QString GetPropertyStringByName(const QString& AName) override;
    QString GetPropertyStringByIndex(int32_t i);
    QString GetPropertyName(int32_t i);
    int32_t GetPropertyTypeI(int32_t i);
    QString GetClassName();
    void Destroy() override;
};

// The n-th item (from 1) of a ";"-separated text; empty when there is none.
QString NthItem(const QString& aText, int32_t n);

void RegisterDatabaseClasses();

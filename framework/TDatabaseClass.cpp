/*
 * Presents a table, a text file read through ODBC, or an SQL query as an entity class whose
 * elements are records. The reading and counting members call OpenDataSet first; it builds or
 * reopens the data set chosen by FDSType and attaches it to FMyDataSource. A record is addressed
 * by a key made of the values of the semicolon-separated fields in FAdresField, each value
 * followed by a semicolon. TVirtualElement holds such a key and forwards its property reads to its
 * class, which locates the record and reads the field. Writes, creation and deletion apply only to
 * tables. Elements the class makes are listed in FHandedOut, so either side's Destroy can detach
 * the other.
 */
#include "framework/TDatabaseClass.h"

#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/OdbcDatabase.h"
#include "platform/UserInteraction.h"

#include <algorithm>

using lhp::Dataset;
using lhp::Field;
using lhp::FieldType;

namespace {

// Bound controls stay still while the cursor walks.
class ControlsOff {
public:
    // Controls are disabled on construction and enabled again on destruction, also when an
    // exception leaves the scope. Copying is deleted so that each disable is paired with exactly
    // one enable.
    explicit ControlsOff(Dataset* ds) : ds_(ds) { ds_->DisableControls(); }
    ~ControlsOff() { ds_->EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    Dataset* ds_;
};

QString FieldText(Dataset* ds, const QString& name)
{
    // A field that FindField does not find gives empty text rather than an error.
    Field* f = ds->FindField(name);
    return f ? f->AsString() : QString();
}

// Bytes a field takes in a record buffer (the engine's data sizes).
int32_t DataSize(const Field& f)
{
    // A string takes one byte more than its declared size, and an unknown type counts 0. A record
    // of a 20-character string and an integer takes 21 + 4 = 25 bytes.
    switch (f.DataType()) {
    case FieldType::String: return f.Size() + 1;
    case FieldType::SmallInt:
    case FieldType::Boolean: return 2;
    case FieldType::Integer:
    case FieldType::AutoInc:
    case FieldType::Date: return 4;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Memo: return 8;
    case FieldType::Unknown: break;
    }
    return 0;
}

// The writes of a record element go to the file at once.
void Flush(Dataset* ds)
{
    ds->FlushBuffers();
}

}  // namespace

// Items are counted from 1 between semicolons. For A;B;C item 2 is B, while item 0 and item 4 are
// empty; for A;B; item 3 is the empty text after the last semicolon.
QString NthItem(const QString& aText, int32_t n)
{
    if (n < 1)
        return QString();
    int start = 0;
    for (int32_t k = 1; k < n; ++k) {
        const int semi = aText.indexOf(QLatin1Char(';'), start);
        if (semi < 0)
            return QString();
        start = semi + 1;
    }
    const int end = aText.indexOf(QLatin1Char(';'), start);
    return end < 0 ? aText.mid(start) : aText.mid(start, end - start);
}

// ---------------------------------------------------------------- TDatabaseClass

TDatabaseClass::TDatabaseClass() : FMyDataSource(std::make_unique<lhp::DataSource>()) {}

// PropertyCount and RecordSize are computed from the open data set on each read and are not
// stored.
void TDatabaseClass::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("DataSourcePath", TypeInfos::String).Field<&TDatabaseClass::FDataSourcePath>();
    p.Add("DataSourceType", TypeInfo_TDSType).Field<&TDatabaseClass::FDSType>();
    p.Add("DataSource", TypeInfos::String).Field<&TDatabaseClass::FDataSource>();
    p.Add("AdressField", TypeInfos::String).Field<&TDatabaseClass::FAdresField>();
    p.Add("NameField", TypeInfos::String).Field<&TDatabaseClass::FNameField>();
    p.Add("PropertyCount", TypeInfos::Integer).Read<&TDatabaseClass::GetPropertyCount>().NotStored();
    p.Add("RecordSize", TypeInfos::Integer).Read<&TDatabaseClass::GetRecordSize>().NotStored();
}

LHP_IMPLEMENT_CLASS(TDatabaseClass, TOwnerEntity, "TDatabaseClass", &TDatabaseClass::DeclareProperties)

bool TDatabaseClass::OpenDataSet()
{
    // Engine exceptions are caught here: the user hears a beep and the caller gets false. An
    // active data set is kept as it is, so a changed FDataSourcePath or FSQL takes effect only
    // once the data set is inactive; only a table's index name is applied while it is open.
    try {
        switch (FDSType) {
        case dstTable: {
            // A closed table is made anew from its name: the engine follows
            // the name (dBASE for ".DBF").
            if (!MyTable || !MyTable->Active()) {
                ReplaceTable(lhp::NewTable(FDataSource, FDataSourcePath));
                MyTable->SetIndexName(FDSIndexName);
                MyTable->Open();
                FMyDataSource->SetDataSet(MyTable.get());
            } else if (MyTable->IndexName() != FDSIndexName) {
                MyTable->SetIndexName(FDSIndexName);
            }
            return true;
        }
        case dstText: {
            // The ODBC database is made once, after closing any table from the previous mode. Its
            // database name is the first 79 characters of FDataSource, and it is opened before the
            // text table.
            if (!MyDatabase) {
                if (MyTable)
                    MyTable->Close();
                MyDatabase = std::make_unique<lhp::OdbcDatabase>();
                MyDatabase->SetName(GetName() + QStringLiteral("_ODBC"));
                MyDatabase->SetDriverName(QStringLiteral("ODBC_Text"));
            }
            if (!MyTable || !MyTable->Active()) {
                MyDatabase->Close();
                MyDatabase->SetLoginPrompt(false);
                MyDatabase->SetDriverName(QStringLiteral("ODBC_Text"));
                MyDatabase->SetDatabaseName(FDataSource.left(79));
                ReplaceTable(lhp::NewTextTable(FDataSource, FDataSourcePath));
                MyDatabase->Open();
                MyTable->Open();
                FMyDataSource->SetDataSet(MyTable.get());
            }
            return true;
        }
        case dstSQL:
        case dstSQLdef: {
            // The query is made once; its path and SQL text are set only while it is inactive,
            // just before it opens.
            if (!MyQuery) {
                MyQuery = lhp::NewQuery();
                MyQuery->SetName(GetName() + QStringLiteral("_SQL"));
            }
            if (!MyQuery->Active()) {
                MyQuery->SetDatabaseName(FDataSourcePath);
                MyQuery->SQL() = FSQL;
                MyQuery->Open();
                FMyDataSource->SetDataSet(MyQuery.get());
            }
            return true;
        }
        case dstQBE: return false;
        }
    } catch (const Exception&) {
        lhp::UI().Beep();
    }
    return false;
}

int32_t TDatabaseClass::GetPropertyCount()
{
    return OpenDataSet() ? DataSet()->FieldCount() : 0;
}

int32_t TDatabaseClass::GetRecordSize()
{
    if (!OpenDataSet())
        return 0;
    Dataset* ds = DataSet();
    int32_t size = 0;
    for (int i = 0; i < ds->FieldCount(); ++i)
        size += DataSize(ds->Fields(i));
    return size;
}

int32_t TDatabaseClass::KeyFieldCount()
{
    QString s = FAdresField;
    // A missing final semicolon is supplied first, so A;B and A;B; both count 2, and an empty text
    // counts 0.
    if (!s.isEmpty() && !s.endsWith(QLatin1Char(';')))
        s += QLatin1Char(';');
    return int32_t(s.count(QLatin1Char(';')));
}

int32_t TDatabaseClass::GetWholeSize()
{
    return GetCount() * GetRecordSize();
}

bool TDatabaseClass::NoElements()
{
    return GetCount() < 1;
}

int32_t TDatabaseClass::GetCount()
{
    return OpenDataSet() ? DataSet()->RecordCount() : 0;
}

QString TDatabaseClass::RecordKey()
{
    // With key fields Id;Part and a current record where Id is 7 and Part is x, the key is 7;x;.
    QString key;
    const int32_t n = KeyFieldCount();
    for (int32_t k = 1; k <= n; ++k)
        key += FieldText(DataSet(), NthItem(FAdresField, k)) + QLatin1Char(';');
    return key;
}

TElement* TDatabaseClass::RecordElement()
{
    // The spare element is reused only while nobody owns it; once it is owned, a new element
    // replaces it as the spare. Every element made is listed in FHandedOut. A reused element is
    // renamed and readdressed to the current record.
    TVirtualElement* e = FVirtualElement;
    if (!e || !e->NoOwners()) {
        e = new TVirtualElement();
        e->FElementClass = this;
        FVirtualElement = e;
        FHandedOut.push_back(e);
    }
    e->SetName(FNameField.isEmpty() ? QString() : FieldText(DataSet(), FNameField));
    e->FElementAdress = RecordKey();
    return e;
}

TElement* TDatabaseClass::Get(int32_t Index)
{
    if (!OpenDataSet())
        return nullptr;
    // Index counts from 0 at the first record; an index outside the record count gives null
    // without moving.
    Dataset* ds = DataSet();
    // Positioned from the first record, so that searches between two calls
    // cannot shift which record an index names.
    if (Index < 0 || Index >= ds->RecordCount())
        return nullptr;
    {
        ControlsOff off(ds);
        ds->First();
        ds->MoveBy(Index);
        LastIndex = Index;
    }
    return RecordElement();
}

TElement* TDatabaseClass::FindElementName(const QString& aName)
{
    if (!OpenDataSet())
        return nullptr;
    Dataset* ds = DataSet();
    // The search starts at the current record, not the first, and stops at the end of the data
    // set. It compares without case and uses the whole FAdresField text as one field name.
    const int32_t n = ds->RecordCount();
    Field* f = ds->FindField(FAdresField);
    if (n < 1 || !f)
        return nullptr;
    const QString wanted = aName.toUpper();
    ControlsOff off(ds);
    for (int32_t k = 0; k < n; ++k) {
        if (f->AsString().toUpper() == wanted)
            return RecordElement();
        ds->Next();
        if (ds->Eof())
            break;
    }
    return nullptr;
}

bool TDatabaseClass::MatchesKeyUpper(const QString& aKey)
{
    // Only the first KeyFieldCount items of aKey are compared, so extra items are ignored.
    // MatchesKeyExact below is the case-sensitive counterpart.
    const int32_t n = KeyFieldCount();
    for (int32_t k = 1; k <= n; ++k)
        if (FieldText(DataSet(), NthItem(FAdresField, k)).toUpper() != NthItem(aKey, k).toUpper())
            return false;
    return true;
}

bool TDatabaseClass::MatchesKeyExact(const QString& aKey)
{
    const int32_t n = KeyFieldCount();
    for (int32_t k = 1; k <= n; ++k)
        if (FieldText(DataSet(), NthItem(FAdresField, k)) != NthItem(aKey, k))
            return false;
    return true;
}

int32_t TDatabaseClass::IndexOf(TElement* aElement)
{
    // The result counts from 1 at the record current at the call, not from the first record, and
    // -1 means no match or an element of another type. A match leaves the data set on that record,
    // and _Destroy relies on this.
    auto* v = dynamic_cast<TVirtualElement*>(aElement);
    if (!v || !OpenDataSet())
        return -1;
    Dataset* ds = DataSet();
    const int32_t n = ds->RecordCount();
    ControlsOff off(ds);
    for (int32_t k = 1; k <= n; ++k) {
        if (MatchesKeyUpper(v->FElementAdress))
            return k;
        ds->Next();
        if (ds->Eof())
            break;
    }
    return -1;
}

TElement* TDatabaseClass::_Create()
{
    // An empty record is appended, posted and flushed; if the engine fails, the append is
    // cancelled and null is returned. The element's name and address are then cleared, whatever
    // the new record holds.
    if (FDSType != dstTable || !OpenDataSet())
        return nullptr;
    Dataset* ds = DataSet();
    try {
        ds->Append();
        ds->Post();
        Flush(ds);
    } catch (const Exception&) {
        ds->Cancel();
        return nullptr;
    }
    TElement* e = RecordElement();
    e->SetName(QString());
    static_cast<TVirtualElement*>(e)->FElementAdress.clear();
    return e;
}

bool TDatabaseClass::_Destroy(TElement* aElement)
{
    // IndexOf leaves the data set on the element's record, so Delete removes that record.
    if (FDSType != dstTable || IndexOf(aElement) < 0)
        return false;
    try {
        DataSet()->Delete();
        Flush(DataSet());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

QStringList* TDatabaseClass::GetDSIndexNames()
{
    if (FDSType != dstTable || !OpenDataSet())
        return nullptr;
    // The list is made with new and returned to the caller. It is empty when the engine cannot
    // name indexes, and null when the source is not an open table.
    auto* names = new QStringList();
    if (DataSet()->Can(lhp::Capability::NamedIndexes))
        *names = DataSet()->IndexNames();
    return names;
}

QString TDatabaseClass::GetPropertyName(int32_t i)
{
    if (!OpenDataSet() || i < 0 || i >= DataSet()->FieldCount())
        return QString();
    return DataSet()->Fields(i).FieldName();
}

int32_t TDatabaseClass::GetPropertyIndex(const QString& aName)
{
    if (!OpenDataSet())
        return -1;
    Field* f = DataSet()->FindField(aName);
    return f ? f->Index() : -1;
}

int32_t TDatabaseClass::GetPropertyTypeI(int32_t i)
{
    if (!OpenDataSet() || i < 0 || i >= DataSet()->FieldCount())
        return 0;
    // The type is the numeric value of FieldType, or 0 for an index out of range.
    return int32_t(DataSet()->Fields(i).DataType());
}

int32_t TDatabaseClass::GetPropertySizeI(int32_t i)
{
    if (!OpenDataSet() || i < 0 || i >= DataSet()->FieldCount())
        return 0;
    return DataSet()->Fields(i).Size();
}

bool TDatabaseClass::GetPropertyRequiredI(int32_t i)
{
    if (!OpenDataSet() || i < 0 || i >= DataSet()->FieldCount())
        return false;
    return DataSet()->Fields(i).Required();
}

bool TDatabaseClass::HasField(const QString& aName)
{
    if (!OpenDataSet())
        return false;
    Dataset* ds = DataSet();
    const QString wanted = aName.toUpper();
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i).FieldName().toUpper() == wanted)
            return true;
    return false;
}

// An indexed table is searched through its index: key items go to the index fields in order, and
// an item a field rejects finds nothing. Other sources, and tables without index fields, are
// scanned record by record with an exact match. Writes to a source that is not a table are
// refused.
bool TDatabaseClass::LocateKey(const QString& aKey, bool wrap, bool forWrite)
{
    if (!OpenDataSet())
        return false;
    Dataset* ds = DataSet();
    if (FDSType == dstTable) {
        const QStringList index = ds->IndexFields();
        if (!index.isEmpty()) {
            ds->SetKey();
            try {
                for (int k = 0; k < index.size(); ++k)
                    ds->FieldByName(index[k]).SetAsString(NthItem(aKey, k + 1));
            } catch (const Exception&) {
                ds->Cancel();  // a key item that does not fit its field finds nothing
                return false;
            }
            return ds->GotoKey();
        }
    } else if (forWrite) {
        return false;
    }
    // The scan starts at the current record and checks at most RecordCount records. With 5
    // records, current record 4 and wrap, it checks 4, 5, then 1, 2, 3; without wrap it stops
    // after 5.
    const int32_t n = ds->RecordCount();
    for (int32_t k = 0; k < n; ++k) {
        if (MatchesKeyExact(aKey))
            return true;
        ds->Next();
        if (ds->Eof()) {
            if (!wrap)
                return false;
            ds->First();
        }
    }
    return false;
}

QString TDatabaseClass::ReadField(int32_t i, const QString& aName)
{
    Dataset* ds = DataSet();
    // A non-negative i picks the field by position, and an out-of-range position gives empty text;
    // a negative i picks the field by name.
    Field* f = i >= 0 ? (i < ds->FieldCount() ? &ds->Fields(i) : nullptr) : ds->FindField(aName);
    return f ? f->AsString() : QString();
}

void TDatabaseClass::WriteField(int32_t i, const QString& aName, const QString& aValue)
{
    Dataset* ds = DataSet();
    try {
        Field* f = i >= 0 ? (i < ds->FieldCount() ? &ds->Fields(i) : nullptr) : ds->FindField(aName);
        if (!f)
            return;
        // The edit is posted and flushed at once; any engine failure cancels it and is not passed
        // on.
        ds->Edit();
        f->SetAsString(aValue);
        ds->Post();
        Flush(ds);
    } catch (const Exception&) {
        ds->Cancel();  // the value is not written
    }
}

QString TDatabaseClass::GetPropertyValueI(int32_t i, const QString& aKey)
{
    try {
        // The search by position does not wrap, while the search by name below does. Any failure
        // gives empty text.
        return LocateKey(aKey, false, false) ? ReadField(i, QString()) : QString();
    } catch (const Exception&) {
        return QString();
    }
}

QString TDatabaseClass::GetPropertyValueN(const QString& aName, const QString& aKey)
{
    try {
        return LocateKey(aKey, true, false) ? ReadField(-1, aName) : QString();
    } catch (const Exception&) {
        return QString();
    }
}

void TDatabaseClass::SetPropertyValueI(int32_t i, const QString& aKey, const QString& aValue)
{
    if (FDSType != dstTable)
        return;
    try {
        // Values are written only to tables, with a search that does not wrap; a key that is not
        // found writes nothing.
        if (LocateKey(aKey, false, true))
            WriteField(i, QString(), aValue);
    } catch (const Exception&) {
    }
}

void TDatabaseClass::SetPropertyValueN(const QString& aName, const QString& aKey, const QString& aValue)
{
    if (FDSType != dstTable)
        return;
    try {
        if (LocateKey(aKey, false, true))
            WriteField(-1, aName, aValue);
    } catch (const Exception&) {
    }
}

void TDatabaseClass::ReplaceTable(std::unique_ptr<lhp::Dataset> table)
{
    // The data source lets go of the old table before the assignment destroys it.
    if (FMyDataSource->DataSet() == MyTable.get())
        FMyDataSource->SetDataSet(nullptr);
    MyTable = std::move(table);
    MyTable->SetName(GetName() + QStringLiteral("_DB"));
}

void TDatabaseClass::Forget(TVirtualElement* aElement)
{
    // Called from an element's Destroy, so the class no longer refers to that element.
    FHandedOut.erase(std::remove(FHandedOut.begin(), FHandedOut.end(), aElement), FHandedOut.end());
    if (FVirtualElement == aElement)
        FVirtualElement = nullptr;
}

void TDatabaseClass::Destroy()
{
    // Record elements held elsewhere lose their class; the reusable one
    // that nobody holds goes with the class.
    std::vector<TVirtualElement*> handedOut = std::move(FHandedOut);
    FHandedOut.clear();
    TVirtualElement* spare = FVirtualElement;
    FVirtualElement = nullptr;
    for (TVirtualElement* e : handedOut)
        e->FElementClass = nullptr;
    if (spare && spare->NoOwners())
        spare->Free();
    FMyDataSource->SetDataSet(nullptr);
    // The components write what they hold as they go; a failed write is
    // told to the user by the component itself, never raised from here.
    MyTable.reset();
    MyQuery.reset();
    MyDatabase.reset();
    inherited::Destroy();
}

// ---------------------------------------------------------------- TVirtualElement

void TVirtualElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ElementAdress", TypeInfos::String).Field<&TVirtualElement::FElementAdress>();
    p.Add("PropertyCount", TypeInfos::Integer).Read<&TVirtualElement::GetPropertyCount>().NotStored();
}

LHP_IMPLEMENT_CLASS(TVirtualElement, TOwnerElement, "TDatabaseClass", &TVirtualElement::DeclareProperties)

int32_t TVirtualElement::GetPropertyCount()
{
    // Each forwarding read gives empty text or 0 once the element has lost its class.
    return FElementClass ? FElementClass->GetPropertyCount() : 0;
}

int32_t TVirtualElement::GetSize()
{
    return FElementClass ? FElementClass->GetRecordSize() : 0;
}

QString TVirtualElement::GetPropertyStringByName(const QString& AName)
{
    if (!FElementClass)
        return QString();
    // A data-set field wins over an element property of the same name. Its value is found by the
    // element's key with a search that wraps.
    if (FElementClass->HasField(AName))
        return FElementClass->GetPropertyValueN(AName, FElementAdress);
    return inherited::GetPropertyStringByName(AName);
}

QString TVirtualElement::GetPropertyStringByIndex(int32_t i)
{
    return FElementClass ? FElementClass->GetPropertyValueI(i, FElementAdress) : QString();
}

QString TVirtualElement::GetPropertyName(int32_t i)
{
    return FElementClass ? FElementClass->GetPropertyName(i) : QString();
}

int32_t TVirtualElement::GetPropertyTypeI(int32_t i)
{
    return FElementClass ? FElementClass->GetPropertyTypeI(i) : 0;
}

QString TVirtualElement::GetClassName()
{
    return FElementClass ? FElementClass->GetName() : QString();
}

void TVirtualElement::Destroy()
{
    // The element removes itself from its class's list, so the class will not clear or free it
    // later.
    if (FElementClass)
        FElementClass->Forget(this);
    FElementClass = nullptr;
    inherited::Destroy();
}

void RegisterDatabaseClasses()
{
    RegisterKruvoClass(TDatabaseClass::StaticClass());
}

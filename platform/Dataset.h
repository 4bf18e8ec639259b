// Datasets: the one interface through which the program reads and writes
// tables and query results, whatever holds them (Paradox files, SQLite,
// an SQL server, memory). Callers move a cursor over the rows of a view,
// read and set fields by name, edit in the browse / edit / insert states,
// search by key, restrict the view to a key range or to the rows of a
// master's current row, and hook events before and after the main steps.
//
// The cursor rules are those the stores and code-list lookups were written
// against, and they rely on them: a pending edit is posted when the cursor
// moves or a row is inserted, Bof holds right after First and Open, a posted
// row that leaves the range drops out of the view, ranges stay until
// cancelled.
//
// A detail shows the rows of its master's current row whenever it is read:
// every read or move of the detail (First, Eof, RecordCount, a field's
// value, a bookmark, a key search, ...) after any number of master moves sees
// the master's row at that time, and a detail the master moved under is
// back before its first row. A back end may cut the detail's rows only when
// it is next used; a master therefore brings its details up to date before
// it shows other values on its row without a move (entering the edit,
// insert or key state, clearing its rows) and before its controls go off.
//
// Callers get a dataset from the factory (DatasetFactory.h) and never ask
// which back end they hold: where the engines differ, a dataset answers
// through its capability flags (Can). A dataset that goes while it still
// holds posted rows writes them; a failed write is reported through the
// user-interaction service and never raised out of a destructor.
//
// A dataset that can tell when its view may have changed gives a view
// serial (ViewSerial): whatever a walk from First to Eof would meet (the
// rows, their values and order, the slice a range or a master's row cuts,
// the field objects, the open state) is the same while the number is.
// Callers may remember what such a walk found under it; a dataset that does
// not tell answers 0 and nothing may be remembered of it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lhp {

class RowLayout;
struct RowBlock;

enum class FieldType { Unknown, String, SmallInt, Integer, Float, Currency, Boolean, Date, AutoInc, Memo };

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey };

// Which of the two engines' behaviours an in-memory dataset shows where
// they differ (see Capability::Query).
enum class DatasetKind { Table, Query };

// What a dataset can do where the back ends differ. Callers ask these, never
// the class behind the dataset.
enum class Capability : unsigned {
    Edit = 1u << 0,          // posts and deletes reach its rows (unless set read-only)
    Index = 1u << 1,         // AddIndex gives it a new order
    Query = 1u << 2,         // its rows are a statement's result: the query engine's behaviours
    NamedIndexes = 1u << 3,  // IndexName switches among the indexes added under a name
    PrimaryKey = 1u << 4,    // keeps the fields of a primary key unique and orders by them
    WriteThrough = 1u << 5,  // each post and delete reaches the store at once
    CreateTable = 1u << 6,   // CreateTable, EmptyTable and DeleteTable act on its store
    Statements = 1u << 7,    // SQL and ExecSQL run statements
};
using Capabilities = unsigned;
constexpr Capabilities operator|(Capability a, Capability b) { return unsigned(a) | unsigned(b); }
constexpr Capabilities operator|(Capabilities a, Capability b) { return a | unsigned(b); }

enum IndexOption : unsigned { ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8 };
using IndexOptions = unsigned;

struct FieldDef {
    QString Name;
    FieldType DataType = FieldType::String;
    int Size = 0;  // characters of a text field; 0 for the others
    bool Required = false;
};

class FieldDefs {
public:
    void Clear() { items_.clear(); }
    void Add(const QString& name, FieldType type, int size = 0, bool required = false);
    int Count() const { return int(items_.size()); }
    const FieldDef& operator[](int i) const { return items_[size_t(i)]; }
    // Position of the named definition, letter case ignored; -1 when absent.
    int IndexOf(const QString& name) const;
    const std::vector<FieldDef>& Items() const { return items_; }
    void Assign(std::vector<FieldDef> items) { items_ = std::move(items); }

private:
    std::vector<FieldDef> items_;
};

class Dataset;

// A column of an open dataset. Reads the row the dataset's state points at:
// the current row when browsing, the edit buffer when editing or inserting,
// the key buffer while a key or range bound is being set.
class Field {
public:
    Field(Dataset& owner, int index, FieldDef def) : owner_(&owner), index_(index), def_(std::move(def)) {}

    const QString& FieldName() const { return def_.Name; }
    FieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    bool Required() const { return def_.Required; }
    int Index() const { return index_; }
    Dataset& DataSet() const { return *owner_; }

    // The stored value: null, QString, int, double, bool or QDate.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    bool IsNull() const;

    // A null reads as 0, "" or false. A whole number in a number column
    // reads as text without decimals ("1", not "1,0").
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;

    // Setters convert into the column's type; an empty text makes a number
    // or date column null. A text that does not convert raises EConvertError.
    void SetAsString(const QString& text);
    void SetAsInteger(int value);
    void SetAsFloat(double value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBoolean(bool value);
    void Clear() { SetValue(QVariant()); }

    // Called after the value changed in the edit or insert state.
    std::function<void(Field&)> OnChange;

    // The value converted to the column's type (used by every setter).
    QVariant Convert(const QVariant& value) const;

    void Rebind(int index, FieldDef def) { index_ = index; def_ = std::move(def); }

private:
    Dataset* owner_;
    int index_;
    FieldDef def_;
};

// A position in a dataset that survives edits of other rows.
struct Bookmark {
    quint64 Row = 0;  // 0: no row
    bool Valid() const { return Row != 0; }
};

using DataSetNotifyEvent = std::function<void(Dataset&)>;

class Dataset {
public:
    Dataset();
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // What the dataset can do (see Capability).
    virtual Capabilities GetCapabilities() const = 0;
    bool Can(Capability c) const { return (GetCapabilities() & unsigned(c)) != 0; }

    // The component's own name (queries are known by it).
    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // --- opening
    virtual void Open() = 0;
    // Closes without posting a pending edit (it is dropped); writes what was
    // posted back to the store.
    virtual void Close() = 0;
    virtual bool Active() const = 0;
    void SetActive(bool active) { active ? Open() : Close(); }
    // Writes posted rows through to the store now.
    virtual void FlushBuffers() = 0;

    // --- structure
    FieldDefs& GetFieldDefs() { return fieldDefs_; }
    virtual int FieldCount() const = 0;
    virtual Field& Fields(int i) = 0;
    // Null when the dataset has no such field (letter case ignored).
    virtual Field* FindField(const QString& name) = 0;
    // Raises EDatabaseError when the dataset has no such field.
    Field& FieldByName(const QString& name);
    // Changes whenever the field objects are made anew, to a number no
    // dataset of this process had before: a caller that keeps a column's
    // place (Field::Index) may use it while the number is the same.
    uint64_t FieldsSerial() const { return fieldsSerial_; }
    // Changes, to a number no dataset of this process had before, whenever
    // the view may have changed (see the opening comment); 0 for a dataset
    // that does not keep it. A detail that follows its master lazily takes
    // the master's row first, so the number is that of the view a walk
    // would meet now.
    uint64_t ViewSerial() const
    {
        const_cast<Dataset*>(this)->CatchUpWithMaster();
        return viewSerial_;
    }

    // --- cursor
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual int MoveBy(int distance) = 0;
    virtual bool Eof() const = 0;
    virtual bool Bof() const = 0;
    virtual int RecordCount() const = 0;
    // The current row's number in the view, from 1; -1 without one.
    virtual int RecNo() const { return -1; }
    virtual bool IsEmpty() const = 0;
    virtual Bookmark GetBookmark() const = 0;
    // Raises EDatabaseError when the row is no longer in the view.
    virtual void GotoBookmark(const Bookmark& bookmark) = 0;
    virtual bool BookmarkValid(const Bookmark& bookmark) const = 0;
    void FreeBookmark(Bookmark& bookmark) { bookmark = Bookmark{}; }
    // Bound controls are not repainted between these calls; calls nest.
    // Details of a master with disabled controls follow it only once the
    // controls are enabled again.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- editing
    virtual DataSetState State() const = 0;
    virtual void Insert() = 0;
    virtual void Append() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    virtual void Delete() = 0;
    // Posts a pending edit (a changed one) or drops it (unchanged), and
    // leaves the key state.
    virtual void CheckBrowseMode() = 0;
    virtual bool Modified() const = 0;
    // Reads / writes a field of the row the state points at (used by Field).
    virtual QVariant GetFieldValue(int index) const = 0;
    virtual void SetFieldValue(int index, const QVariant& value) = 0;
    // The same read for Field's AsInteger / AsFloat / AsString, without a
    // QVariant on the way: true, with the value (or `null`), when the back
    // end holds it as a whole number (GetFieldInt), a number (GetFieldFloat)
    // or a text (GetFieldText); false sends the reader through
    // GetFieldValue. The answer is what GetFieldValue's value would give.
    virtual bool GetFieldInt(int index, int& value, bool& null) const { return false; }
    virtual bool GetFieldFloat(int index, double& value, bool& null) const { return false; }
    virtual bool GetFieldText(int index, QString& value, bool& null) const { return false; }
    // The packed rows behind those reads, for a RowReader: the layout and
    // the current row (`row` null without one); false for a back end that
    // does not hold packed rows, and while the state points at a buffer.
    virtual bool TypedCurrentRow(const RowLayout*& layout, const RowBlock*& row) const { return false; }

    // --- keys: "Vazba;N_Druh_vykonu;ID", names in any letter case
    virtual QString IndexFieldNames() const = 0;
    virtual void SetIndexFieldNames(const QString& names) = 0;
    virtual QString IndexName() const = 0;
    // The fields that order the view now (the named index, the given
    // IndexFieldNames, or the table's primary key), as the table spells them.
    virtual QStringList IndexFields() const = 0;
    virtual void SetIndexName(const QString& name) = 0;
    virtual void SetKey() = 0;
    virtual void EditKey() = 0;
    virtual bool GotoKey() = 0;
    virtual void GotoNearest() = 0;
    virtual bool FindKey(const QVariantList& values) = 0;
    virtual void FindNearest(const QVariantList& values) = 0;
    virtual void SetRangeStart() = 0;
    virtual void SetRangeEnd() = 0;
    virtual void EditRangeStart() = 0;
    virtual void EditRangeEnd() = 0;
    virtual void ApplyRange() = 0;
    virtual void CancelRange() = 0;
    // SetRangeStart, the values into the first index fields, SetRangeEnd,
    // the values, ApplyRange.
    virtual void SetRange(const QVariantList& start, const QVariantList& end);

    // --- master / detail: the detail shows the rows whose first index
    // fields equal the master's MasterFields on its current row.
    virtual void SetMasterSource(Dataset* master) = 0;
    virtual Dataset* MasterSource() const = 0;
    virtual void SetMasterFields(const QString& fields) = 0;
    virtual QString MasterFields() const = 0;

    // --- table files and flags
    virtual QString TableName() const = 0;
    virtual void SetTableName(const QString& name) = 0;
    virtual QString DatabaseName() const = 0;
    virtual void SetDatabaseName(const QString& name) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool value) = 0;
    virtual bool Exclusive() const = 0;
    virtual void SetExclusive(bool value) = 0;
    // Creates the table from FieldDefs, replacing an existing one.
    virtual void CreateTable() = 0;
    virtual void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                          const QString& descFields = QString()) = 0;
    // Drops a named index; EDatabaseError when the table has none of that name.
    virtual void DeleteIndex(const QString& name);
    // The names of the indexes added under a name (Capability::NamedIndexes).
    virtual QStringList IndexNames() const { return QStringList(); }

    // --- statements (Capability::Statements); other datasets raise
    // EDatabaseError. The statement's lines are joined by a line break.
    virtual QStringList& SQL();
    void SetSQL(const QString& text);
    QString SQLText();
    // Runs the statement without a result; returns the rows it changed.
    virtual int ExecSQL();
    // A live result: a query whose rows are those of one table lets them
    // be edited, and each post and delete reaches the table's file at once.
    // Asked before opening; a result that cannot be live stays read-only.
    virtual void SetRequestLive(bool live) {}
    virtual bool RequestLive() const { return false; }
    virtual int RowsAffected() const { return 0; }
    virtual void EmptyTable() = 0;
    virtual void DeleteTable() = 0;

    // --- events; assign an empty function to detach
    DataSetNotifyEvent BeforeOpen, AfterOpen;
    DataSetNotifyEvent BeforeInsert, AfterInsert;
    DataSetNotifyEvent BeforeEdit, AfterEdit;
    DataSetNotifyEvent BeforePost, AfterPost;

    // --- links between datasets (used by master/detail)
    void AddObserver(Dataset* detail);
    void RemoveObserver(Dataset* detail);

protected:
    // The master's current row, or its open state, changed.
    virtual void MasterChanged() {}
    // The master is about to show other values on the row its details were
    // told of without telling them again (it enters the edit, insert or key
    // state, clears its rows, or holds back its notices): a detail that
    // follows its master lazily takes the master's row now.
    virtual void CatchUpWithMaster() {}
    void DetailsCatchUp();
    // The master is being destroyed; forget it.
    virtual void MasterGone(Dataset* master) {}
    void NotifyObservers();
    // Closes for a destructor: what Close raises is reported through the
    // user-interaction service with the dataset's name, never raised.
    void CloseOnDestroy() noexcept;
    // The handler runs from a copy, so it may detach or replace itself.
    static void Fire(const DataSetNotifyEvent& event, Dataset& ds)
    {
        if (event) {
            const DataSetNotifyEvent handler = event;
            handler(ds);
        }
    }

    FieldDefs fieldDefs_;
    // Called by a back end whenever it makes its field objects anew (the
    // view serial is renewed with it).
    void RenewFieldsSerial();
    // Called by a back end that keeps the view serial whenever its view may
    // have changed.
    void RenewViewSerial();

private:
    QString name_;
    uint64_t fieldsSerial_ = 0;
    uint64_t viewSerial_ = 0;
    int disableCount_ = 0;
    bool pendingNotify_ = false;
    std::vector<Dataset*> observers_;
};

// What a data-aware component points at: the dataset it shows.
class DataSource {
public:
    explicit DataSource(Dataset* dataSet = nullptr) : dataSet_(dataSet) {}
    Dataset* DataSet() const { return dataSet_; }
    void SetDataSet(Dataset* dataSet) { dataSet_ = dataSet; }

private:
    Dataset* dataSet_;
};

// Reads fields of the row a dataset's cursor is on, each as the field's
// AsInteger / AsFloat / AsString gives it, finding that row once instead of
// once a field: for a reader that moves a whole row into an object. Valid
// while the cursor stays on that row and the dataset's rows are not
// changed; `index` is a field index of the dataset.
class RowReader {
public:
    explicit RowReader(Dataset& dataset);
    int AsInteger(int index) const;
    double AsFloat(int index) const;
    QString AsString(int index) const;

private:
    // A field the layout holds (none without a layout).
    bool Typed(int index) const { return unsigned(index) < unsigned(typedFields_); }
    Dataset& dataset_;
    const RowLayout* layout_ = nullptr;  // null: each read goes through the field
    const RowBlock* row_ = nullptr;      // null with a layout: no current row
    int typedFields_ = 0;
};

QString FieldTypeName(FieldType type);

// Closes for a destructor: whatever `close` raises is told to the user
// through the user-interaction service as changes of `what` that could not
// be written, and never raised.
void CloseForDestructor(const QString& what, const std::function<void()>& close) noexcept;

}  // namespace lhp

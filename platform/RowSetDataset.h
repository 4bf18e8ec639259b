// The row engine behind every back end: all rows of the table or query are
// held in memory as compact blocks (RowStore.h).
//
// Order. The rows keep the order they arrived in (the file's order for a
// table, which is the key order of whatever engine wrote it; the
// statement's order for a query): that is the table's own order, and rows
// read are never sorted into it again. A posted row takes its place in it
// by the key comparison (see TextOrder for texts); a row whose key did not
// change keeps its place. Another index orders a copy of it by that
// index's fields, ties keeping the table's order; rows that arrive already
// in an index's order are not sorted (one pass checks). A table without a
// primary key shows its rows as they arrived.
//
// The view the cursor walks is one contiguous slice of the current order,
// cut by the applied key range and by the master's current row, so ranges,
// master/detail links and key searches are binary searches and a posted
// row simply moves to its place (and out of the slice when it no longer
// belongs there).
//
// A back end only loads the rows on open and writes them back when asked
// (FlushBuffers, Close); the cursor, key and event rules live here once. A
// back end whose store is unchanged since it loaded the rows may keep them
// over a close and take them up again on the next open (RenumberRows): the
// opening is otherwise the same, in state, events and a fresh numbering.
//
// Loaders walk chains of master/detail views and read every value by the
// column's name, so both are cheap here: a column name resolves through a
// table of the names asked so far (rebuilt with the field objects on open),
// and a detail whose master moved to a row of the same key keeps its slice
// instead of searching for it again. The slice is searched again whenever
// the rows, their order or the applied range changed since (boundsFresh_).
// A key (the master's, a range bound, a lookup) is held as values of its
// fields' types and compared with the packed rows as a packed key would
// compare (no row is packed for it), and the master's fields of the link
// are found by name once for the master's field objects. The master's
// whole numbers and numbers for fields of those types are read and
// compared without a QVariant; other values take the field's conversion.
// A field's whole number, number or text is read straight from the packed
// row (no QVariant on the way) when the state points at the current row.
// The view serial (Dataset.h) is renewed wherever the slice goes stale and
// wherever it is cut again.
// A detail follows its master lazily: a move only marks it (and, through
// it, its own details), and the slice is cut when the detail is next used,
// so a storey's details that are never walked cost nothing per move. The
// view serial is such a use: asking for it first takes the master's row.
#pragma once

#include "platform/Dataset.h"
#include "platform/RowStore.h"

#include <unordered_map>

namespace lhp {

class RowSetDataset : public Dataset {
public:
    RowSetDataset();
    ~RowSetDataset() override;

    void Open() override;
    void Close() override;
    bool Active() const override { return active_; }
    void FlushBuffers() override;

    int FieldCount() const override { return int(fields_.size()); }
    Field& Fields(int i) override { return *fields_[size_t(i)]; }
    Field* FindField(const QString& name) override;

    void First() override;
    void Last() override;
    void Next() override;
    void Prior() override;
    int MoveBy(int distance) override;
    bool Eof() const override
    {
        FollowMaster();
        return eof_;
    }
    bool Bof() const override
    {
        FollowMaster();
        return bof_;
    }
    int RecordCount() const override;
    int RecNo() const override;
    bool IsEmpty() const override;
    Bookmark GetBookmark() const override;
    void GotoBookmark(const Bookmark& bookmark) override;
    bool BookmarkValid(const Bookmark& bookmark) const override;

    DataSetState State() const override { return state_; }
    void Insert() override;
    void Append() override;
    void Edit() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void CheckBrowseMode() override;
    bool Modified() const override { return modified_; }
    QVariant GetFieldValue(int index) const override;
    bool GetFieldInt(int index, int& value, bool& null) const override;
    bool GetFieldFloat(int index, double& value, bool& null) const override;
    bool GetFieldText(int index, QString& value, bool& null) const override;
    void SetFieldValue(int index, const QVariant& value) override;

    QString IndexFieldNames() const override { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names) override;
    QString IndexName() const override { return indexName_; }
    void SetIndexName(const QString& name) override;
    QStringList IndexFields() const override;
    void SetKey() override;
    void EditKey() override;
    bool GotoKey() override;
    void GotoNearest() override;
    bool FindKey(const QVariantList& values) override;
    void FindNearest(const QVariantList& values) override;
    void SetRangeStart() override;
    void SetRangeEnd() override;
    void EditRangeStart() override;
    void EditRangeEnd() override;
    void ApplyRange() override;
    void CancelRange() override;
    void SetRange(const QVariantList& start, const QVariantList& end) override;

    void SetMasterSource(Dataset* master) override;
    Dataset* MasterSource() const override { return master_; }
    void SetMasterFields(const QString& fields) override;
    QString MasterFields() const override { return masterFields_; }

    // The names of the indexes added under a name.
    QStringList IndexNames() const override;
    void DeleteIndex(const QString& name) override;

    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool value) override;
    bool Exclusive() const override { return exclusive_; }
    void SetExclusive(bool value) override;

    // The layout and current row that typed reads take (see TypedReadRow):
    // false when the state points at a buffer; `row` null without a
    // current row.
    bool TypedCurrentRow(const RowLayout*& layout, const RowBlock*& row) const final
    {
        FollowMaster();
        if (state_ == DataSetState::Edit || state_ == DataSetState::Insert || state_ == DataSetState::SetKey)
            return false;
        layout = &layout_;
        row = CurrentRow();
        return true;
    }

protected:
    using Row = RowBlock;

    // --- what a back end provides
    // Reads the structure into fieldDefs_ and the rows through AddLoadedRow.
    virtual void LoadRows() = 0;
    // Writes the rows back (called by FlushBuffers and Close when posted
    // changes are pending).
    virtual void StoreRows() {}
    // Releases what the back end holds open (after StoreRows on close).
    virtual void ReleaseStore() {}
    // Back ends that write every post and delete at once: called before the
    // row changes in memory, so that a store that refuses (raises) leaves
    // the edit pending and the rows as they were. `seq` names the row (the
    // number AddLoadedRow gave it, or the one a new row will get); the
    // back end may complete `values` (a key the store assigned).
    virtual void WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values) {}
    virtual void DeleteRowThrough(quint64 seq) {}
    // Number of leading fields forming the primary key (unique, the
    // table's own order); 0 for none.
    virtual int PrimaryKeyCount() const { return primaryKeyCount_; }
    // How the texts of keys compare.
    virtual TextOrder KeyTextOrder() const { return TextOrder{}; }
    // The single-byte code page the rows' texts are held in where they fit
    // (a table file's own; Windows-1250, which holds Czech, by default).
    virtual std::optional<Codepage> RowTextCodepage() const { return Codepage::Windows1250; }
    // Room for about `rows` rows, when a back end knows how many come.
    void ReserveRows(size_t rows);

    // --- helpers for back ends
    void ClearRows();
    // Keeps the rows held for the next opening (a back end whose store is
    // unchanged since it loaded them) under new numbers, as ClearRows and a
    // new load would: a bookmark taken before never names a row again.
    void RenumberRows();
    // Returns the number that names the row (see WriteRowThrough). Called
    // by LoadRows after fieldDefs_ holds the structure.
    quint64 AddLoadedRow(const std::vector<QVariant>& values);
    // The same with typed values: StartLoadedRow gives an empty row to
    // fill, AddLoadedRow(builder) adds it.
    RowBuilder& StartLoadedRow();
    quint64 AddLoadedRow(RowBuilder& builder);
    // The rows in the table's own order (for writing back; never sorted).
    const std::vector<Row*>& RowsInTableOrder() const { return tableOrder_ ? *tableOrder_ : rows_; }
    std::vector<QVariant> RowValues(const Row& row) const;
    // How the rows are laid out (for writers that read them typed).
    const RowLayout& Layout() const { return layout_; }
    // True when two rows agree in all of `fields`; then `key`, when given,
    // takes the shared values as texts.
    bool HasDuplicateKeys(const std::vector<int>& fields, QStringList* key = nullptr) const;
    // The values of `fields` in the row as texts (the key a violation names).
    QStringList KeyTexts(const std::vector<QVariant>& values, const std::vector<int>& fields) const;
    bool Dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    void CheckInactive() const;
    void CheckActive() const;
    void CheckWritable() const;
    void MasterChanged() override;
    void MasterGone(Dataset* master) override;
    void CatchUpWithMaster() override { FollowMaster(); }
    // Re-sorts after the primary key or the named indexes changed; with
    // `primaryChanged` the table's own order is sorted by the new key first.
    void ReorderRows(bool primaryChanged = false);
    void ChangeIndex(const QString& names, const QString& name);
    // Removes every row (EmptyTable of the back ends).
    void RemoveAllRows();

    int primaryKeyCount_ = 0;
    // Indexes added under a name: their fields, and which of them sort
    // descending (all of them with ixDescending).
    struct NamedIndex {
        QString name;
        QString fields;
        QString descFields;
        bool descending = false;
    };
    std::vector<NamedIndex> namedIndexes_;
    // Per field of the current order: sorts descending.
    std::vector<bool> indexDescending_;
    bool IsDescending(size_t i) const { return i < indexDescending_.size() && indexDescending_[i]; }
    void AddNamedIndex(const QString& name, const QString& fields, IndexOptions options,
                       const QString& descFields);

private:
    struct KeyBuffer {
        std::vector<QVariant> values;
        std::vector<bool> assigned;
        int Count(const std::vector<int>& indexFields) const;
    };
    enum class KeyKind { Lookup, RangeStart, RangeEnd };
    // A key packed as a row of the table's layout.
    struct PackedKey {
        RowBlock* row = nullptr;
        int count = 0;
        PackedKey() = default;
        PackedKey(const PackedKey&) = delete;
        PackedKey& operator=(const PackedKey&) = delete;
        PackedKey(PackedKey&& o) noexcept : row(o.row), count(o.count) { o.row = nullptr; }
        PackedKey& operator=(PackedKey&& o) noexcept
        {
            std::swap(row, o.row);
            count = o.count;
            return *this;
        }
        ~PackedKey() { RowLayout::Free(row); }
    };

    void BuildFields();
    void ResolveIndex();
    bool CurrentOrderIsTableOrder() const;
    int CompareFields(const Row& a, const Row& b, int field) const;
    // Order of the current index; ties by the primary key, then arrival.
    bool Less(const Row* a, const Row* b) const;
    // Order of the current index alone (negative, zero, positive).
    int CompareIndex(const Row& a, const Row& b) const;
    bool TableLess(const Row* a, const Row* b) const;
    // A key compared with the rows on their first `count` index fields, its
    // values as the rows hold them (no row is packed for a key).
    struct Key {
        std::vector<RowLayout::KeyValue> values;  // by position in the index
        int count = 0;
    };
    int CompareKey(const Row& row, const Key& key) const;
    // One value of the master's key, read for the index field it links to:
    // a whole number or a number straight from the master's row (no
    // QVariant on the way), any other value as the field's conversion gave
    // it (null when it did not convert).
    struct MasterValue {
        enum class Kind : quint8 { Null, Int, Float, Converted };
        Kind kind = Kind::Null;
        int number = 0;     // Int
        double real = 0;    // Float
        QVariant converted; // Converted
        QVariant AsVariant() const;
    };
    using MasterValues = std::vector<MasterValue>;
    // The master's key (its values in index order) into `out`.
    void MakeKey(Key& out, const MasterValues& key) const;
    // The assigned fields of a key buffer into `out`.
    void KeyValues(Key& out, const KeyBuffer& buffer) const;
    size_t PositionOf(const Row* row) const;
    size_t InsertPosition(const Row* row) const;
    void SortView();
    void RecomputeBounds();
    // lo_ and hi_ from the applied range and boundsMasterKey_.
    void CutBounds();
    // The master's key for the slice (false without a linked, open master).
    bool MasterKey(MasterValues& key) const;
    // Two master keys that cut the same slice in every order.
    static bool SameKey(const MasterValues& a, const MasterValues& b);
    // A master that moved only marks its details (masterMoved_); a detail
    // cuts its slice for the master's current row, and goes to its first
    // row, when it is next used. Every entry point that reads or moves the
    // view calls FollowMaster first.
    void FollowMaster() const
    {
        if (masterMoved_)
            const_cast<RowSetDataset*>(this)->CatchUp();
    }
    void CatchUp();
    // The slice of the master's current row and the cursor on its first
    // row, the change told on to the details: a master that was linked,
    // unlinked or went, or one that moved while this view was not browsing.
    void FollowMasterNow();
    // The slice for the master's current row (kept when its key is the one
    // the slice was cut by), the cursor before its first row.
    void CutForMaster();
    const Row* CurrentRow() const
    {
        if (!active_ || lo_ >= hi_ || cur_ < lo_ || cur_ >= hi_)
            return nullptr;
        return rows_[cur_];
    }
    // The current row for a typed read (true), or none: the read goes
    // through GetFieldValue (false) when the state points at a buffer, or
    // answers null (true, `row` null) as GetFieldValue would. `null` tells
    // whether the field reads as null. Inline: every typed field read of
    // the loaders passes here.
    bool TypedReadRow(int index, const Row*& row, bool& null) const
    {
        const RowLayout* layout = nullptr;
        if (!TypedCurrentRow(layout, row))
            return false;
        if (index < 0 || index >= layout_.FieldCount())
            row = nullptr;
        null = !row || layout_.IsNull(*row, index);
        return true;
    }
    Row* FindRow(quint64 seq) const;
    void Scrolled();
    void EnterKeyState(KeyKind kind, bool clear);
    void LeaveKeyState();
    bool KeyTaken(const Row& candidate, const Row* self) const;
    void FireFieldChange(int index);
    void PlaceInTableOrder(Row* posted, Row* old);
    void EnsureLayout();
    quint64 AddPackedRow(Row* row);
    RowBuilder loadBuilder_;
    // After a row was posted or deleted: the view's bounds, and the cursor
    // on the row now at `at` (or the view's nearest).
    void ViewChangedAt(size_t at);

    bool active_ = false;
    DataSetState state_ = DataSetState::Inactive;
    bool readOnly_ = false;
    bool exclusive_ = false;
    bool dirty_ = false;
    bool modified_ = false;

    std::vector<std::unique_ptr<Field>> fields_;
    // Field lookups by the names callers spelled them in (a miss included);
    // emptied whenever fields_ is rebuilt. A plain hash of the code units:
    // names are short and looked up for nearly every value read.
    struct NameHash {
        size_t operator()(const QString& s) const noexcept
        {
            size_t h = 14695981039346656037ull;
            for (const QChar c : s)
                h = (h ^ c.unicode()) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<QString, Field*, NameHash> fieldByName_;
    RowLayout layout_;
    bool layoutStale_ = true;  // fieldDefs_ changed since the layout was built
    TextOrder textOrder_;
    std::vector<Row*> rows_;  // in the current order
    // The table's own order while another index orders rows_; null when
    // rows_ is in the table's order.
    std::unique_ptr<std::vector<Row*>> tableOrder_;
    // The table's own order agrees with this engine's comparison of the
    // primary key (so key searches in it are binary searches).
    bool tableSorted_ = true;
    std::vector<Row*> bySeq_;  // owns the rows; index seq - seqBase_
    RowArena arena_;           // holds the rows loaded and inserted (edited ones are blocks of their own)
    bool arenaForInserts_ = true;  // no row of the arena deleted since it was cleared
    quint64 seqBase_ = 1;
    quint64 nextSeq_ = 1;

    size_t lo_ = 0, hi_ = 0, cur_ = 0;  // view slice and cursor
    bool bof_ = true, eof_ = true;

    std::vector<QVariant> editBuf_;
    Row* editRow_ = nullptr;

    QString indexFieldNames_, indexName_;
    std::vector<int> indexFields_;
    std::vector<FieldType> types_;

    KeyKind keyKind_ = KeyKind::Lookup;
    KeyBuffer lookup_, rangeStart_, rangeEnd_, savedKey_;
    bool rangeActive_ = false;
    Key appliedStart_, appliedEnd_;

    Dataset* master_ = nullptr;
    QString masterFields_;
    QStringList masterNames_;  // masterFields_ split and trimmed
    // The master key lo_ and hi_ were cut by (none: boundsHadMaster_ false);
    // boundsFresh_ while rows, order and range are as they were then.
    MasterValues boundsMasterKey_;
    bool boundsHadMaster_ = false;
    bool boundsFresh_ = false;
    // The rows, their order or the range changed: the slice is to be cut
    // again, and the view serial changes (so does it at every cut).
    void BoundsStale()
    {
        boundsFresh_ = false;
        RenewViewSerial();
    }
    // The master moved since the view last followed it (see FollowMaster).
    bool masterMoved_ = false;
    // The key of boundsMasterKey_ (no allocation per master move).
    Key masterCut_;
    // Scratch for a lookup key.
    Key lookupKey_;
    MasterValues masterKey_;
    // The master's fields of masterNames_, found for the master's field
    // objects of masterFieldsSerial_ (0: to be found).
    mutable std::vector<Field*> masterFieldsFound_;
    mutable const Dataset* masterFieldsOf_ = nullptr;
    mutable uint64_t masterFieldsSerial_ = 0;
    // Scratch for the converted bounds of SetRange.
    std::vector<QVariant> rangeValues_[2];
};

}  // namespace lhp

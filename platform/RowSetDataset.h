// The row engine behind every back end: all rows of the table or query are
// held in memory, ordered by the current index (ties by "ID" when the table
// has one, then by the order the rows were read or added). The view the
// cursor walks is one contiguous slice of that order, cut by the applied
// key range and by the master's current row, so ranges, master/detail
// links and key searches are binary searches and a posted row simply moves
// to its place (and out of the slice when it no longer belongs there).
//
// A back end only loads the rows on open and writes them back when asked
// (FlushBuffers, Close); the cursor, key and event rules live here once.
#pragma once

#include "platform/Dataset.h"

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
    bool Eof() const override { return eof_; }
    bool Bof() const override { return bof_; }
    int RecordCount() const override;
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

protected:
    struct Row {
        quint64 seq = 0;
        std::vector<QVariant> values;
    };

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
    // default order); 0 for none.
    virtual int PrimaryKeyCount() const { return primaryKeyCount_; }
    // Texts compare without regard to case (in the key order only).
    virtual bool CaseInsensitiveOrder() const { return false; }

    // --- helpers for back ends
    void ClearRows();
    // Returns the number that names the row (see WriteRowThrough).
    quint64 AddLoadedRow(std::vector<QVariant> values);
    // All rows ordered by the given fields (ties by the load order).
    std::vector<const Row*> RowsOrderedBy(const std::vector<int>& fields) const;
    bool Dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    void CheckInactive() const;
    void CheckActive() const;
    void CheckWritable() const;
    void MasterChanged() override;
    void MasterGone(Dataset* master) override;
    // Order of two values of one field (nulls first).
    int CompareValues(const QVariant& a, const QVariant& b) const;
    // Re-sorts after the primary key or the named indexes changed.
    void ReorderRows();
    void ChangeIndex(const QString& names, const QString& name);
    // Removes every row (EmptyTable of the back ends).
    void RemoveAllRows();

    int primaryKeyCount_ = 0;
    // Indexes added under a name (switching by IndexName).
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

    void BuildFields();
    void ResolveIndex();
    bool Less(const Row* a, const Row* b) const;
    int CompareKey(const Row& row, const std::vector<QVariant>& key, int count) const;
    std::vector<QVariant> KeyValues(const KeyBuffer& buffer) const;
    size_t PositionOf(const Row* row) const;
    size_t InsertPosition(const Row* row) const;
    void RecomputeBounds();
    bool MasterKey(std::vector<QVariant>& key) const;
    const Row* CurrentRow() const;
    void Scrolled();
    void EnterKeyState(KeyKind kind, bool clear);
    void LeaveKeyState();
    bool KeyTaken(const std::vector<QVariant>& values, const Row* self) const;
    void FireFieldChange(int index);

    bool active_ = false;
    DataSetState state_ = DataSetState::Inactive;
    bool readOnly_ = false;
    bool exclusive_ = false;
    bool dirty_ = false;
    bool modified_ = false;

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Row*> rows_;  // in index order (plain pointers: inserts move them fast)
    std::unordered_map<quint64, std::unique_ptr<Row>> bySeq_;  // owns the rows
    quint64 nextSeq_ = 1;

    size_t lo_ = 0, hi_ = 0, cur_ = 0;  // view slice and cursor
    bool bof_ = true, eof_ = true;

    std::vector<QVariant> editBuf_;
    Row* editRow_ = nullptr;

    QString indexFieldNames_, indexName_;
    std::vector<int> indexFields_;
    int idField_ = -1;
    std::vector<FieldType> types_;

    KeyKind keyKind_ = KeyKind::Lookup;
    KeyBuffer lookup_, rangeStart_, rangeEnd_, savedKey_;
    bool rangeActive_ = false;
    std::vector<QVariant> appliedStart_, appliedEnd_;
    int appliedStartCount_ = 0, appliedEndCount_ = 0;

    Dataset* master_ = nullptr;
    QString masterFields_;
};

}  // namespace lhp

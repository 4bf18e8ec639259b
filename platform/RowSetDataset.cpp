// The row engine's life cycle: opening and closing, the field objects, and
// the helpers back ends load and write rows through. Order, keys, ranges
// and master/detail links are in RowSetOrder.cpp, the cursor in
// RowSetCursor.cpp, editing in RowSetEditing.cpp.
#include "platform/RowSetDataset.h"

#include "platform/Exception.h"

#include <algorithm>

namespace lhp {

RowSetDataset::RowSetDataset() = default;

RowSetDataset::~RowSetDataset()
{
    if (master_)
        master_->RemoveObserver(this);
    for (Row* r : bySeq_)
        RowLayout::Free(r);
}

// ---------------------------------------------------------------- opening

void RowSetDataset::Open()
{
    if (active_)
        return;
    Fire(BeforeOpen, *this);
    LoadRows();
    try {
        BuildFields();
        ResolveIndex();
    } catch (...) {
        ReleaseStore();
        throw;
    }
    textOrder_ = KeyTextOrder();
    SortView();
    const size_t n = fields_.size();
    for (KeyBuffer* b : {&lookup_, &rangeStart_, &rangeEnd_}) {
        b->values.assign(n, QVariant());
        b->assigned.assign(n, false);
    }
    active_ = true;
    state_ = DataSetState::Browse;
    dirty_ = false;
    modified_ = false;
    rangeActive_ = false;
    masterMoved_ = false;
    RecomputeBounds();
    cur_ = lo_;
    bof_ = true;
    eof_ = lo_ == hi_;
    Fire(AfterOpen, *this);
    NotifyObservers();
}

void RowSetDataset::Close()
{
    if (!active_)
        return;
    // A pending edit is dropped: closing is not a way to save; callers post
    // what they keep.
    state_ = DataSetState::Browse;
    editBuf_.clear();
    editRow_ = nullptr;
    modified_ = false;
    if (dirty_) {
        StoreRows();  // on failure the dataset stays open with its rows
        dirty_ = false;
    }
    ReleaseStore();
    active_ = false;
    state_ = DataSetState::Inactive;
    rangeActive_ = false;
    lo_ = hi_ = cur_ = 0;
    BoundsStale();
    masterMoved_ = false;
    bof_ = eof_ = true;
    NotifyObservers();
}

void RowSetDataset::FlushBuffers()
{
    if (active_ && dirty_) {
        StoreRows();
        dirty_ = false;
    }
}

void RowSetDataset::CheckInactive() const
{
    if (active_)
        throw EDatabaseError(QStringLiteral("Tuto operaci nelze provést s otevřenou datovou sadou"));
}

void RowSetDataset::CheckActive() const
{
    if (!active_)
        throw EDatabaseError(QStringLiteral("Tuto operaci nelze provést se zavřenou datovou sadou"));
}

void RowSetDataset::CheckWritable() const
{
    if (readOnly_)
        throw EDatabaseError(QStringLiteral("Datovou sadu otevřenou jen pro čtení nelze měnit"));
}

void RowSetDataset::SetReadOnly(bool value)
{
    CheckInactive();
    readOnly_ = value;
}

void RowSetDataset::SetExclusive(bool value)
{
    CheckInactive();
    exclusive_ = value;
}

void RowSetDataset::BuildFields()
{
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    fieldByName_.clear();
    types_.clear();
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const FieldDef& def = fieldDefs_[i];
        // A field object of the same name is kept, with its OnChange.
        auto it = std::find_if(old.begin(), old.end(), [&](const auto& f) {
            return f && f->FieldName().compare(def.Name, Qt::CaseInsensitive) == 0;
        });
        if (it != old.end()) {
            (*it)->Rebind(i, def);
            fields_.push_back(std::move(*it));
        } else {
            fields_.push_back(std::make_unique<Field>(*this, i, def));
        }
        types_.push_back(def.DataType);
    }
    RenewFieldsSerial();
    if (layoutStale_ || bySeq_.empty()) {
        layout_.Build(types_, RowTextCodepage());
        layoutStale_ = false;
    }
}

Field* RowSetDataset::FindField(const QString& name)
{
    if (const auto it = fieldByName_.find(name); it != fieldByName_.end())
        return it->second;
    Field* found = nullptr;
    for (auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
            found = f.get();
            break;
        }
    // Names come from a program's text, so the table stays small; a caller
    // that makes up names keeps it bounded all the same.
    if (fieldByName_.size() >= 1024)
        fieldByName_.clear();
    fieldByName_.emplace(name, found);
    return found;
}

// ---------------------------------------------------------------- back-end helpers

void RowSetDataset::ClearRows()
{
    // Details still to follow a move take the row before it goes.
    DetailsCatchUp();
    rows_.clear();
    tableOrder_.reset();
    for (Row* r : bySeq_)
        RowLayout::Free(r);
    bySeq_.clear();
    arena_.Clear();
    arenaForInserts_ = true;
    // Row numbers keep counting, so that an old bookmark never names a new row.
    seqBase_ = nextSeq_;
    tableSorted_ = true;
    layoutStale_ = true;
    lo_ = hi_ = cur_ = 0;
    BoundsStale();
}

void RowSetDataset::RenumberRows()
{
    seqBase_ = nextSeq_;
    for (Row* r : bySeq_) {
        if (r)
            r->seq = nextSeq_;
        ++nextSeq_;
    }
    lo_ = hi_ = cur_ = 0;
    boundsFresh_ = false;
}

void RowSetDataset::EnsureLayout()
{
    if (!layoutStale_)
        return;
    std::vector<FieldType> types;
    for (int i = 0; i < fieldDefs_.Count(); ++i)
        types.push_back(fieldDefs_[i].DataType);
    layout_.Build(types, RowTextCodepage());
    layoutStale_ = false;
}

quint64 RowSetDataset::AddLoadedRow(const std::vector<QVariant>& values)
{
    EnsureLayout();
    return AddPackedRow(layout_.Pack(nextSeq_, values, &arena_));
}

RowBuilder& RowSetDataset::StartLoadedRow()
{
    EnsureLayout();
    loadBuilder_.Reset(layout_);
    return loadBuilder_;
}

quint64 RowSetDataset::AddLoadedRow(RowBuilder& builder)
{
    return AddPackedRow(layout_.Pack(nextSeq_, builder, &arena_));
}

quint64 RowSetDataset::AddPackedRow(Row* row)
{
    const quint64 seq = nextSeq_++;
    const std::vector<Row*>& table = RowsInTableOrder();
    if (tableSorted_ && !table.empty() && PrimaryKeyCount() > 0) {
        for (int i = 0; i < PrimaryKeyCount(); ++i)
            if (const int c = layout_.Compare(*table.back(), *row, i, KeyTextOrder())) {
                tableSorted_ = c < 0;
                break;
            }
    }
    bySeq_.push_back(row);
    rows_.push_back(row);
    // Loading (before the view exists) needs no new serial for every row:
    // opening renews it when it cuts the view.
    boundsFresh_ = false;
    if (active_)
        RenewViewSerial();
    if (tableOrder_)
        tableOrder_->push_back(row);
    return seq;
}

void RowSetDataset::ReserveRows(size_t rows)
{
    rows_.reserve(rows);
    bySeq_.reserve(rows);
}

RowSetDataset::Row* RowSetDataset::FindRow(quint64 seq) const
{
    if (seq < seqBase_ || seq - seqBase_ >= bySeq_.size())
        return nullptr;
    return bySeq_[size_t(seq - seqBase_)];
}

std::vector<QVariant> RowSetDataset::RowValues(const Row& row) const
{
    std::vector<QVariant> values;
    layout_.Unpack(row, values);
    return values;
}

QStringList RowSetDataset::KeyTexts(const std::vector<QVariant>& values, const std::vector<int>& fields) const
{
    QStringList texts;
    for (int f : fields)
        texts << (size_t(f) < values.size() ? values[size_t(f)].toString() : QString());
    return texts;
}

bool RowSetDataset::HasDuplicateKeys(const std::vector<int>& fields, QStringList* key) const
{
    std::vector<const Row*> ordered(RowsInTableOrder().begin(), RowsInTableOrder().end());
    const auto compare = [&](const Row* a, const Row* b) {
        for (int f : fields)
            if (const int c = CompareFields(*a, *b, f))
                return c;
        return 0;
    };
    std::sort(ordered.begin(), ordered.end(), [&](const Row* a, const Row* b) { return compare(a, b) < 0; });
    for (size_t r = 1; r < ordered.size(); ++r)
        if (compare(ordered[r - 1], ordered[r]) == 0) {
            if (key)
                *key = KeyTexts(RowValues(*ordered[r - 1]), fields);
            return true;
        }
    return false;
}

void RowSetDataset::RemoveAllRows()
{
    const bool stale = layoutStale_;
    ClearRows();
    layoutStale_ = stale;  // the structure stays
    dirty_ = true;
    if (active_) {
        state_ = DataSetState::Browse;
        editBuf_.clear();
        editRow_ = nullptr;
        modified_ = false;
        masterMoved_ = false;
        RecomputeBounds();
        cur_ = lo_;
        bof_ = eof_ = true;
        Scrolled();
    }
}

}  // namespace lhp

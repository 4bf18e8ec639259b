// The row engine's order: the current index, comparisons on the packed
// rows, the view slice cut by ranges and the master's row, key searches
// and master/detail links.
#include "platform/RowSetDataset.h"

#include "platform/Exception.h"

#include <algorithm>
#include <limits>

namespace lhp {

// ---------------------------------------------------------------- index

void RowSetDataset::ResolveIndex()
{
    std::vector<int> fields;
    std::vector<bool> descending;
    QString names;
    const NamedIndex* named = nullptr;
    if (!indexName_.isEmpty()) {
        auto it = std::find_if(namedIndexes_.begin(), namedIndexes_.end(), [&](const NamedIndex& n) {
            return n.name.compare(indexName_, Qt::CaseInsensitive) == 0;
        });
        if (it == namedIndexes_.end())
            throw EDatabaseError(QStringLiteral("Index '%1' nebyl nalezen").arg(indexName_));
        named = &*it;
        names = it->fields;
    } else {
        names = indexFieldNames_;
    }
    QStringList descNames;
    if (named)
        for (const QString& d : named->descFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            descNames << d.trimmed();
    if (!names.trimmed().isEmpty()) {
        for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString n = part.trimmed();
            if (n.isEmpty())
                continue;
            const int i = fieldDefs_.IndexOf(n);
            if (i < 0)
                throw EDatabaseError(QStringLiteral("Pole indexu '%1' nebylo nalezeno").arg(n));
            fields.push_back(i);
            descending.push_back(named && (named->descending || descNames.contains(n, Qt::CaseInsensitive)));
        }
    } else {
        for (int i = 0; i < PrimaryKeyCount() && i < fieldDefs_.Count(); ++i) {
            fields.push_back(i);
            descending.push_back(false);
        }
    }
    indexFields_ = std::move(fields);
    indexDescending_ = std::move(descending);
}

void RowSetDataset::AddNamedIndex(const QString& name, const QString& fields, IndexOptions options,
                                  const QString& descFields)
{
    namedIndexes_.push_back({name, fields, descFields, (options & ixDescending) != 0});
}

void RowSetDataset::DeleteIndex(const QString& name)
{
    auto it = std::find_if(namedIndexes_.begin(), namedIndexes_.end(),
                           [&](const NamedIndex& n) { return n.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == namedIndexes_.end())
        throw EDatabaseError(QStringLiteral("Index '%1' nebyl nalezen").arg(name));
    namedIndexes_.erase(it);
    if (indexName_.compare(name, Qt::CaseInsensitive) == 0)
        indexName_.clear();
}

QStringList RowSetDataset::IndexNames() const
{
    QStringList out;
    for (const NamedIndex& n : namedIndexes_)
        out << n.name;
    return out;
}

QStringList RowSetDataset::IndexFields() const
{
    QStringList out;
    for (int i : indexFields_)
        out << fieldDefs_[i].Name;
    return out;
}

// The current order is the table's own when it is the primary key (or no
// index at all on a table without one).
bool RowSetDataset::CurrentOrderIsTableOrder() const
{
    const int pk = PrimaryKeyCount();
    if (int(indexFields_.size()) != pk)
        return false;
    for (int i = 0; i < pk; ++i)
        if (indexFields_[size_t(i)] != i || IsDescending(size_t(i)))
            return false;
    return true;
}

// ---------------------------------------------------------------- comparisons

int RowSetDataset::CompareFields(const Row& a, const Row& b, int field) const
{
    return layout_.Compare(a, b, field, textOrder_);
}

int RowSetDataset::CompareIndex(const Row& a, const Row& b) const
{
    for (size_t i = 0; i < indexFields_.size(); ++i)
        if (const int c = CompareFields(a, b, indexFields_[i]))
            return IsDescending(i) ? -c : c;
    return 0;
}

bool RowSetDataset::TableLess(const Row* a, const Row* b) const
{
    for (int i = 0; i < PrimaryKeyCount(); ++i)
        if (const int c = CompareFields(*a, *b, i))
            return c < 0;
    return a->seq < b->seq;
}

bool RowSetDataset::Less(const Row* a, const Row* b) const
{
    if (const int c = CompareIndex(*a, *b))
        return c < 0;
    return TableLess(a, b);
}

void RowSetDataset::MakeKey(Key& out, const MasterValues& key) const
{
    const size_t n = std::min(key.size(), indexFields_.size());
    out.values.resize(n);
    out.count = int(key.size());
    for (size_t i = 0; i < n; ++i) {
        // A field named twice in the index holds the later value, as a row
        // packed with the key would.
        size_t from = i;
        for (size_t j = n; j-- > i + 1;)
            if (indexFields_[j] == indexFields_[i]) {
                from = j;
                break;
            }
        // A null, and a whole number or number for a field held as one, are
        // what SetKeyValue makes of them; anything else goes through it.
        const MasterValue& v = key[from];
        RowLayout::KeyValue& k = out.values[i];
        const RowLayout::Slot slot = layout_.SlotOf(indexFields_[i]);
        if (v.kind == MasterValue::Kind::Null
            || (v.kind == MasterValue::Kind::Int && slot == RowLayout::Slot::Int)
            || (v.kind == MasterValue::Kind::Float && slot == RowLayout::Slot::Float)) {
            k.null = v.kind == MasterValue::Kind::Null;
            k.number = v.kind == MasterValue::Kind::Int ? v.number : 0;
            k.real = v.kind == MasterValue::Kind::Float ? v.real : 0;
            k.text.clear();
        } else {
            layout_.SetKeyValue(k, indexFields_[i], v.AsVariant());
        }
    }
}

void RowSetDataset::KeyValues(Key& out, const KeyBuffer& buffer) const
{
    // Only the key's fields are compared (CompareKey), so only they are taken.
    out.count = buffer.Count(indexFields_);
    out.values.resize(size_t(out.count));
    for (int i = 0; i < out.count; ++i) {
        const size_t f = size_t(indexFields_[size_t(i)]);
        layout_.SetKeyValue(out.values[size_t(i)], int(f), f < buffer.values.size() ? buffer.values[f] : QVariant());
    }
}

inline int RowSetDataset::CompareKey(const Row& row, const Key& key) const
{
    for (int i = 0; i < key.count && i < int(indexFields_.size()); ++i)
        if (const int c = layout_.CompareToKey(row, indexFields_[size_t(i)], key.values[size_t(i)], textOrder_))
            return IsDescending(size_t(i)) ? -c : c;
    return 0;
}

int RowSetDataset::KeyBuffer::Count(const std::vector<int>& indexFields) const
{
    int count = 0;
    for (size_t i = 0; i < indexFields.size(); ++i)
        if (size_t(indexFields[i]) < assigned.size() && assigned[size_t(indexFields[i])])
            count = int(i) + 1;
    return count;
}

// ---------------------------------------------------------------- positions

size_t RowSetDataset::InsertPosition(const Row* row) const
{
    auto it = std::lower_bound(rows_.begin(), rows_.end(), row,
                               [this](const Row* a, const Row* b) { return Less(a, b); });
    return size_t(it - rows_.begin());
}

size_t RowSetDataset::PositionOf(const Row* row) const
{
    const size_t pos = InsertPosition(row);
    if (pos < rows_.size() && rows_[pos] == row)
        return pos;
    // Rows read keep the file's order, which need not be this engine's
    // comparison of their keys.
    const auto it = std::find(rows_.begin(), rows_.end(), row);
    return size_t(it - rows_.begin());
}

// Orders rows_ by the current index: the table's own order as it stands,
// another index as a stable sort of it, skipped when already in order.
void RowSetDataset::SortView()
{
    BoundsStale();
    if (CurrentOrderIsTableOrder()) {
        if (tableOrder_) {
            rows_ = std::move(*tableOrder_);
            tableOrder_.reset();
        }
        return;
    }
    if (!tableOrder_)
        tableOrder_ = std::make_unique<std::vector<Row*>>(rows_);
    else
        rows_ = *tableOrder_;
    const auto less = [this](const Row* a, const Row* b) { return CompareIndex(*a, *b) < 0; };
    if (!std::is_sorted(rows_.begin(), rows_.end(), less))
        std::stable_sort(rows_.begin(), rows_.end(), less);
}

void RowSetDataset::SetIndexFieldNames(const QString& names)
{
    if (names == indexFieldNames_ && indexName_.isEmpty())
        return;
    ChangeIndex(names, QString());
}

void RowSetDataset::SetIndexName(const QString& name)
{
    if (name == indexName_ && indexFieldNames_.isEmpty())
        return;
    ChangeIndex(QString(), name);
}

// The order by field names or by a named index; a failure keeps the old order.
void RowSetDataset::ChangeIndex(const QString& names, const QString& name)
{
    if (!active_) {
        indexFieldNames_ = names;
        indexName_ = name;
        return;
    }
    CheckBrowseMode();
    const QString oldNames = indexFieldNames_, oldName = indexName_;
    const std::vector<int> old = indexFields_;
    const std::vector<bool> oldDescending = indexDescending_;
    indexFieldNames_ = names;
    indexName_ = name;
    try {
        ResolveIndex();
    } catch (...) {
        indexFieldNames_ = oldNames;
        indexName_ = oldName;
        indexFields_ = old;
        indexDescending_ = oldDescending;
        throw;
    }
    if (indexFields_ != old || indexDescending_ != oldDescending)
        ReorderRows();
}

void RowSetDataset::ReorderRows(bool primaryChanged)
{
    if (!active_)
        return;
    FollowMaster();
    if (primaryChanged) {
        // The table's own order follows the new key from now on.
        std::vector<Row*>& table = tableOrder_ ? *tableOrder_ : rows_;
        const auto less = [this](const Row* a, const Row* b) {
            for (int i = 0; i < PrimaryKeyCount(); ++i)
                if (const int c = CompareFields(*a, *b, i))
                    return c < 0;
            return false;
        };
        if (!std::is_sorted(table.begin(), table.end(), less))
            std::stable_sort(table.begin(), table.end(), less);
        tableSorted_ = true;
    }
    ResolveIndex();
    // A range belongs to the order it was set in.
    rangeActive_ = false;
    SortView();
    RecomputeBounds();
    First();
}

// ---------------------------------------------------------------- the view

namespace {

// What std::partition_point over all of `rows` gives for `pred` (true on a
// prefix of them), searched outwards from `hint`: the detail of a master
// walked in key order finds its next slice a few rows past the last one,
// so a handful of comparisons find it where a search of the whole table
// takes a score.
template <class Rows, class Pred>
size_t PartitionNear(const Rows& rows, size_t hint, Pred pred)
{
    const size_t n = rows.size();
    hint = std::min(hint, n);
    // The point lies in [a, b]: pred holds before a and fails from b on.
    size_t a = 0, b = n;
    if (hint < n && pred(rows[hint])) {
        a = hint + 1;
        for (size_t step = 1;; step *= 2) {
            const size_t i = a + step - 1;
            if (i >= n)
                break;
            if (!pred(rows[i])) {
                b = i;
                break;
            }
            a = i + 1;
        }
    } else {
        b = hint;
        for (size_t step = 1; step <= b; step *= 2) {
            const size_t i = b - step;
            if (pred(rows[i])) {
                a = i + 1;
                break;
            }
            b = i;
        }
    }
    return size_t(std::partition_point(rows.begin() + std::ptrdiff_t(a), rows.begin() + std::ptrdiff_t(b), pred)
                  - rows.begin());
}

// The same value of the same type (a key that compares equal in every
// order, so that the slice it cut stays right), as two QVariants of the
// values would compare.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    return a.isNull() || a == b;
}

}  // namespace

QVariant RowSetDataset::MasterValue::AsVariant() const
{
    switch (kind) {
    case Kind::Null: return QVariant();
    case Kind::Int: return QVariant(number);
    case Kind::Float: return QVariant(real);
    case Kind::Converted: return converted;
    }
    return QVariant();
}

// The same value of the same type in every part, as the parts' QVariants
// would compare (SameValue).
bool RowSetDataset::SameKey(const MasterValues& a, const MasterValues& b)
{
    using Kind = MasterValue::Kind;
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const MasterValue& x = a[i];
        const MasterValue& y = b[i];
        if (x.kind == Kind::Converted || y.kind == Kind::Converted) {
            if (!SameValue(x.AsVariant(), y.AsVariant()))
                return false;
            continue;
        }
        // A whole number, a number and a null are each of a type of their own.
        if (x.kind != y.kind || (x.kind == Kind::Int && x.number != y.number)
            || (x.kind == Kind::Float && x.real != y.real))
            return false;
    }
    return true;
}

bool RowSetDataset::MasterKey(MasterValues& key) const
{
    if (!master_ || !master_->Active() || masterNames_.isEmpty())
        return false;
    // The master's fields are found by name once for its field objects.
    if (masterFieldsOf_ != master_ || masterFieldsSerial_ != master_->FieldsSerial()) {
        masterFieldsFound_.clear();
        for (const QString& name : masterNames_)
            masterFieldsFound_.push_back(master_->FindField(name));
        masterFieldsOf_ = master_;
        masterFieldsSerial_ = master_->FieldsSerial();
    }
    key.resize(std::min(size_t(masterNames_.size()), indexFields_.size()));
    for (size_t i = 0; i < key.size(); ++i) {
        MasterValue& v = key[i];
        v.kind = MasterValue::Kind::Null;
        Field* mf = masterFieldsFound_[i];
        if (!mf)
            continue;
        // A number of the master into a number field is what the
        // conversion would give, read without one; any other value is
        // converted.
        const Field& f = *fields_[size_t(indexFields_[i])];
        const FieldType t = f.DataType();
        int n = 0;
        double d = 0;
        bool null = false;
        if ((t == FieldType::Integer || t == FieldType::AutoInc)
            && mf->DataSet().GetFieldInt(mf->Index(), n, null) && n != std::numeric_limits<int>::min()) {
            if (!null) {
                v.kind = MasterValue::Kind::Int;
                v.number = n;
            }
        } else if ((t == FieldType::Float || t == FieldType::Currency)
                   && mf->DataSet().GetFieldFloat(mf->Index(), d, null)) {
            if (!null) {
                v.kind = MasterValue::Kind::Float;
                v.real = d;
            }
        } else {
            try {
                v.converted = f.Convert(mf->Value());
            } catch (const Exception&) {
                v.converted = QVariant();
            }
            v.kind = MasterValue::Kind::Converted;
        }
    }
    return !key.empty();
}

void RowSetDataset::RecomputeBounds()
{
    boundsHadMaster_ = MasterKey(boundsMasterKey_);
    CutBounds();
}

void RowSetDataset::CutBounds()
{
    size_t lo = 0, hi = rows_.size();
    // The last slice's ends are where the next one most likely starts.
    const size_t lastHi = std::min(hi_, rows_.size());
    const auto lower = [this](const Key& key, size_t hint) {
        return PartitionNear(rows_, hint, [&](const Row* r) { return CompareKey(*r, key) < 0; });
    };
    const auto upper = [this](const Key& key, size_t hint) {
        return PartitionNear(rows_, hint, [&](const Row* r) { return CompareKey(*r, key) <= 0; });
    };
    if (rangeActive_) {
        if (appliedStart_.count > 0)
            lo = std::max(lo, lower(appliedStart_, lo_));
        if (appliedEnd_.count > 0)
            hi = std::min(hi, upper(appliedEnd_, lastHi));
    }
    if (boundsHadMaster_) {
        MakeKey(masterCut_, boundsMasterKey_);
        const size_t from = lower(masterCut_, lastHi);
        lo = std::max(lo, from);
        hi = std::min(hi, upper(masterCut_, from));
    }
    if (hi < lo)
        hi = lo;
    lo_ = lo;
    hi_ = hi;
    boundsFresh_ = true;
    RenewViewSerial();
}

// ---------------------------------------------------------------- keys

void RowSetDataset::EnterKeyState(KeyKind kind, bool clear)
{
    CheckActive();
    CheckBrowseMode();
    DetailsCatchUp();
    keyKind_ = kind;
    KeyBuffer& b = kind == KeyKind::Lookup ? lookup_ : (kind == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
    if (clear)
        std::swap(savedKey_, b);  // b is emptied below, in the room the old saved key had
    else
        savedKey_ = b;
    if (clear || b.values.size() != fields_.size()) {
        b.values.assign(fields_.size(), QVariant());
        b.assigned.assign(fields_.size(), false);
    }
    state_ = DataSetState::SetKey;
}

void RowSetDataset::LeaveKeyState()
{
    state_ = DataSetState::Browse;
}

void RowSetDataset::SetKey()
{
    EnterKeyState(KeyKind::Lookup, true);
}

void RowSetDataset::EditKey()
{
    EnterKeyState(KeyKind::Lookup, false);
}

bool RowSetDataset::GotoKey()
{
    CheckActive();
    CheckBrowseMode();
    KeyValues(lookupKey_, lookup_);
    const Key& key = lookupKey_;
    auto first = rows_.begin() + std::ptrdiff_t(lo_), last = rows_.begin() + std::ptrdiff_t(hi_);
    auto it = std::partition_point(first, last, [&](const Row* r) { return CompareKey(*r, key) < 0; });
    if (it == last || CompareKey(**it, key) != 0)
        return false;
    cur_ = size_t(it - rows_.begin());
    bof_ = eof_ = false;
    Scrolled();
    return true;
}

void RowSetDataset::GotoNearest()
{
    CheckActive();
    CheckBrowseMode();
    if (lo_ == hi_)
        return;
    KeyValues(lookupKey_, lookup_);
    const Key& key = lookupKey_;
    auto first = rows_.begin() + std::ptrdiff_t(lo_), last = rows_.begin() + std::ptrdiff_t(hi_);
    auto it = std::partition_point(first, last, [&](const Row* r) { return CompareKey(*r, key) < 0; });
    // Every key smaller: the last row.
    cur_ = it == last ? hi_ - 1 : size_t(it - rows_.begin());
    bof_ = eof_ = false;
    Scrolled();
}

bool RowSetDataset::FindKey(const QVariantList& values)
{
    SetKey();
    for (int i = 0; i < values.size() && i < int(indexFields_.size()); ++i)
        fields_[size_t(indexFields_[size_t(i)])]->SetValue(values[i]);
    return GotoKey();
}

void RowSetDataset::FindNearest(const QVariantList& values)
{
    SetKey();
    for (int i = 0; i < values.size() && i < int(indexFields_.size()); ++i)
        fields_[size_t(indexFields_[size_t(i)])]->SetValue(values[i]);
    GotoNearest();
}

void RowSetDataset::SetRangeStart()
{
    EnterKeyState(KeyKind::RangeStart, true);
}

void RowSetDataset::SetRangeEnd()
{
    EnterKeyState(KeyKind::RangeEnd, true);
}

void RowSetDataset::EditRangeStart()
{
    EnterKeyState(KeyKind::RangeStart, false);
}

void RowSetDataset::EditRangeEnd()
{
    EnterKeyState(KeyKind::RangeEnd, false);
}

void RowSetDataset::ApplyRange()
{
    CheckActive();
    // The bounds are cut and the cursor goes to the first row below in any
    // case: a mark of the master's move needs no cut of its own.
    if (state_ == DataSetState::Browse)
        masterMoved_ = false;
    CheckBrowseMode();
    rangeActive_ = true;
    KeyValues(appliedStart_, rangeStart_);
    KeyValues(appliedEnd_, rangeEnd_);
    RecomputeBounds();
    First();
}

// What the steps of Dataset::SetRange do, without the key state in between:
// the bounds are converted first (a value that does not convert takes the
// steps, which raise where they always did), then set into the range
// buffers as the key state would set them.
void RowSetDataset::SetRange(const QVariantList& start, const QVariantList& end)
{
    CheckActive();
    if (state_ != DataSetState::Browse) {
        Dataset::SetRange(start, end);
        return;
    }
    const QVariantList* bounds[2] = {&start, &end};
    try {
        for (int b = 0; b < 2; ++b) {
            std::vector<QVariant>& values = rangeValues_[b];
            values.clear();
            for (int i = 0; i < bounds[b]->size() && i < int(indexFields_.size()); ++i)
                values.push_back(fields_[size_t(indexFields_[size_t(i)])]->Convert((*bounds[b])[i]));
        }
    } catch (const Exception&) {
        Dataset::SetRange(start, end);
        return;
    }
    DetailsCatchUp();
    // The bounds are cut and the cursor goes to the first row below: a mark
    // of the master's move needs no cut of its own.
    masterMoved_ = false;
    // (The saved key is read only by a Cancel in the key state, which set it.)
    const size_t n = fields_.size();
    KeyBuffer* buffers[2] = {&rangeStart_, &rangeEnd_};
    for (int b = 0; b < 2; ++b) {
        KeyBuffer& k = *buffers[b];
        if (k.values.size() != n) {
            k.values.assign(n, QVariant());
            k.assigned.assign(n, false);
        } else {
            for (QVariant& v : k.values)
                if (v.isValid())
                    v = QVariant();
            std::fill(k.assigned.begin(), k.assigned.end(), false);
        }
        // A field named twice in the index takes the later value.
        for (size_t i = 0; i < rangeValues_[b].size(); ++i) {
            const size_t f = size_t(indexFields_[i]);
            k.values[f] = std::move(rangeValues_[b][i]);
            k.assigned[f] = true;
        }
    }
    keyKind_ = KeyKind::RangeEnd;
    rangeActive_ = true;
    KeyValues(appliedStart_, rangeStart_);
    KeyValues(appliedEnd_, rangeEnd_);
    RecomputeBounds();
    First();
}

void RowSetDataset::CancelRange()
{
    CheckActive();
    CheckBrowseMode();
    if (!rangeActive_)
        return;
    const Row* current = CurrentRow();
    rangeActive_ = false;
    RecomputeBounds();
    if (current) {
        cur_ = PositionOf(current);
        bof_ = eof_ = false;
        Scrolled();
    } else {
        First();
    }
}

// ---------------------------------------------------------------- master / detail

void RowSetDataset::SetMasterSource(Dataset* master)
{
    if (master == master_)
        return;
    if (master == this)
        throw EDatabaseError(QStringLiteral("Datová sada nemůže být sama sobě nadřízenou"));
    if (master_)
        master_->RemoveObserver(this);
    master_ = master;
    masterFieldsOf_ = nullptr;
    if (master_)
        master_->AddObserver(this);
    BoundsStale();
    FollowMasterNow();
}

void RowSetDataset::SetMasterFields(const QString& fields)
{
    masterFields_ = fields;
    masterNames_.clear();
    if (!fields.trimmed().isEmpty())  // blanks alone link nothing
        for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            masterNames_ << name.trimmed();
    masterFieldsOf_ = nullptr;
    BoundsStale();
    FollowMasterNow();
}

// A move of the master while browsing marks the view and its details; in
// another state the view follows at once (a pending edit is posted first).
void RowSetDataset::MasterChanged()
{
    if (!active_)
        return;
    if (state_ != DataSetState::Browse) {
        FollowMasterNow();
        return;
    }
    masterMoved_ = true;
    NotifyObservers();
}

void RowSetDataset::FollowMasterNow()
{
    if (!active_)
        return;
    masterMoved_ = false;
    CheckBrowseMode();
    CutForMaster();
    Scrolled();
}

// The marked view takes its master's row: what FollowMasterNow does but the
// notice, which its details had when the view was marked.
void RowSetDataset::CatchUp()
{
    masterMoved_ = false;
    if (active_)
        CutForMaster();
}

void RowSetDataset::CutForMaster()
{
    if (!boundsFresh_) {
        RecomputeBounds();
    } else {
        // A master that moved to a row of the same key leaves the slice as
        // it is (the cursor still goes to its first row).
        const bool hasMaster = MasterKey(masterKey_);
        if (hasMaster != boundsHadMaster_ || (hasMaster && !SameKey(masterKey_, boundsMasterKey_))) {
            std::swap(boundsMasterKey_, masterKey_);
            boundsHadMaster_ = hasMaster;
            CutBounds();
        }
    }
    cur_ = lo_;
    bof_ = true;
    eof_ = lo_ == hi_;
}

void RowSetDataset::MasterGone(Dataset* master)
{
    if (master_ != master)
        return;
    master_ = nullptr;
    masterFieldsOf_ = nullptr;
    BoundsStale();
    FollowMasterNow();
}

}  // namespace lhp

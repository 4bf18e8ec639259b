// The in-memory row engine: ordering, the view slice, the cursor, editing,
// key searches, ranges and master/detail links.
#include "platform/RowSetDataset.h"

#include "platform/Exception.h"

#include <algorithm>

namespace lhp {

namespace {

int Sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

[[noreturn]] void NotEditing()
{
    throw EDatabaseError(QStringLiteral("Datová sada není v režimu editace ani vkládání"));
}

}  // namespace

RowSetDataset::RowSetDataset() = default;

RowSetDataset::~RowSetDataset()
{
    if (master_)
        master_->RemoveObserver(this);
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
    std::sort(rows_.begin(), rows_.end(), [this](const Row* a, const Row* b) { return Less(a, b); });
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
    types_.clear();
    idField_ = -1;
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
        if (def.Name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            idField_ = i;
    }
}

Field* RowSetDataset::FindField(const QString& name)
{
    for (auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

// ---------------------------------------------------------------- order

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

int RowSetDataset::CompareValues(const QVariant& a, const QVariant& b) const
{
    const bool an = !a.isValid(), bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (a.typeId()) {
    case QMetaType::QString: {
        const QString sa = a.toString(), sb = b.toString();
        if (CaseInsensitiveOrder()) {
            const int c = sa.compare(sb, Qt::CaseInsensitive);
            if (c)
                return Sign(c);
        }
        return Sign(sa.compare(sb));
    }
    case QMetaType::Int:
    case QMetaType::Double: {
        const double da = a.toDouble(), db = b.toDouble();
        return da < db ? -1 : (da > db ? 1 : 0);
    }
    case QMetaType::QDate: {
        const qint64 ja = a.toDate().toJulianDay(), jb = b.toDate().toJulianDay();
        return ja < jb ? -1 : (ja > jb ? 1 : 0);
    }
    case QMetaType::Bool: return int(a.toBool()) - int(b.toBool());
    default: return Sign(a.toString().compare(b.toString()));
    }
}

bool RowSetDataset::Less(const Row* a, const Row* b) const
{
    for (size_t i = 0; i < indexFields_.size(); ++i) {
        const int f = indexFields_[i];
        const int c = CompareValues(a->values[size_t(f)], b->values[size_t(f)]);
        if (c)
            return IsDescending(i) ? c > 0 : c < 0;
    }
    if (idField_ >= 0 && std::find(indexFields_.begin(), indexFields_.end(), idField_) == indexFields_.end()) {
        const int c = CompareValues(a->values[size_t(idField_)], b->values[size_t(idField_)]);
        if (c)
            return c < 0;
    }
    return a->seq < b->seq;
}

int RowSetDataset::CompareKey(const Row& row, const std::vector<QVariant>& key, int count) const
{
    for (int i = 0; i < count && i < int(indexFields_.size()) && i < int(key.size()); ++i) {
        const int c = CompareValues(row.values[size_t(indexFields_[size_t(i)])], key[size_t(i)]);
        if (c)
            return IsDescending(size_t(i)) ? -c : c;
    }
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

std::vector<QVariant> RowSetDataset::KeyValues(const KeyBuffer& buffer) const
{
    std::vector<QVariant> key;
    for (int f : indexFields_)
        key.push_back(size_t(f) < buffer.values.size() ? buffer.values[size_t(f)] : QVariant());
    return key;
}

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
    for (size_t i = 0; i < rows_.size(); ++i)  // not reached while the order is kept
        if (rows_[i] == row)
            return i;
    return rows_.size();
}

bool RowSetDataset::MasterKey(std::vector<QVariant>& key) const
{
    if (!master_ || !master_->Active() || masterFields_.trimmed().isEmpty())
        return false;
    const QStringList names = masterFields_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    key.clear();
    for (int i = 0; i < names.size() && i < int(indexFields_.size()); ++i) {
        QVariant v;
        if (Field* mf = master_->FindField(names[i].trimmed())) {
            try {
                v = fields_[size_t(indexFields_[size_t(i)])]->Convert(mf->Value());
            } catch (const Exception&) {
                v = QVariant();
            }
        }
        key.push_back(v);
    }
    return !key.empty();
}

void RowSetDataset::RecomputeBounds()
{
    size_t lo = 0, hi = rows_.size();
    const auto lower = [this](const std::vector<QVariant>& key, int count) {
        return size_t(std::partition_point(rows_.begin(), rows_.end(),
                                           [&](const auto& r) { return CompareKey(*r, key, count) < 0; })
                      - rows_.begin());
    };
    const auto upper = [this](const std::vector<QVariant>& key, int count) {
        return size_t(std::partition_point(rows_.begin(), rows_.end(),
                                           [&](const auto& r) { return CompareKey(*r, key, count) <= 0; })
                      - rows_.begin());
    };
    if (rangeActive_) {
        if (appliedStartCount_ > 0)
            lo = std::max(lo, lower(appliedStart_, appliedStartCount_));
        if (appliedEndCount_ > 0)
            hi = std::min(hi, upper(appliedEnd_, appliedEndCount_));
    }
    std::vector<QVariant> mk;
    if (MasterKey(mk)) {
        lo = std::max(lo, lower(mk, int(mk.size())));
        hi = std::min(hi, upper(mk, int(mk.size())));
    }
    if (hi < lo)
        hi = lo;
    lo_ = lo;
    hi_ = hi;
}

// ---------------------------------------------------------------- cursor

const RowSetDataset::Row* RowSetDataset::CurrentRow() const
{
    if (!active_ || lo_ >= hi_ || cur_ < lo_ || cur_ >= hi_)
        return nullptr;
    return rows_[cur_];
}

void RowSetDataset::Scrolled()
{
    NotifyObservers();
}

void RowSetDataset::First()
{
    CheckActive();
    CheckBrowseMode();
    cur_ = lo_;
    bof_ = true;
    eof_ = lo_ == hi_;
    Scrolled();
}

void RowSetDataset::Last()
{
    CheckActive();
    CheckBrowseMode();
    cur_ = hi_ > lo_ ? hi_ - 1 : lo_;
    eof_ = true;
    bof_ = lo_ == hi_;
    Scrolled();
}

void RowSetDataset::Next()
{
    MoveBy(1);
}

void RowSetDataset::Prior()
{
    MoveBy(-1);
}

int RowSetDataset::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    int moved = 0;
    if (lo_ == hi_) {
        bof_ = eof_ = true;
        return 0;
    }
    while (distance > 0) {
        if (cur_ + 1 < hi_) {
            ++cur_;
            ++moved;
            bof_ = false;
        } else {
            eof_ = true;
            break;
        }
        --distance;
    }
    while (distance < 0) {
        if (cur_ > lo_) {
            --cur_;
            --moved;
            eof_ = false;
        } else {
            bof_ = true;
            break;
        }
        ++distance;
    }
    if (moved > 0)
        bof_ = false;
    if (moved < 0)
        eof_ = false;
    if (moved)
        Scrolled();
    return moved;
}

int RowSetDataset::RecordCount() const
{
    return active_ ? int(hi_ - lo_) : 0;
}

bool RowSetDataset::IsEmpty() const
{
    return !active_ || (lo_ == hi_ && state_ != DataSetState::Insert);
}

Bookmark RowSetDataset::GetBookmark() const
{
    const Row* r = CurrentRow();
    return r ? Bookmark{r->seq} : Bookmark{};
}

bool RowSetDataset::BookmarkValid(const Bookmark& bookmark) const
{
    if (!active_ || !bookmark.Valid())
        return false;
    const auto found = bySeq_.find(bookmark.Row);
    if (found == bySeq_.end())
        return false;
    const Row* r = found->second.get();
    const size_t pos = PositionOf(r);
    return pos >= lo_ && pos < hi_;
}

void RowSetDataset::GotoBookmark(const Bookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    if (!bookmark.Valid())
        return;
    const auto found = bySeq_.find(bookmark.Row);
    const Row* r = found == bySeq_.end() ? nullptr : found->second.get();
    const size_t pos = r ? PositionOf(r) : rows_.size();
    if (!r || pos < lo_ || pos >= hi_)
        throw EDatabaseError(QStringLiteral("Záznam nebyl nalezen"));
    cur_ = pos;
    bof_ = eof_ = false;
    Scrolled();
}

// ---------------------------------------------------------------- editing

QVariant RowSetDataset::GetFieldValue(int index) const
{
    const size_t i = size_t(index);
    switch (state_) {
    case DataSetState::Edit:
    case DataSetState::Insert: return i < editBuf_.size() ? editBuf_[i] : QVariant();
    case DataSetState::SetKey: {
        const KeyBuffer& b = keyKind_ == KeyKind::Lookup ? lookup_ : (keyKind_ == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
        return i < b.values.size() ? b.values[i] : QVariant();
    }
    default: {
        const Row* r = CurrentRow();
        return r && i < r->values.size() ? r->values[i] : QVariant();
    }
    }
}

void RowSetDataset::SetFieldValue(int index, const QVariant& value)
{
    const size_t i = size_t(index);
    switch (state_) {
    case DataSetState::Edit:
    case DataSetState::Insert:
        editBuf_[i] = value;
        modified_ = true;
        FireFieldChange(index);
        return;
    case DataSetState::SetKey: {
        KeyBuffer& b = keyKind_ == KeyKind::Lookup ? lookup_ : (keyKind_ == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
        b.values[i] = value;
        b.assigned[i] = true;
        return;
    }
    default: NotEditing();
    }
}

void RowSetDataset::FireFieldChange(int index)
{
    Field& f = *fields_[size_t(index)];
    if (f.OnChange)
        f.OnChange(f);
}

void RowSetDataset::Insert()
{
    CheckActive();
    CheckWritable();
    CheckBrowseMode();
    Fire(BeforeInsert, *this);
    editBuf_.assign(fields_.size(), QVariant());
    editRow_ = nullptr;
    state_ = DataSetState::Insert;
    // A detail row takes its link from the master's current row.
    std::vector<QVariant> mk;
    if (MasterKey(mk))
        for (size_t i = 0; i < mk.size(); ++i)
            editBuf_[size_t(indexFields_[i])] = mk[i];
    modified_ = false;
    Fire(AfterInsert, *this);
}

void RowSetDataset::Append()
{
    Insert();
}

void RowSetDataset::Edit()
{
    CheckActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    CheckWritable();
    CheckBrowseMode();
    if (!CurrentRow()) {
        Insert();  // editing an empty view starts a new row
        return;
    }
    Fire(BeforeEdit, *this);
    editRow_ = rows_[cur_];
    editBuf_ = editRow_->values;
    state_ = DataSetState::Edit;
    modified_ = false;
    Fire(AfterEdit, *this);
}

bool RowSetDataset::KeyTaken(const std::vector<QVariant>& values, const Row* self) const
{
    const int pk = std::min(PrimaryKeyCount(), int(values.size()));
    if (pk <= 0)
        return false;
    bool primaryOrder = int(indexFields_.size()) >= pk;
    for (int i = 0; primaryOrder && i < pk; ++i)
        primaryOrder = indexFields_[size_t(i)] == i;
    if (primaryOrder) {
        const std::vector<QVariant> key(values.begin(), values.begin() + pk);
        auto it = std::partition_point(rows_.begin(), rows_.end(),
                                       [&](const auto& r) { return CompareKey(*r, key, pk) < 0; });
        for (; it != rows_.end() && CompareKey(**it, key, pk) == 0; ++it)
            if (*it != self)
                return true;
        return false;
    }
    for (const auto& r : rows_) {
        if (r == self)
            continue;
        bool same = true;
        for (int i = 0; same && i < pk; ++i)
            same = CompareValues(r->values[size_t(i)], values[size_t(i)]) == 0;
        if (same)
            return true;
    }
    return false;
}

void RowSetDataset::Post()
{
    CheckActive();
    if (state_ == DataSetState::SetKey) {
        LeaveKeyState();
        return;
    }
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        NotEditing();
    Fire(BeforePost, *this);
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (types_[i] == FieldType::AutoInc && !editBuf_[i].isValid() && state_ == DataSetState::Insert) {
            int next = 1;
            for (const auto& r : rows_)
                if (r->values[i].isValid())
                    next = std::max(next, r->values[i].toInt() + 1);
            editBuf_[i] = next;
        }
        if (fields_[i]->Required() && !editBuf_[i].isValid() && types_[i] != FieldType::AutoInc)
            throw EDatabaseError(QStringLiteral("Pole '%1' musí mít hodnotu").arg(fields_[i]->FieldName()));
    }
    const Row* self = state_ == DataSetState::Edit ? editRow_ : nullptr;
    if (KeyTaken(editBuf_, self))
        throw EDatabaseError(QStringLiteral("Porušení klíče: záznam se stejným klíčem už v tabulce je"));

    const bool inserting = state_ == DataSetState::Insert;
    WriteRowThrough(inserting ? nextSeq_ : editRow_->seq, inserting, editBuf_);

    Row* posted = nullptr;
    if (inserting) {
        auto row = std::make_unique<Row>();
        row->seq = nextSeq_++;
        posted = row.get();
        bySeq_.emplace(posted->seq, std::move(row));
    } else {
        posted = editRow_;
        rows_.erase(rows_.begin() + std::ptrdiff_t(PositionOf(editRow_)));
    }
    posted->values = std::move(editBuf_);
    editBuf_.clear();
    editRow_ = nullptr;
    const size_t at = InsertPosition(posted);
    rows_.insert(rows_.begin() + std::ptrdiff_t(at), posted);
    state_ = DataSetState::Browse;
    modified_ = false;
    dirty_ = true;
    RecomputeBounds();
    // The cursor stays on the posted row; a row that left the view leaves
    // the cursor on its neighbour.
    if (lo_ == hi_) {
        cur_ = lo_;
        bof_ = eof_ = true;
    } else {
        cur_ = std::clamp(at, lo_, hi_ - 1);
        bof_ = eof_ = false;
    }
    Fire(AfterPost, *this);
    Scrolled();
}

void RowSetDataset::Cancel()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        state_ = DataSetState::Browse;
        editBuf_.clear();
        editRow_ = nullptr;
        modified_ = false;
        Scrolled();
    } else if (state_ == DataSetState::SetKey) {
        KeyBuffer& b = keyKind_ == KeyKind::Lookup ? lookup_ : (keyKind_ == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
        b = savedKey_;
        state_ = DataSetState::Browse;
    }
}

void RowSetDataset::Delete()
{
    CheckActive();
    if (state_ == DataSetState::Insert || state_ == DataSetState::SetKey) {
        Cancel();
        return;
    }
    CheckWritable();
    if (state_ == DataSetState::Edit) {
        state_ = DataSetState::Browse;
        editBuf_.clear();
        editRow_ = nullptr;
        modified_ = false;
    }
    const Row* r = CurrentRow();
    if (!r)
        throw EDatabaseError(QStringLiteral("Tuto operaci nelze provést s prázdnou datovou sadou"));
    const size_t pos = cur_;
    const quint64 seq = r->seq;
    DeleteRowThrough(seq);
    rows_.erase(rows_.begin() + std::ptrdiff_t(pos));
    bySeq_.erase(seq);
    dirty_ = true;
    RecomputeBounds();
    if (lo_ == hi_) {
        cur_ = lo_;
        bof_ = eof_ = true;
    } else {
        cur_ = std::clamp(pos, lo_, hi_ - 1);
        bof_ = eof_ = false;
    }
    Scrolled();
}

void RowSetDataset::CheckBrowseMode()
{
    if (!active_)
        return;
    switch (state_) {
    case DataSetState::Edit:
    case DataSetState::Insert:
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case DataSetState::SetKey: LeaveKeyState(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- keys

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

void RowSetDataset::ReorderRows()
{
    if (!active_)
        return;
    ResolveIndex();
    // A range belongs to the order it was set in.
    rangeActive_ = false;
    std::sort(rows_.begin(), rows_.end(), [this](const Row* a, const Row* b) { return Less(a, b); });
    RecomputeBounds();
    First();
}

void RowSetDataset::EnterKeyState(KeyKind kind, bool clear)
{
    CheckActive();
    CheckBrowseMode();
    keyKind_ = kind;
    KeyBuffer& b = kind == KeyKind::Lookup ? lookup_ : (kind == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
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
    const std::vector<QVariant> key = KeyValues(lookup_);
    const int count = lookup_.Count(indexFields_);
    auto first = rows_.begin() + std::ptrdiff_t(lo_), last = rows_.begin() + std::ptrdiff_t(hi_);
    auto it = std::partition_point(first, last, [&](const auto& r) { return CompareKey(*r, key, count) < 0; });
    if (it == last || CompareKey(**it, key, count) != 0)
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
    const std::vector<QVariant> key = KeyValues(lookup_);
    const int count = lookup_.Count(indexFields_);
    auto first = rows_.begin() + std::ptrdiff_t(lo_), last = rows_.begin() + std::ptrdiff_t(hi_);
    auto it = std::partition_point(first, last, [&](const auto& r) { return CompareKey(*r, key, count) < 0; });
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
    CheckBrowseMode();
    rangeActive_ = true;
    appliedStart_ = KeyValues(rangeStart_);
    appliedStartCount_ = rangeStart_.Count(indexFields_);
    appliedEnd_ = KeyValues(rangeEnd_);
    appliedEndCount_ = rangeEnd_.Count(indexFields_);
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
    if (master_)
        master_->AddObserver(this);
    MasterChanged();
}

void RowSetDataset::SetMasterFields(const QString& fields)
{
    masterFields_ = fields;
    MasterChanged();
}

void RowSetDataset::MasterChanged()
{
    if (!active_)
        return;
    CheckBrowseMode();
    RecomputeBounds();
    cur_ = lo_;
    bof_ = true;
    eof_ = lo_ == hi_;
    Scrolled();
}

void RowSetDataset::MasterGone(Dataset* master)
{
    if (master_ != master)
        return;
    master_ = nullptr;
    MasterChanged();
}

// ---------------------------------------------------------------- back-end helpers

void RowSetDataset::ClearRows()
{
    rows_.clear();
    bySeq_.clear();
    // Row numbers keep counting, so that an old bookmark never names a new row.
    lo_ = hi_ = cur_ = 0;
}

quint64 RowSetDataset::AddLoadedRow(std::vector<QVariant> values)
{
    auto row = std::make_unique<Row>();
    row->seq = nextSeq_++;
    row->values = std::move(values);
    const quint64 seq = row->seq;
    rows_.push_back(row.get());
    bySeq_.emplace(seq, std::move(row));
    return seq;
}

std::vector<const RowSetDataset::Row*> RowSetDataset::RowsOrderedBy(const std::vector<int>& fields) const
{
    std::vector<const Row*> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_)
        out.push_back(r);
    std::sort(out.begin(), out.end(), [&](const Row* a, const Row* b) {
        for (int f : fields) {
            const int c = CompareValues(a->values[size_t(f)], b->values[size_t(f)]);
            if (c)
                return c < 0;
        }
        return a->seq < b->seq;
    });
    return out;
}

void RowSetDataset::RemoveAllRows()
{
    ClearRows();
    dirty_ = true;
    if (active_) {
        state_ = DataSetState::Browse;
        editBuf_.clear();
        editRow_ = nullptr;
        modified_ = false;
        RecomputeBounds();
        cur_ = lo_;
        bof_ = eof_ = true;
        Scrolled();
    }
}

}  // namespace lhp

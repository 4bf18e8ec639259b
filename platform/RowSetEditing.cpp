// The row engine's editing: the insert and edit states, posting a row to
// its place (in the view and in the table's own order), cancelling and
// deleting.
#include "platform/RowSetDataset.h"

#include "platform/Exception.h"
#include "platform/KeyViolation.h"

#include <algorithm>

namespace lhp {

namespace {

[[noreturn]] void NotEditing()
{
    throw EDatabaseError(QStringLiteral("Datová sada není v režimu editace ani vkládání"));
}

}  // namespace

void RowSetDataset::Insert()
{
    CheckActive();
    CheckWritable();
    CheckBrowseMode();
    DetailsCatchUp();
    Fire(BeforeInsert, *this);
    // Made empty and then null (a null QVariant is made inline; copying one
    // is a call for each field of a wide row).
    editBuf_.clear();
    editBuf_.resize(fields_.size());
    editRow_ = nullptr;
    state_ = DataSetState::Insert;
    // A detail row takes its link from the master's current row.
    MasterValues mk;
    if (MasterKey(mk))
        for (size_t i = 0; i < mk.size(); ++i)
            editBuf_[size_t(indexFields_[i])] = mk[i].AsVariant();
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
    DetailsCatchUp();
    if (!CurrentRow()) {
        Insert();  // editing an empty view starts a new row
        return;
    }
    Fire(BeforeEdit, *this);
    editRow_ = rows_[cur_];
    layout_.Unpack(*editRow_, editBuf_);
    state_ = DataSetState::Edit;
    modified_ = false;
    Fire(AfterEdit, *this);
}

bool RowSetDataset::KeyTaken(const Row& candidate, const Row* self) const
{
    const int pk = std::min(PrimaryKeyCount(), layout_.FieldCount());
    if (pk <= 0)
        return false;
    const auto compare = [&](const Row& r) {
        for (int i = 0; i < pk; ++i)
            if (const int c = CompareFields(r, candidate, i))
                return c;
        return 0;
    };
    if (tableSorted_) {
        const std::vector<Row*>& table = RowsInTableOrder();
        auto it = std::partition_point(table.begin(), table.end(), [&](const Row* r) { return compare(*r) < 0; });
        for (; it != table.end() && compare(**it) == 0; ++it)
            if (*it != self)
                return true;
        return false;
    }
    // Rows read in another engine's key order: a scan.
    for (const Row* r : rows_)
        if (r != self && compare(*r) == 0)
            return true;
    return false;
}

// Moves a posted row to its place in the table's own order while another
// index orders the view; a row whose key did not change keeps its place.
void RowSetDataset::PlaceInTableOrder(Row* posted, Row* old)
{
    std::vector<Row*>& table = *tableOrder_;
    if (old) {
        const auto at = std::find(table.begin(), table.end(), old);
        if (at != table.end()) {
            bool sameKey = true;
            for (int i = 0; sameKey && i < PrimaryKeyCount(); ++i)
                sameKey = CompareFields(*old, *posted, i) == 0;
            if (sameKey) {
                *at = posted;
                return;
            }
            table.erase(at);
        }
    }
    const auto it = std::lower_bound(table.begin(), table.end(), posted,
                                     [this](const Row* a, const Row* b) { return TableLess(a, b); });
    table.insert(it, posted);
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
    // A before-post rule that cancelled or deleted the row settled the post:
    // nothing is left to store.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (types_[i] == FieldType::AutoInc && !editBuf_[i].isValid() && state_ == DataSetState::Insert) {
            int next = 1;
            for (const Row* r : rows_)
                if (!layout_.IsNull(*r, int(i)))
                    next = std::max(next, layout_.Value(*r, int(i)).toInt() + 1);
            editBuf_[i] = next;
        }
        if (fields_[i]->Required() && !editBuf_[i].isValid() && types_[i] != FieldType::AutoInc)
            throw EDatabaseError(QStringLiteral("Pole '%1' musí mít hodnotu").arg(fields_[i]->FieldName()));
    }
    Row* const old = state_ == DataSetState::Edit ? editRow_ : nullptr;
    // Only a table with a primary key has a key to be taken.
    if (std::min(PrimaryKeyCount(), layout_.FieldCount()) > 0) {
        PackedKey probe;
        probe.row = layout_.Pack(0, editBuf_);
        if (KeyTaken(*probe.row, old)) {
            std::vector<int> key;
            for (int i = 0; i < std::min(PrimaryKeyCount(), layout_.FieldCount()); ++i)
                key.push_back(i);
            throw EKeyViolation(KeyTexts(editBuf_, key));
        }
    }

    const bool inserting = old == nullptr;
    WriteRowThrough(inserting ? nextSeq_ : old->seq, inserting, editBuf_);

    // A new row is carved out of the table's arena, as the rows loaded are:
    // tables are mostly filled by appending, and a block of its own for
    // each row cost more than the row. An edited row gets a block of its
    // own (so edits do not pile up in the arena), and so does every new row
    // once a row of the arena was deleted.
    Row* posted =
        layout_.Pack(inserting ? nextSeq_ : old->seq, editBuf_, inserting && arenaForInserts_ ? &arena_ : nullptr);
    BoundsStale();
    size_t at = 0;
    if (inserting) {
        ++nextSeq_;
        bySeq_.push_back(posted);
        at = InsertPosition(posted);
        rows_.insert(rows_.begin() + std::ptrdiff_t(at), posted);
        if (tableOrder_)
            PlaceInTableOrder(posted, nullptr);
    } else {
        bySeq_[size_t(old->seq - seqBase_)] = posted;
        const size_t was = PositionOf(old);
        bool samePlace = CompareIndex(*old, *posted) == 0;
        for (int i = 0; samePlace && i < PrimaryKeyCount(); ++i)
            samePlace = CompareFields(*old, *posted, i) == 0;
        if (samePlace && was < rows_.size()) {
            rows_[was] = posted;
            at = was;
        } else {
            if (was < rows_.size())
                rows_.erase(rows_.begin() + std::ptrdiff_t(was));
            at = InsertPosition(posted);
            rows_.insert(rows_.begin() + std::ptrdiff_t(at), posted);
        }
        if (tableOrder_)
            PlaceInTableOrder(posted, old);
        RowLayout::Free(old);
    }
    editBuf_.clear();
    editRow_ = nullptr;
    state_ = DataSetState::Browse;
    modified_ = false;
    dirty_ = true;
    // The cursor stays on the posted row; a row that left the view leaves
    // the cursor on its neighbour.
    ViewChangedAt(at);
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
    FollowMaster();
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
    Row* row = rows_[pos];
    rows_.erase(rows_.begin() + std::ptrdiff_t(pos));
    BoundsStale();
    if (tableOrder_) {
        const auto at = std::find(tableOrder_->begin(), tableOrder_->end(), row);
        if (at != tableOrder_->end())
            tableOrder_->erase(at);
    }
    bySeq_[size_t(seq - seqBase_)] = nullptr;
    if (row->inArena)
        arenaForInserts_ = false;
    RowLayout::Free(row);
    dirty_ = true;
    ViewChangedAt(pos);
    Scrolled();
}

void RowSetDataset::ViewChangedAt(size_t at)
{
    RecomputeBounds();
    if (lo_ == hi_) {
        cur_ = lo_;
        bof_ = eof_ = true;
    } else {
        cur_ = std::clamp(at, lo_, hi_ - 1);
        bof_ = eof_ = false;
    }
}

void RowSetDataset::CheckBrowseMode()
{
    if (!active_)
        return;
    FollowMaster();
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

}  // namespace lhp

// The row engine's cursor: moving through the view slice, bookmarks, and
// reading and writing field values of the current row or the buffers.
#include "platform/RowSetDataset.h"

#include "platform/Exception.h"

#include <algorithm>

namespace lhp {

namespace {

[[noreturn]] void NotEditing()
{
    throw EDatabaseError(QStringLiteral("Datová sada není v režimu editace ani vkládání"));
}

}  // namespace

void RowSetDataset::Scrolled()
{
    NotifyObservers();
}

void RowSetDataset::First()
{
    CheckActive();
    CheckBrowseMode();
    // The view is the slice [lo_, hi_) of rows_, and cur_ is an index into rows_, not an offset
    // from lo_.
    cur_ = lo_;
    bof_ = true;
    // An empty slice sets both bof_ and eof_.
    eof_ = lo_ == hi_;
    Scrolled();
}

void RowSetDataset::Last()
{
    CheckActive();
    CheckBrowseMode();
    // On an empty slice cur_ stays at lo_ and both flags end up set.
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

int RowSetDataset::RecNo() const
{
    FollowMaster();
    // The result is 1-based within the slice, e.g. lo_=10 and cur_=12 give 3. It is -1 when the
    // set is closed, the slice is empty, or a row is being inserted.
    if (!active_ || lo_ == hi_ || state_ == DataSetState::Insert)
        return -1;
    return int(cur_ - lo_) + 1;
}

int RowSetDataset::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    int moved = 0;
    // An empty slice has nothing to move: both flags are set, 0 is returned and no observer is
    // told.
    if (lo_ == hi_) {
        bof_ = eof_ = true;
        return 0;
    }
    // A step past the slice's last row stops with eof_ set. For example, with 3 rows and the
    // cursor on the second, MoveBy(5) moves once and returns 1.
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
    // Any real move clears the flag of the opposite end, so a Next after First clears bof_.
    if (moved > 0)
        bof_ = false;
    if (moved < 0)
        eof_ = false;
    // Observers hear only when the current row changed.
    if (moved)
        Scrolled();
    return moved;
}

int RowSetDataset::RecordCount() const
{
    FollowMaster();
    // Counts the rows of the slice, not all rows held.
    return active_ ? int(hi_ - lo_) : 0;
}

bool RowSetDataset::IsEmpty() const
{
    FollowMaster();
    // An insert into an empty slice counts as not empty.
    return !active_ || (lo_ == hi_ && state_ != DataSetState::Insert);
}

Bookmark RowSetDataset::GetBookmark() const
{
    FollowMaster();
    const Row* r = CurrentRow();
    return r ? Bookmark{r->seq} : Bookmark{};
}

bool RowSetDataset::BookmarkValid(const Bookmark& bookmark) const
{
    FollowMaster();
    if (!active_ || !bookmark.Valid())
        return false;
    // A bookmark names a row's sequence number. A row that exists but lies outside the current
    // slice counts as invalid.
    const Row* r = FindRow(bookmark.Row);
    if (!r)
        return false;
    const size_t pos = PositionOf(r);
    return pos >= lo_ && pos < hi_;
}

void RowSetDataset::GotoBookmark(const Bookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    // An empty bookmark is ignored, while one naming a missing row or a row outside the slice
    // throws.
    if (!bookmark.Valid())
        return;
    const Row* r = FindRow(bookmark.Row);
    // rows_.size() stands for "no row", so that the single test below covers both cases.
    const size_t pos = r ? PositionOf(r) : rows_.size();
    if (!r || pos < lo_ || pos >= hi_)
        throw EDatabaseError(QStringLiteral("Záznam nebyl nalezen"));
    cur_ = pos;
    bof_ = eof_ = false;
    Scrolled();
}

// ---------------------------------------------------------------- values

QVariant RowSetDataset::GetFieldValue(int index) const
{
    FollowMaster();
    const size_t i = size_t(index);
    switch (state_) {
    case DataSetState::Edit:
    // Edit and Insert read the edit buffer; an index past its end gives a null QVariant.
    case DataSetState::Insert: return i < editBuf_.size() ? editBuf_[i] : QVariant();
    case DataSetState::SetKey: {
        // SetKey reads whichever key buffer keyKind_ selects: lookup, range start, or otherwise
        // range end.
        const KeyBuffer& b = keyKind_ == KeyKind::Lookup ? lookup_ : (keyKind_ == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
        return i < b.values.size() ? b.values[i] : QVariant();
    }
    default: {
        const Row* r = CurrentRow();
        return r && index >= 0 && index < layout_.FieldCount() ? layout_.Value(*r, index) : QVariant();
    }
    }
}

bool RowSetDataset::GetFieldInt(int index, int& value, bool& null) const
{
    const Row* r = nullptr;
    if (!TypedReadRow(index, r, null))
        return false;
    // With no row, the result is true and value is left as the caller passed it.
    return !r || layout_.IntValue(*r, index, value);
}

bool RowSetDataset::GetFieldFloat(int index, double& value, bool& null) const
{
    const Row* r = nullptr;
    if (!TypedReadRow(index, r, null))
        return false;
    return !r || layout_.FloatValue(*r, index, value);
}

bool RowSetDataset::GetFieldText(int index, QString& value, bool& null) const
{
    const Row* r = nullptr;
    if (!TypedReadRow(index, r, null))
        return false;
    // Only the text read clears value when there is no row; the int and float reads leave it
    // untouched.
    if (!r)
        value.clear();
    return !r || layout_.TextValue(*r, index, value);
}

void RowSetDataset::SetFieldValue(int index, const QVariant& value)
{
    FollowMaster();
    const size_t i = size_t(index);
    switch (state_) {
    case DataSetState::Edit:
    case DataSetState::Insert:
        // index must lie within the edit buffer; it is not checked here.
        editBuf_[i] = value;
        modified_ = true;
        FireFieldChange(index);
        return;
    case DataSetState::SetKey: {
        KeyBuffer& b = keyKind_ == KeyKind::Lookup ? lookup_ : (keyKind_ == KeyKind::RangeStart ? rangeStart_ : rangeEnd_);
        b.values[i] = value;
        // assigned marks which key fields the caller set.
        b.assigned[i] = true;
        return;
    }
    // Browse and any other state throw.
    default: NotEditing();
    }
}

void RowSetDataset::FireFieldChange(int index)
{
    Field& f = *fields_[size_t(index)];
    if (f.OnChange)
        f.OnChange(f);
}

RowReader::RowReader(Dataset& dataset) : dataset_(dataset)
{
    // Without a typed current row, layout_ is null and typedFields_ is 0, so every read falls back
    // to the field object.
    if (!dataset.TypedCurrentRow(layout_, row_))
        layout_ = nullptr;
    typedFields_ = layout_ ? layout_->FieldCount() : 0;
}

// Each read is the dataset's typed read of that field (GetFieldInt and
// the others), or the field's own where that would not answer.
int RowReader::AsInteger(int index) const
{
    int value = 0;
    // When Typed(index) holds and either there is no row or the layout converts the value, that
    // value is returned (0 with no row). Otherwise the field object's own conversion answers.
    if (Typed(index) && (!row_ || layout_->IntValue(*row_, index, value)))
        return value;
    return dataset_.Fields(index).AsInteger();
}

double RowReader::AsFloat(int index) const
{
    double value = 0;
    if (Typed(index) && (!row_ || layout_->FloatValue(*row_, index, value)))
        return value;
    return dataset_.Fields(index).AsFloat();
}

QString RowReader::AsString(int index) const
{
    QString value;
    if (Typed(index) && (!row_ || layout_->TextValue(*row_, index, value)))
        return value;
    return dataset_.Fields(index).AsString();
}

}  // namespace lhp

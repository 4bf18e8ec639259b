// Compact rows of the row engine: each row is one heap block holding its
// values by field type, so that a table of a million rows costs about the
// size of its file rather than a QVariant and a string per value.
//
// Block: the row's number, then a null bit per field, a "wide" bit per
// field, one fixed slot per field (4 bytes for whole numbers and dates, 8
// for floating numbers, 1 for logicals, 4 for texts: the end of the text in
// the block's text area), then the texts one after another. A table with a
// single-byte code page keeps each text that the code page can hold as its
// bytes (as the file holds it); other texts are UTF-16 ("wide"). A block's
// values never change once built (a posted row gets a new block under the
// same number); only its number is renewed when a table takes up rows it
// kept over a close.
//
// Comparisons work on the typed slots (no QVariant): numbers by value,
// dates by day, logicals false before true, nulls before everything, and
// texts by the table's text order.
#pragma once

#include "platform/Dataset.h"
#include "platform/LargeBlock.h"
#include "platform/TextCodec.h"

#include <QVarLengthArray>

#include <cstring>
#include <memory>
#include <optional>

namespace lhp {

// How the text keys of a table compare.
struct TextOrder {
    enum class Kind {
        CodeUnits,  // UTF-16 code units (queries and in-memory tables)
        Bytes,      // the bytes of `codepage` (Paradox sort order 0)
        Czech,      // Czech collation, letter case ignored, then case
    };
    Kind kind = Kind::CodeUnits;
    Codepage codepage = Codepage::Windows1250;
};

// Negative, zero or positive as text `a` sorts before, with or after `b`.
int CompareText(QStringView a, QStringView b, const TextOrder& order);

struct RowBlock;
class ByteRanks;
class RowBuilder;
class RowArena;

// The layout of the rows of one table, from its field types.
class RowLayout {
public:
    // `narrow`: the code page texts are kept in where they fit.
    void Build(const std::vector<FieldType>& types, std::optional<Codepage> narrow = std::nullopt);
    int FieldCount() const { return int(slots_.size()); }

    // A new block holding `values` (converted to the field types).
    RowBlock* Pack(quint64 seq, const std::vector<QVariant>& values, RowArena* arena = nullptr) const;
    // A new block holding the builder's values (its texts decide narrow or
    // wide on the way).
    RowBlock* Pack(quint64 seq, RowBuilder& builder, RowArena* arena = nullptr) const;
    // Frees a block of its own; one of an arena stays until the arena goes.
    static void Free(RowBlock* row);

    bool IsNull(const RowBlock& row, int field) const;  // inline below
    QVariant Value(const RowBlock& row, int field) const;
    // A field's value without a QVariant, when the field is of that kind:
    // a whole number (not a date), a whole or floating number, a text.
    // False for a field of another kind; a null field reads as 0 or "".
    bool IntValue(const RowBlock& row, int field, int& value) const;    // inline below
    bool FloatValue(const RowBlock& row, int field, double& value) const;  // inline below
    bool TextValue(const RowBlock& row, int field, QString& value) const;

    // How a field is held: the typed accessors below read a field that is
    // not null straight from its slot (no QVariant), for writers of many
    // rows.
    enum class Slot : quint8 { Int, Float, Bool, Date, Text };
    Slot SlotOf(int field) const { return slots_[size_t(field)].kind; }
    qint32 IntAt(const RowBlock& row, int field) const;     // Int; Date as its Julian day
    double FloatAt(const RowBlock& row, int field) const;
    bool BoolAt(const RowBlock& row, int field) const;
    // A text kept narrow: its bytes in the layout's narrow code page.
    // False for a text kept wide (UTF-16).
    bool NarrowText(const RowBlock& row, int field, const unsigned char*& data, qsizetype& bytes) const;
    // Below 0x80 every narrow byte stands for the character of that code.
    bool NarrowAsciiSame() const;
    void Unpack(const RowBlock& row, std::vector<QVariant>& values) const;
    // One field of two rows of this layout.
    int Compare(const RowBlock& a, const RowBlock& b, int field, const TextOrder& order) const;

    // A value as a field of this layout holds it once packed, so that rows
    // are compared with a key without packing a row for it.
    struct KeyValue {
        bool null = true;
        qint64 number = 0;  // whole numbers, dates (Julian day), logicals
        double real = 0;
        QString text;
    };
    // `value` as Pack converts it into `field`.
    void SetKeyValue(KeyValue& key, int field, const QVariant& value) const;
    // What Compare gives for the row and a row packed with the key's value.
    // Inline for whole numbers, dates and numbers: every search of a key
    // (a master's row, a range, a lookup) compares a few of them.
    int CompareToKey(const RowBlock& row, int field, const KeyValue& key, const TextOrder& order) const;

private:
    friend class RowBuilder;
    struct SlotInfo {
        Slot kind;
        quint16 offset;   // from the start of the slots
        int previousText; // slot offset of the text field before, -1 for none
    };
    struct TextRef {
        const unsigned char* data;
        qsizetype bytes;
        bool wide;
    };
    TextRef Text(const RowBlock& row, int field) const;
    // CompareToKey for a field held as a logical or a text.
    int CompareOtherToKey(const RowBlock& row, int field, const KeyValue& key, const TextOrder& order) const;
    QString Decoded(const TextRef& text) const;
    // The text as UTF-16, decoded into `buffer` when narrow.
    QStringView View(const TextRef& text, QVarLengthArray<char16_t, 128>& buffer) const;

    std::vector<SlotInfo> slots_;
    std::vector<int> textFields_;  // in field order
    int nullBytes_ = 0;
    int slotBytes_ = 0;
    int textStart_ = 0;
    std::optional<Codepage> narrow_;
    const ByteRanks* ranks_ = nullptr;
};

// One row's values by type before packing, for back ends that read typed
// values (no QVariant on the way). Texts are views: what they view must
// stay until the row is packed.
class RowBuilder {
public:
    // Every field null, for a row of `layout`.
    void Reset(const RowLayout& layout);
    // The flag alone (see Reset).
    void SetNull(int field) { values_[size_t(field)].null = true; }
    void SetInt(int field, qint32 v) { Set(field).number = v; }
    void SetDouble(int field, double v) { Set(field).real = v; }
    void SetBool(int field, bool v) { Set(field).number = v ? 1 : 0; }
    void SetDate(int field, qint32 julianDay) { Set(field).number = julianDay; }
    void SetText(int field, QStringView v) { Set(field).text = v; }
    // A text given as the bytes of a single-byte code page (as a table file
    // holds it): kept as those bytes when the layout's code page is the
    // same and holds every character, decoded otherwise.
    void SetBytes(int field, const char* data, qsizetype length, Codepage codepage)
    {
        Value& v = Set(field);
        v.bytes = data;
        v.byteCount = length;
        v.codepage = codepage;
        v.asciiOnly = false;
    }
    // A text of characters below 0x80 given as their bytes.
    void SetAscii(int field, const char* data, qsizetype length)
    {
        SetBytes(field, data, length, Codepage::Latin1);
        values_[size_t(field)].asciiOnly = true;
    }
    // A text the builder keeps until the row is packed.
    void SetOwnedText(int field, QString v)
    {
        converted_.push_back(std::move(v));
        SetText(field, converted_.back());
    }
    // Converted to the field's type.
    void SetVariant(int field, const QVariant& v);

private:
    friend class RowLayout;
    struct Value {
        bool null = true;
        bool wide = false;
        bool ascii = false;  // every character below 0x80 (set by packing)
        qint64 number = 0;
        double real = 0;
        QStringView text;
        const char* bytes = nullptr;  // SetBytes: the text's code-page bytes
        qsizetype byteCount = 0;
        bool asciiOnly = false;  // SetAscii: the bytes are below 0x80
        Codepage codepage = Codepage::Windows1250;
        bool listed = false;     // in set_
    };
    Value& Set(int field)
    {
        Value& v = values_[size_t(field)];
        v.null = false;
        v.bytes = nullptr;
        if (!v.listed) {
            v.listed = true;
            set_.push_back(field);
        }
        return v;
    }
    const RowLayout* layout_ = nullptr;
    // Every value not listed in set_ is null: most fields of a plan's rows
    // are, and packing and the next reset look at the fields set alone.
    std::vector<Value> values_;
    std::vector<int> set_;  // the fields set since the reset, each once
    std::vector<QString> converted_;
};

// Blocks of the rows loaded with a table, carved out of large chunks
// (a row of its own in the heap costs more in allocation than in size);
// freed all at once.
class RowArena {
public:
    void* Allocate(size_t bytes);
    void Clear()
    {
        chunks_.clear();
        left_ = held_ = 0;
    }

private:
    // The chunks grow with the table (1 MiB, 1, 2, 4, then 8 MiB each): a
    // small table keeps one, a large one gets chunks of huge pages.
    std::vector<LargeBlock> chunks_;
    unsigned char* next_ = nullptr;
    size_t left_ = 0;
    size_t held_ = 0;  // bytes of all chunks
};

struct RowBlock {
    quint64 seq : 63;
    quint64 inArena : 1;  // carved out of a RowArena, freed with it
    // null bits, slots and texts follow
    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
    const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(this + 1); }
};

inline bool RowLayout::IsNull(const RowBlock& row, int field) const
{
    return (row.Data()[field / 8] >> (field % 8)) & 1;
}

// Inline, as the typed reads of the loaders and the filling loops take
// them a field at a time.
inline bool RowLayout::IntValue(const RowBlock& row, int field, int& value) const
{
    const SlotInfo& s = slots_[size_t(field)];
    if (s.kind != Slot::Int)
        return false;
    qint32 v = 0;
    if (!IsNull(row, field))
        std::memcpy(&v, row.Data() + 2 * nullBytes_ + s.offset, sizeof v);
    value = int(v);
    return true;
}

inline bool RowLayout::FloatValue(const RowBlock& row, int field, double& value) const
{
    const SlotInfo& s = slots_[size_t(field)];
    const unsigned char* slot = row.Data() + 2 * nullBytes_ + s.offset;
    if (s.kind == Slot::Float) {
        double v = 0.0;
        if (!IsNull(row, field))
            std::memcpy(&v, slot, sizeof v);
        value = v;
    } else if (s.kind == Slot::Int) {
        qint32 v = 0;
        if (!IsNull(row, field))
            std::memcpy(&v, slot, sizeof v);
        value = double(v);
    } else {
        return false;
    }
    return true;
}

inline int RowLayout::CompareToKey(const RowBlock& row, int field, const KeyValue& key, const TextOrder& order) const
{
    const SlotInfo& s = slots_[size_t(field)];
    if (s.kind != Slot::Int && s.kind != Slot::Date && s.kind != Slot::Float)
        return CompareOtherToKey(row, field, key, order);
    const bool an = IsNull(row, field);
    if (an || key.null)
        return an == key.null ? 0 : (an ? -1 : 1);
    const unsigned char* x = row.Data() + 2 * nullBytes_ + s.offset;
    if (s.kind == Slot::Float) {
        double a;
        std::memcpy(&a, x, sizeof a);
        return a < key.real ? -1 : (key.real < a ? 1 : 0);
    }
    qint32 a;
    std::memcpy(&a, x, sizeof a);
    const qint32 b = qint32(key.number);
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace lhp

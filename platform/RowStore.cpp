// Compact row blocks: packing values by field type, reading them back and
// comparing them without QVariant.
#include "platform/RowStore.h"

#include "platform/Collation.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>


namespace lhp {

// The rank of each UTF-16 code unit in the byte order of a single-byte code
// page: the byte it encodes to, or 256 + the unit for one the code page
// lacks (those sort after every byte, among themselves by code unit).
class ByteRanks {
public:
    explicit ByteRanks(Codepage cp) : ranks_(std::make_unique<std::array<quint32, 65536>>())
    {
        for (quint32 u = 0; u < 65536; ++u)
            (*ranks_)[u] = 256 + u;
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString decoded = Decode(all, cp);
        for (int i = 0; i < 256; ++i)
            fromByte_[size_t(i)] = decoded.size() == 256 ? decoded.at(i).unicode() : char16_t(i);
        if (decoded.size() != 256) {
            for (int i = 0; i < 256; ++i)
                narrowByte_[size_t(i)] = quint16(std::min<quint32>((*ranks_)[fromByte_[size_t(i)]], 256));
            return;
        }
        for (int i = 255; i >= 0; --i)  // the lowest byte wins a character two bytes decode to
            if (decoded.at(i) != QChar::ReplacementCharacter || i == 0)
                (*ranks_)[decoded.at(i).unicode()] = quint32(i);
        for (int i = 0; i < 256; ++i)
            chars_[size_t(i)] = (*ranks_)[decoded.at(i).unicode()] == quint32(i) ? decoded.at(i).unicode() : u'\uFFFD';
        for (int i = 0; i < 256; ++i)
            narrowByte_[size_t(i)] = quint16(std::min<quint32>((*ranks_)[fromByte_[size_t(i)]], 256));
        asciiSame_ = true;
        for (int i = 0; i < 0x80; ++i)
            asciiSame_ = asciiSame_ && (*ranks_)[char16_t(i)] == quint32(i) && fromByte_[size_t(i)] == char16_t(i)
                         && narrowByte_[size_t(i)] == i;
    }
    quint32 operator[](char16_t u) const { return (*ranks_)[u]; }
    // The character a byte stands for (the inverse of the ranks below 256).
    char16_t Char(unsigned char byte) const { return chars_[byte]; }
    // A byte of a text in this code page: the character it decodes to, and
    // the byte a narrow row keeps for that character (above 255 when the
    // character is kept wide).
    char16_t FromByte(unsigned char byte) const { return fromByte_[byte]; }
    quint16 NarrowByte(unsigned char byte) const { return narrowByte_[byte]; }
    // The ranks by code unit, for loops that look many up.
    const quint32* Table() const { return ranks_->data(); }
    // Below 0x80 every byte and character stands for itself (a text of
    // those is kept as it comes).
    bool AsciiSame() const { return asciiSame_; }

private:
    std::unique_ptr<std::array<quint32, 65536>> ranks_;
    std::array<char16_t, 256> chars_{};
    std::array<char16_t, 256> fromByte_{};
    std::array<quint16, 256> narrowByte_{};
    bool asciiSame_ = false;
};

namespace {

const ByteRanks& RanksOf(Codepage cp)
{
    // Asked for every text packed: a table built already is taken without
    // the once-only machinery.
    static std::atomic<const ByteRanks*> built[6];
    static std::once_flag once[6];
    static std::unique_ptr<ByteRanks> tables[6];
    const size_t i = size_t(cp) < 6 ? size_t(cp) : 0;
    if (const ByteRanks* ranks = built[i].load(std::memory_order_acquire))
        return *ranks;
    std::call_once(once[i], [&] {
        tables[i] = std::make_unique<ByteRanks>(cp);
        built[i].store(tables[i].get(), std::memory_order_release);
    });
    return *tables[i];
}

int Sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <typename T>
T Load(const unsigned char* at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

template <typename T>
void Store(unsigned char* at, T v)
{
    std::memcpy(at, &v, sizeof v);
}

template <typename T>
int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int CompareText(QStringView a, QStringView b, const TextOrder& order)
{
    switch (order.kind) {
    case TextOrder::Kind::Bytes: {
        const ByteRanks& ranks = RanksOf(order.codepage);
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const quint32 x = ranks[a[i].unicode()], y = ranks[b[i].unicode()];
            if (x != y)
                return x < y ? -1 : 1;
        }
        return Order(a.size(), b.size());
    }
    case TextOrder::Kind::Czech: return Sign(CzechCompare(a, b, CzechCase::CaseLast));
    case TextOrder::Kind::CodeUnits: break;
    }
    return Sign(a.compare(b));
}

void RowLayout::Build(const std::vector<FieldType>& types, std::optional<Codepage> narrow)
{
    narrow_ = narrow;
    ranks_ = narrow ? &RanksOf(*narrow) : nullptr;
    slots_.clear();
    textFields_.clear();
    int offset = 0, lastText = -1;
    for (FieldType t : types) {
        SlotInfo s{Slot::Text, quint16(offset), -1};
        switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::AutoInc: s.kind = Slot::Int; offset += 4; break;
        case FieldType::Float:
        case FieldType::Currency: s.kind = Slot::Float; offset += 8; break;
        case FieldType::Boolean: s.kind = Slot::Bool; offset += 1; break;
        case FieldType::Date: s.kind = Slot::Date; offset += 4; break;
        default:
            s.previousText = lastText;
            lastText = offset;
            offset += 4;
            textFields_.push_back(int(slots_.size()));
            break;
        }
        slots_.push_back(s);
    }
    nullBytes_ = (int(types.size()) + 7) / 8;
    slotBytes_ = offset;
    textStart_ = 2 * nullBytes_ + slotBytes_;
}

void RowBuilder::Reset(const RowLayout& layout)
{
    layout_ = &layout;
    // Only the fields set are cleared, and of them only the flags: a setter
    // writes every member that packing reads for its kind of value, and
    // packing reads nothing more of a null one. (A row of the plan's width
    // is reset for every row loaded and every key packed.)
    for (const int f : set_) {
        values_[size_t(f)].null = true;
        values_[size_t(f)].listed = false;
    }
    set_.clear();
    values_.resize(size_t(layout.FieldCount()));
    converted_.clear();
    converted_.reserve(values_.size());
}

void RowBuilder::SetVariant(int field, const QVariant& v)
{
    if (!v.isValid())
        return SetNull(field);
    // A value of the slot's own type is taken as it is, without Qt's
    // conversion machinery (the same value it would give).
    const int typeId = v.typeId();
    switch (layout_->slots_[size_t(field)].kind) {
    case RowLayout::Slot::Int:
        if (typeId == QMetaType::Int)
            return SetInt(field, *static_cast<const int*>(v.constData()));
        return SetInt(field, qint32(v.toLongLong()));
    case RowLayout::Slot::Float:
        if (typeId == QMetaType::Double)
            return SetDouble(field, *static_cast<const double*>(v.constData()));
        return SetDouble(field, v.toDouble());
    case RowLayout::Slot::Bool: return SetBool(field, v.toBool());
    case RowLayout::Slot::Date: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? SetDate(field, qint32(d.toJulianDay())) : SetNull(field);
    }
    case RowLayout::Slot::Text:
        if (typeId == QMetaType::QString)
            return SetText(field, *static_cast<const QString*>(v.constData()));
        converted_.push_back(v.toString());
        return SetText(field, converted_.back());
    }
}

RowBlock* RowLayout::Pack(quint64 seq, const std::vector<QVariant>& values, RowArena* arena) const
{
    thread_local RowBuilder builder;
    builder.Reset(*this);
    // A reset builder's fields are null: most of a posted row's values are
    // nulls, which are left as they are.
    for (size_t i = 0; i < slots_.size() && i < values.size(); ++i)
        if (values[i].isValid())
            builder.SetVariant(int(i), values[i]);
    return Pack(seq, builder, arena);
}

void* RowArena::Allocate(size_t bytes)
{
    constexpr size_t kFirstChunk = size_t(1) << 20;
    constexpr size_t kLargestChunk = size_t(8) << 20;
    bytes = (bytes + 7) & ~size_t(7);
    if (bytes > left_) {
        const size_t size = std::max(bytes, std::clamp(held_, kFirstChunk, kLargestChunk));
        chunks_.emplace_back(size, LargeBlock::Contents::Any);  // each block is written as it is carved
        next_ = reinterpret_cast<unsigned char*>(chunks_.back().data());
        left_ = size;
        held_ += size;
    }
    void* at = next_;
    next_ += bytes;
    left_ -= bytes;
    return at;
}

RowBlock* RowLayout::Pack(quint64 seq, RowBuilder& b, RowArena* arena) const
{
    // The texts first, to size the block: each narrow (one byte a character)
    // when the code page holds all its characters, else UTF-16 from an even
    // offset; in field order, as they are laid out.
    size_t bytes = 0;
    for (const int f : textFields_) {
        const size_t i = size_t(f);
        RowBuilder::Value& v = b.values_[i];
        if (v.null)
            continue;
        v.ascii = false;
        if (v.bytes) {
            // Code-page bytes stay bytes when every one of them has its
            // narrow byte; otherwise they are decoded and packed as any text.
            const auto* in = reinterpret_cast<const unsigned char*>(v.bytes);
            const ByteRanks& source = RanksOf(v.codepage);
            bool narrow = ranks_ && (v.codepage == *narrow_ || (v.asciiOnly && ranks_->AsciiSame()));
            if (narrow && v.asciiOnly) {
                v.ascii = true;
            } else if (narrow && source.AsciiSame()) {
                unsigned char any = 0;
                for (qsizetype k = 0; k < v.byteCount; ++k)
                    any |= in[k];
                v.ascii = any < 0x80;
            }
            for (qsizetype k = 0; narrow && !v.ascii && k < v.byteCount; ++k)
                narrow = source.NarrowByte(in[k]) <= 255;
            if (narrow) {
                v.wide = false;
                bytes += size_t(v.byteCount);
                continue;
            }
            QString decoded(v.byteCount, Qt::Uninitialized);
            for (qsizetype k = 0; k < v.byteCount; ++k)
                decoded[k] = QChar(source.FromByte(in[k]));
            b.converted_.push_back(std::move(decoded));
            v.text = b.converted_.back();
            v.bytes = nullptr;
        }
        v.wide = ranks_ == nullptr;
        const char16_t* text = v.text.utf16();
        if (!v.wide && ranks_->AsciiSame()) {
            char16_t any = 0;
            for (qsizetype k = 0; k < v.text.size(); ++k)
                any |= text[k];
            v.ascii = any < 0x80;
        }
        if (!v.wide && !v.ascii) {
            const quint32* rank = ranks_->Table();
            for (qsizetype k = 0; !v.wide && k < v.text.size(); ++k)
                v.wide = rank[text[k]] > 255;
        }
        if (v.wide)
            bytes = (bytes + 1) / 2 * 2 + size_t(v.text.size()) * 2;
        else
            bytes += size_t(v.text.size());
    }
    const size_t fixed = size_t(textStart_);
    const size_t size = sizeof(RowBlock) + fixed + bytes;
    void* memory = arena ? arena->Allocate(size) : std::malloc(size);
    if (!memory)
        throw std::bad_alloc();
    auto* row = static_cast<RowBlock*>(memory);
    row->seq = seq;
    row->inArena = arena ? 1 : 0;
    unsigned char* data = row->Data();
    // Every field starts null, the wide bits clear and the slots zero (a
    // null one stays so); most fields of a plan's rows are null. The fields
    // set then take their values and clear their null bits, and every text
    // field, in field order, the end of the texts so far.
    std::memset(data, 0, fixed);
    const size_t fields = slots_.size();
    std::memset(data, 0xFF, fields / 8);
    if (fields % 8)
        data[fields / 8] = (unsigned char)((1u << (fields % 8)) - 1);
    const auto notNull = [data](size_t i) { data[i / 8] &= (unsigned char)~(1u << (i % 8)); };
    for (const int f : b.set_) {
        const size_t i = size_t(f);
        const SlotInfo& s = slots_[i];
        const RowBuilder::Value& v = b.values_[i];
        if (v.null || s.kind == Slot::Text)
            continue;
        notNull(i);
        unsigned char* slot = data + 2 * nullBytes_ + s.offset;
        switch (s.kind) {
        case Slot::Int:
        case Slot::Date:
            Store<qint32>(slot, qint32(v.number));
            break;
        case Slot::Float:
            Store<double>(slot, v.real);
            break;
        case Slot::Bool:
            *slot = v.number ? 1 : 0;
            break;
        case Slot::Text:
            break;
        }
    }
    unsigned char* texts = data + fixed;
    quint32 end = 0;
    for (const int f : textFields_) {
        const size_t i = size_t(f);
        unsigned char* slot = data + 2 * nullBytes_ + slots_[i].offset;
        const RowBuilder::Value& v = b.values_[i];
        if (v.null) {
            Store<quint32>(slot, end);
            continue;
        }
        notNull(i);
        if (v.bytes) {
            const auto* in = reinterpret_cast<const unsigned char*>(v.bytes);
            if (v.ascii) {
                std::memcpy(texts + end, in, size_t(v.byteCount));
            } else {
                const ByteRanks& source = RanksOf(v.codepage);
                for (qsizetype k = 0; k < v.byteCount; ++k)
                    texts[end + quint32(k)] = (unsigned char)source.NarrowByte(in[k]);
            }
            end += quint32(v.byteCount);
        } else if (v.wide) {
            end = (end + 1) / 2 * 2;
            if (!v.text.isEmpty())
                std::memcpy(texts + end, v.text.utf16(), size_t(v.text.size()) * 2);
            end += quint32(v.text.size()) * 2;
            data[nullBytes_ + i / 8] |= (unsigned char)(1u << (i % 8));
        } else {
            const char16_t* text = v.text.utf16();
            unsigned char* to = texts + end;
            if (v.ascii) {
                for (qsizetype k = 0; k < v.text.size(); ++k)
                    to[k] = (unsigned char)text[k];
            } else {
                const quint32* rank = ranks_->Table();
                for (qsizetype k = 0; k < v.text.size(); ++k)
                    to[k] = (unsigned char)rank[text[k]];
            }
            end += quint32(v.text.size());
        }
        Store<quint32>(slot, end);
    }
    return row;
}

void RowLayout::Free(RowBlock* row)
{
    if (row && !row->inArena)
        std::free(row);
}

RowLayout::TextRef RowLayout::Text(const RowBlock& row, int field) const
{
    const SlotInfo& s = slots_[size_t(field)];
    const unsigned char* data = row.Data();
    const quint32 end = Load<quint32>(data + 2 * nullBytes_ + s.offset);
    quint32 begin = s.previousText < 0 ? 0 : Load<quint32>(data + 2 * nullBytes_ + s.previousText);
    const bool wide = (data[nullBytes_ + field / 8] >> (field % 8)) & 1;
    if (wide)
        begin = (begin + 1) / 2 * 2;
    return TextRef{data + textStart_ + begin, qsizetype(end - begin), wide};
}

QStringView RowLayout::View(const TextRef& text, QVarLengthArray<char16_t, 128>& buffer) const
{
    if (text.wide)
        return QStringView(reinterpret_cast<const char16_t*>(text.data), text.bytes / 2);
    buffer.resize(text.bytes);
    for (qsizetype k = 0; k < text.bytes; ++k)
        buffer[k] = ranks_->Char(text.data[k]);
    return QStringView(buffer.data(), buffer.size());
}

namespace {

// Short texts read from rows, kept decoded: a plan's rows hold the same few
// codes over and over ("SM", "1", "A"), and a copy of a kept text shares its
// data where decoding would allocate a new one (and its owner free it
// later). A slot holds the last text of its hash; the code page is part of
// the key, as the same bytes read otherwise in another one.
class DecodedTexts {
public:
    static constexpr qsizetype kLongest = 24;  // bytes of a kept text

    template <class Decode>
    QString Get(const void* page, const unsigned char* data, qsizetype bytes, Decode&& decode)
    {
        if (bytes <= 0 || bytes > kLongest)
            return decode();
        std::size_t h = reinterpret_cast<std::uintptr_t>(page) * 0x9E3779B97F4A7C15ull;
        for (qsizetype k = 0; k < bytes; ++k)
            h = (h ^ data[k]) * 1099511628211ull;
        Slot& s = slots_[(h ^ (h >> 29)) % slots_.size()];
        if (s.page == page && s.bytes == bytes && std::memcmp(s.data, data, size_t(bytes)) == 0)
            return s.text;
        s.text = decode();
        s.page = page;
        s.bytes = quint8(bytes);
        std::memcpy(s.data, data, size_t(bytes));
        return s.text;
    }

private:
    struct Slot {
        const void* page = nullptr;
        quint8 bytes = 0;
        unsigned char data[kLongest];
        QString text;
    };
    std::array<Slot, 2048> slots_{};
};

thread_local DecodedTexts decodedTexts;

}  // namespace

QString RowLayout::Decoded(const TextRef& text) const
{
    // Wide texts are keyed apart from every narrow code page by a page of
    // their own.
    static const char kWide = 0;
    if (text.wide)
        return decodedTexts.Get(&kWide, text.data, text.bytes, [&] {
            return QString(reinterpret_cast<const QChar*>(text.data), text.bytes / 2);
        });
    return decodedTexts.Get(ranks_, text.data, text.bytes, [&] {
        QString out(text.bytes, Qt::Uninitialized);
        QChar* to = out.data();
        for (qsizetype k = 0; k < text.bytes; ++k)
            to[k] = QChar(ranks_->Char(text.data[k]));
        return out;
    });
}

QVariant RowLayout::Value(const RowBlock& row, int field) const
{
    if (IsNull(row, field))
        return QVariant();
    const SlotInfo& s = slots_[size_t(field)];
    const unsigned char* slot = row.Data() + 2 * nullBytes_ + s.offset;
    switch (s.kind) {
    case Slot::Int: return QVariant(int(Load<qint32>(slot)));
    case Slot::Float: return QVariant(Load<double>(slot));
    case Slot::Bool: return QVariant(*slot != 0);
    case Slot::Date: return QVariant(QDate::fromJulianDay(Load<qint32>(slot)));
    case Slot::Text: return QVariant(Decoded(Text(row, field)));
    }
    return QVariant();
}

bool RowLayout::TextValue(const RowBlock& row, int field, QString& value) const
{
    if (slots_[size_t(field)].kind != Slot::Text)
        return false;
    if (IsNull(row, field))
        value.clear();
    else
        value = Decoded(Text(row, field));
    return true;
}

qint32 RowLayout::IntAt(const RowBlock& row, int field) const
{
    return Load<qint32>(row.Data() + 2 * nullBytes_ + slots_[size_t(field)].offset);
}

double RowLayout::FloatAt(const RowBlock& row, int field) const
{
    return Load<double>(row.Data() + 2 * nullBytes_ + slots_[size_t(field)].offset);
}

bool RowLayout::BoolAt(const RowBlock& row, int field) const
{
    return row.Data()[2 * nullBytes_ + slots_[size_t(field)].offset] != 0;
}

bool RowLayout::NarrowText(const RowBlock& row, int field, const unsigned char*& data, qsizetype& bytes) const
{
    const TextRef t = Text(row, field);
    if (t.wide)
        return false;
    data = t.data;
    bytes = t.bytes;
    return true;
}

bool RowLayout::NarrowAsciiSame() const
{
    return ranks_ && ranks_->AsciiSame();
}

void RowLayout::Unpack(const RowBlock& row, std::vector<QVariant>& values) const
{
    values.resize(slots_.size());
    for (int i = 0; i < int(slots_.size()); ++i)
        values[size_t(i)] = Value(row, i);
}

int RowLayout::Compare(const RowBlock& a, const RowBlock& b, int field, const TextOrder& order) const
{
    const bool an = IsNull(a, field), bn = IsNull(b, field);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const SlotInfo& s = slots_[size_t(field)];
    const unsigned char* x = a.Data() + 2 * nullBytes_ + s.offset;
    const unsigned char* y = b.Data() + 2 * nullBytes_ + s.offset;
    switch (s.kind) {
    case Slot::Int:
    case Slot::Date: return Order(Load<qint32>(x), Load<qint32>(y));
    case Slot::Float: return Order(Load<double>(x), Load<double>(y));
    case Slot::Bool: return Order(*x, *y);
    case Slot::Text: {
        const TextRef ta = Text(a, field), tb = Text(b, field);
        if (!ta.wide && !tb.wide && order.kind == TextOrder::Kind::Bytes && narrow_ && order.codepage == *narrow_) {
            // Narrow texts are the code page's bytes already.
            const size_t n = size_t(std::min(ta.bytes, tb.bytes));
            const int c = n ? std::memcmp(ta.data, tb.data, n) : 0;
            return c ? Sign(c) : Order(ta.bytes, tb.bytes);
        }
        if (ta.wide && tb.wide)
            return CompareText(QStringView(reinterpret_cast<const char16_t*>(ta.data), ta.bytes / 2),
                               QStringView(reinterpret_cast<const char16_t*>(tb.data), tb.bytes / 2), order);
        QVarLengthArray<char16_t, 128> da, db;
        return CompareText(View(ta, da), View(tb, db), order);
    }
    }
    return 0;
}

void RowLayout::SetKeyValue(KeyValue& key, int field, const QVariant& v) const
{
    key.null = !v.isValid();
    key.number = 0;
    key.real = 0;
    key.text.clear();
    if (key.null)
        return;
    // A key is mostly taken from a field of the type it is compared with:
    // such a value is read as it is, any other converted.
    const int type = v.typeId();
    switch (slots_[size_t(field)].kind) {
    case Slot::Int:
        key.number = type == QMetaType::Int ? *static_cast<const int*>(v.constData()) : qint32(v.toLongLong());
        break;
    case Slot::Float:
        key.real = type == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble();
        break;
    case Slot::Bool: key.number = v.toBool() ? 1 : 0; break;
    case Slot::Date: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        key.null = !d.isValid();
        key.number = d.isValid() ? qint32(d.toJulianDay()) : 0;
        break;
    }
    case Slot::Text: key.text = v.toString(); break;
    }
}

int RowLayout::CompareOtherToKey(const RowBlock& row, int field, const KeyValue& key, const TextOrder& order) const
{
    const bool an = IsNull(row, field);
    if (an || key.null)
        return an == key.null ? 0 : (an ? -1 : 1);
    const SlotInfo& s = slots_[size_t(field)];
    const unsigned char* x = row.Data() + 2 * nullBytes_ + s.offset;
    switch (s.kind) {
    case Slot::Int:
    case Slot::Date:
    case Slot::Float: break;  // compared inline
    case Slot::Bool: return Order(*x, (unsigned char)(key.number ? 1 : 0));
    case Slot::Text: {
        const TextRef t = Text(row, field);
        const QStringView k(key.text);
        if (!t.wide && order.kind == TextOrder::Kind::Bytes && narrow_ && order.codepage == *narrow_) {
            // A narrow text's bytes are its ranks in this order already.
            const quint32* rank = ranks_->Table();
            const qsizetype n = std::min(t.bytes, k.size());
            for (qsizetype i = 0; i < n; ++i) {
                const quint32 a = t.data[i], b = rank[k[i].unicode()];
                if (a != b)
                    return a < b ? -1 : 1;
            }
            return Order(t.bytes, k.size());
        }
        if (t.wide)
            return CompareText(QStringView(reinterpret_cast<const char16_t*>(t.data), t.bytes / 2), k, order);
        QVarLengthArray<char16_t, 128> buffer;
        return CompareText(View(t, buffer), k, order);
    }
    }
    return 0;
}

}  // namespace lhp

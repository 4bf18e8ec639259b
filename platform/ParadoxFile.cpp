// Paradox files through pxlib: whole-table read, whole-table write into new
// files, replacement by rename.
#include "platform/ParadoxFile.h"

#include "platform/Exception.h"
#include "platform/LargeBlock.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// pxlib's header declares C functions without extern "C".
extern "C" {
#include <paradox.h>
}

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <limits>
#include <memory>
#include <new>
#include <optional>

extern "C" long px_passwd_checksum(const char* password);  // exported, not declared
extern "C" void px_encrypt_db_block(unsigned char* src, unsigned char* dest, unsigned long encryption,
                                    unsigned long blocksize, unsigned long blockno);  // the same
extern "C" void px_decrypt_db_block(unsigned char* src, unsigned char* dest, unsigned long encryption,
                                    unsigned long blocksize, unsigned long blockno);  // the same

namespace lhp {

namespace {

// Days between the Paradox day count (1 = 1.1.0001) and the Julian day number.
constexpr qint64 kParadoxDateOffset = 1721425;

std::function<void(const QString&)>& BeforeReplaceHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void CollectError(pxdoc_t*, int level, const char* msg, void* data)
{
    if (level == PX_Warning || !data)
        return;
    auto* text = static_cast<QString*>(data);
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(msg);
}

// One pxlib document, deleted on every path out.
class PxDoc {
public:
    PxDoc() : doc_(PX_new3(CollectError, nullptr, nullptr, nullptr, &error_)) {}
    ~PxDoc()
    {
        if (doc_) {
            if (open_)
                PX_close(doc_);
            PX_delete(doc_);
        }
    }
    PxDoc(const PxDoc&) = delete;
    PxDoc& operator=(const PxDoc&) = delete;
    pxdoc_t* get() const { return doc_; }
    // Opens the document over `stream`; false when pxlib refuses it. When
    // building its block list fails, pxlib frees the list but keeps the
    // pointer to it, which deleting the document would free again.
    bool Open(FILE* stream)
    {
        if (!stream || PX_open_fp(doc_, stream) < 0) {
            doc_->px_indexdata = nullptr;
            doc_->px_indexdatalen = 0;
            return false;
        }
        open_ = true;
        return true;
    }
    void SetOpen() { open_ = true; }
    void Close()
    {
        if (open_) {
            PX_close(doc_);
            open_ = false;
        }
    }
    QString Error() const { return error_; }

private:
    QString error_;
    pxdoc_t* doc_;
    bool open_ = false;
};

Codepage CodepageOf(int number)
{
    switch (number) {
    case 1250: return Codepage::Windows1250;
    case 852: return Codepage::Cp852;
    default: return Codepage::Latin1;
    }
}

// Texts of a single-byte code page decoded through a table built once per
// code page: opening a converter for every field of every row would cost
// more than the rest of reading.
class ByteDecoder {
public:
    explicit ByteDecoder(Codepage cp)
    {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString decoded = Decode(all, cp);
        for (int i = 0; i < 256; ++i)
            map_[size_t(i)] = decoded.size() == 256 ? decoded.at(i).unicode() : char16_t(i);
    }
    QString operator()(const char* data, int len) const
    {
        QString s(len, Qt::Uninitialized);
        QChar* out = s.data();
        for (int i = 0; i < len; ++i)
            out[i] = QChar(map_[static_cast<unsigned char>(data[i])]);
        return s;
    }

private:
    std::array<char16_t, 256> map_{};
};

bool AllZero(const char* data, int len)
{
    for (int i = 0; i < len; ++i)
        if (data[i])
            return false;
    return true;
}

FieldDef DefOf(const pxfield_t& f, Codepage cp, QString& blocker)
{
    FieldDef d;
    d.Name = Decode(QByteArray(f.px_fname), cp);
    switch (f.px_ftype) {
    case pxfAlpha: d.DataType = FieldType::String; d.Size = f.px_flen; break;
    case pxfShort: d.DataType = FieldType::SmallInt; break;
    case pxfLong: d.DataType = FieldType::Integer; break;
    case pxfNumber: d.DataType = FieldType::Float; break;
    case pxfCurrency: d.DataType = FieldType::Currency; break;
    case pxfDate: d.DataType = FieldType::Date; break;
    case pxfLogical: d.DataType = FieldType::Boolean; break;
    case pxfAutoInc: d.DataType = FieldType::AutoInc; break;
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
        d.DataType = FieldType::Memo;
        if (blocker.isEmpty())
            blocker = QStringLiteral("Tabulku s poznámkovým polem '%1' nelze zapsat").arg(d.Name);
        break;
    default:
        d.DataType = FieldType::Unknown;
        if (blocker.isEmpty())
            blocker = QStringLiteral("Tabulku s polem '%1' nepodporovaného typu nelze zapsat").arg(d.Name);
        break;
    }
    return d;
}

QString Describe(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The whole file at once: its header and blocks are checked against its
// size, records are taken from its blocks, and pxlib reads the header from
// the same bytes through a memory stream.
// A table's file mapped for reading: the rows are built from it block by
// block, and each block read is let go of at once, so that while a table is
// read the process holds little more than the rows it builds. Where the file
// cannot be mapped its bytes are read whole.
class MappedTable {
public:
    explicit MappedTable(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EDatabaseError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(Describe(path), file.errorString()));
        size_ = file.size();
        if (size_ > 0) {
            void* map = mmap(nullptr, size_t(size_), PROT_READ, MAP_PRIVATE, file.handle(), 0);
            if (map != MAP_FAILED) {
                map_ = map;
                data_ = static_cast<const char*>(map);
                return;
            }
        }
        whole_ = file.readAll();
        size_ = whole_.size();
        data_ = whole_.constData();
    }
    ~MappedTable()
    {
        if (map_)
            munmap(map_, size_t(size_));
    }
    MappedTable(const MappedTable&) = delete;
    MappedTable& operator=(const MappedTable&) = delete;

    const char* Data() const { return data_; }
    qint64 Size() const { return size_; }
    // The bytes, without a copy; only to be read.
    QByteArray Bytes() const { return QByteArray::fromRawData(data_, size_); }
    // The part [from, from + length) is read. Read parts that follow one
    // another are gathered, and their pages leave the process a few MiB at a
    // time: a release per block would cost a system call and a flush of the
    // address translations for every 2 to 32 KiB. A page shared with a
    // neighbouring block comes back from the file when that block is read,
    // as the mapping is private and read-only.
    void Done(qint64 from, qint64 length) const
    {
        if (!map_ || length <= 0)
            return;
        if (from != pendingEnd_) {
            Release();
            pendingStart_ = from;
        }
        pendingEnd_ = from + length;
        if (pendingEnd_ - pendingStart_ >= kReleaseRun)
            Release();
    }

private:
    static constexpr qint64 kReleaseRun = qint64(4) << 20;

    void Release() const
    {
        const qint64 page = sysconf(_SC_PAGESIZE);
        const qint64 start = pendingStart_ / page * page;
        const qint64 end = std::min(size_, (pendingEnd_ + page - 1) / page * page);
        if (end > start)
            madvise(static_cast<char*>(map_) + start, size_t(end - start), MADV_DONTNEED);
        pendingStart_ = pendingEnd_;
    }

    void* map_ = nullptr;
    const char* data_ = nullptr;
    qint64 size_ = 0;
    QByteArray whole_;
    // The read part not yet let go of: [pendingStart_, pendingEnd_).
    mutable qint64 pendingStart_ = 0;
    mutable qint64 pendingEnd_ = 0;
};

[[noreturn]] void Damaged(const QString& path, const QString& detail)
{
    throw EDatabaseError(QStringLiteral("Tabulka %1 je poškozená: %2").arg(Describe(path), detail));
}

int U8(const QByteArray& b, int at) { return static_cast<unsigned char>(b[at]); }
int U16(const char* p) { return static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8); }
int S16(const char* p) { return static_cast<qint16>(U16(p)); }
// A short integer in the field encoding of records and index entries:
// big-endian with the sign bit flipped (1 is 80 01).
int FieldShort(const char* p)
{
    return static_cast<qint16>(((static_cast<unsigned char>(p[0]) ^ 0x80) << 8) | static_cast<unsigned char>(p[1]));
}
qint64 S32(const char* p) { return static_cast<qint32>(quint32(U16(p)) | (quint32(U16(p + 2)) << 16)); }

// Places in the fixed part of a .DB or .PX header.
constexpr int kHeadRecordSize = 0x00, kHeadHeaderSize = 0x02, kHeadFileType = 0x04, kHeadMaxTableSize = 0x05,
              kHeadNumRecords = 0x06, kHeadFileBlocks = 0x0C, kHeadFirstBlock = 0x0E, kHeadIndexRoot = 0x1E,
              kHeadIndexLevels = 0x20, kHeadNumFields = 0x21, kHeadEncryption = 0x25, kHeadVersion = 0x39,
              kHeadEncryption2 = 0x5C;
constexpr int kFixedHeadSize = 0x58;  // the common header
constexpr int kDataHeadSize = 0x78;   // with the data header of a table of level 4 and later
constexpr int kBlockHeadSize = 6;     // next block, previous block, bytes used after the first record
constexpr int kMaxBlocks = 0xFFFF;    // block links are 16-bit

// The bytes of a field in a record, by pxlib type; 0 for an unknown type.
int FieldBytes(int type, int declared)
{
    switch (type) {
    case pxfAlpha:
    case pxfBytes: return declared >= 1 ? declared : -1;
    case pxfShort: return declared == 2 ? 2 : -1;
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
    case pxfTime: return declared == 4 ? 4 : -1;
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: return declared == 8 ? 8 : -1;
    case pxfLogical: return declared == 1 ? 1 : -1;
    case pxfBCD: return 17;  // the declared byte holds the decimals
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic: return declared >= 10 ? declared : -1;  // the part kept in the record, then the pointer
    default: return 0;
    }
}

// One data block of the chain: its number, its records and the bytes the
// caller asked to keep (decrypted).
struct BlockRef {
    int number = 0;
    int records = 0;
    qint64 offset = 0;  // of the block in the file
    QByteArray kept;
};

// What a .DB or .PX header says, every count and length checked against the
// file's size and against each other before pxlib or this reader uses them.
struct Layout {
    int fileType = 0;
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;
    int perBlock = 0;
    int fileBlocks = 0;
    int numRecords = 0;
    int indexRoot = 0;
    int indexLevels = 0;
    quint32 encryption = 0;
    std::vector<int> types, lengths;
    std::vector<BlockRef> chain;  // the blocks in chain order
};

// Checks the header and walks the block chain. `index` asks for a primary
// index (.PX) rather than a table. `keep(records)` says how many bytes of a
// block's records to keep in its BlockRef.
Layout CheckLayout(const QByteArray& bytes, const QString& path, bool index, const std::function<int(int)>& keep)
{
    Layout l;
    const qint64 size = bytes.size();
    if (size < kFixedHeadSize)
        Damaged(path, QStringLiteral("soubor je kratší než hlavička"));
    const char* b = bytes.constData();
    l.fileType = U8(bytes, kHeadFileType);
    const bool table = l.fileType == pxfFileTypIndexDB || l.fileType == pxfFileTypNonIndexDB;
    if (index ? l.fileType != pxfFileTypPrimIndex : !table)
        Damaged(path, QStringLiteral("neznámý typ souboru (%1)").arg(l.fileType));
    const int version = U8(bytes, kHeadVersion);
    const int maxTableSize = U8(bytes, kHeadMaxTableSize);
    if (version < 3 || version > 15 || maxTableSize < 1 || maxTableSize > 32)
        Damaged(path, QStringLiteral("neznámá verze nebo velikost bloku"));
    const int fieldsAt = table && version >= 5 ? kDataHeadSize : kFixedHeadSize;
    l.headerSize = U16(b + kHeadHeaderSize);
    if (l.headerSize < fieldsAt || l.headerSize > size)
        Damaged(path, QStringLiteral("soubor je kratší než hlavička"));
    const int numFields = S16(b + kHeadNumFields);
    if (numFields < 1 || fieldsAt + 2 * numFields > l.headerSize)
        Damaged(path, QStringLiteral("chybný počet polí (%1)").arg(numFields));
    l.recordSize = U16(b + kHeadRecordSize);
    int sum = index ? 6 : 0;  // an index entry ends with block number, count and a spare word
    for (int i = 0; i < numFields; ++i) {
        const int type = U8(bytes, fieldsAt + 2 * i);
        const int len = FieldBytes(type, U8(bytes, fieldsAt + 2 * i + 1));
        if (len == 0)
            Damaged(path, QStringLiteral("pole %1 neznámého typu %2").arg(i + 1).arg(type));
        if (len < 0)
            Damaged(path, QStringLiteral("pole %1 má chybnou délku").arg(i + 1));
        l.types.push_back(type);
        l.lengths.push_back(len);
        sum += len;
    }
    if (sum != l.recordSize)
        Damaged(path, QStringLiteral("délka záznamu %1 neodpovídá polím (%2)").arg(l.recordSize).arg(sum));
    l.blockSize = maxTableSize * 0x400;
    l.perBlock = (l.blockSize - kBlockHeadSize) / l.recordSize;
    if (l.perBlock < 1)
        Damaged(path, QStringLiteral("záznam je delší než blok"));
    l.fileBlocks = U16(b + kHeadFileBlocks);
    if (l.headerSize + qint64(l.fileBlocks) * l.blockSize > size)
        Damaged(path, QStringLiteral("bloky přesahují konec souboru"));
    const qint64 numRecords = S32(b + kHeadNumRecords);
    if (numRecords < 0 || numRecords > qint64(l.fileBlocks) * l.perBlock)
        Damaged(path, QStringLiteral("počet záznamů %1 přesahuje velikost souboru").arg(numRecords));
    l.numRecords = int(numRecords);
    l.indexRoot = U16(b + kHeadIndexRoot);
    l.indexLevels = U8(bytes, kHeadIndexLevels);
    l.encryption = quint32(S32(b + kHeadEncryption));
    if (l.encryption == 0xFF00FF00u)
        l.encryption = fieldsAt == kDataHeadSize ? quint32(S32(b + kHeadEncryption2)) : 0;

    // The chain from the first block: every link within the file, no block
    // twice, each block's count within what a block holds, and together the
    // header's count of records.
    std::vector<char> plain(l.encryption ? size_t(l.blockSize) : 0);
    std::vector<bool> seen(size_t(l.fileBlocks) + 1, false);
    qint64 total = 0;
    for (int n = U16(b + kHeadFirstBlock); n != 0;) {
        if (n > l.fileBlocks || seen[size_t(n)])
            Damaged(path, QStringLiteral("chybné propojení bloků"));
        seen[size_t(n)] = true;
        const char* block = b + l.headerSize + qint64(n - 1) * l.blockSize;
        if (l.encryption) {
            std::memcpy(plain.data(), block, size_t(l.blockSize));
            auto* data = reinterpret_cast<unsigned char*>(plain.data());
            px_decrypt_db_block(data, data, l.encryption, unsigned(l.blockSize), unsigned(n));
            block = plain.data();
        }
        const int used = S16(block + 4) + l.recordSize;
        if (used < 0 || used % l.recordSize != 0 || used / l.recordSize > l.perBlock)
            Damaged(path, QStringLiteral("blok %1 má chybnou délku").arg(n));
        BlockRef ref;
        ref.number = n;
        ref.records = used / l.recordSize;
        ref.offset = l.headerSize + qint64(n - 1) * l.blockSize;
        const int kept = std::clamp(keep(ref.records), 0, used);
        ref.kept = QByteArray(block + kBlockHeadSize, kept);
        total += ref.records;
        l.chain.push_back(std::move(ref));
        n = U16(block);
    }
    if (total != l.numRecords)
        Damaged(path, QStringLiteral("počet záznamů %1 neodpovídá blokům (%2)").arg(l.numRecords).arg(total));
    return l;
}

}  // namespace

quint32 ParadoxPasswordChecksum(const QString& password)
{
    const QByteArray bytes = password.toLatin1();
    return quint32(px_passwd_checksum(bytes.constData()));
}

void SetParadoxBeforeReplaceHook(std::function<void(const QString&)> hook)
{
    BeforeReplaceHook() = std::move(hook);
}

QString ParadoxCompanionFile(const QString& dbPath, const QString& extension)
{
    const QFileInfo fi(dbPath);
    const QString stem = fi.completeBaseName();
    const QString folder = fi.absolutePath();
    const QString found = FindEntryNoCase(folder, stem + extension);
    if (!found.isEmpty())
        return folder + QLatin1Char('/') + found;
    const bool lower = fi.suffix() == fi.suffix().toLower() && !fi.suffix().isEmpty();
    return folder + QLatin1Char('/') + stem + (lower ? extension.toLower() : extension.toUpper());
}

namespace {

// The files of the table at `dbPath` (found without regard to case) whose
// extension matches `extensions`, a pattern such as "PX|MB"; those of the
// .DB itself last.
QStringList TableFiles(const QString& dbPath, const QString& extensions)
{
    const QFileInfo fi(dbPath);
    const QDir dir(fi.absolutePath());
    const QRegularExpression re(QStringLiteral("^%1\\.(%2)$")
                                    .arg(QRegularExpression::escape(fi.completeBaseName()), extensions),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList files, dbFiles;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = re.match(name);
        if (m.hasMatch())
            (m.captured(1).compare(QLatin1String("DB"), Qt::CaseInsensitive) == 0 ? dbFiles : files)
                << dir.filePath(name);
    }
    return files << dbFiles;
}

const QString kSecondaryIndexes = QStringLiteral("[XY]G?[0-9A-F]{1,2}");

// Files moved aside under hidden names of their folder that no table's file
// has, all of them or none: they are deleted once what they made way for is
// done (Discard), and go back to their names otherwise, also when the
// holder goes first.
class FilesAside {
public:
    FilesAside() = default;
    FilesAside(const FilesAside&) = delete;
    FilesAside& operator=(const FilesAside&) = delete;
    ~FilesAside() { PutBack(); }

    // False when a file cannot be moved (or the file layer's write hook
    // refuses it): those moved go back, and `kept` names that file.
    bool MoveAside(const QStringList& paths, QString* kept)
    {
        for (const QString& from : paths) {
            const QFileInfo fi(from);
            const QString to = fi.dir().filePath(QStringLiteral(".%1.%2.smaz").arg(fi.fileName()).arg(qint64(::getpid())));
            if (!FileWriteAllowed(from) || !Move(from, to)) {
                PutBack();
                if (kept)
                    *kept = from;
                return false;
            }
            moved_.emplace_back(from, to);
        }
        return true;
    }

    void Discard()
    {
        for (const auto& [from, to] : moved_)
            QFile::remove(to);
        moved_.clear();
    }

private:
    static bool Move(const QString& from, const QString& to)
    {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }
    void PutBack()
    {
        for (auto it = moved_.rbegin(); it != moved_.rend(); ++it)
            Move(it->second, it->first);
        moved_.clear();
    }

    std::vector<std::pair<QString, QString>> moved_;  // the file and where it went
};

}  // namespace

bool RemoveParadoxTable(const QString& dbPath, QString* kept)
{
    if (kept)
        kept->clear();
    // The .DB goes last: until then the table is there, whole.
    FilesAside aside;
    if (!aside.MoveAside(TableFiles(dbPath, QStringLiteral("DB|PX|MB|VAL|") + kSecondaryIndexes), kept))
        return false;
    aside.Discard();
    return true;
}

void RemoveParadoxTableOrFail(const QString& dbPath)
{
    QString kept;
    if (!RemoveParadoxTable(dbPath, &kept))
        throw EDatabaseError(QStringLiteral("Soubor %1 nelze odstranit").arg(kept));
}

ParadoxContent ReadParadoxFile(const QString& path)
{
    ParadoxContent out;
    ReadParadoxFile(path, out.header, [&](const std::vector<QVariant>& row) { out.rows.push_back(row); });
    return out;
}

namespace {

// Reads the table at `path` into `hd` and hands each record's values to
// `sink`: Header() once the header is read, then per record Start(), the
// values of its non-null fields (Int, Double, Bool, Date as a Julian day,
// Bytes as the code page's bytes, Text) and End().
template <class Sink>
void ReadParadoxRecords(const QString& path, ParadoxHeader& hd, Sink& sink)
{
    const MappedTable file(path);
    if (file.Size() == 0)
        throw EDatabaseError(QStringLiteral("Tabulka %1 je prázdný soubor").arg(Describe(path)));
    const Layout layout = CheckLayout(file.Bytes(), path, false, [](int) { return 0; });
    // pxlib only reads through the stream ("rb").
    std::unique_ptr<FILE, int (*)(FILE*)> stream(
        fmemopen(const_cast<char*>(file.Data()), size_t(file.Size()), "rb"), &fclose);
    PxDoc px;  // closed before the stream it reads
    if (!px.get())
        throw EDatabaseError(QStringLiteral("Nedostatek paměti pro tabulku %1").arg(Describe(path)));
    if (!px.Open(stream.get()))
        throw EDatabaseError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(Describe(path), px.Error()));
    pxhead_t* h = px.get()->px_head;
    // pxlib read the same header; what it made of it must be what was checked.
    bool same = h->px_numfields == int(layout.types.size()) && h->px_recordsize == layout.recordSize
                && h->px_numrecords == layout.numRecords && h->px_headersize == layout.headerSize
                && qint64(h->px_fileblocks) == layout.fileBlocks && quint32(h->px_encryption) == layout.encryption;
    for (int i = 0; same && i < h->px_numfields; ++i)
        same = h->px_fields[i].px_ftype == layout.types[size_t(i)] && h->px_fields[i].px_flen == layout.lengths[size_t(i)];
    if (!same)
        Damaged(path, QStringLiteral("hlavička je nesrozumitelná"));
    hd.codepage = h->px_doscodepage;
    hd.sortOrder = static_cast<unsigned char>(h->px_sortorder);
    hd.encryption = quint32(h->px_encryption);
    hd.keyFields = std::clamp(int(h->px_primarykeyfields), 0, h->px_numfields);
    hd.autoInc = qint32(h->px_autoinc);
    const Codepage cp = CodepageOf(hd.codepage);
    const int nf = PX_get_num_fields(px.get());
    pxfield_t* pf = PX_get_fields(px.get());
    for (int i = 0; i < nf; ++i) {
        hd.fields.push_back(DefOf(pf[i], cp, hd.writeBlocker));
        hd.pxTypes.push_back(pf[i].px_ftype);
        hd.pxLengths.push_back(pf[i].px_flen);
    }
    bool hasMemo = false;
    for (const FieldDef& d : hd.fields)
        hasMemo = hasMemo || d.DataType == FieldType::Memo;
    qint64 blobFileSize = -1;  // no blob file
    if (hasMemo) {
        const QString mb = ParadoxCompanionFile(path, QStringLiteral(".MB"));
        if (QFileInfo::exists(mb) && PX_set_blob_file(px.get(), QFile::encodeName(mb).constData()) >= 0)
            blobFileSize = QFileInfo(mb).size();
    }

    sink.Header(hd);
    // The count is bounded by the file's size through the checks above; the
    // records are taken from the checked chain of blocks, in its order.
    std::vector<char> plain(layout.encryption ? size_t(layout.blockSize) : 0);
    size_t nextBlock = 0;
    int inBlock = 0;
    const char* blockData = nullptr;
    for (int r = 0; r < layout.numRecords; ++r, ++inBlock) {
        while (!blockData || inBlock == layout.chain[nextBlock - 1].records) {
            if (nextBlock > 0)
                file.Done(layout.chain[nextBlock - 1].offset, layout.blockSize);
            const BlockRef& block = layout.chain[nextBlock++];
            blockData = file.Data() + block.offset;
            if (layout.encryption) {
                std::memcpy(plain.data(), blockData, plain.size());
                auto* data = reinterpret_cast<unsigned char*>(plain.data());
                px_decrypt_db_block(data, data, layout.encryption, unsigned(layout.blockSize), unsigned(block.number));
                blockData = plain.data();
            }
            inBlock = 0;
        }
        // pxlib's readers take the record without writing to it.
        char* rec = const_cast<char*>(blockData) + kBlockHeadSize + qint64(inBlock) * layout.recordSize;
        sink.Start();
        int offset = 0;
        for (int i = 0; i < nf; ++i) {
            char* data = rec + offset;
            const int len = pf[i].px_flen;
            offset += len;
            if (AllZero(data, len))
                continue;  // a blank field is null whatever its type
            switch (pf[i].px_ftype) {
            case pxfAlpha: {
                const int used = int(strnlen(data, size_t(len)));
                if (used > 0)
                    sink.Bytes(i, data, used, cp);
                break;
            }
            case pxfShort: {
                short int s = 0;
                if (PX_get_data_short(px.get(), data, len, &s) > 0)
                    sink.Int(i, int(s));
                break;
            }
            case pxfLong:
            case pxfAutoInc: {
                long l = 0;
                if (PX_get_data_long(px.get(), data, len, &l) > 0)
                    sink.Int(i, int(l));
                break;
            }
            case pxfNumber:
            case pxfCurrency: {
                double d = 0;
                if (PX_get_data_double(px.get(), data, len, &d) > 0)
                    sink.Double(i, d);
                break;
            }
            case pxfDate: {
                long l = 0;
                if (PX_get_data_long(px.get(), data, len, &l) > 0 && l > 0)
                    sink.Date(i, qint64(l) + kParadoxDateOffset);
                break;
            }
            case pxfLogical: {
                char b = 0;
                if (PX_get_data_byte(px.get(), data, len, &b) > 0)
                    sink.Bool(i, b != 0);
                break;
            }
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb: {
                int mod = 0, size = 0;
                char* blob = nullptr;
                // pxlib allocates the length the record states: it must fit
                // in the record or in the blob file.
                const qint64 stated = quint32(S32(data + len - 6));
                if (stated > len - 10 && blobFileSize >= 0 && stated > blobFileSize)
                    Damaged(path, QStringLiteral("poznámka v záznamu %1 je delší než soubor poznámek").arg(r + 1));
                const bool readable = stated <= len - 10 || blobFileSize >= 0;
                if (readable && PX_get_data_blob(px.get(), data, len, &mod, &size, &blob) > 0 && blob) {
                    QString text = Decode(QByteArray(blob, size), cp);
                    px.get()->free(px.get(), blob);
                    sink.Text(i, std::move(text));
                } else {
                    // Without the blob file, the part kept in the record.
                    const int inl = std::max(0, len - 10);
                    sink.Text(i, Decode(QByteArray(data, int(strnlen(data, size_t(inl)))), cp));
                }
                break;
            }
            default: break;
            }
        }
        sink.End();
    }
}

// The records as rows of values.
class VariantSink {
public:
    explicit VariantSink(const std::function<void(const std::vector<QVariant>&)>& row) : row_(row) {}
    void Header(const ParadoxHeader& header)
    {
        decode_.emplace(CodepageOf(header.codepage));
        values_.resize(header.fields.size());
    }
    void Start() { std::fill(values_.begin(), values_.end(), QVariant()); }
    void Int(int i, int v) { values_[size_t(i)] = v; }
    void Double(int i, double v) { values_[size_t(i)] = v; }
    void Bool(int i, bool v) { values_[size_t(i)] = v; }
    void Date(int i, qint64 julianDay) { values_[size_t(i)] = QDate::fromJulianDay(julianDay); }
    void Bytes(int i, const char* data, int length, Codepage) { values_[size_t(i)] = (*decode_)(data, length); }
    void Text(int i, QString v) { values_[size_t(i)] = std::move(v); }
    void End() { row_(values_); }

private:
    const std::function<void(const std::vector<QVariant>&)>& row_;
    std::optional<ByteDecoder> decode_;
    std::vector<QVariant> values_;
};

// The records straight into rows of the row engine.
class BuilderSink {
public:
    explicit BuilderSink(const ParadoxRowTarget& target) : target_(target) {}
    void Header(const ParadoxHeader& header) { target_.header(header); }
    void Start() { row_ = &target_.start(); }
    void Int(int i, int v) { row_->SetInt(i, v); }
    void Double(int i, double v) { row_->SetDouble(i, v); }
    void Bool(int i, bool v) { row_->SetBool(i, v); }
    void Date(int i, qint64 julianDay) { row_->SetDate(i, qint32(julianDay)); }
    void Bytes(int i, const char* data, int length, Codepage cp) { row_->SetBytes(i, data, length, cp); }
    void Text(int i, QString v) { row_->SetOwnedText(i, std::move(v)); }
    void End() { target_.add(*row_); }

private:
    const ParadoxRowTarget& target_;
    RowBuilder* row_ = nullptr;
};

}  // namespace

void ReadParadoxFile(const QString& path, ParadoxHeader& header,
                     const std::function<void(const std::vector<QVariant>&)>& row)
{
    VariantSink sink(row);
    ReadParadoxRecords(path, header, sink);
}

int ParadoxRecordCount(const QString& path)
{
    const MappedTable file(path);
    if (file.Size() == 0)
        throw EDatabaseError(QStringLiteral("Tabulka %1 je prázdný soubor").arg(Describe(path)));
    return CheckLayout(file.Bytes(), path, false, [](int) { return 0; }).numRecords;
}

void ReadParadoxFile(const QString& path, ParadoxHeader& header, const ParadoxRowTarget& target)
{
    BuilderSink sink(target);
    ReadParadoxRecords(path, header, sink);
}


void ParadoxTypeOf(const FieldDef& def, int& pxType, int& pxLength)
{
    switch (def.DataType) {
    case FieldType::String: pxType = pxfAlpha; pxLength = std::clamp(def.Size > 0 ? def.Size : 1, 1, 255); return;
    case FieldType::SmallInt: pxType = pxfShort; pxLength = 2; return;
    case FieldType::Integer: pxType = pxfLong; pxLength = 4; return;
    case FieldType::Float: pxType = pxfNumber; pxLength = 8; return;
    case FieldType::Currency: pxType = pxfCurrency; pxLength = 8; return;
    case FieldType::Date: pxType = pxfDate; pxLength = 4; return;
    case FieldType::Boolean: pxType = pxfLogical; pxLength = 1; return;
    case FieldType::AutoInc: pxType = pxfAutoInc; pxLength = 4; return;
    default:
        throw EDatabaseError(QStringLiteral("Pole '%1' typu %2 nelze do tabulky Paradox zapsat")
                                 .arg(def.Name, FieldTypeName(def.DataType)));
    }
}

namespace {

pxfield_t* MakeFields(pxdoc_t* px, const std::vector<FieldDef>& defs, int count, Codepage cp)
{
    auto* pf = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(count), "fields"));
    for (int i = 0; i < count; ++i) {
        int type = 0, len = 0;
        ParadoxTypeOf(defs[size_t(i)], type, len);
        QByteArray name = Encode(defs[size_t(i)].Name, cp).left(25);
        pf[i].px_fname = PX_strdup(px, name.constData());
        pf[i].px_ftype = char(type);
        pf[i].px_flen = len;
        pf[i].px_fdc = 0;
    }
    return pf;
}

void PutValue(pxdoc_t* px, char* data, int pxType, int len, const QVariant& v, Codepage cp)
{
    if (!v.isValid())
        return;  // the buffer is zeroed: a blank field
    switch (pxType) {
    case pxfAlpha: {
        // Printable ASCII is itself in every code page written (controls
        // are not: the IBM code pages swap some): no converter for it.
        if (v.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(v.constData());
            const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
            bool printable = true;
            for (qsizetype k = 0; k < text.size(); ++k)
                printable = printable && units[k] >= 0x20 && units[k] < 0x7F;
            if (printable) {
                const qsizetype n = std::min<qsizetype>(text.size(), len);
                for (qsizetype k = 0; k < n; ++k)
                    data[k] = char(units[k]);
                break;
            }
        }
        const QByteArray bytes = Encode(v.toString(), cp).left(len);
        std::memcpy(data, bytes.constData(), size_t(bytes.size()));
        break;
    }
    case pxfShort: PX_put_data_short(px, data, len, short(v.toInt())); break;
    case pxfLong:
    case pxfAutoInc: PX_put_data_long(px, data, len, v.toInt()); break;
    case pxfNumber:
    case pxfCurrency: PX_put_data_double(px, data, len, v.toDouble()); break;
    case pxfDate: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        if (d.isValid())
            PX_put_data_long(px, data, len, int(d.toJulianDay() - kParadoxDateOffset));
        break;
    }
    case pxfLogical: PX_put_data_byte(px, data, len, v.toBool() ? 1 : 0); break;
    default: break;
    }
}

void PutShortLE(char* at, int value)
{
    at[0] = char(value & 0xFF);
    at[1] = char((value >> 8) & 0xFF);
}

void WriteWholeFile(const QString& path, const char* data, size_t length);

// Builds the .PX of the table in `file` (read back through pxlib, which also
// proves the table readable) and writes it to `pxPath`.
void WritePrimaryIndex(char* file, size_t fileSize, const std::vector<FieldDef>& fields, int keys, Codepage cp,
                       const QString& pxPath, const QString& tablePath)
{
    std::unique_ptr<FILE, int (*)(FILE*)> dbStream(fmemopen(file, fileSize, "rb"), &fclose);
    // An index holds one entry per data block of at least 1 KiB: a quarter of
    // the table and 64 KiB for its header and last blocks leave room enough
    // (a stream that would run past the end fails, and so does the writing).
    const LargeBlock indexBuffer(fileSize / 4 + (size_t(1) << 16));
    std::unique_ptr<FILE, int (*)(FILE*)> indexStream(fmemopen(indexBuffer.data(), indexBuffer.size(), "w+"), &fclose);
    PxDoc db, index;  // closed before their streams
    if (!indexStream || !db.Open(dbStream.get()))
        throw EDatabaseError(QStringLiteral("Zapsanou tabulku %1 nelze přečíst: %2").arg(Describe(tablePath), db.Error()));
    // The index document has the key fields; pxlib adds the block number
    // and count of each entry itself. Setting the key count makes pxlib take
    // the document for a keyed table and write a table's header; the header
    // is written once more as an index's, which a table without rows (and so
    // without entries, whose writing would write the header again) keeps.
    pxfield_t* ipf = MakeFields(index.get(), fields, keys, cp);
    if (PX_create_fp(index.get(), ipf, keys, indexStream.get(), pxfFileTypPrimIndex) < 0)
        throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze vytvořit: %2").arg(Describe(tablePath), index.Error()));
    index.SetOpen();
    PX_set_value(index.get(), "numprimkeys", float(keys));
    index.get()->px_head->px_filetype = pxfFileTypPrimIndex;
    if (PX_set_value(index.get(), "codepage", float(index.get()->px_head->px_doscodepage)) < 0)
        throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze vytvořit: %2").arg(Describe(tablePath), index.Error()));
    if (db.get()->px_head->px_numrecords > 0 && PX_write_primary_index(db.get(), index.get()) < 0)
        throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze zapsat: %2").arg(Describe(tablePath), index.Error()));
    const pxhead_t* ih = index.get()->px_head;
    const size_t length = size_t(ih->px_headersize) + size_t(ih->px_fileblocks) * size_t(ih->px_maxtablesize) * 0x400;
    index.Close();
    if (fflush(indexStream.get()) != 0 || length > indexBuffer.size())
        throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze sestavit").arg(Describe(tablePath)));
    WriteWholeFile(pxPath, indexBuffer.data(), length);
}

// Writes the bytes to a new file and makes sure they are on the disk.
void WriteWholeFile(const QString& path, const char* data, size_t length)
{
    QFile f(path);
    if (!FileWriteAllowed(path))
        throw EDatabaseError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Describe(path), QStringLiteral("Permission denied")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data, qint64(length)) != qint64(length)
        || !f.flush() || ::fsync(f.handle()) != 0)
        throw EDatabaseError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Describe(path), f.errorString()));
}

void RemoveQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

// Makes the entries of the folder holding `path` durable (new names,
// renames).
void SyncFolder(const QString& path)
{
    if (!SyncFolderOf(path))
        throw EDatabaseError(QStringLiteral("Složku tabulky %1 nelze zapsat na disk").arg(Describe(path)));
}

void ReplaceFile(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw EDatabaseError(QStringLiteral("Soubor %1 nelze nahradit novým").arg(Describe(to)));
}

}  // namespace

void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password,
                      const std::vector<const std::vector<QVariant>*>& rows)
{
    WriteParadoxFile(path, header, password, rows.size(),
                     [&](size_t i) -> const std::vector<QVariant>& { return *rows[i]; });
}

namespace {

// Fills the record of the row at `index` (a zeroed buffer: a blank field
// stays zeros) and raises `autoinc` to the highest AutoInc value in it.
using RecordFiller =
    std::function<void(pxdoc_t* px, size_t index, char* record, const std::vector<int>& types,
                       const std::vector<int>& lengths, Codepage cp, qint64& autoinc)>;

void WriteRecords(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                  const RecordFiller& fill);

}  // namespace

void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                      const ParadoxRowSource& rowAt)
{
    WriteRecords(path, header, password, count,
                 [&](pxdoc_t* px, size_t index, char* rec, const std::vector<int>& types,
                     const std::vector<int>& lens, Codepage cp, qint64& autoinc) {
                     const std::vector<QVariant>& row = rowAt(index);
                     int offset = 0;
                     for (size_t i = 0; i < types.size(); ++i) {
                         const QVariant v = i < row.size() ? row[i] : QVariant();
                         PutValue(px, rec + offset, types[i], lens[i], v, cp);
                         if (types[i] == pxfAutoInc && v.isValid())
                             autoinc = std::max<qint64>(autoinc, v.toInt());
                         offset += lens[i];
                     }
                 });
}

void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password,
                      const RowLayout& layout, const std::vector<RowBlock*>& rows)
{
    // Printable ASCII of a narrow text is copied as it is, as PutValue
    // copies it from a string; anything else goes the way of the value.
    const bool asciiSame = layout.NarrowAsciiSame();
    WriteRecords(path, header, password, rows.size(),
                 [&](pxdoc_t* px, size_t index, char* rec, const std::vector<int>& types,
                     const std::vector<int>& lens, Codepage cp, qint64& autoinc) {
                     const RowBlock& row = *rows[index];
                     int offset = 0;
                     for (size_t i = 0; i < types.size(); offset += lens[i], ++i) {
                         const int f = int(i);
                         if (f >= layout.FieldCount() || layout.IsNull(row, f))
                             continue;  // blank
                         char* data = rec + offset;
                         const int type = types[i], len = lens[i];
                         switch (layout.SlotOf(f)) {
                         case RowLayout::Slot::Int:
                             if (type == pxfShort) {
                                 PX_put_data_short(px, data, len, short(layout.IntAt(row, f)));
                                 continue;
                             }
                             if (type == pxfLong || type == pxfAutoInc) {
                                 const qint32 v = layout.IntAt(row, f);
                                 PX_put_data_long(px, data, len, v);
                                 if (type == pxfAutoInc)
                                     autoinc = std::max<qint64>(autoinc, v);
                                 continue;
                             }
                             break;
                         case RowLayout::Slot::Float:
                             if (type == pxfNumber || type == pxfCurrency) {
                                 PX_put_data_double(px, data, len, layout.FloatAt(row, f));
                                 continue;
                             }
                             break;
                         case RowLayout::Slot::Date:
                             if (type == pxfDate) {
                                 PX_put_data_long(px, data, len, int(layout.IntAt(row, f) - kParadoxDateOffset));
                                 continue;
                             }
                             break;
                         case RowLayout::Slot::Bool:
                             if (type == pxfLogical) {
                                 PX_put_data_byte(px, data, len, layout.BoolAt(row, f) ? 1 : 0);
                                 continue;
                             }
                             break;
                         case RowLayout::Slot::Text: {
                             const unsigned char* bytes = nullptr;
                             qsizetype n = 0;
                             if (type == pxfAlpha && asciiSame && layout.NarrowText(row, f, bytes, n)) {
                                 bool printable = true;
                                 for (qsizetype k = 0; k < n; ++k)
                                     printable = printable && bytes[k] >= 0x20 && bytes[k] < 0x7F;
                                 if (printable) {
                                     std::memcpy(data, bytes, size_t(std::min<qsizetype>(n, len)));
                                     continue;
                                 }
                             }
                             break;
                         }
                         }
                         const QVariant v = layout.Value(row, f);
                         PutValue(px, data, type, len, v, cp);
                         if (type == pxfAutoInc)
                             autoinc = std::max<qint64>(autoinc, v.toInt());
                     }
                 });
}

namespace {

void WriteRecords(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                  const RecordFiller& fill)
{
    if (!header.writeBlocker.isEmpty())
        throw EDatabaseError(header.writeBlocker);
    const Codepage cp = CodepageOf(header.codepage);
    const int nf = int(header.fields.size());
    const int keys = std::clamp(header.keyFields, 0, nf);
    std::vector<int> types(static_cast<size_t>(nf)), lens(static_cast<size_t>(nf));
    for (int i = 0; i < nf; ++i)
        ParadoxTypeOf(header.fields[size_t(i)], types[size_t(i)], lens[size_t(i)]);

    const QString newDb = path + QStringLiteral(".new");
    const QString pxPath = ParadoxCompanionFile(path, QStringLiteral(".PX"));
    const QString newPx = pxPath + QStringLiteral(".new");
    RemoveQuietly(newDb);
    RemoveQuietly(newPx);
    try {
        // The header comes from pxlib (an empty table with the fields, code
        // page, key count, password and sort order); the data blocks are laid
        // out here, in key order, each full but the last. pxlib's own record
        // writer seeks and re-reads for every byte, which made rewriting a
        // large table take seconds.
        const int fileType = keys > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB;
        // Room for the longest header a field list can give (255 fields of
        // long names stay under 16 KiB) and then some; a header that would
        // not fit is refused below rather than cut.
        const LargeBlock headBuffer(size_t(1) << 16);
        std::unique_ptr<FILE, int (*)(FILE*)> headStream(fmemopen(headBuffer.data(), headBuffer.size(), "w+"), &fclose);
        PxDoc px;  // closed before its stream
        if (!headStream)
            throw EDatabaseError(QStringLiteral("Nedostatek paměti pro tabulku %1").arg(Describe(path)));
        pxfield_t* pf = MakeFields(px.get(), header.fields, nf, cp);
        if (PX_create_fp(px.get(), pf, nf, headStream.get(), fileType) < 0)
            throw EDatabaseError(QStringLiteral("Tabulku %1 nelze vytvořit: %2").arg(Describe(path), px.Error()));
        px.SetOpen();
        PX_set_value(px.get(), "codepage", float(header.codepage));
        if (keys > 0)
            PX_set_value(px.get(), "numprimkeys", float(keys));
        PX_set_parameter(px.get(), "tablename", QFileInfo(path).fileName().toLatin1().constData());
        if (!password.isEmpty())
            PX_set_parameter(px.get(), "password", password.toLatin1().constData());
        pxhead_t* h = px.get()->px_head;
        h->px_sortorder = char(header.sortOrder);

        const int headerSize = h->px_headersize;
        if (headerSize <= 0 || size_t(headerSize) > headBuffer.size())
            throw EDatabaseError(QStringLiteral("Hlavička tabulky %1 je příliš dlouhá").arg(Describe(path)));
        const int blockSize = h->px_maxtablesize * 0x400;
        const int recordSize = h->px_recordsize;
        const int perBlock = (blockSize - kBlockHeadSize) / recordSize;
        if (perBlock < 1)
            throw EDatabaseError(QStringLiteral("Záznam tabulky %1 je příliš dlouhý").arg(Describe(path)));
        const qint64 n = qint64(count);
        const qint64 blocks = (n + perBlock - 1) / perBlock;
        if (blocks > kMaxBlocks)
            throw EDatabaseError(QStringLiteral("Tabulka %1 by potřebovala %2 bloků, soubor Paradox jich pojme nejvýš %3; "
                                                "tabulka zůstává beze změny")
                                     .arg(Describe(path))
                                     .arg(blocks)
                                     .arg(kMaxBlocks));
        // Zeroed by the allocator (fresh pages for a large table), not by a
        // pass of its own: blank fields and the blocks' unused ends are zeros.
        const LargeBlock file(size_t(headerSize) + size_t(blocks) * size_t(blockSize));
        // The counter never goes back: numbers of deleted rows are not handed
        // out again.
        qint64 autoinc = std::max<qint64>(header.autoInc, 0);
        for (int b = 0; b < int(blocks); ++b) {
            char* block = file.data() + headerSize + size_t(b) * size_t(blockSize);
            const int first = b * perBlock;
            const int count = int(std::min<qint64>(perBlock, n - first));
            PutShortLE(block, b + 1 < blocks ? b + 2 : 0);      // next block
            PutShortLE(block + 2, b);                            // previous block
            PutShortLE(block + 4, (count - 1) * recordSize);     // bytes after the first record
            for (int r = 0; r < count; ++r)
                fill(px.get(), size_t(first + r), block + kBlockHeadSize + r * recordSize, types, lens, cp, autoinc);
            if (h->px_encryption)
                px_encrypt_db_block(reinterpret_cast<unsigned char*>(block), reinterpret_cast<unsigned char*>(block),
                                    h->px_encryption, unsigned(blockSize), unsigned(b + 1));
        }
        h->px_numrecords = int(n);
        h->px_fileblocks = int(blocks);
        h->px_firstblock = blocks > 0 ? 1 : 0;
        h->px_lastblock = int(blocks);
        h->px_autoinc = long(autoinc);
        // pxlib writes the header whenever a value is set; this writes it
        // once more with the counts of the blocks laid out above.
        PX_set_value(px.get(), "codepage", float(header.codepage));
        px.Close();
        if (fflush(headStream.get()) != 0)
            throw EDatabaseError(QStringLiteral("Tabulku %1 nelze sestavit").arg(Describe(path)));
        std::memcpy(file.data(), headBuffer.data(), size_t(headerSize));

        // Both new files reach the disk, and their names the folder, before
        // either replaces an old one: a crash leaves either the old table or
        // the new one, at worst with the old index, which the next opening
        // for writing rebuilds.
        WriteWholeFile(newDb, file.data(), file.size());
        if (keys > 0)
            WritePrimaryIndex(file.data(), file.size(), header.fields, keys, cp, newPx, path);
        SyncFolder(path);
        // The old files the new table has no counterpart of (its secondary
        // indexes, and its primary index when it has no key) go aside while
        // the old table is still whole: one that cannot be removed stops the
        // write here, and none stays beside the new table.
        FilesAside stale;
        QString kept;
        if (!stale.MoveAside(TableFiles(path, keys > 0 ? kSecondaryIndexes : QStringLiteral("PX|") + kSecondaryIndexes),
                             &kept))
            throw EDatabaseError(QStringLiteral("Soubor %1 nelze odstranit").arg(kept));
        if (BeforeReplaceHook())
            BeforeReplaceHook()(path);
        ReplaceFile(newDb, path);
        stale.Discard();
        if (keys > 0) {
            if (BeforeReplaceHook())
                BeforeReplaceHook()(pxPath);
            ReplaceFile(newPx, pxPath);
        }
    } catch (...) {
        RemoveQuietly(newDb);
        RemoveQuietly(newPx);
        throw;
    }
    SyncFolder(path);
}

}  // namespace

namespace {

// True when the primary index at `pxPath` describes the table laid out in
// `table`: its entries of the lowest level name the table's data blocks in
// chain order, each with its count of records and the key of its first
// record. An unreadable index does not.
bool IndexMatches(const QString& pxPath, const Layout& table, int keys, int keyLength)
{
    QFile f(pxPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    Layout index;
    try {
        index = CheckLayout(bytes, pxPath, true, [](int) { return std::numeric_limits<int>::max(); });
    } catch (const EDatabaseError&) {
        return false;
    }
    if (int(index.types.size()) != keys || index.indexLevels > 2)
        return false;
    for (int i = 0; i < keys; ++i)
        if (index.types[size_t(i)] != table.types[size_t(i)] || index.lengths[size_t(i)] != table.lengths[size_t(i)])
            return false;
    struct Entry {
        QByteArray key;
        int block, records;
    };
    std::vector<Entry> lowest;
    for (const BlockRef& b : index.chain) {
        if (index.indexLevels == 2 && b.number == index.indexRoot)
            continue;  // the entries of the upper level
        for (int r = 0; r < b.records; ++r) {
            const char* at = b.kept.constData() + qint64(r) * index.recordSize;
            lowest.push_back({QByteArray(at, keyLength), FieldShort(at + keyLength), FieldShort(at + keyLength + 2)});
        }
    }
    size_t next = 0;
    for (const BlockRef& b : table.chain) {
        if (b.records == 0)
            continue;
        if (next >= lowest.size())
            return false;
        const Entry& e = lowest[next++];
        if (e.block != b.number || e.records != b.records || e.key != b.kept)
            return false;
    }
    return next == lowest.size();
}

}  // namespace

bool RepairParadoxPrimaryIndex(const QString& path, const ParadoxHeader& header)
{
    const int keys = std::clamp(header.keyFields, 0, int(header.fields.size()));
    if (keys == 0 || !header.writeBlocker.isEmpty())
        return false;
    // A missing index waits for the table's next write: nothing to check.
    const QString pxPath = ParadoxCompanionFile(path, QStringLiteral(".PX"));
    if (!QFileInfo::exists(pxPath))
        return false;
    // Only the block heads and each block's first key are read for the check:
    // the mapped file is not taken in whole unless the index is rebuilt.
    const MappedTable file(path);
    const QByteArray bytes = file.Bytes();
    int keyLength = 0;
    for (int i = 0; i < keys; ++i) {
        int type = 0, length = 0;
        ParadoxTypeOf(header.fields[size_t(i)], type, length);
        keyLength += length;
    }
    const Layout table = CheckLayout(bytes, path, false, [keyLength](int records) { return records > 0 ? keyLength : 0; });
    if (IndexMatches(pxPath, table, keys, keyLength))
        return false;
    const QString newPx = pxPath + QStringLiteral(".new");
    RemoveQuietly(newPx);
    try {
        WritePrimaryIndex(const_cast<char*>(file.Data()), size_t(file.Size()), header.fields, keys, CodepageOf(header.codepage), newPx, path);
        SyncFolder(path);
        ReplaceFile(newPx, pxPath);
    } catch (...) {
        RemoveQuietly(newPx);
        throw;
    }
    SyncFolder(path);
    return true;
}

}  // namespace lhp

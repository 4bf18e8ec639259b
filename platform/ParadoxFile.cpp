// Paradox files through pxlib: whole-table read, whole-table write into new
// files, replacement by rename.
#include "platform/ParadoxFile.h"

#include "platform/Exception.h"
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
#include <unistd.h>
#include <cstring>
#include <memory>

extern "C" long px_passwd_checksum(const char* password);  // exported, not declared
extern "C" void px_encrypt_db_block(unsigned char* src, unsigned char* dest, unsigned long encryption,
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

void RemoveParadoxSecondaryIndexes(const QString& dbPath)
{
    const QFileInfo fi(dbPath);
    QDir dir(fi.absolutePath());
    const QRegularExpression re(QStringLiteral("^%1\\.(X|Y)(G)?[0-9A-F]{1,2}$")
                                    .arg(QRegularExpression::escape(fi.completeBaseName())),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : dir.entryList(QDir::Files))
        if (re.match(name).hasMatch())
            dir.remove(name);
}

ParadoxContent ReadParadoxFile(const QString& path)
{
    ParadoxContent out;
    ReadParadoxFile(path, out.header, [&](const std::vector<QVariant>& row) { out.rows.push_back(row); });
    return out;
}

void ReadParadoxFile(const QString& path, ParadoxHeader& hd,
                     const std::function<void(const std::vector<QVariant>&)>& row)
{
    // pxlib seeks and reads once per record; over the file's bytes in memory
    // that costs nothing, over the file itself it costs two system calls.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(Describe(path), file.errorString()));
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        throw EDatabaseError(QStringLiteral("Tabulka %1 je prázdný soubor").arg(Describe(path)));
    std::unique_ptr<FILE, int (*)(FILE*)> stream(fmemopen(bytes.data(), size_t(bytes.size()), "rb"), &fclose);
    PxDoc px;  // closed before the stream it reads
    if (!px.get())
        throw EDatabaseError(QStringLiteral("Nedostatek paměti pro tabulku %1").arg(Describe(path)));
    if (!stream || PX_open_fp(px.get(), stream.get()) < 0)
        throw EDatabaseError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(Describe(path), px.Error()));
    px.SetOpen();
    pxhead_t* h = px.get()->px_head;
    hd.codepage = h->px_doscodepage;
    hd.sortOrder = static_cast<unsigned char>(h->px_sortorder);
    hd.encryption = quint32(h->px_encryption);
    hd.keyFields = h->px_primarykeyfields;
    const Codepage cp = CodepageOf(hd.codepage);
    const ByteDecoder decode(cp);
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
    if (hasMemo) {
        const QString mb = ParadoxCompanionFile(path, QStringLiteral(".MB"));
        if (QFileInfo::exists(mb))
            PX_set_blob_file(px.get(), QFile::encodeName(mb).constData());
    }

    const int n = PX_get_num_records(px.get());
    std::vector<char> rec(size_t(std::max(1, PX_get_recordsize(px.get()))));
    std::vector<QVariant> values(static_cast<size_t>(nf));
    for (int r = 0; r < n; ++r) {
        if (!PX_get_record(px.get(), r, rec.data()))
            throw EDatabaseError(QStringLiteral("Záznam %1 tabulky %2 nelze přečíst: %3").arg(r + 1).arg(Describe(path), px.Error()));
        int offset = 0;
        for (int i = 0; i < nf; ++i) {
            char* data = rec.data() + offset;
            const int len = pf[i].px_flen;
            offset += len;
            values[size_t(i)] = QVariant();
            if (AllZero(data, len))
                continue;  // a blank field is null whatever its type
            QVariant v;
            switch (pf[i].px_ftype) {
            case pxfAlpha: {
                const int used = int(strnlen(data, size_t(len)));
                if (used > 0)
                    v = decode(data, used);
                break;
            }
            case pxfShort: {
                short int s = 0;
                if (PX_get_data_short(px.get(), data, len, &s) > 0)
                    v = int(s);
                break;
            }
            case pxfLong:
            case pxfAutoInc: {
                long l = 0;
                if (PX_get_data_long(px.get(), data, len, &l) > 0)
                    v = int(l);
                break;
            }
            case pxfNumber:
            case pxfCurrency: {
                double d = 0;
                if (PX_get_data_double(px.get(), data, len, &d) > 0)
                    v = d;
                break;
            }
            case pxfDate: {
                long l = 0;
                if (PX_get_data_long(px.get(), data, len, &l) > 0 && l > 0)
                    v = QDate::fromJulianDay(qint64(l) + kParadoxDateOffset);
                break;
            }
            case pxfLogical: {
                char b = 0;
                if (PX_get_data_byte(px.get(), data, len, &b) > 0)
                    v = b != 0;
                break;
            }
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb: {
                int mod = 0, size = 0;
                char* blob = nullptr;
                if (PX_get_data_blob(px.get(), data, len, &mod, &size, &blob) > 0 && blob) {
                    v = Decode(QByteArray(blob, size), cp);
                    px.get()->free(px.get(), blob);
                } else {
                    // Without the blob file, the part kept in the record.
                    const int inl = std::max(0, len - 10);
                    v = Decode(QByteArray(data, int(strnlen(data, size_t(inl)))), cp);
                }
                break;
            }
            default: break;
            }
            values[size_t(i)] = v;
        }
        row(values);
    }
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

constexpr int kBlockHeadSize = 6;  // next block, previous block, bytes used

void PutShortLE(char* at, int value)
{
    at[0] = char(value & 0xFF);
    at[1] = char((value >> 8) & 0xFF);
}

void WriteWholeFile(const QString& path, const char* data, size_t length);

// Builds the .PX of the table in `file` (read back through pxlib, which also
// proves the table readable) and writes it to `pxPath`.
void WritePrimaryIndex(std::vector<char>& file, const std::vector<FieldDef>& fields, int keys, Codepage cp,
                       const QString& pxPath, const QString& tablePath)
{
    std::unique_ptr<FILE, int (*)(FILE*)> dbStream(fmemopen(file.data(), file.size(), "rb"), &fclose);
    std::vector<char> indexBuffer(size_t(1) << 20);
    indexBuffer.resize(std::max(indexBuffer.size(), file.size() / 4 + (size_t(1) << 16)));
    std::unique_ptr<FILE, int (*)(FILE*)> indexStream(fmemopen(indexBuffer.data(), indexBuffer.size(), "w+"), &fclose);
    PxDoc db, index;  // closed before their streams
    if (!dbStream || !indexStream || PX_open_fp(db.get(), dbStream.get()) < 0)
        throw EDatabaseError(QStringLiteral("Zapsanou tabulku %1 nelze přečíst: %2").arg(Describe(tablePath), db.Error()));
    db.SetOpen();
    // The index document has the key fields; pxlib adds the block number
    // and count of each entry itself, but leaves the file type of a plain
    // table in the header.
    pxfield_t* ipf = MakeFields(index.get(), fields, keys, cp);
    if (PX_create_fp(index.get(), ipf, keys, indexStream.get(), pxfFileTypPrimIndex) < 0)
        throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze vytvořit: %2").arg(Describe(tablePath), index.Error()));
    index.SetOpen();
    PX_set_value(index.get(), "numprimkeys", float(keys));
    index.get()->px_head->px_filetype = pxfFileTypPrimIndex;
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
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data, qint64(length)) != qint64(length)
        || !f.flush() || ::fsync(f.handle()) != 0)
        throw EDatabaseError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Describe(path), f.errorString()));
}

void RemoveQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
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

void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                      const ParadoxRowSource& rowAt)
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
        std::vector<char> headBuffer(size_t(1) << 18);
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
        const int blockSize = h->px_maxtablesize * 0x400;
        const int recordSize = h->px_recordsize;
        const int perBlock = (blockSize - kBlockHeadSize) / recordSize;
        if (perBlock < 1)
            throw EDatabaseError(QStringLiteral("Záznam tabulky %1 je příliš dlouhý").arg(Describe(path)));
        const int n = int(count);
        const int blocks = (n + perBlock - 1) / perBlock;
        std::vector<char> file(size_t(headerSize) + size_t(blocks) * size_t(blockSize), 0);
        int autoinc = 0;
        for (int b = 0; b < blocks; ++b) {
            char* block = file.data() + headerSize + size_t(b) * size_t(blockSize);
            const int first = b * perBlock;
            const int count = std::min(perBlock, n - first);
            PutShortLE(block, b + 1 < blocks ? b + 2 : 0);      // next block
            PutShortLE(block + 2, b);                            // previous block
            PutShortLE(block + 4, (count - 1) * recordSize);     // bytes after the first record
            for (int r = 0; r < count; ++r) {
                const std::vector<QVariant>& row = rowAt(size_t(first + r));
                char* rec = block + kBlockHeadSize + r * recordSize;
                int offset = 0;
                for (int i = 0; i < nf; ++i) {
                    const QVariant v = size_t(i) < row.size() ? row[size_t(i)] : QVariant();
                    PutValue(px.get(), rec + offset, types[size_t(i)], lens[size_t(i)], v, cp);
                    if (types[size_t(i)] == pxfAutoInc && v.isValid())
                        autoinc = std::max(autoinc, v.toInt());
                    offset += lens[size_t(i)];
                }
            }
            if (h->px_encryption)
                px_encrypt_db_block(reinterpret_cast<unsigned char*>(block), reinterpret_cast<unsigned char*>(block),
                                    h->px_encryption, unsigned(blockSize), unsigned(b + 1));
        }
        h->px_numrecords = n;
        h->px_fileblocks = blocks;
        h->px_firstblock = blocks > 0 ? 1 : 0;
        h->px_lastblock = blocks;
        h->px_autoinc = autoinc;
        // pxlib writes the header whenever a value is set; this writes it
        // once more with the counts of the blocks laid out above.
        PX_set_value(px.get(), "codepage", float(header.codepage));
        px.Close();
        if (fflush(headStream.get()) != 0)
            throw EDatabaseError(QStringLiteral("Tabulku %1 nelze sestavit").arg(Describe(path)));
        std::memcpy(file.data(), headBuffer.data(), size_t(headerSize));
        WriteWholeFile(newDb, file.data(), file.size());

        if (keys > 0)
            WritePrimaryIndex(file, header.fields, keys, cp, newPx, path);
        if (BeforeReplaceHook())
            BeforeReplaceHook()(path);
    } catch (...) {
        RemoveQuietly(newDb);
        RemoveQuietly(newPx);
        throw;
    }
    // The table first: it holds the data; the index follows it.
    ReplaceFile(newDb, path);
    if (keys > 0)
        ReplaceFile(newPx, pxPath);
    else
        RemoveQuietly(QFileInfo::exists(pxPath) ? pxPath : QString());
    RemoveParadoxSecondaryIndexes(path);
}

}  // namespace lhp

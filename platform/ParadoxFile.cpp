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

#include <cstdio>
#include <cstring>

extern "C" long px_passwd_checksum(const char* password);  // exported, not declared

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
    PxDoc px;
    if (!px.get())
        throw EDatabaseError(QStringLiteral("Nedostatek paměti pro tabulku %1").arg(Describe(path)));
    const QByteArray native = QFile::encodeName(path);
    if (PX_open_file(px.get(), native.constData()) < 0)
        throw EDatabaseError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(Describe(path), px.Error()));
    px.SetOpen();
    pxhead_t* h = px.get()->px_head;
    ParadoxHeader& hd = out.header;
    hd.codepage = h->px_doscodepage;
    hd.sortOrder = static_cast<unsigned char>(h->px_sortorder);
    hd.encryption = quint32(h->px_encryption);
    hd.keyFields = h->px_primarykeyfields;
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
    if (hasMemo) {
        const QString mb = ParadoxCompanionFile(path, QStringLiteral(".MB"));
        if (QFileInfo::exists(mb))
            PX_set_blob_file(px.get(), QFile::encodeName(mb).constData());
    }

    const int n = PX_get_num_records(px.get());
    std::vector<char> rec(size_t(std::max(1, PX_get_recordsize(px.get()))));
    out.rows.reserve(size_t(std::max(0, n)));
    for (int r = 0; r < n; ++r) {
        if (!PX_get_record(px.get(), r, rec.data()))
            throw EDatabaseError(QStringLiteral("Záznam %1 tabulky %2 nelze přečíst: %3").arg(r + 1).arg(Describe(path), px.Error()));
        std::vector<QVariant> values(static_cast<size_t>(nf));
        int offset = 0;
        for (int i = 0; i < nf; ++i) {
            char* data = rec.data() + offset;
            const int len = pf[i].px_flen;
            offset += len;
            if (AllZero(data, len))
                continue;  // a blank field is null whatever its type
            QVariant v;
            switch (pf[i].px_ftype) {
            case pxfAlpha: {
                const int used = int(strnlen(data, size_t(len)));
                const QString s = Decode(QByteArray(data, used), cp);
                if (!s.isEmpty())
                    v = s;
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
        out.rows.push_back(std::move(values));
    }
    return out;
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
        PxDoc px;
        const QByteArray dbName = QFile::encodeName(newDb);
        pxfield_t* pf = MakeFields(px.get(), header.fields, nf, cp);
        if (PX_create_file(px.get(), pf, nf, dbName.constData(), keys > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0)
            throw EDatabaseError(QStringLiteral("Tabulku %1 nelze vytvořit: %2").arg(Describe(path), px.Error()));
        px.SetOpen();
        PX_set_value(px.get(), "codepage", float(header.codepage));
        if (keys > 0)
            PX_set_value(px.get(), "numprimkeys", float(keys));
        PX_set_parameter(px.get(), "tablename", QFileInfo(path).fileName().toLatin1().constData());
        if (!password.isEmpty())
            PX_set_parameter(px.get(), "password", password.toLatin1().constData());
        px.get()->px_head->px_sortorder = char(header.sortOrder);

        std::vector<char> rec(size_t(PX_get_recordsize(px.get())));
        int recno = 0;
        for (const std::vector<QVariant>* row : rows) {
            std::fill(rec.begin(), rec.end(), 0);
            int offset = 0;
            for (int i = 0; i < nf; ++i) {
                PutValue(px.get(), rec.data() + offset, types[size_t(i)], lens[size_t(i)],
                         size_t(i) < row->size() ? (*row)[size_t(i)] : QVariant(), cp);
                offset += lens[size_t(i)];
            }
            if (PX_put_recordn(px.get(), rec.data(), recno) < 0)
                throw EDatabaseError(QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(Describe(path), px.Error()));
            ++recno;
        }
        if (keys > 0) {
            PxDoc index;
            // The index document has the key fields; pxlib adds the block
            // number and count trailer of each entry itself, but leaves the
            // file type of a plain table in the header.
            pxfield_t* ipf = MakeFields(index.get(), header.fields, keys, cp);
            const QByteArray pxName = QFile::encodeName(newPx);
            if (PX_create_file(index.get(), ipf, keys, pxName.constData(), pxfFileTypPrimIndex) < 0)
                throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze vytvořit: %2").arg(Describe(path), index.Error()));
            index.SetOpen();
            PX_set_value(index.get(), "numprimkeys", float(keys));
            index.get()->px_head->px_filetype = pxfFileTypPrimIndex;
            if (!rows.empty() && PX_write_primary_index(px.get(), index.get()) < 0)
                throw EDatabaseError(QStringLiteral("Index tabulky %1 nelze zapsat: %2").arg(Describe(path), index.Error()));
            index.Close();
        }
        px.Close();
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

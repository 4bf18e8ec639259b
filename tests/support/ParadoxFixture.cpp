/*
 * Writes a Paradox .DB through pxlib from a fixture description, and reads any table back through
 * pxlib into plain Qt values. ParseFields turns the "NAME:TYPE" text into pxlib type codes and
 * byte widths, and the writer lays each record out by those widths. The table's code page picks
 * the codec for alpha fields on both sides. Writing builds the whole file in a memory stream and
 * copies to disk only the bytes the header accounts for. Reading can attach the .PX primary index,
 * and must then hand pxlib back its own index memory and release the rest before deleting the
 * documents.
 */
#include "tests/support/ParadoxFixture.h"

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

// pxlib's header declares C functions without extern "C".
extern "C" {
#include <paradox.h>
}

#include <cstring>

namespace lhp::test {

namespace {

// Subtracted from QDate's Julian day when a date is stored and added back when one is read, so a
// date written here reads back as the same QDate.
constexpr long kDateOffset = 1721425;

// Only 852 and 1250 have codecs of their own; any other number, 0 included, encodes and decodes as
// Latin-1.
Codepage CodepageOf(int cp)
{
    return cp == 852 ? Codepage::Cp852 : (cp == 1250 ? Codepage::Windows1250 : Codepage::Latin1);
}

struct Column {
    QByteArray name;
    char type;
    int len;
};

// Parts are split at commas, then at the colon; a part with no type is alpha. Example: "ODD:A4"
// gives alpha of width 4, while "ODD" alone gives alpha of width 0. An unknown letter fails the
// test but still adds the column with type and width 0.
std::vector<Column> ParseFields(const QString& text)
{
    std::vector<Column> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList nt = part.trimmed().split(QLatin1Char(':'));
        const QString t = nt.value(1).trimmed().toUpper();
        Column c{nt.value(0).trimmed().toLatin1(), 0, 0};
        switch (t.isEmpty() ? 'A' : t.at(0).toLatin1()) {
        case 'A': c.type = pxfAlpha; c.len = t.mid(1).toInt(); break;
        case 'S': c.type = pxfShort; c.len = 2; break;
        case 'I': c.type = pxfLong; c.len = 4; break;
        case 'N': c.type = pxfNumber; c.len = 8; break;
        case 'D': c.type = pxfDate; c.len = 4; break;
        case 'L': c.type = pxfLogical; c.len = 1; break;
        case '$': c.type = pxfCurrency; c.len = 8; break;
        case '+': c.type = pxfAutoInc; c.len = 4; break;
        default: ADD_FAILURE() << "unknown fixture field type " << qPrintable(t);
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

QString WriteParadoxFixture(const QString& path, const ParadoxFixture& table)
{
    const std::vector<Column> cols = ParseFields(table.fields);
    const Codepage cp = CodepageOf(table.codepage);
    pxdoc_t* px = PX_new();
    auto* pf = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * cols.size(), "fixture fields"));
    for (size_t i = 0; i < cols.size(); ++i) {
        pf[i].px_fname = PX_strdup(px, cols[i].name.constData());
        pf[i].px_ftype = cols[i].type;
        pf[i].px_flen = cols[i].len;
        pf[i].px_fdc = 0;
    }
    QFile::remove(path);
    // Built in memory (pxlib seeks and re-reads for every byte it writes),
    // then written out at once.
    int recordSize = 0;
    for (const Column& c : cols)
        recordSize += c.len;
    // The memory stream cannot grow, so room is generous: twice the row bytes with 64 spare rows,
    // plus 1 MiB. Example: 10 rows of 30 bytes give (10+64)*30*2 + 1048576 = 1053016 bytes.
    std::vector<char> buffer((table.rows.size() + 64) * size_t(recordSize) * 2 + (size_t(1) << 20));
    FILE* stream = fmemopen(buffer.data(), buffer.size(), "w+");
    // Any key field makes the table the indexed type, which numprimkeys below then describes.
    if (PX_create_fp(px, pf, int(cols.size()), stream, table.keyFields > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0) {
        ADD_FAILURE() << "pxlib cannot create " << qPrintable(path);
        PX_delete(px);
        fclose(stream);
        return path;
    }
    // The counter goes straight into the header pxlib holds, since PX_set_value is not used for it
    // here.
    px->px_head->px_autoinc = table.autoInc;  // written with the header below
    PX_set_value(px, "codepage", float(table.codepage));
    if (table.keyFields > 0)
        PX_set_value(px, "numprimkeys", float(table.keyFields));
    if (!table.password.isEmpty())
        PX_set_parameter(px, "password", table.password.toLatin1().constData());
    // The record is zeroed for each row, so a field left unset by a null QVariant stays all zero
    // bytes, which ReadParadoxRaw reads back as blank.
    std::vector<char> rec(size_t(PX_get_recordsize(px)));
    int recno = 0;
    for (const QVariantList& row : table.rows) {
        std::fill(rec.begin(), rec.end(), 0);
        int offset = 0;
        for (size_t i = 0; i < cols.size(); ++i) {
            char* data = rec.data() + offset;
            // The offset advances before a blank field is skipped, so the fields after it keep
            // their positions.
            offset += cols[i].len;
            const QVariant v = row.value(int(i));
            if (!v.isValid())
                continue;
            switch (cols[i].type) {
            case pxfAlpha: {
                // Text is cut to the field width and copied without a terminator when it fills the
                // field.
                const QByteArray b = Encode(v.toString(), cp).left(cols[i].len);
                std::memcpy(data, b.constData(), size_t(b.size()));
                break;
            }
            case pxfShort: PX_put_data_short(px, data, 2, short(v.toInt())); break;
            case pxfLong:
            case pxfAutoInc: PX_put_data_long(px, data, 4, v.toInt()); break;
            case pxfNumber:
            case pxfCurrency: PX_put_data_double(px, data, 8, v.toDouble()); break;
            case pxfDate: PX_put_data_long(px, data, 4, int(v.toDate().toJulianDay() - kDateOffset)); break;
            case pxfLogical: PX_put_data_byte(px, data, 1, v.toBool() ? 1 : 0); break;
            }
        }
        // Records are numbered 0, 1, 2 ... in the order of table.rows.
        PX_put_recordn(px, rec.data(), recno++);
    }
    // The file's length is the header plus every block, a block being px_maxtablesize KiB.
    // Example: a 2048-byte header with 3 blocks of 2 KiB gives 2048 + 3*2*1024 = 8192 bytes.
    const size_t length = size_t(px->px_head->px_headersize)
                          + size_t(px->px_head->px_fileblocks) * size_t(px->px_head->px_maxtablesize) * 0x400;
    PX_close(px);
    PX_delete(px);
    fclose(stream);
    QFile out(path);
    // Only `length` bytes go out, not the spare room of the buffer.
    if (!out.open(QIODevice::WriteOnly) || out.write(buffer.data(), qint64(length)) != qint64(length))
        ADD_FAILURE() << "cannot write " << qPrintable(path);
    return path;
}

ParadoxRaw ReadParadoxRaw(const QString& path, bool withIndex)
{
    ParadoxRaw out;
    pxdoc_t* px = PX_new();
    if (PX_open_file(px, QFile::encodeName(path).constData()) < 0) {
        ADD_FAILURE() << "pxlib cannot open " << qPrintable(path);
        PX_delete(px);
        return out;
    }
    pxdoc_t* index = nullptr;
    // The index pxlib made on open is kept aside because PX_add_primary_index puts the .PX index
    // in its place.
    void* ownIndex = px->px_indexdata;  // built by pxlib on open; it frees it on close
    const int ownIndexLen = px->px_indexdatalen;
    if (withIndex) {
        const QFileInfo fi(path);
        // The index has the table's folder and base name; the suffix is ".px" only for a table
        // ending exactly in "db". Example: "ODDELENI.DB" gives "ODDELENI.PX".
        const QString pxPath = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName()
                               + (fi.suffix() == QLatin1String("db") ? QStringLiteral(".px") : QStringLiteral(".PX"));
        index = PX_new();
        if (PX_open_file(index, QFile::encodeName(pxPath).constData()) < 0 || PX_read_primary_index(index) < 0
            || PX_add_primary_index(px, index) < 0) {
            // Reading goes on without the index; `index` stays set, so it is still released at the
            // end.
            ADD_FAILURE() << "pxlib refuses the primary index " << qPrintable(pxPath);
        }
    }
    pxhead_t* h = px->px_head;
    out.keyFields = h->px_primarykeyfields;
    out.codepage = h->px_doscodepage;
    out.encryption = h->px_encryption;
    out.autoInc = h->px_autoinc;
    const Codepage cp = CodepageOf(out.codepage);
    const int nf = PX_get_num_fields(px);
    pxfield_t* pf = PX_get_fields(px);
    for (int i = 0; i < nf; ++i) {
        out.fieldNames << QString::fromLatin1(pf[i].px_fname);
        out.fieldTypes.push_back(pf[i].px_ftype);
        out.fieldLengths.push_back(pf[i].px_flen);
    }
    std::vector<char> rec(size_t(PX_get_recordsize(px)));
    const int n = PX_get_num_records(px);
    for (int r = 0; r < n; ++r) {
        // Reading stops at the first record pxlib refuses; the rows read so far are returned.
        if (!PX_get_record(px, r, rec.data())) {
            ADD_FAILURE() << "pxlib cannot read record " << r;
            break;
        }
        QVariantList row;
        int offset = 0;
        for (int i = 0; i < nf; ++i) {
            char* data = rec.data() + offset;
            offset += pf[i].px_flen;
            QVariant v;
            // A field of zero bytes only is a null QVariant, the same as a blank field written by
            // WriteParadoxFixture.
            bool blank = true;
            for (int k = 0; k < pf[i].px_flen; ++k)
                blank = blank && data[k] == 0;
            if (!blank) {
                switch (pf[i].px_ftype) {
                // Text ends at the first zero byte or at the field's width, whichever comes first.
                case pxfAlpha: v = Decode(QByteArray(data, int(strnlen(data, size_t(pf[i].px_flen)))), cp); break;
                case pxfShort: { short s = 0; PX_get_data_short(px, data, 2, &s); v = int(s); break; }
                case pxfLong:
                case pxfAutoInc: { long l = 0; PX_get_data_long(px, data, 4, &l); v = int(l); break; }
                case pxfNumber:
                case pxfCurrency: { double d = 0; PX_get_data_double(px, data, 8, &d); v = d; break; }
                case pxfDate: { long l = 0; PX_get_data_long(px, data, 4, &l); v = QDate::fromJulianDay(l + kDateOffset); break; }
                case pxfLogical: { char b = 0; PX_get_data_byte(px, data, 1, &b); v = b != 0; break; }
                // Any other type code leaves the value null.
                default: break;
                }
            }
            row << v;
        }
        out.rows.push_back(row);
    }
    // The index read from the .PX is released below; pxlib frees only its own.
    px->px_pindex = nullptr;
    px->px_indexdata = ownIndex;
    px->px_indexdatalen = ownIndexLen;
    PX_close(px);
    PX_delete(px);
    if (index) {
        // PX_delete leaves the entries read by PX_read_primary_index behind.
        if (auto* entries = static_cast<pxpindex_t*>(index->px_data)) {
            // Each entry's data is freed first and then the array, both through the index
            // document's own allocator.
            for (int j = 0; j < index->px_datalen; ++j)
                index->free(index, entries[j].data);
            index->free(index, entries);
            index->px_data = nullptr;
        }
        PX_close(index);
        PX_delete(index);
    }
    return out;
}

}  // namespace lhp::test

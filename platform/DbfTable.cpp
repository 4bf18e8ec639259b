/*
 * Reads a dBASE file in one pass into field definitions and rows of QVariants, and serves them as
 * a read-only FileTable. ReadDbfFile opens the file through shapelib and takes the text code page
 * from the code page string the header reports. It then maps each native field type to a FieldType
 * and decodes every record not marked deleted, cutting each field out of the raw record by its
 * byte offset. DbfTable finds its file through the session with a .DBF suffix, and on each load
 * replaces its field definitions and rows with what ReadDbfFile returns; FileTable refuses every
 * change with the message given at construction.
 */
#include "platform/DbfTable.h"

#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <memory>

namespace lhp {

namespace {

// Lets unique_ptr close the DBF handle on every exit from ReadDbfFile, including the exceptions
// thrown while reading records.
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};

// Maps the code page text from DBFGetCodePage to a Codepage: an "LDID/n" form is judged by its
// driver number, anything else by the digits or UTF-8 name it contains, with Windows-1250 as the
// fallback, also when no text is reported; for example "cp852" is upper-cased to "CP852", loses
// "CP" and matches 852.
Codepage DbfCodepage(DBFHandle h)
{
    const char* cp = DBFGetCodePage(h);
    QString s = cp ? QString::fromLatin1(cp).trimmed().toUpper() : QString();
    if (s.startsWith(QLatin1String("LDID/"))) {
        // Driver 100 is code page 852; 200 (Windows EE) and the rest 1250.
        return s.mid(5).toInt() == 0x64 ? Codepage::Cp852 : Codepage::Windows1250;
    }
    s.remove(QStringLiteral("CP"));
    if (s.contains(QLatin1String("852")))
        return Codepage::Cp852;
    if (s.contains(QLatin1String("UTF-8")) || s.contains(QLatin1String("UTF8")))
        return Codepage::Utf8;
    return Codepage::Windows1250;
}

// Numeric and date fields are parsed, not decoded by code page, so their bytes are taken as
// Latin-1 text.
QString RawText(const char* data, int len)
{
    return QString::fromLatin1(data, len);
}

}  // namespace

bool IsDbaseTableName(const QString& name)
{
    return QFileInfo(name).suffix().compare(QLatin1String("DBF"), Qt::CaseInsensitive) == 0;
}

DbfContent ReadDbfFile(const QString& path)
{
    // Checked before opening so that a missing file gets its own message instead of the general
    // open failure.
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(path));
    std::unique_ptr<DBFInfo, DbfCloser> h(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!h)
        throw EDatabaseError(QStringLiteral("Tabulku '%1' nelze otevřít jako tabulku dBASE").arg(path));
    const Codepage cp = DbfCodepage(h.get());
    DbfContent out;
    const int nf = DBFGetFieldCount(h.get());
    // Width and byte offset per field are kept so that each record can be cut up without further
    // shapelib calls; a negative field count gives empty vectors.
    std::vector<char> kinds(size_t(std::max(0, nf)));
    std::vector<int> widths(kinds.size()), offsets(kinds.size());
    int offset = 1;  // the record begins with its deletion flag
    for (int i = 0; i < nf; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(h.get(), i, name, &width, &decimals);
        const char kind = DBFGetNativeFieldType(h.get(), i);
        FieldDef def;
        def.Name = QString::fromLatin1(name).trimmed();
        switch (kind) {
        case 'N':
        // A field with width 8 and 0 decimals reads as Integer; one with width 12 or any decimals
        // reads as Float, since ten digits can exceed the range of int.
        case 'F': def.DataType = decimals == 0 && width < 10 ? FieldType::Integer : FieldType::Float; break;
        case 'L': def.DataType = FieldType::Boolean; break;
        case 'D': def.DataType = FieldType::Date; break;
        case 'M': def.DataType = FieldType::Memo; break;
        // Character fields and any type not listed fall back to String, the only type that records
        // the field width as Size.
        default:
            def.DataType = FieldType::String;
            def.Size = width;
            break;
        }
        out.fields.push_back(def);
        kinds[size_t(i)] = kind;
        widths[size_t(i)] = width;
        offsets[size_t(i)] = offset;
        offset += width;
    }
    const int n = DBFGetRecordCount(h.get());
    out.rows.reserve(size_t(std::max(0, n)));
    for (int r = 0; r < n; ++r) {
        // Because deleted records are skipped, a row's position in the result need not match its
        // record number in the file.
        if (DBFIsRecordDeleted(h.get(), r))
            continue;
        const char* rec = DBFReadTuple(h.get(), r);
        if (!rec)
            throw EDatabaseError(QStringLiteral("Záznam %1 tabulky '%2' nelze přečíst").arg(r + 1).arg(path));
        std::vector<QVariant> values(static_cast<size_t>(nf));
        for (int i = 0; i < nf; ++i) {
            const char* data = rec + offsets[size_t(i)];
            const int width = widths[size_t(i)];
            const FieldDef& def = out.fields[size_t(i)];
            QVariant v;
            switch (def.DataType) {
            case FieldType::String: {
                // Trailing blanks and NULs go, leading blanks stay.
                int used = width;
                // For a width of 6 holding "  AB  ", used ends at 4 and the value is "  AB".
                while (used > 0 && (data[used - 1] == ' ' || data[used - 1] == '\0'))
                    --used;
                // An all-blank field stays a null QVariant, not an empty string.
                if (used > 0)
                    v = Decode(QByteArray(data, used), cp);
                break;
            }
            case FieldType::Integer:
            case FieldType::Float: {
                const QString s = RawText(data, width).trimmed();
                bool ok = false;
                const double d = s.toDouble(&ok);
                if (ok)
                    v = def.DataType == FieldType::Integer ? QVariant(int(d)) : QVariant(d);
                break;
            }
            case FieldType::Boolean: {
                // Only the first byte counts; any other byte, such as a blank, leaves the value
                // null.
                const char c = width > 0 ? data[0] : ' ';
                if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
                    v = true;
                else if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
                    v = false;
                break;
            }
            case FieldType::Date: {
                // Blank or malformed dates give an invalid QDate and so stay null.
                const QDate d = QDate::fromString(RawText(data, width).trimmed(), QStringLiteral("yyyyMMdd"));
                if (d.isValid())
                    v = d;
                break;
            }
            default: break;  // memo contents live in a .DBT file this layer does not read
            }
            values[size_t(i)] = std::move(v);
        }
        out.rows.push_back(std::move(values));
    }
    return out;
}

DbfTable::DbfTable(const QString& tableName, const QString& databaseName)
    : FileTable(tableName, databaseName, QStringLiteral("Tabulky dBASE lze jen číst"))
{
}

DbfTable::~DbfTable()
{
    // Called from the derived destructor, so calls made from here still reach the DbfTable
    // overrides.
    CloseOnDestroy();
}

QString DbfTable::FilePath() const
{
    return SessionTablePath(TableName(), DatabaseName(), QStringLiteral(".DBF"));
}

void DbfTable::LoadRows()
{
    // The rows are cleared first so that a reload does not append to the old contents; if
    // ReadDbfFile throws, the table is left with no rows.
    ClearRows();
    DbfContent content = ReadDbfFile(FilePath());
    fieldDefs_.Assign(std::move(content.fields));
    for (auto& row : content.rows)
        AddLoadedRow(std::move(row));
}

}  // namespace lhp

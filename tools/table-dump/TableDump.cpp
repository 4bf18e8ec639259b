// The text form of a table: the column line and one line per row.
#include "tools/table-dump/TableDump.h"

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace lhp {

namespace {

// One code per field type, and strings and memos carry their size. For example, a string field of
// size 20 gives "A20", and an unknown type gives "?".
QString TypSloupce(const Field& f)
{
    switch (f.DataType()) {
    case FieldType::String: return QStringLiteral("A%1").arg(f.Size());
    case FieldType::SmallInt: return QStringLiteral("S");
    case FieldType::Integer: return QStringLiteral("I");
    case FieldType::Float: return QStringLiteral("N");
    case FieldType::Currency: return QStringLiteral("$");
    case FieldType::Boolean: return QStringLiteral("L");
    case FieldType::Date: return QStringLiteral("D");
    case FieldType::AutoInc: return QStringLiteral("+");
    case FieldType::Memo: return QStringLiteral("M%1").arg(f.Size());
    case FieldType::Unknown: break;
    }
    return QStringLiteral("?");
}

// Escapes backslash, tab, newline and carriage return, so each value stays inside its
// tab-separated field on one line. A string that reads exactly NULL becomes \NULL, so it cannot be
// taken for a null value.
QString Text(const QString& s)
{
    if (s == QLatin1String("NULL"))
        return QStringLiteral("\\NULL");
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// Invalid or null values give NULL, and doubles use the shortest form that reads back the same
// (0.1 gives "0.1"). Dates use ISO form, booleans TRUE or FALSE, and integers are written
// unescaped; every other type goes through Text.
QString TextHodnoty(const QVariant& hodnota)
{
    if (!hodnota.isValid() || hodnota.isNull())
        return QStringLiteral("NULL");
    switch (hodnota.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(hodnota.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return hodnota.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDate:
        return hodnota.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return hodnota.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return hodnota.toString();
    default:
        return Text(hodnota.toString());
    }
}

// The first line holds name:type for each column, joined by tabs. Then comes one line per row from
// First to Eof, which leaves the cursor at Eof.
QString VypisTabulky(Dataset& tabulka)
{
    QString out;
    QStringList sloupce;
    for (int i = 0; i < tabulka.FieldCount(); ++i) {
        const Field& f = tabulka.Fields(i);
        sloupce << f.FieldName() + QLatin1Char(':') + TypSloupce(f);
    }
    out += sloupce.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next()) {
        QStringList pole;
        for (int i = 0; i < tabulka.FieldCount(); ++i)
            pole << TextHodnoty(tabulka.Fields(i).Value());
        out += pole.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

// Opens the table at the path through NewTable, dumps it and closes it again.
QString VypisTabulky(const QString& cesta)
{
    std::unique_ptr<Dataset> t = NewTable(cesta);
    // Read-only: the dump never writes the table (not even a repaired index).
    t->SetReadOnly(true);
    t->Open();
    const QString text = VypisTabulky(*t);
    t->Close();
    return text;
}

}  // namespace lhp

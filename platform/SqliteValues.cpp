/*
 * Moves values between SQLite statements and the dataset layer. SqliteStatement prepares one
 * statement at a time and finalizes it when destroyed, raising EDatabaseError from prepare and
 * step. SqliteFieldDef and SqliteDeclType map declared column types to field types and back, and
 * BindValue writes a QVariant into a parameter. ColumnDate, ColumnValue and FetchValue read a
 * column: FetchValue sets values already of the field's kind directly and hands the rest to
 * ColumnValue, and dates from either go through ColumnDate.
 */
#include "platform/SqliteValues.h"

#include "platform/Exception.h"

#include <QRegularExpression>

#include <cmath>

namespace lhp {

QString SqliteError(sqlite3* db)
{
    // A null handle gives an empty message.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

SqliteStatement::SqliteStatement(sqlite3* db, const QByteArray& sql, int* tail) : db_(db)
{
    const char* rest = nullptr;
    // sql is passed with its byte length, so it need not end in a NUL.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt_, &rest) != SQLITE_OK) {
        const QString error = SqliteError(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw EDatabaseError(QStringLiteral("Chyba v příkazu SQL: %1").arg(error));
    }
    // Example: "select 1; select 2" gives a tail of 9, the byte after the first ";". Text of only
    // blanks or a comment prepares no statement: stmt_ stays null, Empty() reports it and nothing
    // is raised.
    if (tail)
        *tail = rest ? int(rest - sql.constData()) : int(sql.size());
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

int SqliteStatement::Step()
{
    const int rc = sqlite3_step(stmt_);
    // SQLITE_BUSY after the connection's busy timeout is raised like any other failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw EDatabaseError(QStringLiteral("Příkaz SQL selhal: %1").arg(SqliteError(db_)));
    return rc;
}

void SqliteStatement::Reset()
{
    // Clearing the bindings too means the next run starts with every parameter NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

FieldDef SqliteFieldDef(const QString& name, const QString& declType)
{
    FieldDef def;
    def.Name = name;
    // Tests run in order, so SMALLINT and TINYINT are taken before the general "INT" match.
    // Examples: "BIGINT" gives Integer, "DATETIME" Date, "NUMERIC(10,2)" Float, "CHAR(5)" a String
    // of size 5.
    const QString t = declType.trimmed().toUpper();
    static const QRegularExpression sizeRe(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = sizeRe.match(t);
    // The size is read for every type but kept only for strings.
    const int size = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (t.startsWith(QLatin1String("SMALLINT")) || t.startsWith(QLatin1String("TINYINT")))
        def.DataType = FieldType::SmallInt;
    else if (t.contains(QLatin1String("INT")))
        def.DataType = FieldType::Integer;
    else if (t.startsWith(QLatin1String("BOOL")) || t == QLatin1String("BIT"))
        def.DataType = FieldType::Boolean;
    else if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP")))
        def.DataType = FieldType::Date;
    else if (t.startsWith(QLatin1String("MONEY")) || t.startsWith(QLatin1String("CURRENCY")))
        def.DataType = FieldType::Currency;
    else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))
             || t.startsWith(QLatin1String("NUMERIC")) || t.startsWith(QLatin1String("DECIMAL")))
        def.DataType = FieldType::Float;
    else if (t.contains(QLatin1String("BLOB")) || t == QLatin1String("MEMO"))
        def.DataType = FieldType::Memo;
    else {
        def.DataType = FieldType::String;
        def.Size = size;  // 0: no limit (TEXT)
    }
    return def;
}

QString SqliteDeclType(const FieldDef& def)
{
    // Not every round trip is exact: Boolean goes out as INTEGER and reads back as Integer,
    // Currency as REAL reads back as Float, and types without a case become TEXT, read back as an
    // unlimited string.
    switch (def.DataType) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
    case FieldType::Boolean: return QStringLiteral("INTEGER");
    case FieldType::Float:
    case FieldType::Currency: return QStringLiteral("REAL");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::String: return def.Size > 0 ? QStringLiteral("VARCHAR(%1)").arg(def.Size) : QStringLiteral("TEXT");
    default: return QStringLiteral("TEXT");
    }
}

void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value, SqliteDateForm dateForm)
{
    // An invalid or null variant binds NULL, which for an INTEGER PRIMARY KEY lets SQLite choose
    // the rowid.
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    // Unsigned values pass through toLongLong into the 64-bit binding.
    case QMetaType::ULongLong: sqlite3_bind_int64(stmt, index, value.toLongLong()); return;
    case QMetaType::Bool: sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0); return;
    case QMetaType::Double: sqlite3_bind_double(stmt, index, value.toDouble()); return;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // A QDateTime is cut to its date; the time of day is not written.
        const QDate d = value.toDate();
        // QDate's Julian day number names the day from noon; subtracting 0.5 gives its midnight,
        // so day 2451545 is bound as 2451544.5.
        if (dateForm == SqliteDateForm::JulianDay)
            sqlite3_bind_double(stmt, index, double(d.toJulianDay()) - 0.5);  // midnight
        else {
            const QByteArray s = d.toString(Qt::ISODate).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since s is gone after the return.
            sqlite3_bind_text(stmt, index, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        return;
    }
    default: {
        const QByteArray s = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

QDate ColumnDate(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_FLOAT: {
        // A Julian day starts at noon: the date is that of the half day after.
        const double jd = sqlite3_column_double(stmt, column);
        // Example: 2451544.5 and 2451545.25 both become day 2451545 after adding 0.5 and flooring,
        // so any time during a day keeps its date.
        return std::isfinite(jd) ? QDate::fromJulianDay(qint64(std::floor(jd + 0.5))) : QDate();
    }
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt, column);
        constexpr qint64 kFirstJulian = 1721426, kLastJulian = 5373484;  // years 1 to 9999
        if (v >= kFirstJulian && v <= kLastJulian)
            return QDate::fromJulianDay(v);
        // Outside the range the integer is taken as UTC seconds since 1970; 86400 gives the day
        // after the epoch.
        return QDateTime::fromSecsSinceEpoch(v, Qt::UTC).date();
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int n = sqlite3_column_bytes(stmt, column);
        // The common form, "yyyy-MM-dd" (with or without a time after it),
        // without building a string.
        const auto digits = [&](int from, int count) {
            int v = 0;
            for (int k = from; k < from + count; ++k) {
                if (text[k] < '0' || text[k] > '9')
                    return -1;
                v = v * 10 + (text[k] - '0');
            }
            return v;
        };
        // text[10] is read only when n exceeds 10, the n == 10 test coming first.
        if (n >= 10 && text[4] == '-' && text[7] == '-' && (n == 10 || text[10] == ' ' || text[10] == 'T')) {
            const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            // digits returns -1 on any non-digit, so a letter among the digits sends the text to
            // the slower parse below.
            if (y >= 0 && m >= 0 && d >= 0 && QDate::isValid(y, m, d))
                return QDate(y, m, d);
        }
        const QString s = QString::fromUtf8(text, n).trimmed();
        // The ISO parse sees only the first 10 characters, dropping any time; otherwise the dotted
        // day.month.year form is tried, and if both fail the date is invalid.
        QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(s, QStringLiteral("d.M.yyyy"));
        return d;
    }
    // Blobs give an invalid date, which ColumnValue and FetchValue leave null.
    default: return QDate();
    }
}

QVariant ColumnValue(sqlite3_stmt* stmt, int column, FieldType type)
{
    const int st = sqlite3_column_type(stmt, column);
    if (st == SQLITE_NULL)
        return QVariant();
    const auto text = [&] {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    };
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
        if (st == SQLITE_TEXT) {
            bool ok = false;
            // Text such as " 12 " gives 12; text that is not a whole number gives null rather than
            // 0.
            const int v = text().trimmed().toInt(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        // nearbyint rounds in the current rounding mode, by default to nearest with ties to even,
        // so 2.5 gives 2 and 3.5 gives 4.
        if (st == SQLITE_FLOAT)
            return int(std::nearbyint(sqlite3_column_double(stmt, column)));
        return int(sqlite3_column_int64(stmt, column));
    case FieldType::Float:
    case FieldType::Currency:
        if (st == SQLITE_TEXT) {
            bool ok = false;
            const double v = text().trimmed().toDouble(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        return sqlite3_column_double(stmt, column);
    // SQLite converts the stored value to an integer first, so text that does not start with a
    // number reads as false.
    case FieldType::Boolean: return sqlite3_column_int64(stmt, column) != 0;
    case FieldType::Date: {
        const QDate d = ColumnDate(stmt, column);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default: {
        if (st == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(stmt, column);
            // Whole values below 1e15 print without a fraction, 3.0 as "3"; others use 15
            // significant digits, 2.5 as "2.5" and 1e20 as "1e+20".
            if (v == std::trunc(v) && std::fabs(v) < 1e15)
                return QString::number(qint64(v));
            return QString::number(v, 'g', 15);
        }
        return text();
    }
    }
}

void FetchValue(RowBuilder& row, int field, sqlite3_value* value, sqlite3_stmt* stmt, int column, FieldType type)
{
    // The value is read through sqlite3_value_*: each sqlite3_column_* call
    // looks the column up again. The connection serves one thread
    // (SqliteConnection::Open), so the value, which SQLite does not guard,
    // is read by that thread alone.
    const int st = sqlite3_value_type(value);
    // FetchColumn has already skipped nulls; this check covers a direct call.
    if (st == SQLITE_NULL)
        return;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
        // Only a value stored as the field's own kind is set directly; an integer field holding
        // REAL or TEXT breaks out to the ColumnValue conversion below.
        if (st == SQLITE_INTEGER)
            return row.SetInt(field, int(sqlite3_value_int64(value)));
        break;
    case FieldType::Float:
    case FieldType::Currency:
        if (st == SQLITE_INTEGER || st == SQLITE_FLOAT)
            return row.SetDouble(field, sqlite3_value_double(value));
        break;
    case FieldType::Boolean: return row.SetBool(field, sqlite3_value_int64(value) != 0);
    case FieldType::Date: break;
    default:
        if (st == SQLITE_TEXT) {
            // Texts of ASCII alone (most) as SQLite holds them, the others
            // as SQLite converts them.
            const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const int bytes = sqlite3_value_bytes(value);
            unsigned char any = 0;
            // OR-ing every byte leaves a value below 0x80 only if each byte is ASCII; an empty
            // text gives 0 and takes the ASCII path.
            for (int k = 0; k < bytes; ++k)
                any |= static_cast<unsigned char>(utf8[k]);
            if (utf8 && any < 0x80)
                return row.SetAscii(field, utf8, bytes);
            // The UTF-16 length comes back in bytes; halving it gives code units.
            const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(value));
            return row.SetText(field, QStringView(text, sqlite3_value_bytes16(value) / 2));
        }
        break;
    }
    // Date fields always end here, read through ColumnDate and stored as the Julian day number.
    if (type == FieldType::Date) {
        const QDate d = ColumnDate(stmt, column);
        if (d.isValid())
            row.SetDate(field, qint32(d.toJulianDay()));
        return;
    }
    // Values stored in another type than the column's: as ColumnValue reads
    // them. A text the conversion made is the builder's to keep: the row
    // views it until it is packed.
    const QVariant converted = ColumnValue(stmt, column, type);
    if (converted.typeId() == QMetaType::QString)
        return row.SetOwnedText(field, converted.toString());
    row.SetVariant(field, converted);
}

QString SqliteQuoted(const QString& name)
{
    QString n = name;
    // Example: my"t becomes "my""t".
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

}  // namespace lhp

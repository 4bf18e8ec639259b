// Field definitions, field value conversions and the parts of the dataset
// interface every back end shares (field lookup, ranges in one call, the
// links from a master to its details).
#include "platform/Dataset.h"

#include "platform/Exception.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace lhp {

// No check for duplicate names is made; IndexOf then finds the first of equal names.
void FieldDefs::Add(const QString& name, FieldType type, int size, bool required)
{
    items_.push_back(FieldDef{name, type, size, required});
}

int FieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Unknown, and any value outside the enumeration, falls through to "Unknown".
QString FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::SmallInt: return QStringLiteral("SmallInt");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Currency: return QStringLiteral("Currency");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::AutoInc: return QStringLiteral("AutoInc");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

// ---------------------------------------------------------------- Field

namespace {

bool IsIntegerType(FieldType t)
{
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::AutoInc;
}

bool IsFloatType(FieldType t)
{
    return t == FieldType::Float || t == FieldType::Currency;
}

// Shortest text of a float in the program's general number format: up to
// 15 significant digits, the decimal separator of the settings, whole
// numbers without decimals.
QString FloatText(double v)
{
    // A finite whole number below 1e15 in size prints as plain digits (3.0 gives "3"); the bound
    // keeps the cast to long long exact within 15 digits.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    QString s = QString::number(v, 'g', 15);
    const int e = s.indexOf(QLatin1Char('e'));
    // The exponent is rewritten without a plus sign or leading zeros: "1.5e-07" becomes "1.5E-7"
    // and "1e+20" becomes "1E20".
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const bool neg = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('+')) || neg)
            exp.remove(0, 1);
        // The loop stops at one digit, so an exponent of "00" keeps "0".
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        s = mant + QStringLiteral("E") + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    // The point is swapped for the settings' separator only after the exponent is rebuilt, so
    // "1.5E-7" reads "1,5E-7" under a comma setting.
    s.replace(QLatin1Char('.'), GlobalFormatSettings().DecimalSeparator);
    return s;
}

QString DateText(const QDate& d)
{
    return d.toString(GlobalFormatSettings().ShortDateFormat);
}

[[noreturn]] void BadValue(const QString& text, const char* what)
{
    throw EConvertError(QStringLiteral("'%1' není platná hodnota typu %2").arg(text, QString::fromLatin1(what)));
}

}  // namespace

QVariant Field::Value() const
{
    return owner_->GetFieldValue(index_);
}

bool Field::IsNull() const
{
    return !Value().isValid();
}

void Field::SetValue(const QVariant& value)
{
    owner_->SetFieldValue(index_, Convert(value));
}

QVariant Field::Convert(const QVariant& value) const
{
    // Invalid and null values become null for every column type.
    if (!value.isValid() || value.isNull())
        return QVariant();
    const FieldType t = def_.DataType;
    const int vt = value.typeId();
    const bool isText = vt == QMetaType::QString;
    if (t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown) {
        QString s;
        if (vt == QMetaType::Double)
            s = FloatText(value.toDouble());
        else if (vt == QMetaType::QDate)
            s = DateText(value.toDate());
        else if (vt == QMetaType::QDateTime)
            s = DateText(value.toDateTime().date());
        else
            s = value.toString();
        // Only String columns with a positive Size are cut to it; Memo and Unknown columns keep
        // the whole text.
        if (t == FieldType::String && def_.Size > 0 && s.size() > def_.Size)
            s.truncate(def_.Size);
        // Paradox keeps an empty text as a blank (null) field.
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    if (IsIntegerType(t)) {
        long long n = 0;
        // Text is trimmed, blank text is null, and anything that is not wholly an integer raises
        // EConvertError.
        if (isText) {
            const QString s = value.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            n = s.toLongLong(&ok);
            if (!ok)
                BadValue(value.toString(), "celé číslo");
        } else if (vt == QMetaType::Double || vt == QMetaType::Float) {
            const double d = value.toDouble();
            if (!std::isfinite(d))
                BadValue(FloatText(d), "celé číslo");
            // A double is rounded through RoundHalfEven; infinities and NaN raise instead.
            n = RoundHalfEven(d);
        } else if (vt == QMetaType::Bool) {
            n = value.toBool() ? 1 : 0;
        } else {
            n = value.toLongLong();
        }
        // The ranges are symmetric: SmallInt takes -32767..32767 and the others
        // -2147483647..2147483647, so -32768 and INT_MIN raise EDatabaseError.
        const long long lo = t == FieldType::SmallInt ? -32767 : -2147483647;
        const long long hi = t == FieldType::SmallInt ? 32767 : 2147483647;
        if (n < lo || n > hi)
            throw EDatabaseError(QStringLiteral("Hodnota %1 je mimo rozsah pole '%2'").arg(n).arg(def_.Name));
        return QVariant(int(n));
    }
    if (IsFloatType(t)) {
        if (isText) {
            // Blank text becomes null; other text must parse through TryParseFloat or it raises.
            const QString s = value.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            double d = 0;
            if (!TryParseFloat(s, d))
                BadValue(s, "číslo");
            return QVariant(d);
        }
        if (vt == QMetaType::Bool)
            return QVariant(value.toBool() ? 1.0 : 0.0);
        return QVariant(value.toDouble());
    }
    if (t == FieldType::Boolean) {
        if (isText) {
            const QString s = value.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            // Only "true", "t", "false" and "f" (any letter case) and "1" and "0" are accepted;
            // any other text raises.
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0
                || s == QLatin1String("1"))
                return QVariant(true);
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0
                || s == QLatin1String("0"))
                return QVariant(false);
            BadValue(s, "logická hodnota");
        }
        // A double reads as true when it is nonzero.
        if (vt == QMetaType::Double)
            return QVariant(value.toDouble() != 0);
        return QVariant(value.toBool());
    }
    if (t == FieldType::Date) {
        // Dates pass through, date-times lose their time, and text is parsed with the short date
        // format; any other type raises.
        if (vt == QMetaType::QDate)
            return value;
        if (vt == QMetaType::QDateTime)
            return QVariant(value.toDateTime().date());
        if (isText) {
            const QString s = value.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            const QDate d = QDate::fromString(s, GlobalFormatSettings().ShortDateFormat);
            if (!d.isValid())
                BadValue(s, "datum");
            return QVariant(d);
        }
        BadValue(value.toString(), "datum");
    }
    return value;
}

// Tries three reads in turn: the back end's text read, then its whole-number read, then the
// QVariant formatted in the program's number and date formats.
QString Field::AsString() const
{
    QString text;
    bool null = false;
    if (owner_->GetFieldText(index_, text, null))
        return text;
    // A whole number's digits, as its QVariant would give them.
    int n = 0;
    // A null whole number reads as an empty string, not "0".
    if (owner_->GetFieldInt(index_, n, null))
        return null ? QString() : QString::number(n);
    const QVariant v = Value();
    if (!v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: return FloatText(v.toDouble());
    case QMetaType::QDate: return DateText(v.toDate());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

int Field::AsInteger() const
{
    int n = 0;
    bool null = false;
    // A null field reads as 0. A double outside the int range, or one that is not finite, raises.
    // A date reads as days since 30.12.1899, so 1.1.1900 gives 2.
    if (owner_->GetFieldInt(index_, n, null))
        return null ? 0 : n;
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int: return v.toInt();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 2147483647.0)
            throw EConvertError(QStringLiteral("'%1' není platná hodnota typu celé číslo").arg(FloatText(d)));
        return int(RoundHalfEven(d));
    }
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate: return int(v.toDate().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    // Text is trimmed and must be wholly an integer, or it raises.
    default: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const int n = s.toInt(&ok);
        if (!ok)
            BadValue(v.toString(), "celé číslo");
        return n;
    }
    }
}

double Field::AsFloat() const
{
    double d = 0;
    bool null = false;
    // Like AsInteger but with no range check; Int and Double both widen to double.
    if (owner_->GetFieldFloat(index_, d, null))
        return null ? 0 : d;
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate: return double(v.toDate().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    default: {
        double d = 0;
        if (!TryParseFloat(v.toString(), d))
            BadValue(v.toString(), "číslo");
        return d;
    }
    }
}

QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return QDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // Example: 1.5 gives 31.12.1899 12:00. For -0.25, the floor -1 gives 29.12.1899, and the
    // fraction 0.75 gives 18:00.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) {
        // Days since 30.12.1899 with the time of day as the fraction.
        const double d = v.toDouble();
        const double days = std::floor(d);
        const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
        return QDateTime(date, QTime(0, 0).addMSecs(int(std::llround((d - days) * 86400000.0))));
    }
    // Any other value is read as text in the short date format and raises when it is not a valid
    // date.
    const QDate date = QDate::fromString(v.toString().trimmed(), GlobalFormatSettings().ShortDateFormat);
    if (!date.isValid())
        BadValue(v.toString(), "datum");
    return QDateTime(date, QTime(0, 0));
}

bool Field::AsBoolean() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return false;
    // Text goes through Convert, so "t" and "1" read true and unrecognised text raises.
    if (v.typeId() == QMetaType::QString)
        return Convert(v).toBool();
    return v.toBool();
}

void Field::SetAsString(const QString& text)
{
    SetValue(QVariant(text));
}

// A whole number into a whole-number field and a number into a number
// field are what Convert would give them (a whole number within the range):
// set without the conversion, as filling loops set thousands of them.
void Field::SetAsInteger(int value)
{
    const FieldType t = def_.DataType;
    // INT_MIN is excluded because Convert's range rejects it. SmallInt goes through Convert for
    // its narrower range check.
    if ((t == FieldType::Integer || t == FieldType::AutoInc) && value != std::numeric_limits<int>::min())
        owner_->SetFieldValue(index_, QVariant(value));
    else
        SetValue(QVariant(value));
}

void Field::SetAsFloat(double value)
{
    // Float and Currency columns take the double as it is; other columns convert it.
    if (IsFloatType(def_.DataType))
        owner_->SetFieldValue(index_, QVariant(value));
    else
        SetValue(QVariant(value));
}

void Field::SetAsDateTime(const QDateTime& value)
{
    // An invalid date-time clears the field.
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::SetAsBoolean(bool value)
{
    SetValue(QVariant(value));
}

// ---------------------------------------------------------------- Dataset

namespace {

// One process-wide counter serves both the field and view serials, so no number repeats across
// datasets or kinds. The first number is 1, so no dataset ever gets 0.
uint64_t NextFieldsSerial()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

Dataset::Dataset() : fieldsSerial_(NextFieldsSerial()) {}

void Dataset::RenewFieldsSerial()
{
    // New field objects also mean a new view, so both serials move together.
    fieldsSerial_ = NextFieldsSerial();
    RenewViewSerial();
}

void Dataset::RenewViewSerial()
{
    viewSerial_ = NextFieldsSerial();
}

Dataset::~Dataset()
{
    // The list is copied because a detail's MasterGone may remove itself from it while the loop
    // runs.
    const auto observers = observers_;
    for (Dataset* d : observers)
        d->MasterGone(this);
}

Field& Dataset::FieldByName(const QString& name)
{
    if (Field* f = FindField(name))
        return *f;
    // The error names the component, or the table when the component has no name.
    const QString who = Name().isEmpty() ? TableName() : Name();
    throw EDatabaseError(QStringLiteral("%1: Pole '%2' nebylo nalezeno").arg(who, name));
}

void Dataset::SetRange(const QVariantList& start, const QVariantList& end)
{
    // Values go by position into the index fields; values beyond the index fields are ignored, and
    // with fewer values the later fields are left unset.
    const auto fill = [this](const QVariantList& values) {
        const QStringList names = IndexFields();
        for (int i = 0; i < values.size() && i < names.size(); ++i)
            FieldByName(names[i]).SetValue(values[i]);
    };
    SetRangeStart();
    fill(start);
    SetRangeEnd();
    fill(end);
    ApplyRange();
}

void Dataset::AddObserver(Dataset* detail)
{
    // A detail added twice stays once in the list, so each move tells it only once.
    if (std::find(observers_.begin(), observers_.end(), detail) == observers_.end())
        observers_.push_back(detail);
}

void Dataset::RemoveObserver(Dataset* detail)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), detail), observers_.end());
}

void Dataset::DisableControls()
{
    // Details told of a move before the controls went off take that row
    // now, not the one the master moves on to while they are off.
    if (disableCount_ == 0)
        DetailsCatchUp();
    ++disableCount_;
}

void Dataset::DetailsCatchUp()
{
    for (Dataset* d : observers_)
        d->CatchUpWithMaster();
}

void Dataset::EnableControls()
{
    // An enable with no matching disable is ignored. Moves held back while disabled give a single
    // notice at the outermost enable.
    if (disableCount_ > 0)
        --disableCount_;
    if (disableCount_ == 0 && pendingNotify_) {
        pendingNotify_ = false;
        NotifyObservers();
    }
}

void Dataset::NotifyObservers()
{
    if (observers_.empty())
        return;
    // While controls are off, any number of moves collapse into one pending notice.
    if (disableCount_ > 0) {
        pendingNotify_ = true;
        return;
    }
    // A detail's reaction may add or remove observers: the ones told are
    // those there when the move happened. Masters move for every row walked,
    // and they have few details, so the list is copied without the heap.
    const QVarLengthArray<Dataset*, 8> observers(observers_.begin(), observers_.end());
    for (Dataset* d : observers)
        d->MasterChanged();
}

void Dataset::DeleteIndex(const QString& name)
{
    // The base dataset has no named indexes, so it always raises.
    throw EDatabaseError(QStringLiteral("Index '%1' nebyl nalezen").arg(name));
}

QStringList& Dataset::SQL()
{
    // SetSQL and SQLText go through this, so they raise too on datasets without statements.
    throw EDatabaseError(QStringLiteral("Datová sada '%1' nespouští příkazy SQL").arg(Name()));
}

void Dataset::SetSQL(const QString& text)
{
    // The statement of an open dataset is never changed.
    if (Active())
        throw EDatabaseError(QStringLiteral("Tuto operaci nelze provést s otevřenou datovou sadou"));
    // Splitting on '\n' is the inverse of SQLText's join.
    SQL() = text.split(QLatin1Char('\n'));
}

QString Dataset::SQLText()
{
    return SQL().join(QLatin1Char('\n'));
}

int Dataset::ExecSQL()
{
    throw EDatabaseError(QStringLiteral("Datová sada '%1' nespouští příkazy SQL").arg(Name()));
}

void Dataset::CloseOnDestroy() noexcept
{
    // The name is read before the close: a failure must not hide which
    // table lost its rows.
    QString what;
    // The name lookup is guarded because this function is noexcept; if it fails, the close still
    // runs under an empty name.
    try {
        what = TableName().isEmpty() ? Name() : TableName();
    } catch (...) {
    }
    CloseForDestructor(what, [this] { Close(); });
}

namespace {

void ReportLostWrite(const QString& what, const QString& reason) noexcept
{
    // A failing message service falls back to qWarning, and a failure there is swallowed as well,
    // so nothing leaves the noexcept function.
    try {
        QString text = QStringLiteral("Změny datové sady '%1' se nepodařilo zapsat.").arg(what);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        UI().ShowMessage(text, MessageKind::Error);
    } catch (...) {
        // The service itself failed: standard error is all that is left.
        try {
            qWarning("%s: %s", qPrintable(what), qPrintable(reason));
        } catch (...) {
        }
    }
}

}  // namespace

void CloseForDestructor(const QString& what, const std::function<void()>& close) noexcept
{
    // A program Exception gives its Message, a std::exception gives its what() text, and anything
    // else is reported with no reason.
    try {
        close();
    } catch (const Exception& e) {
        ReportLostWrite(what, e.Message);
    } catch (const std::exception& e) {
        ReportLostWrite(what, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportLostWrite(what, QString());
    }
}

}  // namespace lhp

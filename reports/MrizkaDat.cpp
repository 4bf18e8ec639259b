// The data grid over a dataset and its navigator.
#include "reports/MrizkaDat.h"

#include "reports/PrekresleniTabulek.h"

#include "platform/Exception.h"
#include "platform/NumberFormat.h"
#include "platform/UserAction.h"
#include "platform/UserInteraction.h"

namespace {

// Decides both whether a display format applies to a field and whether its cells align right.
bool JeCislo(lhp::FieldType typ)
{
    switch (typ) {
    case lhp::FieldType::SmallInt:
    case lhp::FieldType::Integer:
    case lhp::FieldType::Float:
    case lhp::FieldType::Currency:
    case lhp::FieldType::AutoInc:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Counts the '0' and '#' characters after the first '.' as decimals: "0.00" gives 2, "0." gives 0,
// and a format without a dot gives 0. Other characters are ignored.
QString FormatZobrazeni(const QString& format, double hodnota)
{
    const qsizetype tecka = format.indexOf(QLatin1Char('.'));
    int desetin = 0;
    if (tecka >= 0)
        for (qsizetype i = tecka + 1; i < format.size(); ++i)
            if (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#'))
                ++desetin;
    return lhp::FormatFixed(hodnota, desetin);
}

// `viditelne_` points into `sloupce_`. This class never changes `sloupce_` after construction, so
// those pointers stay valid.
TMrizkaDat::TMrizkaDat(lhp::Dataset& dataset, std::vector<TSloupecDat> sloupce, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataset), sloupce_(std::move(sloupce))
{
    for (const TSloupecDat& s : sloupce_)
        if (s.Visible)
            viditelne_.push_back(&s);
    Nacti();
}

// Caches a bookmark and the shown texts of every row. `data` reads only this cache, which is why
// painting never moves the dataset's cursor.
void TMrizkaDat::Nacti()
{
    beginResetModel();
    radky_.clear();
    texty_.clear();
    if (ds_.Active()) {
        // Walking the rows moves the cursor to the end, so the position is remembered and restored
        // afterwards when still valid.
        const lhp::Bookmark zde = ds_.GetBookmark();
        for (ds_.First(); !ds_.Eof(); ds_.Next()) {
            radky_.push_back(ds_.GetBookmark());
            std::vector<QString> radek;
            for (const TSloupecDat* s : viditelne_)
                radek.push_back(TextPole(*s));
            texty_.push_back(std::move(radek));
        }
        if (zde.Valid() && ds_.BookmarkValid(zde))
            ds_.GotoBookmark(zde);
    }
    endResetModel();
    const int puvodni = radek_;
    // Keeps the row index in range. For example, 5 with 3 rows gives 2, -1 with rows gives 0, and
    // no rows gives -1.
    radek_ = radky_.empty() ? -1 : std::clamp(radek_ < 0 ? 0 : radek_, 0, int(radky_.size()) - 1);
    if (radek_ >= 0)
        NaRadek(radek_);
    // Fires only when the index changes, not when a re-sort puts another record under the same
    // index.
    if (radek_ != puvodni && PriZmeneRadku)
        PriZmeneRadku(radek_);
}

int TMrizkaDat::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(radky_.size());
}

int TMrizkaDat::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(viditelne_.size());
}

// Moves the shared dataset's cursor even though the method is const. Comparing `Row` skips
// `GotoBookmark` when the cursor is already there. Returns false for a closed dataset, an index
// out of range or a stale bookmark.
bool TMrizkaDat::NaRadek(int radek) const
{
    if (!ds_.Active() || radek < 0 || radek >= int(radky_.size()) || !ds_.BookmarkValid(radky_[size_t(radek)]))
        return false;
    if (ds_.GetBookmark().Row != radky_[size_t(radek)].Row)
        ds_.GotoBookmark(radky_[size_t(radek)]);
    return true;
}

// An unknown or null field gives empty text. A format is applied only to numeric fields; other
// fields use `AsString`.
QString TMrizkaDat::TextPole(const TSloupecDat& s) const
{
    const lhp::Field* pole = ds_.FindField(s.FieldName);
    if (!pole || pole->IsNull())
        return QString();
    if (!s.DisplayFormat.isEmpty() && JeCislo(pole->DataType()))
        return FormatZobrazeni(s.DisplayFormat, pole->AsFloat());
    return pole->AsString();
}

QString TMrizkaDat::Text(int radek, int sloupec) const
{
    // Indexes outside the cache give empty text instead of failing.
    if (radek < 0 || radek >= int(texty_.size()) || sloupec < 0 || sloupec >= int(viditelne_.size()))
        return QString();
    return texty_[size_t(radek)][size_t(sloupec)];
}

QVariant TMrizkaDat::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        // The field type is looked up live on each call. A closed dataset or an unknown field
        // aligns left.
        const lhp::Field* pole = ds_.Active() ? ds_.FindField(Sloupec(index.column()).FieldName) : nullptr;
        const bool cislo = pole && JeCislo(pole->DataType());
        return QVariant::fromValue(Qt::AlignVCenter | (cislo ? Qt::AlignRight : Qt::AlignLeft));
    }
    return QVariant();
}

QVariant TMrizkaDat::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QVariant();
    if (section < 0 || section >= int(viditelne_.size()))
        return QVariant();
    const TSloupecDat& s = *viditelne_[size_t(section)];
    return s.Title.isEmpty() ? s.FieldName : s.Title;
}

// Editing needs all three: an open dataset, not read-only, and the edit capability.
bool TMrizkaDat::Upravitelna() const
{
    return ds_.Active() && !ds_.ReadOnly() && ds_.Can(lhp::Capability::Edit);
}

Qt::ItemFlags TMrizkaDat::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Upravitelna())
        f |= Qt::ItemIsEditable;
    return f;
}

// On any exception, the message is taken first. Then a pending edit or insert is cancelled so the
// dataset returns to browsing, and the error is shown. Returns whether the step finished.
bool TMrizkaDat::Proved(const std::function<void()>& krok)
{
    try {
        krok();
        return true;
    } catch (...) {
        const QString zprava = lhp::ExceptionMessage(std::current_exception());
        if (ds_.Active() && ds_.State() != lhp::DataSetState::Browse)
            ds_.Cancel();
        lhp::UI().ShowMessage(zprava, lhp::MessageKind::Error);
        return false;
    }
}

bool TMrizkaDat::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // `NaRadek` positions the cursor first, so `Edit` and `Post` act on the record of the edited
    // cell.
    if (role != Qt::EditRole || !index.isValid() || !Upravitelna() || !NaRadek(index.row()))
        return false;
    const QString jmeno = Sloupec(index.column()).FieldName;
    const bool hotovo = Proved([&] {
        ds_.Edit();
        // The field converts the trimmed text. A failed conversion throws, and `Proved` handles
        // it.
        ds_.FieldByName(jmeno).SetAsString(value.toString().trimmed());
        ds_.Post();
    });
    // The post may have moved the row within its view (a live result keeps
    // its place; a table re-sorts by its key): read again.
    Nacti();
    // Write-through and repaint happen only for a post that succeeded. The grid is read again
    // either way.
    if (hotovo)
        PoZmene();
    return hotovo;
}

// Does nothing without rows or for the same index. Otherwise clamps, so 10 with 4 rows gives 3,
// and the callback fires even if clamping lands on the old index.
void TMrizkaDat::NastavRadek(int radek)
{
    if (radky_.empty() || radek == radek_)
        return;
    radek_ = std::clamp(radek, 0, int(radky_.size()) - 1);
    NaRadek(radek_);
    if (PriZmeneRadku)
        PriZmeneRadku(radek_);
}

bool TMrizkaDat::Povoleno(TTlacitkoNavigatoru tlacitko) const
{
    using T = TTlacitkoNavigatoru;
    if (!ds_.Active())
        return false;
    // A pending edit or insert decides the delete, edit, save and cancel buttons.
    const bool upravy = ds_.State() == lhp::DataSetState::Edit || ds_.State() == lhp::DataSetState::Insert;
    switch (tlacitko) {
    case T::Zacatek:
    case T::Predchozi:
        return radek_ > 0;
    case T::Nasledujici:
    case T::Konec:
        return radek_ >= 0 && radek_ + 1 < int(radky_.size());
    case T::Vlozit:
        return Upravitelna();
    case T::Zrusit:
    case T::Editace:
        // Delete and edit need a current row and no pending change.
        return Upravitelna() && radek_ >= 0 && !upravy;
    case T::Ulozit:
    case T::Zpet:
        return upravy;
    case T::Obnovit:
        return true;
    }
    return false;
}

void TMrizkaDat::Stiskni(TTlacitkoNavigatoru tlacitko)
{
    using T = TTlacitkoNavigatoru;
    // A disabled button does nothing, so every case below may assume its condition from
    // `Povoleno`.
    if (!Povoleno(tlacitko))
        return;
    bool zmeneno = false;
    switch (tlacitko) {
    case T::Zacatek: NastavRadek(0); break;
    case T::Predchozi: NastavRadek(radek_ - 1); break;
    case T::Nasledujici: NastavRadek(radek_ + 1); break;
    case T::Konec: NastavRadek(int(radky_.size()) - 1); break;
    case T::Vlozit:
        // Positions the cursor before inserting. The new record is posted at once, empty as
        // inserted.
        NaRadek(radek_);
        zmeneno = Proved([this] {
            ds_.Insert();
            ds_.Post();
        });
        Nacti();
        break;
    case T::Zrusit:
        // Declining returns before the grid is read again.
        if (!lhp::UI().AskYesNo(QString::fromUtf8("Zrušit záznam?")))
            return;
        if (NaRadek(radek_))
            zmeneno = Proved([this] { ds_.Delete(); });
        Nacti();
        break;
    case T::Editace:
        if (NaRadek(radek_))
            Proved([this] { ds_.Edit(); });
        break;
    case T::Ulozit:
        zmeneno = Proved([this] { ds_.Post(); });
        Nacti();
        break;
    case T::Zpet:
        // `Cancel` runs outside `Proved`, so a failure here is not caught by this method.
        ds_.Cancel();
        Nacti();
        break;
    case T::Obnovit:
        // Reopening reads the dataset from scratch. Nothing is repainted because no change was
        // posted.
        Proved([this] {
            ds_.Close();
            ds_.Open();
        });
        Nacti();
        break;
    }
    if (zmeneno)
        PoZmene();
}

// The grid's `Proved` reports a flush error. A failed flush skips the repaint, so the forms never
// paint from rows the files lack.
void TMrizkaDat::PoZmene()
{
    // The forms read the table files: what was posted goes there first.
    if (Proved([this] { ds_.FlushBuffers(); }))
        PrekresliOtevreneTabulky();
}

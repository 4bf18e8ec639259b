// The table window: the dataset as a table model with a row for a new
// record, and the form around it.
#include "storage/ui/UTabulka.h"

#include "platform/Dataset.h"
#include "platform/UserInteraction.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

// The dataset grid: a table view that can take what its open cell editor
// holds.
class TDBGrid : public QTableView {
public:
    using QTableView::QTableView;
    // Does nothing unless a cell is being edited; otherwise it commits the first visible direct
    // child of the viewport to the model and closes it, so setData runs before the caller goes on.
    void PotvrdEditor()
    {
        if (state() != QAbstractItemView::EditingState)
            return;
        // The open editor is the visible child of the viewport.
        for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!editor->isVisible())
                continue;
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            return;
        }
    }
};

}  // namespace

// Keeps every record as a list of strings in radky_, plus the typed but unwritten new record in
// novy_. The model has one row more than radky_, and that last row is the new record. Edits of
// existing rows go straight to the dataset and reload the copy.
class TModelTabulky : public QAbstractTableModel {
public:
    explicit TModelTabulky(lhp::Dataset& t) : t_(t) { Nacti(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // With 3 records, rows 0 to 2 are records and row 3 is the new one.
        return parent.isValid() ? 0 : static_cast<int>(radky_.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : t_.FieldCount();
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        if (JeNovy(i.row()))
            return novy_.value(i.column());
        return radky_[static_cast<size_t>(i.row())].value(i.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        if (o == Qt::Horizontal)
            return section < t_.FieldCount() ? t_.Fields(section).FieldName() : QString();
        // Only the new-record row is marked "*" in the vertical header.
        return JeNovy(section) ? QStringLiteral("*") : QString();
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | QAbstractTableModel::flags(i);
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        const QString text = v.toString();
        if (JeNovy(i.row())) {
            // novy_ grows only as columns are typed; padding with empty strings lets, say, column
            // 4 be set before columns 0 to 3 exist.
            while (novy_.size() < t_.FieldCount())
                novy_.append(QString());
            novy_[i.column()] = text;
            emit dataChanged(i, i);
            return true;
        }
        try {
            // The record is reached by position, First and then MoveBy(row), so row 2 is two steps
            // past the first record; this relies on the dataset keeping the order Nacti copied.
            t_.First();
            t_.MoveBy(i.row());
            t_.Edit();
            t_.Fields(i.column()).SetAsString(text);
            t_.Post();
            zapsano_ = true;
        } catch (const std::exception& e) {
            // Leaves Edit state; the copy is not reloaded, so the cell goes on showing its old
            // value.
            Zrus();
            Odmitni(e);
            return false;
        }
        // The whole copy is reloaded after each write, so the grid shows the values as the dataset
        // now holds them.
        beginResetModel();
        Nacti();
        endResetModel();
        return true;
    }

    bool JeNovy(int row) const { return row == static_cast<int>(radky_.size()); }
    // A new record counts as typed only when some cell is not empty; typing and then clearing a
    // cell leaves nothing to append.
    bool MaNovy() const
    {
        for (const QString& s : novy_)
            if (!s.isEmpty())
                return true;
        return false;
    }
    // Appends the new record; false (after the message) when it was refused.
    bool ZapisNovy()
    {
        if (!MaNovy())
            return true;
        try {
            t_.Append();
            // Only typed columns are set; the others keep what Append gives them.
            for (int c = 0; c < novy_.size() && c < t_.FieldCount(); ++c)
                if (!novy_[c].isEmpty())
                    t_.Fields(c).SetAsString(novy_[c]);
            t_.Post();
            zapsano_ = true;
        } catch (const std::exception& e) {
            Zrus();
            Odmitni(e);
            return false;
        }
        beginResetModel();
        // Clearing novy_ before the reload makes a fresh empty row appear at the end.
        novy_.clear();
        Nacti();
        endResetModel();
        return true;
    }
    bool Zapsano() const { return zapsano_; }

private:
    // Walks the dataset from First to Eof, which leaves its cursor past the last record.
    void Nacti()
    {
        radky_.clear();
        t_.First();
        while (!t_.Eof()) {
            QStringList r;
            for (int c = 0; c < t_.FieldCount(); ++c)
                r.append(t_.Fields(c).AsString());
            radky_.push_back(r);
            t_.Next();
        }
    }
    // Errors from Cancel are swallowed so the message shown is the one for the original failure.
    void Zrus()
    {
        try {
            if (t_.State() == lhp::DataSetState::Edit || t_.State() == lhp::DataSetState::Insert)
                t_.Cancel();
        } catch (const std::exception&) {
        }
    }
    static void Odmitni(const std::exception& e)
    {
        lhp::UI().ShowMessage(QString::fromUtf8("Hodnotu nelze zapsat do tabulky: ") + QString::fromUtf8(e.what()),
                              lhp::MessageKind::Error);
    }

    lhp::Dataset& t_;
    std::vector<QStringList> radky_;
    QStringList novy_;
    // Set after any successful Post; done flushes the table only when it is set.
    bool zapsano_ = false;
};

TTabulkaForm::TTabulkaForm(const QString& popisek, lhp::Dataset& tabulka, QWidget* parent)
    : QDialog(parent), tabulka_(tabulka)
{
    setWindowTitle(QStringLiteral("Tabulka"));
    resize(538, 409);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(popisek, this);
    label_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label_);
    grid_ = new TDBGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    model_ = new TModelTabulky(tabulka_);
    model_->setParent(this);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->installEventFilter(this);
    layout->addWidget(grid_, 1);
    // With an empty dataset, cell (0, 0) is the new-record row.
    grid_->setCurrentIndex(model_->index(0, 0));
    grid_->setFocus();
    // currentRowChanged fires after the move, so the row being left is previous; leaving a typed
    // new record appends it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) {
                if (model_->JeNovy(previous.row()) && model_->MaNovy())
                    ZapisNovyRadek();
            });
}

TTabulkaForm::~TTabulkaForm() = default;

bool TTabulkaForm::ZapisNovyRadek()
{
    const bool ok = model_->ZapisNovy();
    // After a write the cursor goes to the fresh empty row, which is the last row.
    if (ok)
        grid_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
    return ok;
}

bool TTabulkaForm::eventFilter(QObject* watched, QEvent* e)
{
    // Arrow down in the row of a new record writes it and opens the next.
    if (watched == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down &&
        model_->JeNovy(grid_->currentIndex().row())) {
        ZapisNovyRadek();
        // The key is consumed even when the write is refused, so the cursor stays on the typed
        // record.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TTabulkaForm::done(int r)
{
    // What an open cell editor holds is taken before the record is written.
    static_cast<TDBGrid*>(grid_)->PotvrdEditor();
    // A refused new record returns without closing, so the window stays open for a correction.
    if (model_->MaNovy() && !model_->ZapisNovy())
        return;
    if (model_->Zapsano()) {
        try {
            // A failed flush is only reported; the window still closes.
            tabulka_.FlushBuffers();
        } catch (const std::exception& e) {
            lhp::UI().ShowMessage(QString::fromUtf8("Tabulku nelze uložit: ") + QString::fromUtf8(e.what()),
                                  lhp::MessageKind::Error);
        }
    }
    QDialog::done(r);
}

void ZobrazTabulku(const QString& popisek, lhp::Dataset& tabulka)
{
    TTabulkaForm f(popisek, tabulka);
    f.exec();
}

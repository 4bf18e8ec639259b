// The unit-list window: a read-only model of the form's unit list, the
// window around it and the buttons' handlers.
#include "storage/ui/SeznamLHC.h"

#include "platform/Dataset.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

// The rows of the list as they were when last read; the list's cursor goes
// back where it stood.
class TModelSeznamuLHC : public QAbstractTableModel {
public:
    // The model keeps only a reference to the form's query, so the query must outlive the model.
    explicit TModelSeznamuLHC(lhp::Dataset& q, QObject* parent) : QAbstractTableModel(parent), q_(q) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The list is flat: no index has child rows.
        return parent.isValid() ? 0 : int(radky_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(sloupce_.size());
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole || !i.isValid())
            return QVariant();
        // QStringList::value gives an empty value for a column that a row lacks.
        return radky_[size_t(i.row())].value(i.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // Only horizontal headers are supplied; row headers fall back to the view's defaults.
        if (role != Qt::DisplayRole || o != Qt::Horizontal || section >= int(sloupce_.size()))
            return QVariant();
        return sloupce_[size_t(section)];
    }

    // Reads the list again; the current row's number, -1 without one.
    int Nacti()
    {
        // The reset brackets the whole reload, so attached views drop every old index before the
        // rows change.
        beginResetModel();
        radky_.clear();
        sloupce_.clear();
        int aktualni = -1;
        if (q_.Active()) {
            for (int i = 0; i < q_.FieldCount(); ++i)
                sloupce_.push_back(q_.Fields(i).FieldName());
            if (!q_.IsEmpty()) {
                // RecNo counts from 1. It is saved before the loop below moves the cursor to the
                // end.
                aktualni = q_.RecNo() - 1;
                for (q_.First(); !q_.Eof(); q_.Next()) {
                    QStringList r;
                    for (int i = 0; i < q_.FieldCount(); ++i)
                        r << q_.Fields(i).AsString();
                    radky_.push_back(r);
                }
                // The read loop leaves the query at Eof, so the cursor is moved back to the row it
                // stood on.
                NaRadek(aktualni);
            }
        }
        endResetModel();
        return aktualni;
    }
    // Moves the list to that row (from 0).
    void NaRadek(int radek)
    {
        // A closed or empty list, or a negative row, leaves the cursor where it is.
        if (!q_.Active() || q_.IsEmpty() || radek < 0)
            return;
        q_.First();
        // From the first row, MoveBy(radek) lands on row `radek`, counted from 0.
        q_.MoveBy(radek);
    }

private:
    lhp::Dataset& q_;
    std::vector<QString> sloupce_;
    std::vector<QStringList> radky_;
};

TFSeznamLHC::TFSeznamLHC(TFU_DTB_LES& forma, QWidget* parent)
    : QDialog(parent), forma_(forma), puvodniInfoedit_(forma.infoedit)
{
    setObjectName(QStringLiteral("FU_DTB_LES"));
    setWindowTitle(QStringLiteral("Seznam LHC"));
    resize(900, 600);
    auto* rozvrzeni = new QVBoxLayout(this);
    auto* tlacitka = new QHBoxLayout;
    // The buttons are added left to right in the order they are made, followed by a stretch.
    const auto tlacitko = [this, tlacitka](const char* jmeno, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        tlacitka->addWidget(b);
        return b;
    };
    Button1 = tlacitko("Button1", "Zobraz bez vazeb");
    Button2 = tlacitko("Button2", "EDITOR");
    Button7 = tlacitko("Button7", "OprČarka");
    Button4 = tlacitko("Button4", "VybČárka");
    Button5 = tlacitko("Button5", "Zrus LHC");
    Button6 = tlacitko("Button6", "Zobraz jen LHC");
    ButCopyLHC = tlacitko("ButCopyLHC", "Kopíruj LHC");
    ButLHCVybery = tlacitko("ButLHCVybery", "LHC výběry");
    Button3 = tlacitko("Button3", "Přečísluj  LHC ");
    // Button1 and Button2 are created but stay hidden, and no handler is connected to Button2.
    Button1->hide();
    Button2->hide();
    tlacitka->addStretch();
    rozvrzeni->addLayout(tlacitka);

    QFont maly = font();
    // The list uses a font at 85 % of the dialog's size.
    maly.setPointSizeF(maly.pointSizeF() * 0.85);
    GU_LHC = new QTableView(this);
    GU_LHC->setObjectName(QStringLiteral("GU_LHC"));
    GU_LHC->setFont(maly);
    GU_LHC->setSelectionBehavior(QAbstractItemView::SelectRows);
    GU_LHC->setSelectionMode(QAbstractItemView::SingleSelection);
    GU_LHC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The form's QuLHC is dereferenced here, so it must already exist when the window is made.
    model_ = new TModelSeznamuLHC(*forma_.QuLHC, this);
    GU_LHC->setModel(model_);
    rozvrzeni->addWidget(GU_LHC, 3);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->hide();
    rozvrzeni->addWidget(DBGrid1, 3);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    rozvrzeni->addWidget(Edit1);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    rozvrzeni->addWidget(RichEdit1, 1);

    connect(GU_LHC->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // While Obnov restores the selection, this is suppressed, because Nacti has
                // already placed the cursor. Row changes made by the user move the query's cursor.
                if (!obnovuji_ && i.isValid())
                    model_->NaRadek(i.row());
            });
    connect(Button1, &QPushButton::clicked, this, [this] {
        Proved([this] {
            // The progress line is pointed at this window before the command runs.
            forma_.infoedit = Edit1;
            forma_.ZrusVazbyVTabulkach();
        });
    });
    connect(Button7, &QPushButton::clicked, this, [this] { OprCarka(); });
    connect(Button4, &QPushButton::clicked, this, [this] { VybCarka(); });
    connect(Button5, &QPushButton::clicked, this, [this] {
        Proved([this] {
            forma_.infoedit = Edit1;
            forma_.ZrusLHC();
        });
    });
    connect(Button6, &QPushButton::clicked, this, [this] { Proved([this] { forma_.OtevriLHC(); }); });
    connect(ButCopyLHC, &QPushButton::clicked, this, [this] { Proved([this] { forma_.KopirujLHC(); }); });
    connect(ButLHCVybery, &QPushButton::clicked, this, [this] { Proved([this] { forma_.LHCVybery(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Proved([this] { forma_.PrecislujLHC(); }); });
}

TFSeznamLHC::~TFSeznamLHC()
{
    // The form's progress target is pointed back where it was before the window existed.
    forma_.infoedit = puvodniInfoedit_;
}

void TFSeznamLHC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    forma_.infoedit = Edit1;
    // The list is opened only after the base show, and Proved refreshes the window afterwards.
    Proved([this] { forma_.OtevriLHC(); });
}

void TFSeznamLHC::Obnov()
{
    obnovuji_ = true;
    // A result of -1 (a closed or empty list) leaves the view with no current row.
    const int radek = model_->Nacti();
    if (radek >= 0)
        GU_LHC->setCurrentIndex(model_->index(radek, 0));
    obnovuji_ = false;
    // The form's log lines are joined with newlines, and the view is scrolled to the last one.
    RichEdit1->setPlainText(forma_.RichEdit1.join(QLatin1Char('\n')));
    RichEdit1->moveCursor(QTextCursor::End);
}

void TFSeznamLHC::Proved(const std::function<void()>& prikaz)
{
    // Only Exception and std::exception are caught. Anything else escapes and skips the refresh.
    try {
        prikaz();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
    } catch (const std::exception& e) {
        lhp::UI().ShowMessage(QString::fromLocal8Bit(e.what()), lhp::MessageKind::Error);
    }
    // The window is refreshed after a success and after a reported failure alike.
    Obnov();
}

void TFSeznamLHC::VybCarka()
{
    // A second click hides the grid, closes Query1 and shows the list again without a refresh.
    if (DBGrid1->isVisible()) {
        DBGrid1->hide();
        forma_.Query1->Close();
        GU_LHC->show();
        return;
    }
    GU_LHC->hide();
    DBGrid1->show();
    Proved([this] { forma_.VybCarka(); });
}

void TFSeznamLHC::OprCarka()
{
    GU_LHC->hide();
    DBGrid1->show();
    Proved([this] { forma_.OprCarka(); });
    // The grid is shown only while OprCarka runs; the list comes back afterwards.
    DBGrid1->hide();
    GU_LHC->show();
}

void ZobrazSeznamLHC(TFU_DTB_LES& forma)
{
    // The window is a stack object run modally, so its destructor restores the form's progress
    // target as soon as exec returns.
    TFSeznamLHC okno(forma);
    okno.exec();
}

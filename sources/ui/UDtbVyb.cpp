/*
 * Gives the selection window `TFDtbVyb` its widgets. The work lives in `TFDtbVyb`'s handlers and
 * plain members such as the texts, the flags and the log lines, and `Zobraz` copies these members
 * into the widgets. Every button goes through `Prikaz`, which runs a handler, shows any
 * `std::exception` it throws as an error message, then refreshes the widgets. The grid is a copy
 * of `QuVyber`, refilled by `NaplnMrizku`, and picking a row moves the dataset's cursor to that
 * row. `OtevriOknoVyberuLHC` creates a window, hands it to `PripravOknoVyberu` and shows it only
 * when preparation gives a window back.
 */
#include "sources/ui/UDtbVyb.h"

#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "sources/ui/UUkonTrans.h"
#include "sources/ui/UVyODDID.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Bold label for a value that `Zobraz` fills in.
QLabel* Tucny(QWidget* rodic)
{
    auto* l = new QLabel(rodic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TFDtbVybOkno::TFDtbVybOkno(QWidget* parent) : QWidget(parent)
{
    auto* l = new QGridLayout(this);
    auto* hlava = new QHBoxLayout;
    LLHC_KODl = Tucny(this);
    LLHC_KOD_IDl = Tucny(this);
    LLHC_NAZl = Tucny(this);
    hlava->addWidget(new QLabel(QStringLiteral("LHC_KOD :"), this));
    hlava->addWidget(LLHC_KODl);
    hlava->addWidget(new QLabel(QStringLiteral("LHC_KOD_ID:"), this));
    hlava->addWidget(LLHC_KOD_IDl);
    hlava->addWidget(new QLabel(QStringLiteral("LHC_NAZ:"), this));
    hlava->addWidget(LLHC_NAZl);
    hlava->addStretch();
    l->addLayout(hlava, 0, 0, 1, 2);

    auto* seznamy = new QHBoxLayout;
    ButODD = new QPushButton(QStringLiteral("Výběr ODD"), this);
    ButPOR = new QPushButton(QStringLiteral("Výběr POR"), this);
    ButPSK = new QPushButton(QStringLiteral("Výběr PSK"), this);
    Button1 = new QPushButton(QStringLiteral("Výběr BZL"), this);
    Button2 = new QPushButton(QStringLiteral("Výběr JP"), this);
    for (QPushButton* b : {ButODD, ButPOR, ButPSK, Button1, Button2})
        seznamy->addWidget(b);
    InfoEditl = new QLineEdit(this);
    InfoEditl->setReadOnly(true);
    seznamy->addWidget(InfoEditl, 1);
    l->addLayout(seznamy, 1, 0, 1, 2);
    infoedit = InfoEditl;

    DBVyber = new QTableWidget(this);
    // The grid is read-only with one whole row selected at a time, because each row stands for one
    // dataset record.
    DBVyber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBVyber->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBVyber->setSelectionMode(QAbstractItemView::SingleSelection);
    DBVyber->verticalHeader()->hide();
    l->addWidget(DBVyber, 2, 0);

    auto* prikazy = new QVBoxLayout;
    ButCopy = new QPushButton(QStringLiteral("Kopíruj do jiného LHC"), this);
    ButMove = new QPushButton(QStringLiteral("Přesuň do jiného LHC"), this);
    ButDelete = new QPushButton(QStringLiteral("Smaž"), this);
    ButDeleteBezBZL = new QPushButton(QStringLiteral("Smaž por.půdu"), this);
    ButTrans = new QPushButton(QStringLiteral("Ukonči transakci"), this);
    for (QPushButton* b : {ButCopy, ButMove, ButDelete, ButDeleteBezBZL, ButTrans})
        prikazy->addWidget(b);
    LMazanol = new QLabel(QStringLiteral("Mazáno"), this);
    QPalette cervena = LMazanol->palette();
    cervena.setColor(QPalette::WindowText, Qt::red);
    LMazanol->setPalette(cervena);
    prikazy->addWidget(LMazanol);
    prikazy->addWidget(new QLabel(QStringLiteral("Přiřazení ODD_ID :"), this));
    auto* odd = new QHBoxLayout;
    LOddl = Tucny(this);
    LODD_IDl = Tucny(this);
    odd->addWidget(new QLabel(QStringLiteral("ODD:"), this));
    odd->addWidget(LOddl);
    odd->addWidget(new QLabel(QStringLiteral("ODD_ID:"), this));
    odd->addWidget(LODD_IDl);
    prikazy->addLayout(odd);
    prikazy->addWidget(new QLabel(QStringLiteral("LHC do kterého se bude kopírovat :"), this));
    auto* cil = new QHBoxLayout;
    LLHC_KODcopyl = Tucny(this);
    LLHC_KOD_IDcopyl = Tucny(this);
    LLHC_NAZcopyl = Tucny(this);
    cil->addWidget(LLHC_KODcopyl);
    cil->addWidget(new QLabel(QStringLiteral("ID:"), this));
    cil->addWidget(LLHC_KOD_IDcopyl);
    cil->addWidget(LLHC_NAZcopyl);
    prikazy->addLayout(cil);
    ButDestinLHC = new QPushButton(QStringLiteral("LHC do něhož se kopíruje"), this);
    prikazy->addWidget(ButDestinLHC);
    prikazy->addStretch();
    l->addLayout(prikazy, 2, 1);

    RichEdit1l = new QPlainTextEdit(this);
    RichEdit1l->setReadOnly(true);
    RichEdit1l->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(RichEdit1l, 3, 0, 1, 2);

    // Each button is paired with its handler in `TFDtbVyb`. `ButCopy` is connected on its own
    // below.
    const std::pair<QPushButton*, void (TFDtbVyb::*)()> tlacitka[] = {
        {ButODD, &TFDtbVyb::ButODDClick},       {ButPOR, &TFDtbVyb::ButPORClick},
        {ButPSK, &TFDtbVyb::ButPSKClick},       {Button1, &TFDtbVyb::Button1Click},
        {Button2, &TFDtbVyb::Button2Click},     {ButMove, &TFDtbVyb::ButMoveClick},
        {ButDelete, &TFDtbVyb::ButDeleteClick}, {ButDeleteBezBZL, &TFDtbVyb::ButDeleteBezBZLClick},
        {ButTrans, &TFDtbVyb::ButTransClick},   {ButDestinLHC, &TFDtbVyb::ButDestinLHCClick},
    };
    for (const auto& [b, m] : tlacitka)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Prikaz([this, m] { (this->*m)(); }); });
    connect(ButCopy, &QPushButton::clicked, this, [this] { Prikaz([this] { ButCopyClick(); }); });
    connect(DBVyber, &QTableWidget::currentCellChanged, this, [this](int radek) {
        // Cell changes fired while `NaplnMrizku` fills the grid are ignored so the cursor stays
        // where the fill leaves it. Clearing the grid gives row -1, which is also ignored.
        if (plnim_ || radek < 0 || !QuVyber->Active())
            return;
        // Grid row r is the r-th record counted from the first. For example, row 3 means `First`
        // and then `MoveBy(3)`, which lands on the fourth record.
        QuVyber->First();
        QuVyber->MoveBy(radek);
    });
    resize(900, 600);
    Zobraz();
}

TFDtbVybOkno::~TFDtbVybOkno() = default;

template <class F>
void TFDtbVybOkno::Prikaz(F&& f)
{
    // Only `std::exception` is caught. `Zobraz` runs after a failure too, so the widgets show
    // whatever state the handler left behind.
    try {
        f();
    } catch (const std::exception& e) {
        lhp::UI().ShowMessage(QString::fromUtf8(e.what()), lhp::MessageKind::Error);
    }
    Zobraz();
}

void TFDtbVybOkno::Zobraz()
{
    setWindowTitle(Caption);
    LLHC_KODl->setText(LLHC_KOD);
    LLHC_KOD_IDl->setText(LLHC_KOD_ID);
    LLHC_NAZl->setText(LLHC_NAZ);
    LLHC_KODcopyl->setText(LLHC_KODcopy);
    LLHC_KOD_IDcopyl->setText(LLHC_KOD_IDcopy);
    LLHC_NAZcopyl->setText(LLHC_NAZcopy);
    LOddl->setText(LOdd);
    LODD_IDl->setText(LODD_ID);
    LMazanol->setVisible(LMazano);
    InfoEditl->setText(InfoEdit);
    // The log text is replaced only when it has changed, so a refresh does not reset the scroll
    // position. After a change the view jumps to the end, where the newest line is.
    if (RichEdit1l->toPlainText() != RichEdit1.join(QLatin1Char('\n'))) {
        RichEdit1l->setPlainText(RichEdit1.join(QLatin1Char('\n')));
        RichEdit1l->moveCursor(QTextCursor::End);
    }
    // A check window has no copy, move, transaction or destination-unit commands.
    for (QPushButton* b : {ButCopy, ButMove, ButTrans, ButDestinLHC})
        b->setVisible(!JeKontrolni());
}

void TFDtbVybOkno::NaplnMrizku()
{
    plnim_ = true;
    DBVyber->clear();
    DBVyber->setRowCount(0);
    if (QuVyber->Active()) {
        const int sloupcu = QuVyber->FieldCount();
        QStringList hlavicky;
        for (int i = 0; i < sloupcu; ++i)
            hlavicky << QuVyber->Fields(i).FieldName();
        DBVyber->setColumnCount(sloupcu);
        DBVyber->setHorizontalHeaderLabels(hlavicky);
        // The fill walks the dataset to `Eof`, so the 1-based current record is saved and restored
        // afterwards. For example, RecNo 5 gives `First`, then `MoveBy(4)`, then grid row 4. With
        // RecNo below 1 the cursor stays on the first record and no row is selected.
        const int aktualni = QuVyber->RecNo();
        DBVyber->setRowCount(QuVyber->RecordCount());
        int r = 0;
        for (QuVyber->First(); !QuVyber->Eof(); QuVyber->Next(), ++r)
            for (int i = 0; i < sloupcu; ++i)
                DBVyber->setItem(r, i, new QTableWidgetItem(QuVyber->Fields(i).AsString()));
        QuVyber->First();
        if (aktualni > 1)
            QuVyber->MoveBy(aktualni - 1);
        if (aktualni >= 1)
            DBVyber->setCurrentCell(aktualni - 1, 0);
    }
    plnim_ = false;
}

void TFDtbVybOkno::VyberZmenen()
{
    NaplnMrizku();
}

bool TFDtbVybOkno::UkonceniTransakce()
{
    return UkonceniTransakceAno(this);
}

QString TFDtbVybOkno::VyberODD_ID(const QString& ODD, const QStringList& ids, const QString& predvolba)
{
    return VyberODD_IDOkno(this, ODD, ids, predvolba);
}

// Gives a new on-screen window, used as a check window.
std::unique_ptr<TFDtbVyb> TFDtbVybOkno::NovaKontrolni()
{
    return std::make_unique<TFDtbVybOkno>();
}

// Refreshes the window, restores it from minimized, and brings it to the front with the focus.
void TFDtbVybOkno::ZobrazOkno()
{
    Zobraz();
    showNormal();
    raise();
    activateWindow();
}

void TFDtbVybOkno::closeEvent(QCloseEvent* event)
{
    // A check window only hides: its opener frees it.
    if (!JeKontrolni())
        Prikaz([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFDtbVybOkno::changeEvent(QEvent* event)
{
    // `FormActivate` runs each time the window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Prikaz([this] { FormActivate(); });
    QWidget::changeEvent(event);
}

bool OtevriOknoVyberuLHC(const VyberyLHCZadost& zadost)
{
    // The raw pointer is kept because ownership passes into `PripravOknoVyberu`.
    auto* okno = new TFDtbVybOkno;
    std::unique_ptr<TFDtbVyb> pripravene;
    try {
        pripravene = PripravOknoVyberu(std::unique_ptr<TFDtbVyb>(okno), zadost);
    } catch (const std::exception& e) {
        // The window was freed with the failed preparation.
        lhp::UI().ShowMessage(QString::fromUtf8(e.what()), lhp::MessageKind::Error);
        return false;
    }
    // A null result means there is no window to show, and the caller gets false.
    if (!pripravene)
        return false;
    // From here the window is no longer owned by the `unique_ptr`. `WA_DeleteOnClose` makes
    // closing the window delete it.
    pripravene.release();
    okno->setAttribute(Qt::WA_DeleteOnClose);
    // Filled before it is shown, so the first paint already has the prepared texts.
    okno->Zobraz();
    okno->show();
    return true;
}

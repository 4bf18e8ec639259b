/*
 * Builds the report preview window for TFSestCanvas: a page label in a top-left-aligned scroll
 * area above a fixed panel of page buttons, the page list, the print-range lists, and the print,
 * return and main-window buttons. User input flows into the logic: chosen indexes are written into
 * its lists, and handlers run through RunUserAction. TOknoSestavy::Obnov carries the logic's state
 * back into the widgets, and it runs once when the window is made.
 */
#include "reports/ui/OknoSestavy.h"

#include "platform/paint/PainterCanvas.h"
#include "reports/USestCanvas.h"
#include "reports/ui/OknoFormulare.h"

#include "platform/UserAction.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

template <class T>
T* Prvek(QWidget* rodic, const char* jmeno, const char* napoveda = nullptr)
{
    // `rodic` may be null, as for Image1, which gets its owner from the scroll area.
    auto* p = new T(rodic);
    p->setObjectName(QLatin1String(jmeno));
    if (napoveda)
        p->setToolTip(U(napoveda));
    return p;
}

void NastavSeznam(QComboBox* cb, const TSeznamVolby& s)
{
    // Signals are blocked so that refilling the list and setting the index are not taken for user
    // choices.
    const QSignalBlocker blok(cb);
    QStringList polozky;
    for (int i = 0; i < cb->count(); ++i)
        polozky << cb->itemText(i);
    // Items are replaced only when they differ, so an unchanged list is not rebuilt on each
    // refresh; the index is set either way, and -1 leaves no item selected.
    if (polozky != s.Items) {
        cb->clear();
        cb->addItems(s.Items);
    }
    cb->setCurrentIndex(s.ItemIndex);
}

// The widgets the logic's state is shown in.
struct TPrvkySestavy {
    QLabel* Image1 = nullptr;
    QComboBox* CBStranka = nullptr;
    QComboBox* CBTiskOd = nullptr;
    QComboBox* CBTiskDo = nullptr;
    QLabel* LabelTiskOd = nullptr;
    QLabel* LabelTiskDo = nullptr;
};

// Shows the page picture, the page list and the print range again
// whenever the window's logic changed them.
class TOknoSestavy : public TOknoFormulareQt {
public:
    TOknoSestavy(TFSestCanvas& f, QWidget* widget, TPrvkySestavy prvky)
        : TOknoFormulareQt(f, widget), f_(f), p_(prvky)
    {
    }
    void Obnov() override
    {
        const auto* stranka = dynamic_cast<const lhp::ImagePagePicture*>(f_.Image1.get());
        // With Image1Visible off, or a page that is not an ImagePagePicture, the label is emptied.
        p_.Image1->setPixmap(stranka && f_.Image1Visible ? QPixmap::fromImage(stranka->Image()) : QPixmap());
        p_.Image1->adjustSize();
        NastavSeznam(p_.CBStranka, f_.CBStranka);
        NastavSeznam(p_.CBTiskOd, f_.CBTiskOd);
        NastavSeznam(p_.CBTiskDo, f_.CBTiskDo);
        // The two print-range lists and their captions are shown or hidden together by
        // TiskRozsahVisible.
        for (QWidget* w : {static_cast<QWidget*>(p_.CBTiskOd), static_cast<QWidget*>(p_.CBTiskDo),
                           static_cast<QWidget*>(p_.LabelTiskOd), static_cast<QWidget*>(p_.LabelTiskDo)})
            w->setVisible(f_.TiskRozsahVisible);
        TOknoFormulareQt::Obnov();
    }

private:
    TFSestCanvas& f_;
    TPrvkySestavy p_;
};

void PredsunHlavniOkno()
{
    // Raises the first visible QMainWindow among the top-level widgets; with none, nothing
    // happens.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return;
        }
}

std::unique_ptr<TOknoFormulare> OknoSestavy(TFormular& formular)
{
    auto& f = dynamic_cast<TFSestCanvas&>(formular);
    auto* w = new QWidget;
    w->resize(809, 462);
    w->setMinimumSize(600, 300);
    auto* svisle = new QVBoxLayout(w);
    // No margins or spacing, so the scroll area and the panel fill the window edge to edge.
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    auto* posuv = Prvek<QScrollArea>(w, "ScrollBox1");
    TPrvkySestavy p;
    p.Image1 = Prvek<QLabel>(nullptr, "Image1");
    p.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posuv->setWidget(p.Image1);
    posuv->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch factor 1 gives the scroll area all the height the 55-pixel panel leaves.
    svisle->addWidget(posuv, 1);

    auto* panel1 = Prvek<QFrame>(w, "Panel1");
    panel1->setFixedHeight(55);
    panel1->setFrameShape(QFrame::StyledPanel);
    auto* radek = new QHBoxLayout(panel1);
    auto* label1 = Prvek<QLabel>(panel1, "Label1");
    label1->setText(U("Výběr stránky v náhledu"));
    radek->addWidget(label1);
    auto* panel2 = Prvek<QFrame>(panel1, "Panel2");
    panel2->setFrameShape(QFrame::StyledPanel);
    auto* stranky = new QHBoxLayout(panel2);
    stranky->setContentsMargins(2, 2, 2, 2);
    const struct {
        const char* jmeno;
        const char* napoveda;
        Qt::ArrowType sipka;
        TTlacitkoStranky tlacitko;
    } tlacitka[] = {
        {"SBFirst", "Na první stránku", Qt::UpArrow, TTlacitkoStranky::SBFirst},
        {"SBPrior", "Na předcházející stránku", Qt::LeftArrow, TTlacitkoStranky::SBPrior},
        {"SBNext", "Na následující stránku", Qt::RightArrow, TTlacitkoStranky::SBNext},
        {"SBLast", "Na poslední stránku", Qt::DownArrow, TTlacitkoStranky::SBLast},
    };
    for (const auto& t : tlacitka) {
        auto* b = Prvek<QToolButton>(panel2, t.jmeno, t.napoveda);
        b->setArrowType(t.sipka);
        // The button kind is copied into the handler; `f` is held by reference, which holds
        // because the window frees this widget when the form goes.
        QObject::connect(b, &QToolButton::clicked, b, [&f, t = t.tlacitko] { lhp::RunUserAction([&f, t] { f.SBOnClick(t); }); });
        stranky->addWidget(b);
    }
    p.CBStranka = Prvek<QComboBox>(panel2, "CBStranka", "Výběr stránky podle pořadí");
    p.CBStranka->setMinimumContentsLength(4);
    QObject::connect(p.CBStranka, &QComboBox::activated, p.CBStranka, [&f](int i) {
        // The chosen index is written into the logic's list before CBStrankaChange runs, so the
        // handler sees the user's choice.
        f.CBStranka.ItemIndex = i;
        lhp::RunUserAction([&f] { f.CBStrankaChange(); });
    });
    stranky->addWidget(p.CBStranka);
    radek->addWidget(panel2);

    p.LabelTiskOd = Prvek<QLabel>(panel1, "LabelTiskOd");
    p.LabelTiskOd->setText(U("Tisknout stránky od:"));
    p.CBTiskOd = Prvek<QComboBox>(panel1, "CBTiskOd", "Výběr stránek k tisku");
    p.LabelTiskDo = Prvek<QLabel>(panel1, "LabelTiskDo");
    p.LabelTiskDo->setText(U("Tisknout stránky do:"));
    p.CBTiskDo = Prvek<QComboBox>(panel1, "CBTiskDo", "Výběr stránek k tisku");
    // The print-range lists only record the chosen index; no handler runs.
    QObject::connect(p.CBTiskOd, &QComboBox::activated, p.CBTiskOd, [&f](int i) { f.CBTiskOd.ItemIndex = i; });
    QObject::connect(p.CBTiskDo, &QComboBox::activated, p.CBTiskDo, [&f](int i) { f.CBTiskDo.ItemIndex = i; });
    for (QWidget* r : {static_cast<QWidget*>(p.LabelTiskOd), static_cast<QWidget*>(p.CBTiskOd),
                       static_cast<QWidget*>(p.LabelTiskDo), static_cast<QWidget*>(p.CBTiskDo)}) {
        // Hidden at first; Obnov shows them when the logic sets TiskRozsahVisible.
        r->hide();
        radek->addWidget(r);
    }
    radek->addStretch();

    auto* tisk = Prvek<QPushButton>(panel1, "BBTisk", "Tisk na výchozí tiskárnu");
    tisk->setText(QStringLiteral("Tisk"));
    QObject::connect(tisk, &QPushButton::clicked, tisk, [&f] { lhp::RunUserAction([&f] { f.BBTiskClick(); }); });
    auto* navrat = Prvek<QPushButton>(panel1, "BBClose", "Ukončení náhledu");
    navrat->setText(U("Návrat"));
    // Close runs directly, not through RunUserAction.
    QObject::connect(navrat, &QPushButton::clicked, navrat, [&f] { f.Close(); });
    auto* hlavni = Prvek<QToolButton>(panel1, "SpeedButton1", "Aktivuje hlavní nabídku aplikace.");
    hlavni->setText(QStringLiteral("..."));
    QObject::connect(hlavni, &QToolButton::clicked, hlavni, [] { PredsunHlavniOkno(); });
    radek->addWidget(tisk);
    radek->addWidget(navrat);
    radek->addWidget(hlavni);
    svisle->addWidget(panel1);

    auto okno = std::make_unique<TOknoSestavy>(f, w, p);
    // Fills the picture, the lists and the range visibility from the logic before the window is
    // first shown.
    okno->Obnov();
    return okno;
}

}  // namespace

void InstalujOknoSestavy()
{
    // Only forms registered as TFSestCanvas get this maker, and OknoSestavy casts each to that
    // class.
    NastavVyrobceOkna(QStringLiteral("TFSestCanvas"), OknoSestavy);
}

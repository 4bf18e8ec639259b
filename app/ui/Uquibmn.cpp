/*
 * Builds the main window: four read-only header fields, the Osnova box, the version label and a
 * menu bar whose items run their handlers as single user actions through lhp::RunUserAction. The
 * first show runs the start-up sequence FormShow, which fills the header from QuibGlo() and may
 * request the program's end; closing the window first closes every other top-level window. The
 * "Vypisovat důvod" choice lives in Quib.ini of the work folder, read at start-up and written on
 * each click. Report, view and office commands call the print and office services straight from
 * the menu lambdas.
 */
#include "app/ui/Uquibmn.h"

#include "app/HromadnyTisk.h"
#include "app/KancelarskeVystupy.h"
#include "app/SpustVypocet.h"
#include "app/StavHlavnihoOkna.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"
#include "app/ui/UNastVyp.h"
#include "forest_base/ELesObec.h"
#include "framework/FileVersion.h"
#include "framework/KruvoUtils.h"
#include "framework/Startup.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserAction.h"
#include "platform/UserInteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <memory>

// Resolved against the program folder in Verze1Click, with no extension added.
const char* const TFQuibMn::kInformacniProgram = "QuibInfo";

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Adds an item named jmeno so lookups find it by object name; with a null akce the item gets no
// handler here, which the ZalDruh items use to connect their own. The menu is the connection's
// context, so the handler is dropped together with the menu.
QAction* Pridej(QMenu* menu, const char* text, const char* jmeno, std::function<void()> akce)
{
    QAction* a = menu->addAction(U(text));
    a->setObjectName(QLatin1String(jmeno));
    if (akce)
        QObject::connect(a, &QAction::triggered, menu, [akce = std::move(akce)] { lhp::RunUserAction(akce); });
    return a;
}

// The name goes on both the submenu and its action in the parent menu, so a search by name finds
// either object.
QMenu* Podmenu(QMenu* menu, const char* text, const char* jmeno)
{
    QMenu* m = menu->addMenu(U(text));
    m->setObjectName(QLatin1String(jmeno));
    m->menuAction()->setObjectName(QLatin1String(jmeno));
    return m;
}

QLineEdit* PoleJenProCteni(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    return e;
}

// "Quib.ini" of the work folder (the current folder without one).
QString SouborQuibIni()
{
    const QString pracovni = QuibGlo().AdresarPracovni;
    const QString jmeno = QStringLiteral("Quib.ini");
    if (pracovni.isEmpty())
        return jmeno;
    // FindEntryNoCase returns an existing entry whose name matches regardless of case, for example
    // "QUIB.INI"; when none exists the path uses the exact "Quib.ini".
    const QString nalezeny = lhp::FindEntryNoCase(pracovni, jmeno);
    return QDir(pracovni).filePath(nalezeny.isEmpty() ? jmeno : nalezeny);
}

}  // namespace

// SpustProgram starts out as the global starter and stays replaceable through the public member.
TFQuibMn::TFQuibMn(QWidget* parent) : QMainWindow(parent), SpustProgram(&::SpustProgram)
{
    setObjectName(QStringLiteral("FQuibMn"));
    setWindowTitle(QStringLiteral("LHP - Quib"));

    // The one world of the run (kept when the start-up already made it).
    lhp::CreateWorld();

    auto* plocha = new QWidget(this);
    auto* mrizka = new QGridLayout(plocha);
    ECestaData = PoleJenProCteni(plocha, "ECestaData");
    ELHCNaz = PoleJenProCteni(plocha, "ELHCNaz");
    ELHCKod = PoleJenProCteni(plocha, "ELHCKod");
    ELHPOD = PoleJenProCteni(plocha, "ELHPOD");
    Label5 = new QLabel(plocha);
    Label5->setObjectName(QStringLiteral("Label5"));
    Osnova = new QCheckBox(QStringLiteral("Osnova"), plocha);
    Osnova->setObjectName(QStringLiteral("Osnova"));
    Osnova->setToolTip(U("Zaškrtni, jedná li se o osnovy."));
    // Grid of four columns: the path and the name span all four, code and validity share row 4,
    // the Osnova box and the version label share row 5.
    mrizka->addWidget(new QLabel(U("Adresář s daty:"), plocha), 0, 0, 1, 4);
    mrizka->addWidget(ECestaData, 1, 0, 1, 4);
    mrizka->addWidget(new QLabel(U("Název:"), plocha), 2, 0, 1, 4);
    mrizka->addWidget(ELHCNaz, 3, 0, 1, 4);
    mrizka->addWidget(new QLabel(U("Kód:"), plocha), 4, 0);
    mrizka->addWidget(ELHCKod, 4, 1);
    mrizka->addWidget(new QLabel(U("Platnost:"), plocha), 4, 2);
    mrizka->addWidget(ELHPOD, 4, 3);
    mrizka->addWidget(Osnova, 5, 0, 1, 2);
    mrizka->addWidget(Label5, 5, 2, 1, 2);
    setCentralWidget(plocha);
    // Every toggle, including one made by code, goes through OsnovaClick, which acts only when the
    // box differs from QuibGlo().JeOsnova.
    connect(Osnova, &QCheckBox::toggled, this, [this] { lhp::RunUserAction([this] { OsnovaClick(); }); });

    VytvorMenu();
    // Wide enough for every item of the menu bar at the font in force, so
    // that none goes behind the bar's extension button.
    resize(std::max(sizeHint().width(), menuBar()->sizeHint().width()), sizeHint().height());
}

TFQuibMn::~TFQuibMn() = default;

void TFQuibMn::VytvorMenu()
{
    QMenuBar* lista = menuBar();
    lista->setObjectName(QStringLiteral("MainMenu1"));
    // The services are fetched on each trigger rather than once while the menu is built, so every
    // lambda copying sluzby calls TiskoveSluzby() when its item runs.
    const auto sluzby = [] () -> TTiskoveSluzby& { return TiskoveSluzby(); };

    Vypocet = lista->addMenu(U("Výpočet"));
    Pridej(Vypocet, "Výpočet pro všechny sestavy", "Tabulka11", [this] { Tabulka11Click(); });
    Pridej(Vypocet, "Volitelná nastavení", "Volitelnnastaven1", [this] { Volitelnnastaven1Click(); });

    Databaze = lista->addMenu(U("Databáze"));
    Pridej(Databaze, "1. Základní údaje podle kategorií lesa", "Tabulka12", [=] { sluzby().ZobrazTab1D(); });
    Pridej(Databaze, "2. Základní údaje podle kategorií a věkových stupňů", "Tabulka22",
           [=] { sluzby().ZobrazTab2D(); });
    QMenu* tab3D = Podmenu(Databaze, "3. Základní údaje podle dřevin", "Tabulka32");
    Pridej(tab3D, "SLHP", "SLHP1", [=] { sluzby().ZobrazTab3D(false); });
    Pridej(tab3D, "Podrobné", "Detail1", [=] { sluzby().ZobrazTab3D(true); });
    Pridej(Databaze, "4. Základní údaje dle kategorií lesa a obmýtí", "Tabulka42", [=] { sluzby().ZobrazTab4D(); });
    Pridej(Databaze, "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", "Tabulka52",
           [=] { sluzby().ZobrazTab5D(); });
    Pridej(Databaze, "6. Výčet zaujatých katastrálních území", "Tabulka62", [=] { sluzby().ZobrazTab6D(); });
    Databaze->addSeparator();
    // No handler: the item shows but does nothing when chosen.
    Pridej(Databaze, "Plochová tabulka", "Plochovtabulka1", nullptr);
    Pridej(Databaze, "Meliorační dřeviny", "Meldreviny1", [=] { sluzby().ZobrazMelDrevD(); });
    QMenu* odchylkyD = Podmenu(Databaze, "Odchylky těžby obnovní", "Odchylkytbyobnovn3");
    Pridej(odchylkyD, "Jen umístěná těžba", "Odchylkytbyobnovn1", [=] { sluzby().ZobrazDuvTez(); });
    Pridej(odchylkyD, "Včetně neumístěné těžby", "Pedpotkemobnovy1", [=] { sluzby().ZobrazDuvTezN(); });
    Pridej(Databaze, "Zalesnění", "Zalesnn2", [=] { sluzby().ZobrazHolina(); });
    Pridej(Databaze, "Fenotypové třídy", "Genetickklasifikace2", [=] { sluzby().ZobrazGenKlas(); });
    Pridej(Databaze, "Minimální rozsah výchovy do 40 let - výpis", "Minimlnrozsahvchovydo40letvpis3",
           [=] { sluzby().ZobrazTVychod(); });
    Databaze->addSeparator();
    // A checkable action flips its check before triggered fires, so ZPSClick reads the new state.
    ZPS = Pridej(Databaze, "Zrušit pracovní soubory", "ZPS", [this] { ZPSClick(); });
    ZPS->setCheckable(true);

    Sestava = lista->addMenu(U("Sestava"));
    Pridej(Sestava, "0. Titulní list", "Tabulka03", [=] { sluzby().ZobrazTab0(); });
    Pridej(Sestava, "1. Základní údaje podle kategorií lesa", "Tabulka13", [=] { sluzby().ZobrazTab1(); });
    Pridej(Sestava, "2. Základní údaje podle kategorií a věkových stupňů", "Tabulka23",
           [=] { sluzby().ZobrazTab2(); });
    QMenu* tab3 = Podmenu(Sestava, "3. Základní údaje podle dřevin", "Tabulka33");
    Pridej(tab3, "SLHP", "SLHP2", [=] { sluzby().ZobrazTab3(false); });
    Pridej(tab3, "Podrobné", "Detail2", [=] { sluzby().ZobrazTab3(true); });
    Pridej(Sestava, "4. Základní údaje dle kategorií lesa a obmýtí", "Tabulka43", [=] { sluzby().ZobrazTab4(); });
    Pridej(Sestava, "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", "Tabulka53",
           [=] { sluzby().ZobrazTab5(); });
    Pridej(Sestava, "6. Výčet zaujatých katastrálních území", "Tabulka63", [=] { sluzby().ZobrazSestavuTab6(); });
    QMenu* etat = Podmenu(Sestava, "Těžební ukazatelé", "Tebnukazatel1");
    Pridej(etat, "Základní sestava", "SestavaEtat", [=] { sluzby().ZobrazEtat(false, false); });
    Pridej(etat, "Vyčlenit rezervace a 1.zóny z ochr. lesů", "Vylenitzochrles1",
           [=] { sluzby().ZobrazEtat(true, false); });
    Pridej(etat, "Vyčlenit nár. přír. rezervace z ochr. lesů", "Vylenitrezervacea1znyzochrles1",
           [=] { sluzby().ZobrazEtat(false, true); });
    Sestava->addSeparator();
    QMenu* hromadne = Podmenu(Sestava, "Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů", "Hromadntisk1");
    Pridej(hromadne, "Seznam dřevin SLHP", "DevinySLHP1", [this] { TiskVsechSestav(false); });
    Pridej(hromadne, "Podrobný seznam dřevin", "Podrobnseznamdevin1", [this] { TiskVsechSestav(true); });
    Sestava->addSeparator();
    // The two area-table submenus choose the area kind when they open; their
    // items then open the report with the kind last chosen.
    const struct {
        const char* text;
        const char* jmeno;
        TSpecOfArea druh;
    } plochove[] = {{"Plochová tabulka - plochy", "Plochovtabulkaplochy1", soaPlocha},
                    {"Plochová tabulka - výměry", "PlochovtabulkaVymery", soaVymera}};
    // Example: opening "Plochová tabulka - výměry" stores soaVymera, and "levá strana" in it then
    // calls ZobrazSestavuPloTab(true, soaVymera). The copy druh is captured because the array p
    // points into ends with this function.
    for (const auto& p : plochove) {
        QMenu* m = Podmenu(Sestava, p.text, p.jmeno);
        const TSpecOfArea druh = p.druh;
        connect(m, &QMenu::aboutToShow, this, [druh] { StavHlavnihoOkna().SpecOfArea = druh; });
        // Both submenus reuse the names levstrana1, pravstrana1 and Sum1; Polozka goes by
        // captions, which include the submenu's own, and so tells them apart.
        Pridej(m, "levá strana", "levstrana1",
               [=] { sluzby().ZobrazSestavuPloTab(true, StavHlavnihoOkna().SpecOfArea); });
        Pridej(m, "pravá strana", "pravstrana1",
               [=] { sluzby().ZobrazSestavuPloTab(false, StavHlavnihoOkna().SpecOfArea); });
        Pridej(m, "Sumář", "Sum1", [=] { sluzby().ZobrazSestavuPloTabSum(StavHlavnihoOkna().SpecOfArea); });
    }
    Pridej(Sestava, "Plochová tabulka - verze A - plochy", "PlochovtabulkaverzeAplochy1",
           [=] { sluzby().ZobrazSestavuPloTabVerzeA(soaPlocha); });
    Pridej(Sestava, "Plochová tabulka - verze A - výměry", "PlochovtabulkaverzeAvmry1",
           [=] { sluzby().ZobrazSestavuPloTabVerzeA(soaVymera); });
    SkrytyOddelovac = Sestava->addSeparator();
    SkrytyOddelovac->setVisible(false);
    QMenu* rekap = Podmenu(Sestava, "Rekapitulace", "Rekapitulace1");
    Pridej(rekap, "Rekapitulace hospodářské knihy", "Rekapitulacehospodskknihy1",
           [=] { sluzby().ZobrazSestavuRekap(); });
    Pridej(rekap, "Výchova - plochy", "Vchovaplochy1", [=] { sluzby().ZobrazSestavuRekVych(); });
    // With the item hidden and disabled, iskovsestavy1Click is reached only by calling it
    // directly.
    iskovsestavy1 = Pridej(Sestava, "Tiskové sestavy", "iskovsestavy1", [this] { iskovsestavy1Click(); });
    iskovsestavy1->setVisible(false);
    iskovsestavy1->setEnabled(false);
    QMenu* meliorace = Podmenu(Sestava, "Meliorační dřeviny", "Melioracndreviny1");
    Pridej(meliorace, "Podíl MZD nedodržen", "MZDMalo", [=] { sluzby().ZobrazSestavuMelDr(false); });
    Pridej(meliorace, "Podíl MZD překročen", "MZDMoc", [=] { sluzby().ZobrazSestavuMelDr(true); });
    Vypisovatdvod1 = Pridej(meliorace, "Vypisovat důvod", "Vypisovatdvod1", [this] { Vypisovatdvod1Click(); });
    Vypisovatdvod1->setCheckable(true);
    // Checked by default; NactiMelDrDuvod unchecks it at start-up when Quib.ini says NE.
    Vypisovatdvod1->setChecked(true);
    // Opening this submenu already opens the located-fellings report, once
    // the submenu is up: a window or a message opened while the menu is still
    // popping up takes the menu away from under its own popping up.
    QMenu* odchylky = Podmenu(Sestava, "Odchylky těžby obnovní", "Odchylkytbyobnovn2");
    connect(odchylky, &QMenu::aboutToShow, this, [=, this] {
        // The queued call runs only after control returns to the event loop, once the popup has
        // finished showing; the items inside the submenu still open the report themselves.
        QMetaObject::invokeMethod(
            this, [=] { lhp::RunUserAction([=] { sluzby().ZobrazSestavuDuvTO(false); }); }, Qt::QueuedConnection);
    });
    Pridej(odchylky, "Jen umístěná těžba", "Odchylkytbyobnovn4", [=] { sluzby().ZobrazSestavuDuvTO(false); });
    Pridej(odchylky, "Včetně neumístěné těžby", "Pedpotkemobnovy2", [=] { sluzby().ZobrazSestavuDuvTO(true); });
    Pridej(Sestava, "Zalesnění", "Zalesnn3", [=] { sluzby().ZobrazSestavuZales(cel); });
    Pridej(Sestava, "     Holiny", "Holiny1", [=] { sluzby().ZobrazSestavuZales(hol); });
    Pridej(Sestava, "     Vylepšení", "Vylepen1", [=] { sluzby().ZobrazSestavuZales(vyl); });
    Pridej(Sestava, "     Z těžby", "Ztby1", [=] { sluzby().ZobrazSestavuZales(tez); });
    QMenu* podleDruhu = Podmenu(Sestava, "     Podle druhu", "Podledruhu1");
    // Six items named ZalDruh1 to ZalDruh6 with captions from kDruhyZalesneni; each passes its own
    // action, so ZalDruh1Click maps the name back, for example ZalDruh3 to zal3.
    for (int i = 0; i < 6; ++i) {
        const QByteArray jmeno = "ZalDruh" + QByteArray::number(i + 1);
        QAction* a = Pridej(podleDruhu, kDruhyZalesneni[i], jmeno.constData(), nullptr);
        connect(a, &QAction::triggered, this, [this, a] { lhp::RunUserAction([this, a] { ZalDruh1Click(a); }); });
    }
    Pridej(Sestava, "     Po dřevinách", "Podevinch1", [=] { sluzby().ZobrazSestavuZalDre(); });
    Pridej(Sestava, "Fenotypové třídy", "Genetickklasifikace3", [=] { sluzby().ZobrazSestavuGenKl(); });
    Pridej(Sestava, "Minimální rozsah výchovy do 40 let - výpis", "VychSest",
           [=] { sluzby().ZobrazSestavuVychova(); });
    Sestava->addSeparator();
    Pridej(Sestava, "Nastavení tiskárny", "Nastaventiskrny1", [] { lhp::UI().AskPrinterSetup(); });

    Vystupy = lista->addMenu(U("Výstupy"));
    // Disabled until FormShow's Word probe reports isWordOle.
    Dokumentword1 = Pridej(Vystupy, "Dokumenty Word", "Dokumentword1", [] { KancelarskeVystupy().NaplnWord(); });
    Dokumentword1->setEnabled(false);
    Pridej(Vystupy, "Nastavení", "Nastaven9", [] { KancelarskeVystupy().NastaveniWord(); });

    Napoveda = lista->addMenu(U("Nápověda"));
    Pridej(Napoveda, "Obsah", "N1", nullptr);
    Pridej(Napoveda, "Verze", "Verze1", [this] { Verze1Click(); });

    DalsiAplikace = lista->addMenu(U("Další aplikace"));
    Pridej(DalsiAplikace, "Těžební procenta", "Tebnprocenta1", [] { QuibGlo().StartKalvos(); });

    // An action placed directly on the bar, not a menu; it only closes the window, so closeEvent
    // decides whether the program ends.
    Konec1 = lista->addAction(U("Konec"));
    Konec1->setObjectName(QStringLiteral("Konec1"));
    connect(Konec1, &QAction::triggered, this, &QWidget::close);
}

// Walks the bar one caption per level, comparing whole texts exactly, including '&' marks and
// leading spaces such as "     Holiny". Returns null when a caption is missing, when the path is
// empty, or when the path goes on past an item without a submenu, whose next level is empty.
// Example: {"Sestava", "Meliorační dřeviny", "Vypisovat důvod"} yields Vypisovatdvod1.
QAction* TFQuibMn::Polozka(const QStringList& cesta) const
{
    QList<QAction*> akce = menuBar()->actions();
    QAction* nalezena = nullptr;
    for (const QString& text : cesta) {
        nalezena = nullptr;
        for (QAction* a : akce)
            if (!a->isSeparator() && a->text() == text) {
                nalezena = a;
                break;
            }
        if (!nalezena)
            return nullptr;
        akce = nalezena->menu() ? nalezena->menu()->actions() : QList<QAction*>();
    }
    return nalezena;
}

void TFQuibMn::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // zobrazeno_ limits the start-up to the first show; any later show event of this window skips
    // it.
    if (!zobrazeno_) {
        zobrazeno_ = true;
        // A unit that cannot be opened leaves nothing to work on: its
        // message is shown and the program ends as without a store. Either
        // way a start that ends the program ends it with exit code 1.
        if (!lhp::RunUserAction([this] { FormShow(); }))
            lhp::UI().RequestEnd();
        // Checked after FormShow in every case, so an end requested by the unit or settings step
        // also sets exit code 1, not only a step that threw.
        if (lhp::UI().EndRequested())
            KodKonce = 1;
    }
}

void TFQuibMn::closeEvent(QCloseEvent* event)
{
    // The program ends with its main window, so every other window closes
    // first, asking what it asks on closing; one that refuses keeps the
    // program running. Left open, a window would keep the loop going.
    QList<QPointer<QWidget>> okna;
    // The windows are collected into guarded pointers before any is closed, because closing one
    // can change the top-level list or destroy other windows; the second loop skips any that are
    // gone or already hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            okna << w;
    for (const QPointer<QWidget>& w : okna)
        if (w && w->isVisible() && !w->close()) {
            event->ignore();
            return;
        }
    // Reached only when every other visible window has closed.
    QuibGlo().StopKalvos();
    QMainWindow::closeEvent(event);
}

void TFQuibMn::FormShow()
{
    TFQuibGlo& glo = QuibGlo();
    // 1. The version text of the running program.
    {
        Owned<TFileVersion> verze(new TFileVersion);
        verze->SetFileName(QCoreApplication::applicationFilePath());
        StavHlavnihoOkna().Verze = verze->FileVersion();
    }
    Label5->setText(QStringLiteral("Verze: ") + StavHlavnihoOkna().Verze);
    // 2. and 3. The forest unit and the settings. An end request from either
    // lets the remaining steps run; the program's loop then ends.
    glo.NactiLesniCelek();
    if (!glo.FQuibIni())
        lhp::UI().RequestEnd();
    // 4.
    NactiMelDrDuvod();
    // 5.
    KancelarskeVystupy().TestWord();
    Dokumentword1->setEnabled(KancelarskeVystupy().isWordOle);
    // 6.
    ELHCKod->setText(glo.KodLHC);
    ELHPOD->setText(glo.RokOd);
    ELHCNaz->setText(glo.NazevLHC);
    ECestaData->setText(glo.AdresarDat);
    // setChecked emits toggled only on a change; OsnovaClick then finds the box equal to
    // glo.JeOsnova and does not call FSetOsnova.
    Osnova->setChecked(glo.JeOsnova);
    // 7.
    VolbyVypoctu().NastavPriStartu();
    // 8. The diagnostic compartment list, one number per line.
    const QString ladeni = lhp::FindEntryNoCase(lhp::ProgramFolder(), QStringLiteral("prumzakm"));
    if (!ladeni.isEmpty()) {
        const QString slozka = QDir(lhp::ProgramFolder()).filePath(ladeni);
        const QString jmeno = lhp::FindEntryNoCase(slozka, QStringLiteral("Quib-ladeni-seznam-odd.txt"));
        QFile soubor(QDir(slozka).filePath(jmeno));
        if (!jmeno.isEmpty() && soubor.open(QIODevice::ReadOnly)) {
            QString text = QString::fromLocal8Bit(soubor.readAll());
            // Example: "12\r\n15\r\n" becomes "12\n15\n", splits into "12", "15", "" and loses the
            // single trailing empty entry; blank lines inside the file stay as empty entries.
            text.remove(QLatin1Char('\r'));
            QStringList radky = text.split(QLatin1Char('\n'));
            if (!radky.isEmpty() && radky.last().isEmpty())
                radky.removeLast();
            glo.LadiciSeznamOddeleni = radky;
        }
    }
}

void TFQuibMn::NactiMelDrDuvod()
{
    const lhp::IniFile quib(SouborQuibIni());
    // Only the exact value NE unchecks the item; a missing key, ANO or any other text leaves the
    // default check. setChecked does not emit triggered, so Vypisovatdvod1Click does not run and
    // the file is not rewritten.
    if (quib.ReadString(QStringLiteral("Sestavy"), QStringLiteral("MelDrDuvod"), QString()) == QLatin1String("NE")) {
        Vypisovatdvod1->setChecked(false);
        StavHlavnihoOkna().VypisovatDuvod = false;
    }
}

void TFQuibMn::Tabulka11Click()
{
    TTiskoveSluzby& sluzby = TiskoveSluzby();
    sluzby.ZavriSestavyCanvas();
    sluzby.ZavriTab1();
    sluzby.ZavriTab2();
    sluzby.ZavriTab3();
    sluzby.ZavriTab4();
    sluzby.ZavriTab5();
    sluzby.ZavriTab6();
    sluzby.ZavriTVychod();
    // SKurou is the opposite of PocitatOdkorneneZasoby: false there gives SKurou true for the run.
    VolbyVypoctu().SKurou = !PocitatOdkorneneZasoby;
    SpustVypocet();
}

void TFQuibMn::Volitelnnastaven1Click()
{
    // The dialog made at start-up, or one for this time only.
    std::unique_ptr<TFNastVyp> vlastni;
    TFNastVyp* dialog = FNastVyp;
    if (!dialog) {
        // A dialog made here is parented to the main window and deleted when vlastni goes out of
        // scope at the end of the handler.
        vlastni = std::make_unique<TFNastVyp>(this);
        dialog = vlastni.get();
    }
    // Filled from the options before exec, since a reused dialog may still show the state of an
    // earlier opening.
    dialog->NactiVolby();
    TVolbyVypoctu& volby = VolbyVypoctu();
    if (dialog->exec() == QDialog::Accepted)
        volby.PrevezmiZaskrtnuti();
    // Runs on both outcomes, after PrevezmiZaskrtnuti when accepted; the boxes are then filled
    // again so they match the options as left.
    volby.ObnovZaskrtnuti();
    dialog->NactiVolby();
}

void TFQuibMn::ZPSClick()
{
    // Stored only in QuibGlo().ZrusitPracovniSoubory; the check state is not saved to Quib.ini.
    QuibGlo().ZrusitPracovniSoubory = ZPS->isChecked();
}

void TFQuibMn::Vypisovatdvod1Click()
{
    const bool vypisovat = Vypisovatdvod1->isChecked();
    StavHlavnihoOkna().VypisovatDuvod = vypisovat;
    lhp::IniFile quib(SouborQuibIni());
    // Written on every click as ANO or NE; at the next start-up only NE changes anything.
    quib.WriteString(QStringLiteral("Sestavy"), QStringLiteral("MelDrDuvod"),
                     vypisovat ? QStringLiteral("ANO") : QStringLiteral("NE"));
}

void TFQuibMn::iskovsestavy1Click()
{
    const QString crlf = QStringLiteral("\r\n");
    lhp::UI().ShowMessage(
        U("Dříve používané tiskové sestavy jsou plně nahrazeny alternativními výstupy") + crlf +
        U("ve formě wordovských dokumentů *.doc a souborů *.rtf zobrazitelných v prohlížeči WorPad.") + crlf +
        U("Soubory se nacházejí v adresáři s daty ve složce \"Tabulky\". ") + crlf +
        U("Výstupy do souborů *.rtf se generují během výpočtu.") + crlf +
        U("Výstupy do dokumentů *.doc mají samostatné ovládání (viz menu \"Výstupy\")."));
}

void TFQuibMn::ZalDruh1Click(QObject* sender)
{
    // Maps ZalDruh1..ZalDruh6 by index to zal1..zal6; a null sender or any other name matches
    // nothing and opens no report.
    static constexpr TDruhZal kDruhy[] = {zal1, zal2, zal3, zal4, zal5, zal6};
    const QString jmeno = sender ? sender->objectName() : QString();
    for (int i = 0; i < 6; ++i)
        if (jmeno == QStringLiteral("ZalDruh%1").arg(i + 1))
            TiskoveSluzby().ZobrazSestavuZales(kDruhy[i]);
}

void TFQuibMn::Verze1Click()
{
    const QString program = QDir(lhp::ProgramFolder()).filePath(QLatin1String(kInformacniProgram));
    // The argument is this program's own path followed by " 1"; the returned value is not used,
    // and an empty SpustProgram skips the start.
    if (SpustProgram)
        SpustProgram(program, QCoreApplication::applicationFilePath() + QStringLiteral(" 1"));
}

void TFQuibMn::OsnovaClick()
{
    TFQuibGlo& glo = QuibGlo();
    // Compares with the stored value so a toggle that changes nothing does not call FSetOsnova.
    if (Osnova->isChecked() != glo.JeOsnova) {
        glo.JeOsnova = Osnova->isChecked();
        glo.FSetOsnova();
    }
}

// The global function is qualified with :: because inside the class the bare name would call this
// member again.
void TFQuibMn::TiskVsechSestav(bool detail)
{
    ::TiskVsechSestav(detail);
}

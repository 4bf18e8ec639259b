// The main window's menu under the pointer, on a copy of the demo unit with
// the program's own windows and dialogs: every menu is opened by a press on
// the menu bar, every item is hovered and every submenu opens on its delay,
// as the pointer does it, before the unit is computed and after. Pointing
// runs no command; the one submenu that opens a report on opening does so
// once it is up. Whatever appears is answered or closed, and nothing fails.
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "app/Formulare.h"
#include "app/VypocetCelku.h"
#include "app/ui/QuibUserInteraction.h"
#include "export/ui/OknoWordOle.h"
#include "platform/AppMessages.h"
#include "platform/DatabaseSession.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/paint/PainterCanvas.h"
#include "reports/SluzbySestav.h"
#include "reports/Uquibtez.h"
#include "reports/ui/OknaProhlizecu.h"
#include "reports/ui/OknaTab1.h"
#include "reports/ui/OknaTab23.h"
#include "reports/ui/OknaTab45.h"
#include "reports/ui/OknaTab7.h"
#include "reports/ui/OknoSestavy.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimer>

#include <functional>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::StavOkna;
using lhp::test::TempDir;
using lhp::test::kVestaveneDemo;
using lhp::test::kVestavenyProgram;
using lhp::test::Zkopiruj;

namespace {

// The program's on-screen service; the start's picker chooses the unit.
class Obrazovka : public QtQuibUserInteraction {
public:
    explicit Obrazovka(QString slozka) : slozka_(std::move(slozka)) {}
    QString PickSource(const lhp::SourcePickerRequest&) override { return slozka_; }

private:
    QString slozka_;
};

// The report service and the windows of the views and reports, as the
// program installs them, taken back at the end.
class OknaProgramu {
public:
    OknaProgramu()
    {
        InstalujRegistrFormularu();
        NastavTiskoveSluzby(std::make_shared<TSluzbySestav>());
        InstalujOknaTab1();
        InstalujOknaTab2();
        InstalujOknaTab3();
        InstalujOknaTab45();
        InstalujOknaProhlizecu();
        InstalujOknoSestavy();
        InstalujOknaTab7();
        NastavKancelarskeVystupy(std::make_shared<TKancelarskeVystupyOkna>());
        lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>());
        lhp::SetPrinter(tiskarna_);
    }
    ~OknaProgramu()
    {
        ZavriVsechnyFormulare();
        for (const char* trida : {"TFQuib0", "TFQuib1", "TFQuib1D", "TFQuib2", "TFQuib2D", "TFQuib3", "TFQuib3D",
                                  "TFQuib3DDet", "TFQuib4", "TFQuib5", "TFQuibEt", "TFSestCanvas", "TFMelDrevD",
                                  "TFDuvTez", "TFDuvTez_N", "TFHolina", "TFGenKlas"})
            NastavVyrobceOkna(QLatin1String(trida), {});
        NastavZobrazeniDialoguEtatu({});
        NastavOknaProgramu(nullptr);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OknaProgramu(const OknaProgramu&) = delete;
    OknaProgramu& operator=(const OknaProgramu&) = delete;

private:
    std::shared_ptr<lhp::RecordingPrinter> tiskarna_ = std::make_shared<lhp::RecordingPrinter>();
};

// Answers each modal dialog as soon as it is up (a message box by its
// escape button, any other dialog is rejected), closes the other windows
// that opened beside the main window when asked, and notes the text of each
// message and the title of each window.
class Hlidac {
public:
    QStringList videno;

    explicit Hlidac(QWidget* hlavni) : hlavni_(hlavni)
    {
        QObject::connect(&casovac_, &QTimer::timeout, [this] { Odpovez(); });
        casovac_.start(5);
    }
    ~Hlidac() { ZavriOkna(); }

    void ZavriOkna()
    {
        Odpovez();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != hlavni_ && w->isVisible() && !qobject_cast<QMenu*>(w)) {
                videno << w->windowTitle();
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    void Odpovez()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            videno << box->text();
            if (QAbstractButton* b = box->escapeButton())
                b->click();
            else
                box->reject();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            videno << d->windowTitle();
            d->reject();
        } else {
            videno << w->windowTitle();
            w->close();
        }
    }

    QWidget* hlavni_;
    QTimer casovac_;
};

// Lets events and timers run until the condition holds or the time is up.
bool Dockej(const std::function<bool()>& podminka, int ms)
{
    const QDeadlineTimer konec(ms);
    while (!podminka()) {
        if (konec.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Mys(QWidget* w, QEvent::Type typ, const QPoint& misto, Qt::MouseButton tlacitko = Qt::NoButton)
{
    const QPointF globalni = w->mapToGlobal(QPointF(misto));
    QCursor::setPos(globalni.toPoint());
    QMouseEvent e(typ, QPointF(misto), globalni, tlacitko,
                  typ == QEvent::MouseButtonPress ? Qt::MouseButtons(tlacitko) : Qt::MouseButtons(Qt::NoButton),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Klavesa(QWidget* w, int klavesa)
{
    QKeyEvent e(QEvent::KeyPress, klavesa, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The pointer over the menu bar: every menu is opened by a press on the
// bar, every visible item is hovered from the top, each submenu opens on its
// delay, is walked in turn and left with Escape; an item without a menu
// ("Konec") is only hovered, and nothing is clicked. A window that comes up
// closes the open menus, as the toolkit does: the chain down to the menu
// being walked is opened again, and a submenu that does not stay up on its
// second opening either is left unwalked. Notes the path of every menu that
// opened, in the order of the walk.
class Ukazatel {
public:
    explicit Ukazatel(QMenuBar* lista) : lista_(lista) {}

    QStringList Projdi(Hlidac& hlidac)
    {
        for (QAction* a : lista_->actions()) {
            if (!a->isVisible())
                continue;
            const QPoint stred = lista_->actionGeometry(a).center();
            Mys(lista_, QEvent::MouseMove, stred);
            QCoreApplication::processEvents();
            if (!a->menu())
                continue;
            if (Otevri({a}))
                Projdi(a->menu(), {a});
            else
                ADD_FAILURE() << a->text().toStdString() << " did not open";
            Zavri();
            hlidac.ZavriOkna();
        }
        Klavesa(lista_, Qt::Key_Escape);
        return otevrena_;
    }

private:
    static QString Cesta(const QList<QAction*>& retez)
    {
        QStringList texty;
        for (QAction* a : retez)
            texty << a->text();
        return texty.join(QStringLiteral(" / "));
    }

    void Najed(QMenu* menu, QAction* a)
    {
        const QRect r = menu->actionGeometry(a);
        // From the item's left part to its middle: a pointer's way in.
        Mys(menu, QEvent::MouseMove, QPoint(r.left() + 4, r.center().y()));
        Mys(menu, QEvent::MouseMove, r.center());
    }

    void Zavri()
    {
        while (QWidget* p = QApplication::activePopupWidget()) {
            Klavesa(p, Qt::Key_Escape);
            if (p == QApplication::activePopupWidget())
                p->close();
        }
        QCoreApplication::processEvents();
    }

    // Opens the chain of menus as the pointer does, from the open menu
    // above the last one or else from the bar; true when the last one is
    // up. Each menu that opened is noted once.
    bool Otevri(const QList<QAction*>& retez)
    {
        qsizetype od = retez.size() - 1;
        QMenu* rodic = od > 0 ? retez[od - 1]->menu() : nullptr;
        if (!rodic || !rodic->isVisible()) {
            Zavri();
            od = 0;
            rodic = nullptr;
        }
        for (qsizetype i = od; i < retez.size(); ++i) {
            QAction* a = retez[i];
            int otevreni = 0;
            QObject kontext;
            QObject::connect(a->menu(), &QMenu::aboutToShow, &kontext, [&] { ++otevreni; });
            if (!rodic) {
                const QPoint stred = lista_->actionGeometry(a).center();
                Mys(lista_, QEvent::MouseButtonPress, stred, Qt::LeftButton);
                Mys(lista_, QEvent::MouseButtonRelease, stred, Qt::LeftButton);
            } else {
                Najed(rodic, a);
            }
            const bool otevreno = Dockej([&] { return otevreni > 0; }, 3000);
            if (otevreno && !otevrena_.contains(Cesta(retez.mid(0, i + 1))))
                otevrena_ << Cesta(retez.mid(0, i + 1));
            // What the opening brought up runs once the menu is up.
            QCoreApplication::processEvents();
            if (!otevreno || !a->menu()->isVisible())
                return false;
            rodic = a->menu();
        }
        return true;
    }

    void Projdi(QMenu* menu, const QList<QAction*>& retez)
    {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (!menu->isVisible() && !Otevri(retez)) {
                ADD_FAILURE() << Cesta(retez).toStdString() << " did not open again before "
                              << a->text().toStdString();
                return;
            }
            if (!a->menu() || !a->isEnabled()) {
                Najed(menu, a);
                QCoreApplication::processEvents();
                continue;
            }
            const QList<QAction*> podretez = retez + QList<QAction*>{a};
            if (!Otevri(podretez) && !Otevri(podretez)) {
                if (!otevrena_.contains(Cesta(podretez)))
                    ADD_FAILURE() << Cesta(podretez).toStdString() << " did not open";
                continue;
            }
            Projdi(a->menu(), podretez);
            if (a->menu()->isVisible())
                Klavesa(a->menu(), Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }

    QMenuBar* lista_;
    QStringList otevrena_;
};

// The style of the program with a short delay before a hovered submenu
// opens: the same timer opens it, the walk waits less.
class KratkaProdleva : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* navrat) const override
    {
        if (hint == SH_Menu_SubMenuPopupDelay)
            return 20;
        return QProxyStyle::styleHint(hint, option, widget, navrat);
    }
};

QStringList Podmenu(const QList<QAction*>& akce, const QString& predpona = QString())
{
    QStringList r;
    for (QAction* a : akce)
        if (a->menu() && a->isVisible() && a->isEnabled()) {
            r << predpona + a->text();
            r << Podmenu(a->menu()->actions(), predpona + a->text() + QStringLiteral(" / "));
        }
    return r;
}

}  // namespace

TEST(MenuPointer, EveryMenuAndSubmenuBeforeAndAfterComputing)
{
    const QString dosud = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    const QString odchylky = QString::fromUtf8("LHP - Odchylky těžby obnovní");
    for (const char* druh : {"db98", "sqlite"}) {
        SCOPED_TRACE(druh);
        TempDir dir;
        const QString program = dir.File(QStringLiteral("program"));
        const QString data = dir.File(QStringLiteral("demo/data"));
        ASSERT_TRUE(Zkopiruj(kVestavenyProgram, program));
        ASSERT_TRUE(Zkopiruj(QDir(kVestaveneDemo).filePath(QString::fromUtf8(druh) + QStringLiteral("/data")), data));
        ScopedProgramFolder slozka(program);
        StavOkna stav;
        auto obrazovka = std::make_shared<Obrazovka>(data + QStringLiteral("/LHC"));
        auto predchozi = lhp::InstallUserInteraction(obrazovka);
        AtScopeExit zpet([&] {
            lhp::InstallUserInteraction(predchozi);
            lhp::AppMessageQueue::Instance().Drain();
        });
        OknaProgramu okna;
        KratkaProdleva prodleva;
        {
            TFQuibMn okno;
            {
                Hlidac start(&okno);
                okno.show();
            }
            ASSERT_FALSE(obrazovka->EndRequested());
            ASSERT_EQ(okno.ELHCKod->text(), QStringLiteral("990001"));
            const QStringList vsechna = Podmenu(okno.menuBar()->actions());
            for (QMenu* m : okno.menuBar()->findChildren<QMenu*>())
                m->setStyle(&prodleva);
            // What the walks see: before the computation the located-fellings
            // submenu says that nothing was computed, after it that submenu
            // opens its report; nothing else opens.
            const auto projdi = [&](const QString& ocekavane) {
                Hlidac hlidac(&okno);
                EXPECT_EQ(Ukazatel(okno.menuBar()).Projdi(hlidac), vsechna);
                hlidac.ZavriOkna();
                hlidac.videno.removeDuplicates();
                EXPECT_EQ(hlidac.videno, QStringList{ocekavane});
                EXPECT_TRUE(okno.isVisible());
            };
            projdi(dosud);
            {
                Hlidac vypocet(&okno);
                const TVypocetCelku v = SpoctiCelek();
                ASSERT_TRUE(v.ok) << v.chyba.toStdString();
            }
            projdi(odchylky);
            okno.close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

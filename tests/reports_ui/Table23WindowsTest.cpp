// The windows of tables 2 and 3: the print forms' notebooks (the page added
// at run time, the active page told to the form) and the grid viewer of
// table 2 rebinding its navigator to the page selected; closing either form
// leaves nothing behind.
#include "reports/Uquib2.h"
#include "reports/Uquib2d.h"
#include "reports/Uquib3.h"
#include "reports/ui/OknaTab23.h"
#include "reports/ui/OknoFormulare.h"

#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>

using lhp::test::AtScopeExit;

namespace {

// Holds the setup the table 2 and 3 tests share. The constructor installs the form registry and
// the window makers, and the destructor closes everything and undoes them.
struct Okna {
    // decltype takes whatever type NastavOknaProgramu returns, so the earlier setting can be put
    // back unchanged in the destructor.
    decltype(NastavOknaProgramu(nullptr)) predtim = NastavOknaProgramu(nullptr);
    Okna()
    {
        InstalujRegistrFormularu();
        InstalujOknaTab2();
        InstalujOknaTab3();
    }
    ~Okna()
    {
        ZavriVsechnyFormulare();
        // Delivers deferred deletes so the closed windows are freed while their makers are still
        // registered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // These class names are exactly the ones whose window makers the destructor clears.
        for (const char* t : {"TFQuib2", "TFQuib2D", "TFQuib3", "TFQuib3D", "TFQuib3DDet"})
            NastavVyrobceOkna(QLatin1String(t), {});
        NastavOknaProgramu(predtim);
    }
};

// Returns null when the form has no Qt window, so callers can ASSERT instead of dereferencing a
// bad cast.
QWidget* Widget(TFormular& f)
{
    auto* okno = dynamic_cast<TOknoFormulareQt*>(f.Okno());
    return okno ? okno->Widget() : nullptr;
}

}  // namespace

TEST(Table23Windows, PrintFormNotebookGrowsAndTellsTheActivePage)
{
    Okna okna;
    lhp::ImagePagePictureFactory obrazky;
    TFQuib3& f = VytvorFormular<TFQuib3>();
    // One picture for each of the three pages the notebook starts with.
    f.Image1 = obrazky.NewPicture(792, 306);
    f.Image2 = obrazky.NewPicture(792, 306);
    f.Image3 = obrazky.NewPicture(792, 306);
    f.Show();
    QWidget* w = Widget(f);
    ASSERT_NE(w, nullptr);
    auto* zalozky = w->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
    ASSERT_NE(zalozky, nullptr);
    ASSERT_EQ(zalozky->count(), 3);
    EXPECT_EQ(zalozky->tabText(2), QStringLiteral("Bonita a zásoba"));

    // The selection-forest page, added once the form has it.
    f.TabbedNotebook1 << QString::fromUtf8("Výběrný les");
    f.ImageVyb = obrazky.NewPicture(792, 332);
    f.Obnov();
    ASSERT_EQ(zalozky->count(), 4);
    EXPECT_EQ(zalozky->tabText(3), QString::fromUtf8("Výběrný les"));
    auto* obraz = w->findChild<QLabel*>(QStringLiteral("Image4"));
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->pixmap().size(), QSize(792, 332));
    // Selecting a tab in the widget writes its index back to the form's PageIndex.
    zalozky->setCurrentIndex(3);
    EXPECT_EQ(f.PageIndex, 3);

    auto* tisk = w->findChild<QAbstractButton*>(QStringLiteral("Tisk"));
    ASSERT_NE(tisk, nullptr);
    EXPECT_EQ(tisk->toolTip(), QString::fromUtf8("Výstup na výchozí tiskárnu"));
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFQuib3")));
}

TEST(Table23Windows, GridViewerRebindsItsNavigator)
{
    Okna okna;
    lhp::test::TempDir dir;
    // Two rows, category "1" and category "C", each with 500 in Zas_Jehl and 2.0 in Plo_Por_Jehl.
    lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABULKA2.DB")),
                                   {QStringLiteral("Kateg:A1, Vek_st:A3, Zas_Jehl:N, TO_Jehl:N, TV_Jehl:N, "
                                                   "Plo_Por_Jehl:N, Zas_List:N, TO_List:N, TV_List:N, Plo_Por_List:N, "
                                                   "Plo_Tez:N, Zakm:N"),
                                    0, 1250, QString(),
                                    {{"1", "5", 500.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9},
                                     {"C", "5", 500.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9}}});
    lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
    AtScopeExit reset([] { lhp::Session().Reset(); });

    TFQuib2D& f = VytvorFormular<TFQuib2D>();
    f.Show();
    QWidget* w = Widget(f);
    ASSERT_NE(w, nullptr);
    // The window of this viewer is itself the tab widget, not a container holding one.
    auto* zalozky = qobject_cast<QTabWidget*>(w);
    ASSERT_NE(zalozky, nullptr);
    QStringList nazvy;
    for (int i = 0; i < zalozky->count(); ++i)
        nazvy << zalozky->tabText(i);
    EXPECT_EQ(nazvy, (QStringList{"Les hospodářský", "Les ochranný", "Les zvláštního určení", "Celkem"}));
    const struct {
        int stranka;
        lhp::DataSource* zdroj;
    } pripady[] = {{3, &f.DataSourceC}, {1, &f.DataSource2}, {0, &f.DataSource1}};
    for (const auto& p : pripady) {
        zalozky->setCurrentIndex(p.stranka);
        // The navigator is compared by address with the page's data source.
        EXPECT_EQ(f.DBNavigator1, p.zdroj) << p.stranka;
    }
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFQuib2D")));
}

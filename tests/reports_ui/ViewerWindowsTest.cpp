// The windows of the afforestation viewer (five tabs, "Vše" selected, a
// grid on each) and of table 4's print form (its page, "Tisk" and
// "Návrat").
#include "reports/Uholina.h"
#include "reports/Umeldrev.h"
#include "reports/Uquib4.h"
#include "reports/ui/OknaProhlizecu.h"
#include "reports/ui/OknaTab45.h"
#include "reports/ui/OknoFormulare.h"

#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

using lhp::test::AtScopeExit;

// Opens the afforestation viewer and table 4's print form over a scratch working folder, then
// checks the widgets each window builds from its data.
TEST(ViewerWindows, AfforestationNotebookAndTable4Page)
{
    lhp::test::TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    // The folder is stored with a trailing slash, and ScopedValue puts back the previous folder
    // when the test ends.
    lhp::test::ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    lhp::test::ScopedValue<QString> nazev{glo.VypLHC_NAZ, QStringLiteral("Test")};
    // Two rows go into the clearings table and one into the species table; the tab row counts
    // below are checked against these two clearings rows.
    lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TBHolina.DB")),
                                   {QStringLiteral("Odd:I, Zp_zal:I, PlochZal:N"), 0, 1250, QString(),
                                    {{1, 1, 0.5}, {2, 6, 1.0}}});
    lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TBZalDre.DB")),
                                   {QStringLiteral("DREV:A4, Kod:I"), 0, 1250, QString(), {{"SM", 20}}});
    lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
    // The previous program windows are kept so that the cleanup can reinstall them.
    auto predtim = NastavOknaProgramu(nullptr);
    InstalujRegistrFormularu();
    InstalujOknaProhlizecu();
    InstalujOknaTab45();
    // The cleanup closes every form before the window factories are cleared. It then reinstalls
    // the old windows and resets the session.
    AtScopeExit zpet([&predtim] {
        ZavriVsechnyFormulare();
        for (const char* t : {"TFMelDrevD", "TFDuvTez", "TFDuvTez_N", "TFHolina", "TFGenKlas", "TFQuib4", "TFQuib5",
                              "TFQuib4D", "TFQuib5D", "TFQuib6D", "TFTVychod"})
            NastavVyrobceOkna(QLatin1String(t), {});
        NastavOknaProgramu(predtim);
        lhp::Session().Reset();
        // Runs the pending deleteLater calls, so the closed windows are destroyed before the next
        // test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    ZobrazHolina();
    auto* f = NajdiFormular(QStringLiteral("TFHolina"));
    ASSERT_NE(f, nullptr);
    // Only the Qt window class hands out its widget, so the cast is checked for null.
    auto* okno = dynamic_cast<TOknoFormulareQt*>(f->Okno());
    ASSERT_NE(okno, nullptr);
    auto* zalozky = qobject_cast<QTabWidget*>(okno->Widget());
    ASSERT_NE(zalozky, nullptr);
    // The title joins a fixed caption with the unit name set above.
    EXPECT_EQ(zalozky->windowTitle(), QString::fromUtf8("Zalesnění - Test"));
    QStringList nazvy;
    for (int i = 0; i < zalozky->count(); ++i)
        nazvy << zalozky->tabText(i);
    EXPECT_EQ(nazvy, QStringList({"Holina", "Vylepšení", "Z těžby", "Vše", "Po dřevinách"}));
    EXPECT_EQ(zalozky->currentIndex(), 3);
    auto* vse = qobject_cast<QTableView*>(zalozky->widget(3));
    ASSERT_NE(vse, nullptr);
    // The "Vše" grid lists both clearings rows; the "Holina" grid below lists only one of them.
    EXPECT_EQ(vse->model()->rowCount(), 2);
    auto* holina = qobject_cast<QTableView*>(zalozky->widget(0));
    ASSERT_NE(holina, nullptr);
    EXPECT_EQ(holina->model()->rowCount(), 1);

    TFQuib4& t4 = VytvorFormular<TFQuib4>();
    lhp::ImagePagePictureFactory obrazky;
    // The picture is given before Show, so the form can place it on its label.
    t4.Image1 = obrazky.NewPicture(1177, 832);
    t4.Show();
    auto* okno4 = dynamic_cast<TOknoFormulareQt*>(t4.Okno());
    ASSERT_NE(okno4, nullptr);
    auto* obraz = okno4->Widget()->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->pixmap().size(), QSize(1177, 832));
    QStringList tlacitka;
    for (auto* b : okno4->Widget()->findChildren<QAbstractButton*>())
        tlacitka << b->text();
    // The buttons are listed in the order findChildren returns them.
    EXPECT_EQ(tlacitka, QStringList({"Tisk", "Návrat"}));
}

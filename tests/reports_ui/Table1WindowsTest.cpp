// The windows of table 1 and the data grid: the navigator's buttons and
// what they allow, edits through the grid reaching the table file, and the
// print form's page with its two buttons.
#include "reports/Uquib1.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknaTab1.h"
#include "reports/ui/OknoFormulare.h"

#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

using lhp::test::AtScopeExit;

TEST(Table1Windows, DataGridWithItsNavigator)
{
    lhp::test::TempDir dir;
    // Three rows, and the one with Plocha 0 is left out by the query's WHERE. The grid therefore
    // shows the rows "10" and "Cel".
    lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("T1.DB")),
                                   {QStringLiteral("Kateg:A3, Plocha:N, Zasoba:N"), 1, 1250, QString(),
                                    {{"10", 2.0, 500.0}, {"21a", 0.0, 0.0}, {"Cel", 2.0, 500.0}}});
    lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
    AtScopeExit reset([] { lhp::Session().Reset(); });
    auto dotaz = lhp::NewQuery(kQuibPracovni);
    dotaz->SetSQL(QStringLiteral("SELECT Kateg, Plocha, Zasoba FROM T1.DB WHERE Plocha > 0"));
    // A live result set lets edits in the grid write back to T1.DB.
    dotaz->SetRequestLive(true);
    dotaz->Open();

    // Each column gives the field, a caption (empty means none given), a width, a display format
    // and whether it is shown. Zasoba has false, so only two columns reach the model.
    TMrizkaDatQt mrizka(*dotaz, {{QStringLiteral("Kateg"), QString(), 6, QString(), true},
                                 {QStringLiteral("Plocha"), QStringLiteral("Plocha ha"), 10, QStringLiteral("0.00"), true},
                                 {QStringLiteral("Zasoba"), QString(), 10, QStringLiteral("0."), false}});
    mrizka.show();
    QStringList napovedy;
    // The ten navigator buttons are taken by index, 0 to 9, in the order of the expected tooltips.
    for (int i = 0; i < 10; ++i)
        napovedy << mrizka.Tlacitko(TTlacitkoNavigatoru(i)).toolTip();
    EXPECT_EQ(napovedy, (QStringList{"Začátek", "Předchozí", "Následující", "Konec", "Vložit řádek", "Zrušit řádek",
                                     "Editace", "Uložit", "Zpět", "Obnovit"}));
    QAbstractItemModel* model = mrizka.Tabulka().model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 2);  // the hidden column is not shown
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Plocha ha"));
    // Row 1 is "Cel" with Plocha 2.0, shown through "0.00" as "2,00" with a decimal comma.
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("2,00"));

    // Where the buttons stand on the first row and after "Konec".
    const auto povolena = [&mrizka] {
        QString s;
        for (int i = 0; i < 10; ++i)
            s += mrizka.Tlacitko(TTlacitkoNavigatoru(i)).isEnabled() ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    };
    // On the first row, Začátek and Předchozí are off, and Uložit and Zpět are off while no edit
    // is pending.
    EXPECT_EQ(povolena(), QStringLiteral("..xxxxx..x"));
    mrizka.Tlacitko(TTlacitkoNavigatoru::Konec).click();
    EXPECT_EQ(mrizka.Tabulka().currentIndex().row(), 1);
    // After Konec, the current row is the last one, so Následující and Konec go off and Začátek
    // and Předchozí come on.
    EXPECT_EQ(povolena(), QStringLiteral("xx..xxx..x"));

    // An edit in the grid is in the file at once.
    ASSERT_TRUE(model->setData(model->index(0, 1), QStringLiteral("3,5")));
    auto tabulka = lhp::NewTable(dir.File(QStringLiteral("T1.DB")));
    tabulka->Open();
    EXPECT_EQ(tabulka->FieldByName(QStringLiteral("Plocha")).AsFloat(), 3.5);
}

TEST(Table1Windows, PrintFormShowsItsPage)
{
    auto predtim = NastavOknaProgramu(nullptr);
    InstalujRegistrFormularu();
    InstalujOknaTab1();
    AtScopeExit zpet([&predtim] {
        ZavriVsechnyFormulare();
        NastavVyrobceOkna(QStringLiteral("TFQuib1"), {});
        NastavOknoTridy(QStringLiteral("TFQuib1D"), {});
        NastavOknaProgramu(predtim);
    });
    TFQuib1& f = VytvorFormular<TFQuib1>();
    lhp::ImagePagePictureFactory obrazky;
    // The picture is 1152 wide and 816 high, and the label is expected to keep exactly that size.
    f.Image1 = obrazky.NewPicture(1152, 816);
    f.Show();
    auto* okno = dynamic_cast<TOknoFormulareQt*>(f.Okno());
    ASSERT_NE(okno, nullptr);
    QWidget* w = okno->Widget();
    auto* obraz = w->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->pixmap().size(), QSize(1152, 816));
    auto* tisk = w->findChild<QAbstractButton*>(QStringLiteral("BTisk"));
    ASSERT_NE(tisk, nullptr);
    EXPECT_EQ(tisk->text(), QStringLiteral("Tisk"));
    EXPECT_EQ(tisk->toolTip(), QString::fromUtf8("Výstup na výchozí tiskárnu"));
    auto* navrat = w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(navrat, nullptr);
    EXPECT_EQ(navrat->text(), QString::fromUtf8("Návrat"));
    // Návrat closes the form. Deferred deletes are delivered so the widget is freed before the
    // guard unregisters the window makers.
    navrat->click();
    EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFQuib1")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

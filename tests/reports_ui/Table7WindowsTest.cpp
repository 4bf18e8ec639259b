// The windows of the title page and table 7 with their buttons, and the
// maximum-felling dialog: what is editable, "TV umístěná", and OK refusing
// a field that is not a whole number.
#include "reports/UQuib0.h"
#include "reports/Uquibet.h"
#include "reports/Uquibtez.h"
#include "reports/ui/OknaTab7.h"
#include "reports/ui/OknoFormulare.h"

#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "platform/paint/PainterCanvas.h"
#include "reports/LesniCelekSestav.h"
#include "tests/support/Scoped.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;

TEST(Table7Windows, PrintFormsShowTheirPageAndButtons)
{
    // Keeps the earlier program-windows setting and installs the registry and the window makers
    // for the title page and table 7.
    auto predtim = NastavOknaProgramu(nullptr);
    InstalujRegistrFormularu();
    InstalujOknaTab7();
    AtScopeExit zpet([&predtim] {
        ZavriVsechnyFormulare();
        NastavVyrobceOkna(QStringLiteral("TFQuib0"), {});
        NastavVyrobceOkna(QStringLiteral("TFQuibEt"), {});
        NastavZobrazeniDialoguEtatu(nullptr);
        NastavOknaProgramu(predtim);
        QuibGlo().LesniCelek.reset();  // the dialog fills from the unit header
    });
    lhp::ImagePagePictureFactory obrazky;
    TFQuib0& f0 = VytvorFormular<TFQuib0>();
    f0.Image1 = obrazky.NewPicture(816, 1152);
    f0.Show();
    TFQuibEt& f7 = VytvorFormular<TFQuibEt>();
    f7.Image1 = obrazky.NewPicture(1152, 816);
    f7.Show();
    const struct {
        TFormular* f;
        QSize velikost;
        QStringList tlacitka;  // object name = caption
    } pripady[] = {
        {&f0, QSize(816, 1152), {"BitBtn1=&Návrat", "BBTisk=Tisk"}},
        {&f7, QSize(1152, 816), {"Tisk=Tisk", "ZaznEtat=Výše těžeb a ukazatelé ZU", "BitBtn1=&Návrat"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.f->ClassName().toStdString());
        auto* okno = dynamic_cast<TOknoFormulareQt*>(p.f->Okno());
        ASSERT_NE(okno, nullptr);
        auto* obraz = okno->Widget()->findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(obraz, nullptr);
        EXPECT_EQ(obraz->pixmap().size(), p.velikost);
        for (const QString& t : p.tlacitka) {
            // Splits an entry such as "BitBtn1=&Návrat" into the object name and the expected
            // caption. The '&' stays, because it is part of the button text.
            auto* b = okno->Widget()->findChild<QAbstractButton*>(t.section(QLatin1Char('='), 0, 0));
            ASSERT_NE(b, nullptr) << t.toStdString();
            EXPECT_EQ(b->text(), t.section(QLatin1Char('='), 1));
        }
    }
    bool ukazan = false;
    // Replaces the showing of the felling dialog with a flag setter, so clicking ZaznEtat opens no
    // modal dialog.
    NastavZobrazeniDialoguEtatu([&ukazan](TFQuibTez&) { ukazan = true; });
    dynamic_cast<TOknoFormulareQt*>(f7.Okno())
        ->Widget()
        ->findChild<QAbstractButton*>(QStringLiteral("ZaznEtat"))
        ->click();
    EXPECT_TRUE(ukazan);
    // Návrat closes table 7's form, so it can no longer be found.
    dynamic_cast<TOknoFormulareQt*>(f7.Okno())->Widget()->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuibEt")), nullptr);
}

TEST(Table7Windows, MaximumFellingDialog)
{
    lhp::ScopedRecordingUI ui;
    TFQuibGlo& glo = QuibGlo();
    // VybernyLes is held false during the test and restored afterwards.
    ScopedValue<bool> vyberny{glo.VybernyLes, false};
    AtScopeExit uklid([&glo] { glo.LesniCelek.reset(); });
    // LesniCelekVzdy supplies a unit. FETAT_TO 7 and FETAT_TVYB 250 are set before the dialog
    // fills from them.
    TLHC* lhc = LesniCelekVzdy()->GetLHC();
    lhc->FETAT_TO = 7;
    lhc->FETAT_TVYB = 250;

    TFQuibTez d;
    // TVUm is 30.4. Button1 later copies it into Edit2 as the whole number 30.
    d.TVUm = 30.4;
    d.FormShow();
    // The unique_ptr owns the dialog and frees it at the end of the test.
    std::unique_ptr<QDialog> dlg(NovyDialogEtatu(d));
    const auto edit = [&dlg](const char* jmeno) { return dlg->findChild<QLineEdit*>(QLatin1String(jmeno)); };
    ASSERT_NE(edit("Edit1"), nullptr);
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Vstupní dialog pro záznam maximální výše těžeb"));
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("7"));
    EXPECT_FALSE(edit("Edit1")->isReadOnly());
    EXPECT_TRUE(edit("E_Etat")->isReadOnly());
    EXPECT_FALSE(edit("Edit5")->isEnabled());
    EXPECT_EQ(dlg->findChild<QPlainTextEdit*>(QStringLiteral("MTVPopis"))->toPlainText(),
              QString::fromUtf8("Etát těžby \nvýchovné odvodit \nz umístěných \nvýchovných \ntěžeb"));

    dlg->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("30"));

    // Shown so that OK acts on a visible dialog, whose result can then be read.
    dlg->show();
    edit("Edit1")->setText(QStringLiteral("abc"));
    dlg->findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click();
    // "abc" is refused with a message naming the field, the dialog is not accepted (result 0), and
    // FETAT_TO stays at 7.
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Chybné číslo: ETAT_TO+ind_TO")});
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_EQ(lhc->FETAT_TO, 7);

    edit("Edit1")->setText(QStringLiteral("1000"));
    dlg->findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The expected values add up: FETAT_TV 30 comes from Button1, 1030 is 1000 plus 30, and 1280
    // is 1030 plus the 250 set in FETAT_TVYB.
    EXPECT_EQ(std::tuple(lhc->FETAT_TO, lhc->FETAT_TV, lhc->FLHC_MAX, lhc->FETAT), std::tuple(1000, 30, 1030, 1280));
}

/*
 * Builds the windows of the title page and of table 7, and the modal dialog for the maximum
 * felling. The two print forms become OknoStranky page windows whose buttons call the form's
 * handlers. The dialog is built anew from a TFQuibTez each time it is shown and copies the logic's
 * field texts into line edits. It writes the editable ones back only on OK and leaves the decision
 * to close to OKBtnClick.
 */
#include "reports/ui/OknaTab7.h"

#include "reports/UQuib0.h"
#include "reports/Uquibet.h"
#include "reports/Uquibtez.h"
#include "reports/ui/OknoFormulare.h"

#include "platform/UserAction.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

std::unique_ptr<TOknoFormulare> OknoTab0(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib0&>(formular);
    // Buttons appear in list order, so here "&Návrat" stands left of "Tisk"; only a caption
    // exactly "Tisk" gets the printer tooltip.
    return OknoStranky(f, [&f] { return f.Image1.get(); },
                       {{"BitBtn1", "&Návrat", [&f] { f.Close(); }}, {"BBTisk", "Tisk", [&f] { f.BBTiskClick(); }}});
}

std::unique_ptr<TOknoFormulare> OknoEtat(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuibEt&>(formular);
    // Unlike on the title page, "&Návrat" here runs the form's BitBtn1Click rather than closing
    // the form directly.
    return OknoStranky(f, [&f] { return f.Image1.get(); },
                       {{"Tisk", "Tisk", [&f] { f.TiskClick(); }},
                        {"ZaznEtat", "Výše těžeb a ukazatelé ZU", [&f] { f.ZaznEtatClick(); }},
                        {"BitBtn1", "&Návrat", [&f] { f.BitBtn1Click(); }}});
}

}  // namespace

QDialog* NovyDialogEtatu(TFQuibTez& d)
{
    // The dialog has no parent, so the caller owns and deletes it; its handlers hold `d` by
    // reference, so it must not outlive `d`.
    auto* dlg = new QDialog;
    dlg->setWindowTitle(QString::fromUtf8("Vstupní dialog pro záznam maximální výše těžeb"));
    auto* svisle = new QVBoxLayout(dlg);
    svisle->addWidget(
        new QLabel(QString::fromUtf8("Maximální výše těžby a ukazatelé závazných ustanovení těžby a výchovy"), dlg));
    auto* mrizka = new QGridLayout;
    svisle->addLayout(mrizka);
    struct TPole {
        const char* jmeno;
        const char* stitek;
        const char* popis;
        // The TFQuibTez member the field shows and, when editable, writes back on OK.
        QString TFQuibTez::*text;
        bool editovatelne;
    };
    const TPole pole[] = {
        {"Edit3", "Kód", "", &TFQuibTez::Edit3, false},
        {"Edit4", "Název", "", &TFQuibTez::Edit4, false},
        {"E_Tez_Proc", "TEZ_PROC", "Ukazatel těžební procento", &TFQuibTez::E_Tez_Proc, false},
        {"E_Norm_Pas", "NORM_PAS", "Ukazatel normální paseka", &TFQuibTez::E_Norm_Pas, false},
        {"E_LHC_IND_TO", "", "Mýtní těžba odvozená induktivně", &TFQuibTez::E_LHC_IND_TO, false},
        {"Edit1", "ETAT_TO+ind_TO", "Mýtní těžba navržená v LHP včetně\nvýše těžeb odvozených induktivně",
         &TFQuibTez::Edit1, true},
        {"E_LHC_IND_TV", "", "Předmýtní těžba odvozená induktivně", &TFQuibTez::E_LHC_IND_TV, false},
        {"Edit2", "ETAT_TV+ind_TV", "Výše předmýtní těžby navržená v LHP včetně\nvýše těžeb odvozených induktivně",
         &TFQuibTez::Edit2, true},
        {"E_LHC_Ind", "LHC_IND", "Výše těžeb v LHP odvozených induktivně", &TFQuibTez::E_LHC_Ind, false},
        {"E_LHC_Max", "LHC_MAX",
         "Celková maximální výše těžeb v lesích \nobhospodařovaných jinak než výběrným způsobem",
         &TFQuibTez::E_LHC_Max, false},
        {"Edit5", "ETAT_TVYB", "Celková výše těžeb pro lesy obhospodařované \nhospodářským způsobem výběrným",
         &TFQuibTez::Edit5, d.Edit5Enabled},
        {"E_Etat", "ETAT",
         "Maximální výše celkové těžby daná součtem těžeb \nvýchovných, obnovních a pro výběrné lesy nerozlišených",
         &TFQuibTez::E_Etat, false},
        {"E_MVYCH_DO40", "MVYCH_DO40", "Minimální plošný rozsah výchovných zásahů do 40 let",
         &TFQuibTez::E_MVYCH_DO40, false},
    };
    // The editable fields paired with their members; filled in the loop and copied by value into
    // the OK handler.
    std::vector<std::pair<QLineEdit*, QString TFQuibTez::*>> edity;
    int radek = 0;
    // Row 0 holds only the "LHC" caption; the 13 fields take rows 1 to 13 in table order, with the
    // caption in column 0, the edit in 1 and the description in 2.
    mrizka->addWidget(new QLabel(QStringLiteral("LHC"), dlg), radek++, 0);
    for (const TPole& p : pole) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(p.stitek), dlg), radek, 0);
        auto* e = new QLineEdit(d.*p.text, dlg);
        e->setObjectName(QLatin1String(p.jmeno));
        e->setReadOnly(!p.editovatelne);
        // Read-only fields stay enabled and look normal; only Edit5 is also disabled and greyed,
        // when d.Edit5Enabled was false at build time.
        e->setEnabled(p.editovatelne || QLatin1String(p.jmeno) != QLatin1String("Edit5"));
        mrizka->addWidget(e, radek, 1);
        mrizka->addWidget(new QLabel(QString::fromUtf8(p.popis), dlg), radek, 2);
        if (p.editovatelne)
            edity.emplace_back(e, p.text);
        ++radek;
    }
    // Found by object name so the Button1 handler can show the logic's new Edit2 text.
    QLineEdit* edit2 = dlg->findChild<QLineEdit*>(QStringLiteral("Edit2"));

    auto* tv = new QGroupBox(dlg);
    auto* tvVrstva = new QVBoxLayout(tv);
    auto* button1 = new QPushButton(QString::fromUtf8("TV umístěná"), tv);
    button1->setObjectName(QStringLiteral("Button1"));
    auto* memo = new QPlainTextEdit(
        QString::fromUtf8("Etát těžby \nvýchovné odvodit \nz umístěných \nvýchovných \ntěžeb"), tv);
    memo->setObjectName(QStringLiteral("MTVPopis"));
    memo->setReadOnly(true);
    tvVrstva->addWidget(button1);
    tvVrstva->addWidget(memo);
    // Column 3 from row 5 over 4 rows, that is, beside E_LHC_IND_TO, Edit1, E_LHC_IND_TV and
    // Edit2.
    mrizka->addWidget(tv, 5, 3, 4, 1);
    QObject::connect(button1, &QPushButton::clicked, dlg, [&d, edit2] {
        // Only Edit2 is read back from the logic after the click.
        lhp::RunUserAction([&d] { d.Button1Click(); });
        edit2->setText(d.Edit2);
    });

    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), dlg);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* zrusit = new QPushButton(QString::fromUtf8("Zrušit"), dlg);
    zrusit->setObjectName(QStringLiteral("BitBtn1"));
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zrusit);
    svisle->addLayout(tlacitka);
    QObject::connect(ok, &QPushButton::clicked, dlg, [&d, dlg, edity] {
        // The editable texts are stored in `d` before OKBtnClick runs, so the logic checks what
        // the user typed. If it refuses, the dialog stays open with those entries, and `d` keeps
        // the stored texts.
        for (const auto& [e, text] : edity)
            d.*text = e->text();
        bool prijato = false;
        lhp::RunUserAction([&] { prijato = d.OKBtnClick(); });
        if (prijato)
            dlg->accept();
    });
    // Cancel writes nothing back into `d`.
    QObject::connect(zrusit, &QPushButton::clicked, dlg, &QDialog::reject);
    return dlg;
}

void InstalujOknaTab7()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib0"), OknoTab0);
    NastavVyrobceOkna(QStringLiteral("TFQuibEt"), OknoEtat);
    NastavZobrazeniDialoguEtatu([](TFQuibTez& d) {
        // Owned for the length of the modal exec and deleted when it returns, whatever the result.
        std::unique_ptr<QDialog> dlg(NovyDialogEtatu(d));
        dlg->exec();
    });
}

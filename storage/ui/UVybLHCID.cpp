/*
 * A modal prompt for two whole numbers, LHC_KOD and LHC_KOD_ID, typed into bold frameless edit
 * lines. ZadejLHCDialog fills both lines from the request, runs the dialog and returns vybrano
 * together with both texts. vybrano is cleared on each showing and set only by OK, once both
 * trimmed texts parse as integers; Storno and closing the window leave it false.
 */
#include "storage/ui/UVybLHCID.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFVybLHCID::TFVybLHCID(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVybLHCID"));
    setWindowTitle(QStringLiteral("Zadej LHC"));
    auto* mrizka = new QGridLayout(this);
    // Builds one label and edit line in grid row radek, hands the label back through the reference
    // and returns the edit line.
    const auto pole = [this, mrizka](int radek, const char* jmeno, const char* popisek, QLabel*& label) {
        label = new QLabel(QString::fromUtf8(popisek), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setFrame(false);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        mrizka->addWidget(label, radek, 0);
        mrizka->addWidget(e, radek, 1);
        return e;
    };
    ELHC_KOD = pole(0, "ELHC_KOD", "LHC_KOD :", Label1);
    ELHC_KOD_ID = pole(1, "ELHC_KOD_ID", "LHC_KOD_ID :", Label2);
    auto* tlacitka = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    StornoBtn = new QPushButton(QStringLiteral("Storno"), this);
    StornoBtn->setObjectName(QStringLiteral("StornoBtn"));
    tlacitka->addWidget(OKBtn);
    tlacitka->addWidget(StornoBtn);
    mrizka->addLayout(tlacitka, 2, 0, 1, 2);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OK(); });
    connect(StornoBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFVybLHCID::showEvent(QShowEvent* event)
{
    vybrano = false;
    QDialog::showEvent(event);
}

void TFVybLHCID::OK()
{
    // The trimmed texts are written back, so the answer carries them without surrounding spaces.
    ELHC_KOD->setText(ELHC_KOD->text().trimmed());
    ELHC_KOD_ID->setText(ELHC_KOD_ID->text().trimmed());
    bool okKod = false, okId = false;
    ELHC_KOD->text().toInt(&okKod);
    ELHC_KOD_ID->text().toInt(&okId);
    // "12" and "3" pass; "12a" or an empty line fails, and the dialog stays open after the
    // message.
    if (!okKod || !okId) {
        lhp::UI().ShowMessage(QStringLiteral("Zadání není v pořádku."));
        return;
    }
    vybrano = true;
    accept();
}

lhp::PromptAnswer ZadejLHCDialog(const lhp::PromptRequest& request)
{
    TFVybLHCID dialog;
    dialog.ELHC_KOD->setText(request.edit1);
    dialog.ELHC_KOD_ID->setText(request.edit2);
    dialog.exec();
    // Both texts are returned even when nothing was chosen.
    return lhp::PromptAnswer{dialog.vybrano, dialog.ELHC_KOD->text(), dialog.ELHC_KOD_ID->text(), false};
}

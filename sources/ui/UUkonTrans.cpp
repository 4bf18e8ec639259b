/*
 * Builds the two-button transaction dialog and runs it modally. `vybrano` is cleared on every show
 * and set only by ANO before accept, so NE, Escape or the close button all report false.
 */
#include "sources/ui/UUkonTrans.h"

#include <QPushButton>
#include <QVBoxLayout>

TFUkonTrans::TFUkonTrans(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ukončení transakce"));
    auto* l = new QVBoxLayout(this);
    ButAno = new QPushButton(QStringLiteral("ANO - provést definitivně změny"), this);
    ButNe = new QPushButton(QStringLiteral("NE - žádná ze změn nebude provedena"), this);
    l->addWidget(ButAno);
    l->addWidget(ButNe);
    connect(ButAno, &QPushButton::clicked, this, [this] {
        vybrano = true;
        accept();
    });
    connect(ButNe, &QPushButton::clicked, this, &QDialog::reject);
}

void TFUkonTrans::showEvent(QShowEvent* event)
{
    // Reset on each show, so a dialog shown a second time does not keep an earlier ANO.
    vybrano = false;
    QDialog::showEvent(event);
}

bool UkonceniTransakceAno(QWidget* parent)
{
    TFUkonTrans d(parent);
    d.exec();
    return d.vybrano;
}

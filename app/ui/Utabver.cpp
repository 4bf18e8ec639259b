/*
 * Builds a dialog with a text label above a centred OK button that accepts it, and fills the label
 * with the version text each time the dialog is shown.
 */
#include "app/ui/Utabver.h"

#include "app/StavHlavnihoOkna.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFTabVer* FTabVer = nullptr;

TFTabVer::TFTabVer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FTabVer"));
    setWindowTitle(QStringLiteral("Quib"));
    auto* sloupec = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    sloupec->addWidget(Label1);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    sloupec->addWidget(BOK, 0, Qt::AlignHCenter);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFTabVer::showEvent(QShowEvent* event)
{
    // Read on every show rather than once in the constructor, so the label holds the value current
    // when the box opens.
    Label1->setText(StavHlavnihoOkna().Verze);
    QDialog::showEvent(event);
}

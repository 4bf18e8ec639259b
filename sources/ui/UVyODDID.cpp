/*
 * Builds the ODD_ID choice dialog and runs it modally. The caller's values fill the bold
 * compartment label, the list of IDs already present and the preset edit, and the edit's trimmed
 * text comes back.
 */
#include "sources/ui/UVyODDID.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TFVyODDID::TFVyODDID(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Výběr ODD_ID"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Byla nalezena oddělění :"), this), 0, 0);
    LODD = new QLabel(this);
    QFont tucne = LODD->font();
    tucne.setBold(true);
    LODD->setFont(tucne);
    l->addWidget(LODD, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("s níže uvedenými  ID:"), this), 1, 0, 1, 2);
    DBGrid1 = new QListWidget(this);
    l->addWidget(DBGrid1, 2, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Nové nahrávat s ODD_ID:"), this), 3, 0);
    EODD_IDNove = new QLineEdit(this);
    l->addWidget(EODD_IDNove, 3, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    l->addWidget(ok, 4, 1);
    // OK is the default button, so Enter in the edit also accepts.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString VyberODD_IDOkno(QWidget* parent, const QString& ODD, const QStringList& ids, const QString& predvolba)
{
    TFVyODDID d(parent);
    d.LODD->setText(ODD);
    d.DBGrid1->addItems(ids);
    d.EODD_IDNove->setText(predvolba);
    d.exec();
    // The result of exec is not looked at: OK, Escape and the close button all return the edit's
    // text, with surrounding blanks trimmed.
    return d.EODD_IDNove->text().trimmed();
}

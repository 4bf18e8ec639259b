/*
 * Dialog that asks for a database alias, user name and password, and its installation as the login
 * prompt. InstallVybBase registers a callback with SetDialogPrihlaseni. The callback fills the
 * fields from the given TPrihlaseniQRD, runs the dialog modally and copies the edited fields back
 * only when OK was pressed. The flag vybrano carries that choice: OK sets it, while Storno and
 * every showing of the dialog clear it.
 */
#include "forest_base/ui/VybBase.h"

#include "forest_base/SpOraQRD.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFVybBase::TFVybBase(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vyběr database LHP :"));
    EAlias = new QLineEdit(this);
    EUserName = new QLineEdit(this);
    EPassword = new QLineEdit(this);
    // The password is masked while typed; its text is still read back in full.
    EPassword->setEchoMode(QLineEdit::Password);
    OK = new QPushButton(QStringLiteral("OK"), this);
    Storno = new QPushButton(QStringLiteral("Storno"), this);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] {
        vybrano = true;
        accept();
    });
    connect(Storno, &QPushButton::clicked, this, [this] {
        vybrano = false;
        reject();
    });

    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("ALIAS :"), this), EAlias);
    form->addRow(new QLabel(QStringLiteral("USER NAME :"), this), EUserName);
    form->addRow(new QLabel(QStringLiteral("PASSWORD :"), this), EPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TFVybBase::showEvent(QShowEvent* event)
{
    // Clearing the flag on each show means closing the window without a button leaves it false, so
    // the callback treats that as a cancel.
    vybrano = false;
    QDialog::showEvent(event);
}

void InstallVybBase()
{
    SetDialogPrihlaseni([](TPrihlaseniQRD& udaje) {
        TFVybBase dialog;
        dialog.EAlias->setText(udaje.Alias);
        dialog.EUserName->setText(udaje.UserName);
        dialog.EPassword->setText(udaje.Password);
        dialog.exec();
        // On cancel the callback returns false and leaves every field of udaje as it was.
        if (!dialog.vybrano)
            return false;
        udaje.Alias = dialog.EAlias->text();
        udaje.UserName = dialog.EUserName->text();
        udaje.Password = dialog.EPassword->text();
        return true;
    });
}

// The login dialog of the enterprise source: alias, user name and password.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFVybBase : public QDialog {
    Q_OBJECT
public:
    explicit TFVybBase(QWidget* parent = nullptr);

    QLineEdit* EAlias;
    QLineEdit* EUserName;
    QLineEdit* EPassword;
    QPushButton* OK;
    QPushButton* Storno;
    // False while the dialog is shown; true after "OK", false after "Storno".
    bool vybrano = false;

protected:
    void showEvent(QShowEvent* event) override;
};

// Installs the dialog as the login dialog of the enterprise source's
// connect routine.
void InstallVybBase();

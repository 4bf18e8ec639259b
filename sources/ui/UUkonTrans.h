// The transaction dialog "Ukončení transakce" of the selection window:
// "ANO - provést definitivně změny" sets `vybrano` and closes; "NE - žádná ze
// změn nebude provedena" closes; closing the window otherwise counts as NE.
#pragma once

#include <QDialog>

class QPushButton;

class TFUkonTrans : public QDialog {
public:
    explicit TFUkonTrans(QWidget* parent = nullptr);

    bool vybrano = false;
    QPushButton* ButAno;
    QPushButton* ButNe;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the dialog modally; true for ANO.
bool UkonceniTransakceAno(QWidget* parent);

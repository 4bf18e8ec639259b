// The code-pair dialog `TFVybLHCID` ("Zadej LHC"): the code and the code ID
// of a forest unit of the SQL-server store, in two bold edits without a
// frame. "OK" trims both entries (the edits then hold the trimmed texts)
// and closes only when both are whole numbers, else "Zadání není v
// pořádku." and the dialog stays; "Storno" closes. Callers preset the edits
// and read them and `vybrano` after the modal run.
#pragma once

#include <QDialog>

#include "platform/UserInteraction.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFVybLHCID : public QDialog {
public:
    explicit TFVybLHCID(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* ELHC_KOD;
    QLabel* Label2;
    QLineEdit* ELHC_KOD_ID;
    QPushButton* OKBtn;
    QPushButton* StornoBtn;

    bool vybrano = false;  // "OK" with two whole numbers

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OK();
};

// The dialog as the answer to the service's prompt "Zadej LHC": preset
// with the request's two texts; confirmed when `vybrano`.
lhp::PromptAnswer ZadejLHCDialog(const lhp::PromptRequest& request);

// The options dialog of the computation run, "Volitelná nastavení výpočtu".
// Its check boxes are the run options' boxes: a click changes the options at
// once, and the main menu decides afterwards which of them the flags take.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TFNastVyp : public QDialog {
    Q_OBJECT
public:
    explicit TFNastVyp(QWidget* parent = nullptr);

    // The boxes from the run options.
    void NactiVolby();

    QCheckBox* CBOdkor;
    QCheckBox* CBDoRTF;
    QCheckBox* CBDoExceku;
    QCheckBox* CB32eInd;
    QCheckBox* CB32gInd;
    QCheckBox* CBPtOInd;
    QCheckBox* CBSouse;
    QPushButton* BOK;
    QPushButton* BNavrat;
};

// The dialog made at start-up; null until the program makes it.
extern TFNastVyp* FNastVyp;
